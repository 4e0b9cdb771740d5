# The Debian package, made by CPack from its own install component "deb":
#
#   /usr/lib/quarvel/quarvel                            the program
#   /usr/lib/quarvel/Handbuch_QRVL.pdf                  its manual, beside it
#   /usr/bin/quarvel                                    a link to the program
#   /usr/share/applications/org.example.Quarvel.desktop the menu entry
#   /usr/share/metainfo/org.example.Quarvel.metainfo.xml
#   /usr/share/icons/hicolor/48x48/apps/quarvel.png
#   /usr/share/man/man1/quarvel.1.gz
#   /usr/share/doc/quarvel/copyright, changelog.gz
#
# The component is left out of a plain "cmake --install", which keeps the
# portable layout; "cpack" (scripts/package.sh) installs only this one. The
# program folder belongs to root there, so the settings go to the user's
# ~/.config/quarvel/.

set(QUARVEL_PACKAGE_DIR ${PROJECT_BINARY_DIR}/packaging)
set(QUARVEL_PACKAGING_SOURCE ${PROJECT_SOURCE_DIR}/packaging)
set(QUARVEL_DESKTOP_ID org.example.Quarvel)
# Directories a package creates are root's and open to all, whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# /usr/bin is on every PATH, so the entry names the program plainly.
set(QUARVEL_DESKTOP_EXEC quarvel)
configure_file(${PROJECT_SOURCE_DIR}/resources/quarvel.desktop.in
               ${QUARVEL_PACKAGE_DIR}/${QUARVEL_DESKTOP_ID}.desktop @ONLY)
file(MAKE_DIRECTORY ${QUARVEL_PACKAGE_DIR}/bin)
file(CREATE_LINK ../lib/quarvel/quarvel ${QUARVEL_PACKAGE_DIR}/bin/quarvel SYMBOLIC)

# The changelog and the manual page go compressed without a time stamp, so
# equal sources give an equal package.
foreach(_quarvel_doc changelog quarvel.1)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QUARVEL_PACKAGING_SOURCE}/${_quarvel_doc})
  execute_process(COMMAND gzip -9 -n -c ${QUARVEL_PACKAGING_SOURCE}/${_quarvel_doc}
                  OUTPUT_FILE ${QUARVEL_PACKAGE_DIR}/${_quarvel_doc}.gz RESULT_VARIABLE _quarvel_gzip)
  if(NOT _quarvel_gzip EQUAL 0)
    message(FATAL_ERROR "gzip failed on ${_quarvel_doc}")
  endif()
endforeach()

install(TARGETS quarvel RUNTIME DESTINATION lib/quarvel COMPONENT deb EXCLUDE_FROM_ALL)
install(FILES ${PROJECT_BINARY_DIR}/Handbuch_QRVL.pdf DESTINATION lib/quarvel
        COMPONENT deb EXCLUDE_FROM_ALL)
install(FILES ${QUARVEL_PACKAGE_DIR}/bin/quarvel DESTINATION bin COMPONENT deb EXCLUDE_FROM_ALL)
install(FILES ${QUARVEL_PACKAGE_DIR}/${QUARVEL_DESKTOP_ID}.desktop DESTINATION share/applications
        COMPONENT deb EXCLUDE_FROM_ALL)
install(FILES ${QUARVEL_PACKAGING_SOURCE}/${QUARVEL_DESKTOP_ID}.metainfo.xml DESTINATION share/metainfo
        COMPONENT deb EXCLUDE_FROM_ALL)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/quarvel.png DESTINATION share/icons/hicolor/48x48/apps
        COMPONENT deb EXCLUDE_FROM_ALL)
install(FILES ${QUARVEL_PACKAGE_DIR}/quarvel.1.gz DESTINATION share/man/man1 COMPONENT deb EXCLUDE_FROM_ALL)
install(FILES ${QUARVEL_PACKAGING_SOURCE}/copyright ${QUARVEL_PACKAGE_DIR}/changelog.gz
        DESTINATION share/doc/quarvel COMPONENT deb EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quarvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};deb;/")
set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_BINARY_DIR}/package)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "Quarvel developers <quarvel@example.org>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.example.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside what the binary links: Qt's X11 plugin, loaded at run time, without
# which no window opens. The manual and the links open through the desktop.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "create and verify MD5 checksums of files")
set(CPACK_PACKAGE_DESCRIPTION [=[Quarvel computes the MD5 checksum of a file opened or dropped on its
window and shows it with the file's path and size. The checksum can be
copied, appended to the .md5 file beside the file in the format md5sum
reads, or compared with a published checksum. English and German.]=])
include(CPack)
