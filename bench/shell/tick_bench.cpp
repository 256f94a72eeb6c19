// One RUN tick of the main window: its engine steps, the tick marker and the
// register and memory refreshes, through the real main window.

#include <QApplication>
#include <QByteArray>
#include <QTimer>

#include <benchmark/benchmark.h>

#include "core/simulator.h"
#include "monitor/memory_window.h"
#include "monitor/register_window.h"
#include "shell/app.h"
#include "shell/main_window.h"
#include "shell/program_windows.h"

namespace {

void setUpInstallation()
{
    korvid::Simulator& s = korvid::sim();
    s.settings = korvid::Settings{};
    s.settings.cableConnection = 1;
    s.settings.cascadeMode = 1;
    s.settings.memoryClear = 1;
    s.settings.stationAddress = {1, 0, 3};
    s.settings.board4IOS = 5;
    s.settings.openWindow = {0, 1, 1, 1, 1, 1}; // register, hint and all memory windows
    korvid::loadWindows();
    korvid::startupDone = true;
    s.resetRegisters();
    s.chipMemory[korvid::addr::SCR] = 0x04;
}

void BM_RunTick(benchmark::State& state)
{
    korvid::MainWindow* main = korvid::programWindows().mainWindow();
    main->lblRunMode_Click(0);
    main->timTick()->stop(); // the benchmark drives the tick itself
    main->timTick_Timer();
    if (!korvid::sim().state.scanLoopActive) {
        state.SkipWithError("the scan did not start");
        return;
    }
    for (auto _ : state)
        main->timTick_Timer();
    state.SetItemsProcessed(state.iterations() * korvid::kStepsPerRunTick);
}
BENCHMARK(BM_RunTick)->Unit(benchmark::kMicrosecond);

// The same tick while every delivered DO word changes, so the board window
// redraws its output LEDs, with the painting that follows.
void BM_RunTickWithChangingOutputs(benchmark::State& state)
{
    korvid::MainWindow* main = korvid::programWindows().mainWindow();
    main->lblRunMode_Click(0);
    main->timTick()->stop();
    korvid::Simulator& s = korvid::sim();
    std::uint8_t value = 0;
    for (auto _ : state) {
        ++value;
        for (int a = korvid::addr::dataOut; a < korvid::addr::dataIn; ++a)
            s.chipMemory[a] = value;
        main->timTick_Timer();
        QApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * korvid::kStepsPerRunTick);
}
BENCHMARK(BM_RunTickWithChangingOutputs)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    korvid::programWindows();
    setUpInstallation();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
