#include "monitor/memory_editor.h"

#include <QLabel>
#include <QRadioButton>

#include "core/host_bus.h"
#include "core/simulator.h"
#include "monitor/dump_grid.h"
#include "monitor/memory_window.h"
#include "monitor/register_window.h"
#include "platform/qt/platform.h"
#include "winkit/hex_entry_field.h"
#include "winkit/program.h"
#include "winkit/services.h"
#include "winkit/single_window.h"
#include "winkit/window_parts.h"
#include "winkit/legacy_access.h"
#include "winkit/window_host.h"

namespace korvid {

namespace {

SingleWindow<MemoryEditor> g_memoryEditor;

// Twips.
constexpr int kFieldTop = 540;
constexpr int kFieldHeight = 330;

int px(double twips)
{
    return platform::twipsToPixels(twips);
}

} // namespace

MemoryEditor::MemoryEditor(QWidget* owner)
    : WriteDialog(owner, QStringLiteral("frmEditMemory"), QStringLiteral("Memory Write"),
                  HexEntryField::Variant::Base, 1245)
{
    label1()->setGeometry(px(120), px(150), px(1875), px(285));
    lblAdr()->setFont(platform::windowsFont(QStringLiteral("ＭＳ ゴシック"), 11.25, true));
    lblAdr()->setGeometry(px(2040), px(150), px(825), px(285));

    setAccessWidth(0);
}

MemoryEditor::~MemoryEditor()
{
    g_memoryEditor.forget(this);
}

int MemoryEditor::cellAddress() const
{
    const int column = piClickIndex % 16;
    return piBaseAddress + 16 * (piClickIndex / 16) +
           (isBigEndianBus(legacySim().settings.cpuType) ? column : 15 - column);
}

void MemoryEditor::markPair(bool redFirst, bool redSecond)
{
    MemoryWindow* owner = pfOwnerForm.data();
    if (!owner)
        return;
    DumpGrid* cells = owner->picture1();
    const int first = piClickIndex & ~1;
    if (first < 0 || first + 1 >= cells->cellCount())
        return;
    cells->setColour(first, redFirst ? DumpGrid::kRed : DumpGrid::kBlack);
    cells->setColour(first + 1, redSecond ? DumpGrid::kRed : DumpGrid::kBlack);
}

void MemoryEditor::setAccessWidth(std::int16_t mode)
{
    HexEntryField* field = txtWriteData();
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
    const Simulator& s = legacySim();
    const int a = cellAddress();
    const int word = a & ~1;
    const int shownAddress = mode == 0 ? word : a;
    lblAdr()->setText(
        QStringLiteral("%1").arg(shownAddress & 0xFFF, 3, 16, QLatin1Char('0')).toUpper());
    if (mode == 0) {
        txtWriteData()->setText(hexByte(s.chipMemory[static_cast<std::size_t>(word + 1)]) +
                                hexByte(s.chipMemory[static_cast<std::size_t>(word)]));
        markPair(true, true);
    } else {
        const int index = hostByteIndex(s.settings.cpuType, a);
        txtWriteData()->setText(hexByte(s.chipMemory[static_cast<std::size_t>(index)]));
        const bool clickedFirst = (piClickIndex & 1) == 0;
        markPair(clickedFirst, !clickedFirst);
    }
}

void MemoryEditor::selectAccess(bool wordAccess)
{
    for (QRadioButton* option : {opnAccess(0), opnAccess(1)}) {
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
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
    if (index == 1) {
        markPair(false, false);
        hide();
    }
}

void MemoryEditor::write()
{
    Simulator& s = legacySim();
    const QString text = txtWriteData()->text();
    HostWriteOutcome outcome;
    if (opnAccess(0)->isChecked()) {
        const auto upper = static_cast<std::uint8_t>(hexGroupValue(text, 0));
        const auto low = static_cast<std::uint8_t>(hexGroupValue(text, 2));
        outcome = hostWriteWord(s, cellAddress(), static_cast<std::uint16_t>(upper << 8 | low));
    } else {
        const auto value = static_cast<std::uint8_t>(hexGroupValue(text, 0));
        outcome = hostWriteByte(s, cellAddress(), value);
    }

    markPair(false, false);
    refreshAllMemoryWindows();
    refreshRegisterWindow();
    hide();
    if (outcome.result == HostWrite::Protected)
        legacyHost().services().showMessageAt(
            QStringLiteral("スキャン中、コントロールワードの上位バイトはライトプロテクト。"), this);
    if (outcome.result == HostWrite::Parked)
        legacyHost().services().showMessageAt(
            QStringLiteral("ハザードプロテクト中。ライトテンポラリバッファへ書き込みました。"),
            this);
}

MemoryEditor* memoryEditor()
{
    return g_memoryEditor.get([] { return new MemoryEditor(legacyHost().mainFrameIfAny()); });
}

bool memoryEditorExists()
{
    return g_memoryEditor.exists();
}

void destroyMemoryEditor()
{
    g_memoryEditor.destroy();
}

} // namespace korvid
