// The serial data input of Board-2 and Board-3 and the serial data generator
// frmEditSerial, driven as the learner drives them: a double-click on the
// input opens the modal generator, the learner types, draws with "Set" and
// sends with "Start"; the test runs the scroll timer's handler itself.

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <deque>
#include <functional>
#include <vector>

#include "board/board_test_support.h"
#include "board/serial_generator.h"
#include "shell/program_windows.h"
#include "support/modal_answerer.h"
#include "winkit/hex_entry_field.h"

namespace korvid::test {
namespace {

using namespace serialwave;

// Plays the learner at the generator: each time the modal generator is up,
// the next scripted step runs on it. A generator still up when the script
// has run out is cancelled (closed when it cannot be) and fails the test,
// so no test hangs on it.
class GeneratorDriver {
public:
    using Step = std::function<void(SerialGenerator*)>;

    void script(std::initializer_list<Step> steps) { steps_.assign(steps); }
    int openings() const { return answerer_.openings(); }

private:
    void answer(SerialGenerator& g)
    {
        if (steps_.empty()) {
            ADD_FAILURE() << "the generator was left open";
            if (g.cmdAction(1)->isEnabled())
                g.cmdAction_Click(1);
            else
                g.close();
        } else {
            const Step step = steps_.front();
            steps_.pop_front();
            step(&g);
        }
    }

    std::deque<Step> steps_;
    ModalAnswerer<SerialGenerator> answerer_{
        [] { return boardWindows().serialGeneratorIfExists(); },
        [this](SerialGenerator& g) { answer(g); },
        ModalAnswerer<SerialGenerator>::Times::EveryLook};
};

// Scripted steps.
GeneratorDriver::Step type(const char* keys)
{
    return [keys](SerialGenerator* g) { QTest::keyClicks(g->txtWriteData(), QLatin1String(keys)); };
}
GeneratorDriver::Step press(int button)
{
    return
        [button](SerialGenerator* g) { QTest::mouseClick(g->cmdAction(button), Qt::LeftButton); };
}
GeneratorDriver::Step key(Qt::Key k)
{
    return [k](SerialGenerator* g) { QTest::keyClick(g->txtWriteData(), k); };
}
// The scroll runs to its end, which closes the generator.
GeneratorDriver::Step scrollOut()
{
    return [](SerialGenerator* g) {
        for (int i = 0; i < 100 && g->isVisible(); ++i)
            g->timEnter_Timer();
    };
}
GeneratorDriver::Step inspect(std::function<void(SerialGenerator*)> check)
{
    return check;
}
// Each step's effects on the generator in one go, as when the learner
// does several things before the test looks again.
GeneratorDriver::Step steps(std::initializer_list<GeneratorDriver::Step> list)
{
    std::vector<GeneratorDriver::Step> all(list);
    return [all](SerialGenerator* g) {
        for (const auto& s : all) {
            if (g->isVisible())
                s(g);
        }
    };
}

bool black(const QImage& image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 96;
}

// A 2-pixel line drawn on coordinate x covers one of the pixels either
// side of it.
bool blackAt(const QImage& image, int x, int y)
{
    return black(image, x - 1, y) || black(image, x, y);
}

QImage drawing(SerialGenerator* g)
{
    return g->picDREQ_Data()->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

class SerialGeneratorTest : public BoardTest {
protected:
    // Board-2 at SA 2, Board-3 (cascaded) at SA 3, Board-1 at SA 4,
    // Board-4 at SA 1, all cables plugged.
    HardWindow* loadCabled()
    {
        Simulator& s = sim();
        s.settings.cableConnection = 1;
        s.settings.cascadeMode = 1;
        s.settings.stationAddress = {1, 3, 0};
        return loadBoard();
    }

    static void runCycleOf4()
    {
        for (int i = 0; i < 4; ++i)
            sim().simulationStep();
    }

    QWidget* led(int station) { return el("picSE", station); }
    QWidget* arrow(int station) { return el("picSerialInt", station); }

    void expectNothingSent(int station)
    {
        const EngineState& st = sim().state;
        EXPECT_FALSE(st.serialPending[station]);
        EXPECT_EQ(st.stationSerial[2 * station], 0);
        EXPECT_EQ(st.stationSerial[2 * station + 1], 0);
        EXPECT_EQ(pictureOf(led(station)), 1);
        EXPECT_FALSE(shown(arrow(station)));
    }

    GeneratorDriver driver;
};

// ---------------------------------------------------------------------------
// The drawing

// Geometry of the three traces, and the picture drawn from them: SDI high
// exactly in the cells of the set bits, with an edge only where the level
// changes; one SCK pulse in the second half of every cell; the load pulse
// half a cell after D0's cell, one cell long.
TEST_F(SerialGeneratorTest, WaveformFollowsTheWordBitByBit)
{
    struct Case {
        const char* text;
        std::uint16_t value;
        QPolygonF sdi;
    };
    const Case cases[] = {
        {"8001", 0x8001,
         QPolygonF({{0, 45},
                    {18, 45},
                    {18, 20},
                    {43, 20},
                    {43, 45},
                    {393, 45},
                    {393, 20},
                    {418, 20},
                    {418, 45},
                    {461, 45}})},
        {"FFFF", 0xFFFF, QPolygonF({{0, 45}, {18, 45}, {18, 20}, {418, 20}, {418, 45}, {461, 45}})},
        {"0000", 0x0000, QPolygonF({{0, 45}, {461, 45}})},
        {"0002", 0x0002,
         QPolygonF({{0, 45}, {368, 45}, {368, 20}, {393, 20}, {393, 45}, {461, 45}})},
    };
    QPolygonF sck({{0, 75}});
    for (int b = 15; b >= 0; --b) {
        const double x = cellLeft(b);
        sck << QPointF(x + 12.5, 75) << QPointF(x + 12.5, 50) << QPointF(x + 25, 50)
            << QPointF(x + 25, 75);
    }
    sck << QPointF(461, 75);
    const QPolygonF sld(
        {{0, 105}, {430.5, 105}, {430.5, 80}, {455.5, 80}, {455.5, 105}, {461, 105}});

    loadCabled();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto traces = serialWaveformTraces(c.value);
        EXPECT_EQ(traces[0], c.sdi);
        EXPECT_EQ(traces[1], sck);
        EXPECT_EQ(traces[2], sld);

        QImage picture;
        driver.script(
            {steps({type(c.text), press(0),
                    inspect([&](SerialGenerator* g) { picture = drawing(g); }), press(1)})});
        boardWindows().hardWindow()->picSDI_DblClick(0);
        ASSERT_EQ(picture.size(), QSize(kWidth, kHeight));

        for (int b = 15; b >= 0; --b) {
            SCOPED_TRACE(testing::Message() << "D" << b);
            const bool one = ((c.value >> b) & 1) != 0;
            const int mid = cellLeft(b) + 6; // clear of the cell's edges
            EXPECT_EQ(black(picture, mid, kSdiHigh), one);
            EXPECT_EQ(black(picture, mid, kSdiLow), !one);
            // An edge at the cell's left exactly where the level changes.
            const bool before = b < 15 && ((c.value >> (b + 1)) & 1) != 0;
            EXPECT_EQ(blackAt(picture, cellLeft(b), 32), one != before);
            // The bit title over its cell.
            bool title = false;
            for (int x = cellLeft(b); x < cellLeft(b) + 12; ++x)
                for (int y = 2; y < 14; ++y)
                    title = title || black(picture, x, y);
            EXPECT_TRUE(title);
            // SCK low in the cell's first half, high in its second.
            EXPECT_TRUE(black(picture, cellLeft(b) + 6, kSckLow));
            EXPECT_FALSE(black(picture, cellLeft(b) + 6, kSckHigh));
            EXPECT_TRUE(black(picture, cellLeft(b) + 19, kSckHigh));
            EXPECT_FALSE(black(picture, cellLeft(b) + 19, kSckLow));
        }
        // The falling edge after D0, then low to the right edge.
        EXPECT_EQ(blackAt(picture, cellLeft(0) + 25, 32), (c.value & 1) != 0);
        EXPECT_TRUE(black(picture, 440, kSdiLow));
        EXPECT_TRUE(black(picture, 459, kSdiLow));
        // SLD: high from X(0) + 37.5 to X(0) + 62.5 only.
        EXPECT_TRUE(black(picture, 443, kSldHigh));
        EXPECT_FALSE(black(picture, 443, kSldLow));
        EXPECT_TRUE(black(picture, 420, kSldLow));
        EXPECT_FALSE(black(picture, 420, kSldHigh));
        EXPECT_TRUE(black(picture, 459, kSldLow));
    }
}

// The bit titles D15 to D0 stand clear of each other at 100 % and 200 %:
// each title's ink (its glyphs, told apart by the cell they begin in) ends
// at least 6 pixels before the next title's begins, well apart beside the
// gaps between a title's own glyphs.
TEST(SerialWaveformPicture, BitTitlesStandClearOfEachOther)
{
    for (const qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(testing::Message() << "ratio " << ratio);
        const QImage picture =
            serialWaveformPicture(0xFFFF, ratio).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(picture.size(), QSize(kWidth, kHeight) * ratio);
        // the columns with ink above the traces
        std::vector<bool> ink(static_cast<size_t>(picture.width()), false);
        for (int y = 0; y < (kSdiHigh - 2) * ratio; ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (qGray(picture.pixel(x, y)) < 255)
                    ink[static_cast<size_t>(x)] = true;
        // each title's first and last inked column, in the picture's pixels
        std::vector<int> first(16, -1), last(16, -1);
        for (int x = 0; x < picture.width(); ++x) {
            if (!ink[static_cast<size_t>(x)])
                continue;
            int title = x;
            while (title > 0 && ink[static_cast<size_t>(title - 1)])
                --title; // the glyph's first column tells its cell
            const int k = static_cast<int>(std::floor((title / ratio - cellLeft(15)) / kCell));
            ASSERT_TRUE(k >= 0 && k < 16) << "ink at " << x / ratio;
            if (first[static_cast<size_t>(k)] < 0)
                first[static_cast<size_t>(k)] = x;
            last[static_cast<size_t>(k)] = x;
        }
        for (int k = 0; k < 16; ++k) {
            SCOPED_TRACE(testing::Message() << "D" << 15 - k);
            ASSERT_GE(first[static_cast<size_t>(k)], 0) << "no title";
            EXPECT_LT(first[static_cast<size_t>(k)] / ratio, cellLeft(15 - k) + 3);
            if (k < 15) {
                const double gap =
                    (first[static_cast<size_t>(k + 1)] - last[static_cast<size_t>(k)] - 1) / ratio;
                EXPECT_GE(gap, 6.0) << "before D" << 14 - k;
            }
        }
    }
}

// The dialog as designed: its elements where they belong, sized around the
// viewport at load, the row titles centred on their rows' low levels.
TEST_F(SerialGeneratorTest, LayoutAndLoadTimeSizing)
{
    loadCabled();
    SerialGenerator* g = boardWindows().serialGenerator();
    EXPECT_EQ(g->objectName(), "frmEditSerial");
    EXPECT_EQ(g->windowTitle(), "Serial Data Generator");
    EXPECT_EQ(g->size(), QSize(px(6915 + 900), px(1725 + 1800) - platform::captionHeight()));
    EXPECT_EQ(g->picDREQ_Cover()->geometry(), QRect(px(720), px(1380), 461, 115));
    EXPECT_EQ(g->picDREQ_Data()->size(), QSize(461, 115));
    EXPECT_EQ(g->txtWriteData()->geometry(), QRect(px(3420), px(510), px(645), px(330)));
    EXPECT_EQ(g->txtWriteData()->text(), "0000");
    EXPECT_EQ(g->txtWriteData()->maxLength(), 4);
    EXPECT_FALSE(g->txtWriteData()->font().bold());
    EXPECT_TRUE(g->txtWriteData()->testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_EQ(g->lblAdr()->geometry(), QRect(px(3420), px(120), px(645), px(285)));
    const char* captions[] = {"Set", "Cancel", "Start"};
    const int lefts[] = {3330, 1920, 4740};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(g->cmdAction(i)->text(), captions[i]);
        EXPECT_EQ(g->cmdAction(i)->geometry(), QRect(px(lefts[i]), px(930), px(1335), px(405)));
    }
    EXPECT_TRUE(g->cmdAction(0)->isDefault());
    const char* titles[] = {"SDI", "SCK", "SLD"};
    const int lows[] = {45, 75, 105};
    for (int i = 0; i < 3; ++i) {
        QLabel* t = g->label2(i);
        EXPECT_EQ(t->text(), titles[i]);
        EXPECT_TRUE(t->font().bold());
        EXPECT_LT(t->geometry().right(), g->picDREQ_Cover()->x());
        // Centred on the row's low level, within rounding.
        EXPECT_NEAR(t->y() + t->height() / 2.0, px(1380) + lows[i], 1.0);
    }
    EXPECT_EQ(g->findChild<QTimer*>(QStringLiteral("timEnter")), g->timEnter());
    EXPECT_FALSE(g->timEnter()->isActive());
}

// ---------------------------------------------------------------------------
// Entering a word

// The whole way of a word at Board-2: the generator opens modally at its
// place with the board's number, "Start" waits for "Set", the drawing
// scrolls out in 32 ticks of 100 ms with the sending arrow shown, the dialog
// closes, the SE LED lights and the word waits until a C7 transfer of the
// board takes it, which puts the LED out.
TEST_F(SerialGeneratorTest, WordWaitsWithTheSeLedLitUntilAC7TransferReadsIt)
{
    HardWindow* board = loadCabled();
    int ticks = 0;
    driver.script({
        inspect([&](SerialGenerator* g) {
            EXPECT_EQ(g->pos(), QPoint(px(platform::pixelsToTwips(board->x()) + 7500),
                                       px(platform::pixelsToTwips(board->y()) + 5900)));
            EXPECT_EQ(g->lblAdr()->text(), "1");
            EXPECT_TRUE(g->cmdAction(0)->isEnabled());
            EXPECT_TRUE(g->cmdAction(1)->isEnabled());
            EXPECT_FALSE(g->cmdAction(2)->isEnabled());
            EXPECT_EQ(g->picDREQ_Data()->pos(), QPoint(px(120), 0));
            EXPECT_FALSE(g->pbCancel);
            EXPECT_EQ(sim().state.serialStation, 0);
        }),
        steps({type("8001")}),
        key(Qt::Key_Return), // "Set" is the default button
        inspect([](SerialGenerator* g) {
            EXPECT_TRUE(g->cmdAction(2)->isEnabled());
            EXPECT_TRUE(g->cmdAction(2)->isDefault());
            EXPECT_FALSE(g->cmdAction(0)->isDefault());
        }),
        key(Qt::Key_Return), // now "Start"
        [&](SerialGenerator* g) {
            for (int i = 0; i < 3; ++i)
                EXPECT_FALSE(g->cmdAction(i)->isEnabled());
            EXPECT_TRUE(g->timEnter()->isActive());
            EXPECT_EQ(g->timEnter()->interval(), 100);
            EXPECT_TRUE(shown(arrow(0)));
            EXPECT_FALSE(shown(arrow(1)));
            EXPECT_EQ(g->psSerialData, "8001");
            // Nothing is stored while the dialog is up.
            EXPECT_FALSE(sim().state.serialPending[0]);
            while (g->isVisible() && ticks < 100) {
                g->timEnter_Timer();
                ++ticks;
                if (ticks <= 32) {
                    EXPECT_EQ(g->picDREQ_Data()->x(), px(120) - 15 * ticks);
                }
            }
            EXPECT_FALSE(g->timEnter()->isActive());
            EXPECT_EQ(g->timEnter()->interval(), 0);
        },
    });
    doubleClick(el("picSDI", 0));
    EXPECT_EQ(driver.openings(), 1);
    EXPECT_EQ(ticks, 32);

    Simulator& s = sim();
    EXPECT_TRUE(s.state.serialPending[0]);
    EXPECT_EQ(s.state.stationSerial[1], 0x80);
    EXPECT_EQ(s.state.stationSerial[0], 0x01);
    EXPECT_EQ(listOf(led(0)), &pictures::ilsLED_G());
    EXPECT_EQ(pictureOf(led(0)), 2);
    EXPECT_FALSE(shown(arrow(0)));
    EXPECT_FALSE(boardWindows().serialGenerator()->pbCancel);

    // The board answers with serial data waiting until the host reads C7.
    startScan(4);
    runCycleOf4();
    EXPECT_EQ(s.chipMemory[addr::control + 2 * 2 + 1], 0x01);
    EXPECT_TRUE(s.state.serialPending[0]);
    EXPECT_EQ(pictureOf(led(0)), 2);
    s.chipMemory[addr::control + 2 * 2] = 0x07;
    runCycleOf4();
    EXPECT_EQ(s.chipMemory[addr::serial + 2 * 2], 0x01);
    EXPECT_EQ(s.chipMemory[addr::serial + 2 * 2 + 1], 0x80);
    EXPECT_FALSE(s.state.serialPending[0]);
    EXPECT_EQ(pictureOf(led(0)), 1);
    EXPECT_EQ(s.chipMemory[addr::control + 2 * 2], 0x00);
    EXPECT_EQ(s.chipMemory[addr::control + 2 * 2 + 1], 0x00);
}

// While the SE LED is lit the input refuses with the popup and the waiting
// word stays; the other board's input still opens, 5100 twips further right
// and numbered 2, and its word goes to its own bytes.
TEST_F(SerialGeneratorTest, LitLedRefusesNewDataAndBoard3OpensFurtherRight)
{
    HardWindow* board = loadCabled();
    driver.script({steps({type("a5c3"), press(0), press(2), scrollOut()})});
    doubleClick(el("picSDI", 0));
    ASSERT_TRUE(sim().state.serialPending[0]);

    doubleClick(el("picSDI", 0));
    EXPECT_EQ(driver.openings(), 1);
    EXPECT_EQ(popupText(), "SEがローレベル(LED点灯)中は入力できません。");
    EXPECT_EQ(sim().state.stationSerial[1], 0xA5);
    EXPECT_EQ(sim().state.stationSerial[0], 0xC3);
    EXPECT_EQ(pictureOf(led(0)), 2);

    QPoint place;
    QString number;
    driver.script({[&](SerialGenerator* g) {
                       place = g->pos();
                       number = g->lblAdr()->text();
                       // The popup goes when the generator opens.
                       EXPECT_TRUE(popupText().isEmpty());
                   },
                   steps({type("0F1e"), press(0), press(2), scrollOut()})});
    doubleClick(el("picSDI", 1));
    EXPECT_EQ(driver.openings(), 2);
    EXPECT_EQ(number, "2");
    EXPECT_EQ(place, QPoint(px(platform::pixelsToTwips(board->x()) + 7500 + 5100),
                            px(platform::pixelsToTwips(board->y()) + 5900)));
    EXPECT_EQ(sim().state.serialStation, 1);
    EXPECT_TRUE(sim().state.serialPending[1]);
    EXPECT_EQ(sim().state.stationSerial[3], 0x0F);
    EXPECT_EQ(sim().state.stationSerial[2], 0x1E);
    EXPECT_EQ(pictureOf(led(1)), 2);
    // Board-2's word is untouched.
    EXPECT_EQ(sim().state.stationSerial[1], 0xA5);
    EXPECT_EQ(sim().state.stationSerial[0], 0xC3);
}

// "Start" takes the text as it stands, also when it changed after "Set":
// the new word is sent while the drawing still shows the old one.
TEST_F(SerialGeneratorTest, StartSendsTheTextAsItStandsWithoutRedrawing)
{
    loadCabled();
    QImage drawn1234, sent;
    driver.script({steps(
        {type("1234"), press(0), inspect([&](SerialGenerator* g) { drawn1234 = drawing(g); }),
         key(Qt::Key_Left), key(Qt::Key_Left), key(Qt::Key_Left), type("abcd"), press(2),
         inspect([&](SerialGenerator* g) { sent = drawing(g); }), scrollOut()})});
    doubleClick(el("picSDI", 0));
    EXPECT_EQ(sim().state.stationSerial[1], 0xAB);
    EXPECT_EQ(sim().state.stationSerial[0], 0xCD);
    EXPECT_EQ(sent, drawn1234);
    // The field keeps the last text (typed case and all) for the next entry.
    EXPECT_EQ(boardWindows().serialGenerator()->txtWriteData()->text(), "abcd");
}

// Ways out without sending: "Cancel", Esc, and the title-bar close while
// the dialog is open or while the drawing scrolls (Esc does nothing then).
// Nothing is stored and the arrow goes; the title-bar close destroys the
// generator, so the next opening starts from "0000" with no drawing, while
// "Cancel" and Esc keep the text and the drawing.
TEST_F(SerialGeneratorTest, CancelPathsStoreNothing)
{
    struct Case {
        const char* name;
        GeneratorDriver::Step way;
        bool destroys;
    };
    const Case cases[] = {
        {"Cancel", press(1), false},
        {"Esc", key(Qt::Key_Escape), false},
        {"title-bar close", [](SerialGenerator* g) { g->close(); }, true},
        {"title-bar close while scrolling",
         [](SerialGenerator* g) {
             QTest::mouseClick(g->cmdAction(2), Qt::LeftButton);
             for (int i = 0; i < 5; ++i)
                 g->timEnter_Timer();
             EXPECT_TRUE(
                 boardWindows().hardWindow()->findChild<QWidget*>("picSerialInt(0)")->isVisible());
             QTest::keyClick(g->txtWriteData(), Qt::Key_Escape);
             EXPECT_TRUE(g->isVisible());
             EXPECT_FALSE(g->pbCancel);
             g->close();
         },
         true},
    };
    loadCabled();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        driver.script({steps({type("beef"), press(0), c.way})});
        doubleClick(el("picSDI", 0));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        expectNothingSent(0);
        EXPECT_EQ(boardWindows().serialGeneratorIfExists() == nullptr, c.destroys);

        QString text;
        QImage picture;
        driver.script({[&](SerialGenerator* g) {
            text = g->txtWriteData()->text();
            picture = drawing(g);
            g->cmdAction_Click(1);
        }});
        doubleClick(el("picSDI", 0));
        QImage blank(kWidth, kHeight, QImage::Format_RGB32);
        blank.fill(Qt::white);
        EXPECT_EQ(text, c.destroys ? "0000" : "beef");
        EXPECT_EQ(picture == blank, c.destroys);
        expectNothingSent(0);
    }
}

} // namespace
} // namespace korvid::test
