#include "resources/strobe_pictures.h"
#include "resources/circuit_symbols.h"
#include "resources/drawing_fonts.h"
#include "resources/palette.h"
#include "resources/picture_scale.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

// The eight timing pictures of the strobe explanation window, drawn in the
// style of the circuit diagrams: black on white, the chip as a box with its
// name on a black plate, key words in red. Each shows, from the top: the
// chip with SSA and SSB tied low or high and its strobe outputs; the timing
// chart of Do0-Do15, STB1, STB2 and Di0-Di15 with the sampling point; the
// bit time T_BPS; the time arrow; and two lines of notes.
//
// The order of DI sampling and DO update follows SSA: low samples DI first
// and updates DO one T_BPS later (DO changes while STB1 is high); high
// updates DO first and samples DI two T_BPS later. SSB decides STB2: low
// gives it only as a handshake, when the previous sample has surely reached
// the center; high gives it at every scan.

namespace korvid::pictures {
namespace {

using symbols::arrowHead;
using symbols::line;
using symbols::text;

constexpr QSize kSize(282, 326);
// What the window shows of a picture: its last two pixel columns and rows
// lie under the window's border, so the drawing keeps inside this part.
constexpr QSize kShown(280, 324);

// A text that breaks off the guide lines it crosses: paper under its box.
void clearText(QPainter& p, QPointF at, const QString& s, const QFont& font, Qt::Alignment align,
               const QColor& colour)
{
    p.fillRect(anchoredTextBox(at, s, font, align).toAlignedRect(), kPaper);
    text(p, at, s, font, align, colour);
}

// ---------------------------------------------------------------- layout

// Rows of the chart: the high and low levels of each signal.
constexpr double kDoHigh = 94.5, kDoLow = 108.5;
constexpr double kStb1High = 121.5, kStb1Low = 133.5;
constexpr double kStb2High = 147.5, kStb2Low = 159.5;
constexpr double kDiHigh = 172.5, kDiLow = 186.5;
constexpr double kChartLeft = 52.0, kChartRight = 274.0;
constexpr double kBit = 40.0; // one T_BPS

// A bus (sixteen lines drawn as one band) changing at each x of `changes`,
// with the texts of its values between the changes.
void bus(QPainter& p, double high, double low, std::initializer_list<double> changes,
         std::initializer_list<QString> values, std::initializer_list<QColor> fills)
{
    const double mid = (high + low) / 2.0;
    const double slope = 4.0;
    std::vector<double> xs{kChartLeft};
    for (double x : changes)
        xs.push_back(x);
    xs.push_back(kChartRight);
    const std::vector<QString> texts(values);
    const std::vector<QColor> colours(fills);
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        const double a = xs[i] + (i == 0 ? 0.0 : slope);
        const double b = xs[i + 1] - (i + 2 == xs.size() ? 0.0 : slope);
        QPolygonF shape;
        shape << QPointF(a, high) << QPointF(b, high);
        if (i + 2 != xs.size())
            shape << QPointF(b + slope, mid);
        shape << QPointF(b, low) << QPointF(a, low);
        if (i != 0)
            shape << QPointF(a - slope, mid);
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(i < colours.size() ? colours[i] : kPaper);
        p.drawPolygon(shape);
        p.restore();
        line(p, {QPointF(a, high), QPointF(b, high)});
        line(p, {QPointF(a, low), QPointF(b, low)});
        // a value's text keeps inside its stretch between two changes
        if (i < texts.size() && !texts[i].isEmpty())
            drawAnchoredText(p, QPointF((a + b) / 2.0, mid + 0.5), texts[i], japaneseFont(10),
                             Qt::AlignHCenter | Qt::AlignVCenter, kInk,
                             QRectF(a, high, b - a, low - high));
    }
    // the crossings
    for (size_t i = 1; i + 1 < xs.size(); ++i) {
        const double x = xs[i];
        line(p, {QPointF(x - slope, high), QPointF(x + slope, low)});
        line(p, {QPointF(x - slope, low), QPointF(x + slope, high)});
    }
}

// A strobe low except for a pulse from rise to fall; dashed when the pulse
// comes only under a condition.
void strobe(QPainter& p, double high, double low, double rise, double fall, bool conditional)
{
    line(p, {QPointF(kChartLeft, low), QPointF(rise, low)});
    line(p, {QPointF(fall, low), QPointF(kChartRight, low)});
    const Qt::PenStyle style = conditional ? Qt::DashLine : Qt::SolidLine;
    line(p, {QPointF(rise, low), QPointF(rise, high), QPointF(fall, high), QPointF(fall, low)},
         kInk, style, conditional ? 1.0 : 1.4);
    if (conditional)
        line(p, {QPointF(rise, low), QPointF(fall, low)}, kInk, Qt::SolidLine);
}

// A dimension arrow from x1 to x2 at y with its text under it.
void dimension(QPainter& p, double x1, double x2, double y, const QString& label)
{
    line(p, {QPointF(x1 + 1, y), QPointF(x2 - 1, y)}, kInk);
    arrowHead(p, QPointF(x1, y), QPointF(-1, 0), kInk, 5.0);
    arrowHead(p, QPointF(x2, y), QPointF(1, 0), kInk, 5.0);
    text(p, QPointF((x1 + x2) / 2.0, y + 3), label, latinFont(9, false, true),
         Qt::AlignHCenter | Qt::AlignTop);
}

// The chip block: the chip with SSA and SSB tied low or high on the left
// and the strobe outputs on the right.
void chipBlock(QPainter& p, const QString& chip, bool ssaHigh, bool ssbHigh)
{
    const QRectF box(68.5, 8.5, 92, 60);
    p.save();
    p.setPen(QPen(kInk, 2.0));
    p.setBrush(kPaper);
    p.drawRect(box);
    const QRectF plate(box.left() + 8, box.center().y() - 11, box.width() - 16, 22);
    p.setPen(Qt::NoPen);
    p.setBrush(kChipBlack);
    p.drawRoundedRect(plate, 2, 2);
    p.restore();
    text(p, plate.center() + QPointF(0, 0.5), chip,
         latinFont(chip.size() > 5 ? 10 : 12, true, true), Qt::AlignHCenter | Qt::AlignVCenter,
         Qt::white);

    const QFont pinFont = latinFont(9, false, true);
    const double ys[2] = {21.5, 55.5};
    const bool high[2] = {ssaHigh, ssbHigh};
    const char* const inputs[2] = {"SSA", "SSB"};
    for (int i = 0; i < 2; ++i) {
        const double y = ys[i];
        text(p, QPointF(box.left() + 4, y), QString::fromLatin1(inputs[i]), pinFont);
        line(p, {QPointF(box.left(), y), QPointF(40.5, y)});
        if (high[i]) {
            // tied to VCC
            line(p, {QPointF(40.5, y), QPointF(40.5, y - 6)});
            line(p, {QPointF(34.5, y - 6), QPointF(46.5, y - 6)});
            text(p, QPointF(40.5, y - 8), QStringLiteral("VCC"), latinFont(8, false, true),
                 Qt::AlignHCenter | Qt::AlignBottom);
        } else {
            // tied to ground
            line(p, {QPointF(40.5, y), QPointF(40.5, y + 5)});
            line(p, {QPointF(33.5, y + 5), QPointF(47.5, y + 5)});
            line(p, {QPointF(36.5, y + 8), QPointF(44.5, y + 8)});
            line(p, {QPointF(39.5, y + 11), QPointF(41.5, y + 11)});
        }
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawEllipse(QPointF(40.5, y), 2.0, 2.0);
        p.restore();
        text(p, QPointF(28, y), high[i] ? QStringLiteral("H") : QStringLiteral("L"),
             latinFont(13, true), Qt::AlignRight | Qt::AlignVCenter, kNoteRed);
    }

    const char* const outputs[2] = {"STB1", "STB2"};
    const char* const roles[2] = {"DO更新", "DI取り込み"};
    for (int i = 0; i < 2; ++i) {
        const double y = ys[i];
        text(p, QPointF(box.right() - 4, y), QString::fromLatin1(outputs[i]), pinFont,
             Qt::AlignRight | Qt::AlignVCenter);
        line(p, {QPointF(box.right(), y), QPointF(box.right() + 14, y)});
        // the gold test pin the strobe comes out on
        p.save();
        p.setPen(QPen(kGoldDark, 1.0));
        p.setBrush(kGold);
        p.drawEllipse(QPointF(box.right() + 18, y), 4.0, 4.0);
        p.restore();
        text(p, QPointF(box.right() + 26, y - 6), QString::fromLatin1(outputs[i]),
             latinFont(10, true));
        text(p, QPointF(box.right() + 26, y + 7), QString::fromUtf8(roles[i]), japaneseFont(10));
    }
}

// The notes, one line on each switch, the key words in braces (red).
QString ssaNote(bool high)
{
    return high ? QStringLiteral("SSA＝H：{DO更新}が先、{2T_BPS後}に{DI取り込み}")
                : QStringLiteral("SSA＝L：{DI取り込み}が先、{1T_BPS後}に{DO更新}");
}

QString ssbNote(bool high)
{
    return high ? QStringLiteral("SSB＝H：STB2は{毎スキャン}出力")
                : QStringLiteral("SSB＝L：STB2は{ハンドシェーク}（前回DI到達後）");
}

// One font for the notes of every picture: the largest, up to 13 pixels,
// with which every line fits the width.
QFont noteFont(double width)
{
    double pixels = 13;
    auto fits = [&](double px) {
        for (bool high : {false, true})
            if (markedTextWidth(ssaNote(high), japaneseFont(px)) > width ||
                markedTextWidth(ssbNote(high), japaneseFont(px)) > width)
                return false;
        return true;
    };
    while (pixels > 9 && !fits(pixels))
        pixels -= 0.5;
    return japaneseFont(pixels);
}

// Picture `number` (1 to 8).
QPixmap strobePicture(int number)
{
    const bool zlk40 = number > 4;
    const int code = (number - 1) % 4;
    const bool ssaHigh = (code & 1) != 0;
    const bool ssbHigh = (code & 2) != 0;

    QImage image = blankPicture(kSize, screenPixelRatio(), kPaper, QImage::Format_RGB32);
    image.fill(kPaper);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QPen(kInk, 1.0));
    p.drawRect(QRectF(0.5, 0.5, kShown.width() - 1, kShown.height() - 1));

    chipBlock(p, zlk40 ? QStringLiteral("ZLK40") : QStringLiteral("ZLK10/ZLK20"), ssaHigh, ssbHigh);
    line(p, {QPointF(6, 78.5), QPointF(kShown.width() - 6, 78.5)}, kGuide);

    // the times: DI sampled at `sample` (STB2 rises there), DO changing at
    // `update` inside the STB1 pulse; the old data get room for their text
    // before the first change
    const double first = ssaHigh ? 108.0 : 92.0;
    const double sample = ssaHigh ? first + 2 * kBit : first;
    const double update = ssaHigh ? first : first + kBit;

    const QFont rowFont = latinFont(10, true, true);
    text(p, QPointF(6, (kDoHigh + kDoLow) / 2), QStringLiteral("Do0-15"), rowFont);
    text(p, QPointF(6, (kStb1High + kStb1Low) / 2), QStringLiteral("STB1"), rowFont);
    text(p, QPointF(6, (kStb2High + kStb2Low) / 2), QStringLiteral("STB2"), rowFont);
    text(p, QPointF(6, (kDiHigh + kDiLow) / 2), QStringLiteral("Di0-15"), rowFont);

    // guides at the two events
    for (double x : {sample, update})
        line(p, {QPointF(x, 86), QPointF(x, 214)}, kGuide, Qt::DotLine);

    bus(p, kDoHigh, kDoLow, {update + 4}, {QStringLiteral("旧データ"), QStringLiteral("新データ")},
        {kPaper, kBusFill});
    strobe(p, kStb1High, kStb1Low, update - 4, update + 26, false);
    strobe(p, kStb2High, kStb2Low, sample, sample + 14, !ssbHigh);
    // what brings STB2, after its pulse and the later guide where there is
    // room, else before the pulse; a guide it crosses breaks off under it
    const QString when =
        ssbHigh ? QStringLiteral("毎スキャン") : QStringLiteral("ハンドシェーク時のみ");
    const QFont whenFont = japaneseFont(10);
    const double whenWidth = QFontMetricsF(whenFont).horizontalAdvance(when);
    const double after = std::max(sample + 18, update + 6);
    const bool roomAfter = after + whenWidth < kShown.width() - 8;
    const double whenLeft = std::round(roomAfter ? after : sample - 4 - whenWidth);
    clearText(p, QPointF(whenLeft, (kStb2High + kStb2Low) / 2), when, whenFont,
              Qt::AlignLeft | Qt::AlignVCenter, kNoteRed);
    bus(p, kDiHigh, kDiLow, {sample - 20, sample + 60},
        {QString(), QStringLiteral("有効"), QString()}, {kPaper, kBusFill, kPaper});

    // the sampling point on the DI lines
    const double diMid = (kDiHigh + kDiLow) / 2;
    line(p, {QPointF(sample, kStb2High), QPointF(sample, kDiLow + 8)}, kNoteRed, Qt::DashLine);
    p.save();
    p.setPen(QPen(kNoteRed, 1.2));
    p.setBrush(kPaper);
    p.drawEllipse(QPointF(sample, diMid), 3.5, 3.5);
    p.restore();
    clearText(p, QPointF(sample, kDiLow + 11), QStringLiteral("取り込み点"), japaneseFont(10),
              Qt::AlignHCenter | Qt::AlignTop, kNoteRed);

    // the bit time between the two events
    const double dimensionY = 214.5;
    if (ssaHigh) {
        dimension(p, first, first + kBit, dimensionY, QStringLiteral("T_BPS"));
        dimension(p, first + kBit, first + 2 * kBit, dimensionY, QStringLiteral("T_BPS"));
    } else {
        dimension(p, first, first + kBit, dimensionY, QStringLiteral("T_BPS"));
    }

    // the passing of time
    const double timeY = 242.5;
    line(p, {QPointF(kChartLeft, timeY), QPointF(kChartRight - 4, timeY)}, kInk, Qt::SolidLine,
         1.4);
    arrowHead(p, QPointF(kChartRight, timeY), QPointF(1, 0), kInk, 8.0);
    text(p, QPointF(kChartRight - 10, timeY - 3), QStringLiteral("時間"), japaneseFont(11),
         Qt::AlignRight | Qt::AlignBottom);

    // two lines of notes
    // the notes' box as far from the shown right edge as from the left
    const QRectF notes(5.5, 258.5, kShown.width() - 11, 60);
    p.save();
    p.setPen(QPen(kGuide, 1.0));
    p.setBrush(QColor(0xFA, 0xFA, 0xF6));
    p.drawRect(notes);
    p.restore();
    const QFont font = noteFont(notes.width() - 10);
    drawMarkedText(p, QPointF(notes.left() + 5, notes.top() + 18), ssaNote(ssaHigh), font);
    drawMarkedText(p, QPointF(notes.left() + 5, notes.top() + 42), ssbNote(ssbHigh), font);
    p.end();
    return QPixmap::fromImage(image);
}

} // namespace

QImage paintStrobePicture(int number)
{
    if (number < 1 || number > 8)
        return {};
    return strobePicture(number).toImage();
}

const ImageList& ilsPellam()
{
    static const ImageList* list = [] {
        QList<QPixmap> pictures;
        for (int number = 1; number <= 8; ++number)
            pictures.append(strobePicture(number));
        return new ImageList(std::move(pictures));
    }();
    return *list;
}

} // namespace korvid::pictures
