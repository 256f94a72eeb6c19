#include "resources/circuit_diagrams.h"
#include "resources/drawing_fonts.h"
#include "resources/picture_scale.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

// The diagrams are schematics drawn with QPainter at 1:1 pixel scale: black
// wires of one pixel on white, junction dots, the usual symbols (resistors
// as boxes, transformers as two coils on a core, switches, LEDs, ground and
// supply arrows) and the board window's own names and colours: the board
// names in board green, connectors beige, test pins gold, LEDs green or red.
// All coordinates are whole pixels; wires are drawn through pixel centres so
// they stay crisp.

namespace korvid::pictures {
namespace {

// ---------------------------------------------------------------- colours

const QColor kInk(0x00, 0x00, 0x00);
const QColor kPaper(0xFF, 0xFF, 0xFF);
const QColor kBoardGreen(0x00, 0x80, 0x00);
const QColor kLedGreen(0x40, 0xFF, 0x30);
const QColor kLedRed(0xFF, 0x28, 0x18);
const QColor kBeige(0xE8, 0xDC, 0xB0);
const QColor kBeigeEdge(0x6E, 0x62, 0x3E);
const QColor kGold(0xD0, 0xA6, 0x2A);
const QColor kGoldDark(0x8A, 0x68, 0x10);
const QColor kChipBlack(0x1A, 0x1A, 0x1C);
const QColor kCable(0x4E, 0x53, 0x59);
const QColor kGrey(0x80, 0x80, 0x80);
const QColor kNoteRed(0xC0, 0x00, 0x00);
const QColor kShade(0xF2, 0xF2, 0xEE);

// ---------------------------------------------------------------- fonts

QFont pinFont() { return latinFont(10, false, true); }
QFont smallFont() { return latinFont(9, false, true); }
QFont labelFont() { return latinFont(11); }
QFont noteFont() { return japaneseFont(12); }

// ---------------------------------------------------------------- drawing

constexpr int kStub = 16;  // pin stub of a chip
constexpr double kDot = 2.5; // junction dot radius

QPointF centre(QPoint p) { return QPointF(p.x() + 0.5, p.y() + 0.5); }

void wire(QPainter& p, std::initializer_list<QPoint> points, const QColor& colour = kInk)
{
    QPolygonF line;
    for (QPoint point : points)
        line << centre(point);
    p.save();
    p.setPen(QPen(colour, 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(line);
    p.restore();
}

void dashedRect(QPainter& p, const QRect& r, const QColor& colour = kGrey)
{
    p.save();
    p.setPen(QPen(colour, 1.0, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(r).translated(0.5, 0.5));
    p.restore();
}

void dot(QPainter& p, QPoint at)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(centre(at), kDot, kDot);
    p.restore();
}

// Text placed by an anchor point: the alignment says which point of the
// text lies there (left/right/centre, top/bottom/middle).
void text(QPainter& p, QPointF at, const QString& s, const QFont& font,
          Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, const QColor& colour = kInk)
{
    drawAnchoredText(p, at, s, font, align, colour);
}

// Text turned a quarter to the left (read from bottom to top), anchored as
// text() anchors it in its own turned frame.
void upText(QPainter& p, QPointF at, const QString& s, const QFont& font, Qt::Alignment align,
            const QColor& colour = kInk)
{
    p.save();
    p.translate(at);
    p.rotate(-90);
    text(p, QPointF(0, 0), s, font, align, colour);
    p.restore();
}

// ---------------------------------------------------------------- symbols

// Supply arrow: a bar with "VCC" above, its lead going down to `at`.
void vcc(QPainter& p, QPoint at, int lead = 6)
{
    wire(p, {at, at - QPoint(0, lead)});
    wire(p, {at - QPoint(6, lead), at - QPoint(-6, lead)});
    text(p, QPointF(at.x() + 0.5, at.y() - lead - 2), QStringLiteral("VCC"), smallFont(),
         Qt::AlignHCenter | Qt::AlignBottom);
}

// Supply drawn below a wire end: a lead going down from `at`, a bar and
// "VCC" under it.
void vccBelow(QPainter& p, QPoint at, int lead = 6)
{
    wire(p, {at, at + QPoint(0, lead)});
    wire(p, {at + QPoint(-6, lead), at + QPoint(6, lead)});
    text(p, QPointF(at.x() + 0.5, at.y() + lead + 2), QStringLiteral("VCC"), smallFont(),
         Qt::AlignHCenter | Qt::AlignTop);
}

// Ground: a lead going down from `at`, then three shrinking bars.
void ground(QPainter& p, QPoint at, int lead = 5)
{
    wire(p, {at, at + QPoint(0, lead)});
    const int y = at.y() + lead;
    wire(p, {QPoint(at.x() - 7, y), QPoint(at.x() + 7, y)});
    wire(p, {QPoint(at.x() - 4, y + 3), QPoint(at.x() + 4, y + 3)});
    wire(p, {QPoint(at.x() - 1, y + 6), QPoint(at.x() + 1, y + 6)});
}

// Resistor as a box between two points on one vertical or horizontal line.
void resistor(QPainter& p, QPoint a, QPoint b, int length = 16, int width = 7)
{
    const bool vertical = a.x() == b.x();
    const QPoint mid = (a + b) / 2;
    QRect body;
    if (vertical) {
        body = QRect(mid.x() - width / 2, mid.y() - length / 2, width, length);
        wire(p, {a, QPoint(a.x(), body.top())});
        wire(p, {QPoint(b.x(), body.bottom() + 1), b});
    } else {
        body = QRect(mid.x() - length / 2, mid.y() - width / 2, length, width);
        wire(p, {a, QPoint(body.left(), a.y())});
        wire(p, {QPoint(body.right() + 1, b.y()), b});
    }
    p.save();
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(kPaper);
    p.drawRect(QRectF(body).translated(0.5, 0.5));
    p.restore();
}

// LED on a horizontal or vertical line from anode a to cathode b, the
// triangle pointing the way the current flows.
void led(QPainter& p, QPoint a, QPoint b, const QColor& colour, bool arrows = true)
{
    const bool vertical = a.x() == b.x();
    const QPointF m = (centre(a) + centre(b)) / 2.0;
    const double half = 5.0;
    QPolygonF triangle;
    QLineF bar;
    QPointF dir;
    if (vertical) {
        const double s = b.y() > a.y() ? 1.0 : -1.0;
        triangle << QPointF(m.x() - half, m.y() - s * half) << QPointF(m.x() + half, m.y() - s * half)
                 << QPointF(m.x(), m.y() + s * half);
        bar = QLineF(m.x() - half, m.y() + s * half, m.x() + half, m.y() + s * half);
        wire(p, {a, QPoint(a.x(), static_cast<int>(m.y() - s * half))});
        wire(p, {QPoint(b.x(), static_cast<int>(m.y() + s * half)), b});
        dir = QPointF(1, 0);
    } else {
        const double s = b.x() > a.x() ? 1.0 : -1.0;
        triangle << QPointF(m.x() - s * half, m.y() - half) << QPointF(m.x() - s * half, m.y() + half)
                 << QPointF(m.x() + s * half, m.y());
        bar = QLineF(m.x() + s * half, m.y() - half, m.x() + s * half, m.y() + half);
        wire(p, {a, QPoint(static_cast<int>(m.x() - s * half), a.y())});
        wire(p, {QPoint(static_cast<int>(m.x() + s * half), b.y()), b});
        dir = QPointF(0, -1);
    }
    p.save();
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(colour);
    p.drawPolygon(triangle);
    p.drawLine(bar);
    if (!arrows) {
        p.restore();
        return;
    }
    // the two light arrows
    const QPointF out = vertical ? QPointF(1, -0.6) : QPointF(0.6, -1);
    for (int i = 0; i < 2; ++i) {
        const QPointF start = m + dir * (half + 1) + (vertical ? QPointF(0, -3 + i * 5)
                                                              : QPointF(-3 + i * 5, 0));
        const QPointF end = start + out * 6.0;
        p.drawLine(start, end);
        const QPointF back = (start - end) / QLineF(start, end).length();
        const QPointF side(-back.y(), back.x());
        p.setBrush(kInk);
        p.drawPolygon(QPolygonF({end, end + back * 3 + side * 1.5, end + back * 3 - side * 1.5}));
    }
    p.restore();
}

// A push switch (normally open) on a vertical or horizontal line from a to
// b: two contacts, a bridge held off them and a plunger (to the left of a
// vertical switch, above a horizontal one).
void pushSwitch(QPainter& p, QPoint a, QPoint b)
{
    const bool vertical = a.x() == b.x();
    const int from = vertical ? std::min(a.y(), b.y()) : std::min(a.x(), b.x());
    const int to = vertical ? std::max(a.y(), b.y()) : std::max(a.x(), b.x());
    const int mid = (from + to) / 2;
    const int c1 = mid - 5, c2 = mid + 5;
    // along: position on the line, across: distance from it (towards the plunger)
    auto at = [&](double along, double across) {
        return vertical ? QPointF(a.x() + 0.5 - across, along + 0.5)
                        : QPointF(along + 0.5, a.y() + 0.5 - across);
    };
    p.save();
    p.setPen(QPen(kInk, 1.0));
    p.drawLine(at(from, 0), at(c1 - 2, 0));
    p.drawLine(at(c2 + 2, 0), at(to, 0));
    p.setBrush(kPaper);
    p.drawEllipse(at(c1, 0), 1.8, 1.8);
    p.drawEllipse(at(c2, 0), 1.8, 1.8);
    p.drawLine(at(c1 - 3, 4), at(c2 + 3, 4));
    p.drawLine(at(mid, 4), at(mid, 10));
    p.drawLine(at(mid - 3, 10), at(mid + 3, 10));
    p.restore();
}

// A toggle (DIP) switch on a horizontal or vertical line from a to b,
// shown open or closed.
void toggleSwitch(QPainter& p, QPoint a, QPoint b, bool closed = false)
{
    p.save();
    if (a.x() == b.x()) {
        // turn a vertical switch into a horizontal one
        p.translate(a.x() + 0.5, a.y() + 0.5);
        p.rotate(90);
        p.translate(-a.x() - 0.5, -a.y() - 0.5);
        b = QPoint(a.x() + (b.y() - a.y()), a.y());
    }
    const int left = std::min(a.x(), b.x()), right = std::max(a.x(), b.x());
    const int y = a.y();
    const int c1 = left + 4, c2 = right - 4;
    wire(p, {QPoint(left, y), QPoint(c1 - 2, y)});
    wire(p, {QPoint(c2 + 2, y), QPoint(right, y)});
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(kPaper);
    p.drawEllipse(QPointF(c1 - 0.5, y + 0.5), 1.8, 1.8);
    p.drawEllipse(QPointF(c2 + 1.5, y + 0.5), 1.8, 1.8);
    if (closed)
        p.drawLine(QPointF(c1 + 1, y + 0.5), QPointF(c2 + 1, y - 0.5));
    else
        p.drawLine(QPointF(c1 + 1, y + 0.5), QPointF(c2 + 1, y - 4.5));
    p.restore();
}

// A not-connected mark at the end of a pin.
void noConnect(QPainter& p, QPoint at)
{
    p.save();
    p.setPen(QPen(kInk, 1.2));
    p.drawLine(centre(at) + QPointF(-3.5, -3.5), centre(at) + QPointF(3.5, 3.5));
    p.drawLine(centre(at) + QPointF(-3.5, 3.5), centre(at) + QPointF(3.5, -3.5));
    p.restore();
}

// A gold test pin: a ring at `at` with its name.
void testPin(QPainter& p, QPoint at, const QString& name)
{
    p.save();
    p.setPen(QPen(kGoldDark, 1.2));
    p.setBrush(kGold);
    p.drawEllipse(centre(at), 5.0, 5.0);
    p.setBrush(kPaper);
    p.drawEllipse(centre(at), 1.8, 1.8);
    p.restore();
    text(p, QPointF(at.x() + 0.5, at.y() + 8), name, smallFont(), Qt::AlignHCenter | Qt::AlignTop);
}

// Pulse transformer: primary coil with its ends at (x, top) and (x, bottom),
// the secondary's ends at (x + 20, top) and (x + 20, bottom).
void transformer(QPainter& p, int x, int top, int bottom, const QString& name)
{
    const int coilTop = top + 6, coilBottom = bottom - 6;
    wire(p, {QPoint(x, top), QPoint(x + 3, top), QPoint(x + 3, coilTop)});
    wire(p, {QPoint(x, bottom), QPoint(x + 3, bottom), QPoint(x + 3, coilBottom)});
    wire(p, {QPoint(x + 20, top), QPoint(x + 17, top), QPoint(x + 17, coilTop)});
    wire(p, {QPoint(x + 20, bottom), QPoint(x + 17, bottom), QPoint(x + 17, coilBottom)});
    const int turns = 4;
    const double step = (coilBottom - coilTop) / static_cast<double>(turns);
    p.save();
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < turns; ++i) {
        const double y = coilTop + 0.5 + i * step;
        p.drawArc(QRectF(x + 3.5 - step / 2.0, y, step, step), 90 * 16, -180 * 16);
        p.drawArc(QRectF(x + 17.5 - step / 2.0, y, step, step), 90 * 16, 180 * 16);
    }
    p.setPen(QPen(kInk, 1.0));
    p.drawLine(QPointF(x + 9.5, coilTop), QPointF(x + 9.5, coilBottom + 1));
    p.drawLine(QPointF(x + 11.5, coilTop), QPointF(x + 11.5, coilBottom + 1));
    // dots marking the winding sense
    p.setBrush(kInk);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(x + 7.0, coilTop + 1.0), 1.3, 1.3);
    p.drawEllipse(QPointF(x + 14.0, coilTop + 1.0), 1.3, 1.3);
    p.restore();
    text(p, QPointF(x + 10.5, coilTop - 2), name, smallFont(), Qt::AlignHCenter | Qt::AlignBottom);
}

// A beige connector block with its name written up its side; `pins` names
// the pins on its right (or left) edge at the given heights. The wires start
// at the edge: x = right + 1 (or left).
void connector(QPainter& p, const QRect& r, const QString& name,
               std::initializer_list<std::pair<QString, int>> pins, bool pinsOnRight = true)
{
    p.save();
    p.setPen(QPen(kBeigeEdge, 1.0));
    p.setBrush(kBeige);
    p.drawRect(QRectF(r).translated(0.5, 0.5));
    p.restore();
    const double nameX = pinsOnRight ? r.left() + 9.5 : r.right() - 8.5;
    upText(p, QPointF(nameX, r.center().y() + 0.5), name, latinFont(10, true),
           Qt::AlignHCenter | Qt::AlignVCenter);
    for (const auto& [pin, y] : pins) {
        const double edge = pinsOnRight ? r.right() + 1 : r.left();
        text(p, QPointF(pinsOnRight ? edge - 4 : edge + 4, y + 0.5), pin, pinFont(),
             (pinsOnRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        p.save();
        p.setPen(QPen(kBeigeEdge, 1.0));
        p.setBrush(kGold);
        p.drawRect(QRectF(edge - 1.5, y - 1.0, 3, 3));
        p.restore();
    }
}

// Three-pin duplex jumper, pins downwards from `top` at x: F (to ground),
// the common pin, H (to VCC). The cap covers F and the common pin in full
// duplex, the common pin and H in half duplex, as on the board. Returns
// the common pin.
QPoint jumper(QPainter& p, int x, int top, bool full)
{
    const std::array<int, 3> ys{top, top + 10, top + 20};  // F, common, H
    p.save();
    const int capTop = full ? ys[0] : ys[1];
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(QColor(0x30, 0x30, 0x34));
    p.drawRoundedRect(QRectF(x - 5.5, capTop - 5.5, 12, 22), 2, 2);
    for (int y : ys) {
        p.setPen(QPen(kBeigeEdge, 1.0));
        p.setBrush(kGold);
        p.drawRect(QRectF(x - 2.5, y - 2.5, 6, 6));
    }
    p.restore();
    text(p, QPointF(x - 9, ys[0] + 0.5), QStringLiteral("F"), smallFont(),
         Qt::AlignRight | Qt::AlignVCenter);
    text(p, QPointF(x - 9, ys[2] + 0.5), QStringLiteral("H"), smallFont(),
         Qt::AlignRight | Qt::AlignVCenter);
    return QPoint(x, ys[1]);
}

// Oscillator can: a box with a wave in it, its output on the right edge at
// mid height. Returns the output point.
QPoint oscillator(QPainter& p, const QRect& r, const QString& frequency)
{
    p.save();
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(kShade);
    p.drawRoundedRect(QRectF(r).translated(0.5, 0.5), 5, 5);
    QPainterPath wave;
    const double cy = r.center().y() + 0.5;
    const double x0 = r.left() + 8, x1 = r.right() - 8;
    wave.moveTo(x0, cy);
    for (int i = 1; i <= 40; ++i) {
        const double t = i / 40.0;
        wave.lineTo(x0 + (x1 - x0) * t, cy - 6.0 * std::sin(t * 2 * 3.14159265 * 2));
    }
    p.setBrush(Qt::NoBrush);
    p.drawPath(wave);
    p.restore();
    // its name and frequency to the left
    text(p, QPointF(r.left() - 6, r.center().y() - 6), QStringLiteral("発振器"), japaneseFont(11),
         Qt::AlignRight | Qt::AlignVCenter);
    text(p, QPointF(r.left() - 6, r.center().y() + 8), frequency, labelFont(),
         Qt::AlignRight | Qt::AlignVCenter);
    return QPoint(r.right() + 1, r.center().y());
}

// The line driver/receiver: a receiver (A, B in; R out) and a driver (D and
// DE in; Y, Z out) in one package, with its duplex pin H/F at the bottom.
struct Transceiver {
    QPoint a, b, y, z;  // line side (left edge)
    QPoint r, d, de;    // logic side (right edge)
    QPoint hf;          // bottom edge
};

Transceiver transceiver(QPainter& p, const QRect& box, int aY, int bY, int yY, int zY)
{
    Transceiver t;
    t.a = QPoint(box.left(), aY);
    t.b = QPoint(box.left(), bY);
    t.y = QPoint(box.left(), yY);
    t.z = QPoint(box.left(), zY);
    t.r = QPoint(box.right() + 1, (aY + bY) / 2);
    t.d = QPoint(box.right() + 1, (yY + zY) / 2 - 10);
    t.de = QPoint(box.right() + 1, (yY + zY) / 2 + 10);
    t.hf = QPoint(box.center().x(), box.bottom() + 1);
    p.save();
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kPaper);
    p.drawRect(QRectF(box).translated(0.5, 0.5));
    p.restore();
    const QFont pins = smallFont();
    text(p, QPointF(box.left() + 3, aY + 0.5), QStringLiteral("A"), pins);
    text(p, QPointF(box.left() + 3, bY + 0.5), QStringLiteral("B"), pins);
    text(p, QPointF(box.left() + 3, yY + 0.5), QStringLiteral("Y"), pins);
    text(p, QPointF(box.left() + 3, zY + 0.5), QStringLiteral("Z"), pins);
    text(p, QPointF(box.right() - 2, t.r.y() + 0.5), QStringLiteral("R"), pins, Qt::AlignRight | Qt::AlignVCenter);
    text(p, QPointF(box.right() - 2, t.d.y() + 0.5), QStringLiteral("D"), pins, Qt::AlignRight | Qt::AlignVCenter);
    text(p, QPointF(box.right() - 2, t.de.y() + 0.5), QStringLiteral("DE"), pins, Qt::AlignRight | Qt::AlignVCenter);
    text(p, QPointF(box.center().x() + 0.5, box.bottom() - 2), QStringLiteral("H/F"), pins,
         Qt::AlignHCenter | Qt::AlignBottom);

    // receiver: a triangle pointing right, its inputs from A and B
    // (the inner lines keep a gap to the pin letters)
    const double left = box.left() + 15.5, right = box.right() - 19.5;
    const double inLeft = box.left() + 11, inRight = box.right() - 11;
    p.save();
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(kPaper);
    const double rTop = aY - 6.5, rBottom = bY + 6.5, rMid = t.r.y() + 0.5;
    p.drawPolygon(QPolygonF({QPointF(left, rTop), QPointF(left, rBottom), QPointF(right, rMid)}));
    p.drawLine(QPointF(inLeft, aY + 0.5), QPointF(left, aY + 0.5));
    p.drawLine(QPointF(inLeft, bY + 0.5), QPointF(left, bY + 0.5));
    p.drawLine(QPointF(right, rMid), QPointF(inRight, rMid));
    // driver: a triangle pointing left, D and DE into its back
    const double dTop = yY - 6.5, dBottom = zY + 6.5, dMid = (yY + zY) / 2.0 + 0.5;
    p.drawPolygon(QPolygonF({QPointF(right, dTop), QPointF(right, dBottom), QPointF(left, dMid)}));
    p.drawLine(QPointF(inRight, t.d.y() + 0.5), QPointF(right, t.d.y() + 0.5));
    p.drawLine(QPointF(box.right() - 16, t.de.y() + 0.5), QPointF(right, t.de.y() + 0.5));
    // the two outputs leave the tip, the inverted one (Z) through a bubble
    p.drawLine(QPointF(left, dMid), QPointF(inLeft, dMid));
    p.drawLine(QPointF(inLeft, dMid), QPointF(inLeft, yY + 0.5));
    p.drawEllipse(QPointF(left + 4, dMid + 6), 2.0, 2.0);
    p.drawLine(QPointF(left + 4, dMid + 8), QPointF(left + 4, zY + 0.5));
    p.drawLine(QPointF(left + 4, zY + 0.5), QPointF(inLeft, zY + 0.5));
    p.restore();
    return t;
}

// ---------------------------------------------------------------- chips

enum class Side { Left, Right, Top, Bottom };

// The chip: a white box with a heavy outline, the chip name on a black
// plate as the board shows its package, and the board name under it.
void chipBody(QPainter& p, const QRect& r, const QString& chip, const QString& board, int plateY)
{
    p.save();
    p.setPen(QPen(kInk, 2.0));
    p.setBrush(kPaper);
    p.drawRect(QRectF(r).adjusted(1, 1, 0, 0));
    const QRectF plate(r.center().x() - 44, plateY, 90, 38);
    p.setPen(Qt::NoPen);
    p.setBrush(kChipBlack);
    p.drawRoundedRect(plate, 3, 3);
    p.restore();
    text(p, plate.center() + QPointF(0.5, 0.5), chip, latinFont(22, true),
         Qt::AlignHCenter | Qt::AlignVCenter, Qt::white);
    text(p, QPointF(plate.center().x(), plate.bottom() + 5), board, latinFont(13, true),
         Qt::AlignHCenter | Qt::AlignTop, kBoardGreen);
}

// A pin of the chip: a stub outwards from the box edge at `at` (y on the
// left and right, x on the top and bottom) and its name inside the box.
// Returns the outer end of the stub.
QPoint pin(QPainter& p, const QRect& chip, Side side, int at, const QString& name,
           const QColor& colour = kInk)
{
    const QFont font = pinFont();
    switch (side) {
    case Side::Left: {
        const QPoint end(chip.left() - kStub, at);
        wire(p, {end, QPoint(chip.left(), at)});
        text(p, QPointF(chip.left() + 5, at + 0.5), name, font, Qt::AlignLeft | Qt::AlignVCenter, colour);
        return end;
    }
    case Side::Right: {
        const QPoint end(chip.right() + kStub, at);
        wire(p, {QPoint(chip.right(), at), end});
        text(p, QPointF(chip.right() - 4, at + 0.5), name, font, Qt::AlignRight | Qt::AlignVCenter, colour);
        return end;
    }
    case Side::Top: {
        const QPoint end(at, chip.top() - kStub);
        wire(p, {end, QPoint(at, chip.top())});
        upText(p, QPointF(at + 0.5, chip.top() + 5), name, font, Qt::AlignRight | Qt::AlignVCenter, colour);
        return end;
    }
    case Side::Bottom: {
        const QPoint end(at, chip.bottom() + kStub);
        wire(p, {QPoint(at, chip.bottom()), end});
        upText(p, QPointF(at + 0.5, chip.bottom() - 4), name, font, Qt::AlignLeft | Qt::AlignVCenter, colour);
        return end;
    }
    }
    return {};
}

// A net name written on a wire end ("CLK", "H/F"): a small flag.
void netFlag(QPainter& p, QPoint at, const QString& name, bool toRight)
{
    const QFont font = smallFont();
    const double width = QFontMetricsF(font).horizontalAdvance(name) + 10;
    const double h = 6.5;
    const QPointF c = centre(at);
    QPolygonF flag;
    if (toRight)
        flag << c << c + QPointF(5, -h) << c + QPointF(width, -h) << c + QPointF(width, h)
             << c + QPointF(5, h);
    else
        flag << c << c + QPointF(-5, -h) << c + QPointF(-width, -h) << c + QPointF(-width, h)
             << c + QPointF(-5, h);
    p.save();
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(kPaper);
    p.drawPolygon(flag);
    p.restore();
    text(p, QPointF(toRight ? c.x() + 6 : c.x() - 6, c.y()), name, font,
         (toRight ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
}

// ---------------------------------------------------------------- the sheet

// The frame of the drawing, one pixel inside the picture's edge.
void frame(QPainter& p, QSize size)
{
    p.save();
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(3.5, 3.5, size.width() - 8, size.height() - 8));
    p.restore();
}

// The title block: board name in board green, "回路図", the chip and the
// configuration on one or two lines.
void titleBlock(QPainter& p, const QRect& r, const QString& board, const QString& line1,
                const QString& line2 = QString())
{
    p.save();
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(kPaper);
    p.drawRect(QRectF(r).translated(0.5, 0.5));
    p.drawLine(QPointF(r.left(), r.top() + 22.5), QPointF(r.right() + 1, r.top() + 22.5));
    p.restore();
    text(p, QPointF(r.left() + 7, r.top() + 12), board, latinFont(15, true),
         Qt::AlignLeft | Qt::AlignVCenter, kBoardGreen);
    text(p, QPointF(r.right() - 6, r.top() + 12), QStringLiteral("回路図"), japaneseFont(14, true),
         Qt::AlignRight | Qt::AlignVCenter);
    text(p, QPointF(r.left() + 7, r.top() + 35), line1, japaneseFont(12),
         Qt::AlignLeft | Qt::AlignVCenter);
    if (!line2.isEmpty())
        text(p, QPointF(r.left() + 7, r.top() + 52), line2, latinFont(11, false, true),
             Qt::AlignLeft | Qt::AlignVCenter);
}

// ---------------------------------------------------------------- ports

// One line port: pulse transformers T1 (pair A, from `oy` + 20 to + 60)
// and in full duplex T2 (pair B, + 100 to + 140) with their primaries'
// ends at x = 150 (terminators Rt go at x = 126 on the lines coming from
// the left), and the driver/receiver right of them. A satellite listens on
// pair A and answers on pair B, the Center-Board sends on pair A and listens
// on pair B; in half duplex T2 is not fitted and both directions use pair
// A, the driver only while DE is high.
struct Port {
    QPoint aPlus, aMinus, bPlus, bMinus; // primary ends (line side), x = 150
    QPoint rxd, txd, txe;                // logic side, right edge of the transceiver
    QPoint hf;
};

Port linePort(QPainter& p, int oy, bool full, bool satellite)
{
    Port port;
    port.aPlus = QPoint(150, oy + 20);
    port.aMinus = QPoint(150, oy + 60);
    port.bPlus = QPoint(150, oy + 100);
    port.bMinus = QPoint(150, oy + 140);
    transformer(p, 150, oy + 20, oy + 60, QStringLiteral("T1"));
    if (full)
        transformer(p, 150, oy + 100, oy + 140, QStringLiteral("T2"));
    text(p, QPointF(160.5, oy + 66), QStringLiteral("RWD550-Q"), latinFont(8, false, true),
         Qt::AlignHCenter | Qt::AlignTop, kGrey);

    // tall enough that "H/F" stands under the lower triangle
    const QRect box(200, oy + 8, 72, 150);
    const int top1 = oy + 20, top2 = oy + 60, low1 = oy + 100, low2 = oy + 140;
    const Transceiver t = satellite ? transceiver(p, box, top1, top2, low1, low2)
                                    : transceiver(p, box, low1, low2, top1, top2);
    port.rxd = t.r;
    port.txd = t.d;
    port.txe = t.de;
    port.hf = t.hf;
    // T1's secondary to the upper pins; the lower pins to T2, or in half
    // duplex joined to the upper ones
    wire(p, {QPoint(170, top1), QPoint(box.left(), top1)});
    wire(p, {QPoint(170, top2), QPoint(box.left(), top2)});
    if (full) {
        wire(p, {QPoint(170, low1), QPoint(box.left(), low1)});
        wire(p, {QPoint(170, low2), QPoint(box.left(), low2)});
    } else {
        wire(p, {QPoint(box.left(), low1), QPoint(190, low1), QPoint(190, top1)});
        wire(p, {QPoint(box.left(), low2), QPoint(182, low2), QPoint(182, top2)});
        dot(p, QPoint(190, top1));
        dot(p, QPoint(182, top2));
    }
    return port;
}

// Rt across a pair whose two wires run level at yPlus and yMinus through x.
void pairTerminator(QPainter& p, int x, int yPlus, int yMinus)
{
    resistor(p, QPoint(x, yPlus), QPoint(x, yMinus), 18, 7);
    dot(p, QPoint(x, yPlus));
    dot(p, QPoint(x, yMinus));
    text(p, QPointF(x + 6, (yPlus + yMinus) / 2.0 + 0.5), QStringLiteral("Rt"), labelFont());
}

// "ライン・インタフェース" with the duplex mode beside it, red for half duplex.
void lineInterfaceCaption(QPainter& p, bool full)
{
    text(p, QPointF(12, 17), QStringLiteral("ライン・インタフェース"), japaneseFont(13, true));
    const QString mode = full ? QStringLiteral("全二重") : QStringLiteral("半二重");
    const QColor colour = full ? kInk : kNoteRed;
    const QRectF badge(164, 8, 48, 18);
    p.save();
    p.setPen(QPen(colour, 1.0));
    p.setBrush(kPaper);
    p.drawRect(badge.translated(0.5, 0.5));
    p.restore();
    text(p, badge.center() + QPointF(0.5, 0.5), mode, japaneseFont(13, true),
         Qt::AlignHCenter | Qt::AlignVCenter, colour);
}

// The duplex jumper under a driver/receiver whose H/F pin is `hf`: F
// grounds the pin (full duplex), H ties it to VCC (half duplex).
void duplexJumper(QPainter& p, QPoint hf, int top, bool full)
{
    const int x = hf.x() + 22;
    const QPoint common = jumper(p, x, top, full);
    wire(p, {hf, QPoint(hf.x(), common.y()), common - QPoint(3, 0)});
    wire(p, {QPoint(x + 4, top), QPoint(x + 14, top)});
    ground(p, QPoint(x + 14, top), 4);
    wire(p, {QPoint(x + 4, top + 20), QPoint(x + 14, top + 20)});
    vccBelow(p, QPoint(x + 14, top + 20), 4);
    text(p, QPointF(x + 26, common.y() + 0.5), full ? QStringLiteral("JMP-F") : QStringLiteral("JMP-H"),
         latinFont(11, true), Qt::AlignLeft | Qt::AlignVCenter, full ? kInk : kNoteRed);
}

// The satellite's line interface, the top-left corner of its diagram
// (kHalfDuplexOverlaySize): two line connectors wired through to each other
// (the line passes on to the next board), Rt, the transformers, the
// driver/receiver and the duplex jumper. Exits on the corner's right edge:
// RXD at y 80, TXD at y 150, TXE at y 170. Paints every pixel of the corner.
constexpr int kCornerW = kHalfDuplexOverlaySize.width();
constexpr int kCornerH = kHalfDuplexOverlaySize.height();
constexpr int kRxdY = 80, kTxdY = 150, kTxeY = 170;

void satelliteLineInterface(QPainter& p, bool full)
{
    p.fillRect(QRect(0, 0, kCornerW, kCornerH), kPaper);
    // the part of the drawing frame that runs through the corner
    wire(p, {QPoint(3, kCornerH), QPoint(3, 3), QPoint(kCornerW, 3)});

    lineInterfaceCaption(p, full);

    // upper and lower line connectors
    const int in[4] = {52, 66, 80, 94};       // A+, A-, B+, B-
    const int out[4] = {224, 210, 196, 182};  // A+, A-, B+, B- (wired the other way round)
    const int bus[4] = {104, 96, 88, 80};     // the through wires
    const QString names[4] = {QStringLiteral("A+"), QStringLiteral("A−"), QStringLiteral("B+"),
                              QStringLiteral("B−")};
    connector(p, QRect(14, 42, 46, 62), QStringLiteral("IN"),
              {{names[0], in[0]}, {names[1], in[1]}, {names[2], in[2]}, {names[3], in[3]}});
    connector(p, QRect(14, 172, 46, 62), QStringLiteral("OUT"),
              {{names[3], out[3]}, {names[2], out[2]}, {names[1], out[1]}, {names[0], out[0]}});
    for (int i = 0; i < 4; ++i)
        wire(p, {QPoint(60, in[i]), QPoint(bus[i], in[i]), QPoint(bus[i], out[i]), QPoint(60, out[i])});
    text(p, QPointF(14, 112), QStringLiteral("前のボードから"), japaneseFont(10),
         Qt::AlignLeft | Qt::AlignVCenter, kGrey);
    text(p, QPointF(14, 164), QStringLiteral("次のボードへ"), japaneseFont(10),
         Qt::AlignLeft | Qt::AlignVCenter, kGrey);

    const Port port = linePort(p, 40, full, true);
    // pair A to T1, pair B to T2 (pair B runs past unused in half duplex)
    wire(p, {QPoint(bus[0], port.aPlus.y()), port.aPlus});
    dot(p, QPoint(bus[0], port.aPlus.y()));
    wire(p, {QPoint(bus[1], port.aMinus.y()), port.aMinus});
    dot(p, QPoint(bus[1], port.aMinus.y()));
    pairTerminator(p, 126, port.aPlus.y(), port.aMinus.y());
    if (full) {
        wire(p, {QPoint(bus[2], port.bPlus.y()), port.bPlus});
        dot(p, QPoint(bus[2], port.bPlus.y()));
        wire(p, {QPoint(bus[3], port.bMinus.y()), port.bMinus});
        dot(p, QPoint(bus[3], port.bMinus.y()));
        pairTerminator(p, 126, port.bPlus.y(), port.bMinus.y());
    } else {
        text(p, QPointF(112, 160), QStringLiteral("B線は未使用"), japaneseFont(11),
             Qt::AlignLeft | Qt::AlignVCenter, kNoteRed);
    }

    // exits to the chip
    wire(p, {port.rxd, QPoint(kCornerW, kRxdY)});
    wire(p, {port.txd, QPoint(kCornerW, kTxdY)});
    wire(p, {port.txe, QPoint(kCornerW, kTxeY)});
    text(p, QPointF(296, kRxdY - 2), QStringLiteral("RXD"), smallFont(), Qt::AlignHCenter | Qt::AlignBottom);
    text(p, QPointF(296, kTxdY - 2), QStringLiteral("TXD"), smallFont(), Qt::AlignHCenter | Qt::AlignBottom);
    text(p, QPointF(296, kTxeY - 2), QStringLiteral("TXE"), smallFont(), Qt::AlignHCenter | Qt::AlignBottom);

    // the duplex jumper on the driver/receiver's H/F pin
    duplexJumper(p, port.hf, 206, full);
}


// ---------------------------------------------------------------- the files


enum class Board { Center, Board2, Board3, Board1, Board4 };

struct DiagramFile {
    const char* name;
    Board board;
    bool full;    // full duplex
    bool bus16;   // 16-bit CPU bus (Center-Board)
    bool nest;    // Board-3 cascaded (Board-2)
    int ios;      // IOS mode (Board-4)
    bool overlay; // a half-duplex overlay
};

constexpr std::array<DiagramFile, 19> kFiles{{
    {"ZLK30_FULL_16BIT.BMP", Board::Center, true, true, false, 0, false},
    {"ZLK30_FULL_8BIT.BMP", Board::Center, true, false, false, 0, false},
    {"ZLK30_HALF_16BIT.BMP", Board::Center, false, true, false, 0, false},
    {"ZLK30_HALF_8BIT.BMP", Board::Center, false, false, false, 0, false},
    {"ZLK10_FULL.BMP", Board::Board2, true, true, false, 0, false},
    {"ZLK10_FULL_NEST.BMP", Board::Board2, true, true, true, 0, false},
    {"ZLK10_ADD_HALF.BMP", Board::Board2, false, true, false, 0, true},
    {"ZLK10_NEST.BMP", Board::Board3, true, true, true, 0, false},
    {"ZLK40_FULL.BMP", Board::Board1, true, true, false, 0, false},
    {"ZLK40_HALF.BMP", Board::Board1, false, true, false, 0, false},
    {"ZLK20_IOS_0.BMP", Board::Board4, true, true, false, 0, false},
    {"ZLK20_IOS_1.BMP", Board::Board4, true, true, false, 1, false},
    {"ZLK20_IOS_2.BMP", Board::Board4, true, true, false, 2, false},
    {"ZLK20_IOS_3.BMP", Board::Board4, true, true, false, 3, false},
    {"ZLK20_IOS_4.BMP", Board::Board4, true, true, false, 4, false},
    {"ZLK20_IOS_5.BMP", Board::Board4, true, true, false, 5, false},
    {"ZLK20_IOS_6.BMP", Board::Board4, true, true, false, 6, false},
    {"ZLK20_IOS_7.BMP", Board::Board4, true, true, false, 7, false},
    {"Zlk20_add_half.bmp", Board::Board4, false, true, false, 0, true},
}};

// ---------------------------------------------------------------- satellites

constexpr QSize kSize = kCircuitDiagramSize;

// The satellite chip and the places of its pins.
const QRect kSatChip(400, 56, 181, 465); // right 580, bottom 520
constexpr int kClkY = 270, kResetY = 294, kClrY = 312;
constexpr int kSaY[6] = {340, 353, 366, 379, 398, 411};
constexpr int kSsaY = 436, kSsbY = 449, kBps0Y = 468, kBps1Y = 481;

QString boardName(Board board)
{
    switch (board) {
    case Board::Center: return QStringLiteral("Center-Board");
    case Board::Board2: return QStringLiteral("Board-2");
    case Board::Board3: return QStringLiteral("Board-3");
    case Board::Board1: return QStringLiteral("Board-1");
    case Board::Board4: return QStringLiteral("Board-4");
    }
    return {};
}

QString chipName(Board board)
{
    switch (board) {
    case Board::Center: return QStringLiteral("ZLK30");
    case Board::Board2:
    case Board::Board3: return QStringLiteral("ZLK10");
    case Board::Board1: return QStringLiteral("ZLK40");
    case Board::Board4: return QStringLiteral("ZLK20");
    }
    return {};
}

// Board-4's IOS modes as its list shows them, and the use of each I/O pin:
// character 16 - i of the pattern for pin i, "I" input, "O" output, "*"
// taken by the PWM outputs (pins 12-15) or the counter (pins 4-7).
const char* const kIosItems[8] = {"0 DI=16bit",
                                  "1 DI=12bit DO= 4bit",
                                  "2 DI= 8bit DO= 8bit",
                                  "3 DI= 4bit DO=12bit",
                                  "4 DI= 2bit DO=14bit",
                                  "5 DO=16bit",
                                  "6 DI= 8bit DO= 4bit & PWM ",
                                  "7 DI= 4bit DO= 4bit & PWM + Counter"};
const char* const kIosPatterns[8] = {"IIIIIIIIIIIIIIII", "OOOOIIIIIIIIIIII", "OOOOOOOOIIIIIIII",
                                     "OOOOOOOOOOOOIIII", "OOOOOOOOOOOOOOII", "OOOOOOOOOOOOOOOO",
                                     "****OOOOIIIIIIII", "****OOOO****IIII"};

char pinUse(int ios, int pin) { return kIosPatterns[ios][15 - pin]; }

// The diagram's name for the use of a pin: the DI or DO bit it carries (in
// mode 7 bits 0 to 11 of the DI word hold the counter, so the four inputs
// carry bits 12 to 15), the PWM outputs on IO12-IO15, the counter's inputs
// on IO4-IO7.
QString pinRole(int ios, int pin)
{
    const char use = pinUse(ios, pin);
    if (use == 'I')
        return QStringLiteral("DI%1").arg(ios == 7 ? 12 + pin : pin);
    if (use == 'O')
        return QStringLiteral("DO%1").arg(pin);
    if (ios >= 6 && pin >= 12) {
        static const char* const names[4] = {"CWON", "CCWON", "CW-Pulse", "CCW-Pulse"};
        return QString::fromLatin1(names[pin - 12]);
    }
    if (ios == 7 && pin >= 4 && pin <= 7) {
        static const char* const names[4] = {"IN", "CLR", "CM0", "CM1"};
        return QString::fromLatin1(names[pin - 4]);
    }
    return {};
}

// Left side below the line interface: clock, reset and clear switches, the
// SA rotary switches, the SSA/SSB DIP switches (and BPS pins of ZLK40,
// the BPSS pin of ZLK20), all on the chip's left edge.
void satelliteLeftSide(QPainter& p, const DiagramFile& f)
{
    const QRect& chip = kSatChip;
    const bool pwm = f.board == Board::Board4 && f.ios >= 6;

    // clock
    const QPoint clk = pin(p, chip, Side::Left, kClkY, QStringLiteral("CLK"));
    if (f.board == Board::Board3) {
        wire(p, {QPoint(300, kClkY), clk});
        text(p, QPointF(300, kClkY - 2), QStringLiteral("CLK（Board-2 から）"), japaneseFont(11),
             Qt::AlignLeft | Qt::AlignBottom);
        dot(p, QPoint(300, kClkY));
    } else {
        const QString freq = f.board == Board::Board1 ? QStringLiteral("48MHz")
                                                      : QStringLiteral("48/24/12MHz");
        const QPoint out = oscillator(p, QRect(250, kClkY - 11, 56, 22), freq);
        wire(p, {out, clk});
        if (f.board == Board::Board2)
            text(p, QPointF(344, kClkY - 2), QStringLiteral("CLK"), smallFont(),
                 Qt::AlignHCenter | Qt::AlignBottom);
    }

    // reset and clear push switches to ground
    const QPoint reset = pin(p, chip, Side::Left, kResetY, QStringLiteral("#RESET"));
    wire(p, {reset, QPoint(214, kResetY)});
    pushSwitch(p, QPoint(214, kResetY), QPoint(214, kResetY + 28));
    ground(p, QPoint(214, kResetY + 28));
    text(p, QPointF(200, kResetY + 14.5), QStringLiteral("RESET"), labelFont(),
         Qt::AlignRight | Qt::AlignVCenter);
    const QString clearName = f.board == Board::Board4 ? QStringLiteral("#IOCLR")
                                                       : QStringLiteral("#DOCLR");
    const QPoint clr = pin(p, chip, Side::Left, kClrY, clearName);
    wire(p, {clr, QPoint(244, kClrY)});
    pushSwitch(p, QPoint(244, kClrY), QPoint(244, kClrY + 28));
    ground(p, QPoint(244, kClrY + 28));
    text(p, QPointF(252, kClrY + 20.5), QStringLiteral("CLR"), labelFont(),
         Qt::AlignLeft | Qt::AlignVCenter);

    // station address
    for (int i = 0; i < 6; ++i) {
        const QPoint end = pin(p, chip, Side::Left, kSaY[i], QStringLiteral("SA%1").arg(i),
                               f.board == Board::Board3 ? kGrey : kInk);
        if (f.board == Board::Board3)
            noConnect(p, end);
        else
            wire(p, {QPoint(330, kSaY[i]), end});
    }
    if (f.board == Board::Board3) {
        text(p, QPointF(370, 372), QStringLiteral("SA は Board-2 の SA＋1"), japaneseFont(11),
             Qt::AlignRight | Qt::AlignVCenter, kNoteRed);
        text(p, QPointF(370, 388), QStringLiteral("（SA スイッチなし）"), japaneseFont(11),
             Qt::AlignRight | Qt::AlignVCenter, kGrey);
    } else {
        auto rotary = [&](const QRect& r, std::initializer_list<std::pair<QString, int>> outs,
                          const QString& title) {
            p.save();
            p.setPen(QPen(kInk, 1.0));
            p.setBrush(kPaper);
            p.drawRect(QRectF(r).translated(0.5, 0.5));
            const QPointF c(r.left() + 13.5, r.center().y() + 0.5);
            p.drawEllipse(c, 8.0, 8.0);
            p.drawLine(c, c + QPointF(5, -5));
            p.setBrush(kInk);
            p.drawPolygon(QPolygonF({c + QPointF(6.5, -6.5), c + QPointF(2.5, -5.5), c + QPointF(5.5, -2.5)}));
            p.restore();
            for (const auto& [weight, y] : outs)
                text(p, QPointF(r.right() - 3, y + 0.5), weight, smallFont(),
                     Qt::AlignRight | Qt::AlignVCenter);
            text(p, QPointF(r.left() - 5, r.center().y() + 0.5), title, labelFont(),
                 Qt::AlignRight | Qt::AlignVCenter);
        };
        rotary(QRect(290, kSaY[0] - 8, 40, kSaY[3] - kSaY[0] + 17),
               {{QStringLiteral("1"), kSaY[0]}, {QStringLiteral("2"), kSaY[1]},
                {QStringLiteral("4"), kSaY[2]}, {QStringLiteral("8"), kSaY[3]}},
               QStringLiteral("SA 下位"));
        rotary(QRect(290, kSaY[4] - 8, 40, kSaY[5] - kSaY[4] + 17),
               {{QStringLiteral("1"), kSaY[4]}, {QStringLiteral("2"), kSaY[5]}},
               QStringLiteral("SA 上位"));
    }

    // DIP switches to VCC: SSA and SSB, ZLK40's BPS0 and BPS1, ZLK20's BPSS
    struct Dip {
        QString name;
        int y;
        bool used;
    };
    std::vector<Dip> dips = {{QStringLiteral("SSA"), kSsaY, !pwm}, {QStringLiteral("SSB"), kSsbY, !pwm}};
    if (f.board == Board::Board1) {
        dips.push_back({QStringLiteral("BPS0"), kBps0Y, true});
        dips.push_back({QStringLiteral("BPS1"), kBps1Y, true});
    } else if (f.board == Board::Board4) {
        dips.push_back({QStringLiteral("BPSS"), kBps0Y, true});
    }
    int lastUsed = 0;
    for (const Dip& dip : dips) {
        const QPoint end = pin(p, chip, Side::Left, dip.y, dip.name, dip.used ? kInk : kGrey);
        if (!dip.used) {
            noConnect(p, end);
            continue;
        }
        toggleSwitch(p, QPoint(326, dip.y), QPoint(350, dip.y));
        wire(p, {QPoint(350, dip.y), end});
        wire(p, {QPoint(312, dip.y), QPoint(326, dip.y)});
        lastUsed = dip.y;
    }
    if (lastUsed != 0) {
        // the switches' rail takes its supply at the bottom, away from the
        // SA switch above
        const int firstUsed = pwm ? kBps0Y : kSsaY;
        wire(p, {QPoint(312, firstUsed), QPoint(312, lastUsed)});
        for (const Dip& dip : dips)
            if (dip.used && dip.y != firstUsed)
                dot(p, QPoint(312, dip.y));
        vccBelow(p, QPoint(312, lastUsed), 6);
        text(p, QPointF(304, (firstUsed + lastUsed) / 2.0 + 0.5), QStringLiteral("ON で H"),
             japaneseFont(11), Qt::AlignRight | Qt::AlignVCenter);
    }
    if (pwm)
        text(p, QPointF(376, kSsaY + 6.5), QStringLiteral("PWM モードでは未使用"), japaneseFont(11),
             Qt::AlignRight | Qt::AlignVCenter, kGrey);
}

// DI switches and DO LEDs of ZLK10 and ZLK40: sixteen of each on the chip's
// right edge, DI0-DI15 above DO0-DO15.
constexpr int kDiTop = 74, kDoTop = 292;

void satellitePio(QPainter& p)
{
    const QRect& chip = kSatChip;
    const int railDi = 652, railDo = 660;
    for (int i = 0; i < 16; ++i) {
        const int y = kDiTop + 13 * i;
        const QPoint end = pin(p, chip, Side::Right, y, QStringLiteral("DI%1").arg(i));
        toggleSwitch(p, QPoint(612, y), QPoint(636, y));
        wire(p, {end, QPoint(612, y)});
        wire(p, {QPoint(636, y), QPoint(railDi, y)});
        dot(p, QPoint(railDi, y));
    }
    wire(p, {QPoint(railDi, kDiTop - 4), QPoint(railDi, kDiTop + 13 * 15)});
    vcc(p, QPoint(railDi, kDiTop - 4), 4);
    for (int i = 0; i < 16; ++i) {
        const int y = kDoTop + 13 * i;
        const QPoint end = pin(p, chip, Side::Right, y, QStringLiteral("DO%1").arg(i));
        resistor(p, end, QPoint(626, y), 14, 6);
        led(p, QPoint(626, y), QPoint(railDo, y), kLedGreen, false);
        dot(p, QPoint(railDo, y));
    }
    wire(p, {QPoint(railDo, kDoTop), QPoint(railDo, kDoTop + 13 * 15 + 8)});
    ground(p, QPoint(railDo, kDoTop + 13 * 15 + 8), 0);

    const QFont jp = japaneseFont(12);
    text(p, QPointF(670, 150), QStringLiteral("DI 入力"), jp);
    text(p, QPointF(670, 166), QStringLiteral("ディップ・スイッチ"), jp);
    text(p, QPointF(670, 186), QStringLiteral("ON で 1"), jp, Qt::AlignLeft | Qt::AlignVCenter, kGrey);
    text(p, QPointF(676, 372), QStringLiteral("DO 出力"), jp);
    text(p, QPointF(676, 388), QStringLiteral("LED（緑）"), jp);
    text(p, QPointF(676, 408), QStringLiteral("1 で点灯"), jp, Qt::AlignLeft | Qt::AlignVCenter, kGrey);
    text(p, QPointF(670, 202), QStringLiteral("PIO-Pin Signal"), smallFont(),
         Qt::AlignLeft | Qt::AlignVCenter, kGrey);
}

// Board-4's sixteen I/O pins, each used as its IOS mode says.
constexpr int kIoTop = 96;

void board4Pio(QPainter& p, int ios)
{
    const QRect& chip = kSatChip;
    const bool pwm = ios >= 6;
    for (int i = 0; i < 16; ++i) {
        const int y = kIoTop + 26 * i;
        const QPoint end = pin(p, chip, Side::Right, y, QStringLiteral("IO%1").arg(i));
        const char use = pinUse(ios, i);
        const QString role = pinRole(ios, i);
        if (use == 'I') {
            toggleSwitch(p, QPoint(620, y), QPoint(644, y));
            wire(p, {end, QPoint(620, y)});
            wire(p, {QPoint(644, y), QPoint(656, y)});
            vcc(p, QPoint(656, y), 6);
        } else if (use == 'O') {
            resistor(p, end, QPoint(630, y), 14, 6);
            led(p, QPoint(630, y), QPoint(656, y), kLedGreen);
            ground(p, QPoint(656, y), 0);
        } else if (pwm && i >= 12) {
            wire(p, {end, QPoint(676, y)});
        } else if (ios == 7 && i >= 4 && i <= 7) {
            // the push switches' grounds and the mode switches' supplies
            // stand apart, so that a ground never meets the VCC below it
            if (i <= 5) {
                wire(p, {end, QPoint(612, y)});
                pushSwitch(p, QPoint(612, y), QPoint(648, y));
                wire(p, {QPoint(648, y), QPoint(656, y)});
                ground(p, QPoint(656, y), 0);
            } else {
                toggleSwitch(p, QPoint(620, y), QPoint(644, y));
                wire(p, {end, QPoint(620, y)});
                wire(p, {QPoint(644, y), QPoint(676, y)});
                vcc(p, QPoint(676, y), 6);
            }
        } else {
            noConnect(p, end);
        }
        // the pin's use above its wire, clear of the resistor below it
        text(p, QPointF(603, y - 4), role, smallFont(), Qt::AlignLeft | Qt::AlignBottom,
             use == 'I' || use == 'O' ? kInk : kNoteRed);
    }

    // a legend of the pin uses, clear of the LEDs and of the frame
    const QFont jp = japaneseFont(12);
    {
        const int x = 680;
        int y = 300;
        text(p, QPointF(x, y), QStringLiteral("I/O ピンの用途"), japaneseFont(12, true));
        std::vector<QString> lines = {QStringLiteral("DI：入力（ON で 1）"),
                                      QStringLiteral("DO：出力（1 で点灯）")};
        if (pwm)
            lines.push_back(QStringLiteral("PWM 出力：IO12〜15"));
        if (ios == 7) {
            lines.push_back(QStringLiteral("カウンタ：IO4〜7"));
            lines.push_back(QStringLiteral("IO0〜3 は DI12〜15"));
        }
        for (const QString& line : lines) {
            y += 16;
            text(p, QPointF(x, y), line, japaneseFont(11));
        }
    }
    if (pwm) {
        // the PWM motor drive on IO12-IO15
        const QRect drive(676, kIoTop + 26 * 12 - 12, 70, 26 * 3 + 24);
        p.save();
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(kPaper);
        p.drawRect(QRectF(drive).translated(0.5, 0.5));
        p.restore();
        text(p, QPointF(drive.center().x() + 0.5, drive.top() + 14), QStringLiteral("PWM"),
             latinFont(12, true), Qt::AlignHCenter | Qt::AlignVCenter);
        text(p, QPointF(drive.center().x() + 0.5, drive.top() + 32), QStringLiteral("モータ"), jp,
             Qt::AlignHCenter | Qt::AlignVCenter);
        text(p, QPointF(drive.center().x() + 0.5, drive.top() + 48), QStringLiteral("ドライブ"), jp,
             Qt::AlignHCenter | Qt::AlignVCenter);
        text(p, QPointF(drive.center().x() + 0.5, drive.top() + 64), QStringLiteral("回路"), jp,
             Qt::AlignHCenter | Qt::AlignVCenter);
        const QPoint motor(772, drive.center().y());
        wire(p, {QPoint(drive.right() + 1, motor.y() - 10), QPoint(motor.x(), motor.y() - 10),
                 QPoint(motor.x(), motor.y() - 13)});
        wire(p, {QPoint(drive.right() + 1, motor.y() + 10), QPoint(motor.x(), motor.y() + 10),
                 QPoint(motor.x(), motor.y() + 13)});
        p.save();
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(kPaper);
        p.drawEllipse(centre(motor), 12.0, 12.0);
        p.restore();
        text(p, centre(motor), QStringLiteral("M"), latinFont(13, true), Qt::AlignHCenter | Qt::AlignVCenter);
        text(p, QPointF(drive.center().x() + 0.5, drive.bottom() + 4),
             ios == 6 ? QStringLiteral("一方向のみ回転") : QStringLiteral("正転・逆転"),
             japaneseFont(11), Qt::AlignHCenter | Qt::AlignTop, kGrey);
    }
    if (ios == 7) {
        // the counter's pins IO4-IO7 in a box that ends above IO8's label,
        // its caption inside the top right corner, the notes beside it
        const int top = kIoTop + 26 * 4;
        const QRect box(598, top - 19, 110, 26 * 3 + 29);
        dashedRect(p, box, kBoardGreen);
        text(p, QPointF(box.right() - 4, box.top() + 9), QStringLiteral("Counter"), labelFont(),
             Qt::AlignRight | Qt::AlignVCenter, kBoardGreen);
        const int x = box.right() + 8;
        text(p, QPointF(x, top + 4), QStringLiteral("12bit"), labelFont());
        text(p, QPointF(x, top + 20), QStringLiteral("カウンタ"), jp);
        text(p, QPointF(x, top + 44), QStringLiteral("カウンタ値は"), japaneseFont(11),
             Qt::AlignLeft | Qt::AlignVCenter, kNoteRed);
        text(p, QPointF(x, top + 58), QStringLiteral("DI0〜DI11"), smallFont(),
             Qt::AlignLeft | Qt::AlignVCenter, kNoteRed);
    }
}

// ZLK10's sixteen-bit counter inputs C1-C6 on the chip's top edge: push
// switches to ground.
void counterInputs(QPainter& p)
{
    const QRect& chip = kSatChip;
    const int rail = 14;
    for (int k = 0; k < 6; ++k) {
        const int x = 436 + 24 * k;
        const QPoint end = pin(p, chip, Side::Top, x, QStringLiteral("C%1").arg(k + 1));
        pushSwitch(p, end, QPoint(x, rail));
        dot(p, QPoint(x, rail));
    }
    wire(p, {QPoint(436, rail), QPoint(574, rail), QPoint(574, 20)});
    ground(p, QPoint(574, 20), 0);
    dot(p, QPoint(436, rail));
    text(p, QPointF(418, 18), QStringLiteral("16bit Counter"), labelFont(),
         Qt::AlignRight | Qt::AlignVCenter);
    text(p, QPointF(418, 34), QStringLiteral("C1〜C6 入力"), japaneseFont(11),
         Qt::AlignRight | Qt::AlignVCenter);
}

// ZLK20's IOS0-IOS2 on the chip's top edge: DIP switches to VCC, set to
// the mode.
void iosInputs(QPainter& p, int ios)
{
    const QRect& chip = kSatChip;
    const int rail = 22;
    for (int k = 0; k < 3; ++k) {
        const int x = 440 + 30 * k;
        const QPoint end = pin(p, chip, Side::Top, x, QStringLiteral("IOS%1").arg(k));
        toggleSwitch(p, QPoint(x, rail), end, (ios >> k) & 1);
        dot(p, QPoint(x, rail));
        text(p, QPointF(x + 7, 33), (ios >> k) & 1 ? QStringLiteral("H") : QStringLiteral("L"),
             smallFont(), Qt::AlignLeft | Qt::AlignVCenter, kNoteRed);
    }
    wire(p, {QPoint(420, rail), QPoint(500, rail)});
    vcc(p, QPoint(420, rail), 2); // short, to keep "VCC" off the frame
    dot(p, QPoint(440, rail));
    text(p, QPointF(396, 22), QStringLiteral("IOS"), labelFont(), Qt::AlignRight | Qt::AlignVCenter);
    text(p, QPointF(396, 38), QStringLiteral("モード %1").arg(ios), japaneseFont(11),
         Qt::AlignRight | Qt::AlignVCenter, kNoteRed);
}

// Strobe test pins, the SE or MON LED, ZLK10's serial input and its
// cascade link, on the chip's bottom edge.
void satelliteBottom(QPainter& p, const DiagramFile& f)
{
    const QRect& chip = kSatChip;
    const bool zlk10 = f.board == Board::Board2 || f.board == Board::Board3;
    const bool pwm = f.board == Board::Board4 && f.ios >= 6;

    const QPoint stb1 = pin(p, chip, Side::Bottom, 414, QStringLiteral("STB1"));
    wire(p, {stb1, QPoint(414, 552)});
    testPin(p, QPoint(414, 557), QString());
    text(p, QPointF(405, 557.5), QStringLiteral("STB1"), smallFont(), Qt::AlignRight | Qt::AlignVCenter);
    const QPoint stb2 = pin(p, chip, Side::Bottom, 434, QStringLiteral("STB2"), pwm ? kGrey : kInk);
    if (pwm) {
        noConnect(p, stb2);
    } else {
        wire(p, {stb2, QPoint(434, 576)});
        testPin(p, QPoint(434, 581), QString());
        text(p, QPointF(425, 581.5), QStringLiteral("STB2"), smallFont(), Qt::AlignRight | Qt::AlignVCenter);
    }

    // SE (ZLK10) or #MON: a green LED from VCC, lit while the pin is low
    const QString ledName = zlk10 ? QStringLiteral("SE") : QStringLiteral("#MON");
    const int ledX = 456;
    const QPoint ledPin = pin(p, chip, Side::Bottom, ledX, ledName);
    led(p, QPoint(ledX, 566), ledPin, kLedGreen);
    resistor(p, QPoint(ledX, 566), QPoint(ledX, 592), 14, 6);
    vccBelow(p, QPoint(ledX, 592), 4);
    text(p, QPointF(ledX + 8, 578), zlk10 ? QStringLiteral("SE") : QStringLiteral("MON"), labelFont());

    if (!zlk10)
        return;

    // serial data input, far enough right of the SE LED for its caption
    const int serialX[3] = {492, 506, 520};
    const char* const serialNames[3] = {"SDI", "SCK", "SLD"};
    for (int i = 0; i < 3; ++i) {
        const QPoint end = pin(p, chip, Side::Bottom, serialX[i], QString::fromLatin1(serialNames[i]));
        wire(p, {end, QPoint(serialX[i], 580)});
    }
    const QRect serial(484, 580, 48, 24);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kChipBlack);
    p.drawRoundedRect(QRectF(serial), 2, 2);
    p.restore();
    text(p, QRectF(serial).center(), QStringLiteral("SDI"), latinFont(12, true),
         Qt::AlignHCenter | Qt::AlignVCenter, Qt::white);
    text(p, QPointF(serial.left(), serial.bottom() + 4), QStringLiteral("シリアル入力回路"),
         japaneseFont(11), Qt::AlignLeft | Qt::AlignTop);

    // cascade link: CTX sends to the other board, CRX listens to it; NEST
    // is low on Board-2 and high on the cascaded Board-3
    const bool master = f.board == Board::Board2;
    const QPoint ctx = pin(p, chip, Side::Bottom, 538, QStringLiteral("CTX"));
    const QPoint crx = pin(p, chip, Side::Bottom, 552, QStringLiteral("CRX"));
    const QPoint nest = pin(p, chip, Side::Bottom, 566, QStringLiteral("NEST"));
    if (master)
        ground(p, nest, 4);
    else
        vccBelow(p, nest, 4);
    // the level beside the pin's stub, above its ground or supply
    text(p, QPointF(nest.x() + 5, nest.y() - 8), master ? QStringLiteral("L") : QStringLiteral("H"),
         smallFont(), Qt::AlignLeft | Qt::AlignVCenter, kNoteRed);

    // The link wires are named by direction. The cable reverses the order
    // of its wires, so the two boards see them in opposite order.
    const QRect conn(620, 560, 44, 70);
    const int cy[4] = {570, 586, 602, 618};
    const QString down = QStringLiteral("2→3"), up = QStringLiteral("3→2");
    connector(p, conn, QStringLiteral("CASCADE"),
              {{master ? up : down, cy[0]}, {master ? down : up, cy[1]},
               {QStringLiteral("CLK"), cy[2]}, {QStringLiteral("GND"), cy[3]}},
              false);
    wire(p, {ctx, QPoint(538, cy[1]), QPoint(620, cy[1])});
    wire(p, {crx, QPoint(552, cy[0]), QPoint(620, cy[0])});
    wire(p, {QPoint(600, cy[2]), QPoint(620, cy[2])});
    text(p, QPointF(598, cy[2] + 0.5), QStringLiteral("CLK"), smallFont(), Qt::AlignRight | Qt::AlignVCenter);
    wire(p, {QPoint(606, cy[3]), QPoint(620, cy[3])});
    ground(p, QPoint(606, cy[3]), 0);
    text(p, QPointF(642, conn.top() - 3), QStringLiteral("スレーブ基盤接続コネクタ"), japaneseFont(10),
         Qt::AlignHCenter | Qt::AlignBottom);

    const QRect other(712, 564, 80, 62);
    if (f.nest) {
        // the ribbon cable to the other board
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(kCable);
        p.drawRect(QRectF(664, 568, 48, 54));
        p.setPen(QPen(QColor(0xC4, 0xC8, 0xCC), 1.0));
        for (int y = 571; y < 620; y += 4)
            p.drawLine(QPointF(664, y + 0.5), QPointF(712, y + 0.5));
        p.setPen(QPen(QColor(0xC8, 0x2C, 0x2C), 1.0));
        p.drawLine(QPointF(664, 571.5), QPointF(712, 571.5));
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(kPaper);
        p.drawRect(QRectF(other).translated(0.5, 0.5));
        p.restore();
        const QString otherBoard = master ? QStringLiteral("Board-3") : QStringLiteral("Board-2");
        text(p, QPointF(other.center().x() + 0.5, other.top() + 14), otherBoard, latinFont(12, true),
             Qt::AlignHCenter | Qt::AlignVCenter, kBoardGreen);
        text(p, QPointF(other.center().x() + 0.5, other.top() + 31), QStringLiteral("ZLK10"),
             latinFont(11, true), Qt::AlignHCenter | Qt::AlignVCenter);
        text(p, QPointF(other.center().x() + 0.5, other.top() + 48),
             master ? QStringLiteral("NEST=H") : QStringLiteral("NEST=L"), smallFont(),
             Qt::AlignHCenter | Qt::AlignVCenter);
    } else {
        dashedRect(p, other);
        text(p, QPointF(other.center().x() + 0.5, other.top() + 20), QStringLiteral("Board-3"),
             latinFont(12, true), Qt::AlignHCenter | Qt::AlignVCenter, kGrey);
        text(p, QPointF(other.center().x() + 0.5, other.top() + 40), QStringLiteral("未接続"),
             japaneseFont(12), Qt::AlignHCenter | Qt::AlignVCenter, kGrey);
    }
}

QString satelliteConfiguration(const DiagramFile& f)
{
    switch (f.board) {
    case Board::Board2:
        return f.nest ? QStringLiteral("ZLK10 — カスケード接続あり")
                      : QStringLiteral("ZLK10 — カスケード接続なし");
    case Board::Board3: return QStringLiteral("ZLK10 — カスケード接続");
    case Board::Board1:
        return f.full ? QStringLiteral("ZLK40 — 全二重") : QStringLiteral("ZLK40 — 半二重");
    case Board::Board4: return QStringLiteral("ZLK20 — IOS モード %1").arg(f.ios);
    case Board::Center: break;
    }
    return {};
}

// Board-3 has no line interface: its corner tells how it is reached.
void cascadeCorner(QPainter& p)
{
    p.fillRect(QRect(0, 0, kCornerW, kCornerH), kPaper);
    wire(p, {QPoint(3, kCornerH), QPoint(3, 3), QPoint(kCornerW, 3)});
    text(p, QPointF(12, 17), QStringLiteral("ライン・インタフェース"), japaneseFont(13, true));
    const QRectF badge(164, 8, 36, 18);
    p.save();
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(kPaper);
    p.drawRect(badge.translated(0.5, 0.5));
    p.restore();
    text(p, badge.center() + QPointF(0.5, 0.5), QStringLiteral("なし"), japaneseFont(13, true),
         Qt::AlignHCenter | Qt::AlignVCenter);
    const QFont jp = noteFont();
    const char* const lines[] = {
        "Board-3 は回線に直接つながりません。",
        "Board-2 の{スレーブ基盤接続コネクタ}から",
        "ケーブルで接続され（{カスケード接続}）、",
        "Board-2 の{SA＋1} で応答します。",
        "クロックも Board-2 から受け取ります。",
        "全二重・半二重の設定には関係しません。",
    };
    int y = 56;
    for (const char* line : lines) {
        drawMarkedText(p, QPointF(16, y), QString::fromUtf8(line), jp);
        y += 22;
    }
}

QImage paintSatellite(const DiagramFile& f, qreal ratio)
{
    QImage image = blankPicture(kSize, ratio, kPaper, QImage::Format_RGB32);
    image.fill(kPaper);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    frame(p, kSize);

    const QRect& chip = kSatChip;
    chipBody(p, chip, chipName(f.board), boardName(f.board), 250);

    // line side of the chip
    const char* const lineNames[3] = {"RXD", "TXD", "TXE"};
    const int lineY[3] = {kRxdY, kTxdY, kTxeY};
    for (int i = 0; i < 3; ++i) {
        const bool none = f.board == Board::Board3;
        const QPoint end = pin(p, chip, Side::Left, lineY[i], QString::fromLatin1(lineNames[i]),
                               none ? kGrey : kInk);
        if (none)
            noConnect(p, end);
        else
            wire(p, {QPoint(kCornerW, lineY[i]), end});
    }
    satelliteLeftSide(p, f);
    if (f.board == Board::Board4) {
        board4Pio(p, f.ios);
        iosInputs(p, f.ios);
    } else {
        satellitePio(p);
    }
    if (f.board == Board::Board2 || f.board == Board::Board3)
        counterInputs(p);
    satelliteBottom(p, f);

    if (f.board == Board::Board4)
        titleBlock(p, QRect(592, 6, 200, 62), boardName(f.board), satelliteConfiguration(f),
                   QString::fromLatin1(kIosItems[f.ios]).mid(2).trimmed());
    else
        titleBlock(p, QRect(592, 6, 200, 46), boardName(f.board), satelliteConfiguration(f));

    // the corner last, so that it owns every pixel there
    if (f.board == Board::Board3)
        cascadeCorner(p);
    else
        satelliteLineInterface(p, f.full);
    return image;
}

QImage paintOverlay(qreal ratio)
{
    QImage image = blankPicture(kHalfDuplexOverlaySize, ratio, kPaper, QImage::Format_RGB32);
    image.fill(kPaper);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    satelliteLineInterface(p, false);
    return image;
}

// ---------------------------------------------------------------- Center-Board

const QRect kCenterChip(390, 40, 171, 520); // right 560, bottom 559

QImage paintCenter(const DiagramFile& f, qreal ratio)
{
    QImage image = blankPicture(kSize, ratio, kPaper, QImage::Format_RGB32);
    image.fill(kPaper);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    frame(p, kSize);
    const QRect& chip = kCenterChip;
    chipBody(p, chip, QStringLiteral("ZLK30"), QStringLiteral("Center-Board"), 380);

    lineInterfaceCaption(p, f.full);

    // two line ports, RXD1 and RXD2: the Center-Board is an end of the line,
    // so each has its terminators
    for (int k = 0; k < 2; ++k) {
        const int oy = 36 + 190 * k;
        const Port port = linePort(p, oy, f.full, false);
        const QRect box(14, oy + 8, 46, 144);
        connector(p, box, QStringLiteral("RXD%1").arg(k + 1),
                  {{QStringLiteral("A+"), oy + 20}, {QStringLiteral("A−"), oy + 60},
                   {QStringLiteral("B+"), oy + 100}, {QStringLiteral("B−"), oy + 140}});
        wire(p, {QPoint(60, oy + 20), port.aPlus});
        wire(p, {QPoint(60, oy + 60), port.aMinus});
        pairTerminator(p, 126, oy + 20, oy + 60);
        if (f.full) {
            wire(p, {QPoint(60, oy + 100), port.bPlus});
            wire(p, {QPoint(60, oy + 140), port.bMinus});
            pairTerminator(p, 126, oy + 100, oy + 140);
        } else {
            wire(p, {QPoint(60, oy + 100), QPoint(72, oy + 100)});
            wire(p, {QPoint(60, oy + 140), QPoint(72, oy + 140)});
            noConnect(p, QPoint(72, oy + 100));
            noConnect(p, QPoint(72, oy + 140));
            text(p, QPointF(80, oy + 120), QStringLiteral("B線は未使用"), japaneseFont(11),
                 Qt::AlignLeft | Qt::AlignVCenter, kNoteRed);
        }
        const QString n = QString::number(k + 1);
        wire(p, {port.txd, pin(p, chip, Side::Left, port.txd.y(), QStringLiteral("TXD") + n)});
        wire(p, {port.txe, pin(p, chip, Side::Left, port.txe.y(), QStringLiteral("TXE") + n)});
        wire(p, {port.rxd, pin(p, chip, Side::Left, port.rxd.y(), QStringLiteral("RXD") + n)});
        text(p, QPointF(330, port.txd.y() - 2), QStringLiteral("TXD") + n, smallFont(),
             Qt::AlignHCenter | Qt::AlignBottom);
        text(p, QPointF(330, port.txe.y() - 2), QStringLiteral("TXE") + n, smallFont(),
             Qt::AlignHCenter | Qt::AlignBottom);
        text(p, QPointF(330, port.rxd.y() - 2), QStringLiteral("RXD") + n, smallFont(),
             Qt::AlignHCenter | Qt::AlignBottom);
        if (k == 0) {
            wire(p, {port.hf, port.hf + QPoint(0, 10)});
            netFlag(p, port.hf + QPoint(0, 10), QStringLiteral("H/F"), true);
        }
    }
    // the duplex jumper, common to both ports
    const QPoint hf2(236, 36 + 190 + 159);
    duplexJumper(p, hf2, 392, f.full);
    dot(p, QPoint(236, 396));
    wire(p, {QPoint(236, 396), QPoint(226, 396)});
    netFlag(p, QPoint(226, 396), QStringLiteral("H/F"), false);

    // clock and reset
    const QPoint clk = pin(p, chip, Side::Left, 470, QStringLiteral("CLK"));
    const QPoint out = oscillator(p, QRect(250, 459, 56, 22), QStringLiteral("48MHz"));
    wire(p, {out, clk});
    const QPoint reset = pin(p, chip, Side::Left, 500, QStringLiteral("#RESET"));
    wire(p, {reset, QPoint(300, 500)});
    pushSwitch(p, QPoint(300, 500), QPoint(300, 528));
    ground(p, QPoint(300, 528));
    text(p, QPointF(286, 514.5), QStringLiteral("RESET"), labelFont(), Qt::AlignRight | Qt::AlignVCenter);

    // the CPU bus type pins
    const QPoint bw = pin(p, chip, Side::Top, 430, QStringLiteral("BW8"));
    const QPoint big = pin(p, chip, Side::Top, 460, QStringLiteral("BIG"));
    const QRect cpu(316, 8, 44, 22);
    p.save();
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(kShade);
    p.drawRect(QRectF(cpu).translated(0.5, 0.5));
    p.restore();
    text(p, QRectF(cpu).center(), QStringLiteral("CPU"), latinFont(10, true), Qt::AlignHCenter | Qt::AlignVCenter);
    wire(p, {QPoint(cpu.right() + 1, 20), QPoint(430, 20), bw});
    wire(p, {QPoint(cpu.right() + 1, 12), QPoint(460, 12), big});
    text(p, QPointF(cpu.left() - 4, cpu.center().y() + 0.5), QStringLiteral("接続種別"), japaneseFont(11),
         Qt::AlignRight | Qt::AlignVCenter);
    text(p, QPointF(384, 40), f.bus16 ? QStringLiteral("BW8=L：16bit") : QStringLiteral("BW8=H：8bit"),
         japaneseFont(11), Qt::AlignRight | Qt::AlignVCenter, kNoteRed);
    text(p, QPointF(500, 14), QStringLiteral("BIG：L=Little / H=Big"), smallFont(),
         Qt::AlignLeft | Qt::AlignVCenter, kGrey);

    // indicator LEDs on the bottom edge
    struct Indicator {
        const char* pin;
        const char* caption;
        int x;
        QColor colour;
        bool activeLow;
    };
    const Indicator indicators[3] = {{"SCAN", "SCAN", 420, kLedGreen, false},
                                     {"#CHK1", "Chk1", 460, kLedRed, true},
                                     {"#CHK2", "Chk2", 500, kLedRed, true}};
    for (const Indicator& ind : indicators) {
        const QPoint end = pin(p, chip, Side::Bottom, ind.x, QString::fromLatin1(ind.pin));
        // the chains end well above the drawing's frame, the VCC under
        // CHK1 and CHK2 included
        if (ind.activeLow) {
            led(p, QPoint(ind.x, 594), end, ind.colour);
            resistor(p, QPoint(ind.x, 594), QPoint(ind.x, 612), 12, 6);
            vccBelow(p, QPoint(ind.x, 612), 2);
        } else {
            resistor(p, end, QPoint(ind.x, 592), 12, 6);
            led(p, QPoint(ind.x, 592), QPoint(ind.x, 610), ind.colour);
            ground(p, QPoint(ind.x, 610), 0);
        }
        if (ind.activeLow)
            text(p, QPointF(ind.x + 7, 603), QString::fromLatin1(ind.caption), smallFont());
        else
            text(p, QPointF(ind.x - 8, 601), QString::fromLatin1(ind.caption), smallFont(),
                 Qt::AlignRight | Qt::AlignVCenter);
    }

    // the host CPU bus
    const QRect host(664, 76, 128, 480);
    p.save();
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kShade);
    p.drawRect(QRectF(host).translated(0.5, 0.5));
    p.restore();
    text(p, QPointF(host.center().x() + 14, host.top() + 14), QStringLiteral("ホスト CPU"),
         japaneseFont(13, true), Qt::AlignHCenter | Qt::AlignVCenter);
    auto bus = [&](int y, const QString& name, bool used) {
        const QPoint end = pin(p, chip, Side::Right, y, name, used ? kInk : kGrey);
        if (!used) {
            noConnect(p, end);
            return;
        }
        wire(p, {end, QPoint(host.left(), y)});
        text(p, QPointF(host.left() + 4, y + 0.5), name, pinFont());
    };
    const int dataTop = 104;
    for (int i = 0; i < 16; ++i)
        bus(dataTop + 13 * i, QStringLiteral("D%1").arg(i), f.bus16 || i < 8);
    const int addressTop = 326;
    for (int i = 0; i < 11; ++i)
        bus(addressTop + 13 * i, QStringLiteral("A%1").arg(i), true);
    bus(478, QStringLiteral("#CS"), true);
    bus(491, QStringLiteral("#RD"), true);
    bus(504, QStringLiteral("#WR"), true);
    bus(528, QStringLiteral("INT0"), true);
    bus(541, QStringLiteral("INT1"), true);
    const QFont jp = japaneseFont(12);
    const int gx = host.left() + 42;
    text(p, QPointF(gx, dataTop + 40), QStringLiteral("データバス"), jp);
    text(p, QPointF(gx, dataTop + 58), f.bus16 ? QStringLiteral("16bit") : QStringLiteral("8bit"),
         latinFont(12, true), Qt::AlignLeft | Qt::AlignVCenter, kNoteRed);
    if (!f.bus16) {
        text(p, QPointF(586, dataTop + 13 * 11.5), QStringLiteral("D8〜D15"), smallFont(),
             Qt::AlignLeft | Qt::AlignBottom, kGrey);
        text(p, QPointF(586, dataTop + 13 * 11.5 + 2), QStringLiteral("未接続"), japaneseFont(11),
             Qt::AlignLeft | Qt::AlignTop, kGrey);
    }
    text(p, QPointF(gx, addressTop + 56), QStringLiteral("アドレスバス"), jp);
    text(p, QPointF(gx, addressTop + 74), QStringLiteral("2048 バイト"), jp);
    text(p, QPointF(gx, 491.5), QStringLiteral("制御"), jp);
    text(p, QPointF(gx, 534.5), QStringLiteral("割り込み"), jp);

    // the interrupt lamp on INT0 and INT1
    wire(p, {QPoint(612, 528), QPoint(612, 590)});
    wire(p, {QPoint(628, 541), QPoint(628, 590)});
    dot(p, QPoint(612, 528));
    dot(p, QPoint(628, 541));
    const QPointF lamp(620.5, 604.5);
    wire(p, {QPoint(612, 590), QPoint(612, 597)});
    wire(p, {QPoint(628, 590), QPoint(628, 597)});
    p.save();
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(QColor(0xFF, 0xE0, 0x80));
    p.drawEllipse(lamp, 10.0, 10.0);
    p.drawLine(lamp + QPointF(-7, -7), lamp + QPointF(7, 7));
    p.drawLine(lamp + QPointF(-7, 7), lamp + QPointF(7, -7));
    p.restore();
    text(p, QPointF(636, 606), QStringLiteral("割り込みランプ"), japaneseFont(11));

    titleBlock(p, QRect(592, 6, 200, 46), QStringLiteral("Center-Board"),
               f.bus16 ? (f.full ? QStringLiteral("ZLK30 — 全二重 / 16bit バス")
                                 : QStringLiteral("ZLK30 — 半二重 / 16bit バス"))
                       : (f.full ? QStringLiteral("ZLK30 — 全二重 / 8bit バス")
                                 : QStringLiteral("ZLK30 — 半二重 / 8bit バス")));
    return image;
}

} // namespace

QImage paintCircuitDiagram(int n, qreal ratio)
{
    if (n < 0 || n >= circuitDiagramCount())
        return {};
    const DiagramFile& f = kFiles[n];
    if (f.overlay)
        return paintOverlay(ratio);
    if (f.board == Board::Center)
        return paintCenter(f, ratio);
    return paintSatellite(f, ratio);
}

int circuitDiagramCount() { return static_cast<int>(kFiles.size()); }

QString board4PinRole(int ios, int pin)
{
    if (ios < 0 || ios > 7 || pin < 0 || pin > 15)
        return {};
    return pinRole(ios, pin);
}

QString circuitDiagramFileName(int n)
{
    if (n < 0 || n >= circuitDiagramCount())
        return {};
    return QString::fromLatin1(kFiles[n].name);
}

} // namespace korvid::pictures
