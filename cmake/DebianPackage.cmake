# A Debian package made from the install rules: `make package` in the build folder
# (or `cpack`) writes tablewise_<version>_<arch>.deb. The libraries the program and
# its modules link are found by dpkg-shlibdeps; what Qt loads by name at run time
# (the X11 platform, the extra picture formats) is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tablewise)
set(CPACK_PACKAGE_VENDOR "The Tablewise developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "twelve patience (solitaire) card games")
set(CPACK_PACKAGE_DESCRIPTION [[
Tablewise is a collection of twelve patience games: Beleaguered Castle,
Double Klondike, Forty Thieves, FreeCell, Golf, Indian Patience, Klondike,
Montana, Pyramid, Queen of Italy, Sea Towers and Spider. A small launcher
opens each game in its own window; drag cards, double-click them home, undo,
let autoplay run, and keep statistics for every game.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Tablewise developers <developers@tablewise.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-image-formats-plugins")

include(CPack)
