#!/usr/bin/env bash
# Generates the results-scene sounds and the eight chapter songs (committed; needs sox and espeak-ng):
#   content/resources/StarsView/star.ogg          the chime of each star
#   content/resources/StarsView/verdict0..3.ogg   the spoken verdicts for 0 to 3 stars, in Romanian
#   content/resources/Songs/cap1..cap8.ogg        short cheerful tunes, one per chapter
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
stars="$root/content/resources/StarsView"
songs="$root/content/resources/Songs"
mkdir -p "$stars" "$songs"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Two plucked notes a fifth apart, fading out.
sox -n -r 48000 -c 2 "$stars/star.ogg" synth 0.45 pluck E6 pluck B6 fade 0 0.45 0.3 gain -3

verdicts=("Mai încearcă o dată!" "Bravo! Ai o stea!" "Foarte bine! Ai două stele!" "Excelent! Ai trei stele!")
for i in 0 1 2 3; do
  espeak-ng -v ro -s 135 -p 65 -w "$tmp/v$i.wav" "${verdicts[$i]}"
  sox "$tmp/v$i.wav" -r 48000 -c 2 "$stars/verdict$i.ogg" gain -n -2
done

# A tune: the melody's steps (semitones from the chapter's key note, "r" a rest) as eighth notes over
# a bass note on every beat, played three times.
melodies=(
  "0 4 7 4 9 7 4 2 0 2 4 7 4 2 0 r"
  "0 0 7 7 9 9 7 r 5 5 4 4 2 2 0 r"
  "7 4 4 5 2 2 0 2 4 5 7 7 7 r 7 r"
  "0 2 4 0 0 2 4 0 4 5 7 r 4 5 7 r"
  "4 2 0 2 4 4 4 r 2 2 2 r 4 7 7 r"
  "0 4 7 12 7 4 0 r 2 5 9 12 9 5 2 r"
  "7 9 7 5 4 5 7 r 2 4 5 r 4 5 7 r"
  "0 7 4 7 0 7 4 7 2 7 5 7 4 7 0 r"
)
keys=(60 62 64 65 67 62 64 60)  # MIDI key notes per chapter
tempos=(0.22 0.24 0.23 0.21 0.25 0.2 0.24 0.22)  # seconds per eighth note
for n in 1 2 3 4 5 6 7 8; do
  read -ra steps <<< "${melodies[$((n-1))]}"
  key=${keys[$((n-1))]}
  len=${tempos[$((n-1))]}
  parts=()
  for round in 1 2 3; do
    for i in "${!steps[@]}"; do
      s=${steps[$i]}
      f="$tmp/s${n}_${round}_$i.wav"
      bass=$((key - 12 + (i / 4 % 2) * 7))
      if [ "$s" = r ]; then
        sox -n -r 48000 -c 2 "$f" synth "$len" pluck "%$((bass - 69))" gain -12
      else
        sox -n -r 48000 -c 2 "$f" synth "$len" pluck "%$((key + s - 69))" pluck "%$((bass - 69))" fade 0 "$len" 0.05
      fi
      parts+=("$f")
    done
  done
  sox "${parts[@]}" "$tmp/song$n.wav"
  sox "$tmp/song$n.wav" -C 3 "$songs/cap$n.ogg" gain -8 reverb 30 gain -n -3 fade 0 -0 0.5
done
