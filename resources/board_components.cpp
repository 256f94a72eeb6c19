/*
 * Paints the board's fixed parts at whatever size is asked for, plus the green circuit-board
 * ground of the panels. Each part has a paint function that builds a Canvas at a device pixel
 * ratio and draws from the size alone. A public wrapper passes cached a key, made by sizeKey from
 * a fixed tag and the size, and a lambda that paints at the ratio cached hands it.
 * addComponentPictures calls the paint functions directly at the sizes the board window uses and
 * appends each under a "name WxH" label. paintBoardGround draws straight into a painter the caller
 * owns, inside a save/restore pair.
 */
#include "resources/board_parts.h"
#include "resources/board_pictures.h"

#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

// The board's fixed parts at the size asked for: chip packages,
// oscillator cans, connectors, terminators, pulse transformers, the line
// driver, strobe pins, the serial input and its arrow, and the green
// circuit-board ground of the panels.

namespace korvid::pictures {

using namespace parts;

namespace {

// Everything scales from the shorter side. At 80x80 the lead band is clamp(80/14, 2, 6) = 5, so
// the body is 70x70 from (5, 5). The pitch is 3 with 2-pixel pins, and the pin rows run 6 pixels
// in from each body corner. At 68x68 the lead band is 4, the pitch is 2 with 1-pixel pins, and the
// inset is 5. The four pinRow calls cover the top, bottom, left and right bands, with the bool
// telling horizontal rows from vertical ones.
QPixmap paintChipPackage(const QString& name, QSize size, qreal ratio)
{
    Canvas canvas(size, ratio);
    QPainter& p = canvas.painter();
    const int shortSide = std::min(size.width(), size.height());
    const int lead = std::clamp(shortSide / 14, 2, 6);
    const QRect body(lead, lead, size.width() - 2 * lead, size.height() - 2 * lead);
    const int pitch = shortSide >= 70 ? 3 : 2;
    const int pinWidth = pitch - 1;
    const int inset = std::max(3, shortSide / 12);
    pinRow(p, body.left() + inset, body.right() - inset + 1, pitch, pinWidth,
           QRect(0, 0, size.width(), lead), true);
    pinRow(p, body.left() + inset, body.right() - inset + 1, pitch, pinWidth,
           QRect(0, body.bottom() + 1, size.width(), lead), true);
    pinRow(p, body.top() + inset, body.bottom() - inset + 1, pitch, pinWidth,
           QRect(0, 0, lead, size.height()), false);
    pinRow(p, body.top() + inset, body.bottom() - inset + 1, pitch, pinWidth,
           QRect(body.right() + 1, 0, lead, size.height()), false);
    // The body is painted after the four pin rows, so it covers their inner ends.
    chipBody(p, body, 1.5);
    // bevel line inside the package edge
    p.setPen(QPen(kChipBevel, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(body).adjusted(2.5, 2.5, -2.5, -2.5));
    // pin-1 dot
    const double dot = std::max(1.5, body.width() / 16.0);
    p.setPen(Qt::NoPen);
    p.setBrush(kPinOneDot);
    p.drawEllipse(QPointF(body.left() + 4.0 + dot, body.top() + 4.0 + dot), dot, dot);
    // The label text is fitted into 80 % of the body's width and 35 % of its height, then centred
    // half a pixel right and down from the body centre.
    const QFont font = fittedFont(name, QSizeF(body.width() * 0.8, body.height() * 0.35),
                                  std::max(8, body.height() / 3), true);
    drawCentredText(p, QPointF(body.center()) + QPointF(0.5, 0.5), name, font, Qt::white);
    return canvas.pixmap();
}

} // namespace

QPixmap chipPackage(const QString& name, QSize size)
{
    // The chip's name is appended to the size key, so two chips of the same size but different
    // names get separate entries.
    return cached(sizeKey("chip", size) + name,
                  [&](qreal ratio) { return paintChipPackage(name, size, ratio); });
}

namespace {

QPixmap paintOscillator(QSize size, qreal ratio)
{
    Canvas canvas(size, ratio);
    QPainter& p = canvas.painter();
    // Leads take a sixth of the height, clamped to 2..4. At 34x18 they are 3 pixels, which leaves
    // a can 15 high. Its corner radius of 7.5 gives it fully round ends.
    const int leads = std::clamp(size.height() / 6, 2, 4);
    const QRectF can(0, 0, size.width(), size.height() - leads);
    // The two leads sit at 30 % and 70 % of the width. They start one pixel above the can's bottom
    // and are drawn before the can, so the can covers their tops.
    for (double x : {size.width() * 0.3, size.width() * 0.7})
        silverLead(p,
                   QRect(static_cast<int>(x) - 1, static_cast<int>(can.bottom()) - 1, 2, leads + 1),
                   true);
    const double radius = std::min(can.width(), can.height()) / 2.0;
    roundedBody(p, can, radius,
                vertical(can, {{0.0, QColor(0x8E, 0x94, 0x9A)},
                               {0.3, QColor(0xF8, 0xFA, 0xFC)},
                               {0.55, QColor(0xC4, 0xCA, 0xD0)},
                               {1.0, QColor(0x62, 0x68, 0x6E)}}),
                QColor(0x38, 0x3C, 0x40));
    // the rolled rim of the can
    p.setPen(QPen(QColor(255, 255, 255, 130), 1.0));
    p.setBrush(Qt::NoBrush);
    // The rim is inset by at most 3 pixels, or half the radius on small cans. Its corner radius
    // shrinks by the same amount so it stays parallel to the outline.
    const double inset = std::min(3.0, radius / 2.0);
    p.drawRoundedRect(can.adjusted(inset, inset, -inset, -inset), radius - inset, radius - inset);
    return canvas.pixmap();
}

} // namespace

QPixmap oscillator(QSize size)
{
    return cached(sizeKey("oscillator", size),
                  [&](qreal ratio) { return paintOscillator(size, ratio); });
}

namespace {

QPixmap paintLineConnector(QSize size, qreal ratio)
{
    Canvas canvas(size, ratio);
    QPainter& p = canvas.painter();
    const double line = fineLine(p);
    const QRect block(QPoint(0, 0), size);
    boxBody(p, block, vertical(block, {{0.0, kBeigeLight}, {0.5, kBeige}, {1.0, kBeigeShade}}),
            kBeigeEdge, 1.5);
    // the opening, open to the left and dark, so that the connector's
    // name printed over it in white from (4, 7) reads well
    const int wall = std::max(3, size.height() / 9);
    const int back = std::max(2, size.width() / 16);
    const QRect opening(0, wall, size.width() - back, size.height() - 2 * wall);
    p.fillRect(opening, QColor(0x1E, 0x1A, 0x14));
    p.fillRect(QRectF(opening.left(), opening.top(), opening.width(), line),
               QColor(0x08, 0x06, 0x04));
    p.fillRect(QRectF(opening.right() + 1 - line, opening.top(), line, opening.height()),
               QColor(0x3A, 0x34, 0x28));
    // a row of gold contacts along the bottom of the opening, below the name
    const int contactY = opening.bottom() - 3;
    for (int x = opening.left() + 3; x + 2 <= opening.right() - 1; x += 4)
        goldPin(p, QRect(x, contactY, 2, 3));
    return canvas.pixmap();
}

} // namespace

QPixmap lineConnector(QSize size)
{
    return cached(sizeKey("lineConnector", size),
                  [&](qreal ratio) { return paintLineConnector(size, ratio); });
}

namespace {

QPixmap paintCascadeConnector(QSize size, qreal ratio)
{
    Canvas canvas(size, ratio);
    QPainter& p = canvas.painter();
    const QRect shroud(QPoint(0, 0), size);
    boxBody(p, shroud, horizontal(shroud, {{0.0, kBeigeLight}, {0.6, kBeige}, {1.0, kBeigeShade}}),
            kBeigeEdge, 1.5);
    // The well is the shroud less a 3-pixel wall. At 16x40 that is (3, 3) 10x34.
    const QRect well = shroud.adjusted(3, 3, -3, -3);
    p.fillRect(well, QColor(0x24, 0x20, 0x18));
    // The shaded and lit wall lines are drawn only where isFine(p) holds; otherwise the well stays
    // a flat dark fill.
    if (isFine(p)) {
        // the well's walls: shaded at the top, lit at the bottom
        const double line = fineLine(p);
        const QRectF w(well);
        p.fillRect(QRectF(w.left(), w.top(), w.width(), line), QColor(0x08, 0x06, 0x04));
        p.fillRect(QRectF(w.left(), w.bottom() - line, w.width(), line), QColor(0x4A, 0x42, 0x30));
    }
    // the key notch in the left wall
    p.fillRect(QRect(0, size.height() / 2 - 3, 3, 6), QColor(0x24, 0x20, 0x18));
    // Pins come in rows 4 pixels apart, at least one row, centred in the well. At 16x40: rows =
    // 33/4 = 8, and the first row lies at 3 + (34 − 32 + 2)/2 = 5. The two columns stand a third
    // of (well width − 4) in from either side, at x = 5 and x = 9.
    const int rows = std::max(1, (well.height() - 1) / 4);
    const int top = well.top() + (well.height() - rows * 4 + 2) / 2;
    const int gap = well.width() - 4;
    for (int r = 0; r < rows; ++r) {
        goldPin(p, QRect(well.left() + gap / 3, top + r * 4, 2, 2));
        goldPin(p, QRect(well.right() - gap / 3 - 1, top + r * 4, 2, 2));
    }
    return canvas.pixmap();
}

} // namespace

QPixmap cascadeConnector(QSize size)
{
    return cached(sizeKey("cascadeConnector", size),
                  [&](qreal ratio) { return paintCascadeConnector(size, ratio); });
}

namespace {

QPixmap paintTerminator(QSize size, qreal ratio)
{
    Canvas canvas(size, ratio);
    QPainter& p = canvas.painter();
    // At 12x26 the leads are 2 wide at x = 5 and max(3, 26/5) = 5 long, each extended by 2 pixels
    // so that the body covers their inner ends. The body is then (1, 5) 10x16 with corner radius
    // 4.
    const int leadX = size.width() / 2 - 1;
    const int lead = std::max(3, size.height() / 5);
    silverLead(p, QRect(leadX, 0, 2, lead + 2), true);
    silverLead(p, QRect(leadX, size.height() - lead - 2, 2, lead + 2), true);
    const QRectF body(1, lead, size.width() - 2, size.height() - 2 * lead);
    roundedBody(p, body, std::min(body.width(), body.height()) / 2.5,
                horizontal(body, {{0.0, QColor(0xC8, 0xB4, 0x84)},
                                  {0.35, QColor(0xF4, 0xE6, 0xC0)},
                                  {1.0, QColor(0x9C, 0x88, 0x5C)}}),
                QColor(0x5A, 0x4C, 0x2C));
    // 120 ohm: brown, red, brown, gold
    const std::array<QColor, 4> bands{QColor(0x70, 0x38, 0x18), QColor(0xD8, 0x18, 0x18),
                                      QColor(0x70, 0x38, 0x18), QColor(0xD8, 0xB0, 0x30)};
    const double h = body.height();
    // Band positions are fractions of the body height. At height 16 they land at y = 8, 10, 13 and
    // 17, each band 2 high and one pixel narrower than the body on both sides.
    const std::array<double, 4> at{0.2, 0.36, 0.52, 0.76};
    for (int i = 0; i < 4; ++i) {
        const int y = static_cast<int>(body.top() + h * at[i]);
        p.fillRect(
            QRect(static_cast<int>(body.left()) + 1, y, static_cast<int>(body.width()) - 2, 2),
            horizontal(body, {{0.0, bands[i].darker(130)},
                              {0.35, bands[i].lighter(130)},
                              {1.0, bands[i].darker(150)}}));
    }
    return canvas.pixmap();
}

} // namespace

QPixmap terminator(QSize size)
{
    return cached(sizeKey("terminator", size),
                  [&](qreal ratio) { return paintTerminator(size, ratio); });
}

namespace {

QPixmap paintPulseTransformer(QSize size, qreal ratio)
{
    Canvas canvas(size, ratio);
    QPainter& p = canvas.painter();
    const int lead = std::max(2, size.width() / 7);
    const QRect body(lead, 0, size.width() - 2 * lead, size.height());
    // Three leads per side at 1/6, 3/6 and 5/6 of the height, in integer arithmetic. At 20x22 the
    // leads are 2 wide and lie at y = 2, 10 and 17.
    for (int i = 0; i < 3; ++i) {
        const int y = body.top() + body.height() * (2 * i + 1) / 6 - 1;
        silverLead(p, QRect(0, y, lead, 2), false);
        silverLead(p, QRect(body.right() + 1, y, lead, 2), false);
    }
    roundedBody(p, body, 2.0,
                vertical(body, {{0.0, QColor(0x52, 0x52, 0x56)},
                                {0.15, QColor(0x2C, 0x2C, 0x30)},
                                {1.0, QColor(0x14, 0x14, 0x16)}}),
                QColor(0x00, 0x00, 0x00));
    // the transformer symbol: two coils facing a double core line
    const double cx = body.center().x() + 0.5;
    const double top = body.top() + 3.5, bottom = body.bottom() - 2.5;
    // The coil span is split into three arcs. At 20x22 the span runs from 3.5 to 18.5 around cx =
    // 9.5, so each bump is 5. The left arcs go clockwise from the top and the right ones
    // anticlockwise, so both coils bulge toward the two core lines at cx ± 1.
    const double bump = (bottom - top) / 3.0;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xF0, 0xC0, 0x60), 1.2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        const double y = top + i * bump;
        p.drawArc(QRectF(cx - 5.5 - bump / 2.0, y, bump, bump), 90 * 16, -180 * 16);
        p.drawArc(QRectF(cx + 5.5 - bump / 2.0, y, bump, bump), 90 * 16, 180 * 16);
    }
    p.setPen(QPen(QColor(0xE8, 0xE8, 0xE8), 1.0));
    p.drawLine(QPointF(cx - 1.0, top), QPointF(cx - 1.0, bottom));
    p.drawLine(QPointF(cx + 1.0, top), QPointF(cx + 1.0, bottom));
    return canvas.pixmap();
}

} // namespace

QPixmap pulseTransformer(QSize size)
{
    return cached(sizeKey("pulseTransformer", size),
                  [&](qreal ratio) { return paintPulseTransformer(size, ratio); });
}

namespace {

QPixmap paintLineDriver(QSize size, qreal ratio)
{
    Canvas canvas(size, ratio);
    QPainter& p = canvas.painter();
    const int lead = std::max(2, size.width() / 6);
    const QRect body(lead, 0, size.width() - 2 * lead, size.height());
    // Four 3-high leads per side at the odd eighths of the height. At 22x26 they lie at y = 2, 8,
    // 15 and 21, with the leads max(2, 22/6) = 3 wide.
    for (int i = 0; i < 4; ++i) {
        const int y = body.top() + body.height() * (2 * i + 1) / 8 - 1;
        silverLead(p, QRect(0, y, lead, 3), false);
        silverLead(p, QRect(body.right() + 1, y, lead, 3), false);
    }
    chipBody(p, body, 1.0);
    // the notch at the top and the pin-1 dot
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x50, 0x50, 0x54));
    // The pie starts at 180° and sweeps 180°, which is the lower half of a 6-pixel circle centred
    // on the body's top edge. It reads as a half-round notch cut into the body.
    p.drawPie(QRectF(body.center().x() - 2.5, body.top() - 2.5, 6, 6), 180 * 16, 180 * 16);
    p.setBrush(QColor(0xB0, 0xB0, 0xB0));
    p.drawEllipse(QPointF(body.left() + 3.0, body.top() + 6.0), 1.3, 1.3);
    return canvas.pixmap();
}

} // namespace

QPixmap lineDriver(QSize size)
{
    return cached(sizeKey("lineDriver", size),
                  [&](qreal ratio) { return paintLineDriver(size, ratio); });
}

namespace {

QPixmap paintStrobePin(QSize size, qreal ratio)
{
    Canvas canvas(size, ratio);
    QPainter& p = canvas.painter();
    // At 10x14 the base is max(4, 14·2/5) = 5 high from y = 9. The 4-wide pin runs from the top to
    // y = 11, two pixels into the base, and is drawn after it, so it stands in front.
    const int baseHeight = std::max(4, size.height() * 2 / 5);
    const QRect base(0, size.height() - baseHeight, size.width(), baseHeight);
    boxBody(p, base,
            vertical(base, {{0.0, QColor(0x48, 0x48, 0x4C)}, {1.0, QColor(0x10, 0x10, 0x12)}}),
            QColor(0x00, 0x00, 0x00), 1.2);
    const int pinWidth = std::max(2, size.width() * 2 / 5);
    const QRect pin((size.width() - pinWidth) / 2, 0, pinWidth, base.top() + 2);
    const QLinearGradient gold =
        horizontal(pin, {{0.0, kGoldLight}, {0.4, kGold}, {1.0, kGoldDark}});
    if (isFine(p)) {
        // a round-topped pin, its top lit
        const QRectF f(pin);
        const double radius = f.width() / 2.0;
        p.save();
        p.setClipRect(f);
        p.setPen(Qt::NoPen);
        p.setBrush(gold);
        // Extending the rectangle down by the radius and clipping it to the pin rounds only the
        // top corners.
        p.drawRoundedRect(f.adjusted(0, 0, 0, radius), radius, radius);
        p.setBrush(kGoldLight);
        p.drawEllipse(QPointF(f.center().x() - radius * 0.25, radius * 0.8), radius * 0.45,
                      radius * 0.35);
        p.restore();
    } else {
        p.fillRect(pin, gold);
        p.fillRect(QRect(pin.left(), 0, pin.width(), 1), kGoldLight);
    }
    return canvas.pixmap();
}

} // namespace

QPixmap strobePin(QSize size)
{
    return cached(sizeKey("strobePin", size),
                  [&](qreal ratio) { return paintStrobePin(size, ratio); });
}

namespace {

QPixmap paintSerialInput(QSize size, qreal ratio)
{
    Canvas canvas(size, ratio);
    QPainter& p = canvas.painter();
    const int lead = std::max(2, size.height() / 6);
    const QRect body(0, lead, size.width(), size.height() - 2 * lead);
    // Pins get about 5 pixels each across the width less 4, and there are at least two. The row is
    // centred. At 40x24: 7 pins, pitch 36/7 = 5, first at (40 − 30 − 2)/2 = 4, so the last ends at
    // 35 and 4 pixels are left on each side.
    const int pins = std::max(2, (size.width() - 4) / 5);
    const int pitch = (size.width() - 4) / pins;
    const int first = (size.width() - (pins - 1) * pitch - 2) / 2;
    for (int i = 0; i < pins; ++i) {
        silverLead(p, QRect(first + i * pitch, 0, 2, lead), true);
        silverLead(p, QRect(first + i * pitch, body.bottom() + 1, 2, lead), true);
    }
    chipBody(p, body, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xB0, 0xB0, 0xB0));
    // A small light dot near the body's bottom-left corner.
    p.drawEllipse(QPointF(body.left() + 3.5, body.bottom() - 2.5), 1.3, 1.3);
    const QFont font =
        fittedFont(QStringLiteral("SDI"), QSizeF(body.width() - 8, body.height() - 5), 14, true);
    drawCentredText(p, QPointF(body.center()) + QPointF(0.5, 0.5), QStringLiteral("SDI"), font,
                    Qt::white);
    return canvas.pixmap();
}

} // namespace

QPixmap serialInput(QSize size)
{
    return cached(sizeKey("serialInput", size),
                  [&](qreal ratio) { return paintSerialInput(size, ratio); });
}

namespace {

QPixmap paintSerialArrow(QSize size, qreal ratio)
{
    Canvas canvas(size, ratio);
    QPainter& p = canvas.painter();
    const double w = size.width(), h = size.height();
    // The head's length is the smaller of three quarters of the height and a quarter of the width.
    // The shaft is 20 % of the height in from the top and bottom. At 84x20 the head is 15 long and
    // the shaft runs from y = 4 to 16.
    const double head = std::min(h * 0.75, w / 4.0);
    const double shaft = h * 0.2;
    QPainterPath arrow;
    // The outline points sit half a pixel in from the picture edges, so the 1-pixel pen stays
    // inside the canvas.
    arrow.moveTo(0.5, h / 2.0);
    arrow.lineTo(head, 0.5);
    arrow.lineTo(head, shaft);
    arrow.lineTo(w - 0.5, shaft);
    arrow.lineTo(w - 0.5, h - shaft);
    arrow.lineTo(head, h - shaft);
    arrow.lineTo(head, h - 0.5);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(0x60, 0x48, 0x00), 1.0));
    p.setBrush(vertical(QRectF(0, 0, w, h),
                        {{0.0, QColor(0xFF, 0xF4, 0x70)}, {1.0, QColor(0xF0, 0xC8, 0x00)}}));
    p.drawPath(arrow);
    const QString text = QStringLiteral("SERIAL DATA");
    // The text room starts a little past halfway into the head and stops 3 pixels before the tail.
    // The font is fitted to 2 pixels less than the shaft height.
    const QRectF room(head * 0.55, shaft, w - head * 0.55 - 3, h - 2 * shaft);
    const QFont font = fittedFont(text, QSizeF(room.width(), room.height() - 2), 11, true, true);
    drawCentredText(p, room.center(), text, font, Qt::black);
    return canvas.pixmap();
}

} // namespace

QPixmap serialArrow(QSize size)
{
    return cached(sizeKey("serialArrow", size),
                  [&](qreal ratio) { return paintSerialArrow(size, ratio); });
}

void paintBoardGround(QPainter& painter, const QRect& rect)
{
    painter.save();
    painter.fillRect(rect, kBoardGreen);
    painter.setRenderHint(QPainter::Antialiasing);
    // After the translate, every position is relative to rect. The routes and vias are given as
    // fractions of its size, so the pattern stretches with the panel.
    painter.translate(rect.topLeft());
    const double w = rect.width(), h = rect.height();

    // copper traces under the solder mask: a little darker green
    const QColor trace(0x00, 0x6C, 0x00);
    painter.setPen(QPen(trace, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    auto route = [&](std::initializer_list<QPointF> fractions) {
        QPolygonF line;
        for (const QPointF& f : fractions)
            line << QPointF(std::round(f.x() * w) + 0.5, std::round(f.y() * h) + 0.5);
        painter.drawPolyline(line);
    };
    route({{0.03, 0.55}, {0.12, 0.55}, {0.18, 0.70}, {0.40, 0.70}});
    route({{0.03, 0.60}, {0.11, 0.60}, {0.17, 0.76}, {0.36, 0.76}});
    route({{0.55, 0.05}, {0.55, 0.16}, {0.62, 0.26}, {0.80, 0.26}});
    route({{0.60, 0.95}, {0.68, 0.84}, {0.92, 0.84}, {0.96, 0.76}});
    route({{0.30, 0.06}, {0.30, 0.14}, {0.24, 0.22}, {0.24, 0.36}});
    painter.setBrush(trace);
    painter.setPen(Qt::NoPen);
    // Vias mark the ends of the first, second, third and fifth traces; the fourth has none.
    for (QPointF via :
         {QPointF(0.40, 0.70), QPointF(0.36, 0.76), QPointF(0.80, 0.26), QPointF(0.24, 0.36)})
        painter.drawEllipse(QPointF(std::round(via.x() * w) + 0.5, std::round(via.y() * h) + 0.5),
                            2.5, 2.5);

    // the silkscreen edge line
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QColor silk(0x40, 0xA8, 0x40);
    frameRect(painter, QRect(2, 2, rect.width() - 4, rect.height() - 4), silk);
    painter.setRenderHint(QPainter::Antialiasing);

    // mounting holes in the corners: a tinned ring around a dark hole
    const double inset = 8.0;
    for (QPointF c : {QPointF(inset, inset), QPointF(w - inset, inset), QPointF(inset, h - inset),
                      QPointF(w - inset, h - inset)}) {
        painter.setBrush(QColor(0xA8, 0xC0, 0x9C));
        painter.drawEllipse(c, 4.5, 4.5);
        painter.setBrush(QColor(0x10, 0x30, 0x10));
        painter.drawEllipse(c, 2.5, 2.5);
    }
    // Restores the caller's pen, brush, render hints and transform.
    painter.restore();
}

void parts::addComponentPictures(QList<NamedPicture>& into, qreal ratio)
{
    // The square size is used twice in the label, giving for example "chipPackage ZLK30 80x80".
    for (const auto& [name, side] :
         {std::pair{"ZLK30", 80}, {"ZLK10", 68}, {"ZLK40", 68}, {"ZLK20", 68}})
        into.append({QStringLiteral("chipPackage %1 %2x%2").arg(QLatin1String(name)).arg(side),
                     paintChipPackage(QLatin1String(name), QSize(side, side), ratio)});
    // at the sizes the board window shows them
    const struct {
        const char* name;
        QPixmap (*paint)(QSize, qreal);
        QSize size;
    } drawings[] = {
        {"oscillator", paintOscillator, {34, 18}},
        {"lineConnector", paintLineConnector, {40, 30}},
        {"cascadeConnector", paintCascadeConnector, {16, 40}},
        {"terminator", paintTerminator, {12, 26}},
        {"pulseTransformer", paintPulseTransformer, {20, 22}},
        {"lineDriver", paintLineDriver, {22, 26}},
        {"strobePin", paintStrobePin, {10, 14}},
        {"serialInput", paintSerialInput, {40, 24}},
        {"serialArrow", paintSerialArrow, {84, 20}},
    };
    // Every entry is painted fresh at the given ratio by its paint function, not through the
    // cached wrappers.
    for (const auto& d : drawings)
        into.append({QStringLiteral("%1 %2x%3")
                         .arg(QLatin1String(d.name))
                         .arg(d.size.width())
                         .arg(d.size.height()),
                     d.paint(d.size, ratio)});
}

} // namespace korvid::pictures
