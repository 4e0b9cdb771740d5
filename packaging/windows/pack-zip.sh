#!/usr/bin/env bash
# Packs the Windows zip so that the same files always give the same bytes:
# the files in a fixed order, each with the time SOURCE_DATE_EPOCH (the
# commit's) and mode 644, no extra fields (owner, Unix times), no folders.
# usage: SOURCE_DATE_EPOCH=<seconds> pack-zip.sh <zip> <file>...
set -euo pipefail
ZIP=${1:?usage: pack-zip.sh <zip> <file>...}
shift
: "${SOURCE_DATE_EPOCH:?pack-zip.sh needs SOURCE_DATE_EPOCH}"
STAGE=$(mktemp -d "${TMPDIR:-/tmp}/quarvel-zip.XXXXXX")
trap 'rm -rf "$STAGE"' EXIT
names=()
for file in "$@"; do
  cp "$file" "$STAGE/"
  name=$(basename "$file")
  chmod 644 "$STAGE/$name"
  touch -d "@$SOURCE_DATE_EPOCH" "$STAGE/$name"
  names+=("$name")
done
rm -f "$ZIP"
# A zip stores local times: UTC makes them the same wherever it is built.
ZIP_OUT=$(realpath -m "$ZIP")
(cd "$STAGE" && TZ=UTC zip -q -X -D "$ZIP_OUT" "${names[@]}")
