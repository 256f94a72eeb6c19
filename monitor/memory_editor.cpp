/*
 * Runs the modal memory write dialog for one dump cell. open records the owning window, the
 * clicked index and the base address, places the dialog near the cell, picks the access width the
 * bus allows and runs exec. The width setting shapes the data field, shows the current bytes and
 * marks the edited cell pair red in the owner's hex panel. write sends the field's value through
 * the host write functions, clears the marks, refreshes the monitor windows and reports protected
 * or parked outcomes.
 */
#include "monitor/memory_editor.h"

#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>

#include "core/host_bus.h"
#include "core/simulator.h"
#include "monitor/dump_grid.h"
#include "monitor/memory_window.h"
#include "monitor/monitor_windows.h"
#include "platform/qt/platform.h"
#include "winkit/hex_entry_field.h"
#include "winkit/message_popup.h"
#include "winkit/services.h"
#include "winkit/window_host.h"
#include "winkit/window_parts.h"

namespace korvid {

namespace {

// Twips.
constexpr int kFieldTop = 540;
constexpr int kFieldHeight = 330;

} // namespace

MemoryEditor::MemoryEditor(Simulator& sim, WindowHost& host, MonitorWindows& windows,
                           QWidget* owner)
    : WriteDialog(sim, host, windows, owner, QStringLiteral("frmEditMemory"),
                  QStringLiteral("Memory Write"), HexEntryField::Variant::Base, 1245)
{
    label1()->setGeometry(px(120), px(150), px(1875), px(285));
    lblAdr()->setFont(platform::windowsFont(platform::kMsGothic, 11.25, true));
    lblAdr()->setGeometry(px(2040), px(150), px(825), px(285));

    // Starts in word layout; open later selects the width the bus allows.
    setAccessWidth(0);
}

MemoryEditor::~MemoryEditor()
{
    // Tells the window set to drop its pointer to this dialog.
    windows_.forget(this);
}

int MemoryEditor::cellAddress() const
{
    return MemoryWindow::cellAddress(piBaseAddress, piClickIndex,
                                     isBigEndianBus(sim_.settings.cpuType));
}

void MemoryEditor::markPair(bool redFirst, bool redSecond)
{
    MemoryWindow* owner = pfOwnerForm.data();
    // The owner window may be gone, and then nothing is marked.
    if (!owner)
        return;
    DumpGrid* cells = owner->picture1();
    // The pair is the even cell and the one after it: clicking cell 7 marks cells 6 and 7. A pair
    // outside the panel's range is left alone.
    const int first = piClickIndex & ~1;
    if (first < 0 || first + 1 >= cells->cellCount())
        return;
    cells->setColour(first, redFirst ? DumpGrid::kRed : DumpGrid::kBlack);
    cells->setColour(first + 1, redSecond ? DumpGrid::kRed : DumpGrid::kBlack);
}

void MemoryEditor::setAccessWidth(std::int16_t mode)
{
    HexEntryField* field = txtWriteData();
    // Mode 1 is a byte (two digits) and mode 0 a word (four digits). Any other mode leaves the
    // field as it is but still shows the current value.
    if (mode == 1) {
        field->setGeometry(px(2490), px(kFieldTop), px(370), px(kFieldHeight));
        field->setMaxLength(2);
        field->setText(QStringLiteral("00"));
        lblBitInd()->setText(QStringLiteral("bit 7--0"));
    } else if (mode == 0) {
        field->setGeometry(px(2220), px(kFieldTop), px(610), px(kFieldHeight));
        field->setMaxLength(4);
        field->setText(QStringLiteral("0000"));
        lblBitInd()->setText(QStringLiteral("bit 15----0"));
    }
    showCurrentValue(mode);
}

void MemoryEditor::showCurrentValue(std::int16_t mode)
{
    const Simulator& s = sim_;
    const int a = cellAddress();
    // A word starts at the even address: 0x1235 gives 0x1234.
    const int word = a & ~1;
    const int shownAddress = mode == 0 ? word : a;
    // Shows the low 12 bits as three upper-case hex digits: address 0x1234 in word mode shows
    // "234".
    lblAdr()->setText(
        QStringLiteral("%1").arg(shownAddress & 0xFFF, 3, 16, QLatin1Char('0')).toUpper());
    if (mode == 0) {
        // The byte at word + 1 supplies the upper two digits, so 0x34 at word and 0x12 at word + 1
        // read "1234".
        txtWriteData()->setText(hexByte(s.chipMemory[static_cast<std::size_t>(word + 1)]) +
                                hexByte(s.chipMemory[static_cast<std::size_t>(word)]));
        markPair(true, true);
    } else {
        // Byte access maps the address to its chipMemory index by CPU type, and only the clicked
        // cell of the pair turns red.
        const int index = hostByteIndex(s.settings.cpuType, a);
        txtWriteData()->setText(hexByte(s.chipMemory[static_cast<std::size_t>(index)]));
        const bool clickedFirst = (piClickIndex & 1) == 0;
        markPair(clickedFirst, !clickedFirst);
    }
}

void MemoryEditor::selectAccess(bool wordAccess)
{
    // Auto-exclusive radio buttons cannot be unchecked directly, so exclusivity is dropped while
    // both are cleared and restored afterwards.
    for (QRadioButton* option : {opnAccess(0), opnAccess(1)}) {
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
    // The word option is enabled only off an 8-bit bus; on an 8-bit bus, the byte option is
    // checked instead.
    opnAccess(0)->setEnabled(wordAccess);
    opnAccess(wordAccess ? 0 : 1)->setChecked(true);
}

void MemoryEditor::showAccess(int index)
{
    setAccessWidth(static_cast<std::int16_t>(index));
}

void MemoryEditor::cmdAction_Click(int index)
{
    if (index == 0) {
        write();
        return;
    }
    // Other indexes do nothing.
    if (index == 1) {
        markPair(false, false);
        hide();
    }
}

void MemoryEditor::write()
{
    Simulator& s = sim_;
    const QString text = txtWriteData()->text();
    HostWriteOutcome outcome;
    if (opnAccess(0)->isChecked()) {
        // The first two digits form the upper byte and the next two the lower byte: "12AB" writes
        // 0x12AB.
        const auto upper = static_cast<std::uint8_t>(hexGroupValue(text, 0));
        const auto low = static_cast<std::uint8_t>(hexGroupValue(text, 2));
        outcome = hostWriteWord(s, cellAddress(), static_cast<std::uint16_t>(upper << 8 | low));
    } else {
        const auto value = static_cast<std::uint8_t>(hexGroupValue(text, 0));
        outcome = hostWriteByte(s, cellAddress(), value);
    }

    // Marks are cleared and every monitor window is refreshed before the dialog hides, whatever
    // the outcome.
    markPair(false, false);
    windows_.refreshAllMemoryWindows();
    windows_.refreshRegisterWindow();
    hide();
    // The messages come after the hide and are placed relative to this dialog.
    if (outcome.result == HostWrite::Protected)
        host_.services().showMessageAt(
            QStringLiteral("スキャン中、コントロールワードの上位バイトはライトプロテクト。"), this);
    if (outcome.result == HostWrite::Parked)
        host_.services().showMessageAt(
            QStringLiteral("ハザードプロテクト中。ライトテンポラリバッファへ書き込みました。"),
            this);
}

void MemoryEditor::open(MemoryWindow* window, int index, int cellLeft)
{
    const bool wordAccess = !isEightBitBus(sim_.settings.cpuType);

    // One cell height below the double-clicked row; higher up, above the
    // row, near the bottom of the screen.
    const DumpGrid* panel = window->picture1();
    const QRect cell = panel->cellRect(index);
    // The global y of the cell's top plus two cell heights, which puts the dialog's top one cell
    // height below the row.
    int top = panel->mapToGlobal(cell.topLeft()).y() + 2 * cell.height();
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const int screenHeight = screen ? screen->geometry().height() : 0;
    // Too near the bottom of the screen, the dialog goes above the row instead, raised by its
    // frame height plus px(200).
    if (top > screenHeight - px(2700))
        top = top - frameGeometry().height() - px(200);
    move(cellLeft, top);

    // These are set before selectAccess and exec, since cellAddress and markPair read them.
    pfOwnerForm = window;
    piClickIndex = static_cast<std::int16_t>(index);
    piBaseAddress = window->baseAddress();
    selectAccess(wordAccess);

    // Any message popup is hidden before the modal dialog runs.
    if (MessagePopup* popup = host_.services().popupIfExists())
        popup->hide();
    exec();
}

} // namespace korvid
