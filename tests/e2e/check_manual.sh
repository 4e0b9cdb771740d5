#!/usr/bin/env bash
# The manual as built: a PDF that poppler reads, with German text and pictures.
set -euo pipefail
PDF=${1:?usage: check_manual.sh <Handbuch_QRVL.pdf> [<product and version>]}
PRODUCT=${2:-Quarvel}
fail() { echo "FAIL: $*" >&2; exit 1; }

[[ -s "$PDF" ]] || fail "$PDF is missing or empty"
info=$(pdfinfo "$PDF") || fail "pdfinfo cannot read $PDF"
grep -q '^PDF version:' <<<"$info" || fail "pdfinfo does not see a PDF"
pages=$(awk '/^Pages:/{print $2}' <<<"$info")
(( pages >= 2 )) || fail "only $pages page(s)"

text=$(pdftotext -enc UTF-8 "$PDF" -) || fail "pdftotext failed"
for phrase in "Prüfsumme" "Handbuch" "qrvl.ini" ".md5" "StayOnTop" "$PRODUCT"; do
  grep -qF -- "$phrase" <<<"$text" || fail "the text lacks \"$phrase\""
done

grep -qF "@QUARVEL_VERSION@" <<<"$text" && fail "the version placeholder was left in the text"

# pdfimages lists a header of two lines, then one line per picture.
images=$(pdfimages -list "$PDF" | tail -n +3 | awk '$3 == "image"' | wc -l)
(( images >= 1 )) || fail "no picture in the manual"
echo "check_manual: $PDF has $pages pages and $images picture(s)"
