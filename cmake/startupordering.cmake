# The functions that run until the first window is painted (cmake/startup-functions.txt,
# written by scripts/update-startup-order) go together at the front of the program's code.
# The kernel maps a program in 64 KB blocks around each page touched; spread over the whole
# code, start-up touched all of it. Each function has a section of its own
# (-ffunction-sections); a linker script placed before the default .text gathers them.
# Names no longer in the program match nothing and are harmless.
function(k04d_order_startup_functions target)
  file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/cmake/startup-functions.txt names REGEX "^[^#]")
  set(script "/* Made by cmake/startupordering.cmake from cmake/startup-functions.txt. */\n")
  string(APPEND script "SECTIONS\n{\n  .text.startpath :\n  {\n")
  foreach(name ${names})
    string(APPEND script "    *(.text.${name})\n")
    # A complete-object constructor or destructor (C1, D1) is an alias that lives in the
    # section of its base-object twin (C2, D2).
    string(REGEX REPLACE "([CD])1([EI])" "\\12\\2" twin "${name}")
    if(NOT twin STREQUAL name)
      string(APPEND script "    *(.text.${twin})\n")
    endif()
  endforeach()
  string(APPEND script "  }\n}\nINSERT BEFORE .text;\n")
  set(file ${CMAKE_CURRENT_BINARY_DIR}/startup-order.ld)
  file(CONFIGURE OUTPUT ${file} CONTENT "${script}" @ONLY)
  target_link_options(${target} PRIVATE -Wl,-T,${file})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${file})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/cmake/startup-functions.txt)
endfunction()
