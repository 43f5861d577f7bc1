# The manual page kva32d04.1, written by help2man from the program's own --help, so that
# it never lags behind the options. Installed compressed, as Debian wants it.
#
# Reproducible: the page's date is SOURCE_DATE_EPOCH when the environment sets it at
# configure time, otherwise the release date, never the day of the build.

if(K04D_SANITIZE)
  # An instrumented build ships nothing; it needs no manual page.
  return()
endif()

find_program(HELP2MAN help2man REQUIRED)
find_program(GZIP gzip REQUIRED)

if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(K04D_MANPAGE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  set(K04D_MANPAGE_EPOCH ${K04D_RELEASE_EPOCH})
endif()

if(K04D_CONTACT)
  set(K04D_MANPAGE_REPORT_TO "to ${K04D_CONTACT} or where you got the program")
else()
  set(K04D_MANPAGE_REPORT_TO "where you got the program")
endif()
set(K04D_MANPAGE_INCLUDE ${CMAKE_CURRENT_BINARY_DIR}/linux/${K04D_EXECUTABLE}.h2m)
configure_file(resources/linux/manpage.h2m.in ${K04D_MANPAGE_INCLUDE} @ONLY)

set(K04D_MANPAGE ${CMAKE_CURRENT_BINARY_DIR}/linux/${K04D_EXECUTABLE}.1)
# The name comes from the file name, not from --version ("Kvatoli 04 1.0"), whose first
# word is not the command. Build machines have no display: offscreen keeps --help working
# even if it ever comes after the application object. The page is English whatever
# language the build machine's user reads.
add_custom_command(OUTPUT ${K04D_MANPAGE}.gz
  COMMAND ${CMAKE_COMMAND} -E env --unset=LANGUAGE SOURCE_DATE_EPOCH=${K04D_MANPAGE_EPOCH} QT_QPA_PLATFORM=offscreen
          LC_ALL=C.UTF-8
          ${HELP2MAN} --no-info --section=1 --name=${K04D_SUMMARY}
          --version-string=${PROJECT_VERSION} "--source=${K04D_APP_NAME} ${PROJECT_VERSION}"
          --include=${K04D_MANPAGE_INCLUDE} --output=${K04D_MANPAGE} $<TARGET_FILE:${K04D_EXECUTABLE}>
  COMMAND ${GZIP} -9 -n -k -f ${K04D_MANPAGE}
  DEPENDS ${K04D_EXECUTABLE} ${K04D_MANPAGE_INCLUDE}
  COMMENT "Writing the manual page of ${K04D_EXECUTABLE}"
  VERBATIM)
add_custom_target(manpage ALL DEPENDS ${K04D_MANPAGE}.gz)
install(FILES ${K04D_MANPAGE}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
