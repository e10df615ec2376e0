#!/usr/bin/env bash
# Sets up, builds and starts the lesson from kit/, where its documents and talent pictures stand.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
"$top/scripts/build.sh"
cd "$top/kit"
exec "$top/build/pritchi"
