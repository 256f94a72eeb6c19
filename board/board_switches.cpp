/*
 * Turns presses and clicks on the board pictures into writes to the simulator's engine state and
 * settings record, redrawing each switch picture as it goes. The constructor connects every
 * picture to its handler. Switch state is kept in the pictures' tags: "I0" and "I1" on input pins,
 * "1" and "0" on the SSA, SSB and BPSS switches. Each handler reads the tag to decide which way to
 * toggle. The reset buttons of indexes 1 to 5 and the clear buttons raise an engine flag at the
 * press and drop it at the release, so the engine sees the button held in between.
 */
#include "board/board_switches.h"

#include "board/board_element.h"
#include "board/board_explanations.h"
#include "board/board_layout.h"
#include "board/board_outputs.h"
#include "board/hard_window.h"
#include "core/simulator.h"
#include "resources/board_pictures.h"

namespace korvid {

namespace {

// Tag texts for the on and off positions of the BPSS, SSA and SSB switches; commitClock20 also
// compares the BPSS tag with "1".
const QString kOn = QStringLiteral("1");
const QString kOff = QStringLiteral("0");

// Counts a 16-bit counter, low byte first, one up; FFFFH is followed by 0.
void countUp(std::uint8_t& low, std::uint8_t& high)
{
    // Example: low 255, high 0x12 gives low 0, high 0x13; low 255, high 255 gives 0 and 0.
    if (low < 255) {
        ++low;
        return;
    }
    low = 0;
    high = high < 255 ? high + 1 : 0;
}

} // namespace

BoardSwitches::BoardSwitches(HardWindow& window, const BoardElements& elements)
    : window_(window), sim_(window.simulator()), picReset_(elements.array<6>("picReset")),
      picCLR_(elements.array<5>("picCLR")), picCounter_(elements.array<26>("picCounter")),
      picNoise_(elements.one("picNoise")), picPI_(elements.array<80>("picPI")),
      picBPSS_(elements.one("picBPSS")), lblPBPSS_(elements.one<BoardCaption>("lblPBPSS")),
      picSSA_(elements.array<5>("picSSA")), picSSB_(elements.array<5>("picSSB"))
{
    QObject* context = &window;
    for (int i = 0; i < 6; ++i)
        onPress(
            picReset_[i], Press::ByDoubleClick, context, [this, i] { picReset_DblClick(i); },
            [this, i] { picReset_MouseUp(i); });
    // The clear and counter arrays have gaps, so null entries get no handlers; the reset pictures
    // are connected without a check.
    for (int i = 0; i < 5; ++i) {
        if (picCLR_[i])
            onPress(
                picCLR_[i], Press::ByDoubleClick, context, [this, i] { picCLR_DblClick(i); },
                [this, i] { picCLR_MouseUp(i); });
    }
    for (int i = 0; i < 26; ++i) {
        if (picCounter_[i])
            onPress(
                picCounter_[i], Press::AtMouseDown, context, [this, i] { picCounter_MouseDown(i); },
                [this, i] { picCounter_MouseUp(i); });
    }
    onPress(
        picNoise_, Press::AtMouseDown, context, [this] { picNoise_MouseDown(); },
        [this] { picNoise_MouseUp(); });
    onEach(picPI_, &BoardPicture::clicked, context, [this](int i) { picPI_Click(i); });
    QObject::connect(picBPSS_, &BoardPicture::doubleClicked, context,
                     [this] { picBPSS_DblClick(); });
    onEach(picSSA_, &BoardPicture::doubleClicked, context, [this](int s) { picSSA_DblClick(s); });
    onEach(picSSB_, &BoardPicture::doubleClicked, context, [this](int s) { picSSB_DblClick(s); });
}

void BoardSwitches::initDipSwitches()
{
    // picPI_Click tells input pins by this leading 'I', so every pin starts out as an off input.
    for (BoardPicture* pin : picPI_) {
        pin->setTag(QStringLiteral("I0"));
        pin->showPicture(pictures::ilsDIP1(), 1);
    }
    for (int s = 0; s < 4; ++s) {
        picSSA_[s]->showPicture(pictures::ilsDIP1(), 3);
        picSSB_[s]->showPicture(pictures::ilsDIP1(), 3);
    }
}

// ---------------------------------------------------------------------------
// Push switches

void BoardSwitches::picReset_DblClick(int index)
{
    if (index < 0 || index > 5)
        return;
    Simulator& s = sim_;
    picReset_[index]->showPicture(pictures::ilsRESET(), 2);
    // Reset 0 holds no flag: it stops both scan modes, clears the scan SA and the registers, and
    // then writes 0x13 to BCR, in that order so the write is not cleared.
    if (index == 0) {
        s.state.scanLoopActive = false;
        s.state.scanOnceActive = false;
        s.state.scanSA = 0;
        s.board.scanLedOn = false;
        window_.outputs().setScanLed(false);
        s.resetRegisters();
        s.chipMemory[addr::BCR] = 0x13;
    } else if (index <= 4) {
        s.state.boardReset[index] = true;
        s.state.boardDO[index] = 0;
        window_.outputs().showSatelliteDO(index);
        if (index == 3)
            window_.outputs().setMonLed(1, false);
    } else {
        s.state.board4DO = 0;
        s.state.board4Reset = true;
        // Bytes 48 and 49 are the counter that counter button 24 advances.
        s.state.stationCounters[48] = 0;
        s.state.stationCounters[49] = 0;
        // In pin mode 7 the DI word carries the counter; in the other modes
        // its bits belong to the input switches, which keep their state.
        if (s.settings.board4IOS == 7) {
            s.state.stationDI[8] = 0;
            // Keeps the high nibble, which holds input pins 0 to 3, and clears count bits 8 to 11.
            s.state.stationDI[9] &= 0xF0;
        }
        window_.outputs().showBoard4Outputs();
        window_.outputs().setMonLed(4, false);
    }
}

void BoardSwitches::picReset_MouseUp(int index)
{
    if (index < 0 || index > 5)
        return;
    EngineState& st = sim_.state;
    picReset_[index]->showPicture(pictures::ilsRESET(), 1);
    // Reset 0 acted once at the press, so its release only redraws.
    if (index >= 1 && index <= 4)
        st.boardReset[index] = false;
    else if (index == 5)
        st.board4Reset = false;
}

void BoardSwitches::picCLR_DblClick(int index)
{
    if (index < 0 || index > 4 || !picCLR_[index])
        return;
    EngineState& st = sim_.state;
    picCLR_[index]->showPicture(pictures::ilsCount(), 4);
    // Clear buttons 0 to 2 act on boards 1 to 3; for example index 2 sets boardDOClear[3]. Indexes
    // 3 and 4 act on Board-4.
    if (index <= 2) {
        st.boardDOClear[index + 1] = true;
        st.boardDO[index + 1] = 0;
        window_.outputs().showSatelliteDO(index + 1);
    } else {
        st.board4IOClear = true;
        st.board4DO = 0;
        window_.outputs().showBoard4Outputs();
    }
}

void BoardSwitches::picCLR_MouseUp(int index)
{
    if (index < 0 || index > 4 || !picCLR_[index])
        return;
    EngineState& st = sim_.state;
    picCLR_[index]->showPicture(pictures::ilsCount(), 3);
    if (index <= 2)
        st.boardDOClear[index + 1] = false;
    else
        st.board4IOClear = false;
}

void BoardSwitches::picCounter_MouseDown(int index)
{
    if (index < 0 || index > 25 || !picCounter_[index])
        return;
    Simulator& s = sim_;
    picCounter_[index]->showPicture(pictures::ilsCount(), 2);
    // Counter button 25 clears Board-4's count only in counter mode 0, and its release counts
    // nothing.
    if (index == 25 && s.settings.board4CounterMode == 0) {
        s.state.stationCounters[48] = 0;
        s.state.stationCounters[49] = 0;
        s.state.stationDI[8] = 0;
        s.state.stationDI[9] &= 0xF0;
    }
}

void BoardSwitches::picCounter_MouseUp(int index)
{
    if (index < 0 || index > 25 || !picCounter_[index])
        return;
    EngineState& st = sim_.state;
    picCounter_[index]->showPicture(pictures::ilsCount(), 1);
    if (index == 25)
        return;
    // Button i advances bytes 2i and 2i+1; for example button 24 advances bytes 48 and 49.
    countUp(st.stationCounters[2 * index], st.stationCounters[2 * index + 1]);
    if (index == 24) {
        // Board-4's DI word shows the count's low 12 bits.
        st.stationDI[8] = st.stationCounters[48];
        // Example: a count of 0x1234 puts 0x34 in byte 8 and 0x2 in the low nibble of byte 9. The
        // input-pin nibble is kept. This runs in every pin mode.
        st.stationDI[9] =
            static_cast<std::uint8_t>((st.stationDI[9] & 0xF0) | (st.stationCounters[49] & 0x0F));
    }
}

void BoardSwitches::picNoise_MouseDown()
{
    EngineState& st = sim_.state;
    st.noiseHeld = true;
    st.noiseDelay = 500;
    picNoise_->showPicture(pictures::ilsNOISE(), 2);
}

void BoardSwitches::picNoise_MouseUp()
{
    sim_.state.noiseHeld = false;
    picNoise_->showPicture(pictures::ilsNOISE(), 1);
}

// ---------------------------------------------------------------------------
// DIP switches

void BoardSwitches::picPI_Click(int index)
{
    if (index < 0 || index >= 80)
        return;
    BoardPicture* pin = picPI_[index];
    if (!pin->tag().startsWith(QLatin1Char('I')))
        return; // an output or hidden pin
    Simulator& s = sim_;
    // Each byte holds eight pins; for example pin 19 is byte 2, bit 3.
    int byte = index / 8;
    int bit = index & 7;
    const int b = index % 16;
    // Example: in pin mode 7, pin 66 gives b = 2 and so goes to byte 9, bit 6, instead of byte 8,
    // bit 2.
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

void BoardSwitches::picBPSS_DblClick()
{
    // Keeps Board-4's speed code in step with commitClock20, which adds 1 while BPSS is high.
    // Switching the pin off takes 1 back but stops at 0.
    std::int16_t& code = sim_.settings.boardClock[3];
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

void BoardSwitches::picSSA_DblClick(int index)
{
    if (index < 0 || index > 4)
        return;
    BoardPicture* sw = picSSA_[index];
    // The SSA switch changes only its picture and tag. SSB also stores its position in ssbOn for
    // the engine.
    const bool on = sw->tag() != kOn;
    sw->showPicture(pictures::ilsDIP1(), on ? 4 : 3);
    sw->setTag(on ? kOn : kOff);
    window_.explanations().openStrobeExplanation(index);
}

void BoardSwitches::picSSB_DblClick(int index)
{
    if (index < 0 || index > 4)
        return;
    BoardPicture* sw = picSSB_[index];
    const bool on = sw->tag() != kOn;
    sw->showPicture(pictures::ilsDIP1(), on ? 4 : 3);
    sw->setTag(on ? kOn : kOff);
    sim_.board.ssbOn[index] = on;
    window_.explanations().openStrobeExplanation(index);
}

} // namespace korvid
