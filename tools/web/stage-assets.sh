#!/usr/bin/env bash
# Copies the assets the page packs into STAGE/assets: art and layouts as they are, music and clips longer
# than a second as Ogg Vorbis (the browser decodes it; the WAVs would be most of the download), short
# effects as WAV. The fonts stay out: the page loads its two faces as files of their own (finish-page.mjs).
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
rm -rf "$stage"/assets/fonts
