# Debian's build flags, as dpkg-buildflags gives them to a Debian package:
# stack protector, fortified C library calls, read-only relocations bound at
# start (BIND_NOW), and no build path left in the program. They go to every
# target of a Linux build, the package's program included. Two of Debian's
# defaults are left to the build type: its -O2 (Release keeps -O3, which
# the benchmarks measure) and -g (the package ships stripped, and debug
# information would only carry paths). Not for the sanitizer and fuzzing
# builds or the Windows program, which bring their own flags.

# rcc writes each resource file's modification time into the program (from
# format 2 on), and every clone has its own checkout times. Format 1 leaves
# them out; nothing here asks a resource for its time.
set(CMAKE_AUTORCC_OPTIONS --format-version 1)

option(QUARVEL_DEBIAN_BUILDFLAGS "Build with Debian's hardening and reproducibility flags (dpkg-buildflags)" ON)
set(QUARVEL_HARDENED OFF)
if(NOT QUARVEL_DEBIAN_BUILDFLAGS OR QUARVEL_SANITIZE OR QUARVEL_FUZZ OR WIN32 OR CMAKE_CROSSCOMPILING)
  return()
endif()
find_program(QUARVEL_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT QUARVEL_DPKG_BUILDFLAGS)
  message(STATUS "dpkg-buildflags not found: building without Debian's build flags")
  return()
endif()

function(quarvel_debian_flags name out)
  # Run in the source folder: the path it maps to "." is the working folder's.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                          "DEB_${name}_MAINT_STRIP=-g -O2" ${QUARVEL_DPKG_BUILDFLAGS} --get ${name}
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                  OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "dpkg-buildflags --get ${name} failed")
  endif()
  set(${out} "${flags}" PARENT_SCOPE)
endfunction()
quarvel_debian_flags(CXXFLAGS _quarvel_cxxflags)
quarvel_debian_flags(CPPFLAGS _quarvel_cppflags)
quarvel_debian_flags(LDFLAGS _quarvel_ldflags)
# Fortify level 3 (g++ 12 and this glibc have it; later Debian releases make
# it the default) also checks copies whose size is known only at run time,
# such as MD5's block buffer. Level 2 checks not one call of this program:
# the sizes are all unknown at compile time.
string(REPLACE "-D_FORTIFY_SOURCE=2" "-D_FORTIFY_SOURCE=3" _quarvel_cppflags "${_quarvel_cppflags}")
# Generated sources (moc, rcc, Version.h) live in the build folder, which may
# lie anywhere; the later map wins for paths below both.
string(PREPEND CMAKE_CXX_FLAGS
       "${_quarvel_cppflags} ${_quarvel_cxxflags} -ffile-prefix-map=${PROJECT_BINARY_DIR}=build ")
foreach(_quarvel_kind EXE SHARED MODULE)
  string(PREPEND CMAKE_${_quarvel_kind}_LINKER_FLAGS "${_quarvel_ldflags} ")
endforeach()
set(QUARVEL_HARDENED ON)
