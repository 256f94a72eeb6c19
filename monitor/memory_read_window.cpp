/*
 * Builds the memory read dialog from twip positions, then reads one byte at a typed
 * three-hex-digit address through hostReadByte and reports where it came from, its value and its
 * address. The constructor creates the headings, the address field, the two action buttons and the
 * result boxes, then calls Form_Load, which puts the dialog into its start state. cmdAction_Click
 * sends button 0 to readMemory and button 1 (and Esc through reject) to hiding the dialog. A
 * title-bar close removes the dialog from MonitorWindows at once, and Qt deletes it afterwards.
 */
#include "monitor/memory_read_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>

#include "core/host_bus.h"
#include "core/simulator.h"
#include "monitor/monitor_windows.h"
#include "monitor/register_window.h"
#include "platform/qt/platform.h"
#include "winkit/hex_entry_field.h"
#include "winkit/services.h"
#include "winkit/window_host.h"
#include "winkit/window_parts.h"

namespace korvid {

namespace {

// Twips. The dialog's size counts its caption and border, as the window it
// was drawn for had them.
constexpr int kWidth = 4995;
constexpr int kHeight = 1905;
// initReadMemory subtracts these from the designed size, so the fixed client area is 4995 − 90 =
// 4905 by 1905 − 330 = 1575 twips.
constexpr int kFrameWidth = 90;
constexpr int kFrameHeight = 330;

// The highest address readMemory accepts. Three hex digits can reach FFFH, so 800H to FFFH only
// beep.
constexpr int kLastAddress = 0x7FF;

// This text contains '?', so readMemory rejects an untouched field instead of reading from it.
const QString kStartAddress = QStringLiteral("???");

QLabel* makeBox(const QString& name, const QString& text, std::uint32_t background, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    // A background of 0 leaves the label unfilled, with its inherited palette.
    if (background != 0) {
        label->setAutoFillBackground(true);
        QPalette pal = label->palette();
        pal.setColor(QPalette::Window, platform::bgrColor(background));
        label->setPalette(pal);
    }
    return label;
}

// The address field: the hex entry field whose mouse click also selects the
// digit at the caret.
class AddressField : public HexEntryField {
public:
    explicit AddressField(QWidget* parent) : HexEntryField(parent) {}

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // The base handler runs first so the caret has already moved to the click before the digit
        // there is selected. Only the left button selects.
        HexEntryField::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton)
            txtWriteData_Change();
    }
};

// The three characters of text as an address, or -1 when they are not
// three hexadecimal digits.
int addressValue(const QString& text)
{
    // Exactly three characters are required. For example, "7F" gives −1.
    if (text.size() != 3)
        return -1;
    int value = 0;
    for (const QChar c : text) {
        const int digit = hexDigitValue(c);
        if (digit < 0)
            return -1;
        // For example, "1A0" gives 1, then 1·16 + 10 = 26, then 26·16 + 0 = 416 (1A0H).
        value = value * 16 + digit;
    }
    return value;
}

} // namespace

MemoryReadWindow::MemoryReadWindow(Simulator& sim, WindowHost& host, MonitorWindows& windows,
                                   QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      sim_(sim), host_(host), windows_(windows)
{
    setObjectName(QStringLiteral("frmMemoryRead"));
    setWindowTitle(QStringLiteral("Memory Read"));
    // The title-bar close destroys the dialog. "Close" and Esc only hide it.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    const QFont font = platform::windowsFont(platform::kMsPGothic, 9);
    setFont(font);
    const QFont fixed = platform::windowsFont(platform::kMsGothic, 11.25);

    label1_[0] = makeBox(elementName("Label1", 0), QStringLiteral("Address"), 0xC0FFFF, this);
    label1_[0]->setGeometry(px(60), px(60), px(1875), px(330));

    // The address field comes first in the focus order.
    txtAddress_ = new AddressField(this);
    txtAddress_->setObjectName(QStringLiteral("txtAddress"));
    txtAddress_->setFont(fixed);
    txtAddress_->setGeometry(px(1980), px(60), px(465), px(330));
    // This matches addressValue, which accepts only three characters.
    txtAddress_->setMaxLength(3);
    {
        QPalette pal = txtAddress_->palette();
        pal.setColor(QPalette::Base, Qt::white);
        txtAddress_->setPalette(pal);
    }

    const QString actions[2] = {QStringLiteral("Read"), QStringLiteral("Close")};
    const QRect places[2] = {QRect(px(3480), px(30), px(1335), px(615)),
                             QRect(px(3480), px(660), px(1335), px(405))};
    for (int i = 0; i < 2; ++i)
        cmdAction_[static_cast<std::size_t>(i)] =
            makeActionButton(this, i, actions[i], places[i], [this](int i) { cmdAction_Click(i); });
    cmdAction_[0]->setFont(platform::windowsFont(platform::kMsPGothic, 12, true));
    // Enter in the address field presses "Read".
    cmdAction_[0]->setDefault(true);

    label1_[1] =
        makeBox(elementName("Label1", 1), QStringLiteral("Readed Address"), 0xFFFFC0, this);
    label1_[1]->setGeometry(px(60), px(510), px(1875), px(285));
    lblAdr_ = makeBox(QStringLiteral("lblAdr"), QString(), 0, this);
    lblAdr_->setFont(fixed);
    lblAdr_->setGeometry(px(1980), px(510), px(615), px(285));
    lblData_ = makeBox(QStringLiteral("lblData"), QString(), 0xFFFFC0, this);
    lblData_->setFont(platform::windowsFont(platform::kMsGothic, 18, true));
    lblData_->setGeometry(px(2655), px(375), px(645), px(420));
    lblBitInd_ = new QLabel(QStringLiteral("bit 7-0"), this);
    lblBitInd_->setObjectName(QStringLiteral("lblBitInd"));
    lblBitInd_->setAlignment(Qt::AlignCenter);
    lblBitInd_->setGeometry(px(2220), px(840), px(915), px(225));
    lblGuide_ = makeBox(QStringLiteral("lblGuide"), QString(), 0xC0C0FF, this);
    lblGuide_->setFont(platform::boldFont(font));
    platform::fitWindowsLineBox(lblGuide_);
    lblGuide_->setGeometry(px(120), px(1110), px(4530), px(270));

    setTabOrder(txtAddress_, cmdAction_[0]);
    setTabOrder(cmdAction_[0], cmdAction_[1]);

    // This runs last so every widget that initReadMemory touches already exists.
    Form_Load();
}

MemoryReadWindow::~MemoryReadWindow()
{
    windows_.forget(this);
}

QLabel* MemoryReadWindow::label1(int index) const
{
    return index == 0 || index == 1 ? label1_[static_cast<std::size_t>(index)] : nullptr;
}

QPushButton* MemoryReadWindow::cmdAction(int index) const
{
    return index == 0 || index == 1 ? cmdAction_[static_cast<std::size_t>(index)] : nullptr;
}

void MemoryReadWindow::Form_Load()
{
    initReadMemory();
    // The icon is borrowed only when the register window already exists. Otherwise the dialog
    // keeps the default icon.
    if (RegisterWindow* w = windows_.registerWindowIfExists())
        setWindowIcon(w->windowIcon());
}

void MemoryReadWindow::initReadMemory()
{
    setFixedSize(px(kWidth - kFrameWidth), px(kHeight - kFrameHeight));
    lblGuide_->clear();
    lblAdr_->setText(QStringLiteral("???H"));
    lblData_->setText(QStringLiteral("??"));
    txtAddress_->setText(kStartAddress);
}

void MemoryReadWindow::readMemory()
{
    const QString typed = txtAddress_->text();
    // A field that still holds a '?' counts as invalid before any parsing.
    const int a = typed.contains(QLatin1Char('?')) ? -1 : addressValue(typed);
    if (a < 0 || a > kLastAddress) {
        // Only the beep: the field keeps its text, the result the last read.
        txtAddress_->setFocus();
        host_.services().playBeep();
        return;
    }

    // The read can change the hazard state: source tells whether the byte came from memory, from a
    // buffer latched earlier, or was latched into the buffer by this read.
    const HostReadOutcome read = hostReadByte(sim_, a);
    switch (read.source) {
    case HostRead::FromBuffer:
        lblGuide_->setText(QStringLiteral("リードテンポラリバッファからデータを取得しました。"));
        break;
    case HostRead::FromMemory:
        lblGuide_->setText(QStringLiteral("メモリよりデータを取得しました。"));
        break;
    case HostRead::Latched:
        lblGuide_->setText(QStringLiteral("リードテンポラリバッファにデータを格納しました。"));
        break;
    }
    // The value is shown as two upper-case hex digits, so 10 is shown as "0A".
    lblData_->setText(QStringLiteral("%1").arg(read.value, 2, 16, QLatin1Char('0')).toUpper());
    lblAdr_->setText(typed + QLatin1Char('H'));
    txtAddress_->setText(kStartAddress);
}

void MemoryReadWindow::cmdAction_Click(int index)
{
    if (index == 0) {
        readMemory();
    } else if (index == 1) {
        // The field has the focus when the dialog is shown again.
        cmdAction_[0]->setFocus();
        txtAddress_->setFocus();
        hide();
    }
}

void MemoryReadWindow::reject()
{
    // Esc hides the dialog like "Close" does, instead of closing and destroying it.
    cmdAction_Click(1);
}

void MemoryReadWindow::closeEvent(QCloseEvent* event)
{
    // Gone for every caller from here on, though deleted a little later.
    windows_.forget(this);
    // Accepting the event lets WA_DeleteOnClose delete the dialog.
    event->accept();
}

} // namespace korvid
