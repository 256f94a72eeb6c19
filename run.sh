#!/usr/bin/env bash
# Builds Korvid and starts it (installing missing Debian packages first).
set -euo pipefail
cd "$(dirname "$0")"
bash tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVID_GUI=ON -DKORVID_BENCH=ON >/dev/null
# Only the program and what lies beside it (data, circuit diagrams, hint
# pages); the tests and benchmarks are ./test.sh's to build, in this same
# build folder and configuration.
cmake --build build -j"$(nproc)" --target korvid_program
exec build/shell/korvid "$@"
