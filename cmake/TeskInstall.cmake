# Installing the program, and its package: on Debian a .deb with the desktop
# entry, on Windows an installer.
#   cmake --install build --prefix /usr/local
#   cmake --build build --target package        (build/tesk_1.0.0_amd64.deb,
#                                                 build-windows/Tesk-1.0.0-win64.exe)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tesk developers")
set(CPACK_PACKAGE_CONTACT "Tesk developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Bid preparation for building-trade contractors")
set(CPACK_PACKAGE_DESCRIPTION
    "Tesk keeps a file of customers, prices job items on a worksheet, totals them\n\
on an itemised bid sheet, and prints the estimate or saves it as text. A\n\
calculator and help windows complete it.")
set(CPACK_STRIP_FILES ON)

if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/TeskNsisTemplate.cmake)
  # The program and what it needs beside it (shell/CMakeLists.txt).
  install(TARGETS tesk RUNTIME DESTINATION .)
  install(TARGETS tesk_printing LIBRARY DESTINATION .)
  set(CPACK_GENERATOR NSIS)
  set(CPACK_PACKAGE_NAME Tesk)
  set(CPACK_PACKAGE_FILE_NAME Tesk-${PROJECT_VERSION}-win64)
  set(CPACK_PACKAGE_INSTALL_DIRECTORY Tesk)
  set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Tesk)
  # A 64-bit installer, installing into the 64-bit Program Files.
  set(CPACK_NSIS_DEFINES "Target amd64-unicode")
  set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
  set(CPACK_NSIS_PACKAGE_NAME Tesk)
  set(CPACK_NSIS_DISPLAY_NAME Tesk)
  set(CPACK_NSIS_MUI_ICON ${TESK_ICON_FILE})
  set(CPACK_NSIS_MUI_UNIICON ${TESK_ICON_FILE})
  set(CPACK_NSIS_INSTALLED_ICON_NAME Tesk.exe)
  # The Start-menu entry; the program sits at the top of its folder.
  set(CPACK_PACKAGE_EXECUTABLES Tesk Tesk)
  set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
  set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
  # The uninstaller takes what was installed and nothing else: the user's
  # files are in their own data folder and stay.

  # The licence page shows Tesk's own licence; the licences of the libraries
  # and fonts that come with it are installed beside it.
  set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
  install(FILES ${PROJECT_SOURCE_DIR}/notices/THIRD-PARTY-NOTICES.txt DESTINATION .)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/notices/licenses/ DESTINATION licenses)
  # Qt's licence asks for the scripts that built it as well as its source.
  install(FILES ${PROJECT_SOURCE_DIR}/tools/windows/build-qt.sh ${PROJECT_SOURCE_DIR}/tools/windows/mingw-w64.cmake
          DESTINATION licenses/qt-build)

  set(CPACK_NSIS_BRANDING_TEXT "Tesk ${PROJECT_VERSION}")
  # CPack's own installer script, with the uninstall entry and the window
  # titles as Windows' own installers have them.
  tesk_nsis_template(${PROJECT_BINARY_DIR}/cpack)
  set(CPACK_MODULE_PATH ${PROJECT_BINARY_DIR}/cpack ${CMAKE_MODULE_PATH})
  include(CPack)
  return()
endif()

include(GNUInstallDirs)
install(TARGETS tesk RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Where the program looks for its printing module (platform/printing).
get_property(tesk_module_destination GLOBAL PROPERTY TESK_PRINTING_MODULE_DESTINATION)
install(TARGETS tesk_printing LIBRARY DESTINATION ${tesk_module_destination})
install(FILES ${PROJECT_SOURCE_DIR}/share/tesk.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/share/icons/hicolor/scalable/apps/tesk.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# Tesk's licence, and that of the fonts built into it, as Debian keeps them.
install(FILES ${PROJECT_SOURCE_DIR}/notices/debian-copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tesk
        RENAME copyright)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tesk)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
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
  list(PREPEND tesk_depends libqt6widgets6 libqt6printsupport6)
endif()
list(JOIN tesk_depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)

include(CPack)
