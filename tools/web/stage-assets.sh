#!/usr/bin/env bash
# Copies the assets the page packs into STAGE/assets: art and layouts as they are, music and clips longer
# than a second as Ogg Vorbis (the browser decodes it; the WAVs would be most of the download), short
# effects as WAV, and of the fonts only the two DejaVu Sans faces the page draws with, beside their licence.
set -euo pipefail
src=$1
stage=$2
rm -rf "$stage/assets"
mkdir -p "$stage/assets"
cp -r "$src"/. "$stage/assets/"
for wav in "$stage"/assets/audio/*.wav; do
  # a WAV of 16-bit mono at 44.1 kHz passes 88 kB a second
  if [ "$(stat -c %s "$wav")" -gt 88200 ]; then
    oggenc --quiet -q 3 -o "${wav%.wav}.ogg" "$wav"
    rm "$wav"
  fi
done
rm -f "$stage"/assets/fonts/*Oblique.ttf
