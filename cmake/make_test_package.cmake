# Run by the test DebianPackageMade: makes the Debian package of the build once into
# PACKAGE_DIR for the package tests, which read it from there. Without dpkg there is no
# package, and those tests skip.
#
# Set on the command line: CPACK_COMMAND, BUILD_DIR, PACKAGE_DIR.
file(REMOVE_RECURSE "${PACKAGE_DIR}")
find_program(VARMIKON_DPKG dpkg)
if(NOT VARMIKON_DPKG)
  message(STATUS "dpkg is not installed: no package made")
  return()
endif()
execute_process(COMMAND "${CPACK_COMMAND}" -G DEB -B "${PACKAGE_DIR}"
                        --config "${BUILD_DIR}/CPackConfig.cmake"
                WORKING_DIRECTORY "${BUILD_DIR}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cpack -G DEB failed")
endif()
