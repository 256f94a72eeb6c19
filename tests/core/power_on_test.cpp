// Power-on state: registers, identification text, memory initialisation and
// the engine-state reset.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>

#include "engine_rig.h"

using namespace korvid;
using korvid::test::RecordingView;
using korvid::test::Rig;

namespace {

// Returns the current local time as one decimal number whose digits read yyyymmddhhmmss, so a
// later moment always gives a larger value; the randomize test uses two calls to bracket the
// generator seed.
std::uint64_t localStamp()
{
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    // localtime_r fills the local tm instead of a shared static buffer, so this helper leaves no
    // state behind.
    localtime_r(&t, &tm);
    // The fourteen digits plus the terminator fit in sixteen bytes, and the parsed value stays
    // below 10^14, well inside 64 bits.
    char buf[16];
    std::strftime(buf, sizeof buf, "%Y%m%d%H%M%S", &tm);
    return std::stoull(buf);
}

} // namespace

TEST(PowerOn, RegisterBytesIdentificationAndJumper)
{
    struct Case {
        std::array<std::int16_t, 5> transfer;
        std::uint8_t bcr;
        std::uint8_t jumper;
    };
    // Only element 0 of the transfer mode matters: 0 gives BCR 13H with jumper 10H, and 1 gives
    // BCR 03H with jumper 00H; the third row keeps element 0 at 0 and changes the other four.
    const Case cases[] = {
        {{0, 0, 0, 0, 0}, 0x13, 0x10},
        {{1, 1, 1, 1, 1}, 0x03, 0x00},
        {{0, 1, 1, 1, 1}, 0x13, 0x10}, // only element 0 decides
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.bcr));
        Simulator sim;
        RecordingView view;
        sim.setView(&view);
        sim.settings.transferMode = c.transfer;
        // Marker bytes in memory and in both shown caches let the checks tell which bytes
        // resetRegisters writes and which it leaves alone.
        sim.chipMemory.fill(0xA5);
        sim.regLowShown.fill(0x5A);
        sim.regHighShown.fill(0x5A);
        // 77H matches neither expected jumper value, so the jumper check proves the reset rewrites
        // it.
        sim.state.duplexJumper = 0x77;

        sim.resetRegisters();

        // Bytes 580H to 58DH must be zero; then come BCR at 58EH, a zero at 58FH and six bytes of
        // identification text starting at 590H.
        for (int i = 0x580; i <= 0x58D; ++i)
            EXPECT_EQ(sim.chipMemory[i], 0x00) << std::hex << i;
        EXPECT_EQ(sim.chipMemory[0x58E], c.bcr);
        EXPECT_EQ(sim.chipMemory[0x58F], 0x00);
        EXPECT_EQ(std::string(sim.chipMemory.begin() + 0x590, sim.chipMemory.begin() + 0x596),
                  "ZLK30 ");
        EXPECT_EQ(sim.state.duplexJumper, c.jumper);
        // Data areas and the bytes above the identification are untouched.
        EXPECT_EQ(sim.chipMemory[0x57F], 0xA5);
        EXPECT_EQ(sim.chipMemory[0x596], 0xA5);
        EXPECT_EQ(sim.chipMemory[0x7FF], 0xA5);
        // Only BCR's low byte counts as already drawn.
        EXPECT_EQ(sim.regLowShown[8], c.bcr);
        EXPECT_EQ(sim.regLowShown[1], 0x5A);
        EXPECT_EQ(sim.regHighShown[8], 0x5A);
        // The reset must ask for exactly one register redraw and no memory redraw.
        EXPECT_EQ(view.registerRefreshes, 1);
        EXPECT_EQ(view.memoryRefreshes, 0);
    }
}

TEST(PowerOn, ClearMemoryZeroesEverythingAndForcesOneFullRedraw)
{
    Simulator sim;
    RecordingView view;
    // The back pointer lets the view read forceMemoryRefresh while the memory refresh runs, which
    // the forcedDuringMemoryRefresh check depends on.
    view.sim = &sim;
    sim.setView(&view);
    sim.chipMemory.fill(0xAA);
    sim.chipMemoryShown.fill(0xBB);

    sim.clearMemory();

    for (int i = 0; i < kChipMemorySize; ++i) {
        ASSERT_EQ(sim.chipMemory[i], 0) << i;
        ASSERT_EQ(sim.chipMemoryShown[i], 0) << i;
    }
    EXPECT_EQ(view.memoryRefreshes, 1);
    EXPECT_TRUE(view.forcedDuringMemoryRefresh);
    // The force flag must be raised only around the single redraw and dropped once it is done.
    EXPECT_FALSE(sim.forceMemoryRefresh);
}

TEST(PowerOn, RandomizeMemoryFillsDataAreasFromTheGenerator)
{
    Rig r;
    r.sim.chipMemory.fill(0x3C);
    r.view.clear();
    // r x 256 rounded down, for a handful of boundary numbers, then 0.5.
    const double head[] = {0.0, 0.99999999, 1.0 / 256, 0.0039, 0.5, 255.5 / 256};
    // Each byte is floor(v x 256). For example, 0.99999999 gives 255.99999 and so 255, 1/256 gives
    // exactly 1, 0.0039 gives about 0.998 and so 0, and 255.5/256 gives 255.5 and so 255.
    const std::uint8_t want[] = {0, 255, 1, 0, 128, 255};
    for (double v : head)
        r.script.push_back(v);
    // Once the six scripted values are used up, draws yield 0.5, so every later data byte must be
    // 128.
    r.quiet = 0.5;

    // Local stamps taken just before and after the call bound the seed from both sides.
    const std::uint64_t before = localStamp();
    r.sim.randomizeMemory();
    const std::uint64_t after = localStamp();

    // There is one draw for each data byte, 0 to 57FH, and no draw for the register and
    // identification area above it.
    EXPECT_EQ(r.draws, 0x580);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(r.mem(i), want[i]) << i;
    for (int i = 6; i < 0x580; ++i)
        ASSERT_EQ(r.mem(i), 128) << i;
    for (int i = 0x580; i < kChipMemorySize; ++i)
        ASSERT_EQ(r.mem(i), 0x3C) << i;

    // Seeded once with the local date and time read as yyyymmddhhmmss.
    ASSERT_EQ(r.seeds.size(), 1u);
    // These two bounds require a fourteen-digit value in the stamp form.
    EXPECT_GE(r.seeds[0], 20000101000000ull);
    EXPECT_LT(r.seeds[0], 100000000000000ull);
    EXPECT_GE(r.seeds[0], before);
    EXPECT_LE(r.seeds[0], after);
    // Randomizing must not ask for a redraw of either kind.
    EXPECT_EQ(r.view.memoryRefreshes + r.view.registerRefreshes, 0);
}

TEST(PowerOn, RandomizeMemoryWithTheBuiltInGeneratorStaysInTheDataAreas)
{
    Simulator sim;
    sim.chipMemory.fill(0x3C);
    sim.randomizeMemory();
    int differing = 0;
    for (int i = 0; i < 0x580; ++i)
        differing += sim.chipMemory[i] != 0x3C;
    // With a real generator only about one byte in 256 keeps the marker, so more than half of the
    // bytes differing shows they were really filled.
    EXPECT_GT(differing, 0x580 / 2); // the bytes really are random
    for (int i = 0x580; i < kChipMemorySize; ++i)
        ASSERT_EQ(sim.chipMemory[i], 0x3C) << i;
}

TEST(PowerOn, ResetSimulationStateKeepsScanAndSettings)
{
    Simulator sim;
    // The fields set below fall into two groups. Scan, answer, noise-count, jumper and read-buffer
    // fields must survive the reset. LED, cycle-flag, write-buffer, board, station, serial,
    // noise-hold and motor fields must come back as zero.
    auto& s = sim.state;
    s.scanLoopActive = true;
    s.scanOnceActive = true;
    s.scanLastSA = 9;
    s.scanSA = 5;
    s.scanCtrlAddr = 10;
    s.scanStationSA = 5;
    s.scanCode = 3;
    s.scanErrFlag = 4;
    s.answerState = 1;
    s.answerSA = 5;
    s.answerSerial = true;
    s.noiseCount = 7;
    s.noiseSA = 3;
    s.duplexJumper = 0x10;
    s.readBuffer = {0x42, 0x43, 0x00};

    s.intLedShown = s.intLedState = 2;
    s.chk1LedTimer = s.chk2LedTimer = s.monLed1Timer = s.monLed4Timer = 99;
    s.cycleDIChanged = s.cycleSerialWaiting = s.cycleNoAnswer = s.cycleChk1 = s.cycleChk2 = true;
    s.writeBufHighFull = s.writeBufLowFull = true;
    s.writeBufHigh = s.writeBufLow = 0x12;
    s.boardDO.fill(0x1234);
    s.board4DO = 0x4321;
    s.board4DOLow = 0x21;
    s.boardDOClear.fill(true);
    s.board4IOClear = true;
    s.boardReset.fill(true);
    s.board4Reset = true;
    s.stationDI.fill(1);
    s.stationCounters.fill(2);
    s.serialPending.fill(true);
    s.stationSerial.fill(3);
    s.serialStation = 1;
    s.noiseHeld = true;
    s.noiseDelay = 321;
    s.motorBeltFrame = s.motorArrowFrame = s.motorDirection = 2;

    sim.settings.stationAddress = {5, 6, 7};
    sim.settings.board4IOS = 7;
    sim.settings.board4CounterMode = 3;
    // Settings and this memory byte must survive too, which shows the reset leaves configuration
    // and chip memory alone.
    sim.chipMemory[0x580] = 0x04;

    sim.resetSimulationState();

    // Kept.
    EXPECT_TRUE(s.scanLoopActive);
    EXPECT_TRUE(s.scanOnceActive);
    EXPECT_EQ(s.scanLastSA, 9);
    EXPECT_EQ(s.scanSA, 5);
    EXPECT_EQ(s.scanCtrlAddr, 10);
    EXPECT_EQ(s.scanStationSA, 5);
    EXPECT_EQ(s.scanCode, 3);
    EXPECT_EQ(s.scanErrFlag, 4);
    EXPECT_EQ(s.answerState, 1);
    EXPECT_EQ(s.answerSA, 5);
    EXPECT_TRUE(s.answerSerial);
    EXPECT_EQ(s.noiseCount, 7);
    EXPECT_EQ(s.noiseSA, 3);
    EXPECT_EQ(s.duplexJumper, 0x10);
    EXPECT_EQ(s.readBuffer[0], 0x42);
    EXPECT_EQ(s.readBuffer[1], 0x43);
    EXPECT_EQ(sim.settings.stationAddress[2], 7);
    EXPECT_EQ(sim.settings.board4IOS, 7);
    EXPECT_EQ(sim.settings.board4CounterMode, 3);
    EXPECT_EQ(sim.chipMemory[0x580], 0x04);

    // Cleared.
    EXPECT_EQ(s.intLedShown, 0);
    EXPECT_EQ(s.intLedState, 0);
    // Summing the four timers checks all of them in one assertion, since each must be zero.
    EXPECT_EQ(s.chk1LedTimer + s.chk2LedTimer + s.monLed1Timer + s.monLed4Timer, 0);
    EXPECT_FALSE(s.cycleDIChanged || s.cycleSerialWaiting || s.cycleNoAnswer || s.cycleChk1 ||
                 s.cycleChk2);
    EXPECT_FALSE(s.writeBufHighFull || s.writeBufLowFull);
    EXPECT_EQ(s.writeBufHigh + s.writeBufLow, 0);
    for (int p = 0; p < 5; ++p) {
        EXPECT_EQ(s.boardDO[p], 0);
        EXPECT_FALSE(s.boardDOClear[p]);
        EXPECT_FALSE(s.boardReset[p]);
    }
    EXPECT_EQ(s.board4DO, 0);
    EXPECT_EQ(s.board4DOLow, 0);
    EXPECT_FALSE(s.board4IOClear);
    EXPECT_FALSE(s.board4Reset);
    for (auto b : s.stationDI)
        EXPECT_EQ(b, 0);
    for (auto b : s.stationCounters)
        EXPECT_EQ(b, 0);
    for (auto b : s.stationSerial)
        EXPECT_EQ(b, 0);
    for (auto f : s.serialPending)
        EXPECT_FALSE(f);
    EXPECT_EQ(s.serialStation, 0);
    EXPECT_FALSE(s.noiseHeld);
    EXPECT_EQ(s.noiseDelay, 0);
    EXPECT_EQ(s.motorBeltFrame + s.motorArrowFrame + s.motorDirection, 0);
}

// With SCR at 0004H the very first step starts the repeating scan of SAs 1 to
// 4, lights the scan LED and already serves SA 1.
TEST(PowerOn, FirstStepStartsTheScanAndServesSA1)
{
    // SCR low 04H sets 4 as the last SA of the repeating scan, and stepServed reports which SA
    // that step served.
    Rig r;
    r.scrLow() = 0x04;
    EXPECT_EQ(r.stepServed(), 1);
    EXPECT_TRUE(r.sim.state.scanLoopActive);
    EXPECT_FALSE(r.sim.state.scanOnceActive);
    EXPECT_EQ(r.sim.state.scanLastSA, 4);
    EXPECT_TRUE(r.sim.board.scanLedOn);
    // The scan LED is drawn once, lit, at the scan start.
    EXPECT_EQ(r.view.scanLed, std::vector<bool>{true});
    EXPECT_EQ(r.word(addr::SSR), 0x0082);
    // boardClock element 0 takes the Center-Board's code when the scan starts, and here that code
    // is 0.
    EXPECT_EQ(r.sim.settings.boardClock[0], 0);
}
