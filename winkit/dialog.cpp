/*
 * Builds the program's frameless modal message box: a black palette serves as a one-pixel frame
 * around a yellow client widget, which holds a title label, a message label and two buttons.
 * Services::dialog creates it on first use, and showDialog goes through ask. ask calls prepare to
 * size everything from the message in twips, beeps, moves the dialog under the current main frame,
 * centres it and runs exec. A button click stores 1 or 2 in p_PushedButton and ends exec with that
 * value; reject is empty, so Esc does not close the dialog.
 */
#include "winkit/dialog.h"

#include "platform/qt/platform.h"
#include "winkit/services.h"
#include "winkit/window_host.h"
#include "winkit/window_parts.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace korvid {

namespace {

// The value is in blue-green-red order, the order platform::bgrColor takes.
constexpr unsigned kYellow = 0x00FFFF;
constexpr int kTwips = platform::kTwipsPerPixel;

// Layout in twips.
constexpr int kTitleHeight = 300;
constexpr int kMessageLeft = 240;
constexpr int kMessageTop = 450;
constexpr int kMinWidth = 6060;
constexpr int kSideMargins = 480;  // 240 on each side of the message
constexpr int kExtraHeight = 1150; // 450 above the message, 700 below it
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 375;
// This gap is in pixels and is converted to twips where the button row is placed.
constexpr int kButtonBottomGapPx = 8;

} // namespace

MessageDialog::MessageDialog(WindowHost& host, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), host_(host)
{
    setObjectName(QStringLiteral("frmDialog"));
    setModal(true);
    // A thin single border: the yellow client area sits one pixel inside a
    // black frame.
    setAutoFillBackground(true);
    QPalette frame = this->palette();
    frame.setColor(QPalette::Window, QColor(Qt::black));
    setPalette(frame);

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setAutoFillBackground(true);
    // prepare later sizes the client two pixels smaller than the dialog, so a one-pixel black
    // border shows on every side.
    client_->move(1, 1);

    lblDialogTitle_ = new QLabel(client_);
    lblDialogTitle_->setObjectName(QStringLiteral("lblDialogTitle"));
    lblDialogTitle_->setFont(platform::windowsFont(platform::kMsPGothic, 12, true));
    platform::fitWindowsLineBox(lblDialogTitle_);
    lblDialogTitle_->setFrameShape(QFrame::Box);
    lblDialogTitle_->setLineWidth(1);
    lblDialogTitle_->setIndent(0);
    lblDialogTitle_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblDialogTitle_->setTextFormat(Qt::PlainText);
    lblDialogTitle_->setAutoFillBackground(true);
    {
        // The caption colours of the desktop: the active title bar behind the
        // text, the menu colour for the text.
        QPalette title = lblDialogTitle_->palette();
        const QPalette system = QGuiApplication::palette();
        title.setColor(QPalette::Window, system.color(QPalette::Active, QPalette::Highlight));
        title.setColor(QPalette::WindowText, system.color(QPalette::Active, QPalette::Window));
        lblDialogTitle_->setPalette(title);
    }
    // This first geometry uses the minimum width; prepare resets it to the dialog's width on each
    // showing.
    lblDialogTitle_->setGeometry(0, 0, px(kMinWidth), px(kTitleHeight));

    lblMessage_ = new QLabel(client_);
    lblMessage_->setObjectName(QStringLiteral("lblMessage"));
    lblMessage_->setFont(platform::windowsFont(platform::kMsPGothic, 12, true));
    lblMessage_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblMessage_->move(px(kMessageLeft), px(kMessageTop));

    const QString captions[2] = {QStringLiteral("OK"), QStringLiteral("ｷｬﾝｾﾙ")};
    for (int i = 0; i < 2; ++i) {
        // Placed by each showing.
        QPushButton* button = makeActionButton(client_, i, captions[i],
                                               QRect(0, 0, px(kButtonWidth), px(kButtonHeight)),
                                               [this](int i) { cmdAction_Click(i); });
        button->setFont(platform::windowsFont(platform::kMsPGothic, 9));
        cmdAction_[static_cast<std::size_t>(i)] = button;
    }
    cmdAction_[0]->setDefault(true);

    QPalette inside = client_->palette();
    inside.setColor(QPalette::Window, platform::bgrColor(kYellow));
    client_->setPalette(inside);
}

MessageDialog::~MessageDialog() = default;

QPushButton* MessageDialog::cmdAction(int index) const
{
    if (index < 0 || index > 1)
        return nullptr;
    return cmdAction_[static_cast<std::size_t>(index)];
}

void MessageDialog::prepare(const QString& message, std::int16_t buttons, const QString& title)
{
    // The message is followed by a line break, so an empty line follows it.
    platform::setAutoSizedText(lblMessage_, message + QStringLiteral("\r\n"));

    // The label's pixel size is turned back into twips so the layout arithmetic stays in twips.
    // For example, a 5000-twip-wide message gives 5480, which is raised to the 6060 minimum; a
    // 6000-twip one gives 6480.
    const int labelWidth = lblMessage_->width() * kTwips;
    const int labelHeight = lblMessage_->height() * kTwips;
    const int width = std::max(labelWidth + kSideMargins, kMinWidth);
    // For example, a 900-twip-high label gives a dialog 2050 twips high: 450 above the message and
    // 700 below it.
    const int height = labelHeight + kExtraHeight;

    const int widthPx = px(width);
    const int heightPx = px(height);
    setFixedSize(widthPx, heightPx);
    client_->resize(widthPx - 2, heightPx - 2);
    lblDialogTitle_->setGeometry(0, 0, widthPx, px(kTitleHeight));
    lblDialogTitle_->setText(title);

    // The buttons are placed around half the dialog width, measured in twips.
    const double centre = platform::roundHalfEven(width / 2.0);
    const double top = height - kButtonHeight - kButtonBottomGapPx * kTwips;
    QPushButton* ok = cmdAction_[0];
    QPushButton* cancel = cmdAction_[1];
    // With both buttons, OK starts 1.125 button widths left of centre and Cancel starts 0.125
    // widths right of it, leaving a quarter-width gap centred under the message. At centre 3030,
    // OK spans about 1663 to 2878 and Cancel starts at about 3182.
    if (buttons == 1) {
        ok->move(px(centre - 1.125 * kButtonWidth), px(top));
        cancel->move(px(centre + 0.125 * kButtonWidth), px(top));
        cancel->setVisible(true);
    } else {
        // Any value other than 1 shows only OK, centred.
        ok->move(px(centre - kButtonWidth / 2.0), px(top));
        cancel->setVisible(false);
    }
}

std::int16_t MessageDialog::ask(const QString& message, std::int16_t buttons, const QString& title)
{
    prepare(message, buttons, title);
    // The beep runs pending events, which can delete the dialog; the guard then makes ask return 0
    // instead of touching a freed object.
    QPointer<MessageDialog> self(this);
    host_.services().playBeep(); // pending events run here
    if (!self)
        return 0;
    // The main frame may have appeared or changed since construction. Reparenting with the same
    // window flags keeps the dialog a frameless top-level dialog.
    QWidget* owner = host_.mainFrameIfAny();
    if (owner != parentWidget())
        setParent(owner, windowFlags());
    centreOverOwner();
    cmdAction_[0]->setFocus();
    exec();
    // The dialog can also be deleted while its modal loop runs.
    if (!self)
        return 0;
    return p_PushedButton;
}

void MessageDialog::centreOverOwner()
{
    QRect area;
    if (QWidget* owner = parentWidget())
        area = owner->window()->frameGeometry();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->geometry();
    else
        return;
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

void MessageDialog::cmdAction_Click(int index)
{
    // Any index other than 0 or 1 records 0.
    p_PushedButton = index == 0 ? 1 : index == 1 ? 2 : 0;
    done(p_PushedButton); // hides the dialog, which ends the modal show
}

// The dialog closes only through done, called from a button click.
void MessageDialog::reject() {}

MessageDialog* Services::dialog()
{
    // Created on first use, owned by the main frame when one exists at that moment.
    if (!dialog_)
        dialog_ = new MessageDialog(host_, host_.mainFrameIfAny());
    return dialog_.data();
}

MessageDialog* Services::dialogIfExists() const
{
    return dialog_.data();
}

std::int16_t Services::showDialog(const QString& message, std::int16_t buttons,
                                  const QString& title)
{
    MessageDialog* d = dialog();
    if (d == nullptr)
        return 0;
    return d->ask(message, buttons, title);
}

} // namespace korvid
