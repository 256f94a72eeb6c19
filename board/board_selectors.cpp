// The board window's selectors as the load applies them, and the drawing of
// delivered outputs.

#include <QComboBox>
#include <QGroupBox>

#include <algorithm>

#include "board/board_element.h"
#include "board/diagram_windows.h"
#include "board/hard_window.h"
#include "core/simulator.h"
#include "resources/board_pictures.h"
#include "winkit/bus_types.h"
#include "winkit/program.h"

namespace korvid {

namespace {

// A list position from a stored setting; one outside the list takes the
// nearest position.
int listPosition(int value, const QComboBox* list)
{
    return std::clamp(value, 0, std::max(0, list->count() - 1));
}

} // namespace

void HardWindow::fillSACombos()
{
    for (QComboBox* list : cmbSA_) {
        list->clear();
        for (int sa = 1; sa <= 63; ++sa)
            list->addItem(QStringLiteral("0x") +
                          QStringLiteral("%1").arg(sa, 2, 16, QLatin1Char('0')).toUpper());
    }
}

void HardWindow::fillCPUTypeCombo()
{
    cmbCPUType_->clear();
    cmbCPUType_->addItems(busTypeTexts());
}

void HardWindow::fillIOSCombo()
{
    cmbIOS_->clear();
    cmbIOS_->addItems({QStringLiteral("0 DI=16bit"), QStringLiteral("1 DI=12bit DO= 4bit"),
                       QStringLiteral("2 DI= 8bit DO= 8bit"), QStringLiteral("3 DI= 4bit DO=12bit"),
                       QStringLiteral("4 DI= 2bit DO=14bit"), QStringLiteral("5 DO=16bit"),
                       QStringLiteral("6 DI= 8bit DO= 4bit & PWM "),
                       QStringLiteral("7 DI= 4bit DO= 4bit & PWM + Counter")});
}

void HardWindow::fillCounterModeCombo()
{
    cmbMode_->clear();
    cmbMode_->addItems({QStringLiteral("0 フリーカウント"), QStringLiteral("1 内部ゲート1"),
                        QStringLiteral("2 内部ゲート2"), QStringLiteral("3 外部ゲート")});
}

void HardWindow::initCombo()
{
    Settings& settings = sim().settings;
    cmbCPUType_->setCurrentIndex(listPosition(settings.cpuType, cmbCPUType_));
    picCPU_->showDrawing(pictures::cpuPins(picCPU_->size(), cmbCPUType_->currentIndex()));
    for (int sw = 0; sw < 3; ++sw) {
        cmbSA_[sw]->setCurrentIndex(listPosition(settings.stationAddress[sw], cmbSA_[sw]));
        commitSA(sw);
    }
    cmbClock10_->setCurrentIndex(listPosition(settings.boardClock[1], cmbClock10_));
    commitClock10();
    cmbClock20_->setCurrentIndex(listPosition(settings.boardClock[3], cmbClock20_));
    commitClock20();
    cmbBPS40_->setCurrentIndex(listPosition(settings.boardClock[2], cmbBPS40_));
    commitBPS40();
    cmbIOS_->setCurrentIndex(listPosition(settings.board4IOS, cmbIOS_));
    cmbMode_->setCurrentIndex(listPosition(settings.board4CounterMode, cmbMode_));
    commitIOS();
}

void HardWindow::commitSA(int sw)
{
    setSASwitch(sw, cmbSA_[sw]->currentText().right(2));
}

void HardWindow::commitClock10()
{
    lblClock_[1]->setText(cmbClock10_->currentText());
    cmbClock10_->hide();
    sim().settings.boardClock[1] = static_cast<std::int16_t>(cmbClock10_->currentIndex());
}

void HardWindow::commitClock20()
{
    lblClock_[3]->setText(cmbClock20_->currentText());
    cmbClock20_->hide();
    const int high = picBPSS_->tag() == QLatin1String("1") ? 1 : 0;
    sim().settings.boardClock[3] = static_cast<std::int16_t>(cmbClock20_->currentIndex() + high);
}

void HardWindow::commitBPS40()
{
    cmbBPS40_->hide();
    sim().settings.boardClock[2] = static_cast<std::int16_t>(cmbBPS40_->currentIndex());
    picBPS40_->showPicture(pictures::ilsDIP2(), cmbBPS40_->currentIndex() + 1);
}

void HardWindow::commitIOS()
{
    sim().settings.board4IOS = static_cast<std::int16_t>(cmbIOS_->currentIndex());
    showIOSMode();
    showBoard4Outputs();
    cmbIOS_->hide();
    changeKAIROZU(4);
}

void HardWindow::setSASwitch(int sw, const QString& digits)
{
    if (sw < 0 || sw > 2)
        return;
    bool ok = false;
    const int sa = digits.toInt(&ok, 16);
    if (!ok || digits.size() != 2)
        return;
    picSA_[2 * sw]->showPicture(pictures::ilsRSW(), (sa >> 4) + 1);
    picSA_[2 * sw + 1]->showPicture(pictures::ilsRSW(), (sa & 0xF) + 1);
    sim().settings.stationAddress[sw] = static_cast<std::int16_t>(sa);
    chkSADup();
}

void HardWindow::chkSADup()
{
    // The duplicate station-address warning comes with the selectors.
}

// Board-4's pin mode: the IOS pins, the counter frame, the motor display,
// then the window width.
void HardWindow::showIOSMode()
{
    const int mode = std::clamp<int>(sim().settings.board4IOS, 0, 7);
    picIOS_->showPicture(pictures::ilsDIP3(), mode + 1);
    const bool pwm = mode >= 6;
    picBoard_[6]->setVisible(pwm);
    picPWMBridge_->setVisible(pwm);
    fraCounter20_->setVisible(mode == 7);
    setFormWidth();
}

void HardWindow::showSatelliteDO(int panel)
{
    if (panel < 1 || panel > 4)
        return;
    const int station = panel - 1;
    const std::int32_t word = sim().state.boardDO[panel];
    for (int b = 0; b < 16; ++b) {
        BoardPicture* led = picPO_[16 * station + b];
        const bool lit = (word >> b) & 1;
        led->showPicture(pictures::ilsLED_G(), lit ? 2 : 1);
        led->setTag(lit ? QStringLiteral("O1") : QStringLiteral("O0"));
    }
}

void HardWindow::showBoard4Outputs()
{
    // Board-4's output pins and PWM display follow its pin mode; they are
    // drawn with the pin modes.
}

} // namespace korvid
