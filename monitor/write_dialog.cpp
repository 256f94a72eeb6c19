/*
 * Builds the shared frame of the write dialogs, a fixed-size application-modal dialog holding a
 * hex entry field, the address caption boxes, a two-option access group, a bit-range label and
 * Write/Cancel buttons. Subclasses provide showAccess and cmdAction_Click. The base routes option
 * switches, window activation and Esc or close to those two. At each activation the checked option
 * is shown again and the entry field takes focus.
 */
#include "monitor/write_dialog.h"

#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>

#include "platform/qt/platform.h"
#include "winkit/window_parts.h"

namespace korvid {

namespace {

// Twips.
constexpr int kWidth = 3000;
constexpr int kHeight = 2115;

} // namespace

WriteDialog::WriteDialog(Simulator& sim, WindowHost& host, MonitorWindows& windows, QWidget* owner,
                         const QString& name, const QString& title, HexEntryField::Variant variant,
                         int frameWidthTwips)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), sim_(sim),
      host_(host), windows_(windows)
{
    setObjectName(name);
    setWindowTitle(title);
    // While open, the dialog blocks input to every other window of the application.
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(px(kWidth), px(kHeight));
    const QFont font = platform::windowsFont(platform::kMsPGothic, 9);
    setFont(font);

    // The entry field first: the focus order starts there.
    txtWriteData_ = new HexEntryField(this, variant);
    txtWriteData_->setObjectName(QStringLiteral("txtWriteData"));
    txtWriteData_->setFont(platform::windowsFont(platform::kMsGothic, 11.25, true));
    {
        QPalette pal = txtWriteData_->palette();
        pal.setColor(QPalette::Base, Qt::white);
        txtWriteData_->setPalette(pal);
    }

    label1_ = makeCaptionBox(QStringLiteral("Label1"), this);
    label1_->setText(QStringLiteral("Address"));
    lblAdr_ = makeCaptionBox(QStringLiteral("lblAdr"), this);

    fraAccess_ = new QGroupBox(QStringLiteral("Access"), this);
    fraAccess_->setObjectName(QStringLiteral("fraAccess"));
    // Each subclass passes the width of the access group.
    fraAccess_->setGeometry(px(120), px(480), px(frameWidthTwips), px(1005));
    const QString options[2] = {QStringLiteral("1&6 bit"), QStringLiteral(" &8 bit")};
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(options[i], fraAccess_);
        option->setObjectName(elementName("opnAccess", i));
        option->setGeometry(px(150), px(300 + 270 * i), px(1005), px(285));
        // toggled fires for the option switched off and for the one switched on; reacting only to
        // the on state runs opnAccess_Click once per switch.
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                opnAccess_Click(i);
        });
        opnAccess_[static_cast<std::size_t>(i)] = option;
    }

    lblBitInd_ = new QLabel(this);
    lblBitInd_->setObjectName(QStringLiteral("lblBitInd"));
    lblBitInd_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblBitInd_->setGeometry(px(1530), px(900), px(1335), px(225));

    const QString actions[2] = {QStringLiteral("Write"), QStringLiteral("Cancel")};
    const QRect places[2] = {QRect(px(1530), px(1350), px(1335), px(615)),
                             QRect(px(120), px(1560), px(1335), px(405))};
    for (int i = 0; i < 2; ++i)
        cmdAction_[static_cast<std::size_t>(i)] =
            makeActionButton(this, i, actions[i], places[i], [this](int i) { cmdAction_Click(i); });
    cmdAction_[0]->setFont(platform::boldFont(font));
    // As the default button, Write is pressed by Enter in the entry field.
    cmdAction_[0]->setDefault(true);

    // Tab moves from the entry field through the two options to Write and then Cancel.
    setTabOrder(txtWriteData_, opnAccess_[0]);
    setTabOrder(opnAccess_[0], opnAccess_[1]);
    setTabOrder(opnAccess_[1], cmdAction_[0]);
    setTabOrder(cmdAction_[0], cmdAction_[1]);
}

QRadioButton* WriteDialog::opnAccess(int index) const
{
    return index == 0 || index == 1 ? opnAccess_[static_cast<std::size_t>(index)] : nullptr;
}

QPushButton* WriteDialog::cmdAction(int index) const
{
    return index == 0 || index == 1 ? cmdAction_[static_cast<std::size_t>(index)] : nullptr;
}

bool WriteDialog::event(QEvent* event)
{
    // QDialog handles the event first, so the dialog is already active when Form_Activate moves
    // the focus.
    const bool result = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return result;
}

void WriteDialog::Form_Activate()
{
    if (!isVisible())
        return; // an activation that arrives after the dialog closed
    // This re-runs the subclass's display for the checked width at every activation, not only when
    // an option is clicked.
    showAccess(opnAccess_[0]->isChecked() ? 0 : 1);
    txtWriteData_->setFocus();
}

void WriteDialog::opnAccess_Click(int index)
{
    showAccess(index);
    // Focus moves only when the field and the dialog are shown; a click that comes during the
    // opening, before the dialog shows, sets no focus.
    if (txtWriteData_->isEnabled() && txtWriteData_->isVisible() && isVisible())
        txtWriteData_->setFocus();
}

void WriteDialog::reject()
{
    // Esc and the close request go through Cancel's handling instead of QDialog's plain hide, so
    // the subclass does its own closing.
    cmdAction_Click(1);
}

} // namespace korvid
