// Steps per second of the scan engine in a running repeating scan of 63 SAs
// with every board answering and a view attached.

#include "core/simulator.h"

#include <benchmark/benchmark.h>

namespace {

// A view that does a little work per call, as a real one would at least
// reach a function body.
class CountingView : public korvid::SimulatorView {
public:
    void setScanLed(bool) override { ++calls; }
    void setChkLed(int, bool) override { ++calls; }
    void setMonLed(int, bool) override { ++calls; }
    void setSeLedOff(int) override { ++calls; }
    void setInterruptLamp(int, bool) override { ++calls; }
    void showSatelliteDO(int) override { ++calls; }
    void showBoard4Outputs() override { ++calls; }
    long calls = 0;
};

void BM_SimulationStep(benchmark::State& bench)
{
    korvid::Simulator sim;
    CountingView view;
    sim.setView(&view);
    sim.settings.memoryClear = 1;
    sim.settings.stationAddress = {2, 1, 4};
    sim.board.cablePlugged = {true, true, true};
    sim.board.cascadePlugged = true;
    sim.clearMemory();
    sim.resetRegisters();
    sim.chipMemory[korvid::addr::SCR] = 63;
    // Interrupts enabled so the cycle ends do their full work.
    sim.chipMemory[korvid::addr::INT0R + 1] = 0x7B;
    sim.chipMemory[korvid::addr::INT1R + 1] = 0x78;
    for (int sa = 1; sa <= 63; ++sa) {
        sim.chipMemory[korvid::addr::drc + 2 * sa] = 0xFF;
        sim.chipMemory[korvid::addr::dataOut + 2 * sa] = static_cast<std::uint8_t>(sa);
    }
    sim.state.stationDI = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0, 0, 0x77, 0x88};

    for (auto _ : bench)
        sim.simulationStep();

    bench.counters["steps_per_second"] =
        benchmark::Counter(static_cast<double>(bench.iterations()), benchmark::Counter::kIsRate);
    benchmark::DoNotOptimize(view.calls);
}
BENCHMARK(BM_SimulationStep);

} // namespace
