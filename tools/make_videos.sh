#!/usr/bin/env bash
# Makes the product's videos in content/raw/: title cards (640x360, H.264 + AAC in MP4) with a
# Romanian narration spoken by espeak-ng. The outputs are committed; run this again after changing a
# text below.
#   tools/make_videos.sh                 every product video
#   tools/make_videos.sh --bench FILE WxH SECONDS
#                                        a moving test picture with a tone, for the video benchmarks
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/content/raw"
font=/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
rate=25
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

ffq() { ffmpeg -hide_banner -loglevel error -y "$@"; }

if [ "${1:-}" = "--bench" ]; then
  file=$2 size=$3 seconds=$4
  ffq -f lavfi -i "testsrc2=s=$size:r=30:d=$seconds" -f lavfi -i "sine=f=440:r=48000:d=$seconds" \
    -c:v libx264 -preset medium -pix_fmt yuv420p -b:v 2M -c:a aac -b:a 96k -ac 2 -movflags +faststart "$file"
  exit 0
fi

# Seconds of a sound file.
seconds_of() { ffprobe -v error -show_entries format=duration -of csv=p=0 "$1"; }

# card FILE MIN_SECONDS COLOUR TITLE SUBTITLE NARRATION [JINGLE_WAV]
# The narration starts after a short pause and the card lasts until a moment after it ends.
card() {
  local file=$1 min=$2 colour=$3 title=$4 subtitle=$5 narration=$6 jingle=${7:-}
  local name voice speech length
  name=$(basename "$file" .mp4)
  voice="$work/$name-voice.wav"
  speech="$work/$name-speech.wav"
  espeak-ng -v ro -s 145 -p 60 -w "$voice" "$narration"
  if [ -n "$jingle" ]; then
    sox -q "$jingle" -r 22050 -c 1 "$work/$name-jingle.wav"
    sox -q "$work/$name-jingle.wav" "$voice" "$speech"
  else
    cp "$voice" "$speech"
  fi
  length=$(awk -v s="$(seconds_of "$speech")" -v m="$min" 'BEGIN { d = s + 0.9; if (d < m) d = m; printf "%.2f", d }')
  printf '%s' "$title" >"$work/$name-title.txt"
  printf '%s' "$subtitle" >"$work/$name-subtitle.txt"
  local text="fontfile=$font:fontcolor=white:borderw=4:bordercolor=0x202040:x=(w-text_w)/2"
  ffq -f lavfi -i "color=c=$colour:s=640x360:r=$rate:d=$length" -i "$speech" \
    -filter_complex "[0:v]drawtext=$text:textfile=$work/$name-title.txt:fontsize=50:y=(h/2)-text_h-6,drawtext=$text:textfile=$work/$name-subtitle.txt:fontsize=32:y=(h/2)+22[v];[1:a]adelay=400|400,apad,atrim=0:$length,aresample=48000[a]" \
    -map "[v]" -map "[a]" -t "$length" \
    -c:v libx264 -preset veryslow -tune stillimage -crf 28 -pix_fmt yuv420p -g 50 \
    -c:a aac -b:a 48k -ac 1 -movflags +faststart "$file"
  echo "$(basename "$file"): ${length}s, $(stat -c %s "$file") bytes"
}

mkdir -p "$out"

# A rising three-note jingle for the logo.
sox -q -n -r 22050 -c 1 "$work/jingle.wav" synth 0.18 pluck C5 : synth 0.18 pluck E5 : synth 0.4 pluck G5 fade 0 0.4 0.3 gain -3
card "$out/logo.mp4" 3 0xff8c1a "Kibo" "revista copiilor isteți" "Kibo!" "$work/jingle.wav"
card "$out/intro.mp4" 5 0x2bb3e0 "Bun venit!" "Hai să ne jucăm cu Kibo" \
  "Bun venit! Hai să învățăm și să ne jucăm împreună cu Kibo."

colours=(0 0xf25c54 0x43aa8b 0xf7b32b 0x8e5bd9 0x2e86de 0xef6fa6 0x17a398 0xf08a24)
themes=(""
  "Flori și baloane"
  "La magazin"
  "Animalele și camerele lor"
  "Piticii colorați"
  "Lampa fermecată"
  "Alergătorul și ouăle"
  "Cărți și înot"
  "Prinde steaua")

lesson() {
  local chapter=$1 part=$2 narration=$3
  card "$out/cap${chapter}part${part}.mp4" 4 "${colours[$chapter]}" \
    "Capitolul $chapter — Lecția $part" "${themes[$chapter]}" "$narration"
}
lesson 1 1 "Astăzi numărăm florile din grădină."
lesson 1 2 "Acum numărăm baloanele colorate."
lesson 2 1 "Hai să găsim lucrurile din magazin."
lesson 3 1 "Fiecare animal își caută camera lui."
lesson 3 2 "Ajută animalele să ajungă în camerele lor."
lesson 4 1 "Piticii colorați ne așteaptă să îi cunoaștem."
lesson 5 1 "Lampa fermecată îți îndeplinește dorințele."
lesson 5 2 "Alege atâtea obiecte câte îți cere lampa fermecată."
lesson 6 1 "Alergătorul strânge ouă și răspunde la întrebări."
lesson 7 1 "Întoarce cărțile și găsește perechile."
lesson 7 2 "Alege drumul bun și înoată până la mal."
lesson 8 1 "Prinde steaua cu formele potrivite."

for chapter in 1 2 3 4 5 6 7 8; do
  card "$out/c${chapter}o1g.mp4" 3 "${colours[$chapter]}" "Bravo!" "Capitolul $chapter" \
    "Bravo! Ai reușit, ești grozav!"
  card "$out/c${chapter}o1b.mp4" 3 "${colours[$chapter]}" "Mai încearcă!" "Capitolul $chapter" \
    "Nu-i nimic, mai încearcă o dată. Sigur vei reuși!"
done
