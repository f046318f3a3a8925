# orbitscan_add_gtest(<name> SOURCES ... [LIBS ...] [QT] [XVFB] [LABELS ...])
#
# Builds one GoogleTest executable and registers it with ctest. Every test runs
# through cmake/run-test.sh, which gives it a fresh home, configuration and
# runtime folder of its own, so no run sees what an earlier one left behind.
#   QT    link the shared main that creates a QApplication (offscreen platform)
#   XVFB  run on a private Xvfb server (24-bit screen) on the xcb platform
set(ORBITSCAN_TEST_BIN_DIR ${CMAKE_BINARY_DIR}/testbin)
set(ORBITSCAN_RUN_TEST ${CMAKE_CURRENT_LIST_DIR}/run-test.sh)

function(orbitscan_add_gtest name)
    cmake_parse_arguments(ARG "QT;XVFB" "" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    # Each test source compiles on its own: test files name their fixtures and
    # helpers freely, and the shared precompiled header already spares them
    # most of the parsing a batch would save.
    set_target_properties(${name} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY ${ORBITSCAN_TEST_BIN_DIR}
        BUILD_RPATH ${ORBITSCAN_BIN_DIR}
        UNITY_BUILD OFF)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
    if(ARG_QT OR ARG_XVFB)
        target_link_libraries(${name} PRIVATE orbitscan_test_main_qt)
    else()
        target_link_libraries(${name} PRIVATE GTest::gtest_main)
    endif()
    set(platform offscreen)
    set(labels ${ARG_LABELS})
    if(ARG_XVFB)
        set(platform xvfb)
        list(APPEND labels xvfb)
    endif()
    add_test(NAME ${name}
             COMMAND ${ORBITSCAN_RUN_TEST} ${platform} $<TARGET_FILE:${name}>
             WORKING_DIRECTORY ${ORBITSCAN_TEST_BIN_DIR})
    set_tests_properties(${name} PROPERTIES
        LABELS "${labels}"
        TIMEOUT 600
        ENVIRONMENT "ORBITSCAN_SOURCE_DIR=${CMAKE_SOURCE_DIR};ORBITSCAN_BIN_DIR=${ORBITSCAN_BIN_DIR}")
endfunction()
