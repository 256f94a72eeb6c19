// The board window's pin selectors: the CPU bus type, the clocks of Board-2
// and Board-4, Board-1's baud-rate pins, Board-4's IOS and counter-mode pins
// and the three station-address switches; and the duplicate station-address
// check.
//
// Each selector is a pin picture with a hidden drop-down list beside it. A
// double-click on the pin opens the list, a click on the pin or the choice of
// an item closes it, and the list's loss of the input focus commits its
// position. A list that never had the focus commits nothing, and a position
// set by the program commits nothing either: only the focus loss commits.

#include <QAbstractItemView>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QFocusEvent>

#include <algorithm>
#include <array>

#include "board/board_element.h"
#include "board/diagram_windows.h"
#include "board/hard_window.h"
#include "core/simulator.h"
#include "resources/board_pictures.h"
#include "winkit/bus_types.h"
#include "winkit/cursors.h"
#include "winkit/program.h"
#include "winkit/services.h"
#include "winkit/list_texts.h"
#include "winkit/window_host.h"

namespace korvid {

namespace {

const QString kWarningTitle = QStringLiteral("   警 告");

// A list position from a stored setting. A hand-edited settings file may
// hold a value outside the list: it takes the nearest position, so the list
// shows a defined item and the record gets a value the scan can use.
int listPosition(int value, const QComboBox* list)
{
    return std::clamp(value, 0, std::max(0, list->count() - 1));
}

std::int16_t position(const QComboBox* list)
{
    return static_cast<std::int16_t>(std::max(0, list->currentIndex()));
}

} // namespace

// ---------------------------------------------------------------------------
// Filling and applying the settings record

void HardWindow::fillSACombos()
{
    for (QComboBox* list : cmbSA_) {
        list->clear();
        list->addItems(stationAddressTexts());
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
    cmbIOS_->addItems(iosModeTexts());
}

void HardWindow::fillCounterModeCombo()
{
    cmbMode_->clear();
    cmbMode_->addItems(counterModeTexts());
}

// The settings record applied to the selectors, through their commits
// except for the bus type and the counter mode, whose lists only take the
// stored position. The record's SA list positions become SAs here. Values a
// list does not have are brought to its nearest position, also in the record
// for the two lists that do not commit.
void HardWindow::initCombo()
{
    Settings& settings = sim().settings;
    cmbCPUType_->setCurrentIndex(listPosition(settings.cpuType, cmbCPUType_));
    settings.cpuType = position(cmbCPUType_);
    picCPU_->showDrawing(pictures::cpuPins(picCPU_->size(), settings.cpuType));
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
    settings.board4CounterMode = position(cmbMode_);
    picMode_->showPicture(pictures::ilsDIP2(), settings.board4CounterMode + 1);
    commitIOS();
}

// ---------------------------------------------------------------------------
// Opening, closing, committing

void HardWindow::connectSelectors()
{
    connect(picCPU_, &BoardPicture::clicked, this, &HardWindow::picCPU_Click);
    connect(picCPU_, &BoardPicture::doubleClicked, this, &HardWindow::picCPU_DblClick);
    connect(cmbCPUType_, &QComboBox::activated, this, &HardWindow::cmbCPUType_Click);
    for (int c = 0; c < 4; ++c) {
        connect(picClock_[c], &BoardPicture::clicked, this, [this, c] { picClock_Click(c); });
        connect(picClock_[c], &BoardPicture::doubleClicked, this, [this, c] { picClock_DblClick(c); });
    }
    connect(cmbClock10_, &QComboBox::activated, this, &HardWindow::cmbClock10_Click);
    connect(cmbClock20_, &QComboBox::activated, this, &HardWindow::cmbClock20_Click);
    connect(picBPS40_, &BoardPicture::clicked, this, &HardWindow::picBPS40_Click);
    connect(picBPS40_, &BoardPicture::doubleClicked, this, &HardWindow::picBPS40_DblClick);
    connect(cmbBPS40_, &QComboBox::activated, this, &HardWindow::cmbBPS40_Click);
    connect(picIOS_, &BoardPicture::clicked, this, &HardWindow::picIOS_Click);
    connect(picIOS_, &BoardPicture::doubleClicked, this, &HardWindow::picIOS_DblClick);
    connect(cmbIOS_, &QComboBox::activated, this, &HardWindow::cmbIOS_Click);
    connect(picMode_, &BoardPicture::clicked, this, &HardWindow::picMode_Click);
    connect(picMode_, &BoardPicture::doubleClicked, this, &HardWindow::picMode_DblClick);
    connect(cmbMode_, &QComboBox::activated, this, &HardWindow::cmbMode_Click);
    for (int i = 0; i < 6; ++i) {
        connect(picSA_[i], &BoardPicture::clicked, this, [this, i] { picSA_Click(i); });
        connect(picSA_[i], &BoardPicture::doubleClicked, this, [this, i] { picSA_DblClick(i); });
    }
    for (int k = 0; k < 3; ++k)
        connect(cmbSA_[k], &QComboBox::activated, this, [this, k] { cmbSA_Click(k); });

    for (QComboBox* list : {cmbCPUType_, cmbClock10_, cmbClock20_, cmbBPS40_, cmbIOS_, cmbMode_})
        list->installEventFilter(this);
    for (QComboBox* list : cmbSA_)
        list->installEventFilter(this);
}

// A list loses the focus when the user leaves it for another control, when
// it hides itself after a choice, or when a click on its pin closes it. Its
// own drop-down opening, another window coming to the front (a dialog, the
// popup) and this window hiding itself to change its width are no such loss.
bool HardWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::FocusOut)
        return QMdiSubWindow::eventFilter(watched, event);
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (resizing_ || reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
        return false;
    // While its items are dropped down the focus is with them.
    if (auto* list = qobject_cast<QComboBox*>(watched); list && list->view()->isVisible())
        return false;
    if (watched == cmbCPUType_)
        cmbCPUType_LostFocus();
    else if (watched == cmbClock10_)
        cmbClock10_LostFocus();
    else if (watched == cmbClock20_)
        cmbClock20_LostFocus();
    else if (watched == cmbBPS40_)
        cmbBPS40_LostFocus();
    else if (watched == cmbIOS_)
        cmbIOS_LostFocus();
    else if (watched == cmbMode_)
        cmbMode_LostFocus();
    else {
        for (int k = 0; k < 3; ++k) {
            if (watched == cmbSA_[k])
                cmbSA_LostFocus(k);
        }
    }
    return false;
}

void HardWindow::openList(QComboBox* list)
{
    list->show();
    list->raise();
}

// Hides a list. One that holds the focus gives it up first, which commits
// it; the focus then stays with nobody rather than passing to another open
// list, which would commit that one later without the user touching it.
void HardWindow::closeList(QComboBox* list)
{
    if (list->hasFocus())
        list->clearFocus();
    list->hide();
}

void HardWindow::setSACursor(int sw, const QCursor& cursor)
{
    picSA_[2 * sw]->setCursor(cursor);
    picSA_[2 * sw + 1]->setCursor(cursor);
}

// CPU bus type.

void HardWindow::picCPU_DblClick()
{
    openList(cmbCPUType_);
    picCPU_->setCursor(clickCursor());
}

void HardWindow::picCPU_Click()
{
    if (!cmbCPUType_->isVisible())
        return;
    closeList(cmbCPUType_);
    picCPU_->setCursor(doubleClickCursor());
}

void HardWindow::cmbCPUType_Click()
{
    picCPU_->setCursor(doubleClickCursor());
    closeList(cmbCPUType_);
}

void HardWindow::cmbCPUType_LostFocus()
{
    const std::int16_t type = position(cmbCPUType_);
    sim().settings.cpuType = type;
    picCPU_->showDrawing(pictures::cpuPins(picCPU_->size(), type));
    closeList(cmbCPUType_);
    picCPU_->setCursor(doubleClickCursor());
    // The memory read dialog reads as over an 8-bit bus: a 16-bit bus closes it.
    if (!isEightBitBus(type))
        windowHost().hideMemoryReadWindow();
    windowHost().relayoutMemoryWindows();
    changeKAIROZU(0);
}

// Clocks: oscillator 1 is Board-2's (Board-3 shares it), 3 is Board-4's; the
// Center-Board's (0) and Board-1's (2) have no list.

void HardWindow::picClock_DblClick(int index)
{
    QComboBox* list = index == 1 ? cmbClock10_ : index == 3 ? cmbClock20_ : nullptr;
    if (!list)
        return;
    openList(list);
    picClock_[index]->setCursor(clickCursor());
}

void HardWindow::picClock_Click(int index)
{
    QComboBox* list = index == 1 ? cmbClock10_ : index == 3 ? cmbClock20_ : nullptr;
    if (!list || !list->isVisible())
        return;
    closeList(list);
    picClock_[index]->setCursor(doubleClickCursor());
}

void HardWindow::cmbClock10_Click()
{
    picClock_[1]->setCursor(doubleClickCursor());
    closeList(cmbClock10_);
}

void HardWindow::cmbClock10_LostFocus()
{
    commitClock10();
}

void HardWindow::commitClock10()
{
    lblClock_[1]->setText(cmbClock10_->currentText());
    picClock_[1]->setCursor(doubleClickCursor());
    closeList(cmbClock10_);
    sim().settings.boardClock[1] = position(cmbClock10_);
}

void HardWindow::cmbClock20_Click()
{
    picClock_[3]->setCursor(doubleClickCursor());
    closeList(cmbClock20_);
}

void HardWindow::cmbClock20_LostFocus()
{
    commitClock20();
}

// While the BPSS pin is high Board-4 runs one speed code slower than its
// oscillator says.
void HardWindow::commitClock20()
{
    lblClock_[3]->setText(cmbClock20_->currentText());
    picClock_[3]->setCursor(doubleClickCursor());
    closeList(cmbClock20_);
    const int high = picBPSS_->tag() == QLatin1String("1") ? 1 : 0;
    sim().settings.boardClock[3] = static_cast<std::int16_t>(position(cmbClock20_) + high);
}

// Board-1's transfer rate.

void HardWindow::picBPS40_DblClick()
{
    openList(cmbBPS40_);
    picBPS40_->setCursor(clickCursor());
}

void HardWindow::picBPS40_Click()
{
    if (!cmbBPS40_->isVisible())
        return;
    closeList(cmbBPS40_);
    picBPS40_->setCursor(doubleClickCursor());
}

void HardWindow::cmbBPS40_Click()
{
    picBPS40_->setCursor(doubleClickCursor());
    closeList(cmbBPS40_);
}

void HardWindow::cmbBPS40_LostFocus()
{
    commitBPS40();
}

void HardWindow::commitBPS40()
{
    picBPS40_->setCursor(doubleClickCursor());
    closeList(cmbBPS40_);
    sim().settings.boardClock[2] = position(cmbBPS40_);
    picBPS40_->showPicture(pictures::ilsDIP2(), position(cmbBPS40_) + 1);
}

// Board-4's IOS pin mode.

void HardWindow::picIOS_DblClick()
{
    openList(cmbIOS_);
    picIOS_->setCursor(clickCursor());
}

void HardWindow::picIOS_Click()
{
    if (!cmbIOS_->isVisible())
        return;
    closeList(cmbIOS_);
    picIOS_->setCursor(doubleClickCursor());
}

void HardWindow::cmbIOS_Click()
{
    picIOS_->setCursor(doubleClickCursor());
    closeList(cmbIOS_);
}

void HardWindow::cmbIOS_LostFocus()
{
    commitIOS();
}

void HardWindow::commitIOS()
{
    sim().settings.board4IOS = position(cmbIOS_);
    showIOSMode();
    showBoard4Outputs();
    picIOS_->setCursor(doubleClickCursor());
    closeList(cmbIOS_);
    changeKAIROZU(4);
}

// Board-4's counter mode: the list opens and closes like the others but
// refuses every choice; the counter keeps the mode of the settings. Its pin
// keeps its cursor.

void HardWindow::picMode_DblClick()
{
    openList(cmbMode_);
}

void HardWindow::picMode_Click()
{
    if (cmbMode_->isVisible())
        closeList(cmbMode_);
}

void HardWindow::cmbMode_Click()
{
    closeList(cmbMode_);
}

void HardWindow::cmbMode_LostFocus()
{
    closeList(cmbMode_);
    cmbMode_->setCurrentIndex(0);
    showDialog(QStringLiteral("ＺＬＫ２０のカウンタモードの、０以外の動作はユーザーズマニュアルをご参照ください。"),
               0, kWarningTitle);
}

// Station-address switches: digit pictures 2k (high digit) and 2k + 1 (low
// digit) belong to switch k and its list cmbSA(k).

void HardWindow::picSA_DblClick(int index)
{
    if (index < 0 || index > 5)
        return;
    const int sw = index / 2;
    openList(cmbSA_[sw]);
    setSACursor(sw, clickCursor());
}

void HardWindow::picSA_Click(int index)
{
    if (index < 0 || index > 5)
        return;
    const int sw = index / 2;
    setSACursor(sw, doubleClickCursor());
    if (cmbSA_[sw]->isVisible())
        closeList(cmbSA_[sw]);
}

void HardWindow::cmbSA_Click(int index)
{
    if (index < 0 || index > 2)
        return;
    setSACursor(index, doubleClickCursor());
    closeList(cmbSA_[index]);
}

void HardWindow::cmbSA_LostFocus(int index)
{
    if (index >= 0 && index <= 2)
        commitSA(index);
}

// The duplicate check runs (and may ask its question) before the list goes.
void HardWindow::commitSA(int sw)
{
    setSASwitch(sw, cmbSA_[sw]->currentText().right(2));
    setSACursor(sw, doubleClickCursor());
    closeList(cmbSA_[sw]);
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

// ---------------------------------------------------------------------------
// Duplicate station addresses

// Two boards that the scan reaches at the same SA would both answer. A board
// counts when the cable chain from the Center-Board reaches it, as the scan
// carries its frames: Board-1 through cable 0, Board-2 (and Board-3 while
// cascaded) through cables 0 and 1, Board-4 through cables 0, 1 and 2. The
// boards are compared in the order Board-2, Board-3, Board-1, Board-4, and
// the message names them by the numbers written on them. Nothing is changed;
// during start-up and restart the check stays silent.
void HardWindow::chkSADup()
{
    const BoardState& line = sim().board;
    const bool toBoard1 = line.cablePlugged[0];
    const bool toBoard2 = toBoard1 && line.cablePlugged[1];
    const bool toBoard4 = toBoard2 && line.cablePlugged[2];

    struct Entry {
        bool present;
        int sa;
        int boardNumber;
    };
    auto shownSA = [this](int sw) { return cmbSA_[sw]->currentIndex() + 1; };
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
                showDialog(QStringLiteral("ボード%1と、ボード%2のＳＡが重複しています｡正常な通信が行えません｡ ")
                               .arg(table[i].boardNumber)
                               .arg(table[j].boardNumber),
                           0, kWarningTitle);
            }
            return;
        }
    }
}

} // namespace korvid
