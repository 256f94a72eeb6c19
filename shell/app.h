#pragma once

// The program's entry points, as outside drivers use them: Main(), sim()
// (the running simulator), the run mode and the start-up flag (runMode,
// startupDone: winkit/program.h), restartSimulation(); and the shell's
// life-cycle operations: start-up, restart and exit.

#include "core/simulator.h"
#include "winkit/program.h"

namespace korvid {

class ProgramWindows;

// The program's one simulator.
Simulator& sim();
// The owner of the program's windows, made at its first use (Main() makes
// it first thing); for the shell, and for the tests, the benchmarks and the
// gallery, which reach the windows through it.
ProgramWindows& programWindows();

// Start-up, restart and exit.
void Main();
void loadWindows();
void setWindowPositions();
void restartSimulation();
void exitApplication();
// Tells the learner, in the program's own dialog, that the settings file was
// too large to read: the program runs on the values of a missing file and
// leaves the file as it is until the settings are saved over it. Start-up
// calls it once, when it is done, if loadSettings found the file too large;
// while the start-up window is shown, the dialog waits until it has closed.
void reportSettingsFileTooLarge();

} // namespace korvid
