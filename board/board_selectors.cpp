// The board window's pin selectors and the duplicate station-address check.

#include "board/board_selectors.h"

#include <QComboBox>

#include <algorithm>
#include <array>

#include "board/board_element.h"
#include "board/board_layout.h"
#include "board/board_outputs.h"
#include "board/board_windows.h"
#include "board/diagram_windows.h"
#include "board/hard_window.h"
#include "board/pin_selector.h"
#include "core/simulator.h"
#include "resources/board_pictures.h"
#include "winkit/bus_types.h"
#include "winkit/list_texts.h"
#include "winkit/program.h"
#include "winkit/services.h"
#include "winkit/window_host.h"

namespace korvid {

namespace {

const QString kWarningTitle = QStringLiteral("   警 告");

} // namespace

BoardSelectors::BoardSelectors(HardWindow& window, const BoardElements& elements)
    : window_(window), sim_(window.simulator()), host_(window.host()),
      windows_(window.boardWindows()), picCPU_(elements.one("picCPU")),
      lblClock_(elements.array<4, BoardCaption>("lblClock")), picBPSS_(elements.one("picBPSS")),
      picBPS40_(elements.one("picBPS40")), picMode_(elements.one("picMode")),
      picSA_(elements.array<6>("picSA"))
{
    const auto list = [&](const char* name) { return elements.one<QComboBox>(name); };
    const auto saList = [&](int sw) { return elements.at<QComboBox>("cmbSA", sw); };
    const auto picClock = elements.array<4>("picClock");
    const auto saPins = [this](int sw) {
        return QList<BoardPicture*>{picSA_[2 * sw], picSA_[2 * sw + 1]};
    };
    const QStringList clocks{QStringLiteral("48MHz"), QStringLiteral("24MHz"),
                             QStringLiteral("12MHz")};
    const QStringList rates{QStringLiteral("12Mbps"), QStringLiteral("  6Mbps"),
                            QStringLiteral("  3Mbps"), QStringLiteral("1.5Mbps")};

    // Only the counter-mode pin keeps its cursor.
    PinSelector::Setup setups[kSelectors] = {
        // list, items, pins, cursor follows, commit
        {list("cmbCPUType"), busTypeTexts(), {picCPU_}, true, [this] { cmbCPUType_LostFocus(); }},
        {list("cmbClock10"), clocks, {picClock[1]}, true, [this] { commitClock10(); }},
        {list("cmbClock20"), clocks, {picClock[3]}, true, [this] { commitClock20(); }},
        {list("cmbBPS40"), rates, {picBPS40_}, true, [this] { commitBPS40(); }},
        {list("cmbIOS"), iosModeTexts(), {elements.one("picIOS")}, true, [this] { commitIOS(); }},
        {list("cmbMode"), counterModeTexts(), {picMode_}, false, [this] { cmbMode_LostFocus(); }},
        {saList(0), stationAddressTexts(), saPins(0), true, [this] { commitSA(0); }},
        {saList(1), stationAddressTexts(), saPins(1), true, [this] { commitSA(1); }},
        {saList(2), stationAddressTexts(), saPins(2), true, [this] { commitSA(2); }},
    };
    for (int s = 0; s < kSelectors; ++s)
        selectors_[s] = std::make_unique<PinSelector>(std::move(setups[s]),
                                                      [&window] { return window.resizing(); });
}

BoardSelectors::~BoardSelectors() = default;

// The settings record applied to the selectors, through their commits
// except for the bus type and the counter mode, whose lists only take the
// stored position. The record's SA list positions become SAs here. Values a
// list does not have are brought to its nearest position, also in the record
// for the two lists that do not commit.
void BoardSelectors::initCombo()
{
    Settings& settings = sim_.settings;
    selector(CPUType).setPosition(settings.cpuType);
    settings.cpuType = static_cast<std::int16_t>(selector(CPUType).position());
    picCPU_->showDrawing(pictures::cpuPins(picCPU_->size(), settings.cpuType));
    for (int sw = 0; sw < 3; ++sw) {
        sa(sw).setPosition(settings.stationAddress[sw]);
        sa(sw).list_LostFocus();
    }
    const std::pair<Selector, int> clocks[] = {{Clock10, settings.boardClock[1]},
                                               {Clock20, settings.boardClock[3]},
                                               {BPS40, settings.boardClock[2]}};
    for (const auto& [s, stored] : clocks) {
        selector(s).setPosition(stored);
        selector(s).list_LostFocus();
    }
    selector(IOS).setPosition(settings.board4IOS);
    selector(Mode).setPosition(settings.board4CounterMode);
    settings.board4CounterMode = static_cast<std::int16_t>(selector(Mode).position());
    picMode_->showPicture(pictures::ilsDIP2(), settings.board4CounterMode + 1);
    selector(IOS).list_LostFocus();
}

// ---------------------------------------------------------------------------
// The commits

void BoardSelectors::cmbCPUType_LostFocus()
{
    const auto type = static_cast<std::int16_t>(selector(CPUType).position());
    sim_.settings.cpuType = type;
    picCPU_->showDrawing(pictures::cpuPins(picCPU_->size(), type));
    selector(CPUType).close();
    // The memory read dialog reads as over an 8-bit bus: a 16-bit bus closes it.
    if (!isEightBitBus(type))
        host_.hideMemoryReadWindow();
    host_.relayoutMemoryWindows();
    windows_.changeKAIROZU(0);
}

// Clocks: Board-2's oscillator (Board-3 shares it) and Board-4's; the
// Center-Board's and Board-1's have no list.
void BoardSelectors::commitClock10()
{
    lblClock_[1]->setText(selector(Clock10).list()->currentText());
    sim_.settings.boardClock[1] = static_cast<std::int16_t>(selector(Clock10).position());
}

// While the BPSS pin is high Board-4 runs one speed code slower than its
// oscillator says.
void BoardSelectors::commitClock20()
{
    lblClock_[3]->setText(selector(Clock20).list()->currentText());
    const int high = picBPSS_->tag() == QLatin1String("1") ? 1 : 0;
    sim_.settings.boardClock[3] = static_cast<std::int16_t>(selector(Clock20).position() + high);
}

// Board-1's transfer rate.
void BoardSelectors::commitBPS40()
{
    const int position = selector(BPS40).position();
    sim_.settings.boardClock[2] = static_cast<std::int16_t>(position);
    picBPS40_->showPicture(pictures::ilsDIP2(), position + 1);
}

// Board-4's IOS pin mode: the pins, the motor display and the window width
// follow; the circuit diagram once the list is gone.
void BoardSelectors::commitIOS()
{
    sim_.settings.board4IOS = static_cast<std::int16_t>(selector(IOS).position());
    window_.outputs().showIOSMode();
    window_.outputs().showBoard4Outputs();
    selector(IOS).close();
    windows_.changeKAIROZU(4);
}

// Board-4's counter mode: the list opens and closes like the others but
// refuses every choice; the counter keeps the mode of the settings.
void BoardSelectors::cmbMode_LostFocus()
{
    selector(Mode).close();
    selector(Mode).list()->setCurrentIndex(0);
    host_.services().showDialog(
        QStringLiteral(
            "ＺＬＫ２０のカウンタモードの、０以外の動作はユーザーズマニュアルをご参照ください。"),
        0, kWarningTitle);
}

// The duplicate check runs (and may ask its question) before the list goes.
void BoardSelectors::commitSA(int sw)
{
    setSASwitch(sw, sa(sw).list()->currentText().right(2));
}

// Digit pictures 2 sw (high digit) and 2 sw + 1 (low digit).
void BoardSelectors::setSASwitch(int sw, const QString& digits)
{
    if (sw < 0 || sw > 2)
        return;
    bool ok = false;
    const int address = digits.toInt(&ok, 16);
    if (!ok || digits.size() != 2)
        return;
    picSA_[2 * sw]->showPicture(pictures::ilsRSW(), (address >> 4) + 1);
    picSA_[2 * sw + 1]->showPicture(pictures::ilsRSW(), (address & 0xF) + 1);
    sim_.settings.stationAddress[sw] = static_cast<std::int16_t>(address);
    chkSADup();
}

// ---------------------------------------------------------------------------
// Duplicate station addresses

// Two boards that the scan reaches at the same SA would both answer. A board
// counts when the cable chain from the Center-Board reaches it, as the scan
// carries its frames: Board-1 through cable 0, Board-2 (and Board-3 while
// cascaded) through cables 0 and 1, Board-4 through cables 0, 1 and 2. The
// boards are compared in the order Board-2, Board-3, Board-1, Board-4, and
// the message names them by the numbers written on them. Nothing is changed;
// during start-up and restart the check stays silent.
void BoardSelectors::chkSADup()
{
    const BoardState& line = sim_.board;
    const bool toBoard1 = line.cablePlugged[0];
    const bool toBoard2 = toBoard1 && line.cablePlugged[1];
    const bool toBoard4 = toBoard2 && line.cablePlugged[2];

    struct Entry {
        bool present;
        int sa;
        int boardNumber;
    };
    auto shownSA = [this](int sw) { return sa(sw).list()->currentIndex() + 1; };
    const std::array<Entry, 4> table{{
        {toBoard2, shownSA(0), 2},
        {toBoard2 && line.cascadePlugged, shownSA(0) + 1, 3},
        {toBoard1, shownSA(1), 1},
        {toBoard4, shownSA(2), 4},
    }};
    auto present = [](const Entry& e) { return e.present && e.sa > 0; };

    for (std::size_t i = 0; i < table.size(); ++i) {
        if (!present(table[i]))
            continue;
        for (std::size_t j = i + 1; j < table.size(); ++j) {
            if (!present(table[j]) || table[j].sa != table[i].sa)
                continue;
            if (startupDone) {
                host_.services().showDialog(
                    QStringLiteral(
                        "ボード%1と、ボード%2のＳＡが重複しています｡正常な通信が行えません｡ ")
                        .arg(table[i].boardNumber)
                        .arg(table[j].boardNumber),
                    0, kWarningTitle);
            }
            return;
        }
    }
}

} // namespace korvid
