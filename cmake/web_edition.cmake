# The web edition: the program compiled to WebAssembly with the page's back end, the six data
# files built in (VARMIKON_DATA_FILES of CMakeLists.txt). The run sleeps in
# Terminal::readLine through Asyncify while the page waits for keys, so the dialog runs
# unchanged on the page's one thread.
set(VARMIKON_WEB_FOLDER /varmikon)

# A module of the web edition: one JavaScript file, the WebAssembly inside it, made by the
# function EXPORT_NAME, with the six data files built in under VARMIKON_WEB_FOLDER and the
# memory file system and main for the page's script. Further link options follow.
function(varmikon_web_module target export_name)
  set(options
    -sMODULARIZE -sEXPORT_NAME=${export_name}
    -sENVIRONMENT=web
    -sSINGLE_FILE
    -sALLOW_MEMORY_GROWTH
    -sEXPORTED_RUNTIME_METHODS=FS,callMain
    -sFORCE_FILESYSTEM
    ${ARGN})
  foreach(name ${VARMIKON_DATA_FILES})
    list(APPEND options
         "SHELL:--embed-file ${CMAKE_SOURCE_DIR}/data/${name}@${VARMIKON_WEB_FOLDER}/${name}")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/data/${name})
  endforeach()
  target_link_options(${target} PRIVATE ${options})
endfunction()

add_executable(varmikon_web src/control/main_web.cpp src/terminal/browser_page_web.cpp)
target_link_libraries(varmikon_web PRIVATE varmikon_control)
set_target_properties(varmikon_web PROPERTIES OUTPUT_NAME varmikon SUFFIX .js)
varmikon_web_module(varmikon_web createVarmikon -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536)
