# AddressSanitizer (leaks included) and UndefinedBehaviorSanitizer over every
# target of the build. No recovery: the first report stops the process, so a
# test that meets one fails.
if(ORBITSCAN_SANITIZE)
    set(orbitscan_sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=all)
    add_compile_options(${orbitscan_sanitize_flags} -fno-omit-frame-pointer)
    add_link_options(${orbitscan_sanitize_flags})
endif()
