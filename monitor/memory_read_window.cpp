#include "monitor/memory_read_window.h"

namespace korvid {

// The dialog is built with the window selector's work; until then it is
// never shown.
bool memoryReadWindowShown()
{
    return false;
}

void hideMemoryReadWindow() {}

} // namespace korvid
