# Makes the compiler's part of a build smaller: ccache when it is installed,
# and precompiled Qt and standard headers for each library and test program.
option(ORBITSCAN_CCACHE "Compile through ccache when it is installed" ON)
option(ORBITSCAN_PCH "Precompile the Qt and standard headers of each target" ON)

if(ORBITSCAN_CCACHE)
    find_program(ORBITSCAN_CCACHE_PROGRAM ccache)
    if(ORBITSCAN_CCACHE_PROGRAM)
        # Objects built with a precompiled header are cached only with this
        # sloppiness; the header's own build is checked by its content.
        set(launcher ${CMAKE_COMMAND} -E env
            "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
            ${ORBITSCAN_CCACHE_PROGRAM})
        set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
        set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
    endif()
endif()

set(ORBITSCAN_PCH_STD <algorithm> <cmath> <functional> <memory> <string> <vector>)
set(ORBITSCAN_PCH_CORE
    ${ORBITSCAN_PCH_STD}
    <QByteArray> <QDir> <QFile> <QFileInfo> <QLocale> <QObject> <QString> <QStringList>)
set(ORBITSCAN_PCH_WIDGETS
    ${ORBITSCAN_PCH_CORE}
    <QApplication> <QColor> <QDialog> <QFont> <QImage> <QLabel> <QPainter> <QPushButton>
    <QTimer> <QWidget>)

# orbitscan_precompile(<target> STD|CORE|WIDGETS [GTEST])
function(orbitscan_precompile target kind)
    if(NOT ORBITSCAN_PCH)
        return()
    endif()
    cmake_parse_arguments(ARG "GTEST" "" "" ${ARGN})
    set(headers ${ORBITSCAN_PCH_${kind}})
    if(ARG_GTEST)
        list(APPEND headers <gtest/gtest.h>)
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
