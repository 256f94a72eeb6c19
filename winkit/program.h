#pragma once

// The program-wide state that drivers outside the program read and set (the
// run mode and the start-up flag; shell/app.h is their header), and the
// end of the program that start-up, restart and the windows check.

#include <cstdint>

namespace korvid {

// 0 RUN, 1 STOP, 2 SLOW, 3 1-Time, 4 while a restart rebuilds the windows.
extern std::int16_t runMode;
// False while the windows are built or rebuilt.
extern bool startupDone;
// Set by exitApplication: the program is ending. Start-up and restart build
// nothing more once it is set, and the program does not enter (or stays out
// of) its event loop. Code that beeps or shows a popup can find the program
// ending afterwards: it checks this (and that its own window still exists).
extern bool exitRequested;

} // namespace korvid
