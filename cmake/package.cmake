# The Debian package (cpack -G DEB, or scripts/build-package): what cmake --install puts
# under /usr, with Depends from dpkg-shlibdeps, and the documentation files Debian wants
# beside it (a machine-readable copyright file and a changelog).

# Extended description: lines under 80 characters; CPack puts a space before each line,
# and a line that starts with one more space is shown as it stands (the list).
string(CONCAT K04D_PACKAGE_DESCRIPTION
  "${K04D_APP_NAME} holds the eight exercises of lesson 4 of the Hungarian textbook\n"
  "Lomberi!, for learners of Hungarian as a foreign language and for their\n"
  "teachers in class or in the language lab:\n"
  " - adverbs of place with the suffixes -ba/-be and -ra/-re;\n"
  " - the accusative of nouns, numerals and adjectives;\n"
  " - whole sentences written from pictures;\n"
  " - two fill-in-the-gaps texts.\n"
  "Instructions are in English, the exercises in Hungarian. Each answer is\n"
  "checked as soon as the learner presses Enter. Hungarian letters are typed\n"
  "on an English keyboard: the program turns keys into letters. It keeps a\n"
  "history of each user's results and of the mistakes waiting to be practised\n"
  "in ~/.local/state/kvatoli04 (XDG_STATE_HOME).")

# The captions are set in Liberation fonts. Qt's window system plugins are only
# recommended by libqt6gui6; without them the program cannot open a window. The
# pictures are SVG files drawn through Qt's image format plugin in libqt6svg6, which
# the program loads and does not link, so dpkg-shlibdeps cannot find it.
set(K04D_PACKAGE_DEPENDS fonts-liberation2 qt6-qpa-plugins libqt6svg6)
# What the program uses when it is there; append package names to this list.
# Qt's own texts (standard buttons, context menus) in the learner's language.
set(K04D_PACKAGE_RECOMMENDS qt6-translations-l10n
    # Read aloud speaks with them; without them the program works and says which to install.
    speech-dispatcher speech-dispatcher-espeak-ng)

set(K04D_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${K04D_PACKAGE_NAME})
string(SUBSTRING ${K04D_RELEASE_DATE} 0 4 K04D_RELEASE_YEAR)
set(K04D_COPYRIGHT_HEADER "")
if(K04D_CONTACT)
  string(APPEND K04D_COPYRIGHT_HEADER "Upstream-Contact: ${K04D_CONTACT}\n")
endif()
if(K04D_WEBSITE_URL)
  string(APPEND K04D_COPYRIGHT_HEADER "Source: ${K04D_WEBSITE_URL}\n")
endif()
set(K04D_COPYRIGHT_FILE ${CMAKE_CURRENT_BINARY_DIR}/package/copyright)
set(K04D_CHANGELOG ${CMAKE_CURRENT_BINARY_DIR}/package/changelog)
configure_file(resources/linux/copyright.in ${K04D_COPYRIGHT_FILE} @ONLY)
configure_file(resources/linux/changelog.in ${K04D_CHANGELOG} @ONLY)
# -n leaves the file's name and time out of the archive, so that builds compare equal.
find_program(GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${K04D_CHANGELOG}.gz
  COMMAND ${GZIP} -9 -n -k -f ${K04D_CHANGELOG}
  DEPENDS ${K04D_CHANGELOG}
  COMMENT "Compressing the package's changelog"
  VERBATIM)
add_custom_target(changelog ALL DEPENDS ${K04D_CHANGELOG}.gz)
install(FILES ${K04D_COPYRIGHT_FILE} ${K04D_CHANGELOG}.gz DESTINATION ${K04D_DOC_DIR})

# Debian checks the installed binary for sections that only tell the compiler's version.
install(CODE "execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${K04D_EXECUTABLE}\"
                COMMAND_ERROR_IS_FATAL ANY)")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${K04D_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The ${K04D_APP_NAME} developers")
set(CPACK_PACKAGE_CONTACT "${K04D_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${K04D_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${K04D_SUMMARY}")
set(CPACK_PACKAGE_DESCRIPTION "${K04D_PACKAGE_DESCRIPTION}")
if(K04D_WEBSITE_URL)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${K04D_WEBSITE_URL}")
endif()
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Folders get Debian's modes whatever the builder's umask; the files' modes come from install().
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
list(JOIN K04D_PACKAGE_DEPENDS ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
list(JOIN K04D_PACKAGE_RECOMMENDS ", " CPACK_DEBIAN_PACKAGE_RECOMMENDS)
include(CPack)
