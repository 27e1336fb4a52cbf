# The Qt Widgets headers most of the code includes, compiled once (the target qt_widgets_headers) and
# reused by every target of the build that compiles against Qt Widgets: reading them was most of each
# file's compile time (1.4 s of 2 for a control's source, 0.5 s with the headers precompiled).

# Whether TARGET compiles against Qt Widgets: it links Qt6::Widgets, or a target of ours that passes it on.
function(_compiles_against_widgets target out)
  get_target_property(links ${target} LINK_LIBRARIES)
  get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
  set(found FALSE)
  foreach(link IN LISTS links interface)
    if(link STREQUAL "Qt6::Widgets")
      set(found TRUE)
    elseif(TARGET ${link} AND NOT link MATCHES "::")
      _compiles_against_widgets(${link} found)
    endif()
    if(found)
      break()
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(_targets_below directory out)
  get_directory_property(targets DIRECTORY ${directory} BUILDSYSTEM_TARGETS)
  get_directory_property(subdirectories DIRECTORY ${directory} SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    _targets_below(${subdirectory} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Gives every target of the project on Qt Widgets the precompiled headers; call it once all are defined.
# One that GCC cannot use (a target's Qt macros differ) fails the build rather than slowing it unseen:
# CMake passes -Winvalid-pch, and -Werror makes it an error.
function(precompile_qt_headers)
  add_library(qt_widgets_headers OBJECT ${PROJECT_SOURCE_DIR}/cmake/qt_widgets_headers.cpp)
  target_link_libraries(qt_widgets_headers PRIVATE Qt6::Widgets)
  target_precompile_headers(qt_widgets_headers PRIVATE <QAccessible> <QApplication> <QByteArray> <QDir> <QFile>
    <QImage> <QKeyEvent> <QPainter> <QPointer> <QString> <QStringList> <QTimer> <QWidget> <QWindow>)
  _targets_below(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|OBJECT_LIBRARY)$" AND NOT target STREQUAL qt_widgets_headers)
      _compiles_against_widgets(${target} widgets)
      if(widgets)
        target_precompile_headers(${target} REUSE_FROM qt_widgets_headers)
      endif()
    endif()
  endforeach()
endfunction()
