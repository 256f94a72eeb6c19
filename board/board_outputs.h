#pragma once

// What the boards show: the indicators that the scan engine lights (SCAN,
// CHK1/CHK2, the MON LEDs, the interrupt lamp), the DO LED rows of Board-2,
// Board-3 and Board-1, Board-4's sixteen I/O pins in its IOS pin mode, and
// Board-4's PWM motor display with its power LEDs, speed pictures and the
// running belt and direction arrow stepped by timMotor.

#include <QString>

#include <array>

class QTimer;
class QWidget;

namespace korvid {

class BoardCaption;
class BoardElements;
class BoardPicture;
class HardWindow;
class Simulator;

class BoardOutputs {
public:
    BoardOutputs(HardWindow& window, const BoardElements& elements);

    void setScanLed(bool lit);
    void setChkLed(int led, bool lit);
    void setMonLed(int board, bool lit); // 1 Board-1, 4 Board-4
    void setInterruptLamp(int picture, bool visible);
    void resetIntLamp();

    // The DO LEDs of panel 1 to 4 show its delivered DO word.
    void showSatelliteDO(int panel);
    // Board-4's pin mode as the settings record holds it: the IOS pins, the
    // motor display and the window width.
    void showIOSMode();
    void showBoard4Outputs();

    // One step of the running motor (Board-4's pin mode 7).
    void timMotor_Timer();

private:
    void applyIOPattern(const QString& pattern, bool pwm);
    void showBoard4PWM();
    void setMotorEnabled(bool enabled);
    void setMotorInterval(int ms);
    void showMotorFrames();

    HardWindow& window_;
    Simulator& sim_;
    BoardPicture* picScanLed_;
    std::array<BoardPicture*, 2> picChkLED_;
    BoardPicture* picMON_LED40_;
    BoardPicture* picMON_LED20_;
    BoardPicture* picInt_;
    std::array<BoardPicture*, 80> picPI_;
    std::array<BoardPicture*, 64> picPO_;
    BoardPicture* picIOS_;
    QWidget* fraCounter20_;
    QWidget* picMotorPanel_; // picBoard(6)
    BoardPicture* picPWMBridge_;
    std::array<BoardPicture*, 4> picCW_;
    std::array<BoardCaption*, 4> lblPWMTitle_;
    BoardPicture* picSSA20_;
    BoardPicture* picSSB20_;
    std::array<BoardCaption*, 2> lblPWMSSA_;
    BoardPicture* picSTB9_;
    BoardCaption* lblSTB2_;
    std::array<BoardPicture*, 6> picPower_;
    BoardPicture* imgBelt_;
    BoardPicture* picTriangle_;

    QTimer* timMotor_;
    bool motorEnabled_ = false; // timMotor ticks while enabled with an interval above 0
};

} // namespace korvid
