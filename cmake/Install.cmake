# Installing Quarvel.
#
# The program keeps its settings file beside itself, so it goes into a folder
# the user can write: by default under ~/.local, laid out as
#
#   <prefix>/opt/quarvel/quarvel                        the program
#   <prefix>/opt/quarvel/Handbuch_QRVL.pdf              its manual
#   <prefix>/bin/quarvel                                a link to the program
#   <prefix>/share/applications/org.example.Quarvel.desktop   the menu entry
#   <prefix>/share/icons/hicolor/*/apps/org.example.Quarvel.* its icons
#
# ~/.local/share is where a Linux desktop looks for a user's own entries, so
# the program shows up in the menu without further steps. Entry and icons
# carry the application ID that the program gives its window, as in the
# Debian package: for its user, this entry then stands in for the package's. On Windows the
# program and its manual go straight into the prefix.

if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
  if(WIN32)
    file(TO_CMAKE_PATH "$ENV{LOCALAPPDATA}/Programs/Quarvel" _quarvel_default_prefix)
  else()
    set(_quarvel_default_prefix "$ENV{HOME}/.local")
  endif()
  set(CMAKE_INSTALL_PREFIX "${_quarvel_default_prefix}" CACHE PATH
      "Install prefix; the program's folder must stay writable for its settings" FORCE)
endif()

if(WIN32)
  set(QUARVEL_INSTALL_APPDIR "." CACHE STRING "Program folder, relative to the install prefix")
else()
  set(QUARVEL_INSTALL_APPDIR "opt/quarvel" CACHE STRING "Program folder, relative to the install prefix")
endif()

install(TARGETS quarvel RUNTIME DESTINATION ${QUARVEL_INSTALL_APPDIR})
install(FILES ${PROJECT_BINARY_DIR}/Handbuch_QRVL.pdf DESTINATION ${QUARVEL_INSTALL_APPDIR})

if(WIN32)
  return()
endif()

install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/icons/hicolor DESTINATION share/icons)

# The menu entry must name the program by its absolute path, which is known
# only at install time (cmake --install --prefix may move it). The script below
# runs then; it is written verbatim, so its ${...} expand at install time.
set(_quarvel_entry_script ${PROJECT_BINARY_DIR}/QuarvelInstallEntry.cmake)
file(WRITE ${_quarvel_entry_script}
  "set(QUARVEL_DESKTOP_IN \"${PROJECT_SOURCE_DIR}/resources/quarvel.desktop.in\")\n"
  "set(QUARVEL_APP_ID \"${QUARVEL_APP_ID}\")\n"
  "set(QUARVEL_INSTALL_APPDIR \"${QUARVEL_INSTALL_APPDIR}\")\n")
file(APPEND ${_quarvel_entry_script} [==[
if(IS_ABSOLUTE "${QUARVEL_INSTALL_APPDIR}")
  get_filename_component(_appdir "${QUARVEL_INSTALL_APPDIR}" ABSOLUTE)
else()
  get_filename_component(_appdir "${CMAKE_INSTALL_PREFIX}/${QUARVEL_INSTALL_APPDIR}" ABSOLUTE)
endif()
set(_program "${_appdir}/quarvel")

# Exec holds one quoted argument: inside the quotes ", `, $ and \ take a
# backslash, then the entry's own string escaping doubles every backslash,
# and % is written %%.
set(_arg "${_program}")
string(REPLACE "\\" "\\\\" _arg "${_arg}")
string(REPLACE "\"" "\\\"" _arg "${_arg}")
string(REPLACE "`" "\\`" _arg "${_arg}")
string(REPLACE "$" "\\$" _arg "${_arg}")
string(REPLACE "\\" "\\\\" _arg "${_arg}")
string(REPLACE "%" "%%" _arg "${_arg}")
set(QUARVEL_DESKTOP_EXEC "\"${_arg}\"")

set(_entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/${QUARVEL_APP_ID}.desktop")
message(STATUS "Installing: ${_entry}")
configure_file("${QUARVEL_DESKTOP_IN}" "${_entry}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${_entry}")

# A link in bin/ so that "quarvel" starts it from a shell; the program still
# finds its folder through the link.
set(_link "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin/quarvel")
file(RELATIVE_PATH _target "${CMAKE_INSTALL_PREFIX}/bin" "${_program}")
message(STATUS "Installing: ${_link} -> ${_target}")
file(MAKE_DIRECTORY "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin")
file(REMOVE "${_link}")
file(CREATE_LINK "${_target}" "${_link}" SYMBOLIC)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${_link}")
]==])
install(SCRIPT ${_quarvel_entry_script})

include(${CMAKE_CURRENT_LIST_DIR}/DebianPackage.cmake)
