/*
 * Defines the shared run state: RUN, start-up unfinished, no exit requested.
 */
#include "winkit/program.h"

namespace korvid {

std::int16_t runMode = 0;
bool startupDone = false;
bool exitRequested = false;

} // namespace korvid
