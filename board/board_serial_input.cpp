#include "board/board_serial_input.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

#include "board/board_element.h"
#include "board/board_layout.h"
#include "board/board_windows.h"
#include "board/hard_window.h"
#include "board/serial_generator.h"
#include "core/simulator.h"
#include "platform/qt/platform.h"
#include "resources/board_pictures.h"
#include "winkit/message_popup.h"
#include "winkit/services.h"
#include "winkit/window_host.h"
#include "winkit/window_parts.h"

namespace korvid {

SerialInput::SerialInput(HardWindow& window, const BoardElements& elements)
    : window_(window), sim_(window.simulator()), host_(window.host()),
      windows_(window.boardWindows()), picSE_(elements.array<2>("picSE")),
      picSerialInt_(elements.array<2>("picSerialInt")), timSE_(new QTimer(&window))
{
    timSE_->setObjectName(QStringLiteral("timSE"));
    onEach(elements.array<2>("picSDI"), &BoardPicture::doubleClicked, &window,
           [this](int i) { picSDI_DblClick(i); });
}

void SerialInput::setSeLedOff(int station)
{
    if (station == 0 || station == 1)
        picSE_[station]->showPicture(pictures::ilsLED_G(), 1);
}

void SerialInput::setSerialIndicator(int station, bool shown)
{
    if (station == 0 || station == 1)
        picSerialInt_[station]->setVisible(shown);
}

// Nothing is stored before the generator has closed, so the engine never
// sees a half-entered word; while the SE LED is lit the input takes nothing.
void SerialInput::picSDI_DblClick(int index)
{
    if (index != 0 && index != 1)
        return;
    Simulator& s = sim_;
    if (s.state.serialPending[index]) {
        host_.services().showMessage(QStringLiteral("SEがローレベル(LED点灯)中は入力できません。"));
        return;
    }
    s.state.serialStation = static_cast<std::int16_t>(index);
    QPointer<SerialGenerator> generator = windows_.serialGenerator();
    generator->lblAdr()->setText(QString::number(index + 1));
    if (MessagePopup* popup = host_.services().popupIfExists())
        popup->hide();
    const int top = platform::pixelsToTwips(window_.y()) + 5900;
    const int left = platform::pixelsToTwips(window_.x()) + 7500 + (index == 1 ? 5100 : 0);
    generator->move(px(left), px(top));

    // The window (and this input with it) may go while the generator is open.
    QPointer<HardWindow> window(&window_);
    generator->exec();
    if (!window)
        return;
    setSerialIndicator(index, false);
    // A generator that went while it was open sent nothing.
    if (!generator || generator->pbCancel)
        return;
    const QString data = generator->psSerialData;
    picSE_[index]->showPicture(pictures::ilsLED_G(), 2);
    s.state.serialPending[index] = true;
    s.state.stationSerial[2 * index + 1] = static_cast<std::uint8_t>(leadingHexValue(data.left(2)));
    s.state.stationSerial[2 * index] = static_cast<std::uint8_t>(leadingHexValue(data.mid(2)));
}

} // namespace korvid
