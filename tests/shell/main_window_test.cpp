// The main window: run-mode selection, the tick marker, the tick's work by
// run mode, the tool buttons and the exit question.

#include <QApplication>
#include <QCoreApplication>
#include <QMdiArea>
#include <QPaintEvent>
#include <QPointer>
#include <QRegion>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <vector>

#include "guidance/default_window.h"
#include "guidance/hint_window.h"
#include "monitor/dump_selector.h"
#include "monitor/memory_window.h"
#include "monitor/register_window.h"
#include "platform/qt/platform.h"
#include "shell/program_windows.h"
#include "shell/version_window.h"
#include "shell_test_support.h"
#include "winkit/beep_probe.h"
#include "winkit/window_parts.h"

namespace korvid::test {
namespace {

QColor background(const QWidget* w)
{
    return w->palette().color(QPalette::Window);
}

const QColor kChosen = platform::bgrColor(0x80A0FF);
const QColor kOther = platform::bgrColor(0xC0FFFF);

class MainWindowTest : public ShellTest {};

TEST_F(MainWindowTest, StartsInRunWithTheStripAsLaidOut)
{
    MainWindow* main = programWindows().mainWindow();
    EXPECT_EQ(main->objectName(), "frmMDI");
    EXPECT_EQ(main->windowTitle(), "Korvid");
    EXPECT_EQ(main->mdiArea()->background().color(), QColor(Qt::black));
    EXPECT_EQ(main->toolBox()->height(), 15);
    EXPECT_EQ(background(main->toolBox()), QColor(0x40, 0x40, 0x40));
    EXPECT_TRUE(main->timTick()->isActive());
    EXPECT_EQ(main->timTick()->interval(), 20);
    EXPECT_EQ(main->shpTick()->geometry(), QRect(2, 1, 51, 13));
    EXPECT_EQ(background(main->shpTick()), kChosen);

    struct Label {
        const char* name;
        const char* caption;
        int left, width;
        unsigned colour;
        CursorKind cursor;
    };
    const Label labels[] = {
        {"lblSimulationTick", "Simurator Mode", 0, 153, 0xC0FFFF, CursorKind::Arrow},
        {"lblRunMode(0)", " RUN ", 161, 57, 0x80A0FF, CursorKind::Click},
        {"lblRunMode(1)", "STOP", 218, 57, 0xC0FFFF, CursorKind::Click},
        {"lblRunMode(2)", "SLOW", 275, 57, 0xC0FFFF, CursorKind::Click},
        {"lblRunMode(3)", "1-Time", 332, 57, 0xC0FFFF, CursorKind::Click},
        {"lblMemoryWindow", "Memory Window", 394, 104, 0xC0FFFF, CursorKind::Click},
        {"lblRegisterWindow", "Register Window", 502, 109, 0xC0FFFF, CursorKind::Click},
        {"lblRegisterHint", "Register Hint", 616, 79, 0xC0FFFF, CursorKind::Click},
        {"lblVersion", "Version", 698, 79, 0xF6FFE9, CursorKind::Click},
        {"lblDefault", "Simurator Default Set", 780, 135, 0xC0FFFF, CursorKind::Click},
        {"lblNagigator", "Navigator", 919, 79, 0xC0C0FF, CursorKind::DoubleClick},
    };
    for (const Label& l : labels) {
        SCOPED_TRACE(l.name);
        auto* label = main->toolBox()->findChild<QLabel*>(QString::fromLatin1(l.name));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromLatin1(l.caption));
        EXPECT_EQ(label->geometry(), QRect(l.left, 0, l.width, 15));
        EXPECT_EQ(background(label), platform::bgrColor(l.colour));
        EXPECT_EQ(cursorKind(label), l.cursor);
    }
}

// Clicking each run-mode label in turn, with the selector open each time.
TEST_F(MainWindowTest, RunModeSelectionSetsColoursTimerMarkerAndOneTimeStep)
{
    struct Case {
        int index;
        bool timerActive;
        int interval;
        int markerWidth;
        long beeps;
        int steps;
    };
    // "1-Time" twice: every click on it steps once.
    const Case cases[] = {
        {0, true, 20, 51, 0, 0}, {1, false, 0, 9, 0, 0}, {2, true, 300, 9, 0, 0},
        {3, false, 0, 9, 1, 1},  {3, false, 0, 9, 1, 1}, {0, true, 20, 51, 0, 0},
    };
    MainWindow* main = shownMainWindow();
    CountingView view;
    sim().setView(&view);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        main->lblMemoryWindow_Click();
        ASSERT_TRUE(monitorWindows().dumpSelectorShown());
        startCountingSteps();
        const long beeps = beepProbe::systemBeeps();

        QTest::mouseClick(main->lblRunMode(c.index), Qt::LeftButton);

        EXPECT_EQ(runMode, c.index);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(background(main->lblRunMode(i)), i == c.index ? kChosen : kOther) << i;
        EXPECT_EQ(main->timTick()->isActive(), c.timerActive);
        if (c.timerActive) {
            EXPECT_EQ(main->timTick()->interval(), c.interval);
        }
        EXPECT_EQ(main->shpTick()->width(), c.markerWidth);
        EXPECT_FALSE(monitorWindows().dumpSelectorShown());
        EXPECT_EQ(beepProbe::systemBeeps() - beeps, c.beeps);
        EXPECT_EQ(stepsCounted(), c.steps);
    }
}

// In 1-Time the button release refreshes the windows (still in 1-Time)
// before the click selects; other modes release without a refresh.
TEST_F(MainWindowTest, OneTimeReleaseRefreshesBeforeTheClickSelects)
{
    MainWindow* main = shownMainWindow();
    main->lblRunMode_Click(3);
    CountingView view;
    sim().setView(&view);

    QTest::mouseClick(main->lblRunMode(3), Qt::LeftButton);
    EXPECT_EQ(view.log, "R3 M3 R3 M3 ");
    QTest::mouseClick(main->lblRunMode(1), Qt::LeftButton);
    EXPECT_EQ(view.log, "R3 M3 R3 M3 R3 M3 ");
    EXPECT_EQ(runMode, 1);
    QTest::mouseClick(main->lblRunMode(2), Qt::LeftButton);
    EXPECT_EQ(view.log, "R3 M3 R3 M3 R3 M3 ");

    // A right-button release is a release too, but no click.
    main->lblRunMode_Click(3);
    view.log.clear();
    QTest::mouseClick(main->lblRunMode(0), Qt::RightButton);
    EXPECT_EQ(view.log, "R3 M3 ");
    EXPECT_EQ(runMode, 3);
}

TEST_F(MainWindowTest, TickMarkerWalksAndWrapsBeforeTheLabelEnd)
{
    MainWindow* main = shownMainWindow();
    auto walk = [main](int ticks) {
        std::vector<int> lefts;
        for (int i = 0; i < ticks; ++i) {
            main->advanceTickMarker();
            lefts.push_back(main->shpTick()->x());
        }
        return lefts;
    };
    EXPECT_EQ(walk(8), (std::vector<int>{53, 104, 0, 51, 102, 0, 51, 102}));
    main->lblRunMode_Click(2); // SLOW at 102: width 9, same place
    EXPECT_EQ(main->shpTick()->geometry(), QRect(102, 1, 9, 13));
    EXPECT_EQ(walk(6), (std::vector<int>{111, 120, 129, 138, 0, 9}));
    main->lblRunMode_Click(1);
    const std::vector<int> stop = walk(16); // from 9: 18, 27, ... 144, then 0
    EXPECT_EQ(stop[14], 144);
    EXPECT_EQ(stop[15], 0);
}

// The paint events of the tool strip, the register window and the memory
// windows, by widget name, with the region each painted.
class MonitorPaints : public QObject {
public:
    struct Paint {
        QString name;
        QRegion region;
    };
    std::vector<Paint> paints;

    MonitorPaints() { qApp->installEventFilter(this); }
    ~MonitorPaints() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        bool watchedWindow = programWindows().mainWindow()->toolBox()->isAncestorOf(widget) ||
                             widget->window() == monitorWindows().registerWindow();
        for (int n = 0; n < kMemoryWindowCount; ++n)
            watchedWindow = watchedWindow || monitorWindows().memoryWindow(n)->isAncestorOf(widget);
        if (watchedWindow)
            paints.push_back({widget->objectName(), static_cast<QPaintEvent*>(event)->region()});
        return false;
    }
};

// In RUN, with a scan running and nothing on the boards changing, a tick
// repaints the strip of the "Simurator Mode" label that the marker leaves
// (so it leaves no trail) and the one it enters, the marker, and the
// register cells of the bytes that changed, each once: no other part of the
// strip, the register window or the memory windows.
TEST_F(MainWindowTest, ASteadyRunTickRepaintsTheMarkerAndTheChangedRegisterCellsOnly)
{
    Simulator& s = sim();
    s.settings.cableConnection = 1;
    s.settings.cascadeMode = 1;
    s.settings.stationAddress = {1, 0, 3};
    s.settings.board4IOS = 5;
    loadWindowsWith({0, 1, 1, 1, 1, 1});
    MainWindow* main = programWindows().mainWindow();
    s.resetRegisters();
    s.chipMemory[addr::SCR] = 0x04;
    main->lblRunMode_Click(0);
    main->timTick()->stop();
    for (int i = 0; i < 10; ++i) {
        main->timTick_Timer();
        QApplication::processEvents();
    }
    ASSERT_TRUE(s.state.scanLoopActive);
    // The marks of the start faded.
    for (int i = 0; i < 4; ++i)
        monitorWindows().registerWindow()->timRegister_Timer();
    for (int n = 0; n < kMemoryWindowCount; ++n) {
        for (int i = 0; i < 5; ++i)
            monitorWindows().memoryWindow(n)->timColor_Timer();
    }
    QApplication::processEvents();

    MonitorPaints log;
    int registerCellsPainted = 0;
    for (int tick = 0; tick < 9; ++tick) {
        SCOPED_TRACE(tick);
        const QRect left = main->shpTick()->geometry(); // in the label's coordinates too
        const auto before = s.chipMemory;
        log.paints.clear();
        main->timTick_Timer();
        QApplication::processEvents();

        ASSERT_TRUE(std::equal(before.begin(), before.begin() + addr::SCR, s.chipMemory.begin()))
            << "the memory windows' bytes changed: not a steady tick";
        QStringList changedCells;
        for (int r = 1; r <= kRegisterRows; ++r) {
            const int low = addr::SCR + 2 * (r - 1);
            if (before[low] != s.chipMemory[low])
                changedCells << elementName("lblValL", r) << elementName("lblBinL", r);
            if (before[low + 1] != s.chipMemory[low + 1])
                changedCells << elementName("lblValH", r) << elementName("lblBinH", r);
        }
        const QRect entered = main->shpTick()->geometry();
        QStringList painted;
        for (const MonitorPaints::Paint& p : log.paints) {
            painted << p.name;
            if (p.name == "lblSimulationTick") {
                // The strip the marker left, and at most the one it entered.
                EXPECT_TRUE((QRegion(left) - p.region).isEmpty());
                EXPECT_TRUE((p.region - QRegion(left) - QRegion(entered)).isEmpty());
            } else if (p.name != "shpTick") {
                EXPECT_TRUE(changedCells.contains(p.name)) << p.name.toStdString();
            }
        }
        EXPECT_EQ(painted.count("lblSimulationTick"), 1);
        EXPECT_LE(painted.count("shpTick"), 1);
        for (const QString& cell : changedCells) {
            EXPECT_LE(painted.count(cell), 1) << cell.toStdString();
            registerCellsPainted += static_cast<int>(painted.count(cell));
        }
    }
    EXPECT_GT(registerCellsPainted, 0); // SSR's low byte changes as the scan runs
}

TEST_F(MainWindowTest, TickWorkByRunMode)
{
    struct Case {
        std::int16_t mode;
        int steps;
        int refreshes; // register and memory each
        bool markerMoves;
    };
    const Case cases[] = {
        {0, 67, 1, true}, {1, 0, 1, false}, {2, 1, 1, true}, {3, 0, 1, false}, {4, 0, 0, false}};
    MainWindow* main = shownMainWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        CountingView view;
        sim().setView(&view);
        runMode = c.mode;
        const int left = main->shpTick()->x();
        startCountingSteps();

        main->timTick_Timer();

        EXPECT_EQ(stepsCounted(), c.steps);
        EXPECT_EQ(view.registerRefreshes, c.refreshes);
        EXPECT_EQ(view.memoryRefreshes, c.refreshes);
        if (c.refreshes > 0) {
            EXPECT_EQ(view.log.substr(0, 1), "R"); // the register window first
        }
        EXPECT_EQ(main->shpTick()->x() != left, c.markerMoves);
    }
}

TEST_F(MainWindowTest, RunTickDrivesTheScanThatStartUpStarts)
{
    MainWindow* main = shownMainWindow();
    Simulator& s = sim();
    s.resetRegisters();
    s.chipMemory[addr::SCR] = 0x04;
    main->lblRunMode_Click(0);
    main->timTick_Timer();
    EXPECT_TRUE(s.state.scanLoopActive);
    EXPECT_EQ(s.state.scanLastSA, 4);
}

TEST_F(MainWindowTest, MemoryWindowLabelTogglesTheSelectorUnderTheStrip)
{
    MainWindow* main = shownMainWindow();
    QTest::mouseClick(main->lblMemoryWindow(), Qt::LeftButton);
    ASSERT_TRUE(monitorWindows().dumpSelectorShown());
    // The label's left edge (394 px = 5910 twips) less 900 twips.
    EXPECT_EQ(monitorWindows().dumpSelector()->pos(), QPoint(px(5910 - 900), 0));
    EXPECT_EQ(monitorWindows().dumpSelector()->parentWidget(), main->mdiArea()->viewport());
    QTest::mouseClick(main->lblMemoryWindow(), Qt::LeftButton);
    EXPECT_FALSE(monitorWindows().dumpSelectorShown());
    EXPECT_EQ(cursorKind(main->lblMemoryWindow()), CursorKind::Click);
}

// Register Window, Register Hint and Simurator Default Set: the first click
// opens the window and shows the arrow, a click on the open window gives the
// system beep, the window's close puts the click cursor back.
TEST_F(MainWindowTest, ToolButtonsOpenOnceBeepWhenOpenAndCloseBackToTheClickCursor)
{
    MainWindow* main = shownMainWindow();
    struct Case {
        const char* name;
        QLabel* label;
        std::function<QWidget*()> window;
        std::function<bool()> shown;
        bool closeDestroys;
    };
    const Case cases[] = {
        {"register", main->lblRegisterWindow(), [] { return monitorWindows().registerWindow(); },
         [] { return monitorWindows().registerWindowShown(); }, true},
        {"hint", main->lblRegisterHint(), [] { return guidanceWindows().hintWindow(); },
         [] { return guidanceWindows().hintWindowShown(); }, false},
        {"settings", main->lblDefault(), [] { return guidanceWindows().defaultWindow(); },
         [] { return guidanceWindows().defaultWindowShown(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        main->lblMemoryWindow_Click();
        QTest::mouseClick(c.label, Qt::LeftButton);
        EXPECT_TRUE(c.shown());
        EXPECT_FALSE(monitorWindows().dumpSelectorShown());
        EXPECT_EQ(cursorKind(c.label), CursorKind::Arrow);

        const long beeps = beepProbe::systemBeeps();
        QTest::mouseClick(c.label, Qt::LeftButton);
        EXPECT_EQ(beepProbe::systemBeeps() - beeps, 1);
        EXPECT_TRUE(c.shown());

        QPointer<QWidget> window = c.window();
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(c.shown());
        EXPECT_EQ(window.isNull(), c.closeDestroys);
        EXPECT_EQ(cursorKind(c.label), CursorKind::Click);
    }
    EXPECT_EQ(monitorWindows().registerWindow()->parentWidget(), main); // owned by the main window
    EXPECT_EQ(guidanceWindows().defaultWindow()->parentWidget(), nullptr);
    EXPECT_EQ(guidanceWindows().hintWindow()->parentWidget(), main->mdiArea()->viewport());
}

TEST_F(MainWindowTest, NavigatorDoubleClickIsIgnoredWhileTheStartUpWindowShows)
{
    MainWindow* main = shownMainWindow();
    programWindows().showVersionWindow();
    ASSERT_TRUE(programWindows().versionWindowShown());
    main->lblMemoryWindow_Click();
    // Should the tour list open anyway, this closes it again.
    QTimer::singleShot(0, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    QTest::mouseDClick(main->lblNagigator(), Qt::LeftButton);
    EXPECT_TRUE(monitorWindows().dumpSelectorShown());
    EXPECT_EQ(cursorKind(main->lblNagigator()), CursorKind::DoubleClick);
}

TEST_F(MainWindowTest, CancelInTheExitQuestionLeavesEverythingRunning)
{
    MainWindow* main = shownMainWindow();
    main->lblRunMode_Click(2);
    int asked = 0;
    QString title, text;
    programWindows().setExitQuestion([&](QWidget* parent, const QString& t, const QString& m) {
        ++asked;
        EXPECT_EQ(parent, main);
        title = t;
        text = m;
        return QMessageBox::Cancel;
    });
    EXPECT_FALSE(main->close());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(title, "Korvid終了確認");
    EXPECT_EQ(text, "アプリケーションを終了します。よろしいですか？");
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(runMode, 2);
    EXPECT_TRUE(main->timTick()->isActive());
}

TEST_F(MainWindowTest, OkInTheExitQuestionDestroysEveryWindowAndEndsTheProgram)
{
    loadWindowsWith({0, 1, 1, 1, 1, 1});
    programWindows().showVersionWindow();
    int asked = 0;
    programWindows().setExitQuestion([&](QWidget*, const QString&, const QString&) {
        ++asked;
        return QMessageBox::Ok;
    });
    // The program ends by leaving its event loop: run one to see it end.
    QTimer::singleShot(0, [] { programWindows().mainWindow()->close(); });
    EXPECT_EQ(execUntilExit(), 0);

    EXPECT_EQ(asked, 1);
    EXPECT_FALSE((programWindows().mainWindowIfExists() != nullptr));
    EXPECT_FALSE(monitorWindows().registerWindowIfExists());
    EXPECT_FALSE(guidanceWindows().hintWindowIfExists());
    EXPECT_EQ(programWindows().versionWindowIfExists(), nullptr);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->objectName().startsWith("frm")) << w->objectName().toStdString();
}

// Shutting down takes down what the owner lists: one window of every kind,
// every top-level frm window and every child window there is, the main
// window last, which goes only once the close handling that ends the
// program has returned.
TEST_F(MainWindowTest, TheExitDestroysEveryWindowTheOwnerHoldsTheMainWindowLast)
{
    ProgramWindows& owner = programWindows();
    MainWindow* main = shownMainWindow();
    owner.board().hardWindow();
    owner.board().setKAIROZU(0);
    owner.board().strobeWindow();
    owner.board().serialGenerator();
    owner.monitor().registerWindow();
    for (int n = 0; n < kMemoryWindowCount; ++n)
        owner.monitor().memoryWindow(n);
    owner.monitor().memoryEditor();
    owner.monitor().registerEditor();
    owner.monitor().memoryReadWindow();
    owner.monitor().dumpSelector();
    owner.guidance().defaultWindow();
    owner.guidance().hintWindow();
    owner.guidance().naviListWindow();
    owner.guidance().navigationWindow();
    owner.versionWindow();
    owner.services().popup();
    owner.services().dialog();

    const QList<QWidget*> listed = owner.windows();
    EXPECT_EQ(listed.size(), 4 + 5 + kMemoryWindowCount + 4 + 4);
    ASSERT_FALSE(listed.isEmpty());
    EXPECT_EQ(listed.last(), main);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName().startsWith("frm")) {
            EXPECT_EQ(listed.count(w), 1) << w->objectName().toStdString();
        }
    }
    for (QWidget* w : main->mdiArea()->subWindowList())
        EXPECT_EQ(listed.count(w), 1) << w->objectName().toStdString();

    const QList<QPointer<QWidget>> windows(listed.begin(), listed.end());
    exitApplication();
    EXPECT_TRUE(exitRequested);
    for (const QPointer<QWidget>& w : windows.mid(0, windows.size() - 1))
        EXPECT_TRUE(w.isNull());
    ASSERT_FALSE(windows.last().isNull());
    EXPECT_FALSE(main->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(windows.last().isNull());
}

// The sound-file beep of "1-Time" lets pending events run; when they answer
// the close question with OK, the program ends there: the click performs no
// step and touches nothing of the destroyed main window.
TEST_F(MainWindowTest, AnExitDuringTheOneTimeBeepEndsTheClick)
{
    QPointer<MainWindow> main = shownMainWindow();
    beepProbe::openSilentSound(programWindows().services());
    programWindows().setExitQuestion(
        [](QWidget*, const QString&, const QString&) { return QMessageBox::Ok; });
    int steps = -1;
    QTimer::singleShot(0, [&] {
        startCountingSteps();
        QTimer::singleShot(0,
                           [] { programWindows().mainWindow()->close(); }); // runs inside the beep
        main->lblRunMode_Click(3);
        steps = stepsCounted();
    });
    EXPECT_EQ(execUntilExit(), 0);

    EXPECT_TRUE(exitRequested);
    EXPECT_EQ(steps, 0);
    EXPECT_FALSE(main);
}

} // namespace
} // namespace korvid::test
