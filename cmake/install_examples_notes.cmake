# Run by `cmake --install`: writes the notes of the example answer files, examples/README.md,
# with the way to run an example from the sources replaced by the way for this install, so
# that the installed notes name the installed program and answer files.
#
# Set before inclusion: VARMIKON_EXAMPLES_NOTES, the notes in the sources, and
# VARMIKON_INSTALL_EXAMPLES, the examples' install folder, relative to the prefix or absolute.

if(IS_ABSOLUTE "${VARMIKON_INSTALL_EXAMPLES}")
  set(varmikon_examples_dir "${VARMIKON_INSTALL_EXAMPLES}")
else()
  set(varmikon_examples_dir "${CMAKE_INSTALL_PREFIX}/${VARMIKON_INSTALL_EXAMPLES}")
endif()

set(varmikon_installed_way "Run one in a folder of its own, not in the folder where your own \
report stands; the installed program reads the installed data files:

    mkdir -p varmikon-example && (cd varmikon-example && varmikon) < \
${varmikon_examples_dir}/moscow-brick-wall.txt > varmikon-example/transcript.txt

`varmikon-example/OUT` then holds the report (`iconv -f CP866 -t UTF-8 varmikon-example/OUT`) \
and `varmikon-example/transcript.txt` every screen as it stood before each answer.
")

# The way from the sources stands between the comment that begins "how to run an example"
# and the comment "end".
file(READ "${VARMIKON_EXAMPLES_NOTES}" varmikon_notes)
string(FIND "${varmikon_notes}" "<!-- how to run an example" varmikon_begin)
string(FIND "${varmikon_notes}" "<!-- end -->\n" varmikon_end)
if(varmikon_begin EQUAL -1 OR varmikon_end LESS varmikon_begin)
  message(FATAL_ERROR "${VARMIKON_EXAMPLES_NOTES}: the way to run an example is not marked")
endif()
string(SUBSTRING "${varmikon_notes}" 0 ${varmikon_begin} varmikon_before)
math(EXPR varmikon_end "${varmikon_end} + 13")
string(SUBSTRING "${varmikon_notes}" ${varmikon_end} -1 varmikon_after)
set(varmikon_notes "${varmikon_before}${varmikon_installed_way}${varmikon_after}")

set(varmikon_notes_file "$ENV{DESTDIR}${varmikon_examples_dir}/README.md")
message(STATUS "Installing: ${varmikon_notes_file}")
file(WRITE "${varmikon_notes_file}" "${varmikon_notes}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${varmikon_notes_file}")
