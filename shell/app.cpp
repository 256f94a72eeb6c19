// Start-up, restart and exit, the program's simulator and the owner of its
// windows.

#include "shell/app.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QPointer>
#include <QTimer>

#include "board/board_windows.h"
#include "board/hard_window.h"
#include "guidance/default_window.h"
#include "guidance/guidance_windows.h"
#include "guidance/hint_window.h"
#include "monitor/memory_window.h"
#include "monitor/monitor_windows.h"
#include "monitor/register_window.h"
#include "platform/qt/platform.h"
#include "resources/program_icon.h"
#include "shell/main_window.h"
#include "shell/program_windows.h"
#include "shell/version_window.h"
#include "winkit/services.h"
#include "winkit/window_host.h"
#include "winkit/window_parts.h"

namespace korvid {

Simulator& sim()
{
    static Simulator simulator;
    return simulator;
}

ProgramWindows& programWindows()
{
    // Never destroyed: the windows it holds go at exit, before the
    // application does.
    static ProgramWindows* const owner = new ProgramWindows(sim());
    return *owner;
}

namespace {

QPoint twipsPoint(int leftTwips, int topTwips)
{
    return {px(leftTwips), px(topTwips)};
}

void showAndRedraw(QWidget* window)
{
    window->show();
    window->repaint();
}

// Shows the register window when the settings ask for it, and gives its tool
// label the cursor that tells whether it is open.
void openRegisterWindowAsSet()
{
    MonitorWindows& monitor = programWindows().monitor();
    RegisterWindow* w = monitor.registerWindow();
    if (sim().settings.openWindow[1] != 0)
        showAndRedraw(w);
    programWindows().host().setToolWindowOpen(Tool::RegisterWindow, monitor.registerWindowShown());
}

// The memory windows that the settings ask for, Control+DI+DO last.
void openMemoryWindowsAsSet()
{
    // Opening a memory window lets pending events run: an exit may come.
    const Settings& settings = sim().settings;
    MonitorWindows& monitor = programWindows().monitor();
    if (settings.openWindow[4] != 0)
        monitor.openMemoryWindow(1);
    if (settings.openWindow[5] != 0 && !exitRequested)
        monitor.openMemoryWindow(2);
    if (settings.openWindow[3] != 0 && !exitRequested)
        monitor.openMemoryWindow(0);
}

void setHintLabelCursor()
{
    programWindows().host().setToolWindowOpen(Tool::RegisterHint,
                                              programWindows().guidance().hintWindowShown());
}

void clearOrRandomizeMemory()
{
    Simulator& s = sim();
    if (s.settings.memoryClear != 0)
        s.clearMemory();
    else
        s.randomizeMemory();
}

} // namespace

void Main()
{
    ProgramWindows& windows = programWindows();
    // Our own icon on every window (child windows take the program's).
    QApplication::setWindowIcon(pictures::programIcon());
    startupDone = false;
    Simulator& s = sim();
    s.loadSettings(platform::programFolder());
    const bool settingsTooLarge = s.iniLoad == platform::ProfileLoad::TooLarge;

    // The beep's player sits on the board window: its first use creates the
    // main window and the board window in its client area.
    windows.board().hardWindow();
    windows.services().openBeep();
    windows.board().hardWindow()->setFormWidth();

    windows.showVersionWindow();
    windows.startProgress();
    QApplication::processEvents();
    if (exitRequested)
        return; // the close question was answered while events ran

    loadWindows();
    if (exitRequested)
        return;
    windows.guidance().loadNaviIndex();
    startupDone = true;
    s.resetRegisters();
    s.chipMemory[addr::SCR] = 0x04;

    // The strip keeps the last text and the full bar until the window closes.
    if (VersionWindow* v = windows.versionWindowIfExists()) {
        v->progressText()->show();
        v->progressBar()->show();
    }

    if (settingsTooLarge)
        reportSettingsFileTooLarge();
}

void reportSettingsFileTooLarge()
{
    // The start-up window stands in front of every other window until it
    // closes itself: the message waits for it.
    if (VersionWindow* startup = programWindows().versionWindowIfExists();
        startup && startup->isVisible()) {
        QObject::connect(startup, &QObject::destroyed, qApp, [] {
            QTimer::singleShot(0, qApp, [] {
                if (!exitRequested)
                    reportSettingsFileTooLarge();
            });
        });
        return;
    }
    const QString path = QFile::decodeName(QByteArray::fromStdString(sim().iniPath.string()));
    programWindows().services().showDialog(
        QStringLiteral(
            "設定ファイルが大きすぎるため（1 MB を超えています）、読み込めませんでした。\r\n"
            "ファイル：%1\r\n"
            "初期値で起動しました。ファイルはそのまま残してあります。\r\n"
            "「設定をファイルに保存」を押すと、今の設定で置き換えられます。")
            .arg(path),
        0, QStringLiteral("   警 告"));
}

void loadWindows()
{
    ProgramWindows& windows = programWindows();
    windows.showProgress(QStringLiteral("メインウィンドウロード中です。"));
    MainWindow* main = windows.mainWindow();
    main->showMaximized();

    windows.showProgress(QStringLiteral("ハードウェアウィンドウロード中です。"));
    HardWindow* board = windows.board().hardWindow();
    board->move(0, 0);
    showAndRedraw(board);
    QApplication::processEvents();
    if (exitRequested)
        return;

    windows.showProgress(QStringLiteral("レジスタウィンドウロード中です。"));
    openRegisterWindowAsSet();

    for (int n = 0; n < kMemoryWindowCount; ++n) {
        windows.showProgress(QStringLiteral("メモリウィンドウロード中です。"));
        windows.monitor().memoryWindow(n);
    }

    windows.showProgress(QStringLiteral("メモリ処理中です。"));
    clearOrRandomizeMemory();
    setWindowPositions();
    openMemoryWindowsAsSet();
    if (exitRequested)
        return;

    windows.showProgress(QStringLiteral("レジスタヒントウィンドウロード中です。"));
    HintWindow* hint = windows.guidance().hintWindow();
    if (sim().settings.openWindow[2] != 0)
        showAndRedraw(hint);
    setHintLabelCursor();
}

void setWindowPositions()
{
    MonitorWindows& monitor = programWindows().monitor();
    monitor.registerWindow()->move(twipsPoint(6600, 1100)); // screen, a top-level window
    monitor.memoryWindow(0)->move(twipsPoint(10070, 0));    // the others: the client area
    programWindows().guidance().hintWindow()->move(twipsPoint(8700, 6700));
    monitor.memoryWindow(1)->move(twipsPoint(10950, 1300));
    monitor.memoryWindow(2)->move(twipsPoint(2950, 3250));
}

void restartSimulation()
{
    ProgramWindows& windows = programWindows();
    Simulator& s = windows.simulator();
    runMode = 4;
    startupDone = false;

    windows.board().destroyHardWindow();
    windows.monitor().destroyRegisterWindow();
    for (int n = 0; n < kMemoryWindowCount; ++n)
        windows.monitor().destroyMemoryWindow(n);

    if (HintWindow* hint = windows.guidance().hintWindowIfExists())
        hint->hide();
    if (DefaultWindow* settings = windows.guidance().defaultWindowIfExists())
        settings->hide();
    windows.board().hideKAIROZU();
    windows.mainWindow(); // made first when need be: the tool strip is on it
    windows.host().setToolWindowOpen(Tool::Default, false);

    clearOrRandomizeMemory();
    s.resetRegisters();
    s.resetSimulationState();
    s.chipMemory[addr::SCR] = 0x04;

    HardWindow* board = windows.board().hardWindow();
    board->move(0, 0);
    showAndRedraw(board);

    setWindowPositions();
    openRegisterWindowAsSet();
    openMemoryWindowsAsSet();
    if (exitRequested)
        return;

    if (s.settings.openWindow[2] != 0) {
        showAndRedraw(windows.guidance().hintWindow());
        QApplication::processEvents();
        if (exitRequested)
            return;
    }
    setHintLabelCursor();

    windows.services().openBeep();
    s.state.scanLoopActive = false;
    windows.mainWindow()->lblRunMode_Click(0);
    startupDone = true;
}

void exitApplication()
{
    exitRequested = true;
    QPointer<MainWindow> main = programWindows().mainWindowIfExists();
    if (main)
        main->timTick()->stop();

    // Every other window of the program, as its owner knows them; one that
    // goes with another before its turn is passed over.
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : programWindows().windows()) {
        if (w != main)
            windows.append(w);
    }
    for (const QPointer<QWidget>& w : windows) {
        if (w) {
            w->hide();
            delete w.data();
        }
    }
    if (main) {
        // Exit runs inside the main window's own close handling: it goes
        // once that has returned.
        main->hide();
        main->deleteLater();
    }
    QCoreApplication::exit(0);
}

} // namespace korvid
