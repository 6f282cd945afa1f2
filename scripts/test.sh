#!/usr/bin/env bash
# Builds the trees and runs every test: all tests of build/, the unit tests under the address and
# undefined-behaviour sanitizers, and the threaded programs under the thread sanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" release
"$root/scripts/build.sh" asan
# The programs whose code runs threads (decoders, the audio device, loggers, storage) also run under
# the thread sanitizer.
threaded=(test_engine_video test_engine_audio test_framework_Logging test_framework_Data)
"$root/scripts/build.sh" tsan "${threaded[@]}"
jobs=$(nproc)
status=0
(cd "$root/build" && ctest --output-on-failure -j "$jobs") || status=1
(cd "$root/build-asan" && ctest --output-on-failure -j "$jobs" -L unit) || status=1
for t in "${threaded[@]}"; do
  (cd "$root/build-tsan/tests" && SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy TSAN_OPTIONS=halt_on_error=1 ./"$t" --gtest_brief=1) \
    || status=1
done
exit $status
