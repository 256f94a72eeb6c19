/*
 * Passes each of the engine's drawing calls on to the windows. Board drawing is dropped while the
 * board window does not exist, so the engine runs the same with that window closed. The register
 * and memory refreshes always go to the monitor's window set.
 */
#include "shell/shell_view.h"

#include "board/board_windows.h"
#include "board/hard_window.h"
#include "monitor/monitor_windows.h"

namespace korvid {

void ShellView::setScanLed(bool lit)
{
    // The board window is looked up on every call, because it can be created or destroyed between
    // calls.
    if (HardWindow* w = board_.hardWindowIfExists())
        w->setScanLed(lit);
}

void ShellView::setChkLed(int led, bool lit)
{
    if (HardWindow* w = board_.hardWindowIfExists())
        w->setChkLed(led, lit);
}

void ShellView::setMonLed(int board, bool lit)
{
    if (HardWindow* w = board_.hardWindowIfExists())
        w->setMonLed(board, lit);
}

void ShellView::setSeLedOff(int station)
{
    if (HardWindow* w = board_.hardWindowIfExists())
        w->setSeLedOff(station);
}

void ShellView::setInterruptLamp(int picture, bool visible)
{
    if (HardWindow* w = board_.hardWindowIfExists())
        w->setInterruptLamp(picture, visible);
}

void ShellView::showSatelliteDO(int panel)
{
    if (HardWindow* w = board_.hardWindowIfExists())
        w->showSatelliteDO(panel);
}

void ShellView::showBoard4Outputs()
{
    if (HardWindow* w = board_.hardWindowIfExists())
        w->showBoard4Outputs();
}

void ShellView::refreshAllMemoryWindows()
{
    monitor_.refreshAllMemoryWindows();
}

void ShellView::refreshRegisterWindow()
{
    monitor_.refreshRegisterWindow();
}

} // namespace korvid
