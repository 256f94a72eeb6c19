// Response half of a scan step: transfers by area code and mode, the status
// byte, missing answers and CHK events, DI acceptance and change masks, SSR
// and the cycle rules.

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "core/host_bus.h"
#include "engine_rig.h"

using namespace korvid;
using namespace korvid::test;

namespace {

struct BoardAt {
    const char* name;
    int sa;
    int station;
    bool hasData; // counters and serial data (Board-2 and Board-3)
};
const BoardAt kBoards[] = {
    {"Board-1", 1, kStationBoard1, false},
    {"Board-2", 2, kStationBoard2, true},
    {"Board-3", 3, kStationBoard3, true},
    {"Board-4", 4, kStationBoard4, false},
};

int expectedControl(int ctl)
{
    const int code = ctl & 0x0F, mode = ctl & 0x30;
    if (code <= 5)
        return mode == 0x00 ? ctl : mode == 0x10 ? (ctl & 0xC0) : ctl + 1;
    if (code == 6)
        return mode == 0x00 ? ctl : mode == 0x20 ? (ctl & 0xF0) : (ctl & 0xC0);
    return ctl & 0xC0;
}

} // namespace

// Every area code and mode on every board: the word lands in the named area
// (and only there), the control byte moves by its mode, the status byte is
// rewritten, and the clear and serial codes have their side effects.
TEST(Response, EveryAreaCodeAndModeOnEveryBoard)
{
    for (const auto& b : kBoards) {
        for (int code = 0; code < 16; ++code) {
            for (int mode = 0; mode < 4; ++mode) {
                SCOPED_TRACE(testing::Message() << b.name << " code " << code << " mode " << mode);
                Rig r;
                auto& st = r.sim.state;
                for (int i = 0; i < 10; ++i)
                    st.stationDI[i] = static_cast<std::uint8_t>(0x10 + i);
                for (int i = 0; i < 50; ++i)
                    st.stationCounters[i] = static_cast<std::uint8_t>(0x40 + i);
                for (int i = 0; i < 8; ++i)
                    st.stationSerial[i] = static_cast<std::uint8_t>(0xC0 + i);
                st.serialPending = {true, true, false, false};
                for (int a = addr::dataIn; a < addr::drc; a += 0x80)
                    r.setWord(a + 2 * b.sa, 0xEEEE);
                r.setDRC(b.sa, 0xFFFF); // only a DI transfer may count a change
                const auto countersBefore = st.stationCounters;
                const int ctl = ((code & 1) ? 0x80 : 0x40) | (mode << 4) | code;
                r.control(b.sa) = static_cast<std::uint8_t>(ctl);
                r.scrLow() = 0x04;

                r.step(b.sa);
                ASSERT_EQ(st.scanStationSA, b.sa);

                int area = 0, want = 0;
                const int s = b.station;
                const int diWord = st.stationDI[2 * s] | (st.stationDI[2 * s + 1] << 8);
                if (code == 0 || code == 8) {
                    area = addr::dataIn;
                    want = diWord;
                } else if (code <= 6) {
                    area = addr::counter1 + 0x80 * (code - 1);
                    want = b.hasData ? (0x40 + 12 * s + 2 * (code - 1)) |
                                           ((0x41 + 12 * s + 2 * (code - 1)) << 8)
                                     : 0;
                } else if (code == 7 || code == 15) {
                    area = addr::serial;
                    want = b.hasData ? (0xC0 + 2 * s) | ((0xC1 + 2 * s) << 8) : 0;
                } else {
                    area = addr::counter1 + 0x80 * (code - 9);
                    want = 0;
                }
                for (int a = addr::dataIn; a < addr::drc; a += 0x80)
                    EXPECT_EQ(r.word(a + 2 * b.sa), a == area ? want : 0xEEEE)
                        << std::hex << "area " << a;

                EXPECT_EQ(r.control(b.sa), expectedControl(ctl));

                const bool serialCode = code == 7 || code == 15;
                const bool diCode = code == 0 || code == 8;
                const int wantStatus =
                    ((!serialCode && b.hasData) ? 0x01 : 0x00) | (diCode ? 0x02 : 0x00);
                EXPECT_EQ(r.status(b.sa), wantStatus);

                // Clear codes reset the station's own counter, Board-2/3 only.
                auto countersWant = countersBefore;
                if (code >= 9 && code <= 14 && b.hasData) {
                    countersWant[12 * s + 2 * (code - 9)] = 0;
                    countersWant[12 * s + 2 * (code - 9) + 1] = 0;
                }
                EXPECT_EQ(st.stationCounters, countersWant);

                // A C7 transfer of Board-2/3 darkens the SE LED and clears
                // the waiting flag; nothing of the kind for Board-1/4.
                if (serialCode && b.hasData) {
                    EXPECT_EQ(r.view.seLedOff, std::vector<int>{s});
                    EXPECT_FALSE(st.serialPending[s]);
                } else {
                    EXPECT_TRUE(r.view.seLedOff.empty());
                    if (b.hasData) {
                        EXPECT_TRUE(st.serialPending[s]);
                    }
                }
                EXPECT_EQ(st.answerState, 0);
            }
        }
    }
}

TEST(Response, ModeTenCyclesThroughAllAreasForEver)
{
    Rig r;
    r.control(2) = 0x20;
    r.scrLow() = 0x02;
    std::vector<int> codes;
    for (int cycle = 0; cycle < 16; ++cycle) {
        codes.push_back(r.control(2) & 0x0F);
        r.step(2);
    }
    EXPECT_EQ(codes, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 0, 1, 2, 3, 4, 5, 6, 0, 1}));
    EXPECT_EQ(r.control(2) & 0xF0, 0x20);
}

TEST(Response, ModeElevenStopsAfterC6)
{
    Rig r;
    r.control(2) = 0x31;
    r.scrLow() = 0x02;
    std::vector<int> controls;
    for (int cycle = 0; cycle < 8; ++cycle) {
        r.step(2);
        controls.push_back(r.control(2));
    }
    EXPECT_EQ(controls, (std::vector<int>{0x32, 0x33, 0x34, 0x35, 0x36, 0x00, 0x00, 0x00}));
}

// Consecutive misses: the count rises to 7, bit 7 and bits 3-1 are cleared
// when it rises, bit 0 stays; CHK1 on the first miss, CHK2 on the third.
TEST(Response, MissingAnswerUpdatesTheStatusByte)
{
    struct Case {
        std::uint8_t before, after;
        bool chk1, chk2, noAnswer;
    };
    const Case cases[] = {
        {0x00, 0x14, true, false, true},   {0x14, 0x24, false, false, true},
        {0x24, 0x3C, false, true, true},   {0x3C, 0x4C, false, false, true},
        {0x4C, 0x5C, false, false, true},  {0x5C, 0x6C, false, false, true},
        {0x6C, 0x7C, false, false, false}, {0x7C, 0x7C, false, false, false},
        {0x81, 0x15, true, false, true},   {0x0E, 0x14, true, false, true},
        {0xF0, 0xFC, false, false, false}, {0x6F, 0x7D, false, false, false},
        {0x02, 0x14, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << int(c.before));
        Rig r;
        r.sim.state.boardReset[kPanelBoard2] = true;
        r.status(2) = c.before;
        r.scrLow() = 0x04;
        r.step(2);

        EXPECT_EQ(r.status(2), c.after);
        EXPECT_EQ(r.mem(addr::C1CR), c.chk1 ? 1 : 0);
        EXPECT_EQ(r.mem(addr::C2CR), c.chk2 ? 1 : 0);
        EXPECT_EQ(r.sim.state.cycleNoAnswer, c.noAnswer);
        EXPECT_EQ(r.sim.state.cycleChk1, c.chk1);
        EXPECT_EQ(r.sim.state.cycleChk2, c.chk2);
        EXPECT_EQ(r.sim.state.chk1LedTimer, c.chk1 ? 5000 : 0);
        EXPECT_EQ(r.sim.state.chk2LedTimer, c.chk2 ? 5000 : 0);
        EXPECT_EQ(r.view.count(r.view.chkLed, 1, true), c.chk1 ? 1 : 0);
        EXPECT_EQ(r.view.count(r.view.chkLed, 2, true), c.chk2 ? 1 : 0);
        EXPECT_EQ(r.view.chkLed.size(), static_cast<std::size_t>(c.chk1 + c.chk2));
    }
}

TEST(Response, StationThatStopsAnsweringCountsUpThenAnAnswerResets)
{
    Rig r;
    r.scrLow() = 0x02;
    r.step(2);
    r.sim.state.boardReset[kPanelBoard2] = true;
    std::vector<int> seen;
    for (int cycle = 0; cycle < 9; ++cycle) {
        r.step(2);
        seen.push_back(r.status(2));
    }
    EXPECT_EQ(seen, (std::vector<int>{0x14, 0x24, 0x3C, 0x4C, 0x5C, 0x6C, 0x7C, 0x7C, 0x7C}));
    EXPECT_EQ(r.mem(addr::C1CR), 1);
    EXPECT_EQ(r.mem(addr::C2CR), 1);

    r.sim.state.boardReset[kPanelBoard2] = false;
    r.sim.state.serialPending[kStationBoard2] = true;
    r.step(2);
    EXPECT_EQ(r.status(2), 0x01);
}

TEST(Response, ChkCountersSaturateButStillLightTheLeds)
{
    Rig r;
    r.setWord(addr::C1CR, 0xABFF);
    r.setWord(addr::C2CR, 0xCDFF);
    r.status(2) = 0x24; // the next miss is the third
    r.sim.state.boardReset[kPanelBoard2] = true;
    r.sim.state.boardReset[kPanelBoard3] = true; // first miss at SA 3
    r.scrLow() = 0x04;
    r.step(3);
    EXPECT_EQ(r.word(addr::C1CR), 0xABFF);
    EXPECT_EQ(r.word(addr::C2CR), 0xCDFF);
    EXPECT_TRUE(r.sim.state.cycleChk1);
    EXPECT_TRUE(r.sim.state.cycleChk2);
    EXPECT_EQ(r.sim.state.chk1LedTimer, 5000);
    EXPECT_EQ(r.sim.state.chk2LedTimer, 4999);
    EXPECT_EQ(r.view.count(r.view.chkLed, 1, true), 1);
    EXPECT_EQ(r.view.count(r.view.chkLed, 2, true), 1);
}

// An armed LED stays lit for its hold count of steps, whether the scan runs
// or not, and is darkened exactly once when the count runs out.
TEST(Response, LedHoldCountersDarkenTheLedsWhenTheyRunOut)
{
    Rig r;
    r.scrLow() = 0x01;
    r.sim.state.boardReset[kPanelBoard1] = true;
    r.step(); // step 1: a miss arms CHK1 (5000)
    r.sim.state.boardReset[kPanelBoard1] = false;
    r.scrLow() = 0x00;
    r.step(); // step 2: Board-1 answers, MON armed (2000); the scan stops
    ASSERT_FALSE(r.sim.state.scanLoopActive);
    ASSERT_EQ(r.view.count(r.view.chkLed, 1, true), 1);
    ASSERT_EQ(r.view.count(r.view.monLed, 1, true), 1);

    r.step(1999);
    EXPECT_EQ(r.view.count(r.view.monLed, 1, false), 0);
    r.step(); // step 2002
    EXPECT_EQ(r.view.count(r.view.monLed, 1, false), 1);
    EXPECT_EQ(r.sim.state.monLed1Timer, 0);
    r.step(5000 - 2002);
    EXPECT_EQ(r.view.count(r.view.chkLed, 1, false), 0);
    r.step(); // step 5001
    EXPECT_EQ(r.view.count(r.view.chkLed, 1, false), 1);
    EXPECT_EQ(r.sim.state.chk1LedTimer, 0);
    r.step(100);
    EXPECT_EQ(r.view.count(r.view.chkLed, 1, false), 1);
    EXPECT_EQ(r.view.count(r.view.monLed, 1, false), 1);
    EXPECT_EQ(r.view.count(r.view.chkLed, 2, false), 0);
    EXPECT_EQ(r.view.count(r.view.monLed, 4, false), 0);
}

// Each hold counter darkens its own LED, and nothing else, when it runs out.
TEST(Response, EachHoldCounterDarkensItsOwnLed)
{
    using Calls = std::vector<std::pair<int, bool>>;
    const struct {
        std::int16_t EngineState::*timer;
        bool chk; // a CHK LED, else a MON LED
        int led;
    } cases[] = {
        {&EngineState::chk1LedTimer, true, 1},
        {&EngineState::chk2LedTimer, true, 2},
        {&EngineState::monLed1Timer, false, 1},
        {&EngineState::monLed4Timer, false, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.chk ? "CHK" : "MON") << c.led);
        Rig r;
        r.sim.state.*c.timer = 2;
        r.step();
        EXPECT_TRUE(r.view.chkLed.empty() && r.view.monLed.empty());
        r.step();
        EXPECT_EQ(r.sim.state.*c.timer, 0);
        EXPECT_EQ(c.chk ? r.view.chkLed : r.view.monLed, (Calls{{c.led, false}}));
        EXPECT_TRUE((c.chk ? r.view.monLed : r.view.chkLed).empty());
    }
}

TEST(Response, MonLedsLightOnEveryAnswerOfBoard1AndBoard4)
{
    Rig r;
    r.scrLow() = 0x04;
    r.step(4 * 3);
    EXPECT_EQ(r.view.count(r.view.monLed, 1, true), 3);
    EXPECT_EQ(r.view.count(r.view.monLed, 4, true), 3);
    EXPECT_EQ(r.view.monLed.size(), 6u);
    EXPECT_EQ(r.sim.state.monLed1Timer, 2000 - 3);
    EXPECT_EQ(r.sim.state.monLed4Timer, 2000);
}

// The first answer after a miss is refused while the SSB switch is off; the
// next one is accepted. With SSB on it is accepted at once.
TEST(Response, DiAcceptanceAfterAnErrorDependsOnSsb)
{
    for (bool ssb : {false, true}) {
        for (int ctl : {0x20, 0x28}) {
            SCOPED_TRACE(testing::Message() << "SSB " << ssb << " control " << std::hex << ctl);
            Rig r;
            r.sim.board.ssbOn[kStationBoard2] = ssb;
            r.status(2) = 0x14;
            r.control(2) = static_cast<std::uint8_t>(ctl);
            r.setStationDI(kStationBoard2, 0x8001);
            r.setDRC(2, 0xFFFF);
            r.scrLow() = 0x02;
            r.step(2);

            EXPECT_EQ(r.status(2), ssb ? 0x02 : 0x00);
            EXPECT_EQ(r.di(2), ssb ? 0x8001 : 0x0000);
            EXPECT_EQ(r.sim.state.cycleDIChanged, false); // summarised at the cycle end
            EXPECT_EQ(r.ssrHigh(), ssb ? 0x01 : 0x00);
            // DI once is cleared, accepted or not; DI repeated moves on only
            // when accepted.
            EXPECT_EQ(r.control(2), ctl == 0x28 ? 0x00 : (ssb ? 0x21 : 0x20));

            if (!ssb) {
                r.step(2);
                EXPECT_EQ(r.di(2), 0x8001);
                EXPECT_EQ(r.status(2), 0x02);
                EXPECT_EQ(r.ssrHigh(), 0x01);
            }
        }
    }
}

// Each byte's change mask meets its own DRC byte.
TEST(Response, DrcMasksDecideWhichDiChangesCount)
{
    struct Case {
        int oldDI, newDI, drc;
        bool counted;
    };
    const Case cases[] = {
        {0x0000, 0x8001, 0x0000, false}, {0x0000, 0x8001, 0xFFFF, true},
        {0x0000, 0x8001, 0x0001, true},  {0x0000, 0x8001, 0x8000, true},
        {0x0000, 0x8001, 0x0100, false}, {0x0000, 0x8001, 0x0080, false},
        {0x0000, 0x8001, 0x7FFE, false}, {0x1234, 0x1234, 0xFFFF, false},
        {0xFF00, 0x7F00, 0x8000, true},  {0x00FF, 0x00FE, 0x0100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << std::hex << c.oldDI << "->" << c.newDI << " DRC " << c.drc);
        Rig r;
        r.setWord(addr::dataIn + 4, c.oldDI);
        r.setStationDI(kStationBoard2, c.newDI);
        r.setDRC(2, c.drc);
        r.scrLow() = 0x04;
        r.step(2);
        EXPECT_EQ(r.di(2), c.newDI);
        EXPECT_EQ(r.status(2), c.counted ? 0x02 : 0x00);
        EXPECT_EQ(r.sim.state.cycleDIChanged, c.counted);
        r.step(2);
        EXPECT_EQ(r.ssrHigh(), c.counted ? 0x01 : 0x00);
    }
}

// Serial data waiting: every answer sets status 01H, only the first one in a
// row marks the cycle; the DI-changed bit adds to it.
TEST(Response, SerialWaitingStatusAndSummary)
{
    Rig r;
    r.sim.state.serialPending[kStationBoard2] = true;
    r.setStationDI(kStationBoard2, 0x0001);
    r.setDRC(2, 0xFFFF);
    r.scrLow() = 0x02;
    r.step(2);
    EXPECT_EQ(r.status(2), 0x03);
    EXPECT_EQ(r.ssrHigh(), 0x03);
    r.step(2);
    EXPECT_EQ(r.status(2), 0x01);
    EXPECT_EQ(r.ssrHigh(), 0x00); // no longer newly waiting

    // The host asks for the serial data: status and control back to 00H.
    r.setStationSerial(kStationBoard2, 0xCAFE);
    r.control(2) = 0x07;
    r.step(2);
    EXPECT_EQ(r.counterArea(7, 2), 0xCAFE);
    EXPECT_EQ(r.status(2), 0x00);
    EXPECT_EQ(r.control(2), 0x00);
    EXPECT_FALSE(r.sim.state.serialPending[kStationBoard2]);
    EXPECT_EQ(r.view.seLedOff, std::vector<int>{0});
}

// A serial-data read rewrites the status to 00H and never counts as serial
// data newly waiting, even from a station whose data is pending.
TEST(Response, SerialReadNeverMarksTheCycle)
{
    for (int ctl : {0x07, 0x0F}) {
        SCOPED_TRACE(ctl);
        Rig r;
        r.sim.state.serialPending[kStationBoard2] = true;
        r.control(2) = static_cast<std::uint8_t>(ctl);
        r.scrLow() = 0x02;
        r.step(2);
        EXPECT_EQ(r.status(2), 0x00);
        EXPECT_EQ(r.ssrHigh(), 0x00);
    }
}

// A scan start forgets the DI, serial and missed-answer events of a cycle cut
// short by the Center-Board reset, but not its CHK events.
TEST(Response, ScanStartClearsOnlyTheFirstThreeCycleFlags)
{
    Rig r;
    auto& st = r.sim.state;
    r.setStationDI(kStationBoard1, 0x0001);
    r.setDRC(1, 0xFFFF);                     // SA 1: a counted DI change
    st.boardReset[kPanelBoard2] = true;      // SA 2: first miss, CHK1
    st.serialPending[kStationBoard3] = true; // SA 3: serial data newly waiting
    r.scrLow() = 0x04;
    r.step(3);
    ASSERT_TRUE(st.cycleDIChanged && st.cycleSerialWaiting && st.cycleNoAnswer && st.cycleChk1);

    r.sim.resetRegisters();
    st.scanLoopActive = false;
    st.scanOnceActive = false;
    st.boardReset[kPanelBoard2] = false;
    st.serialPending[kStationBoard3] = false;
    r.int0Enables() = 0x7E; // factors 1 to 6
    r.int1Enables() = 0x78; // factors 3 to 6
    r.scrLow() = 0x04;
    r.step(4); // a quiet cycle

    EXPECT_EQ(r.int0Factors(), 0x28); // cycle end, CHK1 carried over
    EXPECT_EQ(r.int1Factors(), 0x28);
    EXPECT_EQ(r.ssrHigh(), 0x00);
}

// SSR: the low byte follows the scan, the high byte changes at cycle ends.
TEST(Response, SsrLowFollowsTheScanAndHighSummarisesTheCycle)
{
    Rig r;
    r.setStationDI(kStationBoard1, 0x0001);
    r.setDRC(1, 0x0001);
    r.sim.state.serialPending[kStationBoard2] = true;
    r.sim.state.board4Reset = true;
    r.ssrHigh() = 0x55; // stands until the first cycle end
    r.scrLow() = 0x04;

    const int lows[] = {0x82, 0x83, 0x84, 0x81, 0x82, 0x83, 0x84, 0x81};
    const int highs[] = {0x55, 0x55, 0x55, 0x07, 0x07, 0x07, 0x07, 0x04};
    for (int i = 0; i < 8; ++i) {
        r.step();
        EXPECT_EQ(r.ssrLow(), lows[i]) << i;
        EXPECT_EQ(r.ssrHigh(), highs[i]) << i;
    }
    r.sim.state.board4Reset = false;
    r.step(4);
    EXPECT_EQ(r.ssrHigh(), 0x00);
}

TEST(Response, SingleCycleServesItsSAsOnceThenStops)
{
    Rig r;
    r.scrHigh() = 0x03;
    const int lows[] = {0x82, 0x83, 0x00};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r.stepServed(), i + 1);
        EXPECT_EQ(r.ssrLow(), lows[i]);
    }
    EXPECT_FALSE(r.sim.state.scanOnceActive);
    EXPECT_FALSE(r.sim.state.scanLoopActive);
    EXPECT_EQ(r.scrHigh(), 0x00);
    EXPECT_FALSE(r.sim.board.scanLedOn);
    EXPECT_EQ(r.view.scanLed, (std::vector<bool>{true, false}));
    EXPECT_EQ(r.stepServed(), 0);
    EXPECT_EQ(r.ssrLow(), 0x00);

    r.scrHigh() = 0x01; // written again: another single cycle
    EXPECT_EQ(r.stepServed(), 1);
    EXPECT_EQ(r.scrHigh(), 0x00);
}

TEST(Response, ScrLowTakesEffectAtTheCycleEnd)
{
    Rig r;
    r.scrLow() = 0x04;
    std::vector<int> served{r.stepServed()};
    r.scrLow() = 0x02;
    for (int i = 0; i < 7; ++i)
        served.push_back(r.stepServed());
    EXPECT_EQ(served, (std::vector<int>{1, 2, 3, 4, 1, 2, 1, 2}));
    EXPECT_TRUE(r.sim.state.scanLoopActive);
    EXPECT_EQ(r.view.scanLed, std::vector<bool>{true});
}

TEST(Response, ScrLowZeroStopsTheScanAtTheCycleEnd)
{
    Rig r;
    r.int0Enables() = 0x80;
    r.int1Enables() = 0x80;
    r.scrLow() = 0x04;
    r.step();
    r.scrLow() = 0x00;
    r.step(2);
    EXPECT_TRUE(r.sim.state.scanLoopActive);
    EXPECT_EQ(r.ssrLow(), 0x84);
    EXPECT_EQ(r.int0Factors(), 0x00);
    r.step();
    EXPECT_FALSE(r.sim.state.scanLoopActive);
    EXPECT_EQ(r.sim.state.scanSA, 0);
    EXPECT_EQ(r.ssrLow(), 0x00);
    EXPECT_FALSE(r.sim.board.scanLedOn);
    EXPECT_EQ(r.view.scanLed, (std::vector<bool>{true, false}));
    EXPECT_EQ(r.int0Factors(), 0x80);
    EXPECT_EQ(r.int1Factors(), 0x80);
    EXPECT_EQ(r.stepServed(), 0);
    EXPECT_EQ(r.ssrLow(), 0x00);
}

// Started together, the single cycle's last SA holds and each step moves the
// shared SA twice; its end darkens the scan LED while the repeating scan goes
// on. Both parts end a cycle in one step: the second summary finds the cycle
// flags already cleared.
TEST(Response, RepeatingAndSingleCycleTogether)
{
    Rig r;
    r.int0Enables() = 0xA8; // scan end, CHK1, cycle end
    r.setWord(addr::SCR, 0x0504);
    const int servedWant[] = {1, 3, 5, 1, 2, 3, 4, 1};
    const int lowsWant[] = {0x83, 0x85, 0x81, 0x82, 0x83, 0x84, 0x81, 0x82};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(r.stepServed(), servedWant[i]) << i;
        EXPECT_EQ(r.ssrLow(), lowsWant[i]) << i;
        if (i == 1) {
            EXPECT_EQ(r.sim.state.scanLastSA, 5);
        }
        if (i == 2) {
            EXPECT_FALSE(r.sim.state.scanOnceActive);
            EXPECT_TRUE(r.sim.state.scanLoopActive);
            EXPECT_EQ(r.scrHigh(), 0x00);
            EXPECT_EQ(r.scrLow(), 0x04);
            EXPECT_FALSE(r.sim.board.scanLedOn);
            EXPECT_FALSE(r.view.scanLed.back());
            EXPECT_EQ(r.status(5), 0x14);     // nobody at SA 5
            EXPECT_EQ(r.int0Factors(), 0xA8); // CHK1 caught by the first summary
            EXPECT_EQ(r.ssrHigh(), 0x00);     // the second summary saw no events
            EXPECT_EQ(r.sim.state.scanLastSA, 4);
        }
    }
    EXPECT_FALSE(r.sim.board.scanLedOn); // the repeating scan does not relight it
}

// A single cycle started while a repeating scan runs takes the shared SA back
// to 1 and its own last SA.
TEST(Response, SingleCycleStartedDuringARepeatingScan)
{
    Rig r;
    r.scrLow() = 0x04;
    r.step(2);
    r.scrHigh() = 0x02;
    EXPECT_EQ(r.stepServed(), 1);
    EXPECT_TRUE(r.sim.state.scanOnceActive);
    // single part: 1 -> 2; repeating part: 2 = last SA 2 -> restart at 1.
    EXPECT_EQ(r.ssrLow(), 0x81);
    EXPECT_EQ(r.sim.state.scanSA, 1);
    EXPECT_EQ(r.sim.state.scanLastSA, 4);
}

namespace {

// One line of a scan script: an SCR write the way the host makes it, or
// steps of the engine.
struct ScanOp {
    enum Kind { Low, High, HostWord, Steps } kind;
    int value;
};

// SAs from..to, every stride-th.
std::vector<int> sas(int from, int to, int stride = 1)
{
    std::vector<int> v;
    for (int sa = from; sa <= to; sa += stride)
        v.push_back(sa);
    return v;
}

std::vector<int> joined(std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> v;
    for (const auto& p : parts)
        v.insert(v.end(), p.begin(), p.end());
    return v;
}

} // namespace

// Scripts of SCR writes and steps on the powered-on installation (boards at
// SAs 1 to 4): the SAs the steps serve (0: none), and how the engine stands
// afterwards. No step ever serves SA 0 or an SA past 63, so the word at SA 0
// stays untouched and C1CR counts only SAs where no board answers.
TEST(Response, ScanScriptsServeOnlySAs1To63)
{
    const struct {
        const char* name;
        std::vector<ScanOp> script;
        std::vector<int> served;
        int c1cr;
        int scr; // SCR afterwards
        bool loop, once, ledLit;
    } rows[] = {
        {"power-on scan",
         {{ScanOp::Low, 0x04}, {ScanOp::Steps, 8}},
         {1, 2, 3, 4, 1, 2, 3, 4},
         0,
         0x0004,
         true,
         false,
         true},
        {"single cycle",
         {{ScanOp::High, 0x03}, {ScanOp::Steps, 4}},
         {1, 2, 3, 0},
         0,
         0x0000,
         false,
         false,
         false},
        {"repeating scan stopped",
         {{ScanOp::Low, 0x04}, {ScanOp::Steps, 1}, {ScanOp::Low, 0x00}, {ScanOp::Steps, 4}},
         {1, 2, 3, 4, 0},
         0,
         0x0000,
         false,
         false,
         false},
        // The repeating scan stops while the single cycle it shares the SA
        // with has one SA to go: the single cycle serves it and ends.
        {"repeating scan stops under a single cycle",
         {{ScanOp::Low, 0x04},
          {ScanOp::High, 0x02},
          {ScanOp::Steps, 1},
          {ScanOp::Low, 0x00},
          {ScanOp::Steps, 4}},
         {1, 1, 3, 4, 0},
         0,
         0x0000,
         false,
         false,
         false},
        // Only six bits of each SCR byte count, however the byte was written.
        {"SCR low 40H",
         {{ScanOp::Low, 0x40}, {ScanOp::Steps, 3}},
         {0, 0, 0},
         0,
         0x0040,
         false,
         false,
         false},
        {"SCR high C3H",
         {{ScanOp::High, 0xC3}, {ScanOp::Steps, 4}},
         {1, 2, 3, 0},
         0,
         0x0000,
         false,
         false,
         false},
        {"SCR low 85H",
         {{ScanOp::Low, 0x85}, {ScanOp::Steps, 10}},
         joined({sas(1, 5), sas(1, 5)}),
         1,
         0x0085,
         true,
         false,
         true},
        // Both bytes B1H (SA 49): the single cycle and the repeating scan
        // share the SA, two SAs a step, until the single cycle ends at 49
        // (darkening the scan LED); the repeating scan goes on alone.
        {"host word B1B1H",
         {{ScanOp::HostWord, 0xB1B1}, {ScanOp::Steps, 25 + 49 + 2}},
         joined({sas(1, 49, 2), sas(1, 49), sas(1, 2)}),
         45,
         0x00B1,
         true,
         false,
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Rig r;
        std::vector<int> served;
        for (const ScanOp& op : row.script) {
            switch (op.kind) {
            case ScanOp::Low: r.scrLow() = static_cast<std::uint8_t>(op.value); break;
            case ScanOp::High: r.scrHigh() = static_cast<std::uint8_t>(op.value); break;
            case ScanOp::HostWord:
                hostWriteWord(r.sim, addr::SCR, static_cast<std::uint16_t>(op.value));
                break;
            case ScanOp::Steps:
                for (int i = 0; i < op.value; ++i)
                    served.push_back(r.stepServed());
                break;
            }
        }
        EXPECT_EQ(served, row.served);
        EXPECT_EQ(r.word(addr::control), 0x0000); // SA 0's control and status bytes
        EXPECT_EQ(r.word(addr::C1CR), row.c1cr);
        EXPECT_EQ(r.word(addr::C2CR), 0);
        EXPECT_EQ(r.word(addr::SCR), row.scr);
        EXPECT_EQ(r.sim.state.scanLoopActive, row.loop);
        EXPECT_EQ(r.sim.state.scanOnceActive, row.once);
        EXPECT_EQ(r.sim.board.scanLedOn, row.ledLit);
        EXPECT_LE(r.sim.state.scanSA, 63);
    }
}

// In a steady scan the engine draws nothing but the MON LEDs it re-arms.
TEST(Response, SteadyScanDrawsNothingNeedlessly)
{
    Rig r;
    for (int sa = 1; sa <= 4; ++sa)
        r.setDO(sa, 0x0101 * sa);
    r.scrLow() = 0x04;
    r.step(4);
    r.view.clear();
    r.step(4 * 200);
    EXPECT_TRUE(r.view.scanLed.empty());
    EXPECT_TRUE(r.view.chkLed.empty());
    EXPECT_TRUE(r.view.seLedOff.empty());
    EXPECT_TRUE(r.view.lamp.empty());
    EXPECT_TRUE(r.view.satelliteDO.empty());
    EXPECT_EQ(r.view.board4Outputs, 0);
    EXPECT_EQ(r.view.memoryRefreshes, 0);
    EXPECT_EQ(r.view.registerRefreshes, 0);
    EXPECT_EQ(r.view.monLed.size(), 400u);
}
