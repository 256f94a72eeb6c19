#pragma once

// Program-wide state of the application shell and the life-cycle operations:
// start-up, restart and exit.

#include <QString>

#include <cstdint>

#include "core/simulator.h"
#include "winkit/program.h"

class QWidget;

namespace korvid {

class MainWindow;      // frmMDI
class VersionWindow;   // frmVersion

// Progress texts shown so far (0 to 8); never reset.
extern std::int16_t progressStep;

// Start-up, restart and exit.
void Main();
void loadWindows();
void setWindowPositions();
void restartSimulation();
// The progress text on the start-up window (when it is there), centred in
// its line, and the bar grown by one step of eight.
void showStartupProgress(const QString& message);
void exitApplication();

// The main window, created on first use.
MainWindow* mainWindow();
bool mainWindowExists();

} // namespace korvid
