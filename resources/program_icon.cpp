#include "resources/program_icon.h"

#include <QIconEngine>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>

#include "resources/board_parts.h"
#include "resources/drawing_fonts.h"
#include "resources/palette.h"

namespace korvid::pictures {

namespace {

int scaled(int side, double share)
{
    return static_cast<int>(std::lround(side * share));
}

// n pins along a side of the body, between from and to (pixels along the
// side), each a rectangle across the strip [near, far).
void pinRow(QPainter& p, int from, int to, int count, int near, int far, bool upright)
{
    const int length = to - from;
    const int pitch = std::max(2, length / count);
    const int width = std::max(1, pitch / 2);
    const int used = pitch * (count - 1) + width;
    int at = from + (length - used) / 2;
    for (int i = 0; i < count; ++i, at += pitch) {
        const QRect pin =
            upright ? QRect(at, near, width, far - near) : QRect(near, at, far - near, width);
        p.fillRect(pin, kPinLight);
        // The shaded side of a pin wide enough to show it.
        if (width >= 3) {
            if (upright)
                p.fillRect(QRect(pin.right(), pin.top(), 1, pin.height()), kPinDark);
            else
                p.fillRect(QRect(pin.left(), pin.bottom(), pin.width(), 1), kPinDark);
        }
    }
}

// Paints the icon on a square of side pixels at the painter's origin, with
// one painter unit one pixel of the result.
void paintSquare(QPainter& p, int side)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    // The circuit board, light from the top left.
    const double radius = std::max(1.0, side / 10.0);
    QLinearGradient ground(0, 0, side, side);
    ground.setColorAt(0.0, kBoardLight);
    ground.setColorAt(0.6, kBoardGreen);
    ground.setColorAt(1.0, kBoardGreen.darker(125));
    p.setPen(side >= 24 ? QPen(kBoardEdge, 1.0) : QPen(Qt::NoPen));
    p.setBrush(ground);
    p.drawRoundedRect(QRectF(0.5, 0.5, side - 1.0, side - 1.0), radius, radius);

    // The package: pins from the lead line to the body on every side.
    const int lead = std::max(1, scaled(side, 0.12));
    const int inset = std::max(lead + 1, scaled(side, 0.25));
    const QRect body(inset, inset, side - 2 * inset, side - 2 * inset);
    const int pins = std::clamp(side / 8, 3, 12);
    p.setRenderHint(QPainter::Antialiasing, false);
    pinRow(p, body.left(), body.right() + 1, pins, lead, body.top(), true);
    pinRow(p, body.left(), body.right() + 1, pins, body.bottom() + 1, side - lead, true);
    pinRow(p, body.top(), body.bottom() + 1, pins, lead, body.left(), false);
    pinRow(p, body.top(), body.bottom() + 1, pins, body.right() + 1, side - lead, false);

    p.fillRect(body, parts::packageGradient(body));
    if (body.width() >= 20) {
        // The bevel line inside the package edge.
        p.setPen(QPen(kChipBevel, 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(body.adjusted(2, 2, -3, -3));
    }

    // The pin-1 dot and, where there is room, the chip's lettering.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kPinOneDot);
    const double dot = std::max(0.8, body.width() / 12.0);
    const double dotAt = std::max(1.0, body.width() / 8.0) + dot;
    p.drawEllipse(QPointF(body.left() + dotAt, body.top() + dotAt), dot, dot);
    if (body.height() >= 14) {
        const QFont font = latinFont(body.height() * 0.55, true);
        drawAnchoredText(p, QPointF(body.center()) + QPointF(0.5, body.height() * 0.08),
                         QStringLiteral("K"), font, Qt::AlignCenter, Qt::white);
    }
    p.restore();
}

QImage iconImage(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paintSquare(p, side);
    p.end();
    return image;
}

// Draws the icon anew for every size asked for.
class ProgramIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Q_UNUSED(mode);
        Q_UNUSED(state);
        paintProgramIcon(*painter, rect);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        Q_UNUSED(mode);
        Q_UNUSED(state);
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        const int side = std::min(size.width(), size.height());
        if (side > 0) {
            QPainter p(&image);
            p.drawImage((size.width() - side) / 2, (size.height() - side) / 2, iconImage(side));
        }
        return QPixmap::fromImage(image);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }

    // The sizes handed to a window system that wants the icon as pictures
    // (on X11, _NET_WM_ICON); any other size is painted as asked.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}};
    }

    QIconEngine* clone() const override { return new ProgramIconEngine; }
    QString key() const override { return QStringLiteral("korvid-program-icon"); }
};

} // namespace

QIcon programIcon()
{
    return QIcon(new ProgramIconEngine);
}

void paintProgramIcon(QPainter& painter, const QRect& rect)
{
    const int side = std::min(rect.width(), rect.height());
    if (side <= 0)
        return;
    // Painted in device pixels, so that its pins and edges are whole ones.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const int deviceSide = static_cast<int>(std::lround(side * ratio));
    QImage image = iconImage(deviceSide);
    image.setDevicePixelRatio(ratio);
    painter.drawImage(
        QPointF(rect.x() + (rect.width() - side) / 2.0, rect.y() + (rect.height() - side) / 2.0),
        image);
}

} // namespace korvid::pictures
