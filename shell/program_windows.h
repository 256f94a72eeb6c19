#pragma once

// The program's windows and their owner. Main() makes the one owner before
// anything else (programWindows()); it holds the shell's window host, which
// carries what one window asks of another, the popup, the dialog and the
// beep (Services), the view through which the engine draws, the main window
// frmMDI, the start-up and version window frmVersion, and the window sets
// of the board, the monitor and the guidance windows. Each window gets what
// it needs from here in its constructor.

#include <QList>
#include <QMessageBox>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

#include "board/board_windows.h"
#include "guidance/guidance_windows.h"
#include "monitor/monitor_windows.h"
#include "winkit/services.h"
#include "winkit/single_window.h"

class QWidget;

namespace korvid {

class MainWindow;
class ShellHost;
class ShellView;
class Simulator;
class SimulatorView;
class VersionWindow;
class WindowHost;

class ProgramWindows {
public:
    // Sets the simulator's view to the shell's view.
    explicit ProgramWindows(Simulator& sim);
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    Simulator& simulator() const { return sim_; }
    // The shell's host, which the owner's window sets hand to their windows.
    WindowHost& host() const;
    Services& services() { return *services_; }
    // The view that forwards the engine's drawing to the windows.
    SimulatorView& view() const;
    BoardWindows& board() { return *board_; }
    MonitorWindows& monitor() { return *monitor_; }
    GuidanceWindows& guidance() { return *guidance_; }

    // The main window frmMDI, created on first use.
    MainWindow* mainWindow();
    MainWindow* mainWindowIfExists() const;

    // The start-up and version window frmVersion: created (hidden, centred on
    // the screen) on first use; its close destroys it, and the next use
    // makes a new one.
    VersionWindow* versionWindow();
    VersionWindow* versionWindowIfExists() const;
    // Creates the window if needed, shows it modeless without owner, brings
    // it to the front and redraws it. The caller yields to pending events.
    VersionWindow* showVersionWindow();
    // The version window exists and is visible (the navigator waits for it).
    bool versionWindowShown() const;

    // -- The start-up window's progress strip: a text centred in its line
    // and a bar that grows in eight steps.

    // Shows the strip on the start-up window (when it is there) with the
    // bar empty, and counts the texts from none again: start-up calls it
    // once it has shown the window.
    void startProgress();
    // The text on the start-up window (when it is there), and the bar grown
    // by one step of eight.
    void showProgress(const QString& message);
    // The texts shown since startProgress, at most 8 (a full bar).
    int progressStep() const { return progressStep_; }

    // Every window of the program that exists, the main window last: the
    // popup and the dialog, the start-up window, the board's, the monitor's
    // and the guidance windows, then frmMDI. What shutting down takes down.
    QList<QWidget*> windows() const;

    // The question the main window asks before the program ends: it gets
    // the main window, the title and the text, and returns Ok or Cancel. A
    // message box (MainWindow::systemExitQuestion) unless another one is set
    // (tests answer without a modal loop).
    using ExitQuestion = std::function<QMessageBox::StandardButton(
        QWidget* parent, const QString& title, const QString& text)>;
    void setExitQuestion(ExitQuestion question) { exitQuestion_ = std::move(question); }
    const ExitQuestion& exitQuestion() const { return exitQuestion_; }

    // For the shell's windows' close handling and destructors.
    void forget(const MainWindow* w);
    void forget(const VersionWindow* w);

private:
    Simulator& sim_;
    std::unique_ptr<ShellHost> host_;
    std::unique_ptr<Services> services_;
    std::unique_ptr<BoardWindows> board_;
    std::unique_ptr<MonitorWindows> monitor_;
    std::unique_ptr<GuidanceWindows> guidance_;
    std::unique_ptr<ShellView> view_;
    SingleWindow<MainWindow> main_;
    SingleWindow<VersionWindow> version_;
    int progressStep_ = 0;
    ExitQuestion exitQuestion_;
};

} // namespace korvid
