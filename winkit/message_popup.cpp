#include "winkit/message_popup.h"

#include "platform/qt/platform.h"
#include "winkit/services.h"
#include "winkit/window_host.h"
#include "winkit/window_parts.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace korvid {

namespace {

constexpr unsigned kYellow = 0x00FFFF;
constexpr int kTwips = platform::kTwipsPerPixel;

} // namespace

MessagePopup::MessagePopup(Services& services, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint), services_(services)
{
    setObjectName(QStringLiteral("frmMessage"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, platform::bgrColor(kYellow));
    setPalette(palette);

    lblMessage_ = new QLabel(this);
    lblMessage_->setObjectName(QStringLiteral("lblMessage"));
    lblMessage_->setFont(platform::windowsFont(platform::kMsPGothic, 12));
    lblMessage_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblMessage_->setAttribute(Qt::WA_TransparentForMouseEvents); // its clicks are the popup's
    lblMessage_->move(2, 2);

    timErase_ = new QTimer(this);
    timErase_->setObjectName(QStringLiteral("timErase"));
    connect(timErase_, &QTimer::timeout, this, &MessagePopup::timErase_Timer);
}

MessagePopup::~MessagePopup() = default;

void MessagePopup::showText(const QString& text, QPoint anchor, QWidget* owner)
{
    if (owner != parentWidget())
        setParent(owner, windowFlags()); // hides the popup; shown again below

    lblMessage_->move(2, 2);
    platform::setAutoSizedText(lblMessage_, text);
    const int width = lblMessage_->width() + 4;
    const int height = lblMessage_->height() + 4;
    // Centred on the anchor, its top one popup height plus 3 pixels below it;
    // not kept inside the screen.
    const double left = anchor.x() * kTwips - width * kTwips / 2.0;
    const double top = (anchor.y() + 3) * kTwips + height * kTwips;
    resize(width, height);
    move(px(left), px(top));

    tag_ = QStringLiteral("2");
    QPointer<MessagePopup> self(this);
    services_.playBeep(); // pending events run here; they may even destroy the owner
    if (!self)
        return;
    if (isVisible())
        raise(); // a window shown anew comes up in front anyway
    else
        show();
    activateWindow();
}

void MessagePopup::Form_Activate()
{
    timErase_->setInterval(1000);
    timErase_->start();
}

void MessagePopup::timErase_Timer()
{
    bool ok = false;
    int remaining = tag_.trimmed().toInt(&ok);
    if (!ok || remaining <= 0)
        return;
    --remaining;
    if (remaining == 0) {
        timErase_->stop();
        if (isVisible())
            hide();
    }
    tag_ = QString::number(remaining);
}

void MessagePopup::Form_Click()
{
    tag_ = QStringLiteral("1");
    timErase_Timer();
}

bool MessagePopup::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QWidget::event(event);
}

void MessagePopup::showEvent(QShowEvent* event)
{
    // The countdown belongs to the popup's becoming active. A window system
    // may not activate a tool window that it shows (and the offscreen one
    // used by the tests does so only sometimes), so showing starts the
    // countdown too; activation restarting it changes nothing visible.
    Form_Activate();
    QWidget::showEvent(event);
}

void MessagePopup::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // The thin single border: one pixel along each edge, filled rather than
    // stroked, so that it meets the edges exactly at 100 % and at 200 %.
    QPainter painter(this);
    const QColor ink = palette().color(QPalette::WindowText);
    const int w = width(), h = height();
    painter.fillRect(0, 0, w, 1, ink);
    painter.fillRect(0, h - 1, w, 1, ink);
    painter.fillRect(0, 0, 1, h, ink);
    painter.fillRect(w - 1, 0, 1, h, ink);
}

void MessagePopup::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void MessagePopup::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        Form_Click();
}

MessagePopup* Services::popup()
{
    if (!popup_)
        popup_ = new MessagePopup(*this, host_.mainFrameIfAny());
    return popup_.data();
}

MessagePopup* Services::popupIfExists() const
{
    return popup_.data();
}

void Services::showMessage(const QString& text)
{
    MessagePopup* p = popup();
    if (p == nullptr)
        return;
    p->showText(text, platform::mousePosition(), host_.mainFrameIfAny());
}

void Services::showMessageAt(const QString& text, QWidget* window)
{
    // Anchored at the window's top-left corner and owned by it when it is a
    // window; without a window the pointer stands in for the corner.
    if (window == nullptr) {
        showMessage(text);
        return;
    }
    QPoint corner;
    QWidget* owner = nullptr;
    if (window->isWindow()) {
        corner = window->frameGeometry().topLeft();
        owner = window;
    } else {
        corner = window->mapToGlobal(QPoint(0, 0));
        owner = host_.mainFrameIfAny();
    }
    QPointer<QWidget> guard(window);
    MessagePopup* p = popup();
    if (p == nullptr)
        return;
    p->showText(text, corner, guard ? owner : host_.mainFrameIfAny());
}

} // namespace korvid
