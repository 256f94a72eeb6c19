/*
 * Each shell test starts with no windows, default settings, state and board, zeroed chip memory,
 * the program's view attached and an exit question that fails the test if asked. Teardown restores
 * the system exit question and the view. The other helpers drive the real event loop with a time
 * limit.
 */
#include "shell_test_support.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QTimer>

#include "shell/program_windows.h"
#include "winkit/beep_probe.h"

namespace korvid::test {

void destroyAllWindows()
{
    // QPointer turns a window already deleted with an earlier one into null, and deleting null
    // does nothing, so nothing is deleted twice.
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->parentWidget() == nullptr)
            windows.append(w);
    }
    for (const QPointer<QWidget>& w : windows)
        delete w.data();
    // Pending deleteLater requests are carried out before return.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int execUntilExit()
{
    QTimer hangGuard;
    hangGuard.setSingleShot(true);
    QObject::connect(&hangGuard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    // After 60000 ms the loop is ended with code 99, so a hung test fails instead of blocking the
    // run.
    hangGuard.start(60000);
    const int code = QApplication::exec();
    hangGuard.stop();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}

void ShellTest::SetUp()
{
    destroyAllWindows();
    runMode = 0;
    startupDone = true;
    exitRequested = false;
    beepProbe::forgetSound(programWindows().services());
    Simulator& s = sim();
    s.settings = Settings{};
    s.state = EngineState{};
    s.board = BoardState{};
    s.chipMemory.fill(0);
    s.setView(&programWindows().view());
    programWindows().setExitQuestion([](QWidget*, const QString&, const QString&) {
        ADD_FAILURE() << "the exit question was asked";
        return QMessageBox::Cancel;
    });
}

void ShellTest::TearDown()
{
    beepProbe::forgetSound(programWindows().services());
    exitRequested = false;
    destroyAllWindows();
    programWindows().setExitQuestion(&MainWindow::systemExitQuestion);
    sim().setView(&programWindows().view());
}

MainWindow* ShellTest::shownMainWindow()
{
    MainWindow* main = programWindows().mainWindow();
    main->show();
    // The tick is stopped so that the tests give each tick themselves.
    main->timTick()->stop();
    return main;
}

void ShellTest::loadWindowsWith(std::array<std::int16_t, 6> openWindow)
{
    Simulator& s = sim();
    s.settings.memoryClear = 1;
    s.settings.openWindow = openWindow;
    loadWindows();
    // Start-up restarts the tick, so it is stopped again here.
    programWindows().mainWindow()->timTick()->stop();
}

} // namespace korvid::test
