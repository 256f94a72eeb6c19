// The RUN tick with the painting it causes: the board, register, hint and
// three memory windows shown (as the benchmarks' main sets them up), one
// tick through the real main window, then the event loop until the paint
// events are done, into the offscreen platform's backing store.
//
//   steady  a scan running and nothing on the boards changing: what changes
//           is the tick marker, SSR and the LEDs the scan blinks
//   busy    every byte the scan serves (status, DO, DI, C1 to C7 and DRC
//           words of SA 1 to 4) changes before each tick
//
// The counters give the paint events per tick, over all widgets and for the
// main window's tool strip, the register window and the memory windows.

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/simulator.h"
#include "monitor/memory_window.h"
#include "monitor/monitor_windows.h"
#include "monitor/register_window.h"
#include "shell/app.h"
#include "shell/main_window.h"
#include "shell/program_windows.h"
#include "winkit/program.h"

#include "scanned_bytes.h"
#include "windows_shown.h"

namespace {

using korvid::bench::allMemoryWindowsShown;
using korvid::bench::monitor;

// Counts the paint events, in all and by the window they belong to.
class PaintCounter : public QObject {
public:
    long total = 0;
    long toolStrip = 0;
    long registerWindow = 0;
    long memoryWindows = 0;

    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }

    void reset() { total = toolStrip = registerWindow = memoryWindows = 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        ++total;
        auto* widget = static_cast<QWidget*>(watched);
        korvid::MainWindow* main = korvid::programWindows().mainWindow();
        if (widget == main->toolBox() || main->toolBox()->isAncestorOf(widget))
            ++toolStrip;
        else if (monitor().registerWindowIfExists() &&
                 (widget == monitor().registerWindow() ||
                  monitor().registerWindow()->isAncestorOf(widget)))
            ++registerWindow;
        else {
            for (int n = 0; n < korvid::kMemoryWindowCount; ++n) {
                if (monitor().memoryWindowIfExists(n) &&
                    monitor().memoryWindow(n)->isAncestorOf(widget))
                    ++memoryWindows;
            }
        }
        return false;
    }
};

// The scan started by RUN, the tick driven by the benchmark alone, and every
// window painted up to date.
bool startScan(benchmark::State& state)
{
    if (!allMemoryWindowsShown(state))
        return false;
    if (!monitor().registerWindowShown()) {
        state.SkipWithError("the register window is not shown");
        return false;
    }
    korvid::MainWindow* main = korvid::programWindows().mainWindow();
    main->lblRunMode_Click(0);
    main->timTick()->stop();
    main->timTick_Timer();
    if (!korvid::sim().state.scanLoopActive) {
        state.SkipWithError("the scan did not start");
        return false;
    }
    // A few ticks, so the marks of the start have faded in the windows.
    for (int i = 0; i < 10; ++i) {
        main->timTick_Timer();
        QApplication::processEvents();
    }
    if (monitor().registerWindowIfExists())
        for (int i = 0; i < 5; ++i)
            monitor().registerWindow()->timRegister_Timer();
    for (int n = 0; n < korvid::kMemoryWindowCount; ++n)
        for (int i = 0; i < 6; ++i)
            monitor().memoryWindow(n)->timColor_Timer();
    QApplication::processEvents();
    return true;
}

void BM_PaintedRunTick(benchmark::State& state)
{
    const bool busy = state.range(0) != 0;
    if (!startScan(state))
        return;
    korvid::MainWindow* main = korvid::programWindows().mainWindow();
    PaintCounter paints;
    std::uint8_t value = 0;
    for (auto _ : state) {
        if (busy)
            korvid::bench::changeEveryScannedByte(korvid::sim(), ++value);
        main->timTick_Timer();
        QApplication::processEvents();
    }
    if (paints.toolStrip == 0) {
        state.SkipWithError("the tick marker was never painted");
        return;
    }
    using benchmark::Counter;
    state.counters["paints"] = Counter(static_cast<double>(paints.total), Counter::kAvgIterations);
    state.counters["strip"] =
        Counter(static_cast<double>(paints.toolStrip), Counter::kAvgIterations);
    state.counters["register"] =
        Counter(static_cast<double>(paints.registerWindow), Counter::kAvgIterations);
    state.counters["memory"] =
        Counter(static_cast<double>(paints.memoryWindows), Counter::kAvgIterations);
}
BENCHMARK(BM_PaintedRunTick)->ArgName("busy")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
