#!/usr/bin/env bash
# Renders every sprite drawn as SVG under tools/sprites/<Group>/ to content/resources/<Group>/NAME.png.
# The PNGs are committed; run this after changing a drawing (needs rsvg-convert, librsvg2-bin).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
for group in "$here"/sprites/*/; do
  name=$(basename "$group")
  out="$here/../content/resources/$name"
  mkdir -p "$out"
  for svg in "$group"*.svg; do
    rsvg-convert -o "$out/$(basename "$svg" .svg).png" "$svg"
  done
done
