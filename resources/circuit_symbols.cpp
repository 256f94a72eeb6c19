/*
 * Paints the schematic symbols that the circuit diagrams are built from, each as a free function
 * drawing with a caller's QPainter in pixel coordinates. Wire ends and symbol anchors are integer
 * QPoints that pass through centre() before stroking, while bodies are drawn with explicit
 * half-pixel offsets so 1-pixel outlines land on pixel centres. Every function that changes pen or
 * brush brackets that with save() and restore(), so calls can follow one another in any order
 * without inheriting each other's style. pin, jumper, oscillator and transceiver return the points
 * where the caller should attach wires.
 */
#include "resources/circuit_symbols.h"
#include "resources/text_placing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>

namespace korvid::pictures::symbols {

namespace {

// Length of the lead that pin() draws outside a chip edge; the point it returns lies this far out,
// so wires meet the stub's end rather than the chip body.
constexpr int kStub = 16;    // pin stub of a chip
// Radius of the filled junction mark drawn by dot(), in pixels.
constexpr double kDot = 2.5; // junction dot radius

// Flat caps and miter joins make a stroke stop exactly at its end points and keep corners square,
// so touching wires join without overshoot; save and restore keep the caller's pen and brush.
void strokePolyline(QPainter& p, const QPolygonF& points, const QColor& colour, Qt::PenStyle style,
                    double width)
{
    p.save();
    p.setPen(QPen(colour, width, style, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(points);
    p.restore();
}

} // namespace

// ---------------------------------------------------------------- drawing

void line(QPainter& p, std::initializer_list<QPointF> points, const QColor& colour,
          Qt::PenStyle style, double width)
{
    // Takes floating points as given, unlike wire(), so callers place these lines freely,
    // including at half-pixel positions.
    QPolygonF polyline;
    for (QPointF point : points)
        polyline << point;
    strokePolyline(p, polyline, colour, style, width);
}

// Every point goes through centre() and is stroked 1 pixel wide and solid, which is how all the
// symbol leads in this file are drawn.
void wire(QPainter& p, std::initializer_list<QPoint> points, const QColor& colour)
{
    QPolygonF polyline;
    for (QPoint point : points)
        polyline << centre(point);
    strokePolyline(p, polyline, colour, Qt::SolidLine, 1.0);
}

void dashedRect(QPainter& p, const QRect& r, const QColor& colour)
{
    p.save();
    p.setPen(QPen(colour, 1.0, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    // The half-pixel shift lays the 1-pixel dashed outline on pixel centres.
    p.drawRect(QRectF(r).translated(0.5, 0.5));
    p.restore();
}

// Always filled with kInk and has no outline, whatever colours the caller used before.
void dot(QPainter& p, QPoint at)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(centre(at), kDot, kDot);
    p.restore();
}

void arrowHead(QPainter& p, QPointF tip, QPointF direction, const QColor& colour, double size)
{
    // direction must be non-zero because it is divided by its length; only its direction is used,
    // never its magnitude.
    const double length = std::hypot(direction.x(), direction.y());
    const QPointF d = direction / length;
    const QPointF n(-d.y(), d.x());
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // A triangle with its point at tip and its base size back along d, 0.45 size to each side;
    // e.g. size 10 and direction (3,0) give base corners at tip minus (10, 4.5) and tip minus (10,
    // -4.5).
    p.drawPolygon(
        QPolygonF({tip, tip - d * size + n * size * 0.45, tip - d * size - n * size * 0.45}));
    p.restore();
}

void text(QPainter& p, QPointF at, const QString& s, const QFont& font, Qt::Alignment align,
          const QColor& colour)
{
    // Hands placement to drawAnchoredText, so align picks which side of the text sits at `at`.
    drawAnchoredText(p, at, s, font, align, colour);
}

// ---------------------------------------------------------------- symbols

void vcc(QPainter& p, QPoint at, int lead)
{
    // A lead of `lead` pixels upward ending in a 12-pixel bar, with the label's bottom 2 pixels
    // above the bar.
    wire(p, {at, at - QPoint(0, lead)});
    wire(p, {at - QPoint(6, lead), at - QPoint(-6, lead)});
    text(p, QPointF(at.x() + 0.5, at.y() - lead - 2), QStringLiteral("VCC"), smallFont(),
         Qt::AlignHCenter | Qt::AlignBottom);
}

void vccBelow(QPainter& p, QPoint at, int lead)
{
    // The mirror of vcc: the lead runs downward and the label hangs below the bar.
    wire(p, {at, at + QPoint(0, lead)});
    wire(p, {at + QPoint(-6, lead), at + QPoint(6, lead)});
    text(p, QPointF(at.x() + 0.5, at.y() + lead + 2), QStringLiteral("VCC"), smallFont(),
         Qt::AlignHCenter | Qt::AlignTop);
}

void ground(QPainter& p, QPoint at, int lead)
{
    // The lead ends in three bars 14, 8 and 2 pixels wide, 3 pixels apart, stepping downward.
    wire(p, {at, at + QPoint(0, lead)});
    const int y = at.y() + lead;
    wire(p, {QPoint(at.x() - 7, y), QPoint(at.x() + 7, y)});
    wire(p, {QPoint(at.x() - 4, y + 3), QPoint(at.x() + 4, y + 3)});
    wire(p, {QPoint(at.x() - 1, y + 6), QPoint(at.x() + 1, y + 6)});
}

void resistor(QPainter& p, QPoint a, QPoint b, int length, int width)
{
    // Only equal x counts as vertical; any other pair is drawn horizontally along the y of each
    // end.
    const bool vertical = a.x() == b.x();
    const QPoint mid = (a + b) / 2;
    QRect body;
    if (vertical) {
        // The body is centred on the midpoint and the leads stop at its edges; e.g. a=(100,50),
        // b=(100,90), length 20, width 8 give the body x 96..103, y 60..79, with leads 50 to 60
        // and 80 to 90.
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
    // Filled with kPaper so the body covers any wire passing beneath it.
    p.drawRect(QRectF(body).translated(0.5, 0.5));
    p.restore();
}

void led(QPainter& p, QPoint a, QPoint b, const QColor& colour, bool arrows)
{
    // The triangle points from a to b, with the bar on b's side; s flips the shape when b lies
    // above or left of a.
    const bool vertical = a.x() == b.x();
    const QPointF m = (centre(a) + centre(b)) / 2.0;
    const double half = 5.0;
    QPolygonF triangle;
    QLineF bar;
    QPointF dir;
    if (vertical) {
        const double s = b.y() > a.y() ? 1.0 : -1.0;
        triangle << QPointF(m.x() - half, m.y() - s * half)
                 << QPointF(m.x() + half, m.y() - s * half) << QPointF(m.x(), m.y() + s * half);
        bar = QLineF(m.x() - half, m.y() + s * half, m.x() + half, m.y() + s * half);
        // The leads stop at the triangle's base and at the bar, leaving the symbol's inside free
        // of wire.
        wire(p, {a, QPoint(a.x(), static_cast<int>(m.y() - s * half))});
        wire(p, {QPoint(b.x(), static_cast<int>(m.y() + s * half)), b});
        // dir is the side the light arrows sit on: to the right of a vertical LED, above a
        // horizontal one.
        dir = QPointF(1, 0);
    } else {
        const double s = b.x() > a.x() ? 1.0 : -1.0;
        triangle << QPointF(m.x() - s * half, m.y() - half)
                 << QPointF(m.x() - s * half, m.y() + half) << QPointF(m.x() + s * half, m.y());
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
    // Two arrows 5 pixels apart, each starting half + 1 beyond the centre along dir, running 6
    // units along out and ending in a filled head 3 deep and 3 wide.
    for (int i = 0; i < 2; ++i) {
        const QPointF start =
            m + dir * (half + 1) + (vertical ? QPointF(0, -3 + i * 5) : QPointF(-3 + i * 5, 0));
        const QPointF end = start + out * 6.0;
        p.drawLine(start, end);
        // Unit vector from the arrow's end back to its start, used to set the head's base behind
        // the end.
        const QPointF back = (start - end) / QLineF(start, end).length();
        const QPointF side(-back.y(), back.x());
        p.setBrush(kInk);
        p.drawPolygon(QPolygonF({end, end + back * 3 + side * 1.5, end + back * 3 - side * 1.5}));
    }
    p.restore();
}

void pushSwitch(QPainter& p, QPoint a, QPoint b)
{
    const bool vertical = a.x() == b.x();
    // Works on the span between the ends whichever order they come in, so a and b may be swapped.
    const int from = vertical ? std::min(a.y(), b.y()) : std::min(a.x(), b.x());
    const int to = vertical ? std::max(a.y(), b.y()) : std::max(a.x(), b.x());
    const int mid = (from + to) / 2;
    // Contacts sit 5 pixels either side of the midpoint.
    const int c1 = mid - 5, c2 = mid + 5;
    // along: position on the line, across: distance from it (towards the plunger)
    auto at = [&](double along, double across) {
        return vertical ? QPointF(a.x() + 0.5 - across, along + 0.5)
                        : QPointF(along + 0.5, a.y() + 0.5 - across);
    };
    p.save();
    p.setPen(QPen(kInk, 1.0));
    // Leads stop 2 pixels short of the contact circles (radius 1.8) so they do not cross them.
    p.drawLine(at(from, 0), at(c1 - 2, 0));
    p.drawLine(at(c2 + 2, 0), at(to, 0));
    p.setBrush(kPaper);
    p.drawEllipse(at(c1, 0), 1.8, 1.8);
    p.drawEllipse(at(c2, 0), 1.8, 1.8);
    // The actuator bar spans both contacts 4 pixels off the line; the stem and its 6-pixel cap
    // rise to 10.
    p.drawLine(at(c1 - 3, 4), at(c2 + 3, 4));
    p.drawLine(at(mid, 4), at(mid, 10));
    p.drawLine(at(mid - 3, 10), at(mid + 3, 10));
    p.restore();
}

void toggleSwitch(QPainter& p, QPoint a, QPoint b, bool closed)
{
    p.save();
    // A vertical switch is drawn as a horizontal one turned 90 degrees about a; b is moved to the
    // same distance along x, e.g. a=(50,20), b=(50,60) gives b=(90,20), which the rotation brings
    // back below a.
    if (a.x() == b.x()) {
        // turn a vertical switch into a horizontal one
        p.translate(a.x() + 0.5, a.y() + 0.5);
        p.rotate(90);
        p.translate(-a.x() - 0.5, -a.y() - 0.5);
        b = QPoint(a.x() + (b.y() - a.y()), a.y());
    }
    const int left = std::min(a.x(), b.x()), right = std::max(a.x(), b.x());
    const int y = a.y();
    // Contacts sit 4 pixels in from each end, with leads stopping 2 pixels short of them.
    const int c1 = left + 4, c2 = right - 4;
    wire(p, {QPoint(left, y), QPoint(c1 - 2, y)});
    wire(p, {QPoint(c2 + 2, y), QPoint(right, y)});
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(kPaper);
    p.drawEllipse(QPointF(c1 - 0.5, y + 0.5), 1.8, 1.8);
    p.drawEllipse(QPointF(c2 + 1.5, y + 0.5), 1.8, 1.8);
    // Closed, the blade runs nearly level to the second contact; open, it ends 4 pixels higher.
    if (closed)
        p.drawLine(QPointF(c1 + 1, y + 0.5), QPointF(c2 + 1, y - 0.5));
    else
        p.drawLine(QPointF(c1 + 1, y + 0.5), QPointF(c2 + 1, y - 4.5));
    // Also removes the rotation of a vertical switch.
    p.restore();
}

void noConnect(QPainter& p, QPoint at)
{
    p.save();
    // Two crossing strokes 7 pixels across, centred on the point.
    p.setPen(QPen(kInk, 1.2));
    p.drawLine(centre(at) + QPointF(-3.5, -3.5), centre(at) + QPointF(3.5, 3.5));
    p.drawLine(centre(at) + QPointF(-3.5, 3.5), centre(at) + QPointF(3.5, -3.5));
    p.restore();
}

void testPin(QPainter& p, QPoint at, const QString& name)
{
    // A gold ring of radius 5 with a paper-filled hole, then the name centred 8 pixels below.
    p.save();
    p.setPen(QPen(kGoldDark, 1.2));
    p.setBrush(kGold);
    p.drawEllipse(centre(at), 5.0, 5.0);
    p.setBrush(kPaper);
    p.drawEllipse(centre(at), 1.8, 1.8);
    p.restore();
    text(p, QPointF(at.x() + 0.5, at.y() + 8), name, smallFont(), Qt::AlignHCenter | Qt::AlignTop);
}

void transformer(QPainter& p, int x, int top, int bottom, const QString& name)
{
    // The coils sit 6 pixels inside top and bottom; the leads come in from x and x + 20 and jog to
    // the windings at x + 3 and x + 17.
    const int coilTop = top + 6, coilBottom = bottom - 6;
    wire(p, {QPoint(x, top), QPoint(x + 3, top), QPoint(x + 3, coilTop)});
    wire(p, {QPoint(x, bottom), QPoint(x + 3, bottom), QPoint(x + 3, coilBottom)});
    wire(p, {QPoint(x + 20, top), QPoint(x + 17, top), QPoint(x + 17, coilTop)});
    wire(p, {QPoint(x + 20, bottom), QPoint(x + 17, bottom), QPoint(x + 17, coilBottom)});
    const int turns = 4;
    // The coil height is split into four turns; e.g. top 100, bottom 160 give coils 106 to 154 and
    // step 12.
    const double step = (coilBottom - coilTop) / static_cast<double>(turns);
    p.save();
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < turns; ++i) {
        const double y = coilTop + 0.5 + i * step;
        // The left winding's half-circles bulge right and the right winding's bulge left, both
        // towards the core lines between them.
        p.drawArc(QRectF(x + 3.5 - step / 2.0, y, step, step), 90 * 16, -180 * 16);
        p.drawArc(QRectF(x + 17.5 - step / 2.0, y, step, step), 90 * 16, 180 * 16);
    }
    p.setPen(QPen(kInk, 1.0));
    // Two lines between the windings, at x + 9.5 and x + 11.5, form the core.
    p.drawLine(QPointF(x + 9.5, coilTop), QPointF(x + 9.5, coilBottom + 1));
    p.drawLine(QPointF(x + 11.5, coilTop), QPointF(x + 11.5, coilBottom + 1));
    // dots marking the winding sense
    p.setBrush(kInk);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(x + 7.0, coilTop + 1.0), 1.3, 1.3);
    p.drawEllipse(QPointF(x + 14.0, coilTop + 1.0), 1.3, 1.3);
    p.restore();
    // The name sits centred above the coils, its bottom 2 pixels above coilTop.
    text(p, QPointF(x + 10.5, coilTop - 2), name, smallFont(), Qt::AlignHCenter | Qt::AlignBottom);
}

void connector(QPainter& p, const QRect& r, const QString& name,
               std::initializer_list<std::pair<QString, int>> pins, bool pinsOnRight)
{
    p.save();
    p.setPen(QPen(kBeigeEdge, 1.0));
    p.setBrush(kBeige);
    p.drawRect(QRectF(r).translated(0.5, 0.5));
    p.restore();
    // The turned name sits on the side away from the pins, 9 pixels in from that edge.
    const double nameX = pinsOnRight ? r.left() + 9.5 : r.right() - 8.5;
    drawTurnedText(p, QPointF(nameX, r.center().y() + 0.5), name, latinFont(10, true),
                   Qt::AlignHCenter | Qt::AlignVCenter);
    // Each entry is a label and the y of its pad; the label goes inside the box 4 pixels from the
    // pin edge and a 3-by-3 gold pad straddles that edge.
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

QPoint jumper(QPainter& p, int x, int top, bool full)
{
    // Three pads 10 pixels apart; the cap is 22 pixels high, so it covers two pads: F and common
    // when full, otherwise common and H.
    const std::array<int, 3> ys{top, top + 10, top + 20}; // F, common, H
    p.save();
    const int capTop = full ? ys[0] : ys[1];
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(QColor(0x30, 0x30, 0x34));
    p.drawRoundedRect(QRectF(x - 5.5, capTop - 5.5, 12, 22), 2, 2);
    for (int y : ys) {
        p.setPen(QPen(kBeigeEdge, 1.0));
        p.setBrush(kGold);
        // The 6-pixel pads run from x - 2.5 to x + 3.5, centred on the pixel centre of x.
        p.drawRect(QRectF(x - 2.5, y - 2.5, 6, 6));
    }
    p.restore();
    text(p, QPointF(x - 9, ys[0] + 0.5), QStringLiteral("F"), smallFont(),
         Qt::AlignRight | Qt::AlignVCenter);
    text(p, QPointF(x - 9, ys[2] + 0.5), QStringLiteral("H"), smallFont(),
         Qt::AlignRight | Qt::AlignVCenter);
    // Wires attach to the common pad, whichever position the cap is in.
    return QPoint(x, ys[1]);
}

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
    // Forty segments trace two sine periods of amplitude 6 between points 8 pixels in from each
    // side.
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
    // The output is the point just right of the box at its vertical centre.
    return QPoint(r.right() + 1, r.center().y());
}

Transceiver transceiver(QPainter& p, const QRect& box, int aY, int bY, int yY, int zY)
{
    Transceiver t;
    // A, B, Y and Z come in on the left edge at the given rows; R, D and DE leave one pixel right
    // of the box.
    t.a = QPoint(box.left(), aY);
    t.b = QPoint(box.left(), bY);
    t.y = QPoint(box.left(), yY);
    t.z = QPoint(box.left(), zY);
    // R sits midway between A and B; D and DE sit 10 above and below the Y/Z midpoint; e.g.
    // aY=100, bY=120, yY=150, zY=170 give R at 110, D at 150 and DE at 170.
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
    text(p, QPointF(box.left() + 4, aY + 0.5), QStringLiteral("A"), pins);
    text(p, QPointF(box.left() + 4, bY + 0.5), QStringLiteral("B"), pins);
    text(p, QPointF(box.left() + 4, yY + 0.5), QStringLiteral("Y"), pins);
    text(p, QPointF(box.left() + 4, zY + 0.5), QStringLiteral("Z"), pins);
    text(p, QPointF(box.right() - 2, t.r.y() + 0.5), QStringLiteral("R"), pins,
         Qt::AlignRight | Qt::AlignVCenter);
    text(p, QPointF(box.right() - 2, t.d.y() + 0.5), QStringLiteral("D"), pins,
         Qt::AlignRight | Qt::AlignVCenter);
    text(p, QPointF(box.right() - 2, t.de.y() + 0.5), QStringLiteral("DE"), pins,
         Qt::AlignRight | Qt::AlignVCenter);
    text(p, QPointF(box.center().x() + 0.5, box.bottom() - 2), QStringLiteral("H/F"), pins,
         Qt::AlignHCenter | Qt::AlignBottom);

    // receiver: a triangle pointing right, its inputs from A and B
    // (the inner lines keep a gap to the pin letters; the one that joins
    // the driver's outputs runs through pixel centres)
    const double left = box.left() + 15.5, right = box.right() - 19.5;
    const double inLeft = box.left() + 11.5, inRight = box.right() - 11;
    p.save();
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(kPaper);
    // The receiver triangle reaches 6.5 pixels beyond the A and B rows and points at R's row.
    const double rTop = aY - 6.5, rBottom = bY + 6.5, rMid = t.r.y() + 0.5;
    p.drawPolygon(QPolygonF({QPointF(left, rTop), QPointF(left, rBottom), QPointF(right, rMid)}));
    p.drawLine(QPointF(inLeft, aY + 0.5), QPointF(left, aY + 0.5));
    p.drawLine(QPointF(inLeft, bY + 0.5), QPointF(left, bY + 0.5));
    p.drawLine(QPointF(right, rMid), QPointF(inRight, rMid));
    // driver: a triangle pointing left, D and DE into its back
    const double dTop = yY - 6.5, dBottom = zY + 6.5, dMid = (yY + zY) / 2.0 + 0.5;
    p.drawPolygon(QPolygonF({QPointF(right, dTop), QPointF(right, dBottom), QPointF(left, dMid)}));
    p.drawLine(QPointF(inRight, t.d.y() + 0.5), QPointF(right, t.d.y() + 0.5));
    // The DE line starts 16 pixels in from the right edge, not 11 like D's, leaving room for the
    // wider DE label.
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

void chipBody(QPainter& p, const QRect& r, const QString& chip, const QString& board, int plateY)
{
    // A 2-pixel outline is drawn first, then a dark plate 90 by 38 starting at plateY, centred a
    // pixel right of the body's centre.
    p.save();
    p.setPen(QPen(kInk, 2.0));
    p.setBrush(kPaper);
    p.drawRect(QRectF(r).adjusted(1, 1, 0, 0));
    const QRectF plate(r.center().x() - 44, plateY, 90, 38);
    p.setPen(Qt::NoPen);
    p.setBrush(kChipBlack);
    p.drawRoundedRect(plate, 3, 3);
    p.restore();
    // The chip name is white on the plate; the board name hangs 5 pixels below it in kBoardGreen.
    text(p, plate.center() + QPointF(0.5, 0.5), chip, latinFont(22, true),
         Qt::AlignHCenter | Qt::AlignVCenter, Qt::white);
    text(p, QPointF(plate.center().x(), plate.bottom() + 5), board, latinFont(13, true),
         Qt::AlignHCenter | Qt::AlignTop, kBoardGreen);
}

QPoint pin(QPainter& p, const QRect& chip, Side side, int at, const QString& name,
           const QColor& colour)
{
    const QFont font = pinFont();
    // Each case draws a stub kStub long outside the given edge, at `at` along it, and writes the
    // name inside the chip; top and bottom names are turned, and all are placed 5 pixels in from
    // the left or top edge and 4 from the right or bottom.
    switch (side) {
    case Side::Left: {
        const QPoint end(chip.left() - kStub, at);
        wire(p, {end, QPoint(chip.left(), at)});
        text(p, QPointF(chip.left() + 5, at + 0.5), name, font, Qt::AlignLeft | Qt::AlignVCenter,
             colour);
        // The stub's outer end is returned so the caller can wire to it.
        return end;
    }
    case Side::Right: {
        const QPoint end(chip.right() + kStub, at);
        wire(p, {QPoint(chip.right(), at), end});
        text(p, QPointF(chip.right() - 4, at + 0.5), name, font, Qt::AlignRight | Qt::AlignVCenter,
             colour);
        return end;
    }
    case Side::Top: {
        const QPoint end(at, chip.top() - kStub);
        wire(p, {end, QPoint(at, chip.top())});
        drawTurnedText(p, QPointF(at + 0.5, chip.top() + 5), name, font,
                       Qt::AlignRight | Qt::AlignVCenter, colour);
        return end;
    }
    case Side::Bottom: {
        const QPoint end(at, chip.bottom() + kStub);
        wire(p, {QPoint(at, chip.bottom()), end});
        drawTurnedText(p, QPointF(at + 0.5, chip.bottom() - 4), name, font,
                       Qt::AlignLeft | Qt::AlignVCenter, colour);
        return end;
    }
    }
    // Reached only for a value outside the four sides, giving a null point.
    return {};
}

void netFlag(QPainter& p, QPoint at, const QString& name, bool toRight)
{
    const QFont font = smallFont();
    // The flag is the text's advance rounded up plus 13 pixels long and 14 high, with a 5-pixel
    // point at `at`.
    const double width = std::ceil(QFontMetricsF(font).horizontalAdvance(name)) + 13;
    const double h = 7.0;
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
    // The text starts 8 pixels from the point, on the side the flag extends to.
    text(p, QPointF(toRight ? c.x() + 8 : c.x() - 8, c.y()), name, font,
         (toRight ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
}

} // namespace korvid::pictures::symbols
