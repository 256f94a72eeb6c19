#pragma once

// What every window of the program shares: the one simulator, the run mode,
// the start-up flag, and the main window as the windows see it (the frame
// that owns top-level windows, the client area that holds the child windows,
// the tool strip's labels whose cursors tell which windows are open).
//
// The main window, the engine's drawing and the start-up window are the
// shell's: the functions below ask the installed window host
// (winkit/window_host.h), which the shell provides.

#include <cstdint>

#include "winkit/window_host.h"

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

// Shorthands for windowHost().mainFrame() and the rest: the main window as
// the windows see it, the engine's drawing, the start-up progress text and
// the restart (winkit/window_host.h tells what each does).
QWidget* mainFrame();
bool mainFrameExists();
QMdiArea* clientArea();
QWidget* mainFrameIfAny();
QLabel* toolLabel(Tool which);
SimulatorView& engineView();
void showProgress(const QString& message);
void requestRestart();

} // namespace korvid
