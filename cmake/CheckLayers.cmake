# cmake -DPROGRAM_DIR=<dir> -DLAYERS=<lib;lib;...> -P CheckLayers.cmake
#
# Fails when a source of one of the program's libraries includes a header of
# a library above its own. LAYERS lists the library folders from the bottom
# up; a folder may include its own headers and those of the folders below.
cmake_minimum_required(VERSION 3.25)

set(failures "")
foreach(library IN LISTS LAYERS)
    list(FIND LAYERS ${library} own)
    file(GLOB_RECURSE sources ${PROGRAM_DIR}/${library}/*.h ${PROGRAM_DIR}/${library}/*.cpp)
    foreach(source IN LISTS sources)
        file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line IN LISTS includes)
            # "other/Name.h" or "../other/Name.h" names another library's header.
            if(NOT line MATCHES "\"(\\.\\./)?([A-Za-z_]+)/")
                continue()
            endif()
            set(other ${CMAKE_MATCH_2})
            list(FIND LAYERS ${other} rank)
            if(rank GREATER own)
                file(RELATIVE_PATH shown ${PROGRAM_DIR} ${source})
                list(APPEND failures "${shown}: ${library} includes ${other}, which lies above it")
            endif()
        endforeach()
    endforeach()
endforeach()

if(failures)
    list(JOIN failures "\n" report)
    message(FATAL_ERROR "Includes against the layer order (${LAYERS}):\n${report}")
endif()
list(JOIN LAYERS " < " order)
message(STATUS "Every include runs down the layers: ${order}")
