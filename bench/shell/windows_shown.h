#pragma once

// What the window benchmarks need of the program's windows: the monitor's
// window set, and a check that the memory windows are shown (the benchmarks'
// main sets them up), which skips the benchmark when one is not.

#include <benchmark/benchmark.h>

#include "monitor/memory_window.h"
#include "monitor/monitor_windows.h"
#include "shell/app.h"
#include "shell/program_windows.h"

namespace korvid::bench {

inline MonitorWindows& monitor()
{
    return programWindows().monitor();
}

inline bool allMemoryWindowsShown(benchmark::State& state)
{
    for (int n = 0; n < kMemoryWindowCount; ++n) {
        if (!monitor().memoryWindowIfExists(n) || !monitor().memoryWindow(n)->isVisible()) {
            state.SkipWithError("a memory window is not shown");
            return false;
        }
    }
    return true;
}

} // namespace korvid::bench
