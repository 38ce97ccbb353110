# The Debian package, made by `cpack -G DEB` in the build folder: everything the install
# puts in place (the programs, the data files, the examples, the manual page), under /usr,
# named varmikon_VERSION_ARCH.deb, with the libraries it needs found by dpkg-shlibdeps.

set(CPACK_PACKAGE_NAME varmikon)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_CONTACT "VARMIKON developers <varmikon@localhost>")
set(CPACK_GENERATOR DEB)
# The manual page is written by the install for its final prefix: staged with DESTDIR, the
# prefix the page names is /usr and not the staging folder.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The summary line comes first; this is the text below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A student describes one element of a building envelope in a fixed dialog on an
80 by 25 text screen: the city, the room, the kind of element, its layers and
their materials. The program computes by the Soviet norms SNiP II-3-79** and
SNiP 2.01.01-82 the insulation thickness, the inner-surface temperature and
condensation check and the economically expedient resistance, and writes the
report file OUT in code page 866. The reference data files, example answer
files and the manual page varmikon(1) are included.")

include(CPack)
