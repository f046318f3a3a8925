# Compiles through ccache when it is installed. Paths inside the source tree
# are hashed relative to it and the build folder is left out of the hash, so
# a second clone of the repository (a CI run, a fresh checkout) finds the
# objects an earlier one compiled.
option(ORBITSCAN_CCACHE "Compile through ccache when it is installed" ON)

if(ORBITSCAN_CCACHE)
    find_program(ORBITSCAN_CCACHE_PROGRAM ccache)
    if(ORBITSCAN_CCACHE_PROGRAM)
        set(launcher ${CMAKE_COMMAND} -E env "CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}"
            CCACHE_NOHASHDIR=1 ${ORBITSCAN_CCACHE_PROGRAM})
        set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
        set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
    endif()
endif()
