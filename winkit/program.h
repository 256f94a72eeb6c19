#pragma once

// What every window of the program shares: the one simulator, the run mode,
// the start-up flag, and the main window as the windows see it (the frame
// that owns top-level windows, the client area that holds the child windows,
// the tool strip's labels whose cursors tell which windows are open).
//
// The main window, the engine's drawing and the start-up window are the
// shell's: the shell defines mainFrame(), mainFrameExists(), clientArea(),
// toolLabel(), engineView(), showProgress() and requestRestart().

#include <cstdint>

class QLabel;
class QString;
class QMdiArea;
class QWidget;

namespace korvid {

class Simulator;
class SimulatorView;

// The one simulator of the program; it draws through engineView().
Simulator& sim();

// 0 RUN, 1 STOP, 2 SLOW, 3 1-Time, 4 while a restart rebuilds the windows.
extern std::int16_t runMode;
// False while the windows are built or rebuilt.
extern bool startupDone;
// Parent window of the Control+DI+DO memory window right after start-up or a
// restart opened it.
extern QWidget* mdiClientHwnd;
// Set by exitApplication: the program is ending. Start-up and restart build
// nothing more once it is set, and the program does not enter (or stays out
// of) its event loop. Code that beeps or shows a popup can find the program
// ending afterwards: it checks this (and that its own window still exists).
extern bool exitRequested;

// The main window frmMDI, created on first use.
QWidget* mainFrame();
bool mainFrameExists();
// The main window's client area, where the child windows live (creates the
// main window on first use).
QMdiArea* clientArea();
// The main window when it exists, else nullptr.
QWidget* mainFrameIfAny();

// The tool strip's labels that open windows.
enum class Tool { MemoryWindow, RegisterWindow, RegisterHint, Version, Default, Navigator };
QLabel* toolLabel(Tool which);

// How the engine's drawing reaches the windows.
SimulatorView& engineView();

// Shows a progress text on the start-up window (when it is there).
void showProgress(const QString& message);

// Rebuilds the simulation from the settings record as it stands (the shell's
// restart: the windows are built afresh and RUN is selected). For the windows
// that change the settings record and then start over.
void requestRestart();

} // namespace korvid
