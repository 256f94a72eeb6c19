#include "resources/board_parts.h"
#include "resources/board_pictures.h"

#include <QPainterPath>

#include <algorithm>

// The board's cables: the ends of the line cables at their connectors,
// plugged or not, the cascade ribbon cable between Board-2 and Board-3,
// the coiled cable decoration and the flat cable to the motor display.

namespace korvid::pictures {

using namespace parts;

namespace {

// The plug: a metal tip (its right end at tipRight), a grey body with grip
// ridges, and a black boot (6 pixels) where the cable leaves it.
void cablePlug(QPainter& p, double tipRight, double centreY)
{
    const QRectF tip(tipRight - 6, centreY - 7, 6, 14);
    const QRectF body(tipRight - 26, centreY - 13, 20, 26);
    const double bootLeft = body.left() - 6;

    QPainterPath boot;
    boot.moveTo(body.left() + 1, centreY - 7);
    boot.lineTo(bootLeft, centreY - 4);
    boot.lineTo(bootLeft, centreY + 4);
    boot.lineTo(body.left() + 1, centreY + 7);
    boot.closeSubpath();
    p.setPen(QPen(QColor(0x08, 0x08, 0x08), 1.0));
    p.setBrush(vertical(boot.boundingRect(),
                        {{0.0, QColor(0x44, 0x44, 0x48)}, {1.0, QColor(0x14, 0x14, 0x16)}}));
    p.drawPath(boot);

    p.fillRect(tip, vertical(tip, {{0.0, QColor(0xF4, 0xF6, 0xF8)},
                                   {0.45, QColor(0xB8, 0xBE, 0xC4)},
                                   {1.0, QColor(0x68, 0x6E, 0x74)}}));
    p.fillRect(QRectF(tip.left(), tip.top(), tip.width(), 1), QColor(0x50, 0x54, 0x58));
    p.fillRect(QRectF(tip.left(), tip.bottom() - 1, tip.width(), 1), QColor(0x40, 0x44, 0x48));
    p.fillRect(QRectF(tip.left() + 2, centreY - 0.5, tip.width() - 2, 1), QColor(0x50, 0x54, 0x58));

    roundedBody(p, body, 3.0,
                vertical(body, {{0.0, QColor(0x88, 0x8C, 0x92)},
                                {0.25, QColor(0x60, 0x64, 0x6A)},
                                {1.0, QColor(0x26, 0x28, 0x2C)}}),
                QColor(0x0C, 0x0C, 0x0E));
    for (int i = 0; i < 3; ++i) {
        const double x = body.left() + 5 + i * 4;
        p.fillRect(QRectF(x, body.top() + 4, 1, body.height() - 8), QColor(0x1C, 0x1C, 0x20));
        p.fillRect(QRectF(x + 1, body.top() + 4, 1, body.height() - 8), QColor(0x9A, 0x9E, 0xA4));
    }
}

// Upper end: the plug at the top right, the cable going left, then down
// along x = 16 to the bottom edge. Lower end: the cable comes down along
// x = 16 from the top edge and turns right into the plug at the bottom.
// Unplugged, the plug lies 18 pixels away from the connector.
QPixmap cableEnd(bool upper, bool plugged, qreal ratio)
{
    Canvas canvas(QSize(72, 120), ratio);
    QPainter& p = canvas.painter();
    const double tipRight = plugged ? 72.0 : 54.0;
    const double centreY = upper ? 15.0 : 105.0;
    const double bootLeft = tipRight - 32.0;
    const double x = 16.0;

    QPainterPath path;
    if (upper) {
        path.moveTo(bootLeft + 2, centreY);
        path.cubicTo(QPointF(x, centreY), QPointF(x, centreY), QPointF(x, centreY + 24));
        path.lineTo(x, 124);
    } else {
        path.moveTo(x, -4);
        path.lineTo(x, centreY - 24);
        path.cubicTo(QPointF(x, centreY), QPointF(x, centreY), QPointF(bootLeft + 2, centreY));
    }
    strokeCable(p, path, 6.0);
    cablePlug(p, tipRight, centreY);
    return canvas.pixmap();
}

ImageList cableList(qreal ratio)
{
    return ImageList({cableEnd(true, false, ratio), cableEnd(true, true, ratio),
                      cableEnd(false, false, ratio), cableEnd(false, true, ratio)});
}

} // namespace

const ImageList& ilsCable()
{
    static const auto& list = *new ImageList(cableList(screenPixelRatio()));
    return list;
}

// The cascade cable: two plugs at the top, level with the cascade
// connectors, the ribbon between them, and its slack hanging down in a
// fold between the two boards to the picture's bottom.
namespace {

QPixmap paintCascadeCable(QSize size, qreal ratio)
{
    Canvas canvas(size, ratio);
    QPainter& p = canvas.painter();
    const int plugWidth = std::max(6, size.width() / 5);
    const int plugHeight = std::min(size.height() - 4, 44);
    const int top = 0;
    // the fold: the ribbon turned on its edge, its wires running down,
    // ending in a rounded turn
    const int foldWidth = std::max(8, size.width() * 3 / 8);
    const QRect fold((size.width() - foldWidth) / 2 + 1, top + plugHeight / 2, foldWidth,
                     size.height() - plugHeight / 2 - foldWidth / 2);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5C, 0x5E, 0x62));
    p.drawEllipse(QRectF(fold.left(), fold.bottom() + 1 - foldWidth / 2.0, foldWidth, foldWidth));
    p.restore();
    p.fillRect(fold, QColor(0x5C, 0x5E, 0x62));
    for (int x = fold.left() + 1, wire = 0; x + 1 < fold.right(); x += 2, ++wire) {
        const QColor colour = wire == 0 ? QColor(0xC8, 0x2C, 0x2C) : QColor(0xC4, 0xC8, 0xCC);
        wirePair(p, QRect(x, fold.top(), 2, fold.height()), colour, false);
    }
    QLinearGradient shade(fold.topLeft(), fold.bottomLeft());
    shade.setColorAt(0.0, QColor(0, 0, 0, 110));
    shade.setColorAt(1.0, QColor(0, 0, 0, 20));
    p.fillRect(fold, shade);
    ribbon(p, QRect(plugWidth, top + 4, size.width() - 2 * plugWidth, plugHeight - 8));
    ribbonPlug(p, QRect(0, top, plugWidth, plugHeight));
    ribbonPlug(p, QRect(size.width() - plugWidth, top, plugWidth, plugHeight));
    return canvas.pixmap();
}

} // namespace

QPixmap cascadeCable(QSize size)
{
    return cached(sizeKey("cascadeCable", size),
                  [&](qreal ratio) { return paintCascadeCable(size, ratio); });
}

namespace {

QPixmap paintCableCoil(QSize size, qreal ratio)
{
    Canvas canvas(size, ratio);
    QPainter& p = canvas.painter();
    const double w = size.width(), h = size.height();
    const double loopWidth = w - 8.0;
    const double loopHeight = std::max(6.0, w / 3.2);
    const double left = 4.0;
    const int loops = std::max(3, static_cast<int>((h - loopHeight - 8) / (loopHeight * 0.7)));
    const double step = (h - loopHeight - 8) / loops;
    auto box = [&](int i) { return QRectF(left, 4.0 + i * step, loopWidth, loopHeight); };
    // back halves first, darker
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i <= loops; ++i) {
        p.setPen(QPen(kCableOutline, 4.0, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(box(i), 0, 180 * 16);
        p.setPen(QPen(QColor(0x3A, 0x3E, 0x44), 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(box(i), 0, 180 * 16);
    }
    // the two ends
    QPainterPath ends;
    ends.moveTo(left, 0);
    ends.lineTo(left, 4.0 + loopHeight / 2.0);
    ends.moveTo(left + loopWidth, 4.0 + loops * step + loopHeight / 2.0);
    ends.lineTo(left + loopWidth, h);
    strokeCable(p, ends, 4.5);
    // front halves
    for (int i = 0; i <= loops; ++i) {
        const QRectF b = box(i);
        QPainterPath front;
        front.moveTo(b.left(), b.center().y());
        front.cubicTo(QPointF(b.left(), b.bottom() + 1), QPointF(b.right(), b.bottom() - 1),
                      QPointF(b.right(), b.center().y()));
        strokeCable(p, front, 4.5);
    }
    return canvas.pixmap();
}

} // namespace

QPixmap cableCoil(QSize size)
{
    return cached(sizeKey("cableCoil", size),
                  [&](qreal ratio) { return paintCableCoil(size, ratio); });
}

namespace {

QPixmap paintPwmBridge(QSize size, qreal ratio)
{
    Canvas canvas(size, ratio);
    QPainter& p = canvas.painter();
    const int plug = std::max(4, size.width() / 8);
    ribbon(p, QRect(plug, 5, size.width() - 2 * plug, size.height() - 10));
    ribbonPlug(p, QRect(0, 2, plug, size.height() - 4));
    ribbonPlug(p, QRect(size.width() - plug, 2, plug, size.height() - 4));
    return canvas.pixmap();
}

} // namespace

QPixmap pwmBridge(QSize size)
{
    return cached(sizeKey("pwmBridge", size),
                  [&](qreal ratio) { return paintPwmBridge(size, ratio); });
}

void parts::addCablePictures(QList<NamedPicture>& into, qreal ratio)
{
    addList(into, "ilsCable", cableList(ratio));
    into.append({QStringLiteral("cascadeCable 54x90"), paintCascadeCable(QSize(54, 90), ratio)});
    into.append({QStringLiteral("cableCoil 34x70"), paintCableCoil(QSize(34, 70), ratio)});
    into.append({QStringLiteral("pwmBridge 40x30"), paintPwmBridge(QSize(40, 30), ratio)});
}

} // namespace korvid::pictures
