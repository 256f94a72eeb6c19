#pragma once

// Always in front: the "常に手前に表示" box of a memory dump window lifts the
// window above the other child windows of the main window, and clearing it
// puts the window back into their stacking.

namespace korvid {

class MemoryWindow;

void setTopMost(MemoryWindow* window, bool onTop);

} // namespace korvid
