#pragma once

namespace korvid {

// What the scan engine draws on the board window while it steps.
// Every call has a default that does nothing, so the engine runs without
// any window attached. Each call is made only where the drawn state really
// changes (or an LED is re-armed), never once per step for nothing.
class SimulatorView {
public:
    virtual ~SimulatorView() = default;

    // Scan LED of the Center-Board: lit at every scan start, darkened when a
    // single cycle ends or the repeating scan stops.
    virtual void setScanLed(bool lit) { (void)lit; }
    // CHK LEDs of the Center-Board: led 1 is CHK1, led 2 is CHK2.
    virtual void setChkLed(int led, bool lit)
    {
        (void)led;
        (void)lit;
    }
    // MON LED of a satellite board: board 1 is Board-1, board 4 is Board-4.
    virtual void setMonLed(int board, bool lit)
    {
        (void)board;
        (void)lit;
    }
    // SE (serial data) LED of station 0 (Board-2) or 1 (Board-3) goes dark.
    virtual void setSeLedOff(int station) { (void)station; }
    // Interrupt lamp: picture 1 to 4, visible or hidden.
    virtual void setInterruptLamp(int picture, bool visible)
    {
        (void)picture;
        (void)visible;
    }
    // A satellite's delivered DO word changed: panel 1 Board-2, 2 Board-3, 3 Board-1.
    virtual void showSatelliteDO(int panel) { (void)panel; }
    // Board-4's delivered DO word changed.
    virtual void showBoard4Outputs() {}
    // Memory and register windows redraw what changed.
    virtual void refreshAllMemoryWindows() {}
    virtual void refreshRegisterWindow() {}
};

} // namespace korvid
