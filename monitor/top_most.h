#pragma once

// Always in front: the "常に手前に表示" box of a memory dump window lifts the
// window above the other child windows of the main window (the board window,
// the other dump windows, the selector, the hint and diagram windows), and
// clearing it puts the window back into their stacking.
//
// The window stays a child window of the client area: whenever another child
// window is raised, shown or created there, the ticked windows are raised
// over it again, keeping their own order among themselves. A cleared window
// stays where it is until another window is raised over it. The box's state
// lives with the window, so a destroyed window takes it along.

namespace korvid {

class MemoryWindow;

void setTopMost(MemoryWindow* window, bool onTop);

} // namespace korvid
