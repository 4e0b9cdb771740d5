#!/usr/bin/env bash
# Makes the Debian package of a configured and built build folder with
# cpack: scripts/cpack-deb.sh <build folder> [cpack options]. CPack gives
# the archive's members the modes of its temporary files, so it runs under
# umask 022 here: the package does not depend on the caller's umask.
set -euo pipefail
build=${1:?usage: cpack-deb.sh <build folder> [cpack options]}
shift
umask 022
cd "$build"
exec cpack -G DEB --config CPackConfig.cmake "$@"
