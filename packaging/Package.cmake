# The Debian package (scripts/package.sh runs cpack): the window app's install, stripped, with the
# Debian packages it links (dpkg-shlibdeps), the icon font's package and Qt's platform plugins
# (X, and offscreen for scripts; libqt6gui6 only recommends them) as its dependencies, and Qt's
# Wayland plugin recommended.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dishfolio)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
# Installed as into the final prefix, under DESTDIR, so that the icon font's link is relative.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL app)
set(CPACK_DEB_COMPONENT_INSTALL OFF)
set(CPACK_MONOLITHIC_INSTALL OFF)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Dishfolio developers <developers@dishfolio.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-font-awesome, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "meal planner for a week of recipes")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Dishfolio plans a week of breakfasts, lunches and dinners from your recipe
collections, your Dishfolios: fill a day's meals from a collection, or
shuffle one in for the whole week. It searches recipes by a phrase, by the
ingredients you have and by cooking time, and keeps a shopping cart of the
ingredients your recipes need, with an order form.

It is a phone app, shown in a phone-shaped window on X and Wayland desktops.")
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
  GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
