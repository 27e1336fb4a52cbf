# One Debian package holding every program of lists/programs: `make package` (cpack -G DEB in the build
# directory). Its name is the product's.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME six-desktop-programs)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Six Programs team")
set(CPACK_PACKAGE_CONTACT "Six Programs team <team@sixprograms.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small Russian-language desktop programs for school")
# The description names each program by its desktop entry's comment, one a line, kept as written (a line
# opening with a space); the last newline keeps cpack from joining the last line to the text.
set(CPACK_PACKAGE_DESCRIPTION "Small programs for school, each with one window and a Russian user interface:\n")
foreach(program IN LISTS PROGRAMS)
  get_target_property(id ${program} DESKTOP_ID)
  get_target_property(program_dir ${program} SOURCE_DIR)
  file(STRINGS ${program_dir}/desktop/${id}.desktop.in comment REGEX "^Comment=")
  string(REPLACE "Comment=" "" comment "${comment}")
  string(APPEND CPACK_PACKAGE_DESCRIPTION " * ${comment}\n")
endforeach()
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts in Russian (a scroll bar's context menu): qtbase_ru.qm, which Qt's libraries do not bring.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n")
# The shell places windows through Qt's platform window, whose layout may change with any Qt release: the
# package takes the exact Qt it was built with, by the name Qt's core library provides for that
# (qt6-base-abi on Debian 12, qt6-base-private-abi on Debian 13).
execute_process(COMMAND dpkg-query -W "-f=\${Provides}\\n" "libqt6core6*" OUTPUT_VARIABLE qt_provides ERROR_QUIET)
string(REGEX MATCH "qt6-base(-private)?-abi \\(= [^)]+\\)" qt_private_abi "${qt_provides}")
if(NOT qt_private_abi)
  message(FATAL_ERROR "Qt's core library provides no qt6-base-abi or qt6-base-private-abi: ${qt_provides}")
endif()
string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${qt_private_abi}")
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
