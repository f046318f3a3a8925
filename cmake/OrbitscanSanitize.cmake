# AddressSanitizer (leaks included) and UndefinedBehaviorSanitizer over every
# target of the build. No recovery: the first report stops the process, so a
# test that meets one fails.
if(ORBITSCAN_SANITIZE)
    set(orbitscan_sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=all)
    add_compile_options(${orbitscan_sanitize_flags} -fno-omit-frame-pointer)
    add_link_options(${orbitscan_sanitize_flags})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        # clang puts its sanitizer runtime into executables only, so a shared
        # library linked with --no-undefined (libScrprobe) would find the
        # sanitizers' entry points nowhere. With the shared runtime, as gcc
        # uses it, every library links against it; the runtime's folder goes
        # into the RPATH so programs and tests find it without LD_LIBRARY_PATH.
        execute_process(
            COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libclang_rt.asan-${CMAKE_SYSTEM_PROCESSOR}.so
            OUTPUT_VARIABLE orbitscan_asan_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(NOT IS_ABSOLUTE "${orbitscan_asan_runtime}" OR NOT EXISTS "${orbitscan_asan_runtime}")
            message(FATAL_ERROR "ORBITSCAN_SANITIZE: ${CMAKE_CXX_COMPILER} has no shared AddressSanitizer "
                                "runtime (Debian package libclang-rt-14-dev)")
        endif()
        get_filename_component(orbitscan_asan_runtime_dir ${orbitscan_asan_runtime} DIRECTORY)
        add_link_options(-shared-libsan LINKER:-rpath,${orbitscan_asan_runtime_dir})
        # clang's check of calls through function pointers gives every
        # function type a type_info object of default visibility, which would
        # join the export table of a library that hides all but its C exports.
        # Code built with a visibility preset goes without that one check.
        add_compile_options(
            $<$<BOOL:$<TARGET_PROPERTY:CXX_VISIBILITY_PRESET>>:-fno-sanitize=function>)
    endif()
endif()
