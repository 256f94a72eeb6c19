#pragma once

// The engine's drawing as the windows carry it out: board drawing goes to the
// board window (when it exists), the refreshes to the register and memory
// windows (the monitor's window set). The owner (ProgramWindows) holds it
// and makes it the simulator's view.

#include "core/simulator_view.h"

namespace korvid {

class BoardWindows;
class MonitorWindows;

class ShellView : public SimulatorView {
public:
    ShellView(BoardWindows& board, MonitorWindows& monitor) : board_(board), monitor_(monitor) {}

    void setScanLed(bool lit) override;
    void setChkLed(int led, bool lit) override;
    void setMonLed(int board, bool lit) override;
    void setSeLedOff(int station) override;
    void setInterruptLamp(int picture, bool visible) override;
    void showSatelliteDO(int panel) override;
    void showBoard4Outputs() override;
    void refreshAllMemoryWindows() override;
    void refreshRegisterWindow() override;

private:
    BoardWindows& board_;
    MonitorWindows& monitor_;
};

} // namespace korvid
