// Request half of a scan step: cable hops, station match, DO delivery,
// holds, speed codes, cascade and the noise model.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine_rig.h"

using namespace korvid;
using namespace korvid::test;

namespace {

// Runs one cycle of SAs 1..4 from a fresh start and reports which SAs were
// answered (status without the error bit).
std::set<int> answeredInOneCycle(Rig& r)
{
    r.scrLow() = 0x04;
    r.step(4);
    std::set<int> answered;
    for (int sa = 1; sa <= 4; ++sa)
        if ((r.status(sa) & 0x04) == 0)
            answered.insert(sa);
    return answered;
}

} // namespace

// A hop behind an unplugged cable carries SA 0, so a board is reached only
// while every cable between it and the Center-Board is plugged.
TEST(Request, CablesDecideWhichBoardsAreReached)
{
    for (int mask = 0; mask < 8; ++mask) {
        SCOPED_TRACE(mask);
        Rig r;
        const bool c0 = mask & 1, c1 = mask & 2, c2 = mask & 4;
        r.sim.board.cablePlugged = {c0, c1, c2};
        for (int sa = 1; sa <= 4; ++sa)
            r.setDO(sa, 0x1100 * sa);

        std::set<int> want;
        if (c0)
            want.insert(1);
        if (c0 && c1) {
            want.insert(2);
            want.insert(3);
        }
        if (c0 && c1 && c2)
            want.insert(4);
        EXPECT_EQ(answeredInOneCycle(r), want);

        // Only reached boards take their DO word.
        EXPECT_EQ(r.sim.state.boardDO[kPanelBoard1], c0 ? 0x1100 : 0);
        EXPECT_EQ(r.sim.state.boardDO[kPanelBoard2], c0 && c1 ? 0x2200 : 0);
        EXPECT_EQ(r.sim.state.boardDO[kPanelBoard3], c0 && c1 ? 0x3300 : 0);
        EXPECT_EQ(r.sim.state.board4DO, c0 && c1 && c2 ? 0x4400 : 0);
    }
}

TEST(Request, DeliveredDOIsStoredAndDrawnOnlyWhenItChanges)
{
    Rig r;
    r.setDO(1, 0x1234);
    r.setDO(2, 0x2345);
    r.setDO(3, 0x3456);
    r.setDO(4, 0xA5C3);
    r.scrLow() = 0x04;
    r.step(4 * 10); // ten cycles with the same words

    EXPECT_EQ(r.sim.state.boardDO[kPanelBoard1], 0x1234);
    EXPECT_EQ(r.sim.state.boardDO[kPanelBoard2], 0x2345);
    EXPECT_EQ(r.sim.state.boardDO[kPanelBoard3], 0x3456);
    EXPECT_EQ(r.sim.state.board4DO, 0xA5C3);
    EXPECT_EQ(r.sim.state.board4DOLow, 0xC3);
    EXPECT_EQ(r.sim.state.boardDO[0], 0);
    EXPECT_EQ(r.sim.state.boardDO[4], 0);
    EXPECT_EQ(r.view.satelliteDO, (std::vector<int>{kPanelBoard1, kPanelBoard2, kPanelBoard3}));
    EXPECT_EQ(r.view.board4Outputs, 1);

    r.setDO(2, 0x0001);
    r.step(4);
    EXPECT_EQ(r.sim.state.boardDO[kPanelBoard2], 0x0001);
    EXPECT_EQ(r.view.satelliteDO.size(), 4u);
    EXPECT_EQ(r.view.satelliteDO.back(), kPanelBoard2);
    EXPECT_EQ(r.view.board4Outputs, 1);
}

// Two boards at one SA both take the DO word, and the answer is lost.
TEST(Request, CollisionDeliversToBothAndLosesTheAnswer)
{
    struct Case {
        const char* name;
        int board1SA, board2SA, board4SA;
    };
    const Case cases[] = {
        {"Board-1 and Board-4 at SA 1", 1, 2, 1},
        {"Board-1 and Board-2 at SA 1", 1, 1, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        r.sim.settings.stationAddress = {static_cast<std::int16_t>(c.board2SA),
                                         static_cast<std::int16_t>(c.board1SA),
                                         static_cast<std::int16_t>(c.board4SA)};
        r.sim.board.cascadePlugged = false;
        r.setDO(1, 0xBEEF);
        r.setStationDI(kStationBoard1, 0x1111);
        r.setStationDI(kStationBoard2, 0x2222);
        r.setStationDI(kStationBoard4, 0x4444);
        r.scrLow() = 0x01;

        r.step();

        EXPECT_EQ(r.status(1), 0x14); // counted as a missing answer
        EXPECT_EQ(r.di(1), 0x0000);
        EXPECT_EQ(r.sim.state.boardDO[kPanelBoard1], 0xBEEF);
        if (c.board4SA == 1) {
            EXPECT_EQ(r.sim.state.board4DO, 0xBEEF);
            EXPECT_EQ(r.sim.state.board4DOLow, 0xEF);
        } else {
            EXPECT_EQ(r.sim.state.boardDO[kPanelBoard2], 0xBEEF);
        }
        EXPECT_TRUE(r.view.monLed.empty());
        EXPECT_EQ(r.sim.state.answerState, 0);
        // Each board that took the word draws it, in line order.
        if (c.board4SA == 1) {
            EXPECT_EQ(r.view.satelliteDO, std::vector<int>{kPanelBoard1});
            EXPECT_EQ(r.view.board4Outputs, 1);
        } else {
            EXPECT_EQ(r.view.satelliteDO, (std::vector<int>{kPanelBoard1, kPanelBoard2}));
            EXPECT_EQ(r.view.board4Outputs, 0);
        }
    }
}

// A board answers only when its speed code equals the Center-Board's,
// (not BCR) and 3, taken at the scan start.
TEST(Request, SpeedCodesMustMatchTheCenterBoard)
{
    for (int bcrBits = 0; bcrBits < 4; ++bcrBits) {
        for (std::int16_t code = 0; code < 4; ++code) {
            SCOPED_TRACE(testing::Message() << "BCR bits " << bcrBits << " board code " << code);
            Rig r;
            r.mem(addr::BCR) = static_cast<std::uint8_t>(0x10 | bcrBits);
            r.sim.settings.boardClock = {3, code, code, code};
            r.setDO(1, 0x0F0F);
            const bool match = code == ((~bcrBits) & 3);
            const std::set<int> all{1, 2, 3, 4};
            EXPECT_EQ(answeredInOneCycle(r), match ? all : std::set<int>{});
            EXPECT_EQ(r.sim.settings.boardClock[0], (~bcrBits) & 3);
            EXPECT_EQ(r.sim.state.boardDO[kPanelBoard1], match ? 0x0F0F : 0);
        }
    }
}

TEST(Request, BcrChangeTakesEffectAtTheNextScanStartOnly)
{
    Rig r;
    r.sim.settings.boardClock = {0, 0, 1, 0}; // Board-1 on 6 Mbps
    r.scrLow() = 0x04;
    r.step(4);
    EXPECT_EQ(r.status(1), 0x14);
    EXPECT_EQ(r.status(2), 0x00);

    r.mem(addr::BCR) = 0x12; // Center-Board to 6 Mbps while the scan runs
    r.step(4);
    EXPECT_EQ(r.status(1), 0x24); // a cycle restart is no scan start
    EXPECT_EQ(r.status(2), 0x00);

    r.scrLow() = 0x00;
    r.step(4);
    ASSERT_FALSE(r.sim.state.scanLoopActive);
    r.scrLow() = 0x04;
    r.step(4);
    EXPECT_EQ(r.sim.settings.boardClock[0], 1);
    EXPECT_EQ(r.status(1), 0x00);
    EXPECT_EQ(r.status(2) & 0x04, 0x04);

    // A single cycle's start takes the Center-Board's code too.
    r.mem(addr::BCR) = 0x13;
    r.scrHigh() = 0x01;
    r.step();
    EXPECT_EQ(r.sim.settings.boardClock[0], 0);
    EXPECT_EQ(r.status(1), 0x14);
}

// A held reset silences a board and keeps its DO store; a held DO-clear lets
// it answer but keeps its DO store.
TEST(Request, ResetAndDoClearHolds)
{
    struct Board {
        const char* name;
        int sa;
        int station;
        bool* reset;
        bool* clear;
        std::int32_t* store;
    };
    for (int hold = 0; hold < 2; ++hold) {
        for (int b = 0; b < 4; ++b) {
            Rig r;
            auto& s = r.sim.state;
            const Board boards[] = {
                {"Board-1", 1, kStationBoard1, &s.boardReset[3], &s.boardDOClear[3], &s.boardDO[3]},
                {"Board-2", 2, kStationBoard2, &s.boardReset[1], &s.boardDOClear[1], &s.boardDO[1]},
                {"Board-3", 3, kStationBoard3, &s.boardReset[2], &s.boardDOClear[2], &s.boardDO[2]},
                {"Board-4", 4, kStationBoard4, &s.board4Reset, &s.board4IOClear, &s.board4DO},
            };
            const Board& bd = boards[b];
            SCOPED_TRACE(testing::Message() << bd.name << (hold ? " DO-clear" : " reset"));
            *(hold ? bd.clear : bd.reset) = true;
            r.setDO(bd.sa, 0x5A5A);
            r.setStationDI(bd.station, 0x6789);

            const std::set<int> answered = answeredInOneCycle(r);

            EXPECT_EQ(answered.count(bd.sa), hold ? 1u : 0u);
            EXPECT_EQ(answered.size(), hold ? 4u : 3u);
            EXPECT_EQ(r.di(bd.sa), hold ? 0x6789 : 0x0000);
            EXPECT_EQ(*bd.store, 0);
            EXPECT_TRUE(r.view.satelliteDO.empty());
            EXPECT_EQ(r.view.board4Outputs, 0);
        }
    }
}

TEST(Request, Board3AnswersAtBoard2PlusOneOnlyWhileCascaded)
{
    for (bool cascade : {false, true}) {
        SCOPED_TRACE(cascade);
        Rig r;
        r.sim.settings.stationAddress = {5, 1, 4};
        r.sim.board.cascadePlugged = cascade;
        r.setDO(5, 0x0505);
        r.setDO(6, 0x0606);
        r.setStationDI(kStationBoard2, 0x2020);
        r.setStationDI(kStationBoard3, 0x3030);
        r.scrLow() = 0x06;
        r.step(6);

        EXPECT_EQ(r.status(5), 0x00);
        EXPECT_EQ(r.di(5), 0x2020);
        EXPECT_EQ(r.status(6), cascade ? 0x00 : 0x14);
        EXPECT_EQ(r.di(6), cascade ? 0x3030 : 0x0000);
        EXPECT_EQ(r.sim.state.boardDO[kPanelBoard2], 0x0505);
        EXPECT_EQ(r.sim.state.boardDO[kPanelBoard3], cascade ? 0x0606 : 0);
        EXPECT_EQ(r.status(3), 0x14); // nobody at Board-2's old SA + 1
    }
}

// Each board answers on its own clock: Board-2 and Board-3 on Board-2's,
// Board-1 on its baud rate, Board-4 on its own.
TEST(Request, EachBoardAnswersOnItsOwnClock)
{
    const struct {
        int clock; // boardClock element moved off the Center-Board's code
        std::set<int> answered;
    } cases[] = {
        {1, {1, 4}},
        {2, {2, 3, 4}},
        {3, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clock);
        Rig r;
        r.sim.settings.boardClock[c.clock] = 1;
        EXPECT_EQ(answeredInOneCycle(r), c.answered);
    }
}

// ---------------------------------------------------------------------------
// Noise model.

// A press loses one answer at once, then leaves 499 steps undisturbed; then
// random losses begin, and after the eleventh the SA of the last one loses
// its next four answers before the random phase starts again.
TEST(Noise, FullSequenceWithScriptedGenerator)
{
    Rig r;
    r.scrLow() = 0x04; // k = (20 - 4) x 13 = 208
    const double loss = 1.0 / 208;
    r.script.push_back(0.9);     // step 501: SA 1 keeps its answer
    for (int i = 0; i < 11; ++i) // steps 502..512: eleven random losses
        r.script.push_back(loss);
    r.sim.state.noiseHeld = true; // the press
    r.sim.state.noiseDelay = 500;

    std::set<int> expected{1};
    for (int s = 502; s <= 512; ++s)
        expected.insert(s);
    for (int s : {516, 520, 524, 528}) // SA 4, the SA of the 11th loss
        expected.insert(s);

    for (int s = 1; s <= 540; ++s) {
        const bool lost = r.stepLost();
        ASSERT_EQ(lost, expected.count(s) == 1)
            << "step " << s << " SA " << r.sim.state.scanStationSA;
        if (s == 1) {
            EXPECT_EQ(r.seeds.size(), 1u); // reseeded at the first step after the press
            EXPECT_EQ(r.sim.state.noiseCount, 0);
            EXPECT_EQ(r.sim.state.noiseDelay, 499);
        }
        if (s == 500) {
            EXPECT_EQ(r.sim.state.noiseDelay, 0);
            EXPECT_EQ(r.draws, 0);
        }
        if (s == 512) {
            EXPECT_EQ(r.sim.state.noiseCount, 11);
            EXPECT_EQ(r.sim.state.noiseSA, 4);
            EXPECT_EQ(r.draws, 12);
        }
        if (s == 528) {
            EXPECT_EQ(r.sim.state.noiseCount, 0);
            EXPECT_EQ(r.draws, 12); // no draws while the four forced losses run
        }
    }
    EXPECT_EQ(r.draws, 12 + 12);
    EXPECT_EQ(r.seeds.size(), 1u);

    // Release, then a new press: the sequence starts over.
    r.sim.state.noiseHeld = false;
    EXPECT_FALSE(r.stepLost());
    r.sim.state.noiseCount = 12;
    r.sim.state.noiseHeld = true;
    r.sim.state.noiseDelay = 500;
    EXPECT_TRUE(r.stepLost());
    EXPECT_EQ(r.seeds.size(), 2u);
    EXPECT_EQ(r.sim.state.noiseCount, 0);
    EXPECT_EQ(r.sim.state.noiseDelay, 499);
}

// k = 13 for cycles of 15 SAs or more, else (20 - last SA) x 13; a loss when
// r x k rounds (halves to even) to 1.
TEST(Noise, RandomLossThreshold)
{
    // Finds an r for which r x k is exactly the target in double arithmetic.
    auto exactly = [](double target, int k) {
        double r = target / k;
        for (int i = 0; i < 16 && r * k != target; ++i)
            r = std::nextafter(r, r * k < target ? 1.0 : 0.0);
        return r;
    };
    struct Draw {
        double product; // r x k
        bool loss;
    };
    const Draw draws[] = {{1.0, true},  {0.6, true},  {1.4, true},  {0.4, false},
                          {1.6, false}, {0.5, false}, {1.5, false}, {0.0, false}};
    for (int last : {1, 4, 14, 15, 40, 63}) {
        const int k = last >= 15 ? 13 : (20 - last) * 13;
        for (const auto& d : draws) {
            SCOPED_TRACE(testing::Message() << "last SA " << last << " r x k " << d.product);
            Rig r;
            r.scrLow() = static_cast<std::uint8_t>(last);
            r.sim.state.noiseHeld = true; // past the quiet steps
            r.sim.state.noiseDelay = 0;
            const double v = exactly(d.product, k);
            ASSERT_EQ(v * k, d.product);
            r.script.push_back(v);

            EXPECT_EQ(r.stepLost(), d.loss); // SA 1, Board-1
            EXPECT_EQ(r.draws, 1);
            EXPECT_EQ(r.sim.state.noiseCount, d.loss ? 1 : 0);
            if (d.loss) {
                EXPECT_EQ(r.sim.state.noiseSA, 1);
            }
        }
    }
}

// After the eleventh loss only the SA of that loss is disturbed.
TEST(Noise, ForcedLossesHitOnlyTheLastLossSA)
{
    Rig r;
    r.scrLow() = 0x04;
    r.sim.state.noiseHeld = true;
    r.sim.state.noiseCount = 11;
    r.sim.state.noiseSA = 2;
    const bool want[] = {false, true,  false, false, false, true,  false, false, false,
                         true,  false, false, false, true,  false, false, false, false};
    for (int s = 0; s < 18; ++s)
        EXPECT_EQ(r.stepLost(), want[s]) << "step " << s + 1;
    EXPECT_EQ(r.sim.state.noiseCount, 0);
    EXPECT_EQ(r.draws, 4); // the random phase resumed after the fourth forced loss at step 14
}

TEST(Noise, NoEffectWithCable1UnpluggedOrScanStopped)
{
    {
        Rig r;
        r.sim.board.cablePlugged = {true, false, true};
        r.scrLow() = 0x01;
        r.sim.state.noiseHeld = true;
        r.sim.state.noiseDelay = 500;
        for (int i = 0; i < 10; ++i)
            EXPECT_FALSE(r.stepLost());
        EXPECT_EQ(r.sim.state.noiseDelay, 500);
        EXPECT_TRUE(r.seeds.empty());
    }
    {
        Rig r; // no scan: the model stands still
        r.sim.state.noiseHeld = true;
        r.sim.state.noiseDelay = 500;
        r.step(10);
        EXPECT_EQ(r.sim.state.noiseDelay, 500);
        EXPECT_TRUE(r.seeds.empty());
        EXPECT_EQ(r.draws, 0);
    }
}

// The board still takes its DO word when noise loses the answer.
TEST(Noise, LostAnswerStillDeliversDO)
{
    Rig r;
    r.scrLow() = 0x01;
    r.setDO(1, 0x7E7E);
    r.sim.state.noiseHeld = true;
    r.sim.state.noiseDelay = 500;
    EXPECT_TRUE(r.stepLost());
    EXPECT_EQ(r.sim.state.boardDO[kPanelBoard1], 0x7E7E);
    EXPECT_TRUE(r.view.monLed.empty());
}
