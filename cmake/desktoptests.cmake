# Checks of the desktop files and of the package, run by CTest with the other tests.

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
find_program(APPSTREAMCLI appstreamcli REQUIRED)

# desktop-file-validate prints nothing for a clean file; any hint or warning fails.
add_test(NAME desktop_file_validate COMMAND ${DESKTOP_FILE_VALIDATE} ${K04D_DESKTOP_FILE})
set_tests_properties(desktop_file_validate PROPERTIES FAIL_REGULAR_EXPRESSION ".")

# appstreamcli fails on errors; warnings and infos fail the test as well.
add_test(NAME metainfo_validate COMMAND ${APPSTREAMCLI} validate --no-net --no-color ${K04D_METAINFO_FILE})
set_tests_properties(metainfo_validate PROPERTIES FAIL_REGULAR_EXPRESSION "(^|\n)[EWI]: ")

string(REPLACE ";" " " K04D_ICON_SIZE_LIST "${K04D_ICON_SIZES}")

add_test(NAME package_contents
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/check-package ${CMAKE_CURRENT_BINARY_DIR}
          ${K04D_EXECUTABLE} ${K04D_APP_ID} "${K04D_ICON_SIZE_LIST}" ${K04D_PACKAGE_NAME})
set_tests_properties(package_contents PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
if(K04D_SANITIZE)
  # An instrumented binary is nothing to ship; the normal build checks the package.
  set_tests_properties(package_contents PROPERTIES ENVIRONMENT "K04D_SKIP_PACKAGE=sanitizer build")
endif()

# The running program and its desktop files agree on names, class and version.
foreach(name test_command_line test_desktop_entry)
  target_compile_definitions(${name} PRIVATE
    K04D_PROGRAM_PATH="$<TARGET_FILE:${K04D_EXECUTABLE}>"
    K04D_DESKTOP_FILE="${K04D_DESKTOP_FILE}"
    K04D_METAINFO_FILE="${K04D_METAINFO_FILE}"
    K04D_ICON_DIR="${CMAKE_CURRENT_BINARY_DIR}/linux/icons"
    K04D_ICON_SIZES="${K04D_ICON_SIZE_LIST}")
  add_dependencies(${name} ${K04D_EXECUTABLE} icons)
endforeach()
target_compile_definitions(test_desktop_entry PRIVATE
  K04D_LICENSE_FILE="${CMAKE_CURRENT_SOURCE_DIR}/LICENSE"
  K04D_SCREENSHOT_URL="${K04D_SCREENSHOT_URL}"
  K04D_WEBSITE_URL="${K04D_WEBSITE_URL}"
  K04D_BUGTRACKER_URL="${K04D_BUGTRACKER_URL}")
