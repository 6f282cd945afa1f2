#!/usr/bin/env bash
# Speaks the game instructions of the tutorials screen in Romanian (espeak-ng) and stores them as
# content/resources/Tutorials/cerinta1.ogg ... cerinta8.ogg. The clips are committed; run this after
# changing a text (needs espeak-ng and sox).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out="$here/../content/resources/Tutorials"
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
texts=(
  "Numără obiectele și descoperă imaginea ascunsă! Atinge ecranul ca să începi jocul."
  "Găsește produsele pe care ți le cer și pune-le în coș! Atinge ecranul ca să începi jocul."
  "Ajută fiecare animal să ajungă în camera lui! Atinge ecranul ca să începi jocul."
  "Ascultă culorile și găsește piticul potrivit! Atinge ecranul ca să începi jocul."
  "Alege atâtea obiecte câte îți cere lampa fermecată! Atinge ecranul ca să începi jocul."
  "Aleargă și răspunde la întrebările din ouă! Atinge ecranul ca să începi jocul."
  "Întoarce cartonașele și alege drumul bun de înot! Atinge ecranul ca să începi jocul."
  "Ajută formele să ajungă la stea! Atinge ecranul ca să începi jocul."
)
for i in "${!texts[@]}"; do
  n=$((i + 1))
  espeak-ng -v ro -s 140 -p 60 -w "$tmp/raw$n.wav" "${texts[$i]}"
  # A little quiet before and after, evened out in loudness, at the mixer's rate.
  sox "$tmp/raw$n.wav" -r 48000 -c 2 "$out/cerinta$n.ogg" pad 0.2 0.3 norm -3
done
