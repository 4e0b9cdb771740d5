# Checked builds: AddressSanitizer and UndefinedBehaviorSanitizer on every
# target (QUARVEL_SANITIZE), or the window-free library alone under libFuzzer
# (QUARVEL_FUZZ, clang only). Each goes into a build folder of its own; see
# scripts/test-sanitizers.sh and scripts/fuzz.sh.
option(QUARVEL_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(QUARVEL_FUZZ "Build only the window-free library and its libFuzzer targets (clang)" OFF)

if(QUARVEL_FUZZ AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "QUARVEL_FUZZ needs clang (-DCMAKE_CXX_COMPILER=clang++)")
endif()

if(QUARVEL_SANITIZE OR QUARVEL_FUZZ)
  set(_quarvel_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
  add_compile_options(${_quarvel_sanitizers} -fno-omit-frame-pointer)
  add_link_options(${_quarvel_sanitizers})
  # Bounds checks in the standard library's operator[], front(), back() and
  # the like: reads inside a string's spare capacity are invisible to ASan.
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  # Debug keeps every assertion (ours, the standard library's, Qt's inline
  # ones); -O1 keeps the MD5 tests over gigabytes quick enough.
  string(APPEND CMAKE_CXX_FLAGS_DEBUG " -O1")
endif()

if(QUARVEL_FUZZ)
  # The fuzz targets link the fuzzer itself (-fsanitize=fuzzer); the library
  # only carries its coverage counters.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
