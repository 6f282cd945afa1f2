#!/usr/bin/env bash
# Renders the demo sprites from their SVG sources into content/resources/Demo/ (outputs are committed).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out="$here/../../content/resources/Demo"
mkdir -p "$out"
for svg in "$here"/*.svg; do
  name=$(basename "$svg" .svg)
  rsvg-convert -o "$out/$name.png" "$svg"
done
