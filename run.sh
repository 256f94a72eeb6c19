#!/usr/bin/env bash
# Builds Korvid and starts it (installing missing Debian packages first).
set -euo pipefail
cd "$(dirname "$0")"
bash tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVID_GUI=ON -DKORVID_BENCH=ON >/dev/null
cmake --build build -j"$(nproc)"
if [ -x build/shell/korvid ]; then
  exec build/shell/korvid "$@"
fi
# Without the windows, a headless run of the simulation core.
exec build/core/korvid-demo "$@"
