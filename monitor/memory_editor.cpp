#include "monitor/memory_editor.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include "core/host_bus.h"
#include "core/simulator.h"
#include "monitor/dump_grid.h"
#include "monitor/memory_window.h"
#include "monitor/register_window.h"
#include "monitor/write_dialog_parts.h"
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
constexpr int kWidth = 3000;
constexpr int kHeight = 2115;
constexpr int kFieldTop = 540;
constexpr int kFieldHeight = 330;

int px(double twips)
{
    return platform::twipsToPixels(twips);
}

} // namespace

MemoryEditor::MemoryEditor(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmEditMemory"));
    setWindowTitle(QStringLiteral("Memory Write"));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(px(kWidth), px(kHeight));
    const QFont font = platform::windowsFont(QStringLiteral("ＭＳ Ｐゴシック"), 9);
    setFont(font);

    // The entry field first: the focus order starts there.
    txtWriteData_ = new HexEntryField(this);
    txtWriteData_->setObjectName(QStringLiteral("txtWriteData"));
    txtWriteData_->setFont(platform::windowsFont(QStringLiteral("ＭＳ ゴシック"), 11.25, true));
    {
        QPalette pal = txtWriteData_->palette();
        pal.setColor(QPalette::Base, Qt::white);
        txtWriteData_->setPalette(pal);
    }

    label1_ = makeCaptionBox(QStringLiteral("Label1"), this);
    label1_->setText(QStringLiteral("Address"));
    label1_->setGeometry(px(120), px(150), px(1875), px(285));
    lblAdr_ = makeCaptionBox(QStringLiteral("lblAdr"), this);
    lblAdr_->setFont(platform::windowsFont(QStringLiteral("ＭＳ ゴシック"), 11.25, true));
    lblAdr_->setGeometry(px(2040), px(150), px(825), px(285));

    const WriteDialogParts parts = buildWriteDialogParts(
        this, txtWriteData_, 1245, font, [this](int i) { opnAccess_Click(i); },
        [this](int i) { cmdAction_Click(i); });
    fraAccess_ = parts.fraAccess;
    opnAccess_ = parts.opnAccess;
    lblBitInd_ = parts.lblBitInd;
    cmdAction_ = parts.cmdAction;

    setAccessWidth(0);
}

MemoryEditor::~MemoryEditor()
{
    g_memoryEditor.forget(this);
}

QRadioButton* MemoryEditor::opnAccess(int index) const
{
    return index == 0 || index == 1 ? opnAccess_[static_cast<std::size_t>(index)] : nullptr;
}

QPushButton* MemoryEditor::cmdAction(int index) const
{
    return index == 0 || index == 1 ? cmdAction_[static_cast<std::size_t>(index)] : nullptr;
}

bool MemoryEditor::event(QEvent* event)
{
    const bool result = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return result;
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
    if (mode == 1) {
        txtWriteData_->setGeometry(px(2490), px(kFieldTop), px(370), px(kFieldHeight));
        txtWriteData_->setMaxLength(2);
        txtWriteData_->setText(QStringLiteral("00"));
        lblBitInd_->setText(QStringLiteral("bit 7--0"));
    } else if (mode == 0) {
        txtWriteData_->setGeometry(px(2220), px(kFieldTop), px(610), px(kFieldHeight));
        txtWriteData_->setMaxLength(4);
        txtWriteData_->setText(QStringLiteral("0000"));
        lblBitInd_->setText(QStringLiteral("bit 15----0"));
    }
    showCurrentValue(mode);
}

void MemoryEditor::showCurrentValue(std::int16_t mode)
{
    const Simulator& s = legacySim();
    const int a = cellAddress();
    const int word = a & ~1;
    const int shownAddress = mode == 0 ? word : a;
    lblAdr_->setText(
        QStringLiteral("%1").arg(shownAddress & 0xFFF, 3, 16, QLatin1Char('0')).toUpper());
    if (mode == 0) {
        txtWriteData_->setText(hexByte(s.chipMemory[static_cast<std::size_t>(word + 1)]) +
                               hexByte(s.chipMemory[static_cast<std::size_t>(word)]));
        markPair(true, true);
    } else {
        const int index = hostByteIndex(s.settings.cpuType, a);
        txtWriteData_->setText(hexByte(s.chipMemory[static_cast<std::size_t>(index)]));
        const bool clickedFirst = (piClickIndex & 1) == 0;
        markPair(clickedFirst, !clickedFirst);
    }
}

void MemoryEditor::selectAccess(bool wordAccess)
{
    for (QRadioButton* option : opnAccess_) {
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
    opnAccess_[0]->setEnabled(wordAccess);
    opnAccess_[wordAccess ? 0 : 1]->setChecked(true);
}

void MemoryEditor::Form_Activate()
{
    if (!isVisible())
        return; // an activation that arrives after the dialog closed
    setAccessWidth(opnAccess_[0]->isChecked() ? 0 : 1);
    txtWriteData_->setFocus();
}

void MemoryEditor::opnAccess_Click(int index)
{
    setAccessWidth(static_cast<std::int16_t>(index));
    if (txtWriteData_->isEnabled() && txtWriteData_->isVisible() && isVisible())
        txtWriteData_->setFocus();
}

void MemoryEditor::reject()
{
    cmdAction_Click(1);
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
    const QString text = txtWriteData_->text();
    HostWriteOutcome outcome;
    if (opnAccess_[0]->isChecked()) {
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
