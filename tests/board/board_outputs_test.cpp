// What the boards output: the DO LED rows of Board-2, Board-3 and Board-1,
// Board-4's sixteen I/O pins in each pin mode, and Board-4's motor display
// with its power LEDs, speed pictures, belt and direction arrow. DO words
// arrive through the scan engine, pin modes through the IOS selector; the
// motor timer ticks only when a test gives it a tick (support/held_timers.h).

#include <QImage>
#include <QTimer>

#include <array>
#include <string>
#include <vector>

#include "board_test_support.h"
#include "core/simulator.h"
#include "resources/circuit_diagrams.h"
#include "shell/program_windows.h"
#include "support/held_timers.h"

namespace korvid::test {
namespace {

// Board-4's pin use by mode, pin 0 last.
constexpr std::array<const char*, 8> kPatterns{
    "IIIIIIIIIIIIIIII", "OOOOIIIIIIIIIIII", "OOOOOOOOIIIIIIII", "OOOOOOOOOOOOIIII",
    "OOOOOOOOOOOOOOII", "OOOOOOOOOOOOOOOO", "****OOOOIIIIIIII", "****OOOO****IIII",
};

class BoardOutputTest : public BoardTest {
protected:
    // All cables plugged; Board-4 at SA 1, Board-2 at SA 2 (Board-3 at 3
    // when cascaded), Board-1 at SA 4. The scan serves SA 1 to lastSA.
    HardWindow* loadScanned(std::int16_t ios, bool cascade = false, int lastSA = 1)
    {
        Simulator& s = sim();
        s.settings.cableConnection = 1;
        s.settings.cascadeMode = cascade ? 1 : 0;
        s.settings.board4IOS = ios;
        s.settings.stationAddress = {1, 3, 0};
        HardWindow* board = loadBoard();
        startScan(lastSA);
        return board;
    }

    // The host writes Board-4's DO word and the scan delivers it.
    static void deliverToBoard4(int word)
    {
        setMemoryWord(addr::dataOut + 2 * 1, word);
        sim().simulationStep();
        ASSERT_EQ(sim().state.board4DO, word);
    }

    void chooseMode(int mode)
    {
        doubleClick(el("picIOS"));
        choose(list("cmbIOS"), mode);
        ASSERT_EQ(sim().settings.board4IOS, mode);
    }

    QTimer* timMotor()
    {
        return boardWindows().hardWindow()->findChild<QTimer*>(QStringLiteral("timMotor"));
    }
    QWidget* pin(int i) { return el("picPI", 64 + i); }

    // Pin i of Board-4 as its use says, with the state text given for a
    // shown pin.
    void expectPin(int i, char use, const char* state)
    {
        SCOPED_TRACE(testing::Message() << "pin " << i << " " << use);
        QWidget* p = pin(i);
        if (use == '*') {
            EXPECT_FALSE(shown(p));
            return;
        }
        ASSERT_TRUE(shown(p));
        EXPECT_EQ(tagOf(p), state);
        const bool on = state[1] == '1';
        if (use == 'I') {
            EXPECT_EQ(listOf(p), &pictures::ilsDIP1());
            EXPECT_EQ(pictureOf(p), on ? 2 : 1);
            EXPECT_EQ(p->y(), px(240));
            EXPECT_EQ(p->toolTip(), "IO端子接続 入力ディップ・スイッチ");
        } else {
            EXPECT_EQ(listOf(p), &pictures::ilsLED_G());
            EXPECT_EQ(pictureOf(p), on ? 2 : 1);
            EXPECT_EQ(p->y(), px(352));
            EXPECT_EQ(p->toolTip(), "IO端子接続 LED(緑）");
        }
    }

    // The six power LEDs against v (bit 0 at the right).
    void expectPower(int v)
    {
        for (int k = 0; k < 6; ++k) {
            QWidget* led = el("picPower", k);
            EXPECT_EQ(pictureOf(led), ((v >> k) & 1) ? 2 : 1) << "power LED " << k;
            if (k > 0) {
                EXPECT_LT(led->x(), el("picPower", k - 1)->x());
            }
        }
    }
};

// ---------------------------------------------------------------------------
// DO LEDs

// Each delivered word lights its own board's row, bit 15 at the left; the
// other rows stay as they were. The extension panel's row is drawn the same
// way, though never shown.
TEST_F(BoardOutputTest, DeliveredDoWordsLightTheirBoardsRowBit15AtTheLeft)
{
    struct Delivery {
        int sa, panel, word;
    };
    const Delivery deliveries[] = {
        {2, 1, 0x0001}, // Board-2: only its rightmost LED
        {4, 3, 0x8000}, // Board-1: only its leftmost LED
        {3, 2, 0xA5C3}, // Board-3
        {2, 1, 0x0000}, // Board-2 dark again
        {4, 3, 0x7FFE},
    };
    loadScanned(0, true, 4);
    std::array<int, 4> shownWord{}; // by panel
    for (const Delivery& d : deliveries) {
        SCOPED_TRACE(testing::Message() << "SA " << d.sa << " word " << std::hex << d.word);
        setMemoryWord(addr::dataOut + 2 * d.sa, d.word);
        for (int i = 0; i < 4; ++i)
            sim().simulationStep();
        shownWord[d.panel] = d.word;
        for (int p = 1; p <= 3; ++p) {
            int litMask = 0;
            for (int b = 0; b < 16; ++b) {
                QWidget* led = el("picPO", 16 * (p - 1) + b);
                const bool lit = pictureOf(led) == 2;
                litMask |= lit ? 1 << b : 0;
                EXPECT_EQ(tagOf(led), lit ? "O1" : "O0");
                EXPECT_EQ(listOf(led), &pictures::ilsLED_G());
                if (b < 15) {
                    EXPECT_GT(led->x(), el("picPO", 16 * (p - 1) + b + 1)->x());
                }
            }
            EXPECT_EQ(litMask, shownWord[p]) << "panel " << p;
        }
    }
    EXPECT_EQ(el("picPO", 0)->toolTip(), "DO端子接続 LED(緑）");

    sim().state.boardDO[4] = 0x0102;
    boardWindows().hardWindow()->showSatelliteDO(4);
    for (int b = 0; b < 16; ++b)
        EXPECT_EQ(tagOf(el("picPO", 48 + b)), (b == 1 || b == 8) ? "O1" : "O0") << b;
}

// ---------------------------------------------------------------------------
// Board-4's pin modes

// Every mode from another one: the pins follow the mode's pattern with
// inputs off, outputs dark and unused pins hidden; Board-4's DI data starts
// afresh (in mode 7 from its counter); the motor display, the PWM outputs,
// the counter frame and the SSA, SSB and STB2 parts come and go with the
// mode; the window is wide while the motor shows or Board-3 is cascaded.
TEST_F(BoardOutputTest, EachPinModeSetsBoard4sPinsPanelsAndMotor)
{
    const int order[] = {7, 0, 6, 1, 5, 2, 4, 3, 7, 5, 6, 7, 6};
    for (bool cascade : {false, true}) {
        SCOPED_TRACE(cascade ? "Board-3 cascaded" : "no Board-3");
        HardWindow* board = loadScanned(0, cascade);
        deliverToBoard4(0x127F); // direction 40H, power 63
        EngineState& st = sim().state;
        st.stationCounters[48] = 0xBC;
        st.stationCounters[49] = 0x1A; // the DI word shows 0ABCH in mode 7
        for (int mode : order) {
            SCOPED_TRACE(testing::Message() << "mode " << mode);
            for (int i = 0; i < 16; ++i) { // switch every input on that is one
                if (shown(pin(i)) && tagOf(pin(i)) == "I0")
                    click(pin(i));
            }
            st.stationDI[8] = 0xFF;
            st.stationDI[9] = 0xFF;

            chooseMode(mode);
            EXPECT_EQ(pictureOf(el("picIOS")), mode + 1);
            EXPECT_EQ(listOf(el("picIOS")), &pictures::ilsDIP3());
            const std::string pattern = kPatterns[mode];
            for (int i = 0; i < 16; ++i) {
                const char use = pattern[15 - i];
                // an output shows the DO word at once
                const bool lit = use == 'O' && ((0x127F >> i) & 1);
                expectPin(i, use, use == 'I' ? "I0" : lit ? "O1" : "O0");
            }
            EXPECT_EQ(st.stationDI[8], mode == 7 ? 0xBC : 0x00);
            EXPECT_EQ(st.stationDI[9], mode == 7 ? 0x0A : 0x00);

            const bool pwm = mode >= 6;
            EXPECT_EQ(shown(el("picBoard(6)")), pwm);
            EXPECT_EQ(shown(el("picShadow(6)")), pwm);
            EXPECT_EQ(shown(el("picPWMBridge")), pwm);
            for (int k = 0; k < 4; ++k) {
                EXPECT_EQ(shown(el("picCW", k)), pwm) << k;
                EXPECT_EQ(shown(el("lblPWMTitle", k)), pwm) << k;
            }
            EXPECT_EQ(captionText("lblPWMTitle(2)"), "CW-Pulse");
            EXPECT_EQ(shown(el("fraCounter(4)")), mode == 7);
            for (const char* part :
                 {"picSSA(4)", "picSSB(4)", "lblPWMSSA(0)", "lblPWMSSA(1)", "picSTB(9)", "lblSTB2"})
                EXPECT_EQ(shown(el(part)), !pwm) << part;
            EXPECT_EQ(board->width(), px(pwm || cascade ? 13330 : 7890));

            EXPECT_EQ(timMotor()->isActive(), mode == 7);
            if (mode == 6) {
                EXPECT_EQ(pictureOf(el("imgBelt")), 11); // full speed
                EXPECT_FALSE(shown(el("picTriangle")));
            } else if (mode == 7) {
                EXPECT_EQ(timMotor()->interval(), 125);
                EXPECT_EQ(pictureOf(el("imgBelt")), 1);
                EXPECT_TRUE(shown(el("picTriangle")));
                EXPECT_EQ(pictureOf(el("picTriangle")), 8);
            }
            expectPower(0x3F); // drawn in every mode
        }
    }
}

// The output pins show the DO word, input pins keep their switches; the IO
// clear darkens the outputs; choosing the same mode again turns every input
// off and clears the DI data.
TEST_F(BoardOutputTest, Board4OutputsLightOnlyOutputPins)
{
    loadScanned(1);
    EngineState& st = sim().state;
    click(pin(0));
    click(pin(3));
    click(pin(11));
    ASSERT_EQ(st.stationDI[8], 0x09);
    ASSERT_EQ(st.stationDI[9], 0x08);

    deliverToBoard4(0xF00F);
    for (int i = 0; i < 16; ++i) {
        if (i >= 12)
            expectPin(i, 'O', "O1");
        else
            expectPin(i, 'I', (i == 0 || i == 3 || i == 11) ? "I1" : "I0");
    }
    EXPECT_EQ(st.stationDI[8], 0x09) << "outputs leave the DI data alone";

    deliverToBoard4(0x5000);
    for (int i = 12; i < 16; ++i)
        expectPin(i, 'O', (i == 12 || i == 14) ? "O1" : "O0");

    pressByDoubleClick(el("picCLR(4)"));
    for (int i = 12; i < 16; ++i)
        expectPin(i, 'O', "O0");
    QTest::mouseRelease(el("picCLR(4)"), Qt::LeftButton);

    chooseMode(1);
    for (int i = 0; i < 12; ++i)
        expectPin(i, 'I', "I0");
    EXPECT_EQ(st.stationDI[8], 0x00);
    EXPECT_EQ(st.stationDI[9], 0x00);
}

// ---------------------------------------------------------------------------
// The motor display

// The power LEDs, the mode-6 speed picture and the mode-7 timer follow each
// delivered word: power is the word's low six bits while the direction bits
// 7-6 are 01 or 10 (mode 6: only 01), else 0.
// Board-4's circuit diagram names each I/O pin by what it does on the
// board: an input named DIk sets exactly bit k of the DI word the board
// answers with, an output named DOk lights for bit k of the DO word alone,
// and a pin the diagram gives to the PWM outputs or the counter is no
// input or output pin on the board.
TEST_F(BoardOutputTest, DiagramNamesEachPinByTheBitItCarriesOnTheBoard)
{
    auto diWord = [] { return sim().state.stationDI[8] | sim().state.stationDI[9] << 8; };
    for (std::int16_t mode = 0; mode <= 7; ++mode) {
        SCOPED_TRACE("pin mode " + std::to_string(mode));
        loadScanned(mode);
        for (int i = 0; i < 16; ++i) {
            SCOPED_TRACE("pin " + std::to_string(i));
            const QString role = pictures::board4PinRole(mode, i);
            const int bit = role.mid(2).toInt();
            if (role.startsWith(QLatin1String("DI"))) {
                ASSERT_TRUE(shown(pin(i)));
                ASSERT_TRUE(tagOf(pin(i)).startsWith(QLatin1Char('I')));
                const int before = diWord();
                click(pin(i));
                EXPECT_EQ(diWord() ^ before, 1 << bit);
                click(pin(i));
            } else if (role.startsWith(QLatin1String("DO"))) {
                ASSERT_TRUE(shown(pin(i)));
                deliverToBoard4(1 << bit);
                for (int j = 0; j < 16; ++j) {
                    if (tagOf(pin(j)).startsWith(QLatin1Char('O'))) {
                        EXPECT_EQ(tagOf(pin(j)),
                                  j == i ? QStringLiteral("O1") : QStringLiteral("O0"))
                            << "pin " << j;
                    }
                }
                deliverToBoard4(0);
            } else {
                EXPECT_FALSE(shown(pin(i)));
            }
        }
    }
    EXPECT_TRUE(pictures::board4PinRole(8, 0).isEmpty());
    EXPECT_TRUE(pictures::board4PinRole(0, 16).isEmpty());
}

TEST_F(BoardOutputTest, PwmDisplayFollowsTheDoWord)
{
    struct Step {
        int word;
        int power;
        int motor;    // mode 6: speed picture; mode 7: belt frame
        int interval; // mode 7
        int arrow;    // mode 7: arrow picture
    };
    const std::vector<Step> mode6{
        {0x007F, 0x3F, 11, 0, 0}, {0x00BF, 0x00, 4, 0, 0},  {0x004F, 0x0F, 5, 0, 0},
        {0x0047, 0x07, 4, 0, 0},  {0x3478, 0x38, 11, 0, 0}, {0x0077, 0x37, 10, 0, 0},
        {0x00C5, 0x00, 4, 0, 0},  {0x0005, 0x00, 4, 0, 0},
    };
    const std::vector<Step> mode7{
        {0x00BF, 0x3F, 1, 125, 1}, {0x007E, 0x3E, 1, 114, 8}, {0xFF41, 0x01, 1, 999, 8},
        {0x00BD, 0x3D, 1, 129, 1}, {0x0040, 0x00, 1, 0, 8},   {0x0081, 0x01, 1, 999, 1},
        {0x00C5, 0x00, 1, 0, 1},   {0x0005, 0x00, 1, 0, 1},   {0x0042, 0x02, 1, 984, 8},
    };
    for (int mode : {6, 7}) {
        loadScanned(static_cast<std::int16_t>(mode));
        for (const Step& s : mode == 6 ? mode6 : mode7) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " word " << std::hex << s.word);
            deliverToBoard4(s.word);
            expectPower(s.power);
            EXPECT_EQ(listOf(el("imgBelt")), &pictures::ilsMotor());
            EXPECT_EQ(pictureOf(el("imgBelt")), s.motor);
            if (mode == 6) {
                EXPECT_FALSE(timMotor()->isActive());
                continue;
            }
            EXPECT_EQ(timMotor()->interval(), s.interval);
            EXPECT_EQ(timMotor()->isActive(), s.interval > 0);
            EXPECT_EQ(pictureOf(el("picTriangle")), s.arrow);
        }
    }
}

// Each tick steps the belt (3 frames) and the arrow (4 frames), forwards
// while bit 7 is set, backwards otherwise; a new word starts the belt at its
// first frame again. Every belt frame looks different.
TEST_F(BoardOutputTest, MotorTimerStepsTheBeltAndTheArrow)
{
    struct Run {
        int word;
        std::vector<int> belts, arrows; // after each tick
    };
    const Run runs[] = {
        {0x00BF, {2, 3, 1, 2}, {2, 3, 4, 1}},
        {0x007E, {3, 2, 1, 3}, {7, 6, 5, 8}},
        {0x0081, {2, 3, 1, 2, 3}, {2, 3, 4, 1, 2}},
    };
    loadScanned(7);
    for (const Run& r : runs) {
        SCOPED_TRACE(testing::Message() << std::hex << r.word);
        deliverToBoard4(r.word);
        ASSERT_EQ(pictureOf(el("imgBelt")), 1);
        std::vector<QImage> frames{el("imgBelt")->grab().toImage()};
        for (std::size_t t = 0; t < r.belts.size(); ++t) {
            ASSERT_TRUE(HeldTimers::tick(timMotor())) << "tick " << t;
            EXPECT_EQ(pictureOf(el("imgBelt")), r.belts[t]) << "tick " << t;
            EXPECT_EQ(pictureOf(el("picTriangle")), r.arrows[t]) << "tick " << t;
            frames.push_back(el("imgBelt")->grab().toImage());
        }
        EXPECT_NE(frames[0], frames[1]);
        EXPECT_NE(frames[1], frames[2]);
        EXPECT_NE(frames[0], frames[2]);
        EXPECT_EQ(frames[0], frames[3]) << "three frames make a turn of the pattern";
    }
}

// Before any word told the motor a direction (the engine state just reset),
// mode 7 shows the arrow without a direction, and none of the right or left
// arrows.
TEST_F(BoardOutputTest, MotorWithoutADirectionShowsTheNeutralArrow)
{
    loadScanned(7);
    EXPECT_EQ(pictureOf(el("picTriangle")), 9);
    EXPECT_FALSE(timMotor()->isActive());
    deliverToBoard4(0x00C3); // both direction bits: the motor stands
    EXPECT_EQ(pictureOf(el("picTriangle")), 9);
    deliverToBoard4(0x0043);
    EXPECT_EQ(pictureOf(el("picTriangle")), 8);
}

} // namespace
} // namespace korvid::test
