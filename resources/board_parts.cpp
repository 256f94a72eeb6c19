/*
 * Provides the drawing pieces that the board pictures share: a pixmap cache keyed by name and
 * screen ratio, shading helpers, and parts such as pins, pin housings, jumper caps, chip bodies,
 * cable tubes and ribbons. Many parts ask isFine whether the painter's device has at least
 * kFineFromRatio device pixels per logical pixel; if so they draw rounded shapes with lines one
 * device pixel wide, and otherwise they paint whole logical pixels with fillRect. pinPairRow
 * builds a header row from pinHousing, jumperCap and marking. paintBoardPictures collects every
 * subject's pictures by calling the five add functions in turn.
 */
#include "resources/board_parts.h"

#include <QHash>
#include <QPaintDevice>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <array>

namespace korvid::pictures::parts {

// ---------------------------------------------------------------- canvas

QPixmap cached(const QString& key, const std::function<QPixmap(qreal ratio)>& draw)
{
    // A function-local static, so it is created on the first call only. Entries are never removed,
    // so the cache keeps one pixmap for every distinct key and ratio ever asked for.
    static auto* cache = new QHash<QString, QPixmap>();
    const qreal ratio = screenPixelRatio();
    const QString ratioKey = key + QStringLiteral("@") + QString::number(ratio);
    auto it = cache->constFind(ratioKey);
    if (it != cache->constEnd())
        return *it;
    // draw is handed the same ratio that went into the key, so the stored picture always matches
    // the key it is filed under.
    QPixmap picture = draw(ratio);
    cache->insert(ratioKey, picture);
    return picture;
}

QString sizeKey(const char* what, QSize size)
{
    // Each arg fills the lowest remaining placeholder in turn, so sizeKey("oscillator", QSize(12,
    // 8)) gives "oscillator:12x8".
    return QStringLiteral("%1:%2x%3").arg(QLatin1String(what)).arg(size.width()).arg(size.height());
}

void addList(QList<NamedPicture>& into, const char* name, const ImageList& list)
{
    // Pictures are fetched by the numbers 1 to count(), the same numbers that go into their names,
    // so a list of four gives "name 1" to "name 4". An empty list adds nothing.
    for (int n = 1; n <= list.count(); ++n)
        into.append({QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(n), list.picture(n)});
}

// ---------------------------------------------------------------- shading

void frameRect(QPainter& p, const QRect& r, const QColor& c)
{
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), c);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), c);
    // The side columns start one row below the top and are two rows shorter than r. The corner
    // pixels, already painted by the top and bottom rows, are not painted twice, which matters for
    // translucent colours.
    p.fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), c);
    p.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), c);
}

void roundedBody(QPainter& p, const QRectF& r, double radius, const QBrush& fill,
                 const QColor& outline)
{
    p.save();
    p.setPen(outline.isValid() ? QPen(outline, 1.0) : QPen(Qt::NoPen));
    p.setBrush(fill);
    // Insetting by half a pixel puts the centre of the one-pixel pen on the outer ring of r's
    // pixels. The outline then covers those pixels instead of straddling r's edge.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.restore();
}

QLinearGradient vertical(const QRectF& r, std::initializer_list<std::pair<double, QColor>> stops)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    for (const auto& [at, colour] : stops)
        g.setColorAt(at, colour);
    return g;
}

QLinearGradient horizontal(const QRectF& r, std::initializer_list<std::pair<double, QColor>> stops)
{
    QLinearGradient g(r.topLeft(), r.topRight());
    for (const auto& [at, colour] : stops)
        g.setColorAt(at, colour);
    return g;
}

void shadedDisc(QPainter& p, QPointF centre, double radius, const QColor& colour,
                const QColor& outline, double shine)
{
    // The focal point sits up and to the left of the centre, by 0.4 and 0.45 of the radius, which
    // puts the brightest spot at the top left.
    QRadialGradient g(centre, radius, centre - QPointF(radius * 0.4, radius * 0.45));
    // shine scales the highlight. At 1.0 it gives lighter(170); at 0.35 it gives 100 + 24.5,
    // truncated to lighter(124); at 0 the colour is left as it is.
    g.setColorAt(0.0, colour.lighter(static_cast<int>(100 + 70 * shine)));
    g.setColorAt(0.55, colour);
    g.setColorAt(1.0, colour.darker(150));
    p.save();
    p.setPen(outline.isValid() ? QPen(outline, 1.0) : QPen(Qt::NoPen));
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

// ---------------------------------------------------------------- fine detail

bool isFine(const QPainter& p)
{
    // A painter without a device, for example one not yet begun, counts as not fine. Ratios of 1.5
    // and 2 are fine; 1.25 is not.
    return p.device() != nullptr && p.device()->devicePixelRatioF() >= kFineFromRatio;
}

qreal fineLine(const QPainter& p)
{
    return isFine(p) ? 1.0 / p.device()->devicePixelRatioF() : 1.0;
}

void boxBody(QPainter& p, const QRect& r, const QBrush& fill, const QColor& frame, double radius)
{
    if (isFine(p)) {
        roundedBody(p, r, radius, fill, frame);
        return;
    }
    p.fillRect(r, fill);
    frameRect(p, r, frame);
}

namespace {

// The pixel font: 3 (N: 4) by 5 pixels, one pixel apart.
void pixelText(QPainter& p, QPoint topLeft, const QString& text, const QColor& colour)
{
    // Built once. Each glyph is five row strings in which '#' marks a filled pixel; glyphs are
    // three columns wide, except 'N', which has four.
    static const QHash<QChar, std::array<const char*, 5>> glyphs = {
        {QLatin1Char('O'), {".#.", "#.#", "#.#", "#.#", ".#."}},
        {QLatin1Char('N'), {"#..#", "##.#", "#.##", "#..#", "#..#"}},
        {QLatin1Char('0'), {"###", "#.#", "#.#", "#.#", "###"}},
        {QLatin1Char('1'), {".#.", "##.", ".#.", ".#.", "###"}},
        {QLatin1Char('2'), {"##.", "..#", ".#.", "#..", "###"}},
        {QLatin1Char('3'), {"##.", "..#", ".#.", "..#", "##."}},
    };
    int x = topLeft.x();
    for (const QChar ch : text) {
        const auto it = glyphs.constFind(ch);
        if (it == glyphs.constEnd()) {
            // A character without a glyph paints nothing and moves the pen on by 3 pixels.
            x += 3;
            continue;
        }
        int width = 0;
        for (int row = 0; row < 5; ++row) {
            const char* line = (*it)[row];
            for (int col = 0; line[col] != '\0'; ++col) {
                if (line[col] == '#')
                    p.fillRect(QRect(x + col, topLeft.y() + row, 1, 1), colour);
                // A glyph's width is its longest row, and one blank column follows it. "ON" puts
                // 'O' in columns 0 to 2 and 'N' in columns 4 to 7.
                width = std::max(width, col + 1);
            }
        }
        x += width + 1;
    }
}

// The outline letters of text, their ink fitted to box: as high as the box,
// as wide as their own shape makes them at that height but no wider than the
// box, centred in it.
void outlineText(QPainter& p, const QRectF& box, const QString& text, const QColor& colour)
{
    QPainterPath letters;
    // The text is laid out at 20 pixels only to get its shape. The path is rescaled to the box
    // below, so this size does not set the final size.
    letters.addText(0.0, 0.0, latinFont(20, true, true), text);
    const QRectF ink = letters.boundingRect();
    // Text with no ink, such as an empty string or only spaces, draws nothing. This also keeps the
    // divisions by ink's height and width below from dividing by zero.
    if (ink.isEmpty())
        return;
    // The height always fills the box; the width is the natural width at that scale, cut to the
    // box width. For ink 30 by 15 in an 8 by 5 box, the scale is 1/3 and the natural width 10, so
    // width becomes 8 and the horizontal scale 8/30.
    const double scale = box.height() / ink.height();
    const double width = std::min(ink.width() * scale, box.width());
    QTransform fit;
    fit.translate(box.center().x() - width / 2.0, box.top());
    fit.scale(width / ink.width(), scale);
    // QTransform applies these steps to points in the reverse order of the calls. First the ink's
    // top left moves to the origin, then the ink is scaled, then it is moved to start at the box's
    // top, centred across the box.
    fit.translate(-ink.left(), -ink.top());
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(fit.map(letters));
    p.restore();
}

} // namespace

void marking(QPainter& p, QPoint topLeft, const QString& text, const QColor& colour)
{
    // The box is markingWidth(text) by 5, the footprint of the pixel font, so a marking takes the
    // same room in both modes.
    if (isFine(p))
        outlineText(p, QRectF(topLeft, QSizeF(markingWidth(text), 5)), text, colour);
    else
        pixelText(p, topLeft, text, colour);
}

int markingWidth(const QString& text)
{
    int width = 0;
    // Each character counts its glyph width plus one gap, and the last gap is dropped. "ON" gives
    // 4 + 5 - 1 = 8; an empty text gives 0 through the max.
    for (const QChar ch : text)
        width += (ch == QLatin1Char('N') ? 4 : 3) + 1;
    return std::max(0, width - 1);
}

// ---------------------------------------------------------------- pins

void goldPin(QPainter& p, const QRect& r)
{
    if (isFine(p)) {
        // a square pin tip: lit on its top and left faces, shaded on the
        // others, its edges one screen pixel wide
        const QRectF f(r);
        const double line = fineLine(p);
        // The diagonal gradient lights the face from the top left and darkens it towards the
        // bottom right.
        QLinearGradient face(f.topLeft(), f.bottomRight());
        face.setColorAt(0.0, kGoldLight);
        face.setColorAt(0.45, kGold);
        face.setColorAt(1.0, kGoldDark);
        p.fillRect(f, face);
        // The lit top and left edges stop one line short of the far corners, and the dark bottom
        // and right edges start one line in. The top-right and bottom-left corner squares
        // therefore keep the face gradient where light and shade meet.
        p.fillRect(QRectF(f.left(), f.top(), f.width() - line, line), kGoldLight);
        p.fillRect(QRectF(f.left(), f.top(), line, f.height() - line), kGoldLight);
        p.fillRect(QRectF(f.left() + line, f.bottom() - line, f.width() - line, line), kGoldDark);
        p.fillRect(QRectF(f.right() - line, f.top() + line, line, f.height() - line), kGoldDark);
        return;
    }
    p.fillRect(r, kGold);
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), kGoldLight);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), kGoldLight);
    // Only pins wider or taller than 2 pixels get a dark edge. A 2 by 2 pin keeps its lit top row
    // and left column, plus one gold pixel at the bottom right.
    if (r.width() > 2)
        p.fillRect(QRect(r.left() + 1, r.bottom(), r.width() - 1, 1), kGoldDark);
    if (r.height() > 2)
        p.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 1), kGoldDark);
}

void silverLead(QPainter& p, const QRect& r, bool upright)
{
    const QRectF f(r);
    p.fillRect(r, upright ? horizontal(f, {{0.0, kPinLight}, {1.0, kPinDark}})
                          : vertical(f, {{0.0, kPinLight}, {1.0, kPinDark}}));
}

void pinHousing(QPainter& p, const QRect& r)
{
    boxBody(p, r, QColor(0x2C, 0x2C, 0x2E), QColor(0x08, 0x08, 0x08), 1.2);
    const double line = fineLine(p);
    const double inset = isFine(p) ? 1.5 : 1.0; // clear of the rounded corners
    // The highlight sits one logical row below the top edge, inside the frame, and is one fine
    // line high.
    p.fillRect(QRectF(r.left() + inset, r.top() + 1, r.width() - 2 * inset, line),
               QColor(0x48, 0x48, 0x4C));
    const int pin = r.width() >= 7 ? 3 : 2;
    // Housings 7 or wider get a 3-pixel pin, smaller ones a 2-pixel pin, centred by integer
    // halving. In a 9-pixel housing the pin starts 3 pixels in.
    goldPin(p, QRect(r.left() + (r.width() - pin) / 2, r.top() + (r.height() - pin) / 2, pin, pin));
}

void jumperCap(QPainter& p, const QRect& r)
{
    const QColor black(0x0C, 0x0C, 0x0C);
    const QColor shine(0x4A, 0x4A, 0x4E);
    const QColor shade(0x30, 0x30, 0x34);
    const QColor slot(0x3A, 0x3A, 0x3E);
    // Only caps at least 14 tall and 5 wide get a grip slot, which stays four pixels clear of each
    // end.
    const bool grip = r.height() >= 14 && r.width() >= 5;
    if (!isFine(p)) {
        p.fillRect(r, black);
        frameRect(p, r, QColor(0x8A, 0x8A, 0x8A));
        // the shine of the cap's top face and its grip slot
        p.fillRect(QRect(r.left() + 1, r.top() + 1, r.width() - 2, 2), shine);
        p.fillRect(QRect(r.left() + 1, r.top() + 1, 1, r.height() - 2), shade);
        if (grip)
            p.fillRect(QRect(r.left() + r.width() / 2, r.top() + 4, 1, r.height() - 8), slot);
        return;
    }
    // Fine: the top face's shine fading down, the shaded left side one
    // screen pixel wide, and the grip slot a groove with a lit edge.
    const QRectF f(r);
    const double line = fineLine(p);
    // The gradient covers only the top 4 logical pixels. The default pad spread carries its last
    // stop, black, down the rest of the cap.
    roundedBody(p, f, 1.6,
                vertical(QRectF(f.left(), f.top(), f.width(), 4.0),
                         {{0.0, shine.lighter(115)}, {0.5, shine}, {1.0, black}}),
                QColor(0x8A, 0x8A, 0x8A));
    p.fillRect(QRectF(f.left() + 1.0, f.top() + 2.0, line, f.height() - 4.0), shade);
    if (grip) {
        // The groove sits in the same column as the whole-pixel slot, r.left() + r.width() / 2,
        // using integer halving.
        const QRectF groove(f.left() + r.width() / 2, f.top() + 4.0, 1.0, f.height() - 8.0);
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x00, 0x00, 0x00));
        p.drawRoundedRect(groove, 0.5, 0.5);
        p.fillRect(QRectF(groove.right(), groove.top() + 0.5, line, groove.height() - 1.0), slot);
        p.restore();
    }
}

void pinPairRow(QPainter& p, const QRect& area, int pairs, int value, bool bitLabels)
{
    const int margin = 1;
    // The width left after the margins is shared between the pairs, less one pixel each for
    // spacing, and held between 4 and 9. For 25 pixels and 3 pairs: housing (25 - 2 + 1) / 3 - 1 =
    // 7, pitch (25 - 2 - 7) / 2 = 8, used 23, left 1.
    const int housing = std::clamp((area.width() - 2 * margin + 1) / pairs - 1, 4, 9);
    const int pitch = pairs > 1 ? (area.width() - 2 * margin - housing) / (pairs - 1) : 0;
    const int used = (pairs - 1) * pitch + housing;
    const int left = area.left() + (area.width() - used) / 2;

    int top = area.top();
    // Labels need room for both housings plus 12 rows. Column 0 is labelled pairs - 1, its bit
    // number, and top then moves down 7 rows, past the 5-row digits.
    if (bitLabels && area.height() >= 2 * housing + 12) {
        for (int col = 0; col < pairs; ++col) {
            const QString label = QString::number(pairs - 1 - col);
            const int x = left + col * pitch + (housing - markingWidth(label)) / 2;
            marking(p, QPoint(x, top + 1), label, Qt::white);
        }
        top += 7;
    }
    const int rows = area.bottom() + 1 - top;
    // The gap between the two housings is a third of the spare rows, at least 2, and the pair is
    // centred in what is left. For 31 rows with labels: rows 24, gap 3, upper 10, lower 20.
    const int gap = std::max(2, (rows - 2 * housing) / 3);
    const int upper = top + (rows - 2 * housing - gap) / 2;
    const int lower = upper + housing + gap;

    for (int col = 0; col < pairs; ++col) {
        const int x = left + col * pitch;
        // Column 0 reads the highest bit. With 3 pairs and value 5 (binary 101), columns 0 and 2
        // are capped and column 1 is not.
        const bool set = ((value >> (pairs - 1 - col)) & 1) != 0;
        pinHousing(p, QRect(x, upper, housing, housing));
        pinHousing(p, QRect(x, lower, housing, housing));
        // The cap is painted after both housings and reaches one pixel past them at the top and
        // bottom. With upper 10, lower 20 and housing 7 it covers rows 9 to 27.
        if (set)
            jumperCap(p, QRect(x, upper - 1, housing, lower + housing - upper + 2));
    }
}

// ---------------------------------------------------------------- chips

QLinearGradient packageGradient(const QRectF& body)
{
    return vertical(body, {{0.0, kChipTop}, {0.12, kChipBlack}, {1.0, kChipBottom}});
}

void chipBody(QPainter& p, const QRect& body, double radius)
{
    roundedBody(p, body, radius, packageGradient(body), QColor(0x00, 0x00, 0x00));
}

void pinRow(QPainter& p, int from, int to, int pitch, int pinWidth, const QRect& strip,
            bool upright)
{
    // to is an exclusive end: a pin is drawn only while it fits wholly before it. From 10 to 20
    // with pitch 3 and width 2, pins land at 10, 13 and 16.
    for (int at = from; at + pinWidth <= to; at += pitch) {
        if (upright)
            silverLead(p, QRect(at, strip.top(), pinWidth, strip.height()), true);
        else
            silverLead(p, QRect(strip.left(), at, strip.width(), pinWidth), false);
    }
}

// ---------------------------------------------------------------- cables

void strokeCable(QPainter& p, const QPainterPath& path, double width)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    // The same path is stroked three times. First the full width in the outline colour, then the
    // body two pixels narrower, leaving a one-pixel dark edge on each side, then a thin shine
    // moved 0.8 up and to the left.
    p.setPen(QPen(kCableOutline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(kCableBody, width - 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(kCableShine, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path.translated(-0.8, -0.8));
    p.restore();
}

void wirePair(QPainter& p, const QRect& r, const QColor& colour, bool across)
{
    if (!isFine(p)) {
        const QRect first = across ? QRect(r.left(), r.top(), r.width(), 1)
                                   : QRect(r.left(), r.top(), 1, r.height());
        p.fillRect(first, colour);
        p.fillRect(first.translated(across ? 0 : 1, across ? 1 : 0), colour.darker(125));
        return;
    }
    // a round wire in its insulation: lit along its upper (left) side,
    // shaded down into the valley to the next wire
    const QRectF f(r);
    const std::initializer_list<std::pair<double, QColor>> round = {{0.1, colour.lighter(140)},
                                                                    {0.4, colour},
                                                                    {0.65, colour.darker(125)},
                                                                    {0.9, colour.darker(230)}};
    p.fillRect(f, across ? vertical(f, round) : horizontal(f, round));
}

void ribbon(QPainter& p, const QRect& band)
{
    p.fillRect(band, QColor(0x5C, 0x5E, 0x62));
    // Each wire takes two rows, starting one row below the top, and the loop stops once a wire's
    // second row would reach the bottom row. A band of rows 0 to 9 gets wires at rows 1, 3, 5 and
    // 7, with rows 0 and 9 left grey.
    for (int y = band.top() + 1, wire = 0; y + 1 < band.bottom(); y += 2, ++wire) {
        const QColor colour = wire == 0 ? QColor(0xC8, 0x2C, 0x2C) : QColor(0xC4, 0xC8, 0xCC);
        wirePair(p, QRect(band.left(), y, band.width(), 2), colour, true);
    }
    // A translucent overlay, darkened at both ends and lightened a little left of the middle,
    // gives the arch along the band's length.
    QLinearGradient arch(band.topLeft(), band.topRight());
    arch.setColorAt(0.0, QColor(0, 0, 0, 90));
    arch.setColorAt(0.45, QColor(255, 255, 255, 50));
    arch.setColorAt(1.0, QColor(0, 0, 0, 90));
    p.fillRect(band, arch);
}

void ribbonPlug(QPainter& p, const QRect& r)
{
    boxBody(p, r, horizontal(r, {{0.0, QColor(0x50, 0x50, 0x54)}, {1.0, QColor(0x1C, 0x1C, 0x1E)}}),
            QColor(0x06, 0x06, 0x06), 1.5);
    const double line = fineLine(p);
    // Moves the line to the middle of its logical pixel. A half-pixel line moves by 0.25; a
    // whole-pixel line does not move.
    const double middle = (1.0 - line) / 2.0; // the line in the middle of its pixel
    const bool upright = r.height() > r.width();
    if (upright)
        p.fillRect(QRectF(r.left() + r.width() / 2 + middle, r.top() + 2, line, r.height() - 4),
                   QColor(0x70, 0x70, 0x74));
    else
        p.fillRect(QRectF(r.left() + 2, r.top() + r.height() / 2 + middle, r.width() - 4, line),
                   QColor(0x70, 0x70, 0x74));
}

} // namespace korvid::pictures::parts

namespace korvid::pictures {

QList<NamedPicture> paintBoardPictures(qreal ratio)
{
    QList<NamedPicture> all;
    parts::addSwitchPictures(all, ratio);
    parts::addLampPictures(all, ratio);
    parts::addCablePictures(all, ratio);
    parts::addMotorPictures(all, ratio);
    parts::addComponentPictures(all, ratio);
    return all;
}

} // namespace korvid::pictures
