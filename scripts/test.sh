#!/usr/bin/env bash
# Builds both trees and runs every test: all tests of build/, then the unit tests under the sanitizers.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" release
"$root/scripts/build.sh" asan
jobs=$(nproc)
status=0
(cd "$root/build" && ctest --output-on-failure -j "$jobs") || status=1
(cd "$root/build-asan" && ctest --output-on-failure -j "$jobs" -L unit) || status=1
exit $status
