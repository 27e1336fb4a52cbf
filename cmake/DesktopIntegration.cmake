# Installing a program as desktop software: the executable, its desktop entry, its AppStream metainfo, its
# icon (an SVG of ours and a 48x48 PNG drawn from it at build time) and its manual page.
include(GNUInstallDirs)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# The data directory of the installed programs (season_pictures' pictures live below it).
set(PROGRAMS_DATA_DIR ${CMAKE_INSTALL_DATADIR}/six-desktop-programs)

# All desktop entries and metainfo files, as built, for the validators.
set_property(GLOBAL PROPERTY DESKTOP_ENTRIES "")
set_property(GLOBAL PROPERTY METAINFO_FILES "")

function(add_desktop_integration)
  cmake_parse_arguments(PARSE_ARGV 0 ARG "" "PROGRAM;ID" "")
  set(source_dir ${CMAKE_CURRENT_SOURCE_DIR}/desktop)
  set(build_dir ${CMAKE_CURRENT_BINARY_DIR}/desktop)
  foreach(file ${ARG_ID}.desktop.in ${ARG_ID}.metainfo.xml icon.svg ${ARG_PROGRAM}.1)
    if(NOT EXISTS ${source_dir}/${file})
      message(FATAL_ERROR "${ARG_PROGRAM}: desktop/${file} is missing")
    endif()
  endforeach()

  # @PROGRAM_DATA_DIR@ in an entry is the program's installed data directory. The build tree's copy, for the
  # validators, names the configured prefix; the installed one is written at install time, under the prefix
  # actually installed to (cpack installs under /usr).
  set(PROGRAM_DATA_DIR ${CMAKE_INSTALL_FULL_DATADIR}/six-desktop-programs/${ARG_PROGRAM})
  configure_file(${source_dir}/${ARG_ID}.desktop.in ${build_dir}/${ARG_ID}.desktop @ONLY)
  set(installed_entry "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/${ARG_ID}.desktop")
  install(CODE "
    set(PROGRAM_DATA_DIR \"\${CMAKE_INSTALL_PREFIX}/${PROGRAMS_DATA_DIR}/${ARG_PROGRAM}\")
    message(STATUS \"Installing: ${installed_entry}\")
    configure_file(\"${source_dir}/${ARG_ID}.desktop.in\" \"${installed_entry}\" @ONLY)")
  configure_file(${source_dir}/${ARG_ID}.metainfo.xml ${build_dir}/${ARG_ID}.metainfo.xml COPYONLY)
  set_property(GLOBAL APPEND PROPERTY DESKTOP_ENTRIES ${build_dir}/${ARG_ID}.desktop)
  set_property(GLOBAL APPEND PROPERTY METAINFO_FILES ${build_dir}/${ARG_ID}.metainfo.xml)

  add_custom_command(OUTPUT ${build_dir}/${ARG_ID}.png
    COMMAND ${RSVG_CONVERT} --width 48 --height 48 --output ${build_dir}/${ARG_ID}.png ${source_dir}/icon.svg
    DEPENDS ${source_dir}/icon.svg
    COMMENT "Drawing the 48x48 icon of ${ARG_PROGRAM}")
  # The manual page as written, and its SEE ALSO: the other programs of lists/programs.
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source_dir}/${ARG_PROGRAM}.1)
  file(READ ${source_dir}/${ARG_PROGRAM}.1 page)
  set(others ${PROGRAMS})
  list(REMOVE_ITEM others ${ARG_PROGRAM})
  list(TRANSFORM others PREPEND ".BR ")
  list(TRANSFORM others APPEND " (1)")
  list(JOIN others ",\n" see_also)
  file(CONFIGURE OUTPUT ${build_dir}/${ARG_PROGRAM}.1 CONTENT "${page}.SH SEE ALSO\n${see_also}\n" @ONLY)
  add_custom_command(OUTPUT ${build_dir}/${ARG_PROGRAM}.1.gz
    COMMAND gzip --best --no-name --stdout ${build_dir}/${ARG_PROGRAM}.1 > ${build_dir}/${ARG_PROGRAM}.1.gz
    DEPENDS ${build_dir}/${ARG_PROGRAM}.1)
  add_custom_target(${ARG_PROGRAM}_desktop_files ALL DEPENDS ${build_dir}/${ARG_ID}.png ${build_dir}/${ARG_PROGRAM}.1.gz)

  install(TARGETS ${ARG_PROGRAM} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${build_dir}/${ARG_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${source_dir}/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME ${ARG_ID}.svg)
  install(FILES ${build_dir}/${ARG_ID}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps)
  install(FILES ${build_dir}/${ARG_PROGRAM}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
