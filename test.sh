#!/usr/bin/env bash
# Builds Korvid and runs the whole test suite (installing missing Debian
# packages first): the format check (every C++ file as .clang-format lays it
# out), every test, the desktop stage among them (the real
# program under Xvfb with openbox, which it starts itself), then the core
# tests once more under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/install-deps.sh
bash tools/check-format.sh
jobs="$(nproc)"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVID_GUI=ON -DKORVID_BENCH=ON >/dev/null
cmake --build build -j"$jobs"
(cd build && QT_QPA_PLATFORM=offscreen KORVID_DESKTOP_REQUIRED=1 ctest --output-on-failure -j"$jobs")

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DKORVID_GUI=OFF -DKORVID_BENCH=OFF \
  -DKORVID_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j"$jobs"
(cd build-sanitize && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j"$jobs")
