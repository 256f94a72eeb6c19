#include "shell/cursors.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

namespace korvid {

namespace {

constexpr int kSize = 32;

// The arrow of both cursors, tip at (0, 0): the hot spot.
void drawArrow(QPainter& painter)
{
    const QPolygon arrow{{
        {0, 0}, {0, 17}, {4, 13}, {7, 20}, {9, 19}, {6, 12}, {12, 12},
    }};
    painter.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::white);
    painter.drawPolygon(arrow);
}

// A small mouse at the lower right with its left button pressed (red).
void drawMouse(QPainter& painter)
{
    const QRectF body(17.5, 15.5, 11.0, 15.0);
    QPainterPath outline;
    outline.addRoundedRect(body, 5.0, 5.0);
    painter.setPen(QPen(Qt::black, 1.0));
    painter.setBrush(QColor(235, 235, 235));
    painter.drawPath(outline);

    // Left button: the upper left quarter of the body.
    QPainterPath leftButton;
    leftButton.moveTo(23.0, 15.5);
    leftButton.lineTo(23.0, 21.5);
    leftButton.lineTo(17.5, 21.5);
    leftButton.lineTo(17.5, 20.5);
    leftButton.quadTo(17.5, 15.5, 22.5, 15.5);
    leftButton.closeSubpath();
    painter.setBrush(QColor(220, 30, 30));
    painter.drawPath(leftButton);
    painter.drawLine(QPointF(23.0, 21.5), QPointF(28.5, 21.5));
}

// Click marks: short arcs above the pressed button, one per click.
void drawClickMarks(QPainter& painter, int clicks)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(220, 30, 30), 1.5, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < clicks; ++i) {
        const double radius = 4.0 + 3.5 * i;
        const QRectF arc(20.0 - radius, 15.0 - radius, 2 * radius, 2 * radius);
        painter.drawArc(arc, 40 * 16, 100 * 16); // above the pressed button
    }
}

QImage drawCursor(int clicks)
{
    QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    drawMouse(painter);
    drawClickMarks(painter, clicks);
    painter.setRenderHint(QPainter::Antialiasing, false);
    drawArrow(painter);
    painter.end();
    return image;
}

const QImage& cursorImage(int image)
{
    static const QImage click = drawCursor(1);
    static const QImage doubleClick = drawCursor(2);
    return image == 2 ? doubleClick : click;
}

} // namespace

QPixmap cursorPicture(int image)
{
    if (image != 1 && image != 2)
        return QPixmap();
    return QPixmap::fromImage(cursorImage(image));
}

QCursor clickCursor()
{
    return QCursor(cursorPicture(1), 0, 0);
}

QCursor doubleClickCursor()
{
    return QCursor(cursorPicture(2), 0, 0);
}

} // namespace korvid
