# The teachers' page of the web edition: varmikon-check compiled to WebAssembly, with the
# program itself inside for the replay of a class and the six data files built in. The page
# calls its main once for each thing a teacher asks (callMain), with the arguments of the
# native command; nothing waits for the page, so the module needs no Asyncify.
add_executable(varmikon_teacher_web src/teacher/main_web.cpp)
target_link_libraries(varmikon_teacher_web PRIVATE varmikon_teacher)
set_target_properties(varmikon_teacher_web PROPERTIES OUTPUT_NAME varmikon-check SUFFIX .js)
set(VARMIKON_TEACHER_LINK_OPTIONS
  -sMODULARIZE -sEXPORT_NAME=createVarmikonCheck
  -sENVIRONMENT=web
  -sSINGLE_FILE
  -sALLOW_MEMORY_GROWTH
  -sEXPORTED_RUNTIME_METHODS=FS,callMain
  -sFORCE_FILESYSTEM)
foreach(name ${VARMIKON_DATA_FILES})
  list(APPEND VARMIKON_TEACHER_LINK_OPTIONS
       "SHELL:--embed-file ${CMAKE_SOURCE_DIR}/data/${name}@${VARMIKON_WEB_FOLDER}/${name}")
  set_property(TARGET varmikon_teacher_web APPEND PROPERTY LINK_DEPENDS
               ${CMAKE_SOURCE_DIR}/data/${name})
endforeach()
target_link_options(varmikon_teacher_web PRIVATE ${VARMIKON_TEACHER_LINK_OPTIONS})
