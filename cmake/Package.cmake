# `cpack -G DEB` in the build folder builds dazezed_VERSION_amd64.deb from
# the install rules, for the prefix /usr. The desktop database, the MIME
# cache, the icon cache and the manual-page index are refreshed by the
# triggers that desktop-file-utils, shared-mime-info, the icon theme and
# man-db hold on their folders. The only maintainer scripts are the ldconfig
# calls CPack adds for the printing module (see
# packaging/dazezed.lintian-overrides).
if(NOT DAZEZED_GUI)
  return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dazezed)
set(CPACK_PACKAGE_VENDOR "DAZEZED development team")
set(CPACK_PACKAGE_CONTACT "DAZEZED development team <support@dazezed.example>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
# Installed through DESTDIR, so that the install step can tell a staged
# install from one onto this machine.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://dazezed.example/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts the program's metrics are made for, Qt's X11 platform plugin,
# Qt's Japanese texts, and the desktop tools of the level-file association.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "fonts-ipafont-gothic, fonts-ipafont-mincho, fonts-liberation2, qt6-qpa-plugins, qt6-translations-l10n, xdg-utils")
file(READ ${PROJECT_SOURCE_DIR}/packaging/description CPACK_DEBIAN_PACKAGE_DESCRIPTION)
string(STRIP "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}" CPACK_DEBIAN_PACKAGE_DESCRIPTION)

include(CPack)
