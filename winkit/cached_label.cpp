/*
 * Paints the label from a cached pixmap whenever its look matches the one last drawn. paintEvent
 * works out the current Look through currentLook; if it equals look_ and a picture exists, it
 * copies the pixmap and lays out no text. Otherwise it paints as QLabel does and queues one
 * drawPicture call, with picturePending_ guarding against more. drawPicture renders the label into
 * a pixmap filled with the ground colour, with drawingPicture_ set so that the paintEvent this
 * triggers goes straight to QLabel's painting. It then stores the look and the pixmap together.
 */
#include "winkit/cached_label.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTextDocument>

namespace korvid {

namespace {

// The plain colour a widget fills its ground with, if it fills it so.
bool plainGround(const QWidget* widget, QColor& colour)
{
    // A widget paints its ground only when it fills its background or is a window, so otherwise
    // its palette says nothing about what lies behind the label.
    if (widget == nullptr || !(widget->autoFillBackground() || widget->isWindow()))
        return false;
    const QBrush brush = widget->palette().brush(widget->backgroundRole());
    // A pattern, a gradient or a translucent brush cannot be baked into the single colour the
    // pixmap is filled with.
    if (brush.style() != Qt::SolidPattern || brush.color().alpha() != 255)
        return false;
    colour = brush.color();
    return true;
}

} // namespace

bool CachedLabel::Look::operator==(const Look& other) const
{
    return text == other.text && size == other.size && ratio == other.ratio &&
           ground == other.ground && foreground == other.foreground &&
           frameStyle == other.frameStyle && lineWidth == other.lineWidth &&
           midLineWidth == other.midLineWidth && alignment == other.alignment &&
           margin == other.margin && indent == other.indent && wordWrap == other.wordWrap &&
           direction == other.direction && contents == other.contents && style == other.style &&
           font == other.font;
}

CachedLabel::CachedLabel(QWidget* parent) : QLabel(parent) {}

CachedLabel::CachedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

bool CachedLabel::currentLook(Look& look) const
{
    // A disabled label or a label showing a pixmap is never cached.
    if (!isEnabled() || !pixmap().isNull())
        return false;
    // Only plain text is cached: explicit rich text or markdown is refused, and so is auto-format
    // text that Qt guesses might be rich.
    if (textFormat() != Qt::PlainText &&
        (textFormat() != Qt::AutoText || Qt::mightBeRichText(text())))
        return false;
    QColor ground;
    // With autofill, the ground is the label's own background; otherwise it is the parent's, which
    // must itself be a plain colour.
    if (!(autoFillBackground() ? plainGround(this, ground) : plainGround(parentWidget(), ground)))
        return false;
    look.text = text();
    look.size = size();
    look.ratio = devicePixelRatioF();
    look.font = font();
    look.ground = ground.rgba();
    look.foreground = palette().color(foregroundRole()).rgba();
    look.frameStyle = frameStyle();
    look.lineWidth = lineWidth();
    look.midLineWidth = midLineWidth();
    look.alignment = static_cast<int>(alignment());
    look.margin = margin();
    look.indent = indent();
    look.wordWrap = wordWrap();
    look.direction = layoutDirection();
    look.contents = contentsMargins();
    look.style = style();
    return true;
}

void CachedLabel::drawPicture()
{
    picturePending_ = false;
    Look look;
    // The look may have changed between queueing and this call; if it still matches an existing
    // picture, there is nothing to redraw.
    if (!currentLook(look) || (look == look_ && !picture_.isNull()))
        return;
    // The size is in device pixels, so a 100 x 20 label at ratio 1.5 gets a 150 x 30 pixmap.
    QPixmap pixmap(look.size * look.ratio);
    pixmap.setDevicePixelRatio(look.ratio);
    pixmap.fill(QColor::fromRgba(look.ground));
    // render calls paintEvent, and this flag sends that call straight to QLabel::paintEvent
    // instead of the cache path.
    drawingPicture_ = true;
    render(&pixmap, QPoint(), QRegion(), RenderFlags()); // QLabel's own painting
    drawingPicture_ = false;
    ++picturesDrawn_;
    look_ = look;
    picture_ = pixmap;
}

void CachedLabel::paintEvent(QPaintEvent* event)
{
    if (drawingPicture_) {
        QLabel::paintEvent(event);
        return;
    }
    Look look;
    const bool cached = currentLook(look);
    if (cached && look == look_ && !picture_.isNull()) {
        QPainter(this).drawPixmap(0, 0, picture_); // clipped to the region to paint
        return;
    }
    QLabel::paintEvent(event);
    // Several paints of a new look can arrive before the queued call runs, and the pending flag
    // lets only the first of them queue a drawing.
    if (cached && !picturePending_) {
        picturePending_ = true;
        QMetaObject::invokeMethod(this, &CachedLabel::drawPicture, Qt::QueuedConnection);
    }
}

} // namespace korvid
