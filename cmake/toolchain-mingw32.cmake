# Cross build for 32-bit Windows with mingw-w64 (posix thread model), run
# under Wine. Programs are linked statically so they need no DLLs at run time.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

set(QUARVEL_MINGW_TRIPLET i686-w64-mingw32)
set(CMAKE_C_COMPILER ${QUARVEL_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUARVEL_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${QUARVEL_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${QUARVEL_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Reproducible: the same sources give the same exe in any folder at any
# time. No link time in the PE header, no build folder in the objects.
get_filename_component(QUARVEL_SOURCE_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
set(CMAKE_C_FLAGS_INIT "-ffile-prefix-map=${QUARVEL_SOURCE_ROOT}=.")
set(CMAKE_CXX_FLAGS_INIT "-ffile-prefix-map=${QUARVEL_SOURCE_ROOT}=.")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++ -Wl,--no-insert-timestamp")
# A release ships without symbols and debug sections (the static runtime
# brings its own): about half the size.
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")

# The Wine prefix lives in the build folder, never in the user's home. No
# display is needed, Mono and Gecko are not asked for, and no menu entries
# are made in the home folder. wine-run.sh tells a Wine fault at process end
# from a fault of the program.
set(QUARVEL_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
set(CMAKE_CROSSCOMPILING_EMULATOR
    env WINEPREFIX=${QUARVEL_WINEPREFIX} WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe=
    bash ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)
