# SPDX-License-Identifier: GPL-3.0-or-later
# A Debian package from a build: cpack -G DEB (in the build folder) writes vestral_<version>_<arch>.deb.

# Debian's own places: the copyright file and the changelog beside the package's documentation.
set(deb_doc_folder ${CMAKE_INSTALL_DATADIR}/doc/vestral)
set(deb_changelog ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.gz)
add_custom_command(
  OUTPUT ${deb_changelog}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/debian
  COMMAND gzip -9nc ${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog > ${deb_changelog}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog
  COMMENT "Compressing the package changelog")
add_custom_target(package_changelog ALL DEPENDS ${deb_changelog})
install(FILES debian/copyright ${deb_changelog} DESTINATION ${deb_doc_folder})

set(manual_page ${CMAKE_CURRENT_BINARY_DIR}/debian/vestral.1.gz)
add_custom_command(
  OUTPUT ${manual_page}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/debian
  COMMAND gzip -9nc ${CMAKE_CURRENT_SOURCE_DIR}/vestral.1 > ${manual_page}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/vestral.1
  COMMENT "Compressing the manual page")
add_custom_target(manual_page ALL DEPENDS ${manual_page})
install(FILES ${manual_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_PACKAGE_NAME vestral)
set(CPACK_PACKAGE_VENDOR "The Vestral developers")
set(CPACK_PACKAGE_CONTACT "Vestral developers <maintainers@users.noreply.c-seed-b6a0cb81.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "learn the 78 tarot cards with flash cards and tests")
# One text, lines shorter than 80 characters, as Debian's control file wants them.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Vestral teaches the 22 cards of the Major Arcana and the 56 cards of the\n"
       "four suits. Flash-card runs show each card's picture with its upright\n"
       "meaning, its reversed meaning or its keywords. A keyword test and a\n"
       "description test, at three levels, end in a plain-text report; every\n"
       "finished test is kept, so the progress panel shows scores over time and\n"
       "which cards are due for review. Everything works from the keyboard and\n"
       "with a screen reader.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://vestral.example.org/")
# The libraries the program links, found by dpkg-shlibdeps; the database driver is a plug-in
# it loads at run time, so it is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
