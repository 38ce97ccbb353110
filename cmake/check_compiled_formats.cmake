# The line formats compiled with the program are checked as it is compiled, run as
#   cmake -DCXX=<compiler> -DSOURCE_DIR=<top of the sources> -DWORK=<scratch folder>
#         -P check_compiled_formats.cmake
# A unit with well-formed formats compiles; each malformed one stops the compilation at
# the parser's failure.
cmake_minimum_required(VERSION 3.20)
file(MAKE_DIRECTORY ${WORK})

function(compile_unit name format result)
  set(unit ${WORK}/${name}.cpp)
  file(WRITE ${unit} "#include \"notation/line_format.h\"\n"
                     "using namespace varmikon;\n"
                     "const LineFormat kFormat(R\"~(${format})~\"_format);\n")
  execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only -I${SOURCE_DIR}/src ${unit}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(${result} ${status} PARENT_SCOPE)
  set(${result}_output "${output}" PARENT_SCOPE)
endfunction()

set(faults "")
compile_unit(well_formed [[/, 12X, "ТЕКСТ ╔═╗", 3(1X, I2, /), 2F5.2, 'A', A37, //]] status)
if(NOT status EQUAL 0)
  list(APPEND faults "a well-formed format does not compile:\n${status_output}")
endif()

set(malformed [[3Q]] [["open]] [[2(I3]] [[F5]] [[F3.3]] [[0I2]] [[A0]] [[I2 )]])
set(index 0)
foreach(format IN LISTS malformed)
  compile_unit(malformed_${index} "${format}" status)
  if(status EQUAL 0)
    list(APPEND faults "the malformed format ${format} compiles")
  elseif(NOT status_output MATCHES "formatFailure")
    list(APPEND faults "the malformed format ${format} fails otherwise than at the parser:\n${status_output}")
  endif()
  math(EXPR index "${index} + 1")
endforeach()

if(faults)
  string(JOIN "\n" message ${faults})
  message(FATAL_ERROR "${message}")
endif()
