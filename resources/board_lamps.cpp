#include "resources/board_parts.h"
#include "resources/board_pictures.h"

#include <QPainterPath>
#include <QRadialGradient>

// The board's lamps: round LEDs seen from above, lit and unlit, and the
// interrupt lamp with its two halves for INT0 and INT1.

namespace korvid::pictures {

using namespace parts;

namespace {

// ---------------------------------------------------------------- LEDs

// A round LED seen from above. Lit: a white-hot core, the LED colour around
// it and a halo; unlit: dark and muted with a clear rim.
QPixmap led(const QColor& lit, const QColor& unlit, bool on, qreal ratio)
{
    Canvas canvas(QSize(15, 16), ratio);
    QPainter& p = canvas.painter();
    const QPointF centre(7.5, 8.0);
    p.setPen(Qt::NoPen);
    if (on) {
        QRadialGradient halo(centre, 8.0);
        QColor glow = lit.lighter(130);
        glow.setAlpha(200);
        halo.setColorAt(0.55, glow);
        glow.setAlpha(0);
        halo.setColorAt(1.0, glow);
        p.setBrush(halo);
        p.drawEllipse(centre, 7.5, 8.0);
    }
    // the rim (the LED's flange)
    p.setBrush(on ? lit.darker(170) : QColor(0x14, 0x14, 0x14));
    p.drawEllipse(centre, 6.1, 6.1);
    QRadialGradient lens(centre, 5.4, centre - QPointF(1.3, 1.5));
    if (on) {
        lens.setColorAt(0.0, Qt::white);
        lens.setColorAt(0.35, lit.lighter(160));
        lens.setColorAt(0.75, lit);
        lens.setColorAt(1.0, lit.darker(120));
    } else {
        lens.setColorAt(0.0, unlit.lighter(150));
        lens.setColorAt(0.6, unlit);
        lens.setColorAt(1.0, unlit.darker(160));
    }
    p.setBrush(lens);
    p.drawEllipse(centre, 5.1, 5.1);
    // the reflection on the lens
    p.setBrush(QColor(255, 255, 255, on ? 230 : 110));
    p.drawEllipse(QPointF(6.0, 6.4), 1.4, 1.1);
    return canvas.pixmap();
}

// ---------------------------------------------------------------- interrupt lamp

// A beacon lamp: a glass dome split into two halves on a black base, the
// left half INT0 (yellow), the right half INT1 (orange), "0" and "1" on the
// base below them. Everything it draws, its glow included, keeps within
// the 28 middle columns (x 4 to 32) of the 36-pixel picture, so that the
// lamp leaves room to what stands beside it.
QPixmap interruptLamp(bool int0, bool int1, qreal ratio)
{
    Canvas canvas(QSize(36, 45), ratio);
    QPainter& p = canvas.painter();
    const QColor lit0(0xFF, 0xE0, 0x30);
    const QColor lit1(0xFF, 0x78, 0x10);
    const QColor dark(0x5A, 0x48, 0x2A);

    const double left = 7.0, right = 29.0, mid = 18.0, dome = 15.0, foot = 33.0;
    const double radius = (right - left) / 2.0;

    // glow around the lit halves: an upright oval about the dome that fades
    // out before it reaches x 4 and 32 and the picture's top, brightest on
    // the lit half's side and softly spilling over to the other, nowhere
    // cut off
    p.setPen(Qt::NoPen);
    const QPointF glowCentre(mid, 17.0);
    const double glowWidth = 14.0, glowHeight = 17.0;
    for (int half = 0; half < 2; ++half) {
        const bool on = half == 0 ? int0 : int1;
        if (!on)
            continue;
        const QColor colour = half == 0 ? lit0 : lit1;
        // drawn as a circle of radius glowHeight squeezed sideways
        const QPointF focus(half == 0 ? -glowHeight + 1.0 : glowHeight - 1.0, -1.0);
        QRadialGradient glow(QPointF(0, 0), glowHeight, focus);
        QColor g = colour;
        g.setAlpha(190);
        glow.setColorAt(0.0, g);
        g.setAlpha(120);
        glow.setColorAt(0.7, g);
        g.setAlpha(0);
        glow.setColorAt(1.0, g);
        p.save();
        p.translate(glowCentre);
        p.scale(glowWidth / glowHeight, 1.0);
        p.setBrush(glow);
        p.drawEllipse(QPointF(0, 0), glowHeight, glowHeight);
        p.restore();
    }

    QPainterPath shape;
    shape.moveTo(left, foot);
    shape.lineTo(left, dome);
    shape.arcTo(QRectF(left, dome - radius, 2 * radius, 2 * radius), 180.0, -180.0);
    shape.lineTo(right, foot);
    shape.closeSubpath();

    for (int half = 0; half < 2; ++half) {
        const bool on = half == 0 ? int0 : int1;
        const QColor colour = half == 0 ? lit0 : lit1;
        const QRectF clip = half == 0 ? QRectF(0, 0, mid, 45) : QRectF(mid, 0, 36 - mid, 45);
        const QPointF core(half == 0 ? 12.5 : 23.5, 17.0);
        QRadialGradient glass(core, 12.0);
        if (on) {
            glass.setColorAt(0.0, Qt::white);
            glass.setColorAt(0.3, colour.lighter(140));
            glass.setColorAt(0.8, colour);
            glass.setColorAt(1.0, colour.darker(130));
        } else {
            glass.setColorAt(0.0, dark.lighter(130));
            glass.setColorAt(1.0, dark.darker(170));
        }
        p.save();
        p.setClipRect(clip);
        p.setBrush(glass);
        p.setPen(Qt::NoPen);
        p.drawPath(shape);
        p.restore();
    }
    // the glass reflection, the divider and the outline
    p.save();
    p.setClipPath(shape);
    p.setPen(QPen(QColor(255, 255, 255, 110), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(left + 3, dome - radius + 3, 2 * radius - 6, 2 * radius - 6), 100 * 16,
              50 * 16);
    p.restore();
    p.fillRect(QRectF(mid - 0.5, dome - radius, 1.0, foot - dome + radius),
               QColor(0x20, 0x18, 0x10));
    p.setPen(QPen(QColor(0x20, 0x18, 0x10), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);

    // the base with the two numbers
    const QRectF base(5, 31, 26, 14);
    roundedBody(p, base, 2.0,
                vertical(base, {{0.0, QColor(0x4A, 0x4A, 0x4E)}, {1.0, QColor(0x14, 0x14, 0x16)}}),
                QColor(0x05, 0x05, 0x05));
    const QFont font = latinFont(10, true);
    drawCentredText(p, QPointF(12.0, 38.5), QStringLiteral("0"), font,
                    int0 ? QColor(0xFF, 0xF0, 0x80) : QColor(0x80, 0x80, 0x80));
    drawCentredText(p, QPointF(24.5, 38.5), QStringLiteral("1"), font,
                    int1 ? QColor(0xFF, 0xB0, 0x60) : QColor(0x80, 0x80, 0x80));
    p.fillRect(QRect(18, 33, 1, 10), QColor(0x60, 0x60, 0x64));
    return canvas.pixmap();
}

ImageList greenLedList(qreal ratio)
{
    return ImageList({led(kLedGreen, kLedGreenUnlit, false, ratio),
                      led(kLedGreen, kLedGreenUnlit, true, ratio)});
}

ImageList redLedList(qreal ratio)
{
    return ImageList(
        {led(kLedRed, kLedRedUnlit, false, ratio), led(kLedRed, kLedRedUnlit, true, ratio)});
}

ImageList interruptLampList(qreal ratio)
{
    return ImageList({interruptLamp(false, false, ratio), interruptLamp(true, false, ratio),
                      interruptLamp(false, true, ratio), interruptLamp(true, true, ratio)});
}

} // namespace

const ImageList& ilsLED_G()
{
    static const auto& list = *new ImageList(greenLedList(screenPixelRatio()));
    return list;
}

const ImageList& ilsLED_R()
{
    static const auto& list = *new ImageList(redLedList(screenPixelRatio()));
    return list;
}

const ImageList& ilsInt()
{
    static const auto& list = *new ImageList(interruptLampList(screenPixelRatio()));
    return list;
}

void parts::addLampPictures(QList<NamedPicture>& into, qreal ratio)
{
    addList(into, "ilsLED_G", greenLedList(ratio));
    addList(into, "ilsLED_R", redLedList(ratio));
    addList(into, "ilsInt", interruptLampList(ratio));
}

} // namespace korvid::pictures
