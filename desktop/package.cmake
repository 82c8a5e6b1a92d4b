# The Debian package (cpack -G DEB in a build folder): its dependencies are read from the shared
# libraries the program links (dpkg-shlibdeps, from dpkg-dev).
set(CPACK_PACKAGE_NAME "jubelio")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Jubelio developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "register of birthdays for the desktop")
set(CPACK_PACKAGE_DESCRIPTION
    "Jubelio keeps people and their dates of birth in one text file and shows, for every person, "
    "the age reached at the next birthday and the months and days until it. The register can be "
    "shown in four orders, every person can carry a memo list, and the interface exists in "
    "English and Norwegian.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_CONTACT "The Jubelio developers <${JUBELIO_FEEDBACK_ADDRESS}>")
set(CPACK_GENERATOR "DEB")
# Configure with -DCMAKE_INSTALL_PREFIX=/usr: the autostart entry then goes to /etc/xdg/autostart.
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
if(NOT CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    message(STATUS "Packaging: the autostart entry goes to ${CMAKE_INSTALL_PREFIX}/etc; "
                   "configure with -DCMAKE_INSTALL_PREFIX=/usr for a Debian package")
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its platform plugin (xcb, wayland) at run time; no library names it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
include(CPack)
