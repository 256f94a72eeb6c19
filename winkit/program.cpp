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

QWidget* mainFrame()
{
    return windowHost().mainFrame();
}

bool mainFrameExists()
{
    return windowHost().mainFrameExists();
}

QMdiArea* clientArea()
{
    return windowHost().clientArea();
}

QWidget* mainFrameIfAny()
{
    return windowHost().mainFrameIfAny();
}

QLabel* toolLabel(Tool which)
{
    return windowHost().toolLabel(which);
}

SimulatorView& engineView()
{
    return windowHost().engineView();
}

void showProgress(const QString& message)
{
    windowHost().showProgress(message);
}

void requestRestart()
{
    windowHost().requestRestart();
}

} // namespace korvid
