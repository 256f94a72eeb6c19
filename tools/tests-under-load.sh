#!/usr/bin/env bash
# Runs the whole test suite several times in a row on a busy machine: two
# busy loops per core run while ctest runs three times as many tests at once
# as there are cores. By default the suite is built with AddressSanitizer
# and UndefinedBehaviorSanitizer (slower code, as on a slow or shared
# machine), the GUI and the desktop stage included, in a build folder of its
# own (build-sanitize-gui). A test that depends on how fast a timer fires,
# or that waits a fixed time for something, fails here.
#
#   tools/tests-under-load.sh [--plain] [RUNS]
#
# RUNS       how many runs in a row (default 5)
# --plain    the ordinary build instead, as ./test.sh makes it (build/,
#            RelWithDebInfo), with ctest -j(cores) under the same load
#
# Environment: KORVID_LOAD_BUSY busy loops per core (default 2),
# KORVID_LOAD_JOBS tests at once (default three times the cores, with
# --plain the cores), KORVID_BUILD_JOBS build jobs (default the cores).
# Prints each run's failed tests and a closing line "N passed, N failed"
# (runs); exits 1 when any run had a failure.
set -uo pipefail
cd "$(dirname "$0")/.."

plain=0
if [ "${1:-}" = --plain ]; then
    plain=1
    shift
fi
runs=${1:-5}
cores=$(nproc)
busy_per_core=${KORVID_LOAD_BUSY:-2}
build_jobs=${KORVID_BUILD_JOBS:-$cores}

bash tools/install-deps.sh || exit 1
if [ "$plain" = 1 ]; then
    build=build
    jobs=${KORVID_LOAD_JOBS:-$cores}
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVID_GUI=ON \
        -DKORVID_BENCH=ON >/dev/null || exit 1
else
    build=build-sanitize-gui
    jobs=${KORVID_LOAD_JOBS:-$((3 * cores))}
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DKORVID_GUI=ON -DKORVID_BENCH=OFF \
        -DKORVID_SANITIZE=ON >/dev/null || exit 1
fi
cmake --build "$build" -j"$build_jobs" >"$build/build.log" 2>&1 || {
    tail -n 40 "$build/build.log"
    echo "the build failed (whole log: $build/build.log)"
    exit 1
}

# The load: busy loops, each a shell of its own, ended by their ids.
busy=()
stop_load() {
    local pid
    for pid in "${busy[@]}"; do
        kill "$pid" 2>/dev/null
    done
    for pid in "${busy[@]}"; do
        wait "$pid" 2>/dev/null
    done
    busy=()
}
trap stop_load EXIT
trap 'exit 130' INT TERM
for _ in $(seq 1 $((busy_per_core * cores))); do
    bash -c 'while :; do :; done' &
    busy+=($!)
done
echo "load: ${#busy[@]} busy loops on $cores cores; ctest -j$jobs in $build, $runs runs"

passed=0
failed=0
logs="$build/under-load"
mkdir -p "$logs"
for run in $(seq 1 "$runs"); do
    log="$logs/run-$run.log"
    start=$SECONDS
    (cd "$build" && QT_QPA_PLATFORM=offscreen KORVID_DESKTOP_REQUIRED=1 \
        ctest --output-on-failure -j"$jobs") >"$log" 2>&1
    status=$?
    summary=$(grep -E '^[0-9]+% tests passed' "$log" | tail -n 1)
    echo "run $run: ${summary:-no summary (see $log)} ($((SECONDS - start)) s)"
    if [ "$status" = 0 ]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        sed -n '/The following tests FAILED:/,$p' "$log" | grep -E '^\s+[0-9]+ - ' || true
        echo "  (output: $log)"
    fi
done
stop_load

echo "runs: $passed passed, $failed failed"
[ "$failed" = 0 ]
