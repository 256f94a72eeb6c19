#include "board/board_outputs.h"

#include <QTimer>

#include <algorithm>

#include "board/board_element.h"
#include "board/board_layout.h"
#include "board/hard_window.h"
#include "core/simulator.h"
#include "resources/board_pictures.h"
#include "winkit/window_parts.h"

namespace korvid {

namespace {

const QString kInputTip = QStringLiteral("IO端子接続 入力ディップ・スイッチ");
const QString kOutputTip = QStringLiteral("IO端子接続 LED(緑）");

// Board-4's pin use by IOS mode: character 16 - i gives pin i (the last
// character is pin 0): "I" input, "O" output, "*" not used. Modes 6 and 7
// drive the motor.
struct PinMode {
    const char* pattern;
    bool pwm;
};
constexpr std::array<PinMode, 8> kPinModes{{
    {"IIIIIIIIIIIIIIII", false},
    {"OOOOIIIIIIIIIIII", false},
    {"OOOOOOOOIIIIIIII", false},
    {"OOOOOOOOOOOOIIII", false},
    {"OOOOOOOOOOOOOOII", false},
    {"OOOOOOOOOOOOOOOO", false},
    {"****OOOOIIIIIIII", true},
    {"****OOOO****IIII", true},
}};

// Tops of Board-4's pins in their "PIO-Pin Signal" frame: the smaller LED
// sits on the centre line of a switch.
constexpr int kInputTopTwips = 240;
constexpr int kOutputTopTwips = 352;

// The running motor's belt has 3 frames, the direction arrow 4 per direction;
// the arrow list's last picture is the arrow of a motor that has not yet been
// told a direction.
constexpr int kBeltFrames = 3;
constexpr int kArrowFrames = 4;
constexpr int kArrowUnknown = 9;

int board4Mode(const Simulator& s)
{
    return std::clamp<int>(s.settings.board4IOS, 0, 7);
}

// The mode-7 motor timer's interval for power value v: no ticks at 0, 125 ms
// at full power, otherwise (63 - v) x 14.5 + 100 ms with a half rounded to
// the even neighbour.
int motorInterval(int v)
{
    if (v <= 0)
        return 0;
    if (v >= 63)
        return 125;
    const int doubled = (63 - v) * 29 + 200; // twice the exact value
    int ms = doubled / 2;
    if (doubled % 2 != 0 && ms % 2 != 0)
        ++ms;
    return ms;
}

} // namespace

BoardOutputs::BoardOutputs(HardWindow& window, const BoardElements& elements)
    : window_(window), sim_(window.simulator()), picScanLed_(elements.one("picScanLed")),
      picChkLED_(elements.array<2>("picChkLED")), picMON_LED40_(elements.one("picMON_LED40")),
      picMON_LED20_(elements.one("picMON_LED20")), picInt_(elements.one("picInt")),
      picPI_(elements.array<80>("picPI")), picPO_(elements.array<64>("picPO")),
      picIOS_(elements.one("picIOS")), fraCounter20_(elements.at<QWidget>("fraCounter", 4)),
      picMotorPanel_(elements.at<QWidget>("picBoard", 6)),
      picPWMBridge_(elements.one("picPWMBridge")), picCW_(elements.array<4>("picCW")),
      lblPWMTitle_(elements.array<4, BoardCaption>("lblPWMTitle")),
      picSSA20_(elements.at("picSSA", 4)), picSSB20_(elements.at("picSSB", 4)),
      lblPWMSSA_(elements.array<2, BoardCaption>("lblPWMSSA")), picSTB9_(elements.at("picSTB", 9)),
      lblSTB2_(elements.one<BoardCaption>("lblSTB2")), picPower_(elements.array<6>("picPower")),
      imgBelt_(elements.one("imgBelt")), picTriangle_(elements.one("picTriangle")),
      timMotor_(new QTimer(&window))
{
    timMotor_->setObjectName(QStringLiteral("timMotor"));
    QObject::connect(timMotor_, &QTimer::timeout, &window, [this] { timMotor_Timer(); });
}

// ---------------------------------------------------------------------------
// The engine's indicators

void BoardOutputs::setScanLed(bool lit)
{
    picScanLed_->showPicture(pictures::ilsLED_G(), lit ? 2 : 1);
    picScanLed_->setTag(lit ? QStringLiteral("1") : QStringLiteral("0"));
}

void BoardOutputs::setChkLed(int led, bool lit)
{
    if (led == 1 || led == 2)
        picChkLED_[led - 1]->showPicture(pictures::ilsLED_R(), lit ? 2 : 1);
}

void BoardOutputs::setMonLed(int board, bool lit)
{
    BoardPicture* led = board == 1 ? picMON_LED40_ : board == 4 ? picMON_LED20_ : nullptr;
    if (!led)
        return;
    if (lit)
        led->showPicture(pictures::ilsLED_G(), 2);
    else
        led->showPicture(pictures::ilsLED_R(), 1); // the unlit LED
}

void BoardOutputs::setInterruptLamp(int picture, bool visible)
{
    picInt_->showPicture(pictures::ilsInt(), picture);
    picInt_->setVisible(visible);
}

// The lamp's first picture; it stays hidden.
void BoardOutputs::resetIntLamp()
{
    picInt_->showPicture(pictures::ilsInt(), 1);
}

// ---------------------------------------------------------------------------
// DO LEDs of Board-2 (panel 1), Board-3 (2), Board-1 (3) and the extension
// panel (4): LED 16 (panel - 1) + i shows bit i, bit 15 at the left.

void BoardOutputs::showSatelliteDO(int panel)
{
    if (panel < 1 || panel > 4)
        return;
    const int first = 16 * (panel - 1);
    const std::int32_t word = sim_.state.boardDO[panel];
    for (int b = 15; b >= 0; --b) {
        BoardPicture* led = picPO_[first + b];
        const bool lit = (word >> b) & 1;
        led->showPicture(pictures::ilsLED_G(), lit ? 2 : 1);
        led->setTag(lit ? QStringLiteral("O1") : QStringLiteral("O0"));
    }
}

// ---------------------------------------------------------------------------
// Board-4's pin modes

// Board-4's pin mode as the settings record holds it: the IOS switch, the
// pins, the counter frame, the motor display, then the window width.
void BoardOutputs::showIOSMode()
{
    const int mode = board4Mode(sim_);
    picIOS_->showPicture(pictures::ilsDIP3(), mode + 1);
    if (mode == 7)
        fraCounter20_->show();
    applyIOPattern(QLatin1String(kPinModes[mode].pattern), kPinModes[mode].pwm);
    window_.setFormWidth();
}

// Every pin takes its use afresh: inputs off, outputs dark, unused pins
// hidden as they were. Board-4's DI data starts again from nothing (in mode
// 7 from the counter, which its bits 0 to 11 carry).
void BoardOutputs::applyIOPattern(const QString& pattern, bool pwm)
{
    const int mode = board4Mode(sim_);
    for (int i = 0; i < 16; ++i) {
        BoardPicture* pin = picPI_[64 + i];
        const QChar use = pattern.size() == 16 ? pattern.at(15 - i) : QLatin1Char('*');
        if (use == QLatin1Char('I')) {
            pin->showPicture(pictures::ilsDIP1(), 1);
            pin->move(pin->x(), px(kInputTopTwips));
            pin->setTag(QStringLiteral("I0"));
            pin->show();
            pin->setToolTip(kInputTip);
        } else if (use == QLatin1Char('O')) {
            pin->showPicture(pictures::ilsLED_G(), 1);
            pin->move(pin->x(), px(kOutputTopTwips));
            pin->setTag(QStringLiteral("O0"));
            pin->show();
            pin->setToolTip(kOutputTip);
        } else {
            pin->hide();
        }
    }

    EngineState& st = sim_.state;
    st.stationDI[8] = 0;
    st.stationDI[9] = 0;

    for (int k = 0; k < 4; ++k) {
        lblPWMTitle_[k]->setVisible(pwm);
        picCW_[k]->setVisible(pwm);
    }

    if (pwm && mode == 6) {
        setMotorEnabled(false);
        imgBelt_->showPicture(pictures::ilsMotor(), 4); // standing
        picTriangle_->hide();
    } else if (pwm && mode == 7) {
        setMotorEnabled(true);
        imgBelt_->showPicture(pictures::ilsMotor(), 1);
        picTriangle_->show();
        st.stationDI[8] = st.stationCounters[48];
        st.stationDI[9] = st.stationCounters[49] & 0x0F;
    } else {
        setMotorEnabled(false);
    }

    picMotorPanel_->setVisible(pwm);
    picPWMBridge_->setVisible(pwm);
    fraCounter20_->setVisible(mode == 7);
    picSSA20_->setVisible(!pwm);
    picSSB20_->setVisible(!pwm);
    lblPWMSSA_[0]->setVisible(!pwm);
    lblPWMSSA_[1]->setVisible(!pwm);
    picSTB9_->setVisible(!pwm);
    lblSTB2_->setVisible(!pwm);

    showBoard4PWM();
}

// Board-4's delivered DO word on its output pins; input pins keep their
// switches. Then the PWM display in the motor modes.
void BoardOutputs::showBoard4Outputs()
{
    const std::int32_t word = sim_.state.board4DO;
    for (int i = 15; i >= 0; --i) {
        BoardPicture* pin = picPI_[64 + i];
        if (!pin->tag().startsWith(QLatin1Char('O')))
            continue;
        const bool lit = (word >> i) & 1;
        pin->showPicture(pictures::ilsLED_G(), lit ? 2 : 1);
        pin->setTag(lit ? QStringLiteral("O1") : QStringLiteral("O0"));
    }
    if (board4Mode(sim_) >= 6)
        showBoard4PWM();
}

// The PWM display: the power value v is the DO word's low six bits, its
// direction bits 7 and 6 of the low byte; 01 and 10 turn the motor, 00 and 11
// stop it, and the mode-6 motor turns only with 01.
void BoardOutputs::showBoard4PWM()
{
    EngineState& st = sim_.state;
    const int mode = board4Mode(sim_);
    int v = st.board4DO & 0x3F;
    const int d = st.board4DOLow & 0xC0;
    if (d != 0x40 && d != 0x80)
        v = 0;
    if (mode == 6 && d != 0x40)
        v = 0;

    for (int k = 0; k < 6; ++k)
        picPower_[k]->showPicture(pictures::ilsLED_G(), ((v >> k) & 1) ? 2 : 1);

    if (mode == 6) {
        imgBelt_->showPicture(pictures::ilsMotor(), 4 + v / 8);
    } else if (mode == 7) {
        if (d == 0x40) {
            st.motorDirection = 0;
            st.motorArrowFrame = kArrowFrames;
        } else if (d == 0x80) {
            st.motorDirection = 1;
            st.motorArrowFrame = 1;
        }
        st.motorBeltFrame = 1;
        setMotorInterval(motorInterval(v));
        showMotorFrames();
    }
}

// One step of the running motor: forwards while bit 7 of the DO word is set,
// backwards otherwise.
void BoardOutputs::timMotor_Timer()
{
    EngineState& st = sim_.state;
    if (st.board4DOLow & 0x80) {
        st.motorBeltFrame = static_cast<std::int16_t>(st.motorBeltFrame % kBeltFrames + 1);
        st.motorArrowFrame = static_cast<std::int16_t>(st.motorArrowFrame % kArrowFrames + 1);
    } else {
        st.motorBeltFrame = static_cast<std::int16_t>(st.motorBeltFrame - 1);
        if (st.motorBeltFrame < 1)
            st.motorBeltFrame = kBeltFrames;
        st.motorArrowFrame = static_cast<std::int16_t>(st.motorArrowFrame - 1);
        if (st.motorArrowFrame < 1)
            st.motorArrowFrame = kArrowFrames;
    }
    showMotorFrames();
}

// The belt frame and the arrow: frames 1 to 4 of one direction are arrow
// pictures 1 to 4 (direction 1) or 5 to 8 (direction 0).
void BoardOutputs::showMotorFrames()
{
    const EngineState& st = sim_.state;
    const int belt =
        st.motorBeltFrame >= 1 && st.motorBeltFrame <= kBeltFrames ? st.motorBeltFrame : 1;
    imgBelt_->showPicture(pictures::ilsMotor(), belt);
    const bool known = st.motorArrowFrame >= 1 && st.motorArrowFrame <= kArrowFrames &&
                       (st.motorDirection == 0 || st.motorDirection == 1);
    picTriangle_->showPicture(pictures::ilsTriangle(),
                              known ? (1 - st.motorDirection) * kArrowFrames + st.motorArrowFrame
                                    : kArrowUnknown);
}

// timMotor ticks while it is enabled and has an interval; a new interval
// starts its count afresh.
void BoardOutputs::setMotorEnabled(bool enabled)
{
    motorEnabled_ = enabled;
    if (motorEnabled_ && timMotor_->interval() > 0) {
        if (!timMotor_->isActive())
            timMotor_->start();
    } else {
        timMotor_->stop();
    }
}

void BoardOutputs::setMotorInterval(int ms)
{
    timMotor_->setInterval(ms);
    if (motorEnabled_ && ms > 0)
        timMotor_->start();
    else
        timMotor_->stop();
}

} // namespace korvid
