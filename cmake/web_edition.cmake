# The web edition: the program compiled to WebAssembly with the page's back end, the six data
# files built in (VARMIKON_DATA_FILES of CMakeLists.txt). The run sleeps in
# Terminal::readLine through Asyncify while the page waits for keys, so the dialog runs
# unchanged on the page's one thread.
set(VARMIKON_WEB_FOLDER /varmikon)

add_executable(varmikon_web src/control/main_web.cpp src/terminal/browser_page_web.cpp)
target_link_libraries(varmikon_web PRIVATE varmikon_control)
set_target_properties(varmikon_web PROPERTIES OUTPUT_NAME varmikon SUFFIX .js)
set(VARMIKON_WEB_LINK_OPTIONS
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sMODULARIZE -sEXPORT_NAME=createVarmikon
  -sENVIRONMENT=web
  -sSINGLE_FILE
  -sALLOW_MEMORY_GROWTH
  -sEXPORTED_RUNTIME_METHODS=FS,callMain
  -sFORCE_FILESYSTEM)
foreach(name ${VARMIKON_DATA_FILES})
  list(APPEND VARMIKON_WEB_LINK_OPTIONS
       "SHELL:--embed-file ${CMAKE_SOURCE_DIR}/data/${name}@${VARMIKON_WEB_FOLDER}/${name}")
  set_property(TARGET varmikon_web APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/data/${name})
endforeach()
target_link_options(varmikon_web PRIVATE ${VARMIKON_WEB_LINK_OPTIONS})
