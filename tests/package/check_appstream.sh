#!/usr/bin/env bash
# A software centre's view of the package: appstreamcli compose, the tool
# that builds the catalogue from a distribution's packages, takes the
# unpacked package's component with its icons, the menu entry it launches
# and this version's release.
set -euo pipefail
deb=${1:?usage: check_appstream.sh <package.deb> <application ID> <version>}
id=${2:?}
version=${3:?}
WORK=$(mktemp -d /tmp/quarvel-appstream.XXXXXX)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

dpkg-deb -x "$deb" "$WORK/root"
appstreamcli compose --no-net --no-color --origin quarvel --result-root="$WORK/out" \
  --hints-dir="$WORK/hints" --print-report=full "$WORK/root" >"$WORK/compose.log" 2>&1 \
  || { cat "$WORK/compose.log" >&2; fail "appstreamcli compose reports errors"; }
catalogue=$(zcat "$WORK"/out/usr/share/swcatalog/xml/quarvel.xml.gz)
grep -q "<id>$id</id>" <<<"$catalogue" || { cat "$WORK/compose.log" >&2; fail "no component $id in the catalogue"; }
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" <<<"$catalogue" || fail "the component launches no $id.desktop"
grep -q "<release [^>]*version=\"$version\"" <<<"$catalogue" || fail "no release $version"
# A software centre shows 64 and 128 pixels, and the larger ones on dense screens.
for size in 64x64 128x128; do
  [[ -s "$WORK/out/usr/share/swcatalog/icons/quarvel/$size/$id.png" ]] || fail "no cached $size icon"
done
echo "appstream: the component $id with its icons and release $version"
