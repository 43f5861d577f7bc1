# The Debian package (cpack -G DEB, or scripts/build-package): what cmake --install puts
# under /usr, with Depends from dpkg-shlibdeps.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kvatoli04)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The ${K04D_APP_NAME} developers")
set(CPACK_PACKAGE_CONTACT "The ${K04D_APP_NAME} developers <kvatoli@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "exercises for learners of Hungarian as a foreign language")
set(CPACK_PACKAGE_DESCRIPTION "Eight exercises of lesson 4 of a Hungarian textbook: place suffixes, \
the accusative of nouns, numerals and adjectives, sentences from pictures and two gap texts.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The captions are set in Liberation fonts. Qt's window system plugins are only
# recommended by libqt6gui6; without them the program cannot open a window.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-qpa-plugins")
# Read aloud speaks with them; without them the program works and says which to install.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-speech-speechd-plugin, speech-dispatcher-espeak-ng")
include(CPack)
