#!/usr/bin/env bash
# Generates the short test clips under content/resources/audio/test (committed; needs sox and ffmpeg).
set -euo pipefail
out="$(cd "$(dirname "$0")/.." && pwd)/content/resources/audio/test"
mkdir -p "$out"
# 1 s, 440 Hz, mono WAV at half amplitude.
sox -n -r 48000 -b 16 -c 1 "$out/beep.wav" synth 1 sine 440 vol 0.5
# 5 s, 330 Hz, stereo Vorbis.
sox -n -r 48000 -c 2 "$out/tone5s.ogg" synth 5 sine 330 vol 0.5
# 0.5 s, 660 Hz, mono MP3 (through a WAV, as sox here has no MP3 writer).
tmp=$(mktemp --suffix=.wav)
sox -n -r 48000 -b 16 -c 1 "$tmp" synth 0.5 sine 660 vol 0.5
ffmpeg -loglevel error -y -i "$tmp" -codec:a libmp3lame -b:a 64k "$out/short.mp3"
rm -f "$tmp"
# The demo scene's clip: 1 s of silence, then 0.5 s of 440 Hz at amplitude 0.8.
sox -n -r 48000 -b 16 -c 1 "$out/demo.wav" synth 0.5 sine 440 vol 0.8 pad 1 0
