#include "winkit/program.h"

#include "core/simulator.h"

namespace korvid {

std::int16_t runMode = 0;
bool startupDone = false;
QWidget* mdiClientHwnd = nullptr;
bool exitRequested = false;

Simulator& sim()
{
    static Simulator simulator;
    static const bool viewSet = (simulator.setView(&engineView()), true);
    (void)viewSet;
    return simulator;
}

QWidget* mainFrameIfAny()
{
    return mainFrameExists() ? mainFrame() : nullptr;
}

} // namespace korvid
