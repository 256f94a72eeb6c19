// End to end: the installation in its recommended set-up, powered on the way
// start-up does it, scanning for several cycles while the host has asked for
// DI words, counters and serial data.

#include <gtest/gtest.h>

#include <vector>

#include "engine_rig.h"

using namespace korvid;
using namespace korvid::test;

TEST(Engine, RecommendedInstallationDeliversDataIntoChipMemory)
{
    Simulator sim;
    RecordingView view;
    view.sim = &sim;
    sim.setView(&view);

    // Start-up: engine state cleared, then the recommended settings.
    sim.resetSimulationState();
    auto& set = sim.settings;
    set.cableConnection = 1;
    set.memoryClear = 1;
    set.cpuType = 0;
    set.transferMode.fill(0);
    set.stationAddress = {1, 0, 3}; // list positions: SA 2, 1 and 4
    set.boardClock = {0, 0, 0, 0};
    set.cascadeMode = 1;
    set.board4IOS = 5;
    set.board4CounterMode = 0;
    set.openWindow = {0, 1, 1, 1, 0, 0};

    // The board window applies them: SA switches hold SA values, the cables
    // are plugged and Board-3 is cascaded.
    for (auto& sa : set.stationAddress)
        sa = static_cast<std::int16_t>(sa + 1);
    if (set.cableConnection == 1)
        sim.board.cablePlugged = {true, true, true};
    sim.board.cascadePlugged = set.cascadeMode == 1;

    sim.clearMemory();
    sim.resetRegisters();
    sim.chipMemory[addr::SCR] = 0x04;

    auto word = [&](int a) { return sim.chipMemory[a] | (sim.chipMemory[a + 1] << 8); };
    auto setWord = [&](int a, int w) {
        sim.chipMemory[a] = static_cast<std::uint8_t>(w & 0xFF);
        sim.chipMemory[a + 1] = static_cast<std::uint8_t>(w >> 8);
    };

    // What the boards hold: DI switches, Board-2's counters, Board-3's
    // serial data waiting.
    auto& st = sim.state;
    const int di[5] = {0xA55A, 0x0F0F, 0x1234, 0, 0x00C3}; // by station index
    for (int s = 0; s < 5; ++s) {
        st.stationDI[2 * s] = static_cast<std::uint8_t>(di[s] & 0xFF);
        st.stationDI[2 * s + 1] = static_cast<std::uint8_t>(di[s] >> 8);
    }
    for (int k = 1; k <= 6; ++k) {
        st.stationCounters[2 * (k - 1)] = static_cast<std::uint8_t>(0x10 * k);
        st.stationCounters[2 * (k - 1) + 1] = static_cast<std::uint8_t>(k);
    }
    st.stationSerial[2] = 0xEF;
    st.stationSerial[3] = 0xBE;
    st.serialPending[1] = true;

    // What the host asks for: DI of Board-1 with every bit watched, every
    // area of Board-2 in turn, Board-3's serial data once, Board-4's DI once.
    sim.chipMemory[addr::control + 2] = 0x00;
    sim.chipMemory[addr::control + 4] = 0x20;
    sim.chipMemory[addr::control + 6] = 0x07;
    sim.chipMemory[addr::control + 8] = 0x08;
    setWord(addr::drc + 2, 0xFFFF);
    setWord(addr::dataOut + 2, 0x0001);
    setWord(addr::dataOut + 4, 0x00FF);
    setWord(addr::dataOut + 6, 0x8000);
    setWord(addr::dataOut + 8, 0x4321);
    view.clear();

    for (int i = 0; i < 4; ++i)
        sim.simulationStep();
    EXPECT_EQ(word(addr::SSR), 0x0181); // Board-1's DI change seen in cycle 1
    EXPECT_EQ(sim.chipMemory[addr::control + 3], 0x02);
    EXPECT_EQ(word(addr::serial + 6), 0xBEEF);
    EXPECT_EQ(sim.chipMemory[addr::control + 6], 0x00);
    EXPECT_EQ(sim.chipMemory[addr::control + 8], 0x00);

    for (int i = 0; i < 7 * 4; ++i)
        sim.simulationStep();

    // DI area.
    EXPECT_EQ(word(addr::dataIn + 2), 0x1234);
    EXPECT_EQ(word(addr::dataIn + 4), 0xA55A);
    EXPECT_EQ(word(addr::dataIn + 6), 0x0F0F);
    EXPECT_EQ(word(addr::dataIn + 8), 0x00C3);
    // Board-2's counters, one area per cycle; nothing for the others.
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(word(addr::counter1 + 0x80 * (k - 1) + 4), 0x0100 * k + 0x10 * k) << "C" << k;
        EXPECT_EQ(word(addr::counter1 + 0x80 * (k - 1) + 2), 0) << "C" << k;
        EXPECT_EQ(word(addr::counter1 + 0x80 * (k - 1) + 8), 0) << "C" << k;
    }
    // Board-3's serial data and its SE LED.
    EXPECT_EQ(word(addr::serial + 6), 0xBEEF);
    EXPECT_FALSE(st.serialPending[1]);
    EXPECT_EQ(view.seLedOff, std::vector<int>{1});

    // Control and status bytes.
    EXPECT_EQ(sim.chipMemory[addr::control + 2], 0x00);
    EXPECT_EQ(sim.chipMemory[addr::control + 4], 0x21); // back to DI, then on to C1
    EXPECT_EQ(sim.chipMemory[addr::control + 6], 0x00);
    EXPECT_EQ(sim.chipMemory[addr::control + 8], 0x00);
    for (int sa = 1; sa <= 4; ++sa)
        EXPECT_EQ(sim.chipMemory[addr::control + 2 * sa + 1], 0x00) << sa;

    // Registers: still scanning 1..4, nothing missed, no interrupts.
    EXPECT_EQ(word(addr::SCR), 0x0004);
    EXPECT_EQ(word(addr::SSR), 0x0081);
    EXPECT_EQ(word(addr::C1CR), 0);
    EXPECT_EQ(word(addr::C2CR), 0);
    EXPECT_EQ(word(addr::INT0R), 0);
    EXPECT_EQ(word(addr::INT1R), 0);
    EXPECT_EQ(word(addr::BCR), 0x0013);

    // The boards' outputs, each drawn once.
    EXPECT_EQ(st.boardDO[kPanelBoard1], 0x0001);
    EXPECT_EQ(st.boardDO[kPanelBoard2], 0x00FF);
    EXPECT_EQ(st.boardDO[kPanelBoard3], 0x8000);
    EXPECT_EQ(st.board4DO, 0x4321);
    EXPECT_EQ(st.board4DOLow, 0x21);
    EXPECT_EQ(view.satelliteDO, (std::vector<int>{kPanelBoard1, kPanelBoard2, kPanelBoard3}));
    EXPECT_EQ(view.board4Outputs, 1);

    // Indicators.
    EXPECT_TRUE(sim.board.scanLedOn);
    EXPECT_EQ(view.scanLed, std::vector<bool>{true});
    EXPECT_EQ(view.count(view.monLed, 1, true), 8);
    EXPECT_EQ(view.count(view.monLed, 4, true), 8);
    EXPECT_TRUE(view.chkLed.empty());
    EXPECT_EQ(view.memoryRefreshes + view.registerRefreshes, 0);
}
