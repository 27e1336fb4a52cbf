# Targets shared by app_shell and the programs.

# A library of plain C++: no Qt include, so it builds and is tested without a display.
function(add_plain_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

# A library on Qt Widgets; moc runs over its headers.
function(add_qt_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
endfunction()

# The header "<namespace>/<description>_controls.h" of the target: TForm1Controls, the base of TForm1 that
# holds the description's controls as typed fields and looks them up; written again whenever the description
# changes. Every program's window class is TForm1.
function(add_form_controls target namespace description)
  get_filename_component(stem ${description} NAME_WE)
  set(generated_dir ${CMAKE_CURRENT_BINARY_DIR}/generated)
  set(header ${generated_dir}/${namespace}/${stem}_controls.h)
  file(MAKE_DIRECTORY ${generated_dir}/${namespace})
  add_custom_command(OUTPUT ${header}
    COMMAND form_generator controls ${CMAKE_CURRENT_SOURCE_DIR}/${description} TForm1 ${namespace} ${header}
    DEPENDS form_generator ${CMAKE_CURRENT_SOURCE_DIR}/${description}
    COMMENT "Generating the controls of ${namespace}/${description}")
  target_sources(${target} PRIVATE ${header})
  target_include_directories(${target} PUBLIC ${generated_dir})
endfunction()

# One program: <name>_logic (plain C++), <name>_form (TForm1 with its form description compiled in as the
# resource :/<name>/<description>, its menu entry as :/<name>/menu_entry.desktop) and the executable <name> from main.cpp. ID is its reverse-DNS desktop id;
# its desktop entry, metainfo and icon are in desktop/ (see DesktopIntegration.cmake).
function(add_shell_program)
  cmake_parse_arguments(PARSE_ARGV 0 ARG "" "NAME;ID;DESCRIPTION" "LOGIC;FORM;ASSETS")
  if(NOT ARG_ID)
    message(FATAL_ERROR "${ARG_NAME}: add_shell_program needs its desktop ID")
  endif()
  foreach(file IN LISTS ARG_DESCRIPTION ARG_ASSETS)
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${file})
      message(FATAL_ERROR "${ARG_NAME}: ${file} is missing")
    endif()
  endforeach()
  # What the checks and the benchmark over every program read from its folder (lists/README.md).
  foreach(file IN ITEMS tests/random_events.cpp tests/wayland_user_action.cpp tests/speech.py
                        tests/screen_reader_facts.cpp bench/reference.cpp bench/interactions)
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${file})
      message(FATAL_ERROR "${ARG_NAME}: ${file} is missing (lists/README.md, \"Adding a program\")")
    endif()
  endforeach()
  add_plain_library(${ARG_NAME}_logic ${ARG_LOGIC})
  target_link_libraries(${ARG_NAME}_logic PUBLIC app_shell_core)
  add_qt_library(${ARG_NAME}_form ${ARG_FORM})
  target_link_libraries(${ARG_NAME}_form PUBLIC app_shell ${ARG_NAME}_logic)
  add_form_controls(${ARG_NAME}_form ${ARG_NAME} ${ARG_DESCRIPTION})
  # Stored as written: a compressed description would be unpacked at every start, for a few kilobytes.
  qt_add_resources(${ARG_NAME}_form ${ARG_NAME}_form_description PREFIX /${ARG_NAME} OPTIONS --no-compress
    FILES ${ARG_DESCRIPTION})
  # Beside the description, the menu entry, whose Russian name the window tells a screen reader.
  set(menu_entry desktop/${ARG_ID}.desktop.in)
  set_source_files_properties(${menu_entry} PROPERTIES QT_RESOURCE_ALIAS menu_entry.desktop)
  qt_add_resources(${ARG_NAME}_form ${ARG_NAME}_menu_entry PREFIX /${ARG_NAME} OPTIONS --no-compress
    FILES ${menu_entry})
  add_executable(${ARG_NAME} main.cpp)
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_NAME}_form)
  target_compile_definitions(${ARG_NAME} PRIVATE DESKTOP_FILE_NAME="${ARG_ID}")
  set_target_properties(${ARG_NAME} PROPERTIES DESKTOP_ID ${ARG_ID})
  add_desktop_integration(PROGRAM ${ARG_NAME} ID ${ARG_ID})
endfunction()

# A QtTest executable run by CTest on Qt's offscreen platform with the C locale; ENVIRONMENT adds or
# overrides variables ("NAME=set:value"). add_shell_test_run adds another run of the same executable under
# another environment. These runs carry the label "offscreen" (make test-memcheck runs them under valgrind).
function(add_shell_test)
  cmake_parse_arguments(PARSE_ARGV 0 ARG "" "NAME" "SOURCES;LIBRARIES;ENVIRONMENT")
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  set_target_properties(${ARG_NAME} PROPERTIES AUTOMOC ON)
  target_link_libraries(${ARG_NAME} PRIVATE Qt6::Test ${ARG_LIBRARIES})
  add_shell_test_run(NAME ${ARG_NAME} EXECUTABLE ${ARG_NAME} ENVIRONMENT ${ARG_ENVIRONMENT})
endfunction()

function(add_shell_test_run)
  cmake_parse_arguments(PARSE_ARGV 0 ARG "" "NAME;EXECUTABLE" "ENVIRONMENT")
  add_test(NAME ${ARG_NAME} COMMAND ${ARG_EXECUTABLE})
  set_tests_properties(${ARG_NAME} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C;LANG=C;XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/xdg-runtime"
    ENVIRONMENT_MODIFICATION "${ARG_ENVIRONMENT}"
    LABELS offscreen
    TIMEOUT 120)
endfunction()

# A program's own QtTest executable on a real X11 desktop (scripts/with-x11-desktop, tests/x11's input
# helpers), run once under each window manager of lists/x11_desktops, as NAME_openbox, NAME_xfwm4, ...
function(add_program_x11_test)
  cmake_parse_arguments(PARSE_ARGV 0 ARG "" "NAME" "SOURCES;LIBRARIES")
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  set_target_properties(${ARG_NAME} PROPERTIES AUTOMOC ON)
  target_link_libraries(${ARG_NAME} PRIVATE Qt6::Test x11_input app_shell_testing ${ARG_LIBRARIES})
  read_list(x11_desktops managers)
  foreach(wm IN LISTS managers)
    add_test(NAME ${ARG_NAME}_${wm}
      COMMAND ${PROJECT_SOURCE_DIR}/scripts/with-x11-desktop --wm ${wm} $<TARGET_FILE:${ARG_NAME}>)
    set_tests_properties(${ARG_NAME}_${wm} PROPERTIES
      ENVIRONMENT "LC_ALL=C;LANG=C;XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/xdg-runtime;X11_DESKTOP_FAILURES=${CMAKE_BINARY_DIR}/desktop-failures"
      LABELS x11
      TIMEOUT 120)
  endforeach()
endfunction()
