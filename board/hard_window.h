#pragma once

// The board window frmHard ("HardWare"): the drawn hardware of the simulated
// installation, a child window in the main window's client area. The beep's
// sound goes with it: destroying the window closes the sound until the next
// openBeep.

#include <QMdiSubWindow>

class QMdiArea;

namespace korvid {

class HardWindow : public QMdiSubWindow {
    Q_OBJECT

public:
    // Creating the window is its load: it joins the client area, the
    // settings record is applied to the boards and setFormWidth sizes and
    // shows the window.
    explicit HardWindow(QMdiArea* area);
    ~HardWindow() override;

    // Sizes the window for the boards shown (13330 twips wide while Board-3
    // is cascaded or Board-4's pin mode shows the motor display, else 7890),
    // then shows it again and runs the duplicate station-address check.
    void setFormWidth();

    // What the scan engine draws on the boards.
    void setScanLed(bool lit);
    void setChkLed(int led, bool lit);
    void setMonLed(int board, bool lit);
    void setSeLedOff(int station);
    void setInterruptLamp(int picture, bool visible);
    void showSatelliteDO(int panel);
    void showBoard4Outputs();

private:
    void applyBoardDefaults();
    void chkSADup();
};

// The one board window: created on first use (the main window first, in
// whose client area it lives); it has no close button, a restart destroys it.
HardWindow* hardWindow();
bool hardWindowExists();
void destroyHardWindow();

} // namespace korvid
