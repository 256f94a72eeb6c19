#include "shell/shell_view.h"

#include "board/hard_window.h"
#include "monitor/memory_window.h"
#include "monitor/register_window.h"

namespace korvid {

void ShellView::setScanLed(bool lit)
{
    if (hardWindowExists())
        hardWindow()->setScanLed(lit);
}

void ShellView::setChkLed(int led, bool lit)
{
    if (hardWindowExists())
        hardWindow()->setChkLed(led, lit);
}

void ShellView::setMonLed(int board, bool lit)
{
    if (hardWindowExists())
        hardWindow()->setMonLed(board, lit);
}

void ShellView::setSeLedOff(int station)
{
    if (hardWindowExists())
        hardWindow()->setSeLedOff(station);
}

void ShellView::setInterruptLamp(int picture, bool visible)
{
    if (hardWindowExists())
        hardWindow()->setInterruptLamp(picture, visible);
}

void ShellView::showSatelliteDO(int panel)
{
    if (hardWindowExists())
        hardWindow()->showSatelliteDO(panel);
}

void ShellView::showBoard4Outputs()
{
    if (hardWindowExists())
        hardWindow()->showBoard4Outputs();
}

void ShellView::refreshAllMemoryWindows()
{
    ::korvid::refreshAllMemoryWindows();
}

void ShellView::refreshRegisterWindow()
{
    ::korvid::refreshRegisterWindow();
}

ShellView& shellView()
{
    static ShellView view;
    return view;
}

} // namespace korvid
