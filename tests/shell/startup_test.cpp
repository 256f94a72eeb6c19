// Start-up, the progress strip and the restart.

#include <QLabel>
#include <QMdiArea>
#include <QPointer>
#include <QTimer>

#include <filesystem>

#include "board/hard_window.h"
#include "guidance/default_window.h"
#include "guidance/hint_window.h"
#include "monitor/memory_window.h"
#include "monitor/register_window.h"
#include "platform/qt/platform.h"
#include "resources/program_icon.h"
#include "shell/program_windows.h"
#include "shell/version_window.h"
#include "shell_test_support.h"
#include "winkit/window_parts.h"

namespace korvid::test {
namespace {

class StartupTest : public ShellTest {};

QString ideographicSpaces(int n)
{
    // U+3000, the ideographic space, is the padding used to centre the progress texts.
    return QString(n, QChar(0x3000));
}

TEST_F(StartupTest, ProgressTextsAreCentredAndTheBarFillsInEighths)
{
    struct Case {
        const char* text;
        int spaces;
    };
    // The spaces come from the table: a 15-character text gets 9, a 9-character text gets 12.
    const Case cases[] = {
        {"メインウィンドウロード中です。", 9},
        {"ハードウェアウィンドウロード中です。", 8},
        {"レジスタウィンドウロード中です。", 8},
        {"メモリウィンドウロード中です。", 9},
        {"メモリウィンドウロード中です。", 9},
        {"メモリウィンドウロード中です。", 9},
        {"メモリ処理中です。", 12},
        {"レジスタヒントウィンドウロード中です。", 7},
        {"ナビゲーションウィンドウ設定中です。", 8},
    };
    VersionWindow* version = programWindows().versionWindow();
    programWindows().startProgress();
    QLabel* line = version->progressText();
    QLabel* bar = version->progressBar();
    const int lineWidth = line->width();
    // 4515 twips, converted through px.
    EXPECT_EQ(lineWidth, px(4515));
    int shown = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ++shown;
        programWindows().host().showProgress(QString::fromUtf8(c.text));
        const QString expected = ideographicSpaces(c.spaces) + QString::fromUtf8(c.text);
        EXPECT_EQ(line->text(), expected);
        EXPECT_EQ(bar->text(), expected);
        const int step = std::min(shown, 8);
        EXPECT_EQ(programWindows().progressStep(), step);
        // The bar covers step eighths of the line, rounded: after the third text it is round(3 ×
        // lineWidth / 8). From the eighth text on, the step stays at 8.
        EXPECT_EQ(bar->width(), static_cast<int>(std::nearbyint(step * lineWidth / 8.0)));
    }
    EXPECT_EQ(bar->width(), lineWidth); // still full after the ninth text

    // A text of 33 characters or more gets no leading spaces.
    const QString longText(40, QChar(0x30A2));
    programWindows().host().showProgress(longText);
    EXPECT_EQ(line->text(), longText);
    // Even a long text leaves the step at 8.
    EXPECT_EQ(programWindows().progressStep(), 8);
}

TEST_F(StartupTest, StartUpWithoutSettingsShowsOnlyMainBoardAndStartUpWindows)
{
    // The test needs a start-up without a settings file, so it is skipped when one lies beside the
    // program.
    if (std::filesystem::exists(platform::programFolder() / "Korvid2.INI"))
        GTEST_SKIP() << "a settings file lies beside the test program";
    // Start-up must set this back to true.
    startupDone = false; // as at program start
    Main();

    EXPECT_TRUE(startupDone);
    EXPECT_EQ(runMode, 0);
    EXPECT_EQ(programWindows().progressStep(), 8);
    EXPECT_EQ(sim().chipMemory[addr::SCR], 0x04);
    EXPECT_EQ(sim().chipMemory[addr::BCR], 0x13); // full duplex power-on value

    MainWindow* main = programWindows().mainWindow();
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(main->isMaximized());
    ASSERT_TRUE((programWindows().board().hardWindowIfExists() != nullptr));
    EXPECT_TRUE(programWindows().board().hardWindow()->isVisible());
    EXPECT_EQ(programWindows().board().hardWindow()->pos(), QPoint(0, 0));
    // 7890 twips, the narrow board width, as in the last test of this file.
    EXPECT_EQ(programWindows().board().hardWindow()->width(), px(7890));
    EXPECT_EQ(programWindows().board().hardWindow()->windowTitle(), "HardWare");
    ASSERT_TRUE(programWindows().versionWindowShown());

    // Everything else is built but closed.
    ASSERT_TRUE(monitorWindows().registerWindowIfExists());
    EXPECT_FALSE(monitorWindows().registerWindowShown());
    // The closed register window still has its place, 6600 by 1100 twips.
    EXPECT_EQ(monitorWindows().registerWindow()->pos(), QPoint(px(6600), px(1100)));
    ASSERT_TRUE(guidanceWindows().hintWindowIfExists());
    EXPECT_FALSE(guidanceWindows().hintWindowShown());
    for (int n = 0; n < kMemoryWindowCount; ++n) {
        ASSERT_TRUE(monitorWindows().memoryWindowIfExists(n)) << n;
        EXPECT_FALSE(monitorWindows().memoryWindow(n)->isVisible()) << n;
    }
    // The labels of closed windows show the click cursor; with the windows open they show the
    // arrow, as the next test checks.
    EXPECT_EQ(cursorKind(main->lblRegisterWindow()), CursorKind::Click);
    EXPECT_EQ(cursorKind(main->lblRegisterHint()), CursorKind::Click);

    // Our own icon, on the main window and on the windows in it.
    const QImage icon = pictures::programIcon().pixmap(32).toImage();
    EXPECT_EQ(QApplication::windowIcon().pixmap(32).toImage(), icon);
    EXPECT_EQ(main->windowIcon().pixmap(32).toImage(), icon);
    EXPECT_EQ(programWindows().board().hardWindow()->windowIcon().pixmap(32).toImage(), icon);
    EXPECT_EQ(monitorWindows().registerWindow()->windowIcon().pixmap(32).toImage(), icon);

    // The strip keeps the last text and the full bar.
    VersionWindow* version = programWindows().versionWindowIfExists();
    EXPECT_TRUE(version->progressText()->isVisible());
    EXPECT_TRUE(version->progressBar()->isVisible());
    EXPECT_EQ(version->progressBar()->width(), version->progressText()->width());
    EXPECT_EQ(version->progressText()->text(),
              ideographicSpaces(8) + QStringLiteral("ナビゲーションウィンドウ設定中です。"));
}

// The icon is painted anew at every size, at the screen's pixel ratio too:
// the chip in the middle, circuit-board green around it.
TEST(ProgramIcon, IsTheChipOnTheBoardPaintedAtEverySize)
{
    const QIcon icon = pictures::programIcon();
    for (const int side : {16, 24, 32, 48, 64, 256}) {
        SCOPED_TRACE(side);
        const QImage image = icon.pixmap(QSize(side, side)).toImage();
        ASSERT_EQ(image.size(), QSize(side, side));
        // At side 16 the chip is sampled at (4,8) and the board at (1,8). The chip must be dark
        // and opaque, the board clearly more green than red or blue.
        const QColor chip = image.pixelColor(side * 3 / 10, side / 2);
        EXPECT_LT(qGray(chip.rgb()), 80);
        EXPECT_EQ(chip.alpha(), 255);
        const QColor board = image.pixelColor(side / 16, side / 2);
        EXPECT_GT(board.green(), board.red() + 60);
        EXPECT_GT(board.green(), board.blue() + 60);
        // At 200 % the picture of twice the pixels is drawn, not enlarged.
        const QPixmap sharp = icon.pixmap(QSize(side, side), 2.0);
        EXPECT_EQ(sharp.size(), QSize(2 * side, 2 * side));
        // The ratio-2 pixmap equals one drawn directly at twice the side, so it is painted anew
        // and not scaled up.
        EXPECT_EQ(sharp.toImage(), icon.pixmap(QSize(2 * side, 2 * side)).toImage());
    }
}

// OK in the close question while start-up lets events run ends the program:
// start-up builds nothing more (no main window made anew) and the program
// does not go on into its event loop.
TEST_F(StartupTest, AnExitWhileStartUpYieldsBuildsNothingMore)
{
    startupDone = false;
    programWindows().setExitQuestion(
        [](QWidget*, const QString&, const QString&) { return QMessageBox::Ok; });
    // Main runs inside an event loop here only so that the exit has a loop
    // to leave; the close comes at its first yield.
    QTimer::singleShot(0, [] {
        // This is queued before Main runs, so it fires at Main's first yield to the event loop.
        // Closing asks the exit question, which answers Ok here.
        QTimer::singleShot(0, [] { programWindows().mainWindow()->close(); });
        Main();
    });
    // A result of 0 rather than 99 shows that the exit ended the loop before the guard did.
    EXPECT_EQ(execUntilExit(), 0);

    EXPECT_TRUE(exitRequested);
    // Main stopped early, so start-up never finished.
    EXPECT_FALSE(startupDone);
    EXPECT_FALSE((programWindows().mainWindowIfExists() != nullptr));
    EXPECT_FALSE(monitorWindows().registerWindowIfExists());
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->objectName().startsWith("frm")) << w->objectName().toStdString();
}

TEST_F(StartupTest, LoadWindowsOpensTheWindowsTheSettingsAskFor)
{
    // Entries 1 to 5 ask for the register, hint and three memory windows, the mapping used at the
    // end of the restart test.
    loadWindowsWith({0, 1, 1, 1, 1, 1});
    MainWindow* main = programWindows().mainWindow();
    EXPECT_TRUE(monitorWindows().registerWindowShown());
    EXPECT_TRUE(guidanceWindows().hintWindowShown());
    const QPoint places[] = {{671, 0}, {730, 87}, {197, 217}}; // twips / 15
    for (int n = 0; n < kMemoryWindowCount; ++n) {
        EXPECT_TRUE(monitorWindows().memoryWindow(n)->isVisible()) << n;
        EXPECT_EQ(monitorWindows().memoryWindow(n)->pos(), places[n]) << n;
    }
    EXPECT_EQ(guidanceWindows().hintWindow()->pos(), QPoint(580, 447));
    // The Control+DI+DO window opens last (on top of the other two).
    QList<QMdiSubWindow*> memoryStack;
    // In stacking order the topmost window comes last, so window 0 at the end lies over the other
    // two.
    for (QMdiSubWindow* w : main->mdiArea()->subWindowList(QMdiArea::StackingOrder)) {
        if (qobject_cast<MemoryWindow*>(w))
            memoryStack.append(w);
    }
    EXPECT_EQ(memoryStack, (QList<QMdiSubWindow*>{monitorWindows().memoryWindow(1),
                                                  monitorWindows().memoryWindow(2),
                                                  monitorWindows().memoryWindow(0)}));
    EXPECT_EQ(cursorKind(main->lblRegisterWindow()), CursorKind::Arrow);
    EXPECT_EQ(cursorKind(main->lblRegisterHint()), CursorKind::Arrow);
}

TEST_F(StartupTest, RestartRebuildsFromTheSettingsAndEndsInRun)
{
    struct Case {
        const char* name;
        std::array<std::int16_t, 6> openBefore; // at start-up
        std::array<std::int16_t, 6> openAfter;  // the settings the restart uses
        bool registerOpenBefore;
        bool hintOpenBefore;
    };
    const Case cases[] = {
        {"register closes, hint opens", {0, 0, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 0}, true, false},
        {"everything opens", {0, 0, 1, 0, 0, 0}, {0, 1, 0, 1, 1, 1}, false, true},
        {"everything closes", {0, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        destroyAllWindows();
        loadWindowsWith(c.openBefore);
        MainWindow* main = programWindows().mainWindow();
        // The register and hint windows are switched through their labels until they match the
        // case's before state.
        if (c.registerOpenBefore != monitorWindows().registerWindowShown())
            main->lblRegisterWindow_Click();
        if (c.hintOpenBefore != guidanceWindows().hintWindowShown())
            main->lblRegisterHint_Click();
        main->lblDefault_Click();
        main->lblRunMode_Click(1);
        Simulator& s = sim();
        // This state is deliberately changed; the restart must reset each value, as checked below.
        s.state.scanLoopActive = true;
        s.chipMemory[addr::SCR] = 0x3F;
        s.chipMemory[addr::SCR + 1] = 0x05;
        QPointer<HardWindow> oldBoard = programWindows().board().hardWindow();
        QPointer<RegisterWindow> oldRegister = monitorWindows().registerWindow();
        s.settings.openWindow = c.openAfter;

        restartSimulation();

        EXPECT_TRUE(startupDone);
        EXPECT_EQ(runMode, 0);
        // After the restart the tick runs again at 20 ms.
        EXPECT_EQ(main->timTick()->interval(), 20);
        EXPECT_TRUE(main->timTick()->isActive());
        // The run-mode 0 label gets colour 0x80A0FF through bgrColor.
        EXPECT_EQ(main->lblRunMode(0)->palette().color(QPalette::Window),
                  platform::bgrColor(0x80A0FF));
        EXPECT_EQ(s.chipMemory[addr::SCR], 0x04);
        EXPECT_EQ(s.chipMemory[addr::SCR + 1], 0x00);
        EXPECT_FALSE(s.state.scanLoopActive);

        // Null pointers show that the old board and register windows were deleted and new ones
        // built.
        EXPECT_TRUE(oldBoard.isNull());
        EXPECT_TRUE(oldRegister.isNull());
        ASSERT_TRUE((programWindows().board().hardWindowIfExists() != nullptr));
        EXPECT_TRUE(programWindows().board().hardWindow()->isVisible());
        EXPECT_EQ(programWindows().board().hardWindow()->pos(), QPoint(0, 0));

        // openAfter[1] is the register window, [2] the hint, [3] to [5] memory windows 0 to 2.
        EXPECT_EQ(monitorWindows().registerWindowShown(), c.openAfter[1] != 0);
        EXPECT_EQ(guidanceWindows().hintWindowShown(), c.openAfter[2] != 0);
        EXPECT_EQ(monitorWindows().memoryWindow(0)->isVisible(), c.openAfter[3] != 0);
        EXPECT_EQ(monitorWindows().memoryWindow(1)->isVisible(), c.openAfter[4] != 0);
        EXPECT_EQ(monitorWindows().memoryWindow(2)->isVisible(), c.openAfter[5] != 0);
        EXPECT_EQ(cursorKind(main->lblRegisterWindow()),
                  c.openAfter[1] != 0 ? CursorKind::Arrow : CursorKind::Click);
        EXPECT_EQ(cursorKind(main->lblRegisterHint()),
                  c.openAfter[2] != 0 ? CursorKind::Arrow : CursorKind::Click);
        // Whatever lblDefault_Click opened before the restart is not shown after it, and its label
        // shows the click cursor again.
        EXPECT_FALSE(guidanceWindows().defaultWindowShown());
        EXPECT_EQ(cursorKind(main->lblDefault()), CursorKind::Click);
    }
}

TEST_F(StartupTest, BoardWindowIsWideForTheCascadeOrTheMotorDisplay)
{
    struct Case {
        std::int16_t cascade;
        std::int16_t ios;
        int widthTwips;
    };
    // A cascade, or a board4IOS of 6 or 7, gives the wide 13330 twips; 5 or 0 without a cascade
    // gives 7890.
    const Case cases[] = {{1, 0, 13330}, {0, 6, 13330}, {0, 7, 13330}, {0, 5, 7890}, {0, 0, 7890}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cascade " << c.cascade << " ios " << c.ios);
        Simulator& s = sim();
        s.settings.cascadeMode = c.cascade;
        s.settings.board4IOS = c.ios;
        // The window is destroyed, so the next hardWindow() call builds it afresh from the new
        // settings.
        programWindows().board().destroyHardWindow();
        EXPECT_EQ(programWindows().board().hardWindow()->width(), px(c.widthTwips));
    }
}

} // namespace
} // namespace korvid::test
