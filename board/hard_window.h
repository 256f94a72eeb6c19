#pragma once

// The board window frmHard ("HardWare"): the drawn hardware of the simulated
// installation, a child window in the main window's client area. The learner
// plugs cables and presses switches on it; the scan engine draws its LEDs
// through the program's view. Destroying the window lets the beep's sound go
// until the next openBeep.
//
// The window owns its layout (board_layout.cpp) and the parts that answer
// the learner, one for each kind of element: the line (cables, cascade,
// terminators, duplex jumpers), the push and DIP switches, the pin
// selectors, the outputs (indicators, DO LEDs, Board-4's pin modes and
// motor), the serial data inputs, and the explanations (circuit diagrams,
// strobe explanations).
//
// Element names: every element is a widget named as its array and index,
// "picPI(12)", "picBoard(2)", "lblHF(0)"; single elements by their name.

#include <QMdiSubWindow>

#include <array>
#include <memory>

#include "board/board_layout.h"

class QMdiArea;

namespace korvid {

class BoardExplanations;
class BoardLine;
class BoardWindows;
class BoardOutputs;
class BoardSelectors;
class BoardSwitches;
class SerialInput;
class Simulator;
class WindowHost;

class HardWindow : public QMdiSubWindow {
    Q_OBJECT

public:
    // Creating the window is its load (Form_Load): it joins the client area,
    // the settings record is applied to the boards and setFormWidth sizes and
    // shows the window. windows is the set that holds it (BoardWindows
    // creates it), through which its parts open the other board windows.
    HardWindow(Simulator& sim, WindowHost& host, BoardWindows& windows, QMdiArea* area);
    ~HardWindow() override;

    // What the window and its parts were given.
    Simulator& simulator() const { return sim_; }
    WindowHost& host() const { return host_; }
    BoardWindows& boardWindows() const { return windows_; }

    // Sizes the window for the boards shown (13330 twips wide while Board-3
    // is cascaded or Board-4's pin mode shows the motor display, else 7890),
    // then shows it again and runs the duplicate station-address check.
    void setFormWidth();

    // What the scan engine draws on the boards.
    void setScanLed(bool lit);
    void setChkLed(int led, bool lit);
    void setMonLed(int board, bool lit);
    void setSeLedOff(int station);
    // The serial generator's "sending" arrow of station 0 (Board-2) or 1
    // (Board-3).
    void setSerialIndicator(int station, bool shown);
    void setInterruptLamp(int picture, bool visible);
    void showSatelliteDO(int panel);
    void showBoard4Outputs();

    // The duplicate station-address warning.
    void chkSADup();

    // Handlers that are also run without a click on their element: the
    // serial data input, a strobe pin (the extension panel's are never
    // shown), one step of the running motor.
    void picSDI_DblClick(int index);
    void picSTB_DblClick(int index);
    void timMotor_Timer();

    // The parts that the switches and the selectors reach.
    BoardOutputs& outputs() { return *outputs_; }
    BoardExplanations& explanations() { return *explanations_; }

    // True while the window hides and shows itself to change its width: a
    // list that loses the focus then has not been left by the user.
    bool resizing() const { return resizing_; }

protected:
    // Form_Activate: the shadows follow the panels, the connector labels are
    // printed again.
    bool event(QEvent* event) override;

private:
    void Form_Load();
    void Form_Activate();
    void setBoardCursors();

    Simulator& sim_;
    WindowHost& host_;
    BoardWindows& windows_;

    QWidget* client_ = nullptr;
    BoardElements elements_;
    std::array<QWidget*, kPanelCount> picBoard_{};
    std::array<QWidget*, kPanelCount> picShadow_{};

    std::unique_ptr<BoardOutputs> outputs_;
    std::unique_ptr<SerialInput> serialInput_;
    std::unique_ptr<BoardExplanations> explanations_;
    std::unique_ptr<BoardLine> line_;
    std::unique_ptr<BoardSwitches> switches_;
    std::unique_ptr<BoardSelectors> selectors_;

    bool resizing_ = false;
};

} // namespace korvid
