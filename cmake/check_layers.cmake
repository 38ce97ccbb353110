# The layering check, run as cmake -DSOURCE_DIR=<top of the sources> -P check_layers.cmake.
# Fails when a production file includes a header of a folder that src/layers.txt does not
# allow it, when a test, benchmark or fuzz unit outside control/ includes control/, or when
# a folder under src/ is missing from the table.
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/layers.cmake)
varmikon_read_layers(${SOURCE_DIR}/src/layers.txt)

set(faults "")
file(GLOB entries LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*)
foreach(entry ${entries})
  if(IS_DIRECTORY ${SOURCE_DIR}/src/${entry} AND NOT entry IN_LIST VARMIKON_FOLDERS)
    list(APPEND faults "src/${entry}/ is not in the layering table")
  endif()
endforeach()

foreach(folder ${VARMIKON_FOLDERS})
  file(GLOB_RECURSE units RELATIVE ${SOURCE_DIR}/src
       ${SOURCE_DIR}/src/${folder}/*.h ${SOURCE_DIR}/src/${folder}/*.cpp)
  foreach(unit ${units})
    if(unit MATCHES "(_test|_fuzz|_bench)\\.cpp$|/testing/")
      set(allowed ${VARMIKON_FOLDERS})
      if(NOT folder STREQUAL "control")
        list(REMOVE_ITEM allowed control)
      endif()
    else()
      set(allowed ${folder} ${VARMIKON_MAY_INCLUDE_${folder}})
    endif()
    file(STRINGS ${SOURCE_DIR}/src/${unit} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${includes})
      string(REGEX MATCH "\"([a-z_0-9]+)/" named "${line}")
      if(named AND NOT CMAKE_MATCH_1 IN_LIST allowed)
        string(STRIP "${line}" line)
        list(APPEND faults "src/${unit}: ${line} (${folder} may not include ${CMAKE_MATCH_1})")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes against the layering of src/layers.txt:\n  ${text}")
endif()
