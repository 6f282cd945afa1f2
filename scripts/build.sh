#!/usr/bin/env bash
# Configures and builds one build tree.
#   scripts/build.sh            the normal tree in build/
#   scripts/build.sh asan       the address + undefined-behaviour sanitizer tree in build-asan/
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
  *)
    echo "unknown build kind: $kind" >&2
    exit 2
    ;;
esac
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S "$root" -B "$dir" -G Ninja "${args[@]}"
fi
cmake --build "$dir" -j "$jobs"
