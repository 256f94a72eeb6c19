#pragma once

// Program-wide state of the application shell and the life-cycle operations:
// start-up, restart and exit.

#include <QString>

#include <cstdint>

#include "core/simulator.h"

class QWidget;

namespace korvid {

class MainWindow;      // frmMDI
class VersionWindow;   // frmVersion

// The one simulator of the program.
Simulator& sim();

// 0 RUN, 1 STOP, 2 SLOW, 3 1-Time, 4 while a restart rebuilds the windows.
extern std::int16_t runMode;
// False while the windows are built or rebuilt.
extern bool startupDone;
// Progress texts shown so far (0 to 8); never reset.
extern std::int16_t progressStep;
// Parent window of the Control+DI+DO memory window right after start-up or a
// restart opened it.
extern QWidget* mdiClientHwnd;
// Set by exitApplication: the program is ending. Start-up and restart build
// nothing more once it is set, and the program does not enter (or stays out
// of) its event loop.
extern bool exitRequested;

// Start-up, restart and exit.
void Main();
void loadWindows();
void setWindowPositions();
void showProgress(const QString& message);
void restartSimulation();
void exitApplication();

// The main window, created on first use.
MainWindow* mainWindow();
bool mainWindowExists();

} // namespace korvid
