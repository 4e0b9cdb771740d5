# Compiles the Windows resource script (icon and version block) with windres.
# Any target that links quarvel_resources carries them.
enable_language(RC)
if(NOT TARGET quarvel_resources)
add_library(quarvel_resources OBJECT ${PROJECT_SOURCE_DIR}/resources/quarvel.rc)
# The script names its icon relative to its own folder and takes the version
# from the generated header.
target_include_directories(quarvel_resources PRIVATE ${PROJECT_SOURCE_DIR}/resources ${QUARVEL_GENERATED_DIR})
endif()
