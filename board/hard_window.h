#pragma once

// The board window frmHard ("HardWare"): the drawn hardware of the simulated
// installation, a child window in the main window's client area. The learner
// plugs cables and presses switches on it; the scan engine draws its LEDs
// through the program's view. Destroying the window lets the beep's sound go
// until the next openBeep.
//
// Element names: every element is a widget named as its array and index,
// "picPI(12)", "picBoard(2)", "lblHF(0)"; single elements by their name.

#include <QMdiSubWindow>

#include <array>
#include <cstdint>
#include <memory>

#include "board/board_layout.h"

class QGroupBox;
class QMdiArea;
class QTimer;

namespace korvid {

class BoardCaption;
class BoardPicture;
class BoardSelectors;

class HardWindow : public QMdiSubWindow {
    Q_OBJECT

public:
    // Creating the window is its load (Form_Load): it joins the client area,
    // the settings record is applied to the boards and setFormWidth sizes and
    // shows the window.
    explicit HardWindow(QMdiArea* area);
    ~HardWindow() override;

    // Sizes the window for the boards shown (13330 twips wide while Board-3
    // is cascaded or Board-4's pin mode shows the motor display, else 7890),
    // then shows it again and runs the duplicate station-address check.
    void setFormWidth();

    // The element named name ("picPI(3)", "picNoise"), or nullptr.
    BoardPicture* element(const QString& name) const;

    QWidget* panel(int p) const { return picBoard_[p]; }
    QWidget* shadow(int p) const { return picShadow_[p]; }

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

    // Board-4's pin mode as the settings record holds it: the IOS pins, the
    // motor display and the window width.
    void showIOSMode();

    // The duplicate station-address warning.
    void chkSADup();

    // True while the window hides and shows itself to change its width: a
    // list that loses the focus then has not been left by the user.
    bool resizing() const { return resizing_; }

public slots:
    // Cables, cascade and terminators.
    void picBOARD1_RXD_DblClick(int index);
    void picBOARD2_RXD_DblClick(int index);
    void picCableUp_Click(int index);
    void picCableDn_Click(int index);
    void picFConn_DblClick(int index);
    void picBridge_DblClick();

    // Push switches and DIP switches.
    void picReset_DblClick(int index);
    void picReset_MouseUp(int index);
    void picCLR_DblClick(int index);
    void picCLR_MouseUp(int index);
    void picCounter_MouseDown(int index);
    void picCounter_MouseUp(int index);
    void picNoise_MouseDown();
    void picNoise_MouseUp();
    void picPI_Click(int index);
    void picBPSS_DblClick();
    void picSSA_DblClick(int index);
    void picSSB_DblClick(int index);

    // Duplex jumpers: all boards switch between full and half duplex.
    void picJumper_DblClick(int index);

    // Serial data input of station 0 (Board-2) or 1 (Board-3): the serial
    // data generator, modal; the word it sends waits for the engine's C7
    // transfer with the SE LED lit.
    void picSDI_DblClick(int index);

    // Circuit diagrams (chip d, Board-4's PWM motor) and the strobe
    // explanation of strobe pin i (station i / 2).
    void picZLK_DblClick(int index);
    void picPWM_DblClick();
    void picSTB_DblClick(int index);

    // One step of the running motor (Board-4's pin mode 7).
    void timMotor_Timer();

protected:
    // Form_Activate: the shadows follow the panels, the connector labels are
    // printed again.
    bool event(QEvent* event) override;

private:
    void Form_Load();
    void Form_Activate();
    void findElements();
    void connectHandlers();

    void resetIntLamp();
    void initDipSwitches();
    void applyBoardDefaults();
    void setBoardCursors();
    void printRXDLabels();
    void placeTerminators();

    void applyIOPattern(const QString& pattern, bool pwm);
    void showBoard4PWM();
    void setMotorEnabled(bool enabled);
    void setMotorInterval(int ms);
    void showMotorFrames();
    void showDuplexJumpers();

    void plugCable(int cable, bool plugged);
    // The strobe explanation beside station s's board, opened or moved
    // there; the picture follows the station's SSA and SSB switches.
    void openStrobeExplanation(int station);
    void showHandshakeDiagram(int station);

    QWidget* client_ = nullptr;
    BoardElements elements_;

    std::array<QWidget*, kPanelCount> picBoard_{};
    std::array<QWidget*, kPanelCount> picShadow_{};

    std::array<BoardPicture*, 80> picPI_{};
    std::array<BoardPicture*, 64> picPO_{};
    std::array<BoardPicture*, 6> picReset_{};
    std::array<BoardPicture*, 5> picCLR_{};    // no element 3
    std::array<BoardPicture*, 26> picCounter_{}; // 0-11, 24, 25
    std::array<BoardPicture*, 5> picSSA_{};
    std::array<BoardPicture*, 5> picSSB_{};
    std::array<BoardPicture*, 10> picSTB_{};
    std::array<BoardPicture*, 2> picSDI_{};
    std::array<BoardPicture*, 2> picSE_{};
    std::array<BoardPicture*, 2> picSerialInt_{};
    std::array<BoardPicture*, 5> picZLK_{};
    std::array<BoardPicture*, 4> picJumper_{};
    std::array<BoardCaption*, 4> lblHF_{};
    std::array<BoardPicture*, 10> picPTR_{};
    std::array<BoardPicture*, 5> picTermR_{};
    std::array<BoardCaption*, 5> lblRt_{};
    std::array<BoardPicture*, 2> picBOARD1_RXD_{};
    std::array<BoardPicture*, 6> picBOARD2_RXD_{};
    std::array<BoardPicture*, 3> picCableUp_{};
    std::array<BoardPicture*, 3> picCableDn_{};
    std::array<BoardPicture*, 2> picFConn_{};
    std::array<BoardPicture*, 2> picChkLED_{};
    std::array<BoardPicture*, 4> picCW_{};
    std::array<BoardCaption*, 4> lblPWMTitle_{};
    std::array<BoardCaption*, 2> lblPWMSSA_{};
    std::array<BoardPicture*, 6> picPower_{};
    BoardCaption* lblSTB2_ = nullptr;
    BoardPicture* picBridge_ = nullptr;
    BoardPicture* picNoise_ = nullptr;
    BoardPicture* picScanLed_ = nullptr;
    BoardPicture* picInt_ = nullptr;
    BoardPicture* picMON_LED40_ = nullptr;
    BoardPicture* picMON_LED20_ = nullptr;
    BoardPicture* picBPSS_ = nullptr;
    BoardCaption* lblPBPSS_ = nullptr;
    BoardPicture* picIOS_ = nullptr;
    BoardPicture* picPWM_ = nullptr;
    BoardPicture* picPWMBridge_ = nullptr;
    BoardPicture* imgBelt_ = nullptr;
    BoardPicture* picTriangle_ = nullptr;
    QGroupBox* fraCounter20_ = nullptr;

    std::unique_ptr<BoardSelectors> selectors_;

    QTimer* timMotor_ = nullptr;
    QTimer* timSE_ = nullptr;
    bool motorEnabled_ = false; // timMotor ticks while enabled with an interval above 0

    bool resizing_ = false;
};

// The one board window: created on first use (the main window first, in
// whose client area it lives); it has no close button, a restart destroys it.
HardWindow* hardWindow();
bool hardWindowExists();
void destroyHardWindow();

} // namespace korvid
