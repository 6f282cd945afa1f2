#!/usr/bin/env bash
# Builds the application and opens it in a window.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" release
exec "$root/build/kibo" "$@"
