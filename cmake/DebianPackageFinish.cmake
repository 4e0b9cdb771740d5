# The Debian package's last install step, run by cpack in its staging folder
# (QUARVEL_MAKEMANUAL, QUARVEL_MANUAL_SOURCE and QUARVEL_SOURCE_DIR are set by
# the step before). It makes the staged files the same on every build of one
# commit: the manual rendered without the run's traces, every file dated at
# SOURCE_DATE_EPOCH, which CPack then also writes into the archive headers.

# SOURCE_DATE_EPOCH, when not given: the time of the commit built.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C "${QUARVEL_SOURCE_DIR}" log -1 --format=%ct
                  OUTPUT_VARIABLE _epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT _epoch MATCHES "^[0-9]+$")
    string(TIMESTAMP _epoch "%s" UTC)
    message(WARNING "No commit time (not a git checkout?): the package is dated now. "
                    "Set SOURCE_DATE_EPOCH for a reproducible package.")
  endif()
  set(ENV{SOURCE_DATE_EPOCH} "${_epoch}")
endif()
set(_root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")

# The manual: Qt orders the fonts by a hash seeded per run and writes the
# local time of the run; a fixed seed and UTC leave only the time, which
# becomes the commit's (the same number of bytes, so no offset moves).
set(_manual "${_root}/lib/quarvel/Handbuch_QRVL.pdf")
message(STATUS "Rendering: ${_manual}")
file(MAKE_DIRECTORY "${_root}/lib/quarvel")
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC QT_HASH_SEED=0 QT_QPA_PLATFORM=offscreen
                        "${QUARVEL_MAKEMANUAL}" "${QUARVEL_MANUAL_SOURCE}" "${_manual}"
                RESULT_VARIABLE _rendered OUTPUT_QUIET ERROR_VARIABLE _render_log)
if(NOT _rendered EQUAL 0)
  message(FATAL_ERROR "The manual could not be rendered: ${_render_log}")
endif()
string(TIMESTAMP _stamp "%Y%m%d%H%M%S" UTC) # SOURCE_DATE_EPOCH's time
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C
                        sed -i -E "s|/CreationDate \\(D:[0-9]{14}Z\\)|/CreationDate (D:${_stamp}Z)|" "${_manual}"
                RESULT_VARIABLE _dated)
if(NOT _dated EQUAL 0)
  message(FATAL_ERROR "The manual's date could not be set")
endif()
file(CHMOD "${_manual}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

# Folders that cpack makes on the way follow the umask: every one is root's
# and open to all.
execute_process(COMMAND find "${_root}" -type d -exec chmod 755 {} +
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND find "${_root}" -exec touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" {} +
                COMMAND_ERROR_IS_FATAL ANY)
