# The time every stamp in the Windows downloads carries, so that a build of
# the same commit gives the same bytes: SOURCE_DATE_EPOCH when set, else the
# commit's time (outside git, that of CMakeLists.txt). Source it from the
# repository's root; it exports SOURCE_DATE_EPOCH.
if [[ -z "${SOURCE_DATE_EPOCH:-}" ]]; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || stat -c %Y CMakeLists.txt)
fi
export SOURCE_DATE_EPOCH
