/*
 * Implements the board's picture elements and captions. BoardPicture keeps the shown pixmap, the
 * list and number it came from, and the texts printed over it, resizing to the pixmap's logical
 * size and repainting on each change. Its mouse handlers turn presses, releases and double-clicks
 * into the four signals, with plainPress_ deciding whether a release is a click. onPress wires
 * those signals to a push button's press and release callbacks. BoardCaption draws one line of
 * text on the layout font's baseline and sizes itself to that text.
 */
#include "board/board_element.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/platform.h"
#include "resources/board_pictures.h"

namespace korvid {

BoardPicture::BoardPicture(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void BoardPicture::showPicture(const pictures::ImageList& list, int number)
{
    // The same picture again changes nothing; the same number of another
    // list (an input switch becoming an LED) is another picture.
    if (number == picture_ && &list == list_ && !pixmap_.isNull() && printed_.isEmpty())
        return;
    picture_ = number;
    list_ = &list;
    setPixmap(list.picture(number));
}

void BoardPicture::showDrawing(const QPixmap& drawing)
{
    picture_ = 0;
    list_ = nullptr;
    setPixmap(drawing);
}

void BoardPicture::setPixmap(const QPixmap& pixmap)
{
    pixmap_ = pixmap;
    // Clearing here is what removes printed text at the next picture change. Because showPicture
    // only returns early when printed_ is empty, showing the same picture again over printed text
    // also wipes the text.
    printed_.clear();
    // The picture's logical size, whatever the pixel ratio it was drawn at.
    const QSize logical = pixmap_.deviceIndependentSize().toSize();
    // A null pixmap keeps the element's current size.
    if (!pixmap_.isNull() && size() != logical)
        resize(logical);
    update();
}

void BoardPicture::printText(const QString& text, QPoint topLeft, const QColor& colour,
                             double pointSize)
{
    printed_.append({text, topLeft, colour, pointSize});
    update();
}

void BoardPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!pixmap_.isNull()) {
        // Drawn for another screen's ratio: scaled smoothly, not by dropping
        // or doubling pixels.
        if (!qFuzzyCompare(pixmap_.devicePixelRatio(), devicePixelRatioF()))
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(0, 0, pixmap_);
    }
    for (const PrintedText& t : printed_) {
        // The font is built for each text because each print carries its own point size. Adding
        // the ascent makes topLeft the top edge of the text rather than its baseline.
        const QFont font = platform::windowsFont(platform::kMsPGothic, t.pointSize);
        painter.setFont(font);
        painter.setPen(t.colour);
        painter.drawText(t.topLeft + QPoint(0, QFontMetrics(font).ascent()), t.text);
    }
}

void BoardPicture::mousePressEvent(QMouseEvent* event)
{
    plainPress_ = true;
    event->accept();
    emit mouseDown();
}

void BoardPicture::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // A release counts as a click only after a plain press and only inside the element. Pressing,
    // dragging off and releasing gives mouseUp but no clicked.
    const bool click = plainPress_ && rect().contains(event->position().toPoint());
    plainPress_ = false;
    emit mouseUp();
    if (click)
        emit clicked();
}

void BoardPicture::mouseDoubleClickEvent(QMouseEvent* event)
{
    // With the flag cleared, the release after a double-click emits mouseUp only.
    plainPress_ = false;
    event->accept();
    emit doubleClicked();
}

void onPress(BoardPicture* button, Press how, QObject* context, std::function<void()> press,
             std::function<void()> release)
{
    // With AtMouseDown, a quick double-click calls press twice: at mouseDown and again at
    // doubleClicked. With ByDoubleClick, only the double-click presses.
    if (how == Press::AtMouseDown)
        QObject::connect(button, &BoardPicture::mouseDown, context, press);
    QObject::connect(button, &BoardPicture::doubleClicked, context, press);
    QObject::connect(button, &BoardPicture::mouseUp, context, std::move(release));
}

BoardCaption::BoardCaption(const QString& name, const QString& text, QWidget* parent,
                           double pointSize, bool bold)
    : QWidget(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(platform::windowsFont(platform::kMsPGothic, pointSize, bold));
    setText(text);
}

void BoardCaption::setText(const QString& text)
{
    text_ = text;
    // as wide as the text, as high as the Windows font's line box
    const QFontMetrics metrics(font());
    // The width is at least 1 plus 1, so an empty caption is 2 pixels wide. The height comes from
    // the layout font, not from the font that is drawn.
    resize(std::max(1, metrics.horizontalAdvance(text_)) + 1,
           QFontMetrics(platform::layoutFont(font())).height());
    update();
}

void BoardCaption::setColour(const QColor& colour)
{
    colour_ = colour;
    update();
}

void BoardCaption::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(colour_);
    // on the Windows font's baseline
    painter.drawText(QPoint(0, QFontMetrics(platform::layoutFont(font())).ascent()), text_);
}

} // namespace korvid
