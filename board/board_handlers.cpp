// The board window's handlers: cables, cascade and terminators; push
// switches and DIP switches; the serial data input; the circuit diagrams and
// strobe explanations.

#include <QLabel>
#include <QPointer>
#include <QTimer>

#include "board/board_element.h"
#include "board/diagram_windows.h"
#include "board/hard_window.h"
#include "board/serial_generator.h"
#include "core/simulator.h"
#include "platform/qt/platform.h"
#include "resources/board_pictures.h"
#include "winkit/message_popup.h"
#include "winkit/program.h"
#include "winkit/services.h"

namespace korvid {

namespace {

// These are the state texts of switches and connectors, as stored in the `tag` property and
// compared by the handlers here.
const QString kOn = QStringLiteral("1");
const QString kOff = QStringLiteral("0");

// The cable that a satellite connector takes, or -1 (Board-4's lower one).
int cableAtConnector(int index)
{
    // Connector 0 takes cable 0, connectors 1 and 2 take cable 1, and connectors 3 and 4 take
    // cable 2. Connector 5, or any index out of range, gives -1.
    static const int kCable[] = {0, 1, 1, 2, 2, -1};
    return index >= 0 && index < 6 ? kCable[index] : -1;
}

// Counts a 16-bit counter, low byte first, one up; FFFFH is followed by 0.
void countUp(std::uint8_t& low, std::uint8_t& high)
{
    // For example, low FFH with high 12H becomes low 00H with high 13H, and FFFFH becomes 0000H.
    if (low < 255) {
        ++low;
        return;
    }
    low = 0;
    high = high < 255 ? high + 1 : 0;
}

} // namespace

// Each element is connected once, with its index captured in the lambda. The element arrays must
// already be filled, because every entry is dereferenced. The picCLR_ and picCounter_ arrays may
// hold nullptr, and those gaps get no connection.
void HardWindow::connectHandlers()
{
    for (int c = 0; c < 2; ++c)
        connect(picBOARD1_RXD_[c], &BoardPicture::doubleClicked, this,
                [this, c] { picBOARD1_RXD_DblClick(c); });
    for (int i = 0; i < 6; ++i)
        connect(picBOARD2_RXD_[i], &BoardPicture::doubleClicked, this,
                [this, i] { picBOARD2_RXD_DblClick(i); });
    for (int k = 0; k < 3; ++k) {
        connect(picCableUp_[k], &BoardPicture::clicked, this, [this, k] { picCableUp_Click(k); });
        connect(picCableDn_[k], &BoardPicture::clicked, this, [this, k] { picCableDn_Click(k); });
    }
    for (int i = 0; i < 2; ++i)
        connect(picFConn_[i], &BoardPicture::doubleClicked, this, [this, i] { picFConn_DblClick(i); });
    connect(picBridge_, &BoardPicture::doubleClicked, this, &HardWindow::picBridge_DblClick);

    for (int i = 0; i < 6; ++i) {
        connect(picReset_[i], &BoardPicture::doubleClicked, this, [this, i] { picReset_DblClick(i); });
        connect(picReset_[i], &BoardPicture::mouseUp, this, [this, i] { picReset_MouseUp(i); });
    }
    for (int i = 0; i < 5; ++i) {
        if (!picCLR_[i])
            continue;
        connect(picCLR_[i], &BoardPicture::doubleClicked, this, [this, i] { picCLR_DblClick(i); });
        connect(picCLR_[i], &BoardPicture::mouseUp, this, [this, i] { picCLR_MouseUp(i); });
    }
    for (int i = 0; i < 26; ++i) {
        if (!picCounter_[i])
            continue;
        // The second press of a quick double-click presses the button too.
        connect(picCounter_[i], &BoardPicture::mouseDown, this, [this, i] { picCounter_MouseDown(i); });
        connect(picCounter_[i], &BoardPicture::doubleClicked, this,
                [this, i] { picCounter_MouseDown(i); });
        connect(picCounter_[i], &BoardPicture::mouseUp, this, [this, i] { picCounter_MouseUp(i); });
    }
    // The noise button takes mouseDown and doubleClicked alike, as the counter buttons do.
    connect(picNoise_, &BoardPicture::mouseDown, this, &HardWindow::picNoise_MouseDown);
    connect(picNoise_, &BoardPicture::doubleClicked, this, &HardWindow::picNoise_MouseDown);
    connect(picNoise_, &BoardPicture::mouseUp, this, &HardWindow::picNoise_MouseUp);
    for (int i = 0; i < 80; ++i)
        connect(picPI_[i], &BoardPicture::clicked, this, [this, i] { picPI_Click(i); });
    connect(picBPSS_, &BoardPicture::doubleClicked, this, &HardWindow::picBPSS_DblClick);
    for (int s = 0; s < 5; ++s) {
        connect(picSSA_[s], &BoardPicture::doubleClicked, this, [this, s] { picSSA_DblClick(s); });
        connect(picSSB_[s], &BoardPicture::doubleClicked, this, [this, s] { picSSB_DblClick(s); });
    }
    for (int d = 0; d < 5; ++d)
        connect(picZLK_[d], &BoardPicture::doubleClicked, this, [this, d] { picZLK_DblClick(d); });
    connect(picPWM_, &BoardPicture::doubleClicked, this, &HardWindow::picPWM_DblClick);
    for (int i = 0; i < 10; ++i)
        connect(picSTB_[i], &BoardPicture::doubleClicked, this, [this, i] { picSTB_DblClick(i); });
    for (int s = 0; s < 2; ++s)
        connect(picSDI_[s], &BoardPicture::doubleClicked, this, [this, s] { picSDI_DblClick(s); });
    for (int j = 0; j < 4; ++j)
        connect(picJumper_[j], &BoardPicture::doubleClicked, this, [this, j] { picJumper_DblClick(j); });
    connect(timMotor_, &QTimer::timeout, this, &HardWindow::timMotor_Timer);
}

// ---------------------------------------------------------------------------
// Cables, cascade and terminators

void HardWindow::plugCable(int cable, bool plugged)
{
    Simulator& s = sim();
    // The engine's plug state is written first, and the tags below read it back from s.board.
    s.board.cablePlugged[cable] = plugged;
    picCableUp_[cable]->showPicture(pictures::ilsCable(), plugged ? 2 : 1);
    picCableDn_[cable]->showPicture(pictures::ilsCable(), plugged ? 4 : 3);

    // The connectors' state texts mirror the line state.
    const bool cable0 = s.board.cablePlugged[0];
    // Of Board-1's two connectors for cable 0, only the one that cable0Connector names is on. Both
    // are off while cable 0 is out.
    picBOARD1_RXD_[0]->setTag(cable0 && s.board.cable0Connector == 0 ? kOn : kOff);
    picBOARD1_RXD_[1]->setTag(cable0 && s.board.cable0Connector == 1 ? kOn : kOff);
    for (int i = 0; i < 6; ++i) {
        const int k = cableAtConnector(i);
        // Connector 5 maps to -1, so its tag is always off.
        picBOARD2_RXD_[i]->setTag(k >= 0 && s.board.cablePlugged[k] ? kOn : kOff);
    }
}

void HardWindow::picBOARD1_RXD_DblClick(int index)
{
    Simulator& s = sim();
    if (index == 0 || index == 1) {
        // Double-clicking the connector that holds cable 0 unplugs the cable. Double-clicking the
        // other connector, or either connector while the cable is out, moves the cable there and
        // plugs it.
        const bool holds = s.board.cablePlugged[0] && s.board.cable0Connector == index;
        if (holds) {
            plugCable(0, false);
        } else {
            s.board.cable0Connector = static_cast<std::int16_t>(index);
            // The upper cable picture is moved to the height of the chosen connector before it is
            // redrawn as plugged.
            picCableUp_[0]->move(picCableUp_[0]->x(), index == 0 ? 24 : 62);
            plugCable(0, true);
        }
    }
    // The terminators and the duplicate-address check follow every call, even one with an index
    // that changed nothing.
    placeTerminators();
    chkSADup();
}

void HardWindow::picBOARD2_RXD_DblClick(int index)
{
    const int k = cableAtConnector(index);
    // Both connectors of a pair toggle the same cable. For example, indices 3 and 4 both toggle
    // cable 2.
    if (k >= 0)
        plugCable(k, !sim().board.cablePlugged[k]);
    placeTerminators();
    chkSADup();
}

void HardWindow::picCableUp_Click(int index)
{
    switch (index) {
    // A click on an upper cable end acts as a double-click on the connector it sits on. For cable
    // 0 that is its current connector, so the click toggles cable 0 in place.
    case 0: picBOARD1_RXD_DblClick(sim().board.cable0Connector); break;
    case 1: picBOARD2_RXD_DblClick(1); break;
    case 2: picBOARD2_RXD_DblClick(3); break;
    default: break;
    }
}

void HardWindow::picCableDn_Click(int index)
{
    // The lower end of cable k maps to connector 2k, so cables 0, 1 and 2 map to connectors 0, 2
    // and 4.
    if (index >= 0 && index < 3)
        picBOARD2_RXD_DblClick(2 * index);
}

// The line is terminated at both of its ends: at the Center-Board connector
// that holds cable 0, and at the last board that an unbroken run of plugged
// cables from the Center-Board reaches (Board-1, Board-2 or Board-4).
void HardWindow::placeTerminators()
{
    const BoardState& b = sim().board;
    auto show = [this](int t, bool shown) {
        picTermR_[t]->setVisible(shown);
        lblRt_[t]->setVisible(shown);
    };
    show(0, b.cablePlugged[0] && b.cable0Connector == 0);
    show(1, b.cablePlugged[0] && b.cable0Connector == 1);
    // chain counts plugged cables from cable 0 up to the first gap. For example, cables 0 and 2
    // plugged with cable 1 out give chain 1, so only terminator 3 shows.
    int chain = 0;
    while (chain < 3 && b.cablePlugged[chain])
        ++chain;
    show(3, chain == 1); // Board-1
    show(2, chain == 2); // Board-2
    show(4, chain == 3); // Board-4
}

void HardWindow::picFConn_DblClick(int)
{
    // Both cascade connectors plug the same cascade, so the index is ignored.
    sim().board.cascadePlugged = true;
    picBridge_->show();
    picBridge_->raise();
    picBoard_[2]->setProperty("tag", kOn);
    picBoard_[2]->show();
    setFormWidth();
    changeKAIROZU(1); // Board-2's diagram shows the cascade
}

void HardWindow::picBridge_DblClick()
{
    // Unplugging reverses each step of picFConn_DblClick, but it hides the diagram instead of
    // switching it.
    sim().board.cascadePlugged = false;
    picBridge_->hide();
    picBoard_[2]->setProperty("tag", kOff);
    picBoard_[2]->hide();
    setFormWidth();
    hideKAIROZU();
}

// ---------------------------------------------------------------------------
// Push switches

void HardWindow::picReset_DblClick(int index)
{
    if (index < 0 || index > 5)
        return;
    Simulator& s = sim();
    // The pressed picture, and any reset flag set below, last until picReset_MouseUp.
    picReset_[index]->showPicture(pictures::ilsRESET(), 2);
    if (index == 0) {
        // Index 0 stops both scan modes, clears scanSA, turns the scan LED off, resets the
        // registers and then writes BCR. The write comes after the reset, so the reset does not
        // overwrite it.
        s.state.scanLoopActive = false;
        s.state.scanOnceActive = false;
        s.state.scanSA = 0;
        s.board.scanLedOn = false;
        setScanLed(false);
        s.resetRegisters();
        s.chipMemory[addr::BCR] = 0x13;
    } else if (index <= 4) {
        // Indices 1 to 4 hold the satellite board in reset and zero its DO. Index 3 also sets
        // picMON_LED40_ to picture 1.
        s.state.boardReset[index] = true;
        s.state.boardDO[index] = 0;
        showSatelliteDO(index);
        if (index == 3)
            picMON_LED40_->showPicture(pictures::ilsLED_R(), 1);
    } else {
        // Index 5 works on the board4 state: it zeroes the outputs, sets the reset flag, and
        // clears the counter pair in stationCounters 48 and 49.
        s.state.board4DO = 0;
        s.state.board4Reset = true;
        s.state.stationCounters[48] = 0;
        s.state.stationCounters[49] = 0;
        // In pin mode 7 the DI word carries the counter; in the other modes
        // its bits belong to the input switches, which keep their state.
        if (s.settings.board4IOS == 7) {
            s.state.stationDI[8] = 0;
            s.state.stationDI[9] &= 0xF0;
        }
        showBoard4Outputs();
        picMON_LED20_->showPicture(pictures::ilsLED_R(), 1);
    }
}

void HardWindow::picReset_MouseUp(int index)
{
    if (index < 0 || index > 5)
        return;
    EngineState& st = sim().state;
    picReset_[index]->showPicture(pictures::ilsRESET(), 1);
    // Index 0 sets no held flag, so only its picture is restored.
    if (index >= 1 && index <= 4)
        st.boardReset[index] = false;
    else if (index == 5)
        st.board4Reset = false;
}

void HardWindow::picCLR_DblClick(int index)
{
    // picCLR_ has gaps, and a missing element is ignored.
    if (index < 0 || index > 4 || !picCLR_[index])
        return;
    EngineState& st = sim().state;
    picCLR_[index]->showPicture(pictures::ilsCount(), 4);
    // Clear buttons 0 to 2 belong to boards 1 to 3, hence index + 1. Buttons 3 and 4 both clear
    // the board4 outputs.
    if (index <= 2) {
        st.boardDOClear[index + 1] = true;
        st.boardDO[index + 1] = 0;
        showSatelliteDO(index + 1);
    } else {
        st.board4IOClear = true;
        st.board4DO = 0;
        showBoard4Outputs();
    }
}

void HardWindow::picCLR_MouseUp(int index)
{
    if (index < 0 || index > 4 || !picCLR_[index])
        return;
    EngineState& st = sim().state;
    picCLR_[index]->showPicture(pictures::ilsCount(), 3);
    if (index <= 2)
        st.boardDOClear[index + 1] = false;
    else
        st.board4IOClear = false;
}

void HardWindow::picCounter_MouseDown(int index)
{
    if (index < 0 || index > 25 || !picCounter_[index])
        return;
    Simulator& s = sim();
    picCounter_[index]->showPicture(pictures::ilsCount(), 2);
    // Button 25 clears the board4 counter and the DI bits that carry it, at the press and only in
    // counter mode 0. In any other mode it only changes its picture.
    if (index == 25 && s.settings.board4CounterMode == 0) {
        s.state.stationCounters[48] = 0;
        s.state.stationCounters[49] = 0;
        s.state.stationDI[8] = 0;
        s.state.stationDI[9] &= 0xF0;
    }
}

void HardWindow::picCounter_MouseUp(int index)
{
    if (index < 0 || index > 25 || !picCounter_[index])
        return;
    EngineState& st = sim().state;
    picCounter_[index]->showPicture(pictures::ilsCount(), 1);
    // Button 25 never counts.
    if (index == 25)
        return;
    // Button i counts the pair stationCounters[2i] and [2i+1] at its release. For example, button
    // 24 counts bytes 48 and 49.
    countUp(st.stationCounters[2 * index], st.stationCounters[2 * index + 1]);
    if (index == 24) {
        // Board-4's DI word shows the count's low 12 bits.
        st.stationDI[8] = st.stationCounters[48];
        st.stationDI[9] = static_cast<std::uint8_t>((st.stationDI[9] & 0xF0) |
                                                    (st.stationCounters[49] & 0x0F));
    }
}

void HardWindow::picNoise_MouseDown()
{
    EngineState& st = sim().state;
    // noiseHeld lasts until the release, and noiseDelay is reloaded at every press, including the
    // second press of a double-click.
    st.noiseHeld = true;
    st.noiseDelay = 500;
    picNoise_->showPicture(pictures::ilsNOISE(), 2);
}

void HardWindow::picNoise_MouseUp()
{
    sim().state.noiseHeld = false;
    picNoise_->showPicture(pictures::ilsNOISE(), 1);
}

// ---------------------------------------------------------------------------
// DIP switches

void HardWindow::picPI_Click(int index)
{
    if (index < 0 || index >= 80)
        return;
    BoardPicture* pin = picPI_[index];
    // Only tags beginning with 'I' are toggled. 'I1' counts as on, and any other 'I' tag counts as
    // off.
    if (!pin->tag().startsWith(QLatin1Char('I')))
        return; // an output or hidden pin
    Simulator& s = sim();
    // Normally pin i is bit i % 8 of DI byte i / 8. For example, pin 19 is bit 3 of byte 2.
    int byte = index / 8;
    int bit = index & 7;
    const int b = index % 16;
    // For example, pin 66 in mode 7 gives b = 2, so it becomes bit 6 of byte 9, which is DI bit
    // 14. Pins 68 to 79 keep the normal mapping.
    if (index >= 64 && s.settings.board4IOS == 7 && b < 4) {
        // Bits 0 to 11 carry the counter: input pin b is DI bit 12 + b.
        byte = 9;
        bit = 4 + b;
    }
    const auto mask = static_cast<std::uint8_t>(1u << bit);
    if (pin->tag() == QLatin1String("I1")) {
        pin->showPicture(pictures::ilsDIP1(), 1);
        pin->setTag(QStringLiteral("I0"));
        s.state.stationDI[byte] &= static_cast<std::uint8_t>(~mask);
    } else {
        pin->showPicture(pictures::ilsDIP1(), 2);
        pin->setTag(QStringLiteral("I1"));
        s.state.stationDI[byte] |= mask;
    }
}

void HardWindow::picBPSS_DblClick()
{
    // The switch moves boardClock[3] by one: up when turned on, and down when turned off, but
    // never below 0.
    std::int16_t& code = sim().settings.boardClock[3];
    if (picBPSS_->tag() == kOn) {
        picBPSS_->showPicture(pictures::ilsDIP1(), 3);
        picBPSS_->setTag(kOff);
        lblPBPSS_->setText(QStringLiteral("BPSS-L"));
        if (code > 0)
            --code;
    } else {
        picBPSS_->showPicture(pictures::ilsDIP1(), 4);
        picBPSS_->setTag(kOn);
        lblPBPSS_->setText(QStringLiteral("BPSS-H"));
        ++code;
    }
}

void HardWindow::picSSA_DblClick(int index)
{
    if (index < 0 || index > 4)
        return;
    BoardPicture* sw = picSSA_[index];
    // Each double-click flips the switch, and the explanation window then shows the station's new
    // SSA and SSB combination.
    const bool on = sw->tag() != kOn;
    sw->showPicture(pictures::ilsDIP1(), on ? 4 : 3);
    sw->setTag(on ? kOn : kOff);
    openStrobeExplanation(index);
}

void HardWindow::picSSB_DblClick(int index)
{
    if (index < 0 || index > 4)
        return;
    BoardPicture* sw = picSSB_[index];
    const bool on = sw->tag() != kOn;
    sw->showPicture(pictures::ilsDIP1(), on ? 4 : 3);
    sw->setTag(on ? kOn : kOff);
    // Unlike SSA, the SSB state is also stored for the engine.
    sim().board.ssbOn[index] = on;
    openStrobeExplanation(index);
}

// ---------------------------------------------------------------------------
// Duplex jumpers

// All boards switch between full and half duplex together, never while a
// scan runs. The jumpers must agree with bit 4 of BCR, which the switch does
// not touch: a disagreement is pointed out whatever the answer was.
void HardWindow::picJumper_DblClick(int)
{
    Simulator& s = sim();
    // A running scan blocks the change before any question is asked.
    if (s.state.scanLoopActive || s.state.scanOnceActive) {
        showMessage(QStringLiteral("スキャン中の変更は禁止です。"));
        return;
    }
    const std::int16_t answer =
        showDialog(QStringLiteral("すべてのボードの通信方式を切り替えます。\r\nよろしいですか？"), 1,
                   QStringLiteral("切り替え確認"));
    if (answer == 1) {
        // duplexJumper toggles between 10H and 0 only when the answer is 1.
        s.state.duplexJumper = s.state.duplexJumper == 0x10 ? 0x00 : 0x10;
        showDuplexJumpers();
    }
    if ((s.chipMemory[addr::BCR] & 0x10) != s.state.duplexJumper) {
        showDialog(QStringLiteral("設定がＺＬＫ３０のレジスタ設定と一致していません。"), 0,
                   QStringLiteral("   警 告"));
    }
    // All six circuit diagrams are redrawn, whether or not the jumpers changed.
    for (int d = 0; d <= 5; ++d)
        changeKAIROZU(d);
}

// The jumpers, their captions and the second pulse transformer of every
// line port as duplexJumper says: 10H full duplex, 0 half duplex.
void HardWindow::showDuplexJumpers()
{
    const bool half = sim().state.duplexJumper != 0x10;
    // The odd-numbered transformers 1 to 9 show only in full duplex.
    for (int t : {1, 3, 5, 7, 9})
        picPTR_[t]->setVisible(!half);
    for (int j = 0; j < 4; ++j) {
        picJumper_[j]->showPicture(pictures::ilsJumper(), half ? 2 : 1);
        lblHF_[j]->setText(half ? QStringLiteral("JMP-H") : QStringLiteral("JMP-F"));
    }
}

// ---------------------------------------------------------------------------
// Serial data input

void HardWindow::setSerialIndicator(int station, bool shown)
{
    // Only stations 0 and 1 have a serial input; any other value is ignored.
    if (station == 0 || station == 1)
        picSerialInt_[station]->setVisible(shown);
}

// Nothing is stored before the generator has closed, so the engine never
// sees a half-entered word; while the SE LED is lit the input takes nothing.
void HardWindow::picSDI_DblClick(int index)
{
    if (index != 0 && index != 1)
        return;
    Simulator& s = sim();
    if (s.state.serialPending[index]) {
        showMessage(QStringLiteral("SEがローレベル(LED点灯)中は入力できません。"));
        return;
    }
    // serialStation is set before the modal dialog opens.
    s.state.serialStation = static_cast<std::int16_t>(index);
    QPointer<SerialGenerator> generator = serialGenerator();
    generator->lblAdr()->setText(QString::number(index + 1));
    if (MessagePopup* popup = MessagePopup::instance(false))
        popup->hide();
    const int top = platform::pixelsToTwips(y()) + 5900;
    const int left = platform::pixelsToTwips(x()) + 7500 + (index == 1 ? 5100 : 0);
    generator->move(platform::twipsToPixels(left), platform::twipsToPixels(top));

    QPointer<HardWindow> self(this);
    // exec runs a nested event loop, in which this window or the generator may be destroyed. The
    // QPointers are checked after it returns, before either is used.
    generator->exec();
    if (!self)
        return;
    // The indicator is hidden whether the input was sent or cancelled.
    setSerialIndicator(index, false);
    // A generator that went while it was open sent nothing.
    if (!generator || generator->pbCancel)
        return;
    const QString data = generator->psSerialData;
    // The SE LED, the pending flag and both bytes are all set before control returns to the event
    // loop.
    picSE_[index]->showPicture(pictures::ilsLED_G(), 2);
    s.state.serialPending[index] = true;
    // The first two characters go to byte 2i + 1 and the rest to byte 2i, each through
    // leadingHexValue and cut to 8 bits.
    s.state.stationSerial[2 * index + 1] = static_cast<std::uint8_t>(leadingHexValue(data.left(2)));
    s.state.stationSerial[2 * index] = static_cast<std::uint8_t>(leadingHexValue(data.mid(2)));
}

// ---------------------------------------------------------------------------
// Circuit diagrams and strobe explanations

void HardWindow::picZLK_DblClick(int index)
{
    // Chips 0 to 4 open the diagram of the same index, and the PWM drive opens diagram 4 as well.
    setKAIROZU(index);
}

void HardWindow::picPWM_DblClick()
{
    setKAIROZU(4);
}

void HardWindow::picSTB_DblClick(int index)
{
    // Each station has two strobe pins: pins 2s and 2s + 1 open station s.
    if (index >= 0 && index < 10)
        openStrobeExplanation(index / 2);
}

// Beside the station's board: to the right of Board-2, Board-1 and Board-4,
// and to the right of the widened window for Board-3. A window already shown
// moves there and changes its picture without coming to the front.
void HardWindow::openStrobeExplanation(int station)
{
    struct Offset {
        int top, left;
    };
    static const Offset kPlace[] = {{7100, 7900}, {7100, 13300}, {4000, 7900}, {9000, 7900},
                                    {9000, 7900}};
    if (station < 0 || station > 4)
        return;
    // The offsets are in twips from the window's top-left corner and are converted back to pixels
    // for the move.
    const int top = platform::pixelsToTwips(y()) + kPlace[station].top;
    const int left = platform::pixelsToTwips(x()) + kPlace[station].left;
    // Whether the window was shown is read before strobeWindow() is called. A window that was not
    // shown is raised, shown and activated, while one already shown is only moved and redrawn.
    const bool shown = strobeWindowShown();
    StrobeWindow* w = strobeWindow();
    w->move(platform::twipsToPixels(left), platform::twipsToPixels(top));
    showHandshakeDiagram(station);
    if (shown)
        return;
    w->raise();
    w->show();
    w->activateWindow();
}

// Picture 1 + (SSA on) + 2 x (SSB on); Board-1's chip has its own four.
void HardWindow::showHandshakeDiagram(int station)
{
    if (station < 0 || station > 4)
        return;
    // For example, station 2 with SSA off and SSB on gives 1 + 2 + 4 = picture 7.
    int picture = 1;
    if (picSSA_[station]->tag() == kOn)
        picture += 1;
    if (picSSB_[station]->tag() == kOn)
        picture += 2;
    if (station == 2)
        picture += 4;
    // Without a strobe window, there is nothing to draw.
    if (StrobeWindow* w = strobeWindowIfExists())
        w->initPicture(picture);
}

} // namespace korvid
