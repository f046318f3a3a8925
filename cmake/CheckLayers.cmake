# cmake -DPROGRAM_DIR=<dir> -DLAYERS=<lib;lib;...> -P CheckLayers.cmake
#
# Fails when a source of one of the program's libraries includes a header of
# a library above its own, or when a folder of sources is not in the order.
# LAYERS lists the library folders from the bottom up; a folder may include
# its own headers and those of the folders below.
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

# A library folder left out of the order would never be checked.
file(GLOB folders LIST_DIRECTORIES true RELATIVE ${PROGRAM_DIR} ${PROGRAM_DIR}/*)
foreach(folder IN LISTS folders)
    if(NOT IS_DIRECTORY ${PROGRAM_DIR}/${folder} OR folder IN_LIST LAYERS)
        continue()
    endif()
    file(GLOB_RECURSE sources ${PROGRAM_DIR}/${folder}/*.h ${PROGRAM_DIR}/${folder}/*.cpp)
    if(sources)
        list(APPEND failures "${folder}: a library of the program missing from the layer order")
    endif()
endforeach()

if(failures)
    list(JOIN failures "\n" report)
    message(FATAL_ERROR "Includes against the layer order (${LAYERS}):\n${report}")
endif()
list(JOIN LAYERS " < " order)
message(STATUS "Every include runs down the layers: ${order}")
