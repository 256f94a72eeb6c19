#pragma once

// The memory read dialog frmMemoryRead ("Memory Read").

namespace korvid {

// The dialog exists and is shown.
bool memoryReadWindowShown();
// Hides the dialog when it is shown.
void hideMemoryReadWindow();

} // namespace korvid
