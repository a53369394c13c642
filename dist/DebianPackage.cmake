# SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package: `cpack --config build/release/CPackConfig.cmake` (see the README).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quenlow)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "Quenlow developers <quenlow@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle game: join equal letter tiles before the time runs out")
# CPack puts the summary above this as the synopsis line.
set(CPACK_PACKAGE_DESCRIPTION
    "Quenlow is a puzzle of letter tiles. Two equal letters vanish when a path of
at most three straight segments through empty cells joins them. A time bar
runs down, nine stages make the remaining tiles slide in different directions,
and the best score of each difficulty is kept for every player.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "http://quenlow.example.org/")
# The libraries come from the program itself; the fonts it draws its labels and names with
# are looked up by name at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-wqy-microhei, fonts-dejavu-core")
# Without Qt's own catalogues the toolkit's few texts (a line edit's context menu) stay English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)

# The same commit gives the same package, byte for byte: every file and folder in it carries
# the time of the last commit (the folders' modes are fixed at the top of the project, the
# archive members' modes by the umask scripts/package.sh sets).
# CPack reads the time from its environment while it packs, so the setting goes into the file
# it runs first.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/PackageTime.cmake)
if(NOT QUENLOW_SOURCE_DATE_EPOCH STREQUAL "")
  file(CONFIGURE OUTPUT ${CPACK_PROJECT_CONFIG_FILE}
       CONTENT "set(ENV{SOURCE_DATE_EPOCH} @QUENLOW_SOURCE_DATE_EPOCH@)\n" @ONLY)
else()
  file(CONFIGURE OUTPUT ${CPACK_PROJECT_CONFIG_FILE}
       CONTENT "# Not a git checkout and no SOURCE_DATE_EPOCH: the package takes the time it is made.\n")
endif()
include(CPack)
