#!/usr/bin/env bash
# Writes the page's two faces into OUT: DejaVu Sans and its bold cut down to the scripts the game is written
# in (Latin and Cyrillic, with their punctuation) plus every character of its texts (assets/**/*.json). The
# whole faces are ten times the size, and the browser reads each one through on the page's thread as it starts.
# Kerning, hinting and the names (the licence's notice among them) are kept, so a text looks as before.
# bash tools/web/page-fonts.sh ASSETS OUT   (the build runs it)
set -euo pipefail
assets=$1
out=$2
mkdir -p "$out"
texts=$(mktemp)
trap 'rm -f "$texts"' EXIT
find "$assets" -name '*.json' -print0 | sort -z | xargs -0 cat > "$texts"
for face in DejaVuSans DejaVuSans-Bold; do
  # (FFTM is a font editor's time stamps)
  pyftsubset "$assets/fonts/$face.ttf" --output-file="$out/$face.ttf" --text-file="$texts" \
    --unicodes='U+0020-007E,U+00A0-017F,U+0400-045F,U+0490-0491,U+2010-2027,U+2030-203A,U+20AC,U+2122,U+2212,U+FFFD' \
    --layout-features='*' --name-IDs='*' --name-legacy --name-languages='*' --notdef-outline --glyph-names \
    --drop-tables+=FFTM
done
