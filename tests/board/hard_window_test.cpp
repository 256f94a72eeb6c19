// The board window frmHard driven the way a learner drives it: real mouse
// presses, releases, clicks and double-clicks on the drawn elements, with
// the scan engine stepped by hand in between.

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QMdiArea>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>

#include "board/board_element.h"
#include "board/hard_window.h"
#include "platform/qt/platform.h"
#include "resources/board_pictures.h"
#include "shell/program_windows.h"
#include "shell/shell_test_support.h"
#include "winkit/window_parts.h"

namespace korvid::test {
namespace {

// Drives the board window through real mouse events and checks the drawn elements and the shared
// simulator state after each gesture, stepping the scan engine by hand in between. The fixture
// rebuilds the window from the settings record on each loadBoard() call. Elements are found by
// object name in the form "array(index)", and a widget's "tag" and "picture" properties stand for
// its switch state and its drawn picture. Because sim() is shared, state set in one loop pass is
// still there in the next unless a test clears it. The lookups use boardWindows().hardWindow(), so
// loadBoard() must run before any element is read.
QString name(const char* array, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

QString tagOf(const QWidget* w)
{
    return w->property("tag").toString();
}

int pictureOf(const QWidget* w)
{
    return w->property("picture").toInt();
}

// The cable a satellite connector takes (Board-4's lower connector none).
constexpr int kCableAtConnector[] = {0, 1, 1, 2, 2, -1};

// Every test rebuilds the window with loadBoard() after writing the settings it needs, then acts
// through el() lookups and the mouse helpers. Chip memory and engine state live in sim() and
// outlast each window.
class BoardWindowTest : public ShellTest {
protected:
    // The board window loaded afresh from the settings record as it stands,
    // inside a shown main window whose tick the test runs itself. The load
    // turns the stored list positions into SAs, so they are stored anew
    // every time: Board-2 at SA 1, Board-3 (cascaded) at SA 2, Board-1 at
    // SA 3, Board-4 at SA 4.
    HardWindow* loadBoard()
    {
        // The list is written again before every load because loading replaces it with SAs.
        // Without this a second loadBoard() would read SAs as list positions.
        sim().settings.stationAddress = {0, 2, 3};
        MainWindow* main = shownMainWindow();
        main->resize(1280, 1000);
        // Destroying first makes hardWindow() hand back a new window that reads the settings just
        // written. Reusing the old window would keep its earlier switches and cables.
        boardWindows().destroyHardWindow();
        return boardWindows().hardWindow();
    }

    // The element named name; a missing one fails the test and gives a
    // stand-in that takes every event harmlessly.
    QWidget* el(const QString& elementName)
    {
        // findChild searches all descendants, so this finds elements nested inside the panels too.
        QWidget* w = boardWindows().hardWindow()->findChild<QWidget*>(elementName);
        if (w == nullptr) {
            ADD_FAILURE() << "no element " << elementName.toStdString();
            if (!missing_)
                missing_ = new QWidget;
            return missing_;
        }
        return w;
    }
    // Builds the name as "array(index)"; for example ("picPI", 3) looks up "picPI(3)".
    QWidget* el(const char* array, int index) { return el(name(array, index)); }
    QWidget* el(const char* single) { return el(QString::fromLatin1(single)); }

    BoardCaption* caption(const QString& elementName)
    {
        auto* c = boardWindows().hardWindow()->findChild<BoardCaption*>(elementName);
        if (c == nullptr)
            ADD_FAILURE() << "no caption " << elementName.toStdString();
        return c;
    }
    QString captionText(const QString& elementName)
    {
        BoardCaption* c = caption(elementName);
        // The marker text lets the comparison fail with a message instead of dereferencing null.
        return c ? c->text() : QStringLiteral("<missing>");
    }

    // Tests visibility relative to the board window rather than the screen, so a check does not
    // depend on whether the window itself is on screen.
    bool shown(QWidget* w) { return w->isVisibleTo(boardWindows().hardWindow()); }

    // A user's double-click up to its second press: the button is still down.
    static void pressByDoubleClick(QWidget* w)
    {
        // The first press and release come before the double-click event, as a user's two quick
        // presses would. The final release is left to the caller so a push switch can be checked
        // while it is held.
        QTest::mousePress(w, Qt::LeftButton);
        QTest::mouseRelease(w, Qt::LeftButton);
        QTest::mouseDClick(w, Qt::LeftButton);
    }
    static void release(QWidget* w) { QTest::mouseRelease(w, Qt::LeftButton); }
    static void doubleClick(QWidget* w)
    {
        pressByDoubleClick(w);
        release(w);
    }
    // A single press and release with no double-click event, which double-click elements must
    // ignore.
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

    // Power-on registers, then a repeating scan of SAs 1 to 4 from the next step.
    static void startScan()
    {
        sim().resetRegisters();
        // Writing SCR after the register reset makes the scan start from a known register image.
        sim().chipMemory[addr::SCR] = 0x04;
    }
    static void runCycle()
    {
        // Four steps make one pass over SAs 1 to 4, one step per SA.
        for (int i = 0; i < 4; ++i)
            sim().simulationStep();
    }
    static void setMemoryWord(int a, int word)
    {
        // Stores the word little-endian: 0x8001 at a puts 0x01 at a and 0x80 at a+1. memoryWord
        // below reads it back the same way.
        sim().chipMemory[a] = static_cast<std::uint8_t>(word & 0xFF);
        sim().chipMemory[a + 1] = static_cast<std::uint8_t>(word >> 8);
    }
    static int memoryWord(int a) { return sim().chipMemory[a] | (sim().chipMemory[a + 1] << 8); }

    // The cable-end pictures and the connectors' state texts against the
    // line state.
    void expectLineDrawnAsPlugged()
    {
        const BoardState& b = sim().board;
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(testing::Message() << "cable " << k);
            // Cable-end pictures: upper end 1 when unplugged and 2 when plugged, lower end 3 and
            // 4.
            EXPECT_EQ(pictureOf(el("picCableUp", k)), b.cablePlugged[k] ? 2 : 1);
            EXPECT_EQ(pictureOf(el("picCableDn", k)), b.cablePlugged[k] ? 4 : 3);
        }
        for (int c = 0; c < 2; ++c) {
            // Only cable 0 reaches Board-1's RXD connectors, and only the one it sits in counts as
            // holding it.
            const bool holds = b.cablePlugged[0] && b.cable0Connector == c;
            EXPECT_EQ(tagOf(el("picBOARD1_RXD", c)) == "1", holds) << "RXD" << c + 1;
        }
        // Stops at 5, so Board-4's lower connector (table entry -1) is never used to index
        // cablePlugged.
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(tagOf(el("picBOARD2_RXD", i)) == "1", b.cablePlugged[kCableAtConnector[i]])
                << "connector " << i;
        }
    }

    // Terminators 0 to 4 shown (bit t), each with its "Rt" label.
    void expectTerminators(unsigned shownMask)
    {
        // Bit t of the mask is terminator t. For example, 0b10001 expects terminators 0 and 4
        // only, with their labels.
        for (int t = 0; t < 5; ++t) {
            const bool want = (shownMask >> t) & 1;
            EXPECT_EQ(shown(el("picTermR", t)), want) << "terminator " << t;
            EXPECT_EQ(shown(el("lblRt", t)), want) << "label of terminator " << t;
        }
    }

private:
    // Made on first need by el() and kept between lookups.
    QPointer<QWidget> missing_;
};

// ---------------------------------------------------------------------------
// Load

TEST_F(BoardWindowTest, LoadAppliesCablesCascadeAndPinModeToTheWindow)
{
    // widthTwips is the expected window width before px() converts it for the comparison with
    // width().
    struct Case {
        std::int16_t cables;
        std::int16_t cascade;
        std::int16_t ios;
        int widthTwips;
    };
    // In these cases the window is wide when cascade is 1 or ios is 6 or 7, and narrow otherwise;
    // for example {1, 0, 5} stays at 7890.
    const Case cases[] = {
        {0, 0, 0, 7890}, {1, 0, 0, 7890},  {0, 1, 0, 13330}, {1, 1, 0, 13330},
        {1, 0, 5, 7890}, {0, 0, 6, 13330}, {1, 1, 7, 13330}, {0, 0, 7, 13330},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "cables " << c.cables << " cascade " << c.cascade << " ios " << c.ios);
        Simulator& s = sim();
        s.settings.cableConnection = c.cables;
        s.settings.cascadeMode = c.cascade;
        s.settings.board4IOS = c.ios;
        HardWindow* board = loadBoard();

        EXPECT_TRUE(board->isVisible());
        EXPECT_EQ(board->width(), px(c.widthTwips));
        const bool cascade = c.cascade == 1;
        EXPECT_EQ(s.board.cascadePlugged, cascade);
        EXPECT_EQ(shown(el("picBoard", 2)), cascade);
        EXPECT_EQ(shown(el("picShadow", 2)), cascade);
        EXPECT_EQ(shown(el("picBridge")), cascade);
        // The Board-3 panel's tag carries the cascade state as "1" alongside its visibility.
        EXPECT_EQ(tagOf(el("picBoard", 2)) == "1", cascade);
        EXPECT_FALSE(shown(el("picBoard", 4)));
        EXPECT_FALSE(shown(el("picShadow", 4)));
        // Ios 6 and 7 both show panel 6, but only 7 shows counter 24.
        EXPECT_EQ(shown(el("picBoard", 6)), c.ios >= 6);
        EXPECT_EQ(shown(el("picShadow", 6)), c.ios >= 6);
        EXPECT_EQ(shown(el("picCounter", 24)), c.ios == 7);
        // Panels 0, 1, 3 and 5 are shown in every case.
        for (int p : {0, 1, 3, 5}) {
            EXPECT_TRUE(shown(el("picBoard", p))) << p;
            EXPECT_TRUE(shown(el("picShadow", p))) << p;
        }

        const bool plugged = c.cables == 1;
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(s.board.cablePlugged[k], plugged) << "cable " << k;
        // A fresh load always puts cable 0 at the first RXD connector, whether or not it is
        // plugged.
        EXPECT_EQ(s.board.cable0Connector, 0);
        expectLineDrawnAsPlugged();
        if (plugged) {
            // 24 is the upper end's height level with RXD1; the cable-zero test checks 62 for
            // RXD2.
            EXPECT_EQ(el("picCableUp", 0)->y(), 24);
            expectTerminators(0b10001); // RXD1 and Board-4
        } else {
            expectTerminators(0b11111); // as laid out, until the first cable change
        }

        // ASSERT stops at the first wrong pin rather than reporting all 64.
        for (int i = 0; i < 64; ++i) { // Board-4's pins follow its pin mode
            ASSERT_EQ(tagOf(el("picPI", i)), "I0") << i;
            ASSERT_EQ(pictureOf(el("picPI", i)), 1) << i;
        }
    }
}

TEST_F(BoardWindowTest, PanelsSitInPlaceWithShadowsBehindThemFiveBelowRight)
{
    struct Place {
        int left, top, width, height;
    };
    // Rows follow panel index 0 to 6 and give left, top, width and height before px() conversion.
    const Place places[kPanelCount] = {
        {1770, 150, 4725, 2535},  {1770, 6120, 5895, 2895}, {7950, 6120, 5145, 2895},
        {1770, 2940, 5655, 2925}, {7950, 2940, 5145, 2925}, {1770, 9270, 5895, 2835},
        {8070, 9270, 5010, 2820},
    };
    // Cascade and ios 7 show every panel, so all seven can be measured.
    sim().settings.cascadeMode = 1;
    sim().settings.board4IOS = 7;
    loadBoard();
    int frontmostShadow = -1;
    int backmostPanel = 1 << 30;
    for (int p = 0; p < kPanelCount; ++p) {
        SCOPED_TRACE(p);
        QWidget* panel = el("picBoard", p);
        QWidget* shadow = el("picShadow", p);
        const Place& pl = places[p];
        EXPECT_EQ(panel->geometry(), QRect(px(pl.left), px(pl.top), px(pl.width), px(pl.height)));
        // The shadow is the panel's rectangle moved 5 pixels right and 5 down.
        EXPECT_EQ(shadow->geometry(), panel->geometry().translated(5, 5));
        EXPECT_EQ(shadow->parentWidget(), panel->parentWidget());
        // children() is in stacking order, since raise() moves a widget to the end. A lower index
        // is therefore further back.
        const QObjectList& stack = panel->parentWidget()->children();
        frontmostShadow = std::max(frontmostShadow, static_cast<int>(stack.indexOf(shadow)));
        backmostPanel = std::min(backmostPanel, static_cast<int>(stack.indexOf(panel)));
    }
    // Comparing the frontmost shadow with the backmost panel proves the stacking for all panel and
    // shadow pairs at once.
    EXPECT_LT(frontmostShadow, backmostPanel) << "every shadow lies behind every panel";
}

TEST_F(BoardWindowTest, StoredTransferModeSetsJumpersLabelsAndPulseTransformers)
{
    struct Case {
        std::int16_t transferMode;
        bool half;
    };
    // Only mode 1 is half duplex; 0, 2 and the out-of-range -1 all load as full.
    const Case cases[] = {{0, false}, {1, true}, {2, false}, {-1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.transferMode);
        sim().settings.transferMode[0] = c.transferMode;
        loadBoard();
        EXPECT_EQ(sim().state.duplexJumper, c.half ? 0x00 : 0x10);
        // Each of the four jumpers' caption and picture follows the mode.
        for (int j = 0; j < 4; ++j) {
            EXPECT_EQ(captionText(name("lblHF", j)), c.half ? "JMP-H" : "JMP-F") << j;
            EXPECT_EQ(pictureOf(el("picJumper", j)), c.half ? 2 : 1) << j;
        }
        // Even transformers are always shown; odd ones only in full duplex, so half duplex leaves
        // 0, 2, 4, 6 and 8.
        for (int t = 0; t < 10; ++t)
            EXPECT_EQ(shown(el("picPTR", t)), t % 2 == 0 || !c.half) << "transformer " << t;
    }
}

// Switches set on one window are all off again in the next one.
TEST_F(BoardWindowTest, ANewWindowStartsWithEverySwitchOff)
{
    // Cascade is on so that Board-3 and pins 64 to 79 exist and can be switched.
    sim().settings.cascadeMode = 1;
    loadBoard();
    for (int i : {0, 17, 40, 64, 79})
        click(el("picPI", i));
    doubleClick(el("picSSA", 0));
    doubleClick(el("picSSB", 2));
    doubleClick(el("picBPSS"));
    // These guards show that the gestures took effect before the reload, so the later off states
    // are not just the untouched defaults.
    ASSERT_EQ(tagOf(el("picPI", 40)), "I1");
    ASSERT_TRUE(sim().board.ssbOn[2]);

    loadBoard();
    // With cascade on the window has 80 pins; all must be back to "I0" with picture 1.
    for (int i = 0; i < 80; ++i) {
        ASSERT_EQ(tagOf(el("picPI", i)), "I0") << i;
        ASSERT_EQ(pictureOf(el("picPI", i)), 1) << i;
    }
    for (int s : {0, 1, 2, 4}) {
        EXPECT_EQ(tagOf(el("picSSA", s)), "0") << s;
        EXPECT_EQ(tagOf(el("picSSB", s)), "0") << s;
        EXPECT_EQ(pictureOf(el("picSSA", s)), 3) << s;
        EXPECT_EQ(pictureOf(el("picSSB", s)), 3) << s;
        EXPECT_FALSE(sim().board.ssbOn[s]) << s;
    }
    // EXPECT_NE permits any tag other than "1"; picture 3 and the "BPSS-L" caption mark the off
    // state.
    EXPECT_NE(tagOf(el("picBPSS")), "1");
    EXPECT_EQ(pictureOf(el("picBPSS")), 3);
    EXPECT_EQ(captionText("lblPBPSS"), "BPSS-L");
}

// ---------------------------------------------------------------------------
// Cables, cascade and terminators

// Each connector takes a double-click and each cable end a click; the other
// gesture's single click does nothing, and a double-click on a cable end is
// one click.
TEST_F(BoardWindowTest, EachConnectorAndCableEndPlugsAndUnplugsItsCable)
{
    struct Case {
        const char* element;
        int cable;
        bool clickElement; // a cable end
    };
    // Connector cases use the Board-2 mapping of kCableAtConnector: connectors 1 and 2 take cable
    // 1, and 3 and 4 take cable 2.
    const Case cases[] = {
        {"picBOARD1_RXD(0)", 0, false}, {"picBOARD1_RXD(1)", 0, false},
        {"picBOARD2_RXD(0)", 0, false}, {"picBOARD2_RXD(1)", 1, false},
        {"picBOARD2_RXD(2)", 1, false}, {"picBOARD2_RXD(3)", 2, false},
        {"picBOARD2_RXD(4)", 2, false}, {"picCableUp(0)", 0, true},
        {"picCableUp(1)", 1, true},     {"picCableUp(2)", 2, true},
        {"picCableDn(0)", 0, true},     {"picCableDn(1)", 1, true},
        {"picCableDn(2)", 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        // Each case starts from a fresh load so the previous case's cable does not carry over.
        loadBoard(); // no cable plugged
        const auto& plugged = sim().board.cablePlugged;
        QWidget* w = el(QString::fromLatin1(c.element));
        // Checks both that only the tested cable changed and that every picture and connector tag
        // matches the line state.
        auto onlyCable = [&](bool on) {
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(plugged[k], k == c.cable && on) << "cable " << k;
            expectLineDrawnAsPlugged();
        };

        if (c.clickElement) {
            // A click plugs the cable at a cable end. The double-click that follows counts as one
            // more click and unplugs it again.
            click(w);
            onlyCable(true);
            doubleClick(w);
            onlyCable(false);
        } else {
            // On a connector the lone click must change nothing; only the double-click toggles.
            click(w);
            onlyCable(false);
            doubleClick(w);
            onlyCable(true);
            doubleClick(w);
            onlyCable(false);
        }
    }
}

TEST_F(BoardWindowTest, CableZeroMovesBetweenRxdConnectorsAndReplugsWhereItWas)
{
    loadBoard();
    const BoardState& b = sim().board;
    QWidget* upperEnd = el("picCableUp", 0);

    // Plugging at RXD1 terminates RXD1 (bit 0) and Board-1 (bit 3), since cable 0 alone ends at
    // Board-1.
    doubleClick(el("picBOARD1_RXD", 0));
    EXPECT_TRUE(b.cablePlugged[0]);
    EXPECT_EQ(b.cable0Connector, 0);
    EXPECT_EQ(upperEnd->y(), 24);
    expectTerminators(0b01001); // RXD1, Board-1

    // RXD1 -> RXD2 in one step: still plugged.
    doubleClick(el("picBOARD1_RXD", 1));
    // The connector index changes without an unplugged state in between, and the upper end moves
    // down to RXD2's level.
    EXPECT_TRUE(b.cablePlugged[0]);
    EXPECT_EQ(b.cable0Connector, 1);
    EXPECT_EQ(upperEnd->y(), 62);
    expectTerminators(0b01010); // RXD2, Board-1
    expectLineDrawnAsPlugged();

    // The holding connector unplugs; the upper end stays level with it and
    // a click on it plugs the cable back there.
    doubleClick(el("picBOARD1_RXD", 1));
    // cable0Connector keeps its old value after the unplug, which is why the click below plugs
    // back into RXD2.
    EXPECT_FALSE(b.cablePlugged[0]);
    EXPECT_EQ(b.cable0Connector, 1);
    EXPECT_EQ(upperEnd->y(), 62);
    // All terminators vanish once nothing is plugged.
    expectTerminators(0b00000);
    click(upperEnd);
    EXPECT_TRUE(b.cablePlugged[0]);
    EXPECT_EQ(b.cable0Connector, 1);
    EXPECT_EQ(upperEnd->y(), 62);
    expectTerminators(0b01010);

    // Unplugged and replugged at Board-1: back at RXD2.
    doubleClick(el("picBOARD2_RXD", 0));
    EXPECT_FALSE(b.cablePlugged[0]);
    doubleClick(el("picBOARD2_RXD", 0));
    EXPECT_TRUE(b.cablePlugged[0]);
    EXPECT_EQ(b.cable0Connector, 1);
    EXPECT_EQ(upperEnd->y(), 62);
    // Only the holding connector's tag is "1"; RXD1 stays "0".
    EXPECT_EQ(tagOf(el("picBOARD1_RXD", 1)), "1");
    EXPECT_EQ(tagOf(el("picBOARD1_RXD", 0)), "0");
    expectTerminators(0b01010);
}

// The line is terminated at the Center-Board connector holding cable 0 and
// at the last board of the unbroken run of plugged cables: Board-1 (3),
// Board-2 (2) or Board-4 (4). Cables behind a gap do not count. Board-4's
// lower connector takes no cable but places the terminators all the same.
TEST_F(BoardWindowTest, TerminatorsSitAtBothEndsOfTheUnbrokenChain)
{
    struct Case {
        bool c0, c1, c2;
        unsigned terminators;
    };
    // {true, false, true} gives the same answer as cable 0 alone, because cable 2 lies behind the
    // gap. Any case without cable 0 has no terminators.
    const Case cases[] = {
        {false, false, false, 0b00000}, {true, false, false, 0b01001}, {true, true, false, 0b00101},
        {true, true, true, 0b10001},    {true, false, true, 0b01001},  {false, true, true, 0b00000},
        {false, false, true, 0b00000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.c0 << c.c1 << c.c2);
        loadBoard();
        // A fresh load shows all five terminators until the first cable change recomputes them.
        expectTerminators(0b11111); // all five as laid out
        if (c.c0)
            doubleClick(el("picBOARD1_RXD", 0));
        if (c.c1)
            doubleClick(el("picBOARD2_RXD", 1));
        if (c.c2)
            doubleClick(el("picBOARD2_RXD", 3));
        const std::array<bool, 3> plugged{c.c0, c.c1, c.c2};
        ASSERT_EQ(sim().board.cablePlugged, plugged);
        // With nothing plugged no cable change has happened yet, so the layout still shows all
        // five; the check waits for the connector double-click below.
        if (plugged != std::array<bool, 3>{}) {
            expectTerminators(c.terminators);
        }

        // No cable moves here, but the terminators are placed from the current chain. In the
        // all-unplugged case this is the first placement, turning 0b11111 into 0b00000.
        doubleClick(el("picBOARD2_RXD", 5));
        EXPECT_EQ(sim().board.cablePlugged, plugged);
        expectTerminators(c.terminators);
        expectLineDrawnAsPlugged();
    }
}

TEST_F(BoardWindowTest, CascadeShowsBoard3AndNarrowsOnUnplugUnlessTheMotorShows)
{
    for (std::int16_t ios : {0, 5, 6, 7}) {
        SCOPED_TRACE(ios);
        sim().settings.board4IOS = ios;
        HardWindow* board = loadBoard();
        // Ios 6 and 7 keep the window wide even without cascade; 0 and 5 rest at the narrow width.
        const int restingWidth = px(ios > 5 ? 13330 : 7890);
        ASSERT_EQ(board->width(), restingWidth);

        // Plugging by the first panel connector; the later unplug uses the bridge instead, so both
        // elements are covered.
        doubleClick(el("picFConn", 0));
        EXPECT_TRUE(sim().board.cascadePlugged);
        EXPECT_TRUE(shown(el("picBoard", 2)));
        EXPECT_TRUE(shown(el("picShadow", 2)));
        EXPECT_TRUE(shown(el("picBridge")));
        EXPECT_EQ(tagOf(el("picBoard", 2)), "1");
        EXPECT_EQ(board->width(), px(13330));
        expectTerminators(0b11111); // a cascade change places no terminator

        // Pin 16 is Board-3's first input and lands in DI byte 2, bit 0.
        click(el("picPI", 16)); // Board-3's inputs stay while it is away
        doubleClick(el("picBridge"));
        EXPECT_FALSE(sim().board.cascadePlugged);
        EXPECT_FALSE(shown(el("picBoard", 2)));
        EXPECT_FALSE(shown(el("picShadow", 2)));
        EXPECT_FALSE(shown(el("picBridge")));
        EXPECT_NE(tagOf(el("picBoard", 2)), "1");
        EXPECT_EQ(board->width(), restingWidth);
        expectTerminators(0b11111);

        doubleClick(el("picFConn", 0));
        EXPECT_TRUE(shown(el("picBoard", 2)));
        EXPECT_EQ(tagOf(el("picPI", 16)), "I1");
        // The pin's DI bit is still set after Board-3 was hidden and shown again.
        EXPECT_EQ(sim().state.stationDI[2], 0x01);
        // DI state lives in the shared simulator, so it is cleared here or the next ios pass would
        // start with pin 16 on.
        sim().state.stationDI.fill(0);
    }
}

// ---------------------------------------------------------------------------
// Push switches

// A single click does nothing; a double-click presses the button and it is
// held until the mouse button comes up.
TEST_F(BoardWindowTest, ResetAndClearButtonsHoldFromTheDoubleClickUntilTheRelease)
{
    struct Case {
        const char* element;
        int released, pressed;
        const bool* held;
        std::int32_t* doWord;
    };
    EngineState& st = sim().state;
    // Resets use pictures 1 (up) and 2 (down); clear buttons use 3 and 4. Index 5 reaches
    // Board-4's own flags rather than the boardReset array.
    const Case cases[] = {
        {"picReset(1)", 1, 2, &st.boardReset[1], &st.boardDO[1]},
        {"picReset(2)", 1, 2, &st.boardReset[2], &st.boardDO[2]},
        {"picReset(3)", 1, 2, &st.boardReset[3], &st.boardDO[3]},
        {"picReset(5)", 1, 2, &st.board4Reset, &st.board4DO},
        {"picCLR(0)", 3, 4, &st.boardDOClear[1], &st.boardDO[1]},
        {"picCLR(1)", 3, 4, &st.boardDOClear[2], &st.boardDO[2]},
        {"picCLR(2)", 3, 4, &st.boardDOClear[3], &st.boardDO[3]},
        {"picCLR(4)", 3, 4, &st.board4IOClear, &st.board4DO},
    };
    sim().settings.cascadeMode = 1; // Board-3's buttons shown
    loadBoard();
    // Board-3 has no clear button here, so the list skips index 3.
    EXPECT_EQ(boardWindows().hardWindow()->findChild<QWidget*>("picCLR(3)"), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        QWidget* button = el(QString::fromLatin1(c.element));
        *c.doWord = 0x1234;

        // A marker DO word shows the lone click clears nothing.
        click(button);
        EXPECT_FALSE(*c.held);
        EXPECT_EQ(pictureOf(button), c.released);
        EXPECT_EQ(*c.doWord, 0x1234);

        // The press clears the board's DO word at once, before any scan step.
        pressByDoubleClick(button);
        EXPECT_TRUE(*c.held);
        EXPECT_EQ(pictureOf(button), c.pressed);
        EXPECT_EQ(*c.doWord, 0);
        sim().simulationStep(); // ticks go on while it is held
        EXPECT_TRUE(*c.held);

        release(button);
        EXPECT_FALSE(*c.held);
        EXPECT_EQ(pictureOf(button), c.released);
    }
}

TEST_F(BoardWindowTest, CenterBoardResetStopsTheScanAndRestoresThePowerOnRegisters)
{
    for (std::int16_t transferMode : {0, 1}) {
        SCOPED_TRACE(transferMode);
        // Clearing chip memory first lets the zero check below catch any byte left behind.
        sim().chipMemory.fill(0);
        sim().settings.transferMode[0] = transferMode;
        sim().settings.cableConnection = 1;
        loadBoard();
        Simulator& s = sim();
        startScan();
        // Non-zero interrupt register bytes give the reset something to clear.
        s.chipMemory[addr::INT0R + 1] = 0x80;
        s.chipMemory[addr::INT1R + 1] = 0x80;
        // Two steps are enough for the loop flag and the scan LED to come on.
        s.simulationStep();
        s.simulationStep();
        ASSERT_TRUE(s.state.scanLoopActive);
        ASSERT_EQ(tagOf(el("picScanLed")), "1");
        QWidget* reset = el("picReset", 0);

        click(reset);
        EXPECT_TRUE(s.state.scanLoopActive);
        EXPECT_EQ(pictureOf(reset), 1);

        pressByDoubleClick(reset);
        EXPECT_EQ(pictureOf(reset), 2);
        EXPECT_FALSE(s.state.scanLoopActive);
        EXPECT_FALSE(s.state.scanOnceActive);
        EXPECT_EQ(s.state.scanSA, 0);
        EXPECT_EQ(tagOf(el("picScanLed")), "0");
        EXPECT_EQ(pictureOf(el("picScanLed")), 1);
        // Every byte from SCR up to 0x58D must read zero; BCR and the ident byte are checked apart
        // for their reset values.
        for (int a = addr::SCR; a <= 0x58D; ++a)
            EXPECT_EQ(s.chipMemory[a], 0) << std::hex << a;
        EXPECT_EQ(memoryWord(addr::BCR), 0x0013);
        EXPECT_EQ(s.chipMemory[addr::ident], 'Z');
        // The reset keeps the duplex jumper as loaded for each transfer mode.
        EXPECT_EQ(s.state.duplexJumper, transferMode == 1 ? 0x00 : 0x10);

        // No step changes chip memory until SCR is written again.
        const auto memory = s.chipMemory;
        runCycle();
        runCycle();
        EXPECT_EQ(s.chipMemory, memory);
        EXPECT_FALSE(s.state.scanLoopActive);
        EXPECT_EQ(tagOf(el("picScanLed")), "0");

        // Releasing does not restart the scan or alter the restored BCR.
        release(reset);
        EXPECT_EQ(pictureOf(reset), 1);
        EXPECT_EQ(memoryWord(addr::BCR), 0x0013);
    }
}

TEST_F(BoardWindowTest, Board1ResetDarkensItsOutputsAndMonLedAndMissesScansWhileHeld)
{
    sim().settings.cableConnection = 1; // Board-1 at SA 3
    loadBoard();
    Simulator& s = sim();
    startScan();
    // Board-1 is SA 3, so its DO word sits at dataOut + 6. 0x8001 lights its bits 0 and 15, which
    // are picPO 32 and 47.
    setMemoryWord(addr::dataOut + 2 * 3, 0x8001);
    runCycle();
    ASSERT_EQ(s.state.boardDO[3], 0x8001);
    ASSERT_EQ(pictureOf(el("picPO", 32)), 2);
    ASSERT_EQ(pictureOf(el("picPO", 47)), 2);
    ASSERT_EQ(pictureOf(el("picMON_LED40")), 2);

    QWidget* reset = el("picReset", 3);
    // Holding the reset zeroes the DO word and darkens all 16 Board-1 LEDs, 32 to 47, and its
    // monitor LED.
    pressByDoubleClick(reset);
    EXPECT_EQ(s.state.boardDO[3], 0);
    for (int i = 32; i < 48; ++i)
        EXPECT_EQ(pictureOf(el("picPO", i)), 1) << i;
    EXPECT_EQ(pictureOf(el("picMON_LED40")), 1);

    runCycle(); // Board-1 does not answer while its reset is held
    // Bit 0x04 in the high byte of SA 3's control word marks the missed answer.
    EXPECT_NE(s.chipMemory[addr::control + 2 * 3 + 1] & 0x04, 0);
    EXPECT_EQ(s.state.boardDO[3], 0);
    EXPECT_EQ(pictureOf(el("picPO", 47)), 1);

    release(reset);
    runCycle();
    // After the release one cycle delivers the word again, since the scan kept running meanwhile.
    EXPECT_EQ(s.state.boardDO[3], 0x8001);
    EXPECT_EQ(pictureOf(el("picPO", 32)), 2);
    EXPECT_EQ(pictureOf(el("picPO", 47)), 2);
}

TEST_F(BoardWindowTest, CountersCountOnTheReleaseAndWrapAfterFFFF)
{
    sim().settings.cascadeMode = 1; // Board-3's counters 6 to 11 shown
    loadBoard();
    // Counter i occupies bytes 2i (low) and 2i+1 (high) of stationCounters.
    auto& counters = sim().state.stationCounters;
    for (int i : {0, 5, 6, 11}) {
        SCOPED_TRACE(i);
        counters.fill(0);
        QWidget* button = el("picCounter", i);
        auto expectCount = [&](int value) {
            EXPECT_EQ(counters[2 * i] | (counters[2 * i + 1] << 8), value);
            int others = 0;
            // 50 bytes cover 25 counters; the sum of all bytes not in counter i must stay zero.
            for (int b = 0; b < 50; ++b)
                others += (b / 2 != i) ? counters[b] : 0;
            EXPECT_EQ(others, 0) << "another counter moved";
        };

        // The press only changes the picture; the count goes up on the release.
        QTest::mousePress(button, Qt::LeftButton);
        EXPECT_EQ(pictureOf(button), 2);
        expectCount(0);
        QTest::mouseRelease(button, Qt::LeftButton);
        EXPECT_EQ(pictureOf(button), 1);
        expectCount(1);

        // One release plus 255 clicks makes 256 counts, so the low byte has wrapped into the high
        // byte: 0x0100.
        for (int n = 1; n < 256; ++n)
            click(button);
        expectCount(0x0100);

        // At 0xFFFF one more count wraps the 16-bit value to 0.
        counters[2 * i] = 0xFF;
        counters[2 * i + 1] = 0xFF;
        click(button);
        expectCount(0x0000);
    }
}

// Board-4's 12-bit counter shows in bits 0 to 11 of its DI word; its clear
// input clears only in counter mode 0; its reset clears it too.
TEST_F(BoardWindowTest, Board4CounterCopiesTwelveBitsAndClearsOnlyInCounterModeZero)
{
    for (std::int16_t mode : {0, 1, 3}) {
        SCOPED_TRACE(mode);
        Simulator& s = sim();
        // Ios 7 shows counter 24 and its clear input, counter 25.
        s.settings.board4IOS = 7;
        s.settings.board4CounterMode = mode;
        loadBoard();
        auto& c = s.state.stationCounters;
        auto& di = s.state.stationDI;
        QWidget* count = el("picCounter", 24);
        QWidget* clear = el("picCounter", 25);
        ASSERT_TRUE(shown(count));
        // DI bytes 8 and 9 are Board-4's word. 0xA0 sets bits 13 and 15 so the test can see that
        // copying the count into bits 0 to 11 keeps them.
        di[8] = 0x00;
        di[9] = 0xA0; // input pins 1 and 3 (DI bits 13, 15)
        c[48] = 0xFE;
        c[49] = 0x0F;

        // 0x0FFE counts to 0x0FFF, which fills bits 0 to 11: byte 8 becomes 0xFF and byte 9
        // becomes 0xA0 | 0x0F = 0xAF.
        click(count);
        EXPECT_EQ(c[48], 0xFF);
        EXPECT_EQ(c[49], 0x0F);
        EXPECT_EQ(di[8], 0xFF);
        EXPECT_EQ(di[9], 0xAF);
        click(count);
        EXPECT_EQ(c[48], 0x00);
        EXPECT_EQ(c[49], 0x10); // the counter runs on past 0FFFH ...
        EXPECT_EQ(di[8], 0x00);
        EXPECT_EQ(di[9], 0xA0); // ... the DI word shows it modulo 4096
        click(count);
        EXPECT_EQ(di[8], 0x01);
        EXPECT_EQ(di[9], 0xA0);

        // A press is enough to clear in mode 0; the release must not add a count.
        QTest::mousePress(clear, Qt::LeftButton);
        EXPECT_EQ(pictureOf(clear), 2);
        if (mode == 0) {
            EXPECT_EQ(c[48] | (c[49] << 8), 0);
            EXPECT_EQ(di[8], 0x00);
        } else {
            // Modes 1 and 3 ignore the clear, so the count stays at 0x1001 and DI shows 0x001.
            EXPECT_EQ(c[48] | (c[49] << 8), 0x1001);
            EXPECT_EQ(di[8], 0x01);
        }
        EXPECT_EQ(di[9], 0xA0);
        QTest::mouseRelease(clear, Qt::LeftButton);
        EXPECT_EQ(pictureOf(clear), 1);
        EXPECT_EQ(c[48] | (c[49] << 8), mode == 0 ? 0 : 0x1001) << "the clear input never counts";

        // From 0xFFFF the 16-bit count wraps to 0, and the DI copy follows.
        c[48] = 0xFF;
        c[49] = 0xFF;
        click(count);
        EXPECT_EQ(c[48] | (c[49] << 8), 0);
        EXPECT_EQ(di[8], 0x00);
        EXPECT_EQ(di[9], 0xA0);

        click(count);
        click(count);
        // Two counts first give the reset a non-zero counter to clear.
        pressByDoubleClick(el("picReset", 5));
        EXPECT_TRUE(s.state.board4Reset);
        EXPECT_EQ(c[48] | (c[49] << 8), 0);
        EXPECT_EQ(di[8], 0x00);
        EXPECT_EQ(di[9], 0xA0);
        release(el("picReset", 5));
        EXPECT_FALSE(s.state.board4Reset);
    }
}

TEST_F(BoardWindowTest, NoiseButtonIsHeldBetweenPressAndRelease)
{
    sim().settings.cableConnection = 1;
    loadBoard();
    EngineState& st = sim().state;
    startScan();
    QWidget* noise = el("picNoise");

    // A plain press is enough here, unlike the double-click push switches.
    QTest::mousePress(noise, Qt::LeftButton);
    EXPECT_TRUE(st.noiseHeld);
    EXPECT_EQ(st.noiseDelay, 500);
    EXPECT_EQ(pictureOf(noise), 2);
    // Each step lowers the delay by one, so three steps take 500 to 497.
    for (int i = 0; i < 3; ++i)
        sim().simulationStep(); // the engine runs the quiet time down
    EXPECT_TRUE(st.noiseHeld);
    ASSERT_EQ(st.noiseDelay, 497);

    QTest::mouseRelease(noise, Qt::LeftButton);
    EXPECT_FALSE(st.noiseHeld);
    EXPECT_EQ(st.noiseDelay, 497) << "the release keeps the delay";
    EXPECT_EQ(pictureOf(noise), 1);
}

// ---------------------------------------------------------------------------
// DIP switches

TEST_F(BoardWindowTest, DiSwitchTogglesOnlyItsOwnBit)
{
    struct Case {
        int pin;
        std::int16_t ios;
        int byte;
        std::uint8_t mask;
    };
    // Pin p of boards 1 to 3 is DI byte p / 8, bit p % 8; for example pin 17 gives byte 2, mask
    // 0x02. In mode 7, pin 64 is bit 12 of bytes 8 and 9, so byte 9, mask 0x10.
    const Case cases[] = {
        {0, 0, 0, 0x01},  {17, 0, 2, 0x02}, {47, 0, 5, 0x80}, {64, 0, 8, 0x01},
        {79, 0, 9, 0x80}, {64, 7, 9, 0x10}, {67, 7, 9, 0x80}, // mode 7: pins 0-3 are DI bits 12-15
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pin " << c.pin << " ios " << c.ios);
        sim().settings.cascadeMode = 1;
        sim().settings.board4IOS = c.ios;
        loadBoard();
        auto& di = sim().state.stationDI;
        std::array<std::uint8_t, 10> before{};
        for (int b = 0; b < 10; ++b)
            before[b] = static_cast<std::uint8_t>(0x66 & ~(b == c.byte ? c.mask : 0));
        di = before;
        QWidget* pin = el("picPI", c.pin);

        click(pin);
        EXPECT_EQ(tagOf(pin), "I1");
        EXPECT_EQ(pictureOf(pin), 2);
        auto on = before;
        on[c.byte] |= c.mask;
        EXPECT_EQ(di, on);

        click(pin);
        EXPECT_EQ(tagOf(pin), "I0");
        EXPECT_EQ(pictureOf(pin), 1);
        EXPECT_EQ(di, before);
    }
}

TEST_F(BoardWindowTest, DiSwitchTakesADoubleClickAsOneClickAndIgnoresAnOutputPin)
{
    loadBoard();
    auto& di = sim().state.stationDI;
    // The double-click counts as one toggle, not three, so pin 1 ends on with DI byte 0 = 0x02.
    doubleClick(el("picPI", 1));
    EXPECT_EQ(tagOf(el("picPI", 1)), "I1");
    EXPECT_EQ(di[0], 0x02);

    QWidget* output = el("picPI", 66);
    // Setting the tag by hand turns pin 66 into an output; the click must leave both the tag and
    // DI untouched.
    output->setProperty("tag", QStringLiteral("O0")); // an output pin of Board-4
    click(output);
    EXPECT_EQ(tagOf(output), "O0");
    EXPECT_EQ(di[8], 0x00);
}

TEST_F(BoardWindowTest, SsaAndSsbSwitchesToggleOnADoubleClick)
{
    sim().settings.cascadeMode = 1;
    loadBoard();
    for (const char* array : {"picSSA", "picSSB"}) {
        // The switches look alike, but only the SSB array sets ssbOn.
        const bool ssb = QLatin1String(array) == QLatin1String("picSSB");
        for (int s : {0, 1, 2, 4}) {
            SCOPED_TRACE(testing::Message() << array << "(" << s << ")");
            QWidget* sw = el(array, s);
            // A lone click on either switch does nothing.
            click(sw);
            EXPECT_EQ(tagOf(sw), "0");
            EXPECT_EQ(pictureOf(sw), 3);

            doubleClick(sw);
            EXPECT_EQ(tagOf(sw), "1");
            EXPECT_EQ(pictureOf(sw), 4);
            EXPECT_EQ(sim().board.ssbOn[s], ssb);

            doubleClick(sw);
            EXPECT_EQ(tagOf(sw), "0");
            EXPECT_EQ(pictureOf(sw), 3);
            EXPECT_FALSE(sim().board.ssbOn[s]);
        }
    }
}

TEST_F(BoardWindowTest, BpssPinMovesBoard4SpeedCodeButNotBelowZero)
{
    // A reference into the settings, so the test can read the code the window writes and force it
    // to another value.
    std::int16_t& code = sim().settings.boardClock[3];
    code = 2; // "12MHz"
    loadBoard();
    ASSERT_EQ(code, 2);
    QWidget* bpss = el("picBPSS");

    // Switching on raises the code by one and switching off lowers it by one.
    doubleClick(bpss);
    EXPECT_EQ(code, 3);
    EXPECT_EQ(tagOf(bpss), "1");
    EXPECT_EQ(pictureOf(bpss), 4);
    EXPECT_EQ(captionText("lblPBPSS"), "BPSS-H");

    doubleClick(bpss);
    EXPECT_EQ(code, 2);
    EXPECT_EQ(tagOf(bpss), "0");
    EXPECT_EQ(pictureOf(bpss), 3);
    EXPECT_EQ(captionText("lblPBPSS"), "BPSS-L");

    // Switched on again (code 3); the forced 0 then checks that switching off clamps at zero
    // instead of going to -1.
    doubleClick(bpss);
    code = 0;
    doubleClick(bpss);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(captionText("lblPBPSS"), "BPSS-L");
}

// ---------------------------------------------------------------------------
// Cursors

TEST_F(BoardWindowTest, CursorsTellHowEachElementIsOperated)
{
    struct Case {
        const char* element;
        CursorKind cursor;
    };
    const auto dbl = CursorKind::DoubleClick;
    const auto clk = CursorKind::Click;
    const auto arrow = CursorKind::Arrow;
    // Elements taking double-clicks expect the DoubleClick cursor, the noise button, pins and
    // counters expect Click, and indicators, cable ends and panels expect Arrow. picClock(0) is
    // Arrow while clocks 1 to 3 are DoubleClick.
    const Case cases[] = {
        {"picCPU", dbl},           {"picIOS", dbl},
        {"picMode", dbl},          {"picBPS40", dbl},
        {"picBPSS", dbl},          {"picBridge", dbl},
        {"picPWM", dbl},           {"picJumper(0)", dbl},
        {"picJumper(3)", dbl},     {"picSTB(0)", dbl},
        {"picSTB(9)", dbl},        {"picZLK(0)", dbl},
        {"picZLK(4)", dbl},        {"picReset(0)", dbl},
        {"picReset(5)", dbl},      {"picBOARD1_RXD(0)", dbl},
        {"picBOARD1_RXD(1)", dbl}, {"picBOARD2_RXD(0)", dbl},
        {"picBOARD2_RXD(5)", dbl}, {"picFConn(0)", dbl},
        {"picFConn(1)", dbl},      {"picSA(0)", dbl},
        {"picSA(5)", dbl},         {"picSSA(0)", dbl},
        {"picSSB(4)", dbl},        {"picCLR(0)", dbl},
        {"picCLR(4)", dbl},        {"picSDI(0)", dbl},
        {"picSDI(1)", dbl},        {"picClock(1)", dbl},
        {"picClock(2)", dbl},      {"picClock(3)", dbl},
        {"picNoise", clk},         {"picPI(0)", clk},
        {"picPI(79)", clk},        {"picCounter(0)", clk},
        {"picCounter(11)", clk},   {"picCounter(24)", clk},
        {"picCounter(25)", clk},   {"picClock(0)", arrow},
        {"picCableUp(0)", arrow},  {"picCableUp(2)", arrow},
        {"picCableDn(1)", arrow},  {"picCableRole(0)", arrow},
        {"picTermR(0)", arrow},    {"picTermR(4)", arrow},
        {"picScanLed", arrow},     {"picChkLED(0)", arrow},
        {"picMON_LED40", arrow},   {"picMON_LED20", arrow},
        {"picPO(0)", arrow},       {"picPO(47)", arrow},
        {"picSE(0)", arrow},       {"picPower(0)", arrow},
        {"picCW(0)", arrow},       {"picPTR(0)", arrow},
        {"picTRX(0)", arrow},      {"picBoard(0)", arrow},
    };
    loadBoard();
    for (const Case& c : cases)
        EXPECT_EQ(cursorKind(el(QString::fromLatin1(c.element))), c.cursor) << c.element;
}

// ---------------------------------------------------------------------------
// What the scan engine draws

TEST_F(BoardWindowTest, ScanLightsTheScanLedAndDeliveredDoWordsLightTheOutputLeds)
{
    Simulator& s = sim();
    s.settings.cableConnection = 1;
    s.settings.cascadeMode = 1;
    loadBoard();
    struct Station {
        int sa, station, word;
    };
    // Station is the LED block: picPO 16 * station + bit. SA 1 to 3 hold Board-2, Board-3 and
    // Board-1 per loadBoard().
    const Station stations[] = {{1, 0, 0x8001}, {2, 1, 0x4002}, {3, 2, 0xA5C3}}; // Board-2, -3, -1
    startScan();
    for (const Station& st : stations)
        setMemoryWord(addr::dataOut + 2 * st.sa, st.word);
    // Before any step the scan LED is still off, even though SCR is set.
    EXPECT_EQ(tagOf(el("picScanLed")), "0");
    EXPECT_EQ(pictureOf(el("picScanLed")), 1);

    // The first step lights the LED; three steps deliver the words for SAs 1 to 3.
    s.simulationStep();
    EXPECT_EQ(tagOf(el("picScanLed")), "1");
    EXPECT_EQ(pictureOf(el("picScanLed")), 2);
    s.simulationStep();
    s.simulationStep();
    for (const Station& st : stations) {
        SCOPED_TRACE(st.sa);
        for (int b = 0; b < 16; ++b) {
            QWidget* led = el("picPO", 16 * st.station + b);
            EXPECT_EQ(pictureOf(led), ((st.word >> b) & 1) ? 2 : 1) << "bit " << b;
            // The LED for bit b + 1 sits further left than the one for bit b.
            if (b < 15) { // bit 15 at the left
                EXPECT_LT(el("picPO", 16 * st.station + b + 1)->x(), led->x()) << "bit " << b;
            }
        }
    }
    // Board-1's word 0xA5C3 is non-zero, and its monitor LED is lit.
    EXPECT_EQ(pictureOf(el("picMON_LED40")), 2);

    // The repeating scan stops at the end of the cycle after SCR is cleared.
    s.simulationStep();
    s.chipMemory[addr::SCR] = 0;
    runCycle();
    EXPECT_FALSE(s.state.scanLoopActive);
    EXPECT_EQ(tagOf(el("picScanLed")), "0");
    EXPECT_EQ(pictureOf(el("picScanLed")), 1);
}

// Board-1's DI word reaches chip memory while cable 0 is plugged; unplugged
// its SA misses its answer; plugged again the word arrives as soon as the
// station accepts DI after the error (at once with SSB on, else after the
// answer that clears the error flag).
TEST_F(BoardWindowTest, DiReachesChipMemoryOnlyWhileTheCableIsPlugged)
{
    for (bool ssb : {false, true}) {
        SCOPED_TRACE(ssb ? "SSB on" : "SSB off");
        Simulator& s = sim();
        s.chipMemory.fill(0);
        // The engine state and memory are cleared so the SSB-on pass does not inherit errors from
        // the first pass.
        s.state = EngineState{};
        s.settings.cableConnection = 1;
        s.settings.cascadeMode = 1; // every SA 1 to 4 answers
        loadBoard();
        constexpr int kSA = 3; // Board-1
        // Board-1 is SA 3, so its DI word and control word sit 6 bytes into their blocks.
        const int diAddr = addr::dataIn + 2 * kSA;
        std::uint8_t& status = s.chipMemory[addr::control + 2 * kSA + 1];
        if (ssb)
            doubleClick(el("picSSB", 2));
        // Pins 32, 35 and 47 are Board-1 bits 0, 3 and 15, giving 0x8009.
        for (int pin : {32, 35, 47})
            click(el("picPI", pin));
        startScan();

        runCycle();
        EXPECT_EQ(memoryWord(diAddr), 0x8009);
        EXPECT_EQ(status, 0x00);
        // SSR high byte bit 0x04 is the cycle's missed-answer flag.
        EXPECT_EQ(s.chipMemory[addr::SSR + 1] & 0x04, 0);

        doubleClick(el("picBOARD1_RXD", 0));
        ASSERT_FALSE(s.board.cablePlugged[0]);
        // The word is zeroed so a late delivery is visible.
        setMemoryWord(diAddr, 0);
        runCycle();
        EXPECT_EQ(memoryWord(diAddr), 0);
        EXPECT_EQ(status, 0x14); // one error in a row, error seen
        EXPECT_NE(s.chipMemory[addr::SSR + 1] & 0x04, 0) << "the cycle missed an answer";
        // Board-1's check LED lights on the error.
        EXPECT_EQ(pictureOf(el("picChkLED", 0)), 2);

        doubleClick(el("picBOARD1_RXD", 0));
        ASSERT_TRUE(s.board.cablePlugged[0]);
        runCycle();
        EXPECT_EQ(status, 0x00);
        EXPECT_EQ(s.chipMemory[addr::SSR + 1] & 0x04, 0);
        // With SSB off the first cycle after replugging only clears the error, so the word stays
        // 0; the second cycle brings 0x8009.
        EXPECT_EQ(memoryWord(diAddr), ssb ? 0x8009 : 0);
        runCycle();
        EXPECT_EQ(memoryWord(diAddr), 0x8009);
    }
}

// ---------------------------------------------------------------------------
// Activation

TEST_F(BoardWindowTest, ActivationPrintsTheRxdLabels)
{
    // Makes the main window active and sends the activation straight to the board window without
    // waiting for the window system.
    auto activate = [] {
        QApplication::setActiveWindow(programWindows().mainWindow());
        QEvent activation(QEvent::WindowActivate);
        QCoreApplication::sendEvent(boardWindows().hardWindow(), &activation);
    };
    auto grabbed = [](QWidget* w) { return w->grab().toImage(); };

    Simulator& s = sim();
    s.settings.cableConnection = 1;
    s.settings.cascadeMode = 1;
    s.settings.board4IOS = 7;
    HardWindow* board = loadBoard();
    // Pins and DO words across every board give a fully drawn window, so the label check does not
    // rest on a blank board.
    for (int pin : {0, 3, 17, 20, 21, 33, 40, 45, 64, 66})
        click(el("picPI", pin));
    startScan();
    setMemoryWord(addr::dataOut + 2 * 1, 0x00FF);
    setMemoryWord(addr::dataOut + 2 * 2, 0xF00F);
    setMemoryWord(addr::dataOut + 2 * 3, 0xA5C3);
    setMemoryWord(addr::dataOut + 2 * 4, 0x0081);
    runCycle();
    activate();
    // The printed names make RXD1 and RXD2 differ from each other and from
    // a bare connector of the same drawing.
    const QImage rxd1 = grabbed(el("picBOARD1_RXD", 0));
    const QImage rxd2 = grabbed(el("picBOARD1_RXD", 1));
    const QImage bare = grabbed(el("picBOARD2_RXD", 0));
    // Same size, so the differences below come from the printed content, not from the drawing's
    // size.
    ASSERT_EQ(rxd1.size(), bare.size());
    EXPECT_NE(rxd1, bare);
    EXPECT_NE(rxd1, rxd2);
    EXPECT_EQ(board->width(), px(13330));

    // A narrow window with nothing plugged must still print the labels.
    s.settings.cableConnection = 0;
    s.settings.cascadeMode = 0;
    s.settings.board4IOS = 0;
    board = loadBoard();
    activate();
    activate(); // printed again at every activation
    EXPECT_NE(grabbed(el("picBOARD1_RXD", 0)), grabbed(el("picBOARD2_RXD", 0)));
    EXPECT_EQ(board->width(), px(7890));
}

// The labels go with each activation of the window as the active child of
// the client area, also for the new window a restart makes while the main
// window is already the active one; a repaint of the connector takes them
// away until the next activation.
TEST_F(BoardWindowTest, RxdLabelsArePrintedWhenTheWindowBecomesTheActiveChild)
{
    auto labelled = [this] {
        // The board is labelled when RXD1 draws differently from a bare Board-2 connector.
        return el("picBOARD1_RXD", 0)->grab().toImage() != el("picBOARD2_RXD", 0)->grab().toImage();
    };
    // The main window is made active before the load, so the new window's activation happens as
    // the active child of an already-active main window.
    QApplication::setActiveWindow(programWindows().mainWindow());
    QCoreApplication::processEvents();
    HardWindow* board = loadBoard(); // a new window, as a restart makes it
    QCoreApplication::processEvents();
    EXPECT_TRUE(labelled()) << "printed when the new window becomes the active child";

    auto* rxd1 = qobject_cast<BoardPicture*>(el("picBOARD1_RXD", 0));
    ASSERT_NE(rxd1, nullptr);
    // Redrawing the bare connector picture at the same size removes the printed text, so the later
    // check shows that activation prints it again.
    rxd1->showDrawing(pictures::lineConnector(rxd1->size()));
    ASSERT_FALSE(labelled()) << "a repaint of the picture takes the text away";

    QMdiArea* area = programWindows().mainWindow()->mdiArea();
    // Clearing and then setting the active subwindow forces a fresh activation even though the
    // board was already active.
    area->setActiveSubWindow(nullptr);
    area->setActiveSubWindow(board);
    QCoreApplication::processEvents();
    ASSERT_EQ(area->activeSubWindow(), board);
    EXPECT_TRUE(labelled()) << "printed again at the next activation";
}

} // namespace
} // namespace korvid::test
