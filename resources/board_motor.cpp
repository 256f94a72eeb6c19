#include "resources/board_parts.h"
#include "resources/board_pictures.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

// Board-4's motor display: the motor with its belt and wheel, running or
// standing with a speed gauge, the direction arrow with its running light,
// and the PWM motor drive circuit.

namespace korvid::pictures {

using namespace parts;

namespace {

// ---------------------------------------------------------------- motor display

// A closed path walked by length, for the belt.
class Loop {
public:
    void add(QPointF point)
    {
        if (!points_.empty())
            length_ += std::hypot(point.x() - points_.back().x(), point.y() - points_.back().y());
        points_.push_back(point);
        lengths_.push_back(length_);
    }
    void close() { add(points_.front()); }
    double length() const { return length_; }

    QPointF at(double s) const
    {
        s = std::fmod(s, length_);
        if (s < 0)
            s += length_;
        const auto it = std::upper_bound(lengths_.begin(), lengths_.end(), s);
        const size_t i =
            std::clamp<size_t>(static_cast<size_t>(it - lengths_.begin()), 1, points_.size() - 1);
        const double span = lengths_[i] - lengths_[i - 1];
        const double t = span > 0 ? (s - lengths_[i - 1]) / span : 0.0;
        return points_[i - 1] + (points_[i] - points_[i - 1]) * t;
    }
    QPainterPath path() const
    {
        QPainterPath path;
        path.moveTo(points_.front());
        for (size_t i = 1; i < points_.size(); ++i)
            path.lineTo(points_[i]);
        path.closeSubpath();
        return path;
    }

private:
    std::vector<QPointF> points_;
    std::vector<double> lengths_;
    double length_ = 0.0;
};

struct Pulley {
    QPointF centre;
    double radius; // of the pulley itself
    double belt;   // of the belt's centre line around it
};

const Pulley kMotorPulley{{52.0, 50.0}, 15.0, 18.5};
const Pulley kWheelPulley{{226.0, 50.0}, 33.0, 36.5};

// The belt's centre line, clockwise on screen from the top run: a growing
// length means the top run moving right.
Loop beltLoop()
{
    const Pulley& a = kMotorPulley;
    const Pulley& b = kWheelPulley;
    const double d = b.centre.x() - a.centre.x();
    const double nx = (a.belt - b.belt) / d;
    const double ny = std::sqrt(1.0 - nx * nx);
    const double top = std::atan2(-ny, nx);
    const double bottom = std::atan2(ny, nx);
    Loop loop;
    auto arc = [&loop](const Pulley& pulley, double from, double to) {
        const int steps = std::max(8, static_cast<int>((to - from) * pulley.belt / 1.5));
        for (int i = 0; i <= steps; ++i) {
            const double angle = from + (to - from) * i / steps;
            loop.add(pulley.centre + QPointF(std::cos(angle), std::sin(angle)) * pulley.belt);
        }
    };
    arc(b, top, bottom);
    arc(a, bottom, top + 2.0 * kPi);
    loop.close();
    return loop;
}

// The motor seen from its front: a steel flange with four bolts, the round
// housing with cooling ribs and the shaft boss.
void motorFace(QPainter& p)
{
    const QRectF flange(6, 4, 92, 92);
    roundedBody(
        p, flange, 10.0,
        vertical(flange, {{0.0, QColor(0xA8, 0xAE, 0xB6)}, {1.0, QColor(0x5C, 0x62, 0x6A)}}),
        QColor(0x1C, 0x20, 0x24));
    const QPointF c = kMotorPulley.centre;
    for (const QPointF offset :
         {QPointF(-36, -36), QPointF(36, -36), QPointF(-36, 36), QPointF(36, 36)}) {
        shadedDisc(p, c + offset, 4.0, QColor(0x9A, 0xA0, 0xA8), QColor(0x2A, 0x2E, 0x32));
        p.fillRect(QRectF(c.x() + offset.x() - 2.5, c.y() + offset.y() - 0.5, 5, 1),
                   QColor(0x30, 0x34, 0x38));
    }
    // housing with ribs
    p.setPen(QPen(QColor(0x12, 0x16, 0x1A), 1.0));
    p.setBrush(QColor(0x2E, 0x3A, 0x4C));
    p.drawEllipse(c, 40.0, 40.0);
    p.save();
    for (int i = 0; i < 24; ++i) {
        const double angle = i * 2.0 * kPi / 24.0;
        const QPointF dir(std::cos(angle), std::sin(angle));
        p.setPen(QPen(QColor(0x56, 0x66, 0x7C), 2.0));
        p.drawLine(c + dir * 28.0, c + dir * 38.0);
    }
    p.restore();
    QRadialGradient boss(c, 26.0, c - QPointF(9, 10));
    boss.setColorAt(0.0, QColor(0x8A, 0x98, 0xAC));
    boss.setColorAt(1.0, QColor(0x30, 0x3C, 0x4E));
    p.setBrush(boss);
    p.setPen(QPen(QColor(0x12, 0x16, 0x1A), 1.0));
    p.drawEllipse(c, 25.0, 25.0);
}

// An annular sector (a window between two spokes) as a polygon.
QPolygonF ringSector(QPointF c, double inner, double outer, double from, double to)
{
    QPolygonF poly;
    const int steps = 12;
    for (int i = 0; i <= steps; ++i) {
        const double a = from + (to - from) * i / steps;
        poly << c + QPointF(std::cos(a), std::sin(a)) * outer;
    }
    for (int i = steps; i >= 0; --i) {
        const double a = from + (to - from) * i / steps;
        poly << c + QPointF(std::cos(a), std::sin(a)) * inner;
    }
    return poly;
}

// A pulley with `windows` openings between its spokes, turned by rotation
// (clockwise). blur spreads the openings over a trailing angle.
void pulley(QPainter& p, const Pulley& pulley, int windows, double rotation, double blur)
{
    const QPointF c = pulley.centre;
    const double r = pulley.radius;
    QRadialGradient metal(c, r, c - QPointF(r * 0.35, r * 0.4));
    metal.setColorAt(0.0, QColor(0xF2, 0xF4, 0xF6));
    metal.setColorAt(0.7, QColor(0xB4, 0xBA, 0xC2));
    metal.setColorAt(1.0, QColor(0x7A, 0x80, 0x88));
    p.setPen(QPen(QColor(0x20, 0x22, 0x26), 1.0));
    p.setBrush(metal);
    p.drawEllipse(c, r, r);
    // the groove ring
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x5A, 0x60, 0x68), 1.0));
    p.drawEllipse(c, r - 3.0, r - 3.0);

    const double inner = r * 0.32;
    const double outer = r - 5.0;
    const double step = 2.0 * kPi / windows;
    const double opening = step * 0.62;
    const int copies = blur > 0 ? 8 : 1;
    p.setPen(Qt::NoPen);
    for (int k = 0; k < copies; ++k) {
        const double shift = copies > 1 ? blur * k / (copies - 1) : 0.0;
        QColor hole(0x1A, 0x1E, 0x24);
        hole.setAlpha(copies > 1 ? 70 : 255);
        p.setBrush(hole);
        for (int w = 0; w < windows; ++w) {
            const double from = rotation + shift + w * step - kPi / 2.0 + (step - opening) / 2.0;
            p.drawPolygon(ringSector(c, inner, outer, from, from + opening));
        }
    }
    // hub and shaft
    shadedDisc(p, c, inner * 0.9, QColor(0x9A, 0xA0, 0xA8), QColor(0x30, 0x34, 0x38));
    p.setBrush(QColor(0x2A, 0x2E, 0x34));
    p.drawEllipse(c, std::max(1.5, inner * 0.4), std::max(1.5, inner * 0.4));
}

// Belt frame 0..2 of the running motor (speed < 0), or the standing motor
// and the speed groups 0..7 of the one-direction mode (speed >= 0).
QPixmap motorPicture(int frame, int speed, qreal ratio)
{
    Canvas canvas(QSize(300, 101), ratio);
    QPainter& p = canvas.painter();
    const Loop loop = beltLoop();
    const int marks = static_cast<int>(std::lround(loop.length() / 22.0));
    const double spacing = loop.length() / marks;
    const double shift = frame * spacing / 3.0;

    motorFace(p);

    // The one-direction mode turns the belt's top run to the left (the
    // frames counted down), so motion blur trails behind towards +s.
    const double blurAngle = speed > 0 ? speed * 0.06 : 0.0;
    const double turn = 2.0 * kPi / 3.0 / 3.0; // a third of a window per frame
    pulley(p, kMotorPulley, 3, frame * turn, blurAngle * 2.0);
    pulley(p, kWheelPulley, 5, frame * (2.0 * kPi / 5.0) / 3.0, blurAngle);

    // speed lines around the wheel
    if (speed > 0) {
        p.save();
        p.setBrush(Qt::NoBrush);
        const int lines = std::min(speed, 4);
        for (int i = 0; i < lines; ++i) {
            const double r = kWheelPulley.belt + 7.0 + i * 3.0;
            const double span = 18.0 + speed * 5.0;
            QColor colour(0xFF, 0xFF, 0xFF, 220 - i * 40);
            p.setPen(QPen(colour, 1.4, Qt::SolidLine, Qt::RoundCap));
            const QRectF box(kWheelPulley.centre.x() - r, kWheelPulley.centre.y() - r, 2 * r,
                             2 * r);
            p.drawArc(box, static_cast<int>(20 * 16), static_cast<int>(span * 16));
            p.drawArc(box, static_cast<int>(-20 * 16), static_cast<int>(-span * 16));
        }
        p.restore();
    }

    // the belt
    const QPainterPath belt = loop.path();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x0C, 0x0C, 0x0C), 7.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(belt);
    p.setPen(QPen(QColor(0x3A, 0x3A, 0x3C), 5.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(belt);
    // its marks: short yellow dashes; at speed they smear behind
    const QColor markColour(0xFF, 0xD8, 0x20);
    for (int m = 0; m < marks; ++m) {
        const double s = shift + m * spacing;
        if (speed > 0) {
            const double tail = 3.0 + speed * 2.2;
            const int pieces = 6;
            for (int k = pieces; k >= 1; --k) {
                QColor c = markColour;
                c.setAlpha(40 + 140 * (pieces - k) / pieces);
                p.setPen(QPen(c, 3.0, Qt::SolidLine, Qt::FlatCap));
                p.drawLine(loop.at(s + tail * (k - 1) / pieces + 3.0),
                           loop.at(s + tail * k / pieces + 3.0));
            }
        }
        p.setPen(QPen(markColour, 3.0, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(loop.at(s - 3.0), loop.at(s + 3.0));
    }

    // the speed gauge of the one-direction mode: seven bars, none at rest
    if (speed >= 0) {
        const QRect gauge(276, 5, 21, 91);
        p.fillRect(gauge, QColor(0x0C, 0x10, 0x0C));
        frameRect(p, gauge, QColor(0x00, 0x00, 0x00));
        const int bars = 7;
        const int bar = 11, gap = 1;
        for (int i = 0; i < bars; ++i) {
            const QRect r(gauge.left() + 3, gauge.bottom() - 3 - (i + 1) * (bar + gap) + gap + 1,
                          gauge.width() - 6, bar);
            QColor on = i < 3   ? QColor(0x30, 0xF0, 0x30)
                        : i < 5 ? QColor(0xFF, 0xE8, 0x20)
                                : QColor(0xFF, 0x40, 0x20);
            if (i < speed) {
                p.fillRect(r, on);
                p.fillRect(QRect(r.left(), r.top(), r.width(), 1), on.lighter(150));
            } else {
                p.fillRect(r, on.darker(520));
            }
        }
    }
    return canvas.pixmap();
}

// ---------------------------------------------------------------- direction arrow

// A yellow arrow pointing right with four chevrons in it; chevron `active`
// (0..3, from the left) is bright red and the one behind it dimmer, so that
// showing frames 0, 1, 2, 3 in turn runs the light towards the tip. A
// negative active gives a grey double-headed arrow with nothing lit.
QImage arrowPicture(int active, qreal ratio)
{
    Canvas canvas(QSize(96, 24), ratio);
    QPainter& p = canvas.painter();
    const bool neutral = active < 0;
    QPainterPath arrow;
    if (neutral) {
        arrow.moveTo(1.5, 12.0);
        arrow.lineTo(23.5, 1.0);
        arrow.lineTo(23.5, 6.5);
    } else {
        arrow.moveTo(2.5, 6.5);
    }
    arrow.lineTo(72.5, 6.5);
    arrow.lineTo(72.5, 1.0);
    arrow.lineTo(94.5, 12.0);
    arrow.lineTo(72.5, 23.0);
    arrow.lineTo(72.5, 17.5);
    if (neutral) {
        arrow.lineTo(23.5, 17.5);
        arrow.lineTo(23.5, 23.0);
    } else {
        arrow.lineTo(2.5, 17.5);
    }
    arrow.closeSubpath();
    const QRectF bounds = arrow.boundingRect();
    p.setPen(QPen(neutral ? QColor(0x30, 0x30, 0x30) : QColor(0x40, 0x28, 0x00), 1.0));
    p.setBrush(
        neutral
            ? vertical(bounds, {{0.0, QColor(0xB8, 0xB8, 0xB8)}, {1.0, QColor(0x80, 0x80, 0x80)}})
            : vertical(bounds, {{0.0, QColor(0xFF, 0xE8, 0x60)}, {1.0, QColor(0xF0, 0xB0, 0x00)}}));
    p.drawPath(arrow);

    if (neutral)
        return canvas.image();
    const std::array<double, 4> xs{14.0, 32.0, 50.0, 68.0};
    for (int i = 0; i < 4; ++i) {
        QColor colour(0xD8, 0x98, 0x00);
        double width = 2.0;
        if (i == active) {
            colour = QColor(0xD0, 0x00, 0x00);
            width = 3.2;
        } else if (i == (active + 3) % 4) {
            colour = QColor(0xE0, 0x60, 0x00);
            width = 2.4;
        }
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        QPolygonF chevron(
            {QPointF(xs[i] - 3, 8.5), QPointF(xs[i] + 3, 12.0), QPointF(xs[i] - 3, 15.5)});
        p.drawPolyline(chevron);
    }
    return canvas.image();
}

ImageList motorList(qreal ratio)
{
    QList<QPixmap> pictures;
    for (int frame = 0; frame < 3; ++frame)
        pictures.append(motorPicture(frame, -1, ratio));
    for (int speed = 0; speed < 8; ++speed)
        pictures.append(motorPicture(0, speed, ratio));
    return ImageList(pictures);
}

// 1-4 point right and run the light to the right when shown 1, 2, 3, 4;
// 5-8 are their mirror images in reverse order, so that shown 8, 7, 6, 5
// (the way the other direction counts) the light runs to the left.
ImageList triangleList(qreal ratio)
{
    QList<QPixmap> pictures;
    for (int frame = 0; frame < 4; ++frame)
        pictures.append(QPixmap::fromImage(arrowPicture(frame, ratio)));
    for (int frame = 0; frame < 4; ++frame)
        pictures.append(QPixmap::fromImage(arrowPicture(3 - frame, ratio).mirrored(true, false)));
    pictures.append(QPixmap::fromImage(arrowPicture(-1, ratio)));
    return ImageList(pictures);
}

} // namespace

const ImageList& ilsMotor()
{
    static const auto& list = *new ImageList(motorList(screenPixelRatio()));
    return list;
}

const ImageList& ilsTriangle()
{
    static const auto& list = *new ImageList(triangleList(screenPixelRatio()));
    return list;
}

namespace {

QPixmap paintPwmDrive(QSize size, qreal ratio)
{
    Canvas canvas(size, ratio);
    QPainter& p = canvas.painter();
    const QRectF board(0, 0, size.width(), size.height());
    roundedBody(p, board, 3.0,
                vertical(board, {{0.0, QColor(0x1E, 0x40, 0x78)}, {1.0, QColor(0x12, 0x2A, 0x54)}}),
                QColor(0x06, 0x10, 0x24));
    const double w = size.width(), h = size.height();
    for (QPointF hole :
         {QPointF(4, 4), QPointF(w - 4, 4), QPointF(4, h - 4), QPointF(w - 4, h - 4)})
        shadedDisc(p, hole, 2.0, QColor(0xC8, 0xC8, 0xB8), QColor(0x30, 0x30, 0x28));

    const QColor silk(0xF0, 0xF0, 0xF0);
    const double top = h * 0.16, bottom = h * 0.84, middle = h * 0.5;
    const double leftLeg = w * 0.24, rightLeg = w * 0.76;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(silk, 1.0));
    // supply rails and the two legs of the bridge
    p.drawLine(QPointF(leftLeg, top), QPointF(rightLeg, top));
    p.drawLine(QPointF(leftLeg, bottom), QPointF(rightLeg, bottom));
    p.drawLine(QPointF(w / 2.0, top), QPointF(w / 2.0, top - 4));
    p.drawLine(QPointF(w / 2.0, bottom), QPointF(w / 2.0, bottom + 3));
    p.drawLine(QPointF(w / 2.0 - 3, bottom + 3), QPointF(w / 2.0 + 3, bottom + 3));
    p.drawLine(QPointF(w / 2.0 - 2, bottom + 4.5), QPointF(w / 2.0 + 2, bottom + 4.5));
    for (double x : {leftLeg, rightLeg}) {
        p.drawLine(QPointF(x, top), QPointF(x, bottom));
    }
    // the motor between the legs
    const double motor = std::min(w, h) * 0.16;
    p.drawLine(QPointF(leftLeg, middle), QPointF(w / 2.0 - motor, middle));
    p.drawLine(QPointF(w / 2.0 + motor, middle), QPointF(rightLeg, middle));
    p.setBrush(QColor(0x12, 0x2A, 0x54));
    p.drawEllipse(QPointF(w / 2.0, middle), motor, motor);
    drawCentredText(p, QPointF(w / 2.0, middle), QStringLiteral("M"), latinFont(motor * 1.3, true),
                    silk);
    // four transistors: a circle, a base bar, collector and emitter
    const double r = std::min(w, h) * 0.12;
    for (double x : {leftLeg, rightLeg}) {
        for (double y : {(top + middle) / 2.0, (middle + bottom) / 2.0}) {
            const QPointF c(x, y);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x12, 0x2A, 0x54));
            p.drawEllipse(c, r, r);
            p.setPen(QPen(silk, 1.0));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(c, r, r);
            const double side = x < w / 2.0 ? -1.0 : 1.0;
            const double bar = c.x() + side * r * 0.3;
            p.drawLine(QPointF(bar, y - r * 0.55), QPointF(bar, y + r * 0.55));
            p.drawLine(QPointF(bar, y), QPointF(c.x() + side * (r + 4), y));
            p.drawLine(QPointF(bar, y - r * 0.25), QPointF(x, y - r));
            p.drawLine(QPointF(bar, y + r * 0.25), QPointF(x, y + r));
            p.setBrush(silk);
            const QPointF tip(x - side * r * 0.15, y + r * 0.8);
            p.drawPolygon(
                QPolygonF({tip, tip + QPointF(side * 2.2, -0.6), tip + QPointF(side * 0.8, -2.2)}));
            p.setBrush(Qt::NoBrush);
        }
    }
    return canvas.pixmap();
}

} // namespace

QPixmap pwmDrive(QSize size)
{
    return cached(sizeKey("pwmDrive", size),
                  [&](qreal ratio) { return paintPwmDrive(size, ratio); });
}

void parts::addMotorPictures(QList<NamedPicture>& into, qreal ratio)
{
    addList(into, "ilsMotor", motorList(ratio));
    addList(into, "ilsTriangle", triangleList(ratio));
    into.append({QStringLiteral("pwmDrive 90x56"), paintPwmDrive(QSize(90, 56), ratio)});
}

} // namespace korvid::pictures
