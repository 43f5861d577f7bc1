# The desktop integration: desktop entry, AppStream metainfo and icons, all named by the
# application id, and the rules that install them beside the executable.

function(k04d_xml_escape out text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  string(REPLACE "\"" "&quot;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The metainfo names web addresses only where the build settings give them.
set(K04D_METAINFO_URLS "")
foreach(kind_setting homepage=K04D_WEBSITE_URL bugtracker=K04D_BUGTRACKER_URL)
  string(REPLACE "=" ";" kind_setting ${kind_setting})
  list(GET kind_setting 0 kind)
  list(GET kind_setting 1 setting)
  if(${setting})
    k04d_xml_escape(url "${${setting}}")
    string(APPEND K04D_METAINFO_URLS "  <url type=\"${kind}\">${url}</url>\n")
  endif()
endforeach()
set(K04D_METAINFO_SCREENSHOTS "")
if(K04D_SCREENSHOT_URL)
  string(REGEX REPLACE "/+$" "" base "${K04D_SCREENSHOT_URL}")
  k04d_xml_escape(base "${base}")
  string(CONCAT K04D_METAINFO_SCREENSHOTS
    "  <screenshots>\n"
    "    <screenshot type=\"default\">\n"
    "      <caption>The main menu with one picture button per exercise</caption>\n"
    "      <image>${base}/main-menu.png</image>\n"
    "    </screenshot>\n"
    "    <screenshot>\n"
    "      <caption>Exercise 1a in progress: a word to complete with -ba or -be</caption>\n"
    "      <image>${base}/exercise.png</image>\n"
    "    </screenshot>\n"
    "  </screenshots>\n")
endif()

set(K04D_DESKTOP_FILE ${CMAKE_CURRENT_BINARY_DIR}/linux/${K04D_APP_ID}.desktop)
set(K04D_METAINFO_FILE ${CMAKE_CURRENT_BINARY_DIR}/linux/${K04D_APP_ID}.metainfo.xml)
configure_file(resources/linux/app.desktop.in ${K04D_DESKTOP_FILE} @ONLY)
configure_file(resources/linux/app.metainfo.xml.in ${K04D_METAINFO_FILE} @ONLY)

# The PNG icons are rendered from the SVG at build time, never kept by hand.
set(K04D_ICON_SVG ${CMAKE_CURRENT_SOURCE_DIR}/resources/icon.svg)
set(K04D_ICON_SIZES 16 22 32 48 64 128 256)
add_executable(rendericon tools/rendericon.cpp)
target_link_libraries(rendericon PRIVATE Qt6::Gui)
target_compile_options(rendericon PRIVATE -Wall -Wextra -Wpedantic -Werror)

set(K04D_ICON_PNGS)
foreach(size ${K04D_ICON_SIZES})
  set(png ${CMAKE_CURRENT_BINARY_DIR}/linux/icons/${size}x${size}/${K04D_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/linux/icons/${size}x${size}
    COMMAND rendericon ${K04D_ICON_SVG} ${png} ${size}
    DEPENDS rendericon ${K04D_ICON_SVG}
    COMMENT "Rendering the ${size} px icon"
    VERBATIM)
  list(APPEND K04D_ICON_PNGS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(icons ALL DEPENDS ${K04D_ICON_PNGS})

install(TARGETS ${K04D_EXECUTABLE} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${K04D_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${K04D_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${K04D_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${K04D_APP_ID}.svg)
