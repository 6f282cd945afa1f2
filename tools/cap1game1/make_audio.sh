#!/usr/bin/env bash
# Speaks the counting puzzle's questions in Romanian and makes its effects and tune, into
# content/resources/Cap1Game1/ (committed; needs espeak-ng and sox).
# Clip names are what the game looks up: "<n>_floare", "1_balon_<colour>", "<n>", "<colour>_balon".
set -euo pipefail
out="$(cd "$(dirname "$0")/../.." && pwd)/content/resources/Cap1Game1"
mkdir -p "$out/voice" "$out/sfx"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

say() {  # say NAME TEXT
  espeak-ng -v ro -s 140 -p 60 -w "$tmp/raw.wav" "$2"
  sox "$tmp/raw.wav" -r 48000 -c 1 "$tmp/clip.wav" norm -3 pad 0.05 0.15
  sox "$tmp/clip.wav" -C 4 "$out/voice/$1.ogg"
}

numbers=(zero unu două trei patru cinci șase șapte opt nouă zece)
say 1_floare "o floare"
for n in 2 3 4 5 6 7 8 9 10; do
  say "${n}_floare" "${numbers[$n]} flori"
  say "$n" "${numbers[$n]}"
done
declare -A one=([rosu]="roșu" [galben]="galben" [verde]="verde" [albastru]="albastru" [mov]="mov" [portocaliu]="portocaliu")
declare -A many=([rosu]="roșii" [galben]="galbene" [verde]="verzi" [albastru]="albastre" [mov]="mov" [portocaliu]="portocalii")
for colour in rosu galben verde albastru mov portocaliu; do
  say "1_balon_$colour" "un balon ${one[$colour]}"
  say "${colour}_balon" "baloane ${many[$colour]}"
done

ogg() {  # ogg NAME: the WAV in $tmp/fx.wav to an .ogg effect
  sox "$tmp/fx.wav" -C 4 "$out/sfx/$1.ogg"
}
# Picture complete: a bright rising arpeggio.
sox -n -r 48000 -c 1 "$tmp/fx.wav" synth 0.14 pluck C5 : synth 0.14 pluck E5 : synth 0.14 pluck G5 : synth 0.5 pluck C6 fade 0 0.5 0.3 norm -3
ogg done
# Wrong frame: a soft falling "boing".
sox -n -r 48000 -c 1 "$tmp/fx.wav" synth 0.35 sine 330-160 fade 0.01 0.35 0.15 vol 0.6
ogg bad
# Background tune: a gentle eight-note loop.
sox -n -r 48000 -c 1 "$tmp/fx.wav" \
  synth 0.4 pluck C4 : synth 0.4 pluck E4 : synth 0.4 pluck G4 : synth 0.4 pluck E4 : \
  synth 0.4 pluck F4 : synth 0.4 pluck A4 : synth 0.4 pluck G4 : synth 0.8 pluck C4 norm -6
ogg bg
