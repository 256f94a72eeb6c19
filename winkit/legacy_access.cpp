// TRANSITIONAL: see legacy_access.h.

#include "winkit/legacy_access.h"

#include <cstdio>
#include <cstdlib>

namespace korvid {

namespace {

// Both are null until installLegacyAccess sets them, and it always sets them together.
Simulator* g_legacySim = nullptr;
WindowHost* g_legacyHost = nullptr;

// Any use before installation stops the program with a message on stderr instead of dereferencing
// null.
[[noreturn]] void notInstalled()
{
    std::fputs("korvid: a monitor or guidance window was used before the program's windows "
               "were made\n",
               stderr);
    std::abort();
}

} // namespace

Simulator& legacySim()
{
    if (g_legacySim == nullptr)
        notInstalled();
    return *g_legacySim;
}

WindowHost& legacyHost()
{
    if (g_legacyHost == nullptr)
        notInstalled();
    return *g_legacyHost;
}

WindowHost* installLegacyAccess(Simulator& sim, WindowHost& host)
{
    // Only the earlier host is returned, so a test can put it back after using its own host; the
    // earlier simulator is not kept.
    WindowHost* before = g_legacyHost;
    g_legacySim = &sim;
    g_legacyHost = &host;
    return before;
}

} // namespace korvid
