# A Debian package made from the install rules: `make package` in the build folder
# (or `cpack`) writes tablewise_<version>_<arch>.deb. DebianPackageTree.cmake then
# shapes the staged tree as Debian wants it (the program in /usr/games, the copyright
# file and changelog from cmake/debian/, compressed manual pages) and finds the
# libraries the program and its modules link with dpkg-shlibdeps; what Qt loads by name
# at run time (the X11 platform, the extra picture formats) is named here. lintian
# accepts the package (scripts/check-install runs it).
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
# Asked by DebianPackageTree.cmake instead, see there.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-image-formats-plugins")

set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianPackageTree.cmake)
set(CPACK_TABLEWISE_DEBIAN_DIR ${CMAKE_CURRENT_LIST_DIR}/debian)
set(CPACK_TABLEWISE_STRIP ${CMAKE_STRIP})

include(CPack)
