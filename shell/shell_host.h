#pragma once

// The shell's window host: the main window as the windows see it, the
// engine's drawing through the shell's view, the start-up window's progress
// text and the restart, and every ask of one window to another carried to the
// window that answers it. Main() installs it (setWindowHost) before anything
// else.

#include "winkit/window_host.h"

namespace korvid {

WindowHost& shellHost();

} // namespace korvid
