#include "monitor/top_most.h"

namespace korvid {

// The window keeps its place in the client area's stacking until the
// always-in-front option is built; the box keeps its state meanwhile.
void setTopMost(MemoryWindow*, bool)
{
}

} // namespace korvid
