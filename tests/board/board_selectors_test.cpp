// The pin selectors of the board window, driven the way a learner drives
// them: a double-click on the pin opens the list, a click into the list and
// on an item chooses, the list's loss of the focus commits. Then the
// station-address duplicate warning, the duplex jumpers, and what the
// selectors make of settings outside their lists.

#include <QComboBox>
#include <QMdiArea>
#include <QStringList>

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "board_test_support.h"
#include "core/simulator.h"
#include "shell/program_windows.h"
#include "winkit/bus_types.h"
#include "winkit/recording_host.h"

namespace korvid::test {
namespace {

const QString kWarning = QStringLiteral("   警 告");

// The other digit picture of an SA switch, or nullptr for another pin.
QWidget* saPartner(const char* pin)
{
    int digit = -1;
    if (std::sscanf(pin, "picSA(%d)", &digit) != 1)
        return nullptr;
    return boardWindows().hardWindow()->findChild<QWidget*>(name("picSA", digit ^ 1));
}

// ---------------------------------------------------------------------------
// The lists

// Every list: its items exactly as written, hidden at load beside its pin,
// choosing only.
TEST_F(BoardTest, SelectorListsHoldTheirItemsAtTheirPlaces)
{
    struct Case {
        const char* list;
        const char* parent; // the panel, or nullptr for the window itself
        int left, top, width;
        QStringList items;
    };
    QStringList saItems;
    for (int sa = 1; sa <= 63; ++sa)
        saItems << QStringLiteral("0x") +
                       QStringLiteral("%1").arg(sa, 2, 16, QLatin1Char('0')).toUpper();
    const QStringList clocks{"48MHz", "24MHz", "12MHz"};
    const Case cases[] = {
        {"cmbCPUType",
         nullptr,
         4320,
         1140,
         1815,
         {"16bit-Bus Little", " 8bit-Bus Little", "16bit-Bus  Big  ", " 8bit-Bus  Big  "}},
        {"cmbIOS",
         nullptr,
         4320,
         10710,
         3285,
         {"0 DI=16bit", "1 DI=12bit DO= 4bit", "2 DI= 8bit DO= 8bit", "3 DI= 4bit DO=12bit",
          "4 DI= 2bit DO=14bit", "5 DO=16bit", "6 DI= 8bit DO= 4bit & PWM ",
          "7 DI= 4bit DO= 4bit & PWM + Counter"}},
        {"cmbClock10", "picBoard(1)", 1350, 1020, 885, clocks},
        {"cmbSA(0)", "picBoard(1)", 450, 2160, 855, saItems},
        {"cmbBPS40", "picBoard(3)", 3510, 900, 1035, {"12Mbps", "  6Mbps", "  3Mbps", "1.5Mbps"}},
        {"cmbSA(1)", "picBoard(3)", 450, 2430, 885, saItems},
        {"cmbClock20", "picBoard(5)", 1335, 1050, 885, clocks},
        {"cmbMode",
         "picBoard(5)",
         3210,
         630,
         1815,
         {"0 フリーカウント", "1 内部ゲート1", "2 内部ゲート2", "3 外部ゲート"}},
        {"cmbSA(2)", "picBoard(5)", 450, 2340, 885, saItems},
    };
    ASSERT_EQ(saItems.first(), "0x01");
    ASSERT_EQ(saItems.at(41), "0x2A");
    ASSERT_EQ(saItems.last(), "0x3F");
    loadBoard();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        QComboBox* l = el<QComboBox>(QString::fromLatin1(c.list));
        QStringList items;
        for (int i = 0; i < l->count(); ++i)
            items << l->itemText(i);
        EXPECT_EQ(items, c.items);
        EXPECT_FALSE(l->isEditable());
        EXPECT_FALSE(shown(l));
        QWidget* parent = c.parent ? el(QString::fromLatin1(c.parent)) : el("frmHardClient");
        EXPECT_EQ(l->parentWidget(), parent);
        EXPECT_EQ(l->pos(), QPoint(px(c.left), px(c.top)));
        EXPECT_EQ(l->width(), px(c.width));
    }
}

// ---------------------------------------------------------------------------
// Opening, choosing, committing

struct Selector {
    const char* pin;     // the pin picture the learner double-clicks
    const char* partner; // the SA switch's other digit, or nullptr
    const char* list;
    bool cursorChanges; // the counter-mode pin keeps its cursor
};

const Selector kSelectors[] = {
    {"picCPU", nullptr, "cmbCPUType", true},      {"picClock(1)", nullptr, "cmbClock10", true},
    {"picClock(3)", nullptr, "cmbClock20", true}, {"picBPS40", nullptr, "cmbBPS40", true},
    {"picIOS", nullptr, "cmbIOS", true},          {"picMode", nullptr, "cmbMode", false},
    {"picSA(0)", "picSA(1)", "cmbSA(0)", true},   {"picSA(3)", "picSA(2)", "cmbSA(1)", true},
    {"picSA(4)", "picSA(5)", "cmbSA(2)", true},
};

// The selector of a pin picture (an SA switch by either digit).
const Selector& selectorOf(const char* pin)
{
    const QString wanted = QString::fromLatin1(pin);
    for (const Selector& s : kSelectors) {
        if (wanted == QLatin1String(s.pin) || (s.partner && wanted == QLatin1String(s.partner)))
            return s;
    }
    throw std::invalid_argument(pin);
}

bool sameSettings(const Settings& a, const Settings& b)
{
    auto fields = [](const Settings& s) {
        return std::tie(s.cableConnection, s.memoryClear, s.cpuType, s.transferMode,
                        s.stationAddress, s.boardClock, s.cascadeMode, s.board4IOS,
                        s.board4CounterMode, s.openWindow);
    };
    return fields(a) == fields(b);
}

// A choice on one selector and what its commit stores and draws.
struct Choice {
    const char* pin; // the pin double-clicked (an SA switch by either digit)
    int position;
    std::function<void()> expectCommitted;
};

class BoardSelectorTest : public BoardTest {
protected:
    std::vector<Choice> choices()
    {
        Settings& settings = sim().settings;
        return {
            {"picCPU", 3, [&] { EXPECT_EQ(settings.cpuType, 3); }},
            {"picClock(1)", 2,
             [&] {
                 EXPECT_EQ(settings.boardClock[1], 2);
                 EXPECT_EQ(captionText("lblClock(1)"), "12MHz");
             }},
            {"picClock(3)", 1,
             [&] {
                 EXPECT_EQ(settings.boardClock[3], 1);
                 EXPECT_EQ(captionText("lblClock(3)"), "24MHz");
             }},
            {"picBPS40", 3,
             [&] {
                 EXPECT_EQ(settings.boardClock[2], 3);
                 EXPECT_EQ(pictureOf(el("picBPS40")), 4); // pins 11
             }},
            {"picIOS", 6,
             [&] {
                 EXPECT_EQ(settings.board4IOS, 6);
                 EXPECT_EQ(pictureOf(el("picIOS")), 7);
                 EXPECT_TRUE(shown(el("picBoard(6)")));
                 EXPECT_EQ(boardWindows().hardWindow()->width(), px(13330));
             }},
            {"picSA(1)", 41, // 0x2A on Board-2
             [&] {
                 EXPECT_EQ(settings.stationAddress[0], 42);
                 EXPECT_EQ(pictureOf(el("picSA(0)")), 0x2 + 1);
                 EXPECT_EQ(pictureOf(el("picSA(1)")), 0xA + 1);
             }},
            {"picSA(2)", 62, // 0x3F on Board-1
             [&] {
                 EXPECT_EQ(settings.stationAddress[1], 63);
                 EXPECT_EQ(pictureOf(el("picSA(2)")), 0x3 + 1);
                 EXPECT_EQ(pictureOf(el("picSA(3)")), 0xF + 1);
             }},
            {"picSA(5)", 41, // 0x2A on Board-4
             [&] {
                 EXPECT_EQ(settings.stationAddress[2], 42);
                 EXPECT_EQ(pictureOf(el("picSA(4)")), 0x2 + 1);
                 EXPECT_EQ(pictureOf(el("picSA(5)")), 0xA + 1);
             }},
        };
    }

    // The pin's cursor (both digits of an SA switch).
    void expectPinCursor(const char* pin, CursorKind kind)
    {
        EXPECT_EQ(cursorKind(el(QString::fromLatin1(pin))), kind) << pin;
        if (QWidget* partner = saPartner(pin)) {
            EXPECT_EQ(cursorKind(partner), kind) << "the other digit of " << pin;
        }
    }
};

// A double-click opens the list; choosing an item closes it, and the list's
// loss of the focus as it hides commits the choice.
TEST_F(BoardSelectorTest, ChoosingAnItemClosesTheListAndCommitsIt)
{
    for (const Choice& c : choices()) {
        SCOPED_TRACE(c.pin);
        sim().settings = Settings{};
        loadBoard();
        QComboBox* l = list(selectorOf(c.pin).list);
        const Settings before = sim().settings;

        doubleClick(el(QString::fromLatin1(c.pin)));
        ASSERT_TRUE(shown(l));
        expectPinCursor(c.pin, CursorKind::Click);
        EXPECT_TRUE(sameSettings(sim().settings, before)) << "opening stores nothing";

        choose(l, c.position);
        EXPECT_FALSE(shown(l));
        EXPECT_FALSE(l->hasFocus());
        expectPinCursor(c.pin, CursorKind::DoubleClick);
        c.expectCommitted();
        EXPECT_TRUE(dialogsSeen().empty());
    }
}

// The list keeps the focus with its items folded up; leaving it, for its pin
// or for another list, commits its position as it stands then, also one the
// program set.
TEST_F(BoardSelectorTest, LeavingAFocusedListCommitsItsPosition)
{
    enum class Leave { ByThePin, ForAnotherList };
    for (Leave leave : {Leave::ByThePin, Leave::ForAnotherList}) {
        for (const Choice& c : choices()) {
            SCOPED_TRACE(testing::Message()
                         << c.pin
                         << (leave == Leave::ByThePin ? " by the pin" : " for another list"));
            sim().settings = Settings{};
            loadBoard();
            QWidget* pin = el(QString::fromLatin1(c.pin));
            QComboBox* l = list(selectorOf(c.pin).list);
            const Settings before = sim().settings;

            doubleClick(pin);
            focusByClick(l);
            ASSERT_TRUE(l->hasFocus());
            ASSERT_TRUE(shown(l));
            l->setCurrentIndex(c.position);
            EXPECT_TRUE(sameSettings(sim().settings, before)) << "a position set by the program";

            if (leave == Leave::ByThePin) {
                click(pin);
            } else {
                // Board-2's clock list, or Board-1's rate list when that is the one left.
                const bool clock = selectorOf(c.pin).list != std::string("cmbClock10");
                doubleClick(el(clock ? "picClock(1)" : "picBPS40"));
                QComboBox* other = list(clock ? "cmbClock10" : "cmbBPS40");
                focusByClick(other);
                ASSERT_TRUE(other->hasFocus());
            }
            EXPECT_FALSE(shown(l));
            expectPinCursor(c.pin, CursorKind::DoubleClick);
            c.expectCommitted();
            EXPECT_TRUE(dialogsSeen().empty());
        }
    }
}

// A list that never had the focus commits nothing, whatever position the
// program gave it; a click on the pin only closes it.
TEST_F(BoardSelectorTest, ClosingAListThatNeverHadTheFocusCommitsNothing)
{
    for (const Selector& s : kSelectors) {
        for (const char* pinName : {s.pin, s.partner}) {
            if (pinName == nullptr)
                continue;
            SCOPED_TRACE(pinName);
            sim().settings = Settings{};
            sim().settings.stationAddress = {4, 5, 6};
            loadBoard();
            QWidget* pin = el(QString::fromLatin1(pinName));
            QComboBox* l = list(s.list);
            const Settings before = sim().settings;
            const int digits = pictureOf(el("picSA(0)")) * 100 + pictureOf(el("picSA(5)"));

            click(pin); // closed already: nothing happens
            EXPECT_FALSE(shown(l));
            doubleClick(pin);
            ASSERT_TRUE(shown(l));
            expectPinCursor(pinName, s.cursorChanges ? CursorKind::Click : CursorKind::DoubleClick);
            l->setCurrentIndex(2);
            click(pin);
            EXPECT_FALSE(shown(l));
            EXPECT_TRUE(sameSettings(sim().settings, before));
            EXPECT_EQ(pictureOf(el("picSA(0)")) * 100 + pictureOf(el("picSA(5)")), digits);
            EXPECT_EQ(captionText("lblClock(1)"), "48MHz");
            EXPECT_EQ(pictureOf(el("picBPS40")), 1);
            expectPinCursor(pinName, CursorKind::DoubleClick);
            EXPECT_TRUE(dialogsSeen().empty()) << "not even the counter mode's refusal";
        }
    }
}

// The counter-mode list opens and closes like the others, but every commit
// is refused with a dialog, also of "0 フリーカウント"; the list falls back to
// it and the counter keeps the stored mode. Its pin keeps its cursor.
TEST_F(BoardSelectorTest, CounterModeRefusesEveryChoice)
{
    const SeenDialog refusal{
        kWarning,
        QStringLiteral(
            "ＺＬＫ２０のカウンタモードの、０以外の動作はユーザーズマニュアルをご参照ください。"),
        false};
    for (int choice : {2, 0, 3}) {
        SCOPED_TRACE(choice);
        sim().settings.board4IOS = 7;
        sim().settings.board4CounterMode = 1;
        loadBoard();
        QWidget* pin = el("picMode");
        QComboBox* l = list("cmbMode");
        ASSERT_EQ(l->currentIndex(), 1) << "the list shows the stored mode";

        doubleClick(pin);
        EXPECT_EQ(cursorKind(pin), CursorKind::DoubleClick);
        choose(l, choice);
        EXPECT_EQ(dialogsSeen(), std::vector<SeenDialog>{refusal});
        EXPECT_FALSE(shown(l));
        EXPECT_EQ(l->currentIndex(), 0);
        EXPECT_EQ(l->currentText(), "0 フリーカウント");
        EXPECT_EQ(sim().settings.board4CounterMode, 1);
        EXPECT_EQ(cursorKind(pin), CursorKind::DoubleClick);

        // The clear input still acts by the stored mode: not in mode 1.
        sim().state.stationCounters[48] = 7;
        click(el("picCounter(25)"));
        EXPECT_EQ(sim().state.stationCounters[48], 7);
    }

    // Leaving the list without a choice is refused all the same.
    doubleClick(el("picMode"));
    focusByClick(list("cmbMode"));
    ASSERT_TRUE(list("cmbMode")->hasFocus());
    click(el("picMode"));
    EXPECT_EQ(dialogsSeen(), std::vector<SeenDialog>{refusal});
    EXPECT_FALSE(shown(list("cmbMode")));
}

// A restart destroys the board window; a list that holds the focus then
// commits nothing.
TEST_F(BoardSelectorTest, AFocusedListGoesWithItsWindowWithoutCommitting)
{
    for (const char* pinName : {"picMode", "picSA(2)", "picIOS"}) {
        SCOPED_TRACE(pinName);
        sim().settings = Settings{};
        sim().settings.board4IOS = 7;
        loadBoard();
        const Settings before = sim().settings;
        doubleClick(el(QString::fromLatin1(pinName)));
        QComboBox* l = list(selectorOf(pinName).list);
        focusByClick(l);
        ASSERT_TRUE(l->hasFocus());
        l->setCurrentIndex(1);
        boardWindows().destroyHardWindow();
        EXPECT_FALSE((boardWindows().hardWindowIfExists() != nullptr));
        EXPECT_TRUE(sameSettings(sim().settings, before));
        EXPECT_TRUE(dialogsSeen().empty());
    }
}

// While the BPSS pin is high Board-4's speed code is one more than its
// clock's position; the scan reaches Board-4 only when its code is the
// Center-Board's (0 with BCR's power-on value).
TEST_F(BoardSelectorTest, Board4ClockCountsTheBpssPinAndTheScanFollows)
{
    struct Case {
        bool bpssHigh;
        int position;
        std::int16_t code;
    };
    const Case cases[] = {{false, 0, 0}, {false, 1, 1}, {false, 2, 2},
                          {true, 0, 1},  {true, 1, 2},  {true, 2, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.bpssHigh ? "BPSS-H " : "BPSS-L ") << c.position);
        Simulator& s = sim();
        s.settings.cableConnection = 1;
        s.settings.boardClock[3] = 2;
        s.settings.stationAddress = {1, 2, 0}; // Board-4 at SA 1
        s.state = EngineState{};
        s.chipMemory.fill(0);
        loadBoard();
        if (c.bpssHigh)
            doubleClick(el("picBPSS"));
        doubleClick(el("picClock(3)"));
        choose(list("cmbClock20"), c.position);
        EXPECT_EQ(s.settings.boardClock[3], c.code);
        EXPECT_EQ(captionText("lblClock(3)"), list("cmbClock20")->itemText(c.position));

        startScan(4); // Board-4 at SA 1
        setMemoryWord(addr::dataOut + 2 * 1, 0x0055);
        s.simulationStep();
        EXPECT_EQ(s.state.board4DO, c.code == 0 ? 0x0055 : 0)
            << "Board-4 answers on the Center-Board's speed";
        EXPECT_TRUE(dialogsSeen().empty());
    }
}

// Board-4's SA switch: the digits show the SA and the scan finds Board-4
// there. A double-click on a digit and a click on it, the list untouched,
// leave the switch as it was.
TEST_F(BoardSelectorTest, SaSwitchSetsTheAddressTheScanFinds)
{
    Simulator& s = sim();
    s.settings.cableConnection = 1;
    s.settings.stationAddress = {0, 1, 2}; // SAs 1, 2, 3
    loadBoard();
    doubleClick(el("picSA(4)"));
    click(el("picSA(4)"));
    EXPECT_EQ(s.settings.stationAddress[2], 3);
    EXPECT_EQ(pictureOf(el("picSA(5)")), 3 + 1);

    doubleClick(el("picSA(4)"));
    choose(list("cmbSA(2)"), 0x2A - 1);
    EXPECT_EQ(s.settings.stationAddress[2], 0x2A);
    EXPECT_EQ(pictureOf(el("picSA(4)")), 0x2 + 1);
    EXPECT_EQ(pictureOf(el("picSA(5)")), 0xA + 1);

    startScan(0x2A);
    setMemoryWord(addr::dataOut + 2 * 3, 0x1111);
    setMemoryWord(addr::dataOut + 2 * 0x2A, 0x2A2A);
    for (int i = 0; i < 0x2A; ++i)
        s.simulationStep();
    EXPECT_EQ(s.state.board4DO, 0x2A2A);
}

// The board window alone on a stand-in host, no main window and no other
// window: what a committed bus type asks of the other windows. Every bus
// type re-lays out the memory windows; a 16-bit bus also hides the memory
// read dialog first, which reads over an 8-bit bus only.
TEST_F(BoardTest, CommittingABusTypeAsksForTheMemoryLayoutAndOnA16BitBusTheReadDialogsHiding)
{
    RecordingHost host;
    BoardWindows windows(sim(), host);
    QWidget* frame = host.mainFrame();
    frame->show();
    const std::vector<std::string> layout{"relayoutMemoryWindows"};
    const std::vector<std::string> hideAndLayout{"hideMemoryReadWindow", "relayoutMemoryWindows"};
    const struct {
        int position;
        std::vector<std::string> asks;
    } cases[] = {{1, layout}, {0, hideAndLayout}, {3, layout}, {2, hideAndLayout}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        windows.destroyHardWindow();
        HardWindow* board = windows.hardWindow();
        board->show();
        QApplication::setActiveWindow(frame);
        QCoreApplication::processEvents();
        doubleClick(board->findChild<QWidget*>(QStringLiteral("picCPU")));
        choose(board->findChild<QComboBox*>(QStringLiteral("cmbCPUType")), c.position);
        EXPECT_EQ(sim().settings.cpuType, c.position);
        EXPECT_EQ(host.take(), c.asks);
    }
    EXPECT_EQ(windows.hardWindow()->mdiArea(), frame->findChild<QMdiArea*>());
    EXPECT_EQ(programWindows().mainWindowIfExists(), nullptr);
}

// ---------------------------------------------------------------------------
// Duplicate station addresses

// The boards the cable chain reaches, compared in the order Board-2,
// Board-3, Board-1, Board-4; the first equal pair is named by the numbers
// on the boards. A board behind a gap in the chain does not count.
TEST_F(BoardSelectorTest, DuplicateAddressesOfReachedBoardsAreReportedOnce)
{
    struct Case {
        const char* what;
        bool c0, c1, c2, cascade;
        int sa2, sa1, sa4; // SAs of Board-2, Board-1, Board-4
        int first, second; // boards named, 0 for no warning
    };
    const Case cases[] = {
        {"all distinct", true, true, true, true, 1, 3, 4, 0, 0},
        {"Board-3 meets Board-1", true, true, true, true, 1, 2, 4, 3, 1},
        {"Board-3 meets Board-1 without cable 2", true, true, false, true, 1, 2, 4, 3, 1},
        {"no Board-3 without the cascade", true, true, true, false, 1, 2, 4, 0, 0},
        {"Board-3 at 64 meets nobody", true, true, true, true, 63, 1, 2, 0, 0},
        {"three alike: the first pair", true, true, true, false, 5, 5, 5, 2, 1},
        {"Board-2 meets Board-4", true, true, true, false, 7, 1, 7, 2, 4},
        {"Board-1 meets Board-4", true, true, true, true, 1, 9, 9, 1, 4},
        {"Board-3 meets Board-4", true, true, true, true, 3, 9, 4, 3, 4},
        {"gap at cable 1: Board-4 unreached", true, false, true, true, 1, 9, 9, 0, 0},
        {"gap at cable 1: Board-2 unreached", true, false, true, true, 9, 9, 1, 0, 0},
        {"gap at cable 1: Board-3 unreached", true, false, true, true, 8, 9, 1, 0, 0},
        {"no cable 0: nobody reached", false, true, true, true, 5, 5, 5, 0, 0},
        {"cable 0 only: Board-1 alone", true, false, false, true, 5, 5, 5, 0, 0},
        {"no cable 2: Board-4 unreached", true, true, false, false, 1, 9, 9, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Simulator& s = sim();
        s.settings = Settings{};
        s.settings.stationAddress = {static_cast<std::int16_t>(c.sa2 - 1),
                                     static_cast<std::int16_t>(c.sa1 - 1),
                                     static_cast<std::int16_t>(c.sa4 - 1)};
        startupDone = false; // plugging one cable after another warns of nothing yet
        loadBoard();
        if (c.c0)
            doubleClick(el("picBOARD1_RXD(0)"));
        if (c.c1)
            doubleClick(el("picBOARD2_RXD(1)"));
        if (c.c2)
            doubleClick(el("picBOARD2_RXD(3)"));
        if (c.cascade)
            doubleClick(el("picFConn(0)"));
        ASSERT_TRUE(dialogsSeen().empty());
        startupDone = true;

        doubleClick(el("picBOARD2_RXD(5)")); // takes no cable, runs the check
        std::vector<SeenDialog> expected;
        if (c.first != 0) {
            expected.push_back(
                {kWarning,
                 QStringLiteral(
                     "ボード%1と、ボード%2のＳＡが重複しています｡正常な通信が行えません｡ ")
                     .arg(c.first)
                     .arg(c.second),
                 false});
        }
        EXPECT_EQ(dialogsSeen(), expected);
        EXPECT_EQ(s.settings.stationAddress,
                  (std::array<std::int16_t, 3>{static_cast<std::int16_t>(c.sa2),
                                               static_cast<std::int16_t>(c.sa1),
                                               static_cast<std::int16_t>(c.sa4)}))
            << "a warning changes no SA";
    }
}

// Stored SAs that clash give no warning while the board window is built;
// the first comes with the next SA commit, cable change or width update.
TEST_F(BoardSelectorTest, DuplicateWarningWaitsUntilStartUpIsDone)
{
    struct Trigger {
        const char* what;
        std::function<void()> act;
    };
    const Trigger triggers[] = {
        {"SA commit",
         [this] {
             doubleClick(el("picSA(0)"));
             choose(list("cmbSA(0)"), 4); // the same SA again
         }},
        {"cable change", [this] { doubleClick(el("picBOARD2_RXD(5)")); }},
        {"width update", [this] { doubleClick(el("picFConn(0)")); }},
        {"pin mode",
         [this] {
             doubleClick(el("picIOS"));
             choose(list("cmbIOS"), 5);
         }},
    };
    for (const Trigger& t : triggers) {
        SCOPED_TRACE(t.what);
        Simulator& s = sim();
        s.settings = Settings{};
        s.settings.cableConnection = 1;
        s.settings.stationAddress = {4, 4, 9}; // Board-2 and Board-1 at SA 5
        startupDone = false;
        loadBoard();
        boardWindows().hardWindow()->setFormWidth(); // as start-up calls it once more
        EXPECT_TRUE(dialogsSeen().empty());
        startupDone = true;
        t.act();
        const std::vector<SeenDialog> seen = dialogsSeen();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(
            seen[0].message,
            QStringLiteral("ボード2と、ボード1のＳＡが重複しています｡正常な通信が行えません｡ "));
    }
}

// ---------------------------------------------------------------------------
// Settings outside the lists (a hand-edited settings file)

// Each list takes the nearest position it has; the record holds what the
// list shows, so the scan, the memory windows and the counter run with it.
TEST_F(BoardSelectorTest, StoredValuesOutsideAListTakeItsNearestPosition)
{
    struct Case {
        const char* what;
        std::function<void(Settings&)> store;
        const char* list;
        int position;
        std::function<std::int16_t(const Settings&)> recorded;
        std::int16_t value;
    };
    auto cpu = [](const Settings& s) { return s.cpuType; };
    auto sa = [](int k) { return [k](const Settings& s) { return s.stationAddress[k]; }; };
    auto clock = [](int k) { return [k](const Settings& s) { return s.boardClock[k]; }; };
    auto ios = [](const Settings& s) { return s.board4IOS; };
    auto mode = [](const Settings& s) { return s.board4CounterMode; };
    const Case cases[] = {
        {"bus type 4", [](Settings& s) { s.cpuType = 4; }, "cmbCPUType", 3, cpu, 3},
        {"bus type -1", [](Settings& s) { s.cpuType = -1; }, "cmbCPUType", 0, cpu, 0},
        {"Board-2 SA position 63", [](Settings& s) { s.stationAddress[0] = 63; }, "cmbSA(0)", 62,
         sa(0), 63},
        {"Board-1 SA position -5", [](Settings& s) { s.stationAddress[1] = -5; }, "cmbSA(1)", 0,
         sa(1), 1},
        {"Board-4 SA position 32767", [](Settings& s) { s.stationAddress[2] = 32767; }, "cmbSA(2)",
         62, sa(2), 63},
        {"Board-2 clock 3", [](Settings& s) { s.boardClock[1] = 3; }, "cmbClock10", 2, clock(1), 2},
        {"Board-2 clock -1", [](Settings& s) { s.boardClock[1] = -1; }, "cmbClock10", 0, clock(1),
         0},
        {"Board-4 clock 9", [](Settings& s) { s.boardClock[3] = 9; }, "cmbClock20", 2, clock(3), 2},
        {"Board-1 rate 4", [](Settings& s) { s.boardClock[2] = 4; }, "cmbBPS40", 3, clock(2), 3},
        {"Board-1 rate -32768", [](Settings& s) { s.boardClock[2] = -32768; }, "cmbBPS40", 0,
         clock(2), 0},
        {"pin mode 8", [](Settings& s) { s.board4IOS = 8; }, "cmbIOS", 7, ios, 7},
        {"pin mode -1", [](Settings& s) { s.board4IOS = -1; }, "cmbIOS", 0, ios, 0},
        {"counter mode 4", [](Settings& s) { s.board4CounterMode = 4; }, "cmbMode", 3, mode, 3},
        {"counter mode -2", [](Settings& s) { s.board4CounterMode = -2; }, "cmbMode", 0, mode, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sim().settings = Settings{};
        c.store(sim().settings);
        loadBoard();
        EXPECT_EQ(list(c.list)->currentIndex(), c.position);
        EXPECT_EQ(c.recorded(sim().settings), c.value);
        EXPECT_TRUE(dialogsSeen().empty());
    }

    // Drawn as the record says: the pin mode's pins and motor, the SA digits.
    sim().settings = Settings{};
    sim().settings.board4IOS = 99;
    sim().settings.stationAddress[2] = 1000;
    loadBoard();
    EXPECT_EQ(pictureOf(el("picIOS")), 8);
    EXPECT_TRUE(shown(el("picBoard(6)")));
    EXPECT_TRUE(shown(el("fraCounter(4)")));
    EXPECT_EQ(pictureOf(el("picSA(4)")), 0x3 + 1);
    EXPECT_EQ(pictureOf(el("picSA(5)")), 0xF + 1);
}

} // namespace
} // namespace korvid::test
