# The shared lists of lists/ (see lists/README.md).

# Sets OUT to the names of lists/NAME, in order: one a line, blank lines and lines opening with "#" left out.
# CMake runs again when the file changes.
function(read_list name out)
  set(file ${PROJECT_SOURCE_DIR}/lists/${name})
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  file(STRINGS ${file} lines)
  set(names)
  foreach(line IN LISTS lines)
    if(line MATCHES "^[a-z][a-z0-9_]*$")
      list(APPEND names ${line})
    elseif(NOT line MATCHES "^(#.*)?$")
      message(FATAL_ERROR "lists/${name}: \"${line}\" is neither a name nor a comment")
    endif()
  endforeach()
  set(${out} ${names} PARENT_SCOPE)
endfunction()
