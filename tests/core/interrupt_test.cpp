// Interrupt factors on INT0R and INT1R, the scan halt of factor 2 and the
// interrupt lamp.

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "engine_rig.h"

using namespace korvid;
using namespace korvid::test;

namespace {

using Lamp = std::vector<std::pair<int, bool>>;

struct Scenario {
    const char* name;
    std::function<void(Rig&)> setup;
    bool stopAfterFirstStep; // SCR low written to 0 during the cycle
    std::uint8_t int0;       // INT0R factors with every enable set
    std::uint8_t int1;       // INT1R factors with every enable set
};

const Scenario kScenarios[] = {
    {"plain cycle", [](Rig& r) { r.scrLow() = 0x04; }, false, 0x08, 0x08},
    {"DI change through the mask",
     [](Rig& r) {
         r.scrLow() = 0x04;
         r.setDRC(2, 0xFFFF);
         r.setStationDI(kStationBoard2, 0x0100);
     },
     false, 0x0F, 0x08},
    {"DI change outside the mask",
     [](Rig& r) {
         r.scrLow() = 0x04;
         r.setDRC(2, 0x00FF);
         r.setStationDI(kStationBoard2, 0x0100);
     },
     false, 0x08, 0x08},
    {"serial data newly waiting",
     [](Rig& r) {
         r.scrLow() = 0x04;
         r.sim.state.serialPending[kStationBoard2] = true;
     },
     false, 0x18, 0x18},
    {"first miss (CHK1)",
     [](Rig& r) {
         r.scrLow() = 0x04;
         r.sim.state.boardReset[kPanelBoard2] = true;
     },
     false, 0x28, 0x28},
    {"third miss (CHK2)",
     [](Rig& r) {
         r.scrLow() = 0x04;
         r.sim.state.boardReset[kPanelBoard2] = true;
         r.status(2) = 0x24;
     },
     false, 0x48, 0x48},
    {"fourth miss (no CHK)",
     [](Rig& r) {
         r.scrLow() = 0x04;
         r.sim.state.boardReset[kPanelBoard2] = true;
         r.status(2) = 0x3C;
     },
     false, 0x08, 0x08},
    {"single cycle ends", [](Rig& r) { r.scrHigh() = 0x04; }, false, 0x88, 0x88},
    {"repeating scan stops", [](Rig& r) { r.scrLow() = 0x04; }, true, 0x88, 0x88},
};

} // namespace

// Every factor 0..7 of both registers, under every single enable bit, no
// enable and all enables: a factor is raised exactly when its enable is set
// and its condition holds; INT1R never raises factors 0 to 2.
TEST(Interrupts, EveryFactorNeedsItsEnableAndItsCondition)
{
    std::vector<int> masks{0x00, 0xFF};
    for (int bit = 0; bit < 8; ++bit)
        masks.push_back(1 << bit);
    for (const auto& sc : kScenarios) {
        for (int mask : masks) {
            SCOPED_TRACE(testing::Message() << sc.name << ", enables " << std::hex << mask);
            Rig r;
            r.int0Enables() = static_cast<std::uint8_t>(mask);
            r.int1Enables() = static_cast<std::uint8_t>(mask);
            sc.setup(r);
            r.step();
            if (sc.stopAfterFirstStep)
                r.scrLow() = 0x00;
            r.step(3);
            EXPECT_EQ(r.int0Factors(), sc.int0 & mask);
            EXPECT_EQ(r.int1Factors(), sc.int1 & mask);
            EXPECT_EQ(r.int0Enables(), mask);
            EXPECT_EQ(r.int1Enables(), mask);

            const int picture = 1 + (r.int0Factors() ? 1 : 0) + (r.int1Factors() ? 2 : 0);
            ASSERT_FALSE(r.view.lamp.empty());
            EXPECT_EQ(r.view.lamp.back(), std::make_pair(picture, picture > 1));
            EXPECT_EQ(r.sim.state.intLedState, picture);
        }
    }
}

// The engine only ever sets factors; one already set stays set.
TEST(Interrupts, FactorsStaySetUntilTheHostClearsThem)
{
    Rig r;
    r.int0Enables() = 0x20;
    r.scrLow() = 0x04;
    r.sim.state.boardReset[kPanelBoard2] = true;
    r.step(4);
    ASSERT_EQ(r.int0Factors(), 0x20);
    r.sim.state.boardReset[kPanelBoard2] = false;
    r.int0Factors() |= 0x40; // a factor the engine would not raise now
    r.step(8);
    EXPECT_EQ(r.int0Factors(), 0x60);
}

TEST(Interrupts, Factor0IsRaisedInTheStepOfTheChange)
{
    Rig r;
    r.int0Enables() = 0x01;
    r.setDRC(2, 0xFFFF);
    r.setStationDI(kStationBoard2, 0x0001);
    r.scrLow() = 0x04;
    r.step();
    EXPECT_EQ(r.int0Factors(), 0x00);
    EXPECT_TRUE(r.view.lamp.empty());
    r.step(); // SA 2: the change
    EXPECT_EQ(r.int0Factors(), 0x01);
    EXPECT_EQ(r.view.lamp, (Lamp{{2, true}}));
    r.step(2); // the cycle end draws nothing new
    EXPECT_EQ(r.view.lamp, (Lamp{{2, true}}));
}

// Factor 4 is held back when the previous cycle's summary had a DI change.
TEST(Interrupts, Factor4NeedsNoDiChangeInThePreviousSummary)
{
    Rig r;
    r.int0Enables() = 0x10;
    r.int1Enables() = 0x10;
    r.setDRC(2, 0xFFFF);
    r.setStationDI(kStationBoard2, 0x0001);
    r.scrLow() = 0x04;
    r.step(4);
    ASSERT_EQ(r.ssrHigh(), 0x01);

    r.sim.state.serialPending[kStationBoard2] = true;
    r.step(4);
    EXPECT_EQ(r.ssrHigh(), 0x02);
    EXPECT_EQ(r.int0Factors(), 0x00);
    EXPECT_EQ(r.int1Factors(), 0x00);

    r.sim.state.serialPending[kStationBoard3] = true;
    r.step(4);
    EXPECT_EQ(r.int0Factors(), 0x10);
    EXPECT_EQ(r.int1Factors(), 0x10);
}

// Factor 2 halts the scan: SSR frozen, no SA served, no DO delivered, while
// the LED hold counters run on; clearing the factor resumes the scan.
TEST(Interrupts, Factor2HaltsTheScanUntilCleared)
{
    Rig r;
    r.int0Enables() = 0x04;
    r.setDRC(2, 0xFFFF);
    r.setStationDI(kStationBoard2, 0x0001);
    r.scrLow() = 0x04;
    r.step(4);
    ASSERT_EQ(r.int0Factors(), 0x04);
    ASSERT_EQ(r.word(addr::SSR), 0x0181);
    EXPECT_EQ(r.view.lamp, (Lamp{{2, true}}));

    r.setDO(1, 0x1111);
    r.sim.state.chk1LedTimer = 3;
    const auto memory = r.sim.chipMemory;
    r.view.clear();
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(r.stepServed(), 0);
    EXPECT_EQ(r.sim.chipMemory, memory);
    EXPECT_EQ(r.sim.state.boardDO[kPanelBoard1], 0);
    EXPECT_TRUE(r.view.monLed.empty());
    EXPECT_TRUE(r.view.satelliteDO.empty());
    EXPECT_EQ(r.view.chkLed, (Lamp{{1, false}}));
    EXPECT_EQ(r.sim.state.monLed4Timer, 2000 - 10);
    EXPECT_TRUE(r.sim.state.scanLoopActive);

    r.int0Factors() = 0x00; // the host clears the factor
    EXPECT_EQ(r.stepServed(), 1);
    EXPECT_EQ(r.ssrLow(), 0x82);
    EXPECT_EQ(r.sim.state.boardDO[kPanelBoard1], 0x1111);
    r.step(3);
    EXPECT_EQ(r.int0Factors(), 0x00); // no new change, no new halt
    EXPECT_EQ(r.ssrLow(), 0x81);
}

// A scan start is taken even while factor 2 halts the scan: the flag is set,
// the scan LED lit and the Center-Board's code taken, but no SA is served and
// SSR is not written until the host clears the factor.
TEST(Interrupts, ScanStartsWhileHaltedButServesNothing)
{
    Rig r;
    r.int0Factors() = 0x04;
    r.setWord(addr::SSR, 0x5500);
    r.mem(addr::BCR) = 0x12;
    r.scrLow() = 0x04;
    EXPECT_EQ(r.stepServed(), 0);
    EXPECT_TRUE(r.sim.state.scanLoopActive);
    EXPECT_EQ(r.sim.state.scanSA, 1);
    EXPECT_EQ(r.view.scanLed, std::vector<bool>{true});
    EXPECT_EQ(r.sim.settings.boardClock[0], 1);
    EXPECT_EQ(r.word(addr::SSR), 0x5500);

    r.int0Factors() = 0x00;
    EXPECT_EQ(r.stepServed(), 1);
    EXPECT_EQ(r.ssrLow(), 0x82);
    EXPECT_EQ(r.view.scanLed.size(), 1u); // no second start
}

// A single cycle with INT1R's scan-end enable lights the INT1 picture.
TEST(Interrupts, ScanEndOnInt1ShowsTheInt1Picture)
{
    Rig r;
    r.int1Enables() = 0x80;
    r.scrHigh() = 0x03;
    r.step(3);
    EXPECT_EQ(r.int1Factors(), 0x80);
    EXPECT_EQ(r.int0Factors(), 0x00);
    EXPECT_EQ(r.view.lamp.back(), std::make_pair(3, true));
}

TEST(Interrupts, LampPicturesAreDrawnOnlyOnChange)
{
    Rig r;
    ASSERT_EQ(r.sim.state.intLedShown, 0);
    struct Step {
        std::uint8_t int0, int1;
        int state;
        Lamp drawn; // what this call draws
    };
    const Step steps[] = {
        {0x00, 0x00, 1, {{1, false}}}, // first call always draws
        {0x00, 0x00, 1, {}},           {0x01, 0x00, 2, {{2, true}}},  {0x81, 0x00, 2, {}},
        {0x01, 0x08, 4, {{4, true}}},  {0x01, 0x00, 2, {{2, true}}}, // only INT1R cleared
        {0x00, 0x80, 3, {{3, true}}},  {0x00, 0x00, 1, {{1, false}}}, {0x00, 0x00, 1, {}},
    };
    for (const auto& s : steps) {
        r.view.lamp.clear();
        r.int0Factors() = s.int0;
        r.int1Factors() = s.int1;
        r.sim.showInterruptLed();
        EXPECT_EQ(r.sim.state.intLedState, s.state);
        EXPECT_EQ(r.sim.state.intLedShown, s.state);
        EXPECT_EQ(r.view.lamp, s.drawn) << int(s.int0) << "/" << int(s.int1);
    }
}

// Through the engine: the cycle-end factor lights the INT0 picture once, not
// at every cycle end.
TEST(Interrupts, CycleEndFactorLightsTheLampOnce)
{
    Rig r;
    r.int0Enables() = 0x08;
    r.scrLow() = 0x04;
    r.step(4 * 10);
    EXPECT_EQ(r.int0Factors(), 0x08);
    EXPECT_EQ(r.view.lamp, (Lamp{{2, true}}));

    r.int0Factors() = 0x00; // cleared by the host, which redraws the lamp
    r.sim.showInterruptLed();
    EXPECT_EQ(r.view.lamp.back(), std::make_pair(1, false));
    r.step(4);
    EXPECT_EQ(r.view.lamp.back(), std::make_pair(2, true));
    EXPECT_EQ(r.view.lamp.size(), 3u);
}

// With every enable off nothing is raised and the lamp stays hidden,
// whatever happens on the network.
TEST(Interrupts, NoEnablesNoFactors)
{
    Rig r;
    r.setDRC(2, 0xFFFF);
    r.sim.state.serialPending[kStationBoard3] = true;
    r.sim.state.board4Reset = true;
    r.setWord(addr::SCR, 0x0304);
    for (int i = 0; i < 50; ++i) {
        r.setStationDI(kStationBoard2, i);
        r.step();
    }
    r.scrLow() = 0x00;
    r.step(8);
    ASSERT_FALSE(r.sim.state.scanLoopActive);
    EXPECT_EQ(r.int0Factors(), 0x00);
    EXPECT_EQ(r.int1Factors(), 0x00);
    EXPECT_EQ(r.view.lamp, (Lamp{{1, false}}));
}
