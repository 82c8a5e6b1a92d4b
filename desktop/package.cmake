# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package (cpack -G DEB in a build folder): its dependencies are read from the shared
# libraries the program links (dpkg-shlibdeps, from dpkg-dev).
set(CPACK_PACKAGE_NAME "jubelio")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Jubelio developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "register of birthdays for the desktop")
# One element a line, an empty one between paragraphs: Debian wants the lines of the long
# description under 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "Jubelio keeps people and their dates of birth in one text file and shows,"
    "for every person, the age reached at the next birthday and the months and"
    "days until it. The register can be shown in four orders, every person can"
    "carry a memo list, and the interface exists in English and Norwegian."
    ""
    "Without a window it lists the coming birthdays, shows them as a desktop"
    "notification at login, exports them to an iCalendar file or a calendar"
    "folder, and imports people from a vCard file or a contacts folder.")
list(JOIN CPACK_PACKAGE_DESCRIPTION "\n" CPACK_PACKAGE_DESCRIPTION)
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

# The licence and the history every Debian package carries; any installation gets them.
foreach(doc copyright changelog)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/${doc}.in ${PROJECT_BINARY_DIR}/desktop/${doc} @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/desktop/${doc}
            DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/jubelio)
endforeach()
# desktop/package_staging.cmake strips the program (there is no debug symbol package), compresses
# the manual page and the changelog, adds lintian's overrides and writes the list of conffiles
# that the package's control area takes.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/package_staging.cmake)
set(CPACK_JUBELIO_STRIP ${CMAKE_STRIP})
set(CPACK_JUBELIO_LINTIAN_OVERRIDES ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides)
set(CPACK_JUBELIO_CONFFILES ${PROJECT_BINARY_DIR}/desktop/deb-control/conffiles)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CPACK_JUBELIO_CONFFILES})
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
