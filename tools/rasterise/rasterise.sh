#!/bin/bash
# Renders the lettered SVG sources (which use <text>) to the PNGs the game loads.
# Needs rsvg-convert (librsvg2-bin) and the DejaVu fonts.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out="$here/../../assets/images/default"
python3 "$here/make_lettering.py"
cd "$here/src"
find . -name '*.svg' | sort | while read -r src; do
  png="$out/${src%.svg}.png"
  mkdir -p "$(dirname "$png")"
  rsvg-convert "$src" -o "$png"
done
