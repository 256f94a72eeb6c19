/*
 * A write dialog that edits one register of the register window, either as a word or as its upper
 * or low byte. open places the dialog relative to the double-clicked row, stores the register's
 * name, address, row and half, chooses the access from the bus width and runs modally. The access
 * choice goes through showAccess and setAccessWidth to showCurrentValue, which reads the
 * register's two bytes from chipMemory and marks the row red. Write parses the field into bytes
 * and passes them to writeRegister, refreshes the memory and register windows, then finish hides
 * the dialog and reports any warning and refusal.
 */
#include "monitor/register_editor.h"

#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>

#include "core/simulator.h"
#include "monitor/monitor_windows.h"
#include "monitor/register_window.h"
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
// The dialog's place relative to the double-clicked row and the window.
constexpr int kBelowRow = 700;
// If the dialog's top would fall inside this distance from the screen's bottom edge, the dialog is
// placed above the row instead.
constexpr int kScreenBottomRoom = 2700;
constexpr int kAboveRow = 300;
constexpr int kRightOfWindow = 500;

// Rows of the register window.
enum Row { SCRRow = 1, SSRRow, HPRRow, INT0RRow, INT1RRow, C1CRRow, C2CRRow, BCRRow };

const QString kWarningTitle = QStringLiteral("   警 告");
const QString kReadOnly = QStringLiteral("このレジスタはリードオンリーです。");
const QString kScanProtect = QStringLiteral("スキャン中はライトプロテクト。");
const QString kBadValue = QStringLiteral("入力された値が不適切であるため、書き込まれません。");
const QString kBCRMismatch =
    QStringLiteral("ＢＣＲレジスタのフル/ハーフ設定がハードウェア設定と一致していません。");
const QString kMismatchChangeBCR =
    kBCRMismatch +
    QStringLiteral("\r\n\r\nハードウェアの設定を変更するか、ＢＣＲの値を変更してください。");
const QString kMismatchNoStart =
    kBCRMismatch +
    QStringLiteral(
        "\r\n\r\nハードウェアの設定を変更するか、ＢＣＲの値を変更するまで開始しません。");
const QString kMismatchStop =
    QStringLiteral("通信設定がハードウェア設定と一致していません。\r\n\r\n"
                   "ハードウェアの設定を変更するか、レジスタの値を変更するまで停止します。");

} // namespace

int RegisterEditor::registerOfRow(int row)
{
    // Rows map to register addresses two bytes apart, starting at SCR: row 1 gives SCR, HPR's row
    // 3 gives SCR+4 and BCR's row 8 gives SCR+14.
    return addr::SCR + 2 * (row - SCRRow);
}

QString RegisterEditor::refusalText(RegisterRefusal refusal)
{
    switch (refusal) {
    case RegisterRefusal::ReadOnly: return kReadOnly;
    case RegisterRefusal::BadValue: return kBadValue;
    case RegisterRefusal::ScanProtect: return kScanProtect;
    case RegisterRefusal::None: break;
    }
    // None maps to an empty text, which finish treats as nothing to show.
    return {};
}

namespace {

// A warning's text, shown in the modal dialog.
QString warningText(DuplexWarning warning)
{
    switch (warning) {
    case DuplexWarning::ChangeSetting: return kMismatchChangeBCR;
    case DuplexWarning::NoStart: return kMismatchNoStart;
    case DuplexWarning::Stop: return kMismatchStop;
    case DuplexWarning::None: break;
    }
    // None likewise yields an empty text, so finish shows no warning dialog.
    return {};
}

} // namespace

RegisterEditor::RegisterEditor(Simulator& sim, WindowHost& host, MonitorWindows& windows,
                               QWidget* owner)
    : WriteDialog(sim, host, windows, owner, QStringLiteral("frmEditRegister"),
                  QStringLiteral("Register Write"), HexEntryField::Variant::Register, 1215)
{
    // The field starts as the four-digit word field; setAccessWidth resizes it whenever the access
    // changes.
    txtWriteData()->setGeometry(px(2220), px(kFieldTop), px(610), px(kFieldHeight));
    txtWriteData()->setMaxLength(4);
    txtWriteData()->setText(QStringLiteral("0000"));

    label1()->setGeometry(0, px(150), px(1095), px(285));
    lblAdr()->setFont(platform::windowsFont(platform::kMsGothic, 9.75, true));
    lblAdr()->setGeometry(px(1110), px(150), px(1845), px(285));
}

RegisterEditor::~RegisterEditor()
{
    // Forgetting in the destructor means the set stops handing out this pointer once the dialog is
    // deleted.
    windows_.forget(this);
}

std::uint8_t& RegisterEditor::memoryAt(int index)
{
    return sim_.chipMemory[static_cast<std::size_t>(index)];
}

void RegisterEditor::markRow(bool upperRed, bool lowRed)
{
    // With no register window open, nothing is marked.
    if (RegisterWindow* w = windows_.registerWindowIfExists())
        w->markRow(piIndex, upperRed, lowRed);
}

void RegisterEditor::setAccessWidth()
{
    // The host CPU's address of the register, or of the byte edited.
    const int cpuType = sim_.settings.cpuType;
    int address = piAdress;
    QString range;
    // Word access shows the register's own address. Byte access shows the host byte index of the
    // edited byte: the low byte at piAdress, the upper byte at piAdress+1, each mapped through
    // hostByteIndex for the bus type's byte order.
    if (piMode == 0) {
        range = QStringLiteral("15-0");
    } else if (piHL != 0) {
        range = QStringLiteral("7-0");
        address = hostByteIndex(cpuType, piAdress);
    } else {
        range = QStringLiteral("15-8");
        address = hostByteIndex(cpuType, piAdress + 1);
    }
    // The host CPU's byte address, as three digits.
    const QString digits =
        (QStringLiteral("000") + QString::number(address, 16).toUpper()).right(3);
    lblAdr()->setText(digits + QStringLiteral("H ") + psRegName + QLatin1Char(' ') + range);
    lblBitInd()->setText(QStringLiteral("bit ") + range);

    HexEntryField* field = txtWriteData();
    // The word field is four digits wide; the byte field holds two digits and sits further right.
    // The reset text is overwritten at once by showCurrentValue.
    if (piMode == 0) {
        field->setGeometry(px(2220), px(kFieldTop), px(610), px(kFieldHeight));
        field->setMaxLength(4);
        field->setText(QStringLiteral("0000"));
    } else {
        field->setGeometry(px(2490), px(kFieldTop), px(370), px(kFieldHeight));
        field->setMaxLength(2);
        field->setText(QStringLiteral("00"));
    }
    showCurrentValue();
}

void RegisterEditor::showCurrentValue()
{
    const std::uint8_t low = memoryAt(piAdress);
    const std::uint8_t upper = memoryAt(piAdress + 1);
    if (piMode == 0) {
        // The word is shown upper byte first: upper 0x12 and low 0x34 give "1234", and both halves
        // of the row are marked.
        txtWriteData()->setText(hexByte(upper) + hexByte(low));
        markRow(true, true);
    } else {
        // A piHL of 0 selects the upper byte; only that half of the row is marked.
        const bool upperByte = piHL == 0;
        txtWriteData()->setText(hexByte(upperByte ? upper : low));
        markRow(upperByte, !upperByte);
    }
}

void RegisterEditor::selectAccess(bool wordAccess)
{
    opnAccess(0)->setEnabled(wordAccess);
    // On an eight-bit bus the word option is disabled and the byte option is checked.
    opnAccess(wordAccess ? 0 : 1)->setChecked(true);
}

void RegisterEditor::showAccess(int index)
{
    piMode = static_cast<std::int16_t>(index);
    setAccessWidth();
}

void RegisterEditor::cmdAction_Click(int index)
{
    if (index == 0) {
        // HPR's low byte is sampled before the write, so finish can tell whether it changed.
        const int hprLowBefore = memoryAt(addr::HPR);
        const QString text = txtWriteData()->text();
        int upper = 0;
        int low = 0;
        RegisterAccess access = RegisterAccess::Word;
        // A byte access leaves the other byte at 0; access tells writeRegister which byte or bytes
        // to use.
        if (piMode == 0) {
            upper = hexGroupValue(text, 0);
            low = hexGroupValue(text, 2);
        } else if (piHL == 0) {
            upper = hexGroupValue(text, 0);
            access = RegisterAccess::Upper;
        } else {
            low = hexGroupValue(text, 0);
            access = RegisterAccess::Lower;
        }
        const RegisterWriteOutcome written =
            writeRegister(sim_, registerOfRow(piIndex), access, static_cast<std::uint8_t>(upper),
                          static_cast<std::uint8_t>(low));
        windows_.refreshAllMemoryWindows();
        windows_.refreshRegisterWindow();
        finish({refusalText(written.refusal), warningText(written.warning)}, hprLowBefore);
    } else if (index == 1) {
        // Cancel passes the current HPR value, so the reset check in finish cannot fire.
        finish({}, memoryAt(addr::HPR));
    }
}

void RegisterEditor::finish(const Outcome& outcome, int hprLowBefore)
{
    // After the refresh: the edited register's own change is not shown red.
    markRow(false, false);
    hide();
    // The warning dialog comes before the refusal message.
    if (!outcome.warning.isEmpty())
        host_.services().showDialog(outcome.warning, 0, kWarningTitle);
    if (!outcome.refusal.isEmpty())
        host_.services().showMessageAt(outcome.refusal, this);
    // Only an HPR write that changed its low byte resets the memory read dialog.
    if (piIndex == HPRRow && memoryAt(addr::HPR) != hprLowBefore)
        windows_.resetMemoryReadWindow();
}

void RegisterEditor::open(RegisterWindow* window, const QString& name, int address, int row,
                          double top, int half)
{
    // Below the row; near the bottom of the screen above it instead.
    int dialogTop = px(top + kBelowRow);
    // The screen used is the register window's, falling back to the primary screen; with no screen
    // the height counts as 0, so the dialog moves above the row.
    const QScreen* screen =
        window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const int screenHeight = screen ? screen->geometry().height() : 0;
    if (dialogTop > screenHeight - px(kScreenBottomRoom))
        dialogTop = dialogTop - frameGeometry().height() - px(kAboveRow);
    // Without a window, the left edge is measured from 0.
    const int windowLeft = window ? window->frameGeometry().x() : 0;
    move(windowLeft + px(kRightOfWindow), dialogTop);

    psRegName = name;
    piAdress = static_cast<std::int16_t>(address);
    piIndex = static_cast<std::int16_t>(row);
    piHL = static_cast<std::int16_t>(half);
    // Word access is offered only when the bus is not eight bits wide.
    selectAccess(!isEightBitBus(sim_.settings.cpuType));

    if (MessagePopup* popup = host_.services().popupIfExists())
        popup->hide();
    // The popup is hidden before the modal run; exec returns once Write or Cancel hides the
    // dialog.
    exec();
}

} // namespace korvid
