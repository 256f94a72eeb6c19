// The memory dump windows' refresh with all three windows shown (as the
// benchmarks' main sets them up), and the RUN tick while every byte the
// scan serves changes, painting included.

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdint>

#include <QTimer>

#include "core/simulator.h"
#include "monitor/memory_window.h"
#include "monitor/monitor_windows.h"
#include "shell/app.h"
#include "shell/main_window.h"
#include "shell/program_windows.h"
#include "winkit/program.h"

#include "scanned_bytes.h"
#include "windows_shown.h"

namespace {

using korvid::bench::allMemoryWindowsShown;
using korvid::bench::monitor;

// Every window drawn up to date and painted, so a pass starts from rest.
void settle()
{
    monitor().refreshAllMemoryWindows();
    QApplication::processEvents();
}

void BM_RefreshAllMemoryWindowsUnchanged(benchmark::State& state)
{
    if (!allMemoryWindowsShown(state))
        return;
    settle();
    for (auto _ : state)
        monitor().refreshAllMemoryWindows();
}
BENCHMARK(BM_RefreshAllMemoryWindowsUnchanged);

// One control word (control and status byte of SA 2) differs at every pass.
void BM_RefreshAllMemoryWindowsOneControlWord(benchmark::State& state)
{
    if (!allMemoryWindowsShown(state))
        return;
    settle();
    korvid::Simulator& s = korvid::sim();
    for (auto _ : state) {
        s.chipMemory[korvid::addr::control + 4] ^= 0x11;
        s.chipMemory[korvid::addr::control + 5] ^= 0x22;
        monitor().refreshAllMemoryWindows();
    }
    settle();
}
BENCHMARK(BM_RefreshAllMemoryWindowsOneControlWord);

// Every byte of the three windows (000H-57FH) differs at every pass; the
// painting of the panels follows when state.range(0) is 1.
void BM_RefreshAllMemoryWindowsEveryByte(benchmark::State& state)
{
    if (!allMemoryWindowsShown(state))
        return;
    settle();
    korvid::Simulator& s = korvid::sim();
    const bool paint = state.range(0) != 0;
    for (auto _ : state) {
        for (int a = 0; a < korvid::addr::SCR; ++a)
            ++s.chipMemory[static_cast<std::size_t>(a)];
        monitor().refreshAllMemoryWindows();
        if (paint)
            QApplication::processEvents();
    }
    settle();
}
BENCHMARK(BM_RefreshAllMemoryWindowsEveryByte)
    ->ArgName("painted")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

// The RUN tick with the board, register and three memory windows shown,
// while every byte of the scanned stations (SA 1 to 4: status bytes, DO,
// DI, C1 to C7 and DRC words) changes before each tick, then painted.
void BM_RunTickEveryScannedByteChanging(benchmark::State& state)
{
    if (!allMemoryWindowsShown(state))
        return;
    korvid::MainWindow* main = korvid::programWindows().mainWindow();
    main->lblRunMode_Click(0);
    main->timTick()->stop(); // the benchmark drives the tick itself
    main->timTick_Timer();
    korvid::Simulator& s = korvid::sim();
    if (!s.state.scanLoopActive) {
        state.SkipWithError("the scan did not start");
        return;
    }
    settle();
    std::uint8_t value = 0;
    for (auto _ : state) {
        korvid::bench::changeEveryScannedByte(s, ++value);
        main->timTick_Timer();
        QApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * korvid::kStepsPerRunTick);
}
BENCHMARK(BM_RunTickEveryScannedByteChanging)->Unit(benchmark::kMicrosecond);

} // namespace
