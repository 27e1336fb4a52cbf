# One Debian package holding the six programs: `make package` (cpack -G DEB in the build directory).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME six-desktop-programs)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Six Programs team")
set(CPACK_PACKAGE_CONTACT "Six Programs team <team@sixprograms.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "six small Russian-language desktop programs for school")
set(CPACK_PACKAGE_DESCRIPTION "A logic quiz, a units-matching test, an RGB colour mixer, a season
 picture viewer, a restaurant order calculator and a shape painter, each a
 small program with one window and a Russian user interface.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts in Russian (a scroll bar's context menu): qtbase_ru.qm, which Qt's libraries do not bring.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# What Debian asks of every package: its changelog, compressed reproducibly, and its copyright file.
set(package_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
find_program(GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/changelog.gz
  COMMAND ${GZIP} --best --no-name --stdout ${PROJECT_SOURCE_DIR}/packaging/changelog > ${CMAKE_BINARY_DIR}/changelog.gz
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog)
add_custom_target(package_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/changelog.gz ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${package_doc_dir})

include(CPack)
