# Installing the program and its desktop entry, and the Debian package.
#   cmake --install build --prefix /usr/local
#   cmake --build build --target package        (build/tesk_1.0.0_amd64.deb)
include(GNUInstallDirs)

install(TARGETS tesk RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/share/tesk.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/share/icons/hicolor/scalable/apps/tesk.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tesk)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tesk developers")
set(CPACK_PACKAGE_CONTACT "Tesk developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Bid preparation for building-trade contractors")
set(CPACK_PACKAGE_DESCRIPTION
    "Tesk keeps a file of customers, prices job items on a worksheet, totals them\n\
on an itemised bid sheet, and prints the estimate or saves it as text. A\n\
calculator and help windows complete it.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tesk developers")
set(CPACK_DEBIAN_PACKAGE_SECTION office)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The fonts are named rather than found: the windows' faces are mapped to them
# at start-up, and no library links to a font.
set(tesk_depends fonts-liberation fonts-dejavu-core)
find_program(TESK_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(TESK_DPKG_SHLIBDEPS)
  # Adds the linked libraries, Qt's among them, with their lowest versions.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  list(PREPEND tesk_depends libqt6widgets6 libqt6printsupport6 libqt6svg6)
endif()
list(JOIN tesk_depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)

include(CPack)
