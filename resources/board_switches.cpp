#include "resources/board_parts.h"
#include "resources/board_pictures.h"

#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>

// The board's switches: slide DIP switches, pin headers with jumper caps
// (the DIP2/DIP3 settings, the duplex jumper, the CPU bus type pins),
// rotary hex switches and push buttons.

namespace korvid::pictures {

using namespace parts;

namespace {

// ---------------------------------------------------------------- DIP switch

// One slide switch: a coloured body, "ON" printed at the on end, a dark
// channel and a white slider at the on or the off end, ridged for the
// finger. Where fine, the body and the slider are rounded and their shine,
// shade and ridges are one screen pixel wide.
QPixmap dipSwitch(bool upright, bool on, qreal ratio)
{
    const QSize size = upright ? QSize(11, 31) : QSize(31, 11);
    Canvas canvas(size, ratio);
    QPainter& p = canvas.painter();
    const bool fine = isFine(p);
    const double line = fineLine(p);
    const QColor body = upright ? QColor(0xC8, 0x1E, 0x1E) : QColor(0x1E, 0x4E, 0xC8);
    const QRect all(QPoint(0, 0), size);
    boxBody(p, all, vertical(all, {{0.0, body.lighter(125)}, {1.0, body.darker(115)}}),
            body.darker(300), 1.5);
    const double round = fine ? 1.0 : 0.0; // what the rounded corners take of a shine line
    p.fillRect(QRectF(1 + round, 1, size.width() - 2 - 2 * round, line), body.lighter(150));

    const QColor channelColour(0x1C, 0x0A, 0x0A);
    const QColor slider(0xF6, 0xF6, 0xF6);
    const QColor sliderShade(0xA8, 0xA8, 0xA8);
    const QColor ridge(0xC4, 0xC4, 0xC4);
    const QRect channel = upright ? QRect(2, 8, 7, 22) : QRect(2, 2, 19, 7);
    const QRect knob = upright ? QRect(3, on ? 9 : 20, 5, 9) : QRect(on ? 11 : 3, 3, 9, 5);
    marking(p, upright ? QPoint(2, 2) : QPoint(22, 3), QStringLiteral("ON"), Qt::white);
    p.fillRect(channel, channelColour);
    p.fillRect(QRectF(channel.left(), channel.top(), channel.width(), line), Qt::black);
    if (fine)
        p.fillRect(QRectF(channel.left(), channel.top(), line, channel.height()), Qt::black);

    const QRectF k(knob);
    if (fine)
        roundedBody(p, k, 1.0, slider, QColor());
    else
        p.fillRect(knob, slider);
    p.fillRect(QRectF(k.left() + round, k.bottom() - line, k.width() - 2 * round, line),
               sliderShade);
    p.fillRect(QRectF(k.right() - line, k.top() + round, line, k.height() - 2 * round),
               sliderShade);
    const double middle = (1.0 - line) / 2.0; // a ridge in the middle of its pixel
    if (upright) {
        for (int y = knob.top() + 2; y < knob.bottom() - 1; y += 2)
            p.fillRect(QRectF(k.left() + 1, y + middle, k.width() - 2, line), ridge);
    } else {
        for (int x = knob.left() + 2; x < knob.right() - 1; x += 2)
            p.fillRect(QRectF(x + middle, k.top() + 1, line, k.height() - 2), ridge);
    }
    return canvas.pixmap();
}

// ---------------------------------------------------------------- rotary switch

QPixmap rotarySwitch(int position, qreal ratio)
{
    Canvas canvas(QSize(26, 34), ratio);
    QPainter& p = canvas.painter();
    const QRectF body(0, 0, 26, 34);
    roundedBody(p, body, 2.5,
                vertical(body, {{0.0, QColor(0x3C, 0x66, 0xD0)}, {1.0, QColor(0x1C, 0x3A, 0x8C)}}),
                QColor(0x0A, 0x16, 0x3C));
    // two solder tabs showing at the bottom edge
    p.fillRect(QRect(6, 31, 3, 2), kPinLight);
    p.fillRect(QRect(17, 31, 3, 2), kPinLight);

    const QPointF centre(13.0, 15.0);
    // the dial: a white disc in a dark ring
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x10, 0x18, 0x30));
    p.drawEllipse(centre, 12.0, 12.0);
    QRadialGradient face(centre, 11.0, centre - QPointF(3, 4));
    face.setColorAt(0.0, Qt::white);
    face.setColorAt(0.8, QColor(0xF2, 0xF2, 0xEE));
    face.setColorAt(1.0, QColor(0xC8, 0xC8, 0xC0));
    p.setBrush(face);
    p.drawEllipse(centre, 11.0, 11.0);

    static const QString digits = QStringLiteral("0123456789ABCDEF");
    drawCentredText(p, centre + QPointF(0.0, 0.5), digits.mid(position, 1), latinFont(13, true),
                    Qt::black);

    // the pointer: a red wedge on the rim, its tip reaching into the ring
    const double angle = position * (2.0 * kPi / 16.0); // 0 at the top, clockwise
    const QPointF dir(std::sin(angle), -std::cos(angle));
    const QPointF side(-dir.y(), dir.x());
    const QPointF tip = centre + dir * 12.2;
    const QPointF base = centre + dir * 7.6;
    QPolygonF wedge({tip, base + side * 3.2, base - side * 3.2});
    p.setBrush(QColor(0xE8, 0x10, 0x10));
    p.setPen(QPen(QColor(0x60, 0x00, 0x00), 0.8));
    p.drawPolygon(wedge);
    return canvas.pixmap();
}

// ---------------------------------------------------------------- push buttons

// A tactile switch: a steel-topped body with leads on its long sides and a
// round coloured cap. Pressed: the cap sits one pixel lower right, darker,
// with hardly any shadow.
QPixmap pushButton(QSize size, const QColor& cap, bool pressed, qreal ratio)
{
    Canvas canvas(size, ratio);
    QPainter& p = canvas.painter();
    const bool tall = size.height() > size.width();
    const int lead = std::min(4, std::abs(size.width() - size.height()) / 2 + 2);
    const QRect body = tall ? QRect(0, lead, size.width(), size.height() - 2 * lead)
                            : QRect(lead, 0, size.width() - 2 * lead, size.height());
    // leads
    if (tall) {
        for (int x : {body.left() + 2, body.right() - 4}) {
            silverLead(p, QRect(x, 0, 3, lead), true);
            silverLead(p, QRect(x, body.bottom() + 1, 3, lead), true);
        }
    } else {
        for (int y : {body.top() + 2, body.bottom() - 4}) {
            silverLead(p, QRect(0, y, lead, 3), false);
            silverLead(p, QRect(body.right() + 1, y, lead, 3), false);
        }
    }
    // the body: a steel plate on a black base
    p.fillRect(body, QColor(0x20, 0x20, 0x22));
    const QRect plate = body.adjusted(1, 1, -1, -1);
    {
        QLinearGradient steel(plate.topLeft(), plate.bottomRight());
        steel.setColorAt(0.0, QColor(0xDA, 0xDE, 0xE2));
        steel.setColorAt(1.0, QColor(0x7E, 0x84, 0x8A));
        p.fillRect(plate, steel);
    }
    frameRect(p, body, QColor(0x10, 0x10, 0x10));
    // rivets in the plate's corners
    for (QPoint c : {plate.topLeft() + QPoint(1, 1), plate.topRight() + QPoint(-2, 1),
                     plate.bottomLeft() + QPoint(1, -2), plate.bottomRight() + QPoint(-2, -2)})
        p.fillRect(QRect(c, QSize(2, 2)), QColor(0x50, 0x54, 0x58));

    const QPointF centre(body.left() + body.width() / 2.0, body.top() + body.height() / 2.0);
    const double radius = std::min(body.width(), body.height()) / 2.0 - 3.0;
    // the black collar the cap moves in
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x0A, 0x0A, 0x0A));
    p.drawEllipse(centre, radius + 1.5, radius + 1.5);
    if (pressed) {
        shadedDisc(p, centre + QPointF(1.0, 1.0), radius - 0.5, cap.darker(145), cap.darker(300),
                   0.35);
    } else {
        p.setBrush(QColor(0, 0, 0, 120));
        p.drawEllipse(centre + QPointF(1.2, 1.6), radius, radius);
        shadedDisc(p, centre - QPointF(0.5, 0.5), radius, cap, cap.darker(260), 1.0);
        // a small bright spot of light
        p.setBrush(QColor(255, 255, 255, 150));
        p.drawEllipse(centre - QPointF(radius * 0.4, radius * 0.45), radius * 0.25, radius * 0.2);
    }
    return canvas.pixmap();
}

// ---------------------------------------------------------------- duplex jumper

// Three pins in a column; the cap joins the upper two (full duplex) or the
// lower two (half duplex).
QPixmap duplexJumper(bool full, qreal ratio)
{
    Canvas canvas(QSize(10, 22), ratio);
    QPainter& p = canvas.painter();
    const int x = 2, size = 6;
    const std::array<int, 3> tops{1, 8, 15};
    for (int top : tops)
        pinHousing(p, QRect(x, top, size, size));
    const int first = full ? tops[0] : tops[1];
    jumperCap(p, QRect(x - 1, first - 1, size + 2, size + 7 + 2));
    return canvas.pixmap();
}

ImageList pinPairList(QSize size, int pairs, qreal ratio)
{
    QList<QPixmap> pictures;
    for (int value = 0; value < (1 << pairs); ++value) {
        Canvas canvas(size, ratio);
        pinPairRow(canvas.painter(), QRect(QPoint(0, 0), size), pairs, value, true);
        pictures.append(canvas.pixmap());
    }
    return ImageList(pictures);
}

ImageList dipSwitchList(qreal ratio)
{
    return ImageList({dipSwitch(true, false, ratio), dipSwitch(true, true, ratio),
                      dipSwitch(false, false, ratio), dipSwitch(false, true, ratio)});
}

ImageList rotarySwitchList(qreal ratio)
{
    QList<QPixmap> pictures;
    for (int digit = 0; digit < 16; ++digit)
        pictures.append(rotarySwitch(digit, ratio));
    return ImageList(pictures);
}

const QColor kCounterCap(0x28, 0x68, 0xE0);
const QColor kClearCap(0xE8, 0x60, 0x10);
const QColor kResetCap(0xD8, 0x18, 0x18);
const QColor kNoiseCap(0xF4, 0xCC, 0x00);

ImageList countList(qreal ratio)
{
    return ImageList({pushButton(QSize(17, 30), kCounterCap, false, ratio),
                      pushButton(QSize(17, 30), kCounterCap, true, ratio),
                      pushButton(QSize(30, 17), kClearCap, false, ratio),
                      pushButton(QSize(30, 17), kClearCap, true, ratio)});
}

ImageList resetList(qreal ratio)
{
    return ImageList({pushButton(QSize(31, 25), kResetCap, false, ratio),
                      pushButton(QSize(31, 25), kResetCap, true, ratio)});
}

ImageList noiseList(qreal ratio)
{
    return ImageList({pushButton(QSize(22, 31), kNoiseCap, false, ratio),
                      pushButton(QSize(22, 31), kNoiseCap, true, ratio)});
}

ImageList jumperList(qreal ratio)
{
    return ImageList({duplexJumper(true, ratio), duplexJumper(false, ratio)});
}

QPixmap paintCpuPins(QSize size, int position, qreal ratio)
{
    Canvas canvas(size, ratio);
    pinPairRow(canvas.painter(), QRect(QPoint(0, 0), size), 2, position & 3, true);
    return canvas.pixmap();
}

} // namespace

const ImageList& ilsDIP1()
{
    static const auto& list = *new ImageList(dipSwitchList(screenPixelRatio()));
    return list;
}

const ImageList& ilsDIP2()
{
    static const auto& list = *new ImageList(pinPairList(QSize(18, 31), 2, screenPixelRatio()));
    return list;
}

const ImageList& ilsDIP3()
{
    static const auto& list = *new ImageList(pinPairList(QSize(25, 31), 3, screenPixelRatio()));
    return list;
}

const ImageList& ilsRSW()
{
    static const auto& list = *new ImageList(rotarySwitchList(screenPixelRatio()));
    return list;
}

const ImageList& ilsCount()
{
    static const auto& list = *new ImageList(countList(screenPixelRatio()));
    return list;
}

const ImageList& ilsRESET()
{
    static const auto& list = *new ImageList(resetList(screenPixelRatio()));
    return list;
}

const ImageList& ilsNOISE()
{
    static const auto& list = *new ImageList(noiseList(screenPixelRatio()));
    return list;
}

const ImageList& ilsJumper()
{
    static const auto& list = *new ImageList(jumperList(screenPixelRatio()));
    return list;
}

QPixmap cpuPins(QSize size, int position)
{
    return cached(sizeKey("cpuPins", size) + QString::number(position),
                  [&](qreal ratio) { return paintCpuPins(size, position, ratio); });
}

void parts::addSwitchPictures(QList<NamedPicture>& into, qreal ratio)
{
    addList(into, "ilsDIP1", dipSwitchList(ratio));
    addList(into, "ilsDIP2", pinPairList(QSize(18, 31), 2, ratio));
    addList(into, "ilsDIP3", pinPairList(QSize(25, 31), 3, ratio));
    addList(into, "ilsRSW", rotarySwitchList(ratio));
    addList(into, "ilsCount", countList(ratio));
    addList(into, "ilsRESET", resetList(ratio));
    addList(into, "ilsNOISE", noiseList(ratio));
    addList(into, "ilsJumper", jumperList(ratio));
    for (int position = 0; position < 4; ++position)
        into.append({QStringLiteral("cpuPins 18x31 %1").arg(position),
                     paintCpuPins(QSize(18, 31), position, ratio)});
}

} // namespace korvid::pictures
