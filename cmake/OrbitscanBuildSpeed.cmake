# How the build keeps its compile time down on a machine of two cores:
#   - ccache, when installed, keeps the objects of every earlier build;
#   - unity builds compile the small sources of a target a batch at a time;
#   - the Qt and standard headers nearly every source includes are parsed once
#     into a precompiled header that every target of the same flags shares;
#   - a target's moc step waits only for the target's own sources, not for
#     every library the target links.
option(ORBITSCAN_CCACHE "Compile through ccache when it is installed" ON)
option(ORBITSCAN_UNITY_BUILD "Compile the sources of each target in batches" ON)
option(ORBITSCAN_PCH "Share precompiled Qt and standard headers between the targets" ON)

# Paths inside the source tree are hashed relative to it and the build folder
# is left out of the hash, so a second clone of the repository (a CI run, a
# fresh checkout) finds the objects an earlier one compiled. The sloppiness
# lets ccache cache the precompiled headers and the sources that use them:
# their macros and time stamps do not reach the objects.
if(ORBITSCAN_CCACHE)
    find_program(ORBITSCAN_CCACHE_PROGRAM ccache)
    if(ORBITSCAN_CCACHE_PROGRAM)
        set(launcher ${CMAKE_COMMAND} -E env "CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}"
            CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
            ${ORBITSCAN_CCACHE_PROGRAM})
        set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
        set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
    endif()
endif()

# Eight sources a batch: few enough that an edit recompiles little, many
# enough that the headers they share are read once per batch.
if(ORBITSCAN_UNITY_BUILD)
    set(CMAKE_UNITY_BUILD ON)
    set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)
endif()

# moc reads only the target's own headers, so it need not wait for the
# libraries below the target to be built: the layers compile side by side.
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)

# The headers of the shared precompiled headers: those most sources of the
# program, the command-line companion, the benchmarks and the tests include.
set(ORBITSCAN_PCH_STD_HEADERS
    <algorithm> <array> <cmath> <cstdint> <functional> <limits> <memory> <optional> <string>
    <utility> <vector>)
set(ORBITSCAN_PCH_QT_HEADERS
    <QAction> <QApplication> <QByteArray> <QComboBox> <QCoreApplication> <QDialog> <QDir>
    <QFile> <QFileInfo> <QFontMetrics> <QFrame> <QGroupBox> <QHBoxLayout> <QJsonArray>
    <QJsonDocument> <QJsonObject> <QLabel> <QLineEdit> <QLocale> <QMenu> <QPainter>
    <QPolygonF> <QPushButton> <QScrollBar> <QString> <QStringList> <QTimer> <QToolButton>
    <QVBoxLayout> <QWidget>)

# orbitscan_add_shared_pch(<name> LIBS ... HEADERS ...)
#
# Declares the precompiled header <name> of the given headers, compiled with
# the flags that linking LIBS gives. orbitscan_share_pch() hands it to every
# target that links all of LIBS (directly or through the project's
# libraries), so the headers are parsed once for all of them.
function(orbitscan_add_shared_pch name)
    cmake_parse_arguments(ARG "" "" "LIBS;HEADERS" ${ARGN})
    if(NOT ORBITSCAN_PCH)
        return()
    endif()
    # CMake makes a precompiled header only for a target with a source.
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// Compiles the precompiled header ${name}.\n")
    add_library(${name} OBJECT ${source})
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTORCC OFF UNITY_BUILD OFF
                                             ORBITSCAN_PCH_LIBS "${ARG_LIBS}")
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
    # The options the targets that use it must share; clang's precompiled
    # header then leaves out the time stamps of the headers, which a copy
    # from ccache in a second clone would not match.
    get_target_property(options ${name} COMPILE_OPTIONS)
    set_target_properties(${name} PROPERTIES ORBITSCAN_PCH_OPTIONS "${options}")
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        target_compile_options(${name} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
    endif()
    set_property(GLOBAL APPEND PROPERTY ORBITSCAN_SHARED_PCHS ${name})
endfunction()

# The targets that <target> links, directly or through the project's own
# libraries, into <out>.
function(orbitscan_linked_closure target out)
    set(seen "")
    set(pending ${target})
    while(pending)
        list(POP_FRONT pending current)
        if(current IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${current})
        if(NOT TARGET ${current})
            continue()
        endif()
        get_target_property(imported ${current} IMPORTED)
        if(imported)
            continue()
        endif()
        foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
            get_target_property(linked ${current} ${property})
            if(linked)
                foreach(item IN LISTS linked)
                    # $<LINK_ONLY:lib> of a static library's private links
                    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
                    if(NOT item MATCHES "^\\$<")
                        list(APPEND pending ${item})
                    endif()
                endforeach()
            endif()
        endforeach()
    endwhile()
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

# The C++ targets of <dir> and its subfolders into <out>.
function(orbitscan_targets_under dir out)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdir IN LISTS subdirs)
        orbitscan_targets_under(${subdir} below)
        list(APPEND targets ${below})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Gives every target of the project the shared precompiled header whose LIBS
# it links, the one of the most LIBS when several fit. A target compiled with
# options of its own (the sanitizer flags of the fuzz build) parses its
# headers itself: a precompiled header serves only compilations of the options
# it was made with.
function(orbitscan_share_pch)
    get_property(pchs GLOBAL PROPERTY ORBITSCAN_SHARED_PCHS)
    if(NOT pchs)
        return()
    endif()
    orbitscan_targets_under(${CMAKE_SOURCE_DIR} targets)
    foreach(target IN LISTS targets)
        if(target IN_LIST pchs)
            continue()
        endif()
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY)$")
            continue()
        endif()
        get_target_property(options ${target} COMPILE_OPTIONS)
        orbitscan_linked_closure(${target} linked)
        set(chosen "")
        set(chosen_count 0)
        foreach(pch IN LISTS pchs)
            get_target_property(needs ${pch} ORBITSCAN_PCH_LIBS)
            get_target_property(pch_options ${pch} ORBITSCAN_PCH_OPTIONS)
            set(fits TRUE)
            if(NOT "${options}" STREQUAL "${pch_options}")
                set(fits FALSE)
            endif()
            foreach(lib IN LISTS needs)
                if(NOT lib IN_LIST linked)
                    set(fits FALSE)
                endif()
            endforeach()
            list(LENGTH needs count)
            if(fits AND count GREATER chosen_count)
                set(chosen ${pch})
                set(chosen_count ${count})
            endif()
        endforeach()
        if(chosen)
            target_precompile_headers(${target} REUSE_FROM ${chosen})
        endif()
    endforeach()
endfunction()
