# The Debian package, made by CPack from its own install component "deb":
#
#   /usr/lib/quarvel/quarvel                              the program
#   /usr/lib/quarvel/Handbuch_QRVL.pdf                    its manual, beside it
#   /usr/bin/quarvel                                      a link to the program
#   /usr/share/applications/org.example.Quarvel.desktop   the menu entry
#   /usr/share/metainfo/org.example.Quarvel.metainfo.xml  AppStream metadata
#   /usr/share/icons/hicolor/*/apps/org.example.Quarvel.* its icons, 16 to 256
#                                                         pixels and an SVG
#   /usr/share/man/man1/quarvel.1.gz
#   /usr/share/lintian/overrides/quarvel                  what lintian need not say
#   /usr/share/doc/quarvel/copyright, changelog.Debian.gz
#
# The component is left out of a plain "cmake --install", which keeps the
# portable layout; "cpack" (scripts/package.sh) installs only this one. The
# program folder belongs to root there, so the settings go to the user's
# ~/.config/quarvel/.
#
# Equal sources give an equal package, wherever and whenever it is built:
# the compiler maps the build paths away (DebianBuildFlags.cmake), and the
# last install step below gives every file the commit's time.

set(QUARVEL_PACKAGE_DIR ${PROJECT_BINARY_DIR}/packaging)
set(QUARVEL_PACKAGING_SOURCE ${PROJECT_SOURCE_DIR}/packaging)
# Debian's revision of the package; the version itself is the project's.
set(QUARVEL_DEB_REVISION 1)
set(QUARVEL_DEB_VERSION ${PROJECT_VERSION}-${QUARVEL_DEB_REVISION})
set(QUARVEL_DEB_FILE ${PROJECT_BINARY_DIR}/package/quarvel_${QUARVEL_DEB_VERSION}_amd64.deb)
# Directories a package creates are root's and open to all, whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# /usr/bin is on every PATH, so the entry names the program plainly.
set(QUARVEL_DESKTOP_EXEC quarvel)
configure_file(${PROJECT_SOURCE_DIR}/resources/quarvel.desktop.in
               ${QUARVEL_PACKAGE_DIR}/${QUARVEL_APP_ID}.desktop @ONLY)
file(MAKE_DIRECTORY ${QUARVEL_PACKAGE_DIR}/bin)
file(CREATE_LINK ../lib/quarvel/quarvel ${QUARVEL_PACKAGE_DIR}/bin/quarvel SYMBOLIC)

# The release date is the one of the changelog's newest entry, typed there
# once; AppStream wants it as YYYY-MM-DD.
file(READ ${QUARVEL_PACKAGING_SOURCE}/changelog _quarvel_changelog)
if(NOT _quarvel_changelog MATCHES "\n -- [^\n]*  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "packaging/changelog: no date in the newest entry's trailer line")
endif()
set(_quarvel_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND _quarvel_months ${CMAKE_MATCH_2} _quarvel_month)
math(EXPR _quarvel_month "${_quarvel_month} + 1")
math(EXPR _quarvel_day "${CMAKE_MATCH_1}")
foreach(_quarvel_part _quarvel_month _quarvel_day)
  if(${_quarvel_part} LESS 10)
    set(${_quarvel_part} 0${${_quarvel_part}})
  endif()
endforeach()
set(QUARVEL_RELEASE_DATE ${CMAKE_MATCH_3}-${_quarvel_month}-${_quarvel_day})
configure_file(${QUARVEL_PACKAGING_SOURCE}/metainfo.xml.in
               ${QUARVEL_PACKAGE_DIR}/${QUARVEL_APP_ID}.metainfo.xml @ONLY)

# The changelog and the manual page go compressed without a time stamp. The
# changelog's newest entry and the manual page name the project's version.
configure_file(${QUARVEL_PACKAGING_SOURCE}/quarvel.1 ${QUARVEL_PACKAGE_DIR}/quarvel.1 @ONLY)
configure_file(${QUARVEL_PACKAGING_SOURCE}/changelog ${QUARVEL_PACKAGE_DIR}/changelog.Debian @ONLY)
foreach(_quarvel_doc changelog.Debian quarvel.1)
  execute_process(COMMAND gzip -9 -n -c ${QUARVEL_PACKAGE_DIR}/${_quarvel_doc}
                  OUTPUT_FILE ${QUARVEL_PACKAGE_DIR}/${_quarvel_doc}.gz RESULT_VARIABLE _quarvel_gzip)
  if(NOT _quarvel_gzip EQUAL 0)
    message(FATAL_ERROR "gzip failed on ${_quarvel_doc}")
  endif()
endforeach()

install(TARGETS quarvel RUNTIME DESTINATION lib/quarvel COMPONENT deb EXCLUDE_FROM_ALL)
install(FILES ${QUARVEL_PACKAGE_DIR}/bin/quarvel DESTINATION bin COMPONENT deb EXCLUDE_FROM_ALL)
install(FILES ${QUARVEL_PACKAGE_DIR}/${QUARVEL_APP_ID}.desktop DESTINATION share/applications
        COMPONENT deb EXCLUDE_FROM_ALL)
install(FILES ${QUARVEL_PACKAGE_DIR}/${QUARVEL_APP_ID}.metainfo.xml DESTINATION share/metainfo
        COMPONENT deb EXCLUDE_FROM_ALL)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/icons/hicolor DESTINATION share/icons
        COMPONENT deb EXCLUDE_FROM_ALL)
install(FILES ${QUARVEL_PACKAGE_DIR}/quarvel.1.gz DESTINATION share/man/man1 COMPONENT deb EXCLUDE_FROM_ALL)
install(FILES ${QUARVEL_PACKAGING_SOURCE}/lintian-overrides DESTINATION share/lintian/overrides RENAME quarvel
        COMPONENT deb EXCLUDE_FROM_ALL)
install(FILES ${QUARVEL_PACKAGING_SOURCE}/copyright ${QUARVEL_PACKAGE_DIR}/changelog.Debian.gz
        DESTINATION share/doc/quarvel COMPONENT deb EXCLUDE_FROM_ALL)
# Last: the manual, rendered reproducibly, and every file's time.
install(CODE "set(QUARVEL_MAKEMANUAL \"$<TARGET_FILE:makemanual>\")
set(QUARVEL_MANUAL_SOURCE \"${PROJECT_SOURCE_DIR}/resources/manual/Handbuch.html\")
set(QUARVEL_SOURCE_DIR \"${PROJECT_SOURCE_DIR}\")"
        COMPONENT deb EXCLUDE_FROM_ALL)
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/DebianPackageFinish.cmake COMPONENT deb EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quarvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${QUARVEL_DEB_REVISION})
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
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "graphical tool to create and verify MD5 checksums of files")
set(CPACK_PACKAGE_DESCRIPTION [=[Quarvel is a small desktop program: it computes the MD5 checksum of a file
opened or dropped on its window and shows it with the file's path and size.
The checksum can be copied, appended to the .md5 file beside the file in the
format md5sum reads, or compared with a published checksum. English and
German.]=])
include(CPack)
