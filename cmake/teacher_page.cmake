# The teachers' page of the web edition: varmikon-check compiled to WebAssembly, with the
# program itself inside for the replay of a class and the six data files built in. The page
# calls its main once for each thing a teacher asks (callMain), with the arguments of the
# native command; nothing waits for the page, so the module needs no Asyncify.
add_executable(varmikon_teacher_web src/teacher/main_web.cpp)
target_link_libraries(varmikon_teacher_web PRIVATE varmikon_teacher)
set_target_properties(varmikon_teacher_web PROPERTIES OUTPUT_NAME varmikon-check SUFFIX .js)
varmikon_web_module(varmikon_teacher_web createVarmikonCheck)
