#pragma once

// TRANSITIONAL, for monitor/ and guidance/ only, until each of them has its
// window set (XxxWindows(Simulator&, WindowHost&)) that hands its windows
// the simulator and the host in their constructors; then this file goes.
//
// The monitor and guidance windows are still created by free functions of
// their own; those functions and the windows reach the simulator and the
// host through these two accessors. The shell's owner installs them when it
// is made (ProgramWindows), a test may put another host in for a while.
// No other layer uses them.

namespace korvid {

class Simulator;
class WindowHost;

// The installed simulator and host (installed before any monitor or
// guidance window is made).
Simulator& legacySim();
WindowHost& legacyHost();
// Installs both; returns the host installed before (nullptr: none).
WindowHost* installLegacyAccess(Simulator& sim, WindowHost& host);

} // namespace korvid
