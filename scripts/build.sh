#!/usr/bin/env bash
# Configures and builds one build tree.
#   scripts/build.sh            the normal tree in build/
#   scripts/build.sh asan       the address + undefined-behaviour sanitizer tree in build-asan/
#   scripts/build.sh tsan T...  the thread-sanitizer tree in build-tsan/, targets T only
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kind=${1:-release}
jobs=$(nproc)
case "$kind" in
  release)
    dir="$root/build"
    args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
    ;;
  asan)
    dir="$root/build-asan"
    args=(-DCMAKE_BUILD_TYPE=Debug -DKIBO_SANITIZE=ON -DKIBO_BENCH=OFF)
    ;;
  tsan)
    dir="$root/build-tsan"
    args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIBO_BENCH=OFF -DCMAKE_CXX_FLAGS=-fsanitize=thread
          -DCMAKE_C_FLAGS=-fsanitize=thread -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread)
    ;;
  *)
    echo "unknown build kind: $kind" >&2
    exit 2
    ;;
esac
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S "$root" -B "$dir" -G Ninja "${args[@]}"
fi
shift || true
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$dir" -j "$jobs" "${targets[@]}"
