# Run by `cmake --install`: writes the manual page for the prefix of this install, so that
# the page names the folders the data files and the example answers went to, also when
# --prefix chooses another prefix than the one the build was configured with.
#
# Set before inclusion: VARMIKON_MANUAL_PAGE_IN, the page's template (NAME.1.in, which
# becomes NAME.1); PROJECT_VERSION and VARMIKON_VERSION_YEAR for its title line; and the
# install folders VARMIKON_INSTALL_DATA, VARMIKON_INSTALL_EXAMPLES and VARMIKON_INSTALL_MAN1,
# each relative to the prefix or absolute.

# The full path of an install folder under this install's prefix.
function(varmikon_full_install_path folder result)
  if(IS_ABSOLUTE "${folder}")
    set(${result} "${folder}" PARENT_SCOPE)
  else()
    set(${result} "${CMAKE_INSTALL_PREFIX}/${folder}" PARENT_SCOPE)
  endif()
endfunction()

# A path as roff text: its backslashes and hyphens print as typed, so a command copied
# from the page works.
function(varmikon_roff_text text result)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

varmikon_full_install_path("${VARMIKON_INSTALL_DATA}" varmikon_data_dir)
varmikon_full_install_path("${VARMIKON_INSTALL_EXAMPLES}" varmikon_examples_dir)
varmikon_full_install_path("${VARMIKON_INSTALL_MAN1}" varmikon_man1_dir)
varmikon_roff_text("${varmikon_data_dir}" VARMIKON_DATA_DIR_INSTALLED)
varmikon_roff_text("${varmikon_examples_dir}" VARMIKON_EXAMPLES_DIR_INSTALLED)

# DESTDIR stages the install elsewhere; the page still names the final folders. The page is
# written straight to its place, so installs from one build never share a file.
get_filename_component(varmikon_manual_page_name "${VARMIKON_MANUAL_PAGE_IN}" NAME_WLE)
set(varmikon_manual_page "$ENV{DESTDIR}${varmikon_man1_dir}/${varmikon_manual_page_name}")
message(STATUS "Installing: ${varmikon_manual_page}")
configure_file("${VARMIKON_MANUAL_PAGE_IN}" "${varmikon_manual_page}" @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${varmikon_manual_page}")
