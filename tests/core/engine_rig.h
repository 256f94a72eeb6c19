#pragma once

// A simulator with every board wired up the way the tests need it, a view
// that records what the engine draws, and a scripted random generator.

#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "core/simulator.h"

namespace korvid::test {

// Records every drawing call of the scan engine.
struct RecordingView : SimulatorView {
    Simulator* sim = nullptr;

    std::vector<bool> scanLed;                // setScanLed arguments in order
    std::vector<std::pair<int, bool>> chkLed; // (led, lit)
    std::vector<std::pair<int, bool>> monLed; // (board, lit)
    std::vector<int> seLedOff;                // stations
    std::vector<std::pair<int, bool>> lamp;   // (picture, visible)
    std::vector<int> satelliteDO;             // panels
    int board4Outputs = 0;
    int memoryRefreshes = 0;
    int registerRefreshes = 0;
    bool forcedDuringMemoryRefresh = false;

    void setScanLed(bool lit) override { scanLed.push_back(lit); }
    void setChkLed(int led, bool lit) override { chkLed.emplace_back(led, lit); }
    void setMonLed(int b, bool lit) override { monLed.emplace_back(b, lit); }
    void setSeLedOff(int station) override { seLedOff.push_back(station); }
    void setInterruptLamp(int picture, bool visible) override
    {
        lamp.emplace_back(picture, visible);
    }
    void showSatelliteDO(int panel) override { satelliteDO.push_back(panel); }
    void showBoard4Outputs() override { ++board4Outputs; }
    void refreshAllMemoryWindows() override
    {
        ++memoryRefreshes;
        if (sim)
            forcedDuringMemoryRefresh = sim->forceMemoryRefresh;
    }
    void refreshRegisterWindow() override { ++registerRefreshes; }

    void clear()
    {
        scanLed.clear();
        chkLed.clear();
        monLed.clear();
        seLedOff.clear();
        lamp.clear();
        satelliteDO.clear();
        board4Outputs = memoryRefreshes = registerRefreshes = 0;
        forcedDuringMemoryRefresh = false;
    }

    int count(const std::vector<std::pair<int, bool>>& calls, int which, bool lit) const
    {
        int n = 0;
        for (const auto& c : calls)
            n += (c.first == which && c.second == lit);
        return n;
    }
};

// Station indexes and panel numbers of the four satellite boards.
inline constexpr int kStationBoard2 = 0, kStationBoard3 = 1, kStationBoard1 = 2, kStationBoard4 = 4;
inline constexpr int kPanelBoard2 = 1, kPanelBoard3 = 2, kPanelBoard1 = 3, kPanelBoard4 = 5;

// The installation as it stands after a power-on with every cable plugged:
// Board-1 at SA 1, Board-2 at SA 2, Board-3 cascaded at SA 3, Board-4 at
// SA 4, every board on speed code 0, full duplex, memory cleared, registers
// at their power-on values. SCR is left at 0 so each test decides the scan.
struct Rig {
    Simulator sim;
    RecordingView view;

    std::deque<double> script; // numbers the generator hands out, in order
    double quiet = 0.99;       // handed out once the script is used up
    int draws = 0;
    std::vector<std::uint64_t> seeds;

    explicit Rig(bool fullDuplex = true)
    {
        view.sim = &sim;
        sim.setView(&view);
        sim.seedRandom = [this](std::uint64_t s) { seeds.push_back(s); };
        sim.nextRandom = [this] {
            ++draws;
            if (script.empty())
                return quiet;
            double r = script.front();
            script.pop_front();
            return r;
        };

        sim.settings.transferMode.fill(fullDuplex ? 0 : 1);
        sim.settings.stationAddress = {2, 1, 4}; // Board-2, Board-1, Board-4 as SA values
        sim.settings.boardClock = {0, 0, 0, 0};
        sim.board.cablePlugged = {true, true, true};
        sim.board.cascadePlugged = true;

        sim.resetSimulationState();
        sim.clearMemory();
        sim.resetRegisters();
        view.clear();
    }

    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    std::uint8_t& mem(int i) { return sim.chipMemory.at(static_cast<std::size_t>(i)); }
    int word(int a) { return mem(a) | (mem(a + 1) << 8); }
    void setWord(int a, int w)
    {
        mem(a) = static_cast<std::uint8_t>(w & 0xFF);
        mem(a + 1) = static_cast<std::uint8_t>((w >> 8) & 0xFF);
    }

    std::uint8_t& control(int sa) { return mem(addr::control + 2 * sa); }
    std::uint8_t& status(int sa) { return mem(addr::control + 2 * sa + 1); }
    std::uint8_t& scrLow() { return mem(addr::SCR); }
    std::uint8_t& scrHigh() { return mem(addr::SCR + 1); }
    std::uint8_t& ssrLow() { return mem(addr::SSR); }
    std::uint8_t& ssrHigh() { return mem(addr::SSR + 1); }
    std::uint8_t& int0Factors() { return mem(addr::INT0R); }
    std::uint8_t& int0Enables() { return mem(addr::INT0R + 1); }
    std::uint8_t& int1Factors() { return mem(addr::INT1R); }
    std::uint8_t& int1Enables() { return mem(addr::INT1R + 1); }

    void setDO(int sa, int w) { setWord(addr::dataOut + 2 * sa, w); }
    void setDRC(int sa, int w) { setWord(addr::drc + 2 * sa, w); }
    int di(int sa) { return word(addr::dataIn + 2 * sa); }
    // Area code 1..7 (C1..C7) word of an SA.
    int counterArea(int code, int sa) { return word(addr::counter1 + 0x80 * (code - 1) + 2 * sa); }

    void setStationDI(int station, int w)
    {
        sim.state.stationDI.at(2 * station) = static_cast<std::uint8_t>(w & 0xFF);
        sim.state.stationDI.at(2 * station + 1) = static_cast<std::uint8_t>(w >> 8);
    }
    void setStationSerial(int station, int w)
    {
        sim.state.stationSerial.at(2 * station) = static_cast<std::uint8_t>(w & 0xFF);
        sim.state.stationSerial.at(2 * station + 1) = static_cast<std::uint8_t>(w >> 8);
    }
    int stationCounter(int station, int k)
    {
        const auto i = static_cast<std::size_t>(12 * station + 2 * (k - 1));
        return sim.state.stationCounters.at(i) | (sim.state.stationCounters.at(i + 1) << 8);
    }

    void step(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            sim.simulationStep();
    }
    // One step; returns the SA it served (0 when none was served).
    int stepServed()
    {
        sim.state.scanStationSA = 0;
        sim.simulationStep();
        return sim.state.scanStationSA;
    }
    // One step; true when the served SA ended up with a missing answer.
    bool stepLost()
    {
        sim.simulationStep();
        return (status(sim.state.scanStationSA) & 0x04) != 0;
    }
};

} // namespace korvid::test
