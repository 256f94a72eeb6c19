/*
 * Paints the board's pictures at run time with QPainter, each on a Canvas: an image at the
 * screen's device pixel ratio with a painter already begun on it. Helpers in the anonymous
 * namespace draw single parts. The ils functions build each list of state pictures once and keep
 * it for the program's life, with each picture's position in the list standing for one state of
 * the part. The size-parameterised drawings go through cached, which files each result under its
 * name, size and current ratio. paintBoardGround paints straight into the caller's painter instead
 * of an image.
 */
#include "resources/board_pictures.h"
#include "resources/drawing_fonts.h"
#include "resources/picture_scale.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

// All drawings are made here with QPainter, in logical pixels, on images at
// the screen's device pixel ratio. Small parts are laid out on whole logical
// pixels (fillRect on integer rectangles) so they stay crisp at any whole
// ratio; round parts use antialiasing. Light falls from the top left.

namespace korvid::pictures {
namespace {

constexpr double kPi = std::numbers::pi;

// ---------------------------------------------------------------- colours

const QColor kBoardGreen(0x00, 0x80, 0x00);
const QColor kChipBlack(0x1A, 0x1A, 0x1C);
const QColor kPinLight(0xE4, 0xE6, 0xE8);
const QColor kPinDark(0x8C, 0x90, 0x94);
const QColor kBeige(0xE8, 0xDC, 0xB0);
const QColor kBeigeLight(0xF6, 0xEE, 0xD2);
const QColor kBeigeShade(0xB4, 0xA6, 0x78);
const QColor kBeigeEdge(0x6E, 0x62, 0x3E);
// kGold, kGoldLight and kGoldDark are the face, the lit edge and the shaded edge of every gold pin
// and contact.
const QColor kGold(0xD0, 0xA6, 0x2A);
const QColor kGoldLight(0xFF, 0xE7, 0x8A);
const QColor kGoldDark(0x8A, 0x68, 0x10);
// The three cable colours are the outline, body and shine strokes of strokeCable, in that order.
const QColor kCableOutline(0x1E, 0x1F, 0x21);
const QColor kCableBody(0x4E, 0x53, 0x59);
const QColor kCableShine(0x8C, 0x93, 0x9B);

// ---------------------------------------------------------------- canvas

// A transparent (or filled) image of logical size `size` at the screen's
// device pixel ratio, with an antialiasing painter on it that draws in
// logical coordinates.
class Canvas {
  public:
    // The ratio is read from screenPixelRatio when the canvas is made, so a picture reflects the
    // screen ratio at the moment it is drawn.
    explicit Canvas(QSize size, const QColor& fill = Qt::transparent)
        : image_(blankPicture(size, screenPixelRatio(), fill))
    {
        // Painting begins in the constructor, so callers draw through painter() straight away,
        // with no set-up.
        painter_.begin(&image_);
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.setRenderHint(QPainter::TextAntialiasing);
    }
    QPainter& painter() { return painter_; }
    // The first call ends the painter so that the image holds every stroke. Later calls return the
    // same image, and anything painted through painter() after that does not reach it.
    QImage image()
    {
        if (painter_.isActive())
            painter_.end();
        return image_;
    }
    QPixmap pixmap() { return QPixmap::fromImage(image()); }

  private:
    // image_ is declared before painter_, so it exists before the constructor body begins painting
    // on it. It also outlives the painter, which ends any active painting when it is destroyed.
    QImage image_;
    QPainter painter_;
};

// Cache of the parameterised drawings, one per screen pixel ratio; never
// destroyed, so no pixmap outlives the application object at exit.
QPixmap cached(const QString& key, const std::function<QPixmap()>& draw)
{
    // Created once and never freed, so each distinct key and ratio keeps its pixmap for the rest
    // of the run.
    static auto* cache = new QHash<QString, QPixmap>();
    const QString ratioKey = key + QStringLiteral("@") + QString::number(screenPixelRatio());
    auto it = cache->constFind(ratioKey);
    if (it != cache->constEnd())
        return *it;
    // draw reads the ratio again through Canvas, so a drawing matches its key as long as the
    // screen ratio does not change in between.
    QPixmap picture = draw();
    cache->insert(ratioKey, picture);
    return picture;
}

QString sizeKey(const char* what, QSize size)
{
    // sizeKey("terminator", QSize(8, 24)) gives "terminator:8x24". Callers may append more, as
    // chipPackage does with the name.
    return QStringLiteral("%1:%2x%3").arg(QLatin1String(what)).arg(size.width()).arg(size.height());
}

// ---------------------------------------------------------------- helpers

// A one-pixel frame just inside r.
void frameRect(QPainter& p, const QRect& r, const QColor& c)
{
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), c);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), c);
    p.fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), c);
    p.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), c);
}

// A rounded shape filling exactly the pixels of r, outlined by a one-pixel
// line along its edge.
void roundedBody(QPainter& p, const QRectF& r, double radius, const QBrush& fill,
                 const QColor& outline)
{
    p.save();
    p.setPen(outline.isValid() ? QPen(outline, 1.0) : QPen(Qt::NoPen));
    p.setBrush(fill);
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

// The largest font (up to maxPixels) whose text fits the box, width by
// advance and height by the capital height.
QFont fittedFont(const QString& text, QSizeF box, int maxPixels, bool bold, bool condensed = false)
{
    // Tries every pixel size from maxPixels down to 7 and returns the first whose advance and
    // capital height both fit. If none fits, or maxPixels is 6 or less, the 6-pixel font is
    // returned even though it may overflow the box.
    for (int px = maxPixels; px > 6; --px) {
        QFont font = latinFont(px, bold, condensed);
        QFontMetricsF metrics(font);
        if (metrics.horizontalAdvance(text) <= box.width() && metrics.capHeight() <= box.height())
            return font;
    }
    return latinFont(6, bold, condensed);
}

// Text centred on a point by its capital height, on whole pixels.
void centredText(QPainter& p, QPointF centre, const QString& text, const QFont& font,
                 const QColor& colour)
{
    QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(text);
    // Rounding the left edge and the baseline to whole pixels keeps glyph edges from being split
    // across two pixels.
    const double x = std::round(centre.x() - width / 2.0);
    // The baseline lies half a capital height below the centre, so capitals reach equally above
    // and below it; descenders hang lower.
    const double baseline = std::round(centre.y() + metrics.capHeight() / 2.0);
    // save and restore keep the caller's font and pen.
    p.save();
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QPointF(x, baseline), text);
    p.restore();
}

// A tiny pixel font for markings too small for any outline font.
void pixelText(QPainter& p, QPoint topLeft, const QString& text, const QColor& colour)
{
    // Built once, with five row strings per glyph and '#' for a filled pixel. Glyphs are three
    // columns wide, except 'N', which has four.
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
            // Characters without a glyph paint nothing and advance the pen by 3 pixels.
            x += 3;
            continue;
        }
        int width = 0;
        for (int row = 0; row < 5; ++row) {
            const char* line = (*it)[row];
            for (int col = 0; line[col] != '\0'; ++col) {
                if (line[col] == '#')
                    p.fillRect(QRect(x + col, topLeft.y() + row, 1, 1), colour);
                width = std::max(width, col + 1);
            }
        }
        // One blank column follows each glyph, so "ON" fills columns 0 to 2 and 4 to 7 from
        // topLeft.
        x += width + 1;
    }
}

int pixelTextWidth(const QString& text)
{
    int width = 0;
    // Counts glyph width plus one gap per character, less the trailing gap: "ON" is 8, "2" is 3,
    // and an empty string is 0.
    for (const QChar ch : text)
        width += (ch == QLatin1Char('N') ? 4 : 3) + 1;
    return std::max(0, width - 1);
}

// A disc lit from the top left.
void shadedDisc(QPainter& p, QPointF centre, double radius, const QColor& colour,
                const QColor& outline, double shine = 1.0)
{
    // The focal point sits up and to the left by 0.4 and 0.45 of the radius, so the highlight
    // falls at the top left.
    QRadialGradient g(centre, radius, centre - QPointF(radius * 0.4, radius * 0.45));
    // shine 1.0 gives lighter(170). pushButton's pressed cap passes 0.35, which gives lighter(124)
    // after truncation.
    g.setColorAt(0.0, colour.lighter(static_cast<int>(100 + 70 * shine)));
    g.setColorAt(0.55, colour);
    g.setColorAt(1.0, colour.darker(150));
    p.save();
    p.setPen(outline.isValid() ? QPen(outline, 1.0) : QPen(Qt::NoPen));
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

// A gold pin end seen from above, filling r.
void goldPin(QPainter& p, const QRect& r)
{
    // Drawn on whole logical pixels. Lit rows run the full top and left; the dark bottom row and
    // right column start one pixel in, so the bottom-left and top-right corners stay lit.
    p.fillRect(r, kGold);
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), kGoldLight);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), kGoldLight);
    // Pins 2 pixels or less across skip the dark edge, so a 2 by 2 pin keeps one gold pixel at its
    // bottom right.
    if (r.width() > 2)
        p.fillRect(QRect(r.left() + 1, r.bottom(), r.width() - 1, 1), kGoldDark);
    if (r.height() > 2)
        p.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 1), kGoldDark);
}

// A silver pin or lead filling r, shaded across its width (or height).
void silverLead(QPainter& p, const QRect& r, bool upright)
{
    const QRectF f(r);
    // upright shades across the width, light on the left to dark on the right; otherwise it shades
    // across the height, from top to bottom.
    p.fillRect(r, upright ? horizontal(f, {{0.0, kPinLight}, {1.0, kPinDark}})
                          : vertical(f, {{0.0, kPinLight}, {1.0, kPinDark}}));
}

// ---------------------------------------------------------------- pin headers

// Pin-header geometry: one square black housing per pin with a gold pin in
// it; a jumper cap (black, with a grey rim and a shine on its top) covers
// two pins.
void pinHousing(QPainter& p, const QRect& r)
{
    // Fill, then a frame over the outer pixels, then a lighter row just inside the top of the
    // frame.
    p.fillRect(r, QColor(0x2C, 0x2C, 0x2E));
    frameRect(p, r, QColor(0x08, 0x08, 0x08));
    p.fillRect(QRect(r.left() + 1, r.top() + 1, r.width() - 2, 1), QColor(0x48, 0x48, 0x4C));
    // Housings 7 or wider get a 3-pixel pin, smaller ones 2. The 6-pixel housings of duplexJumper
    // get a 2-pixel pin at offset 2.
    const int pin = r.width() >= 7 ? 3 : 2;
    goldPin(p, QRect(r.left() + (r.width() - pin) / 2, r.top() + (r.height() - pin) / 2, pin, pin));
}

void jumperCap(QPainter& p, const QRect& r)
{
    p.fillRect(r, QColor(0x0C, 0x0C, 0x0C));
    frameRect(p, r, QColor(0x8A, 0x8A, 0x8A));
    // the shine of the cap's top face and its grip slot
    p.fillRect(QRect(r.left() + 1, r.top() + 1, r.width() - 2, 2), QColor(0x4A, 0x4A, 0x4E));
    // The darker column runs just inside the frame's left side, from the shine's first row down to
    // the row above the frame's bottom.
    p.fillRect(QRect(r.left() + 1, r.top() + 1, 1, r.height() - 2), QColor(0x30, 0x30, 0x34));
    // The grip slot needs a cap at least 14 tall and 5 wide. It runs down the middle column, from
    // 4 rows below the top to 4 rows above the bottom.
    if (r.height() >= 14 && r.width() >= 5)
        p.fillRect(QRect(r.left() + r.width() / 2, r.top() + 4, 1, r.height() - 8),
                   QColor(0x3A, 0x3A, 0x3E));
}

// A row of upright pin pairs; column 0 (the leftmost) is the highest bit of
// value; a set bit puts a cap on its pair. Bit numbers above the columns
// when there is room.
void pinPairRow(QPainter& p, const QRect& area, int pairs, int value, bool bitLabels)
{
    const int margin = 1;
    // For the 18 by 31 area of ilsDIP2 with 2 pairs: housing (18 - 2 + 1) / 2 - 1 = 7, pitch (18 -
    // 2 - 7) / 1 = 9, used 16, so the row starts at x = 1.
    const int housing = std::clamp((area.width() - 2 * margin + 1) / pairs - 1, 4, 9);
    // With a single pair the pitch is 0 and only one column is drawn.
    const int pitch = pairs > 1 ? (area.width() - 2 * margin - housing) / (pairs - 1) : 0;
    const int used = (pairs - 1) * pitch + housing;
    const int left = area.left() + (area.width() - used) / 2;

    int top = area.top();
    // Labels need room for both housings plus 12 rows; 31 rows with 7-pixel housings qualify,
    // since 26 are needed. Each label is its column's bit number, centred over the housing.
    if (bitLabels && area.height() >= 2 * housing + 12) {
        for (int col = 0; col < pairs; ++col) {
            const QString label = QString::number(pairs - 1 - col);
            const int x = left + col * pitch + (housing - pixelTextWidth(label)) / 2;
            pixelText(p, QPoint(x, top + 1), label, Qt::white);
        }
        // Moves below the 5-row digits, which have one blank row above and below them.
        top += 7;
    }
    const int rows = area.bottom() + 1 - top;
    // With 24 rows left and 7-pixel housings: gap max(2, 10 / 3) = 3, upper 7 + 3 = 10, lower 20.
    // The pair is thus centred in the rows below the labels.
    const int gap = std::max(2, (rows - 2 * housing) / 3);
    const int upper = top + (rows - 2 * housing - gap) / 2;
    const int lower = upper + housing + gap;

    for (int col = 0; col < pairs; ++col) {
        const int x = left + col * pitch;
        // Column 0 reads the highest bit, so value 2 with 2 pairs caps only the left pair.
        const bool set = ((value >> (pairs - 1 - col)) & 1) != 0;
        pinHousing(p, QRect(x, upper, housing, housing));
        pinHousing(p, QRect(x, lower, housing, housing));
        // The cap is drawn after both housings and overlaps them by a pixel above and below. With
        // upper 10, lower 20 and housing 7 it covers rows 9 to 27.
        if (set)
            jumperCap(p, QRect(x, upper - 1, housing, lower + housing - upper + 2));
    }
}

// ---------------------------------------------------------------- DIP switch

// One slide switch: a coloured body, "ON" printed at the on end, a dark
// channel and a white slider at the on or the off end.
QPixmap dipSwitch(bool upright, bool on)
{
    // Upright switches are 11 by 31 and red; lying ones are 31 by 11 and blue.
    const QSize size = upright ? QSize(11, 31) : QSize(31, 11);
    Canvas canvas(size);
    QPainter& p = canvas.painter();
    const QColor body = upright ? QColor(0xC8, 0x1E, 0x1E) : QColor(0x1E, 0x4E, 0xC8);
    const QRect all(QPoint(0, 0), size);
    // A gradient fill, then a dark frame over the outer pixels, then a light row just inside the
    // top.
    p.fillRect(all, vertical(all, {{0.0, body.lighter(125)}, {1.0, body.darker(115)}}));
    frameRect(p, all, body.darker(300));
    p.fillRect(QRect(1, 1, size.width() - 2, 1), body.lighter(150));

    const QColor channelColour(0x1C, 0x0A, 0x0A);
    const QColor slider(0xF6, 0xF6, 0xF6);
    const QColor sliderShade(0xA8, 0xA8, 0xA8);
    if (upright) {
        // Upright, "ON" fills rows 2 to 6, above the channel of rows 8 to 29, so the on end is the
        // top.
        pixelText(p, QPoint(2, 2), QStringLiteral("ON"), Qt::white);
        const QRect channel(2, 8, 7, 22);
        p.fillRect(channel, channelColour);
        p.fillRect(QRect(channel.left(), channel.top(), channel.width(), 1), Qt::black);
        // The 9-row knob covers rows 9 to 17 when on, next to "ON", or rows 20 to 28 when off.
        // Both positions lie inside the channel.
        const QRect knob(3, on ? 9 : 20, 5, 9);
        p.fillRect(knob, slider);
        p.fillRect(QRect(knob.left(), knob.bottom(), knob.width(), 1), sliderShade);
        p.fillRect(QRect(knob.right(), knob.top(), 1, knob.height()), sliderShade);
        // Ridges go on every second row, starting two rows below the knob's top and staying clear
        // of its last two rows. For the knob at row 9 that gives rows 11, 13 and 15.
        for (int y = knob.top() + 2; y < knob.bottom() - 1; y += 2)
            p.fillRect(QRect(knob.left() + 1, y, knob.width() - 2, 1), QColor(0xC4, 0xC4, 0xC4));
    } else {
        // Lying, the channel spans columns 2 to 20 and "ON" sits to its right at columns 22 to 29,
        // so the on end is the right.
        const QRect channel(2, 2, 19, 7);
        p.fillRect(channel, channelColour);
        p.fillRect(QRect(channel.left(), channel.top(), channel.width(), 1), Qt::black);
        pixelText(p, QPoint(22, 3), QStringLiteral("ON"), Qt::white);
        // The 9-column knob covers columns 11 to 19 when on, beside "ON", or columns 3 to 11 when
        // off.
        const QRect knob(on ? 11 : 3, 3, 9, 5);
        p.fillRect(knob, slider);
        p.fillRect(QRect(knob.left(), knob.bottom(), knob.width(), 1), sliderShade);
        p.fillRect(QRect(knob.right(), knob.top(), 1, knob.height()), sliderShade);
        // The same ridges as the upright knob, on columns instead of rows.
        for (int x = knob.left() + 2; x < knob.right() - 1; x += 2)
            p.fillRect(QRect(x, knob.top() + 1, 1, knob.height() - 2), QColor(0xC4, 0xC4, 0xC4));
    }
    return canvas.pixmap();
}

// ---------------------------------------------------------------- rotary switch

QPixmap rotarySwitch(int position)
{
    // A 26 by 34 body with the dial centred at (13, 15), leaving the lower rows free for the
    // solder tabs.
    Canvas canvas(QSize(26, 34));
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
    // A dark disc of radius 12 lies under a face of radius 11, leaving a one-pixel ring that the
    // pointer's tip reaches into.
    p.drawEllipse(centre, 12.0, 12.0);
    // The focal point up and to the left of the centre puts the brightest part of the face at the
    // top left.
    QRadialGradient face(centre, 11.0, centre - QPointF(3, 4));
    face.setColorAt(0.0, Qt::white);
    face.setColorAt(0.8, QColor(0xF2, 0xF2, 0xEE));
    face.setColorAt(1.0, QColor(0xC8, 0xC8, 0xC0));
    p.setBrush(face);
    p.drawEllipse(centre, 11.0, 11.0);

    static const QString digits = QStringLiteral("0123456789ABCDEF");
    // position picks one character of digits, 0 to 9 then A to F, so position 10 shows "A". The
    // text is moved half a pixel down.
    centredText(p, centre + QPointF(0.0, 0.5), digits.mid(position, 1), latinFont(13, true),
                Qt::black);

    // the pointer: a red wedge on the rim, its tip reaching into the ring
    const double angle = position * (2.0 * kPi / 16.0); // 0 at the top, clockwise
    // Screen y grows downwards, so angle 0 points up and growing angles turn clockwise. Position 4
    // gives dir (1, 0), pointing right; position 8 points down.
    const QPointF dir(std::sin(angle), -std::cos(angle));
    // side is dir turned a quarter turn, used to spread the wedge's base.
    const QPointF side(-dir.y(), dir.x());
    // The tip lies 12.2 from the centre, past the face's radius of 11 and into the dark ring. The
    // base is 7.6 out and 6.4 wide.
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
QPixmap pushButton(QSize size, const QColor& cap, bool pressed)
{
    Canvas canvas(size);
    QPainter& p = canvas.painter();
    // A button is tall when its height exceeds its width, and its leads then leave from the top
    // and bottom.
    const bool tall = size.height() > size.width();
    // The leads are half the difference between the sides plus 2, at most 4. Every size used here
    // (17 by 30, 30 by 17, 31 by 25, 22 by 31) gets 4; a square button would get 2.
    const int lead = std::min(4, std::abs(size.width() - size.height()) / 2 + 2);
    const QRect body = tall ? QRect(0, lead, size.width(), size.height() - 2 * lead)
                            : QRect(lead, 0, size.width() - 2 * lead, size.height());
    // leads
    if (tall) {
        // Each end gets two 3-pixel leads, each two columns in from its side of the body.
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
    // The plate lies one pixel inside the body. The ring between them is the black base that
    // frameRect later paints over.
    const QRect plate = body.adjusted(1, 1, -1, -1);
    {
        QLinearGradient steel(plate.topLeft(), plate.bottomRight());
        steel.setColorAt(0.0, QColor(0xDA, 0xDE, 0xE2));
        steel.setColorAt(1.0, QColor(0x7E, 0x84, 0x8A));
        p.fillRect(plate, steel);
    }
    // The frame comes before the rivets, which are 2 by 2 and sit one pixel in from each plate
    // corner; the -2 offsets allow for the rivet's own size at the right and bottom.
    frameRect(p, body, QColor(0x10, 0x10, 0x10));
    // rivets in the plate's corners
    for (QPoint c : {plate.topLeft() + QPoint(1, 1), plate.topRight() + QPoint(-2, 1),
                     plate.bottomLeft() + QPoint(1, -2), plate.bottomRight() + QPoint(-2, -2)})
        p.fillRect(QRect(c, QSize(2, 2)), QColor(0x50, 0x54, 0x58));

    const QPointF centre(body.left() + body.width() / 2.0, body.top() + body.height() / 2.0);
    // The cap radius is half the body's shorter side, less 3. The 17 by 30 counter button has a 17
    // by 22 body, giving a radius of 5.5.
    const double radius = std::min(body.width(), body.height()) / 2.0 - 3.0;
    // the black collar the cap moves in
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x0A, 0x0A, 0x0A));
    // The collar is 1.5 larger than the cap, so a dark ring shows around the cap in both states.
    p.drawEllipse(centre, radius + 1.5, radius + 1.5);
    if (pressed) {
        // Pressed, the cap moves 1 pixel down and right, shrinks by 0.5, and is drawn darker with
        // a weaker shine.
        shadedDisc(p, centre + QPointF(1.0, 1.0), radius - 0.5, cap.darker(145), cap.darker(300),
                   0.35);
    } else {
        // Released: first a translucent shadow offset down and right, then the cap half a pixel up
        // and to the left, then a highlight at the same offset from the centre as shadedDisc's
        // focal point.
        p.setBrush(QColor(0, 0, 0, 120));
        p.drawEllipse(centre + QPointF(1.2, 1.6), radius, radius);
        shadedDisc(p, centre - QPointF(0.5, 0.5), radius, cap, cap.darker(260), 1.0);
        // a small bright spot of light
        p.setBrush(QColor(255, 255, 255, 150));
        p.drawEllipse(centre - QPointF(radius * 0.4, radius * 0.45), radius * 0.25, radius * 0.2);
    }
    return canvas.pixmap();
}

// ---------------------------------------------------------------- LEDs

// A round LED seen from above. Lit: a white-hot core, the LED colour around
// it and a halo; unlit: dark and muted with a clear rim.
QPixmap led(const QColor& lit, const QColor& unlit, bool on)
{
    // The canvas is 15 by 16 with its centre at (7.5, 8.0), so the halo ellipse of 7.5 by 8
    // touches every edge.
    Canvas canvas(QSize(15, 16));
    QPainter& p = canvas.painter();
    const QPointF centre(7.5, 8.0);
    p.setPen(Qt::NoPen);
    if (on) {
        // The glow stays solid at alpha 200 out to 55 % of the radius, because the pad spread
        // repeats the first stop inwards; beyond that it fades to transparent at the edge.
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
    // The rim disc, radius 6.1, shows as a ring outside the lens, radius 5.1. It is a darker shade
    // of the lit colour when on and near black when off.
    p.drawEllipse(centre, 6.1, 6.1);
    // The gradient's radius of 5.4 is larger than the lens disc's 5.1, so its last stop falls just
    // outside the drawn lens.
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
    // The reflection sits up and to the left of the centre and is brighter when the LED is on.
    p.drawEllipse(QPointF(6.0, 6.4), 1.4, 1.1);
    return canvas.pixmap();
}

// ---------------------------------------------------------------- interrupt lamp

// A beacon lamp: a glass dome split into two halves on a black base, the
// left half INT0 (yellow), the right half INT1 (orange), "0" and "1" on the
// base below them.
QPixmap interruptLamp(bool int0, bool int1)
{
    Canvas canvas(QSize(36, 45));
    QPainter& p = canvas.painter();
    const QColor lit0(0xFF, 0xE0, 0x30);
    const QColor lit1(0xFF, 0x78, 0x10);
    const QColor dark(0x5A, 0x48, 0x2A);

    // The dome's straight sides stand at x 5 and 31, the divider at 18, the arc's centre at y 15
    // and the foot at 33. The arc radius is (31 - 5) / 2 = 13.
    const double left = 5.0, right = 31.0, mid = 18.0, dome = 15.0, foot = 33.0;
    const double radius = (right - left) / 2.0;

    // glow behind the lit halves
    p.setPen(Qt::NoPen);
    // Each lit half gets a soft glow centred in its half and clipped to it, so the yellow and
    // orange never mix across the divider.
    for (int half = 0; half < 2; ++half) {
        const bool on = half == 0 ? int0 : int1;
        if (!on)
            continue;
        const QColor colour = half == 0 ? lit0 : lit1;
        const QPointF c(half == 0 ? 11.0 : 25.0, 16.0);
        QRadialGradient glow(c, 17.0);
        QColor g = colour;
        g.setAlpha(170);
        glow.setColorAt(0.4, g);
        g.setAlpha(0);
        glow.setColorAt(1.0, g);
        p.save();
        p.setClipRect(half == 0 ? QRectF(0, 0, mid, 45) : QRectF(mid, 0, 36 - mid, 45));
        p.setBrush(glow);
        p.drawEllipse(c, 17.0, 17.0);
        p.restore();
    }

    QPainterPath shape;
    shape.moveTo(left, foot);
    shape.lineTo(left, dome);
    // The arc's box spans rows 2 to 28. Starting at 180 degrees, the left, with a negative sweep
    // runs clockwise over the top to the right side.
    shape.arcTo(QRectF(left, dome - radius, 2 * radius, 2 * radius), 180.0, -180.0);
    shape.lineTo(right, foot);
    shape.closeSubpath();

    // Both halves fill the same outline, each clipped to its side of x = 18 and given its own
    // gradient: white-hot to the lamp colour when lit, muted brown when not.
    for (int half = 0; half < 2; ++half) {
        const bool on = half == 0 ? int0 : int1;
        const QColor colour = half == 0 ? lit0 : lit1;
        const QRectF clip = half == 0 ? QRectF(0, 0, mid, 45) : QRectF(mid, 0, 36 - mid, 45);
        const QPointF core(half == 0 ? 11.5 : 24.5, 17.0);
        QRadialGradient glass(core, 14.0);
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
    // The reflection is clipped to the dome. Qt angles are in sixteenths of a degree,
    // counter-clockwise from three o'clock, so 100 to 150 degrees is the upper left.
    p.setClipPath(shape);
    p.setPen(QPen(QColor(255, 255, 255, 110), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(left + 3, dome - radius + 3, 2 * radius - 6, 2 * radius - 6), 100 * 16,
              50 * 16);
    p.restore();
    // The divider column is centred on x = 18 and runs from the dome's top to the foot.
    p.fillRect(QRectF(mid - 0.5, dome - radius, 1.0, foot - dome + radius),
               QColor(0x20, 0x18, 0x10));
    p.setPen(QPen(QColor(0x20, 0x18, 0x10), 1.0));
    p.setBrush(Qt::NoBrush);
    // The outline is stroked last, so it lies over both fills and the divider.
    p.drawPath(shape);

    // the base with the two numbers
    const QRectF base(2, 31, 32, 14);
    // The base starts at row 31, two rows above the dome's foot, so it covers the foot.
    roundedBody(p, base, 2.0,
                vertical(base, {{0.0, QColor(0x4A, 0x4A, 0x4E)}, {1.0, QColor(0x14, 0x14, 0x16)}}),
                QColor(0x05, 0x05, 0x05));
    const QFont font = latinFont(10, true);
    // Each number is centred under its half. It is bright in that half's colour when its interrupt
    // is set and grey otherwise.
    centredText(p, QPointF(10.5, 38.5), QStringLiteral("0"), font,
                int0 ? QColor(0xFF, 0xF0, 0x80) : QColor(0x80, 0x80, 0x80));
    centredText(p, QPointF(25.5, 38.5), QStringLiteral("1"), font,
                int1 ? QColor(0xFF, 0xB0, 0x60) : QColor(0x80, 0x80, 0x80));
    // A thin line on the base continues the divider between the two numbers.
    p.fillRect(QRect(18, 33, 1, 10), QColor(0x60, 0x60, 0x64));
    return canvas.pixmap();
}

// ---------------------------------------------------------------- duplex jumper

// Three pins in a column; the cap joins the upper two (full duplex) or the
// lower two (half duplex).
QPixmap duplexJumper(bool full)
{
    Canvas canvas(QSize(10, 22));
    QPainter& p = canvas.painter();
    const int x = 2, size = 6;
    // Three 6-pixel housings sit at rows 1, 8 and 15: seven rows apart, with one empty row between
    // neighbours.
    const std::array<int, 3> tops{1, 8, 15};
    for (int top : tops)
        pinHousing(p, QRect(x, top, size, size));
    const int first = full ? tops[0] : tops[1];
    // The cap starts a pixel above and to the left of its first housing and is 8 wide and 6 + 7 +
    // 2 = 15 tall, covering two housings and the row between. That is rows 0 to 14 for full duplex
    // and 7 to 21 for half.
    jumperCap(p, QRect(x - 1, first - 1, size + 2, size + 7 + 2));
    return canvas.pixmap();
}

// ---------------------------------------------------------------- cable ends

// The cable drawn as a tube: a dark outline, a grey body and a shine.
void strokeCable(QPainter& p, const QPainterPath& path, double width)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kCableOutline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(kCableBody, width - 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(kCableShine, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path.translated(-0.8, -0.8));
    p.restore();
}

// The plug: a metal tip (its right end at tipRight), a grey body with grip
// ridges, and a black boot (6 pixels) where the cable leaves it.
void cablePlug(QPainter& p, double tipRight, double centreY)
{
    // From right to left: the 6-wide metal tip ending at tipRight, the 20-wide body and the 6-wide
    // boot, 32 pixels in all. cableEnd repeats that 32 as bootLeft.
    const QRectF tip(tipRight - 6, centreY - 7, 6, 14);
    const QRectF body(tipRight - 26, centreY - 13, 20, 26);
    const double bootLeft = body.left() - 6;

    QPainterPath boot;
    // The boot narrows from 14 rows at the body to 8 rows at its left end. It starts one pixel
    // inside the body, so the body covers the seam.
    boot.moveTo(body.left() + 1, centreY - 7);
    boot.lineTo(bootLeft, centreY - 4);
    boot.lineTo(bootLeft, centreY + 4);
    boot.lineTo(body.left() + 1, centreY + 7);
    boot.closeSubpath();
    p.setPen(QPen(QColor(0x08, 0x08, 0x08), 1.0));
    p.setBrush(vertical(boot.boundingRect(),
                        {{0.0, QColor(0x44, 0x44, 0x48)}, {1.0, QColor(0x14, 0x14, 0x16)}}));
    p.drawPath(boot);

    // The tip is shaded from top to bottom. It has dark rows along its top and bottom, and a
    // groove along its middle starting 2 pixels in.
    p.fillRect(tip, vertical(tip, {{0.0, QColor(0xF4, 0xF6, 0xF8)},
                                   {0.45, QColor(0xB8, 0xBE, 0xC4)},
                                   {1.0, QColor(0x68, 0x6E, 0x74)}}));
    p.fillRect(QRectF(tip.left(), tip.top(), tip.width(), 1), QColor(0x50, 0x54, 0x58));
    p.fillRect(QRectF(tip.left(), tip.bottom() - 1, tip.width(), 1), QColor(0x40, 0x44, 0x48));
    p.fillRect(QRectF(tip.left() + 2, centreY - 0.5, tip.width() - 2, 1), QColor(0x50, 0x54, 0x58));

    // The body is drawn after the boot, so its rounded edge covers the boot's right end.
    roundedBody(p, body, 3.0,
                vertical(body, {{0.0, QColor(0x88, 0x8C, 0x92)},
                                {0.25, QColor(0x60, 0x64, 0x6A)},
                                {1.0, QColor(0x26, 0x28, 0x2C)}}),
                QColor(0x0C, 0x0C, 0x0E));
    // Three grip ridges sit 5, 9 and 13 pixels in from the body's left. Each is a dark column with
    // a light one beside it.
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
QPixmap cableEnd(bool upper, bool plugged)
{
    Canvas canvas(QSize(72, 120));
    QPainter& p = canvas.painter();
    // Plugged, the tip ends at the picture's right edge, x 72.
    const double tipRight = plugged ? 72.0 : 54.0;
    const double centreY = upper ? 15.0 : 105.0;
    // These are the same 32 pixels of tip, body and boot that cablePlug lays out.
    const double bootLeft = tipRight - 32.0;
    const double x = 16.0;

    QPainterPath path;
    if (upper) {
        // The cable begins two pixels inside the boot, so its round cap is hidden under it.
        path.moveTo(bootLeft + 2, centreY);
        // Both control points sit at the corner (x, centreY), bending the cable from horizontal to
        // vertical over 24 pixels.
        path.cubicTo(QPointF(x, centreY), QPointF(x, centreY), QPointF(x, centreY + 24));
        // The cable runs to y 124, past the 120-row picture, so its round cap lies outside and the
        // cable seems to go on below. The lower end starts at -4 for the same reason.
        path.lineTo(x, 124);
    } else {
        path.moveTo(x, -4);
        path.lineTo(x, centreY - 24);
        path.cubicTo(QPointF(x, centreY), QPointF(x, centreY), QPointF(bootLeft + 2, centreY));
    }
    // The cable is stroked first and the plug drawn over its end.
    strokeCable(p, path, 6.0);
    cablePlug(p, tipRight, centreY);
    return canvas.pixmap();
}

// ---------------------------------------------------------------- motor display

// A closed path walked by length, for the belt.
class Loop {
  public:
    // lengths_ holds, for each point, the path length from the first point up to it; length_ is
    // the running total.
    void add(QPointF point)
    {
        if (!points_.empty())
            length_ += std::hypot(point.x() - points_.back().x(), point.y() - points_.back().y());
        points_.push_back(point);
        lengths_.push_back(length_);
    }
    // Repeats the first point, so the last segment returns to the start and counts in length().
    // Points must already have been added.
    void close() { add(points_.front()); }
    double length() const { return length_; }

    QPointF at(double s) const
    {
        // Wraps s into the range from 0 up to the length. With a length of 100, s = 230 gives 30
        // and s = -30 gives 70. The loop must have a positive length.
        s = std::fmod(s, length_);
        if (s < 0)
            s += length_;
        // The first cumulative length greater than s ends the segment that holds s. Clamping the
        // index to 1..size-1 keeps both segment ends valid; s = 0, for example, falls in the first
        // segment.
        const auto it = std::upper_bound(lengths_.begin(), lengths_.end(), s);
        const size_t i =
            std::clamp<size_t>(static_cast<size_t>(it - lengths_.begin()), 1, points_.size() - 1);
        const double span = lengths_[i] - lengths_[i - 1];
        // A zero-length segment, from two equal points, yields its start point instead of dividing
        // by zero.
        const double t = span > 0 ? (s - lengths_[i - 1]) / span : 0.0;
        return points_[i - 1] + (points_[i] - points_[i - 1]) * t;
    }
    QPainterPath path() const
    {
        QPainterPath path;
        // The polyline through every point, closed. After close() the closing segment has zero
        // length.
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
    // The belt line lies 3.5 outside the pulley, half of the belt's 7-pixel stroke in
    // motorPicture, so the belt's inner edge meets the rim.
    double radius; // of the pulley itself
    double belt;   // of the belt's centre line around it
};

// Both pulleys sit on row 50, 174 pixels apart. The motor pulley's centre is also the centre of
// motorFace.
const Pulley kMotorPulley{{52.0, 50.0}, 15.0, 18.5};
const Pulley kWheelPulley{{226.0, 50.0}, 33.0, 36.5};

// The belt's centre line, clockwise on screen from the top run: a growing
// length means the top run moving right.
Loop beltLoop()
{
    const Pulley& a = kMotorPulley;
    const Pulley& b = kWheelPulley;
    const double d = b.centre.x() - a.centre.x();
    // (nx, ±ny) is the unit normal of the two outer tangent lines, shared by both circles. nx =
    // (18.5 - 36.5) / 174 ≈ -0.103, so ny ≈ 0.995.
    const double nx = (a.belt - b.belt) / d;
    const double ny = std::sqrt(1.0 - nx * nx);
    // Screen y grows downwards, so top, about -1.674 radians, points up and slightly left, to
    // where the upper run touches each pulley. bottom, about 1.674, is its mirror below.
    const double top = std::atan2(-ny, nx);
    const double bottom = std::atan2(ny, nx);
    Loop loop;
    auto arc = [&loop](const Pulley& pulley, double from, double to) {
        // Each step covers about 1.5 pixels of arc, with at least 8 steps. The wheel's arc of
        // about 3.35 radians at radius 36.5 gets 81 steps; the motor's arc of about 2.94 radians
        // at radius 18.5 gets 36.
        const int steps = std::max(8, static_cast<int>((to - from) * pulley.belt / 1.5));
        for (int i = 0; i <= steps; ++i) {
            const double angle = from + (to - from) * i / steps;
            loop.add(pulley.centre + QPointF(std::cos(angle), std::sin(angle)) * pulley.belt);
        }
    };
    // Growing angles turn clockwise on screen. The path goes round the wheel's right side from the
    // top tangent to the bottom one, along the straight lower run to the motor pulley, and round
    // its left side to angle top + 2π. close() then adds the upper run back to the first point.
    arc(b, top, bottom);
    arc(a, bottom, top + 2.0 * kPi);
    loop.close();
    return loop;
}

// The motor seen from its front: a steel flange with four bolts, the round
// housing with cooling ribs and the shaft boss.
void motorFace(QPainter& p)
{
    // The 92-pixel flange spans 6 to 98 across and 4 to 96 down, centred on the motor pulley at
    // (52, 50).
    const QRectF flange(6, 4, 92, 92);
    roundedBody(
        p, flange, 10.0,
        vertical(flange, {{0.0, QColor(0xA8, 0xAE, 0xB6)}, {1.0, QColor(0x5C, 0x62, 0x6A)}}),
        QColor(0x1C, 0x20, 0x24));
    const QPointF c = kMotorPulley.centre;
    // Four bolts sit 36 pixels out on each diagonal, each with a slot across its head.
    for (const QPointF offset :
         {QPointF(-36, -36), QPointF(36, -36), QPointF(-36, 36), QPointF(36, 36)}) {
        shadedDisc(p, c + offset, 4.0, QColor(0x9A, 0xA0, 0xA8), QColor(0x2A, 0x2E, 0x32));
        p.fillRect(QRectF(c.x() + offset.x() - 2.5, c.y() + offset.y() - 0.5, 5, 1),
                   QColor(0x30, 0x34, 0x38));
    }
    // housing with ribs
    p.setPen(QPen(QColor(0x12, 0x16, 0x1A), 1.0));
    p.setBrush(QColor(0x2E, 0x3A, 0x4C));
    // A housing of radius 40 carries 24 ribs from radius 28 to 38; the boss of radius 25 lies
    // inside the ribs.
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
    // Thirteen points run along the outer arc from `from` to `to`, then thirteen back along the
    // inner arc, so the polygon closes round the sector without crossing itself.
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

    // Windows run from 32 % of the radius out to 5 pixels inside the rim. Each covers 62 % of its
    // share of the turn, and the rest is split evenly on either side as spokes.
    const double inner = r * 0.32;
    const double outer = r - 5.0;
    const double step = 2.0 * kPi / windows;
    const double opening = step * 0.62;
    // With blur, eight translucent copies are drawn, spread evenly from the window's place to blur
    // radians further on; without blur, a single opaque copy. With blur 0.24 the copies are
    // shifted 0, about 0.034, and so on up to 0.24.
    const int copies = blur > 0 ? 8 : 1;
    p.setPen(Qt::NoPen);
    for (int k = 0; k < copies; ++k) {
        const double shift = copies > 1 ? blur * k / (copies - 1) : 0.0;
        QColor hole(0x1A, 0x1E, 0x24);
        hole.setAlpha(copies > 1 ? 70 : 255);
        p.setBrush(hole);
        for (int w = 0; w < windows; ++w) {
            // The -π/2 puts the first window at the top, and rotation and shift turn it clockwise
            // on screen.
            const double from = rotation + shift + w * step - kPi / 2.0 + (step - opening) / 2.0;
            p.drawPolygon(ringSector(c, inner, outer, from, from + opening));
        }
    }
    // hub and shaft
    shadedDisc(p, c, inner * 0.9, QColor(0x9A, 0xA0, 0xA8), QColor(0x30, 0x34, 0x38));
    p.setBrush(QColor(0x2A, 0x2E, 0x34));
    // The shaft radius is 40 % of the window's inner radius, at least 1.5.
    p.drawEllipse(c, std::max(1.5, inner * 0.4), std::max(1.5, inner * 0.4));
}

// Belt frame 0..2 of the running motor (speed < 0), or the standing motor
// and the speed groups 0..7 of the one-direction mode (speed >= 0).
QPixmap motorPicture(int frame, int speed)
{
    Canvas canvas(QSize(300, 101));
    QPainter& p = canvas.painter();
    const Loop loop = beltLoop();
    // The belt is about 522 pixels round: two runs of about 173 and arcs of about 122 and 54. That
    // gives 24 marks about 21.8 apart. spacing divides the length exactly, so the marks stay
    // evenly spaced across the closing point.
    const int marks = static_cast<int>(std::lround(loop.length() / 22.0));
    const double spacing = loop.length() / marks;
    // Three frames move the marks by one spacing, so a fourth frame would look like frame 0 and
    // the three frames loop seamlessly.
    const double shift = frame * spacing / 3.0;

    motorFace(p);

    // The one-direction mode turns the belt's top run to the left (the
    // frames counted down), so motion blur trails behind towards +s.
    const double blurAngle = speed > 0 ? speed * 0.06 : 0.0;
    // Each frame turns each pulley by a third of its window step: 2π/3 for the motor's 3 windows,
    // 2π/5 for the wheel's 5. After three frames both pulleys look as they did in frame 0.
    const double turn = 2.0 * kPi / 3.0 / 3.0; // a third of a window per frame
    // The blur grows by 0.06 radian per speed step. The motor pulley, with under half the wheel's
    // radius, gets twice the wheel's blur.
    pulley(p, kMotorPulley, 3, frame * turn, blurAngle * 2.0);
    pulley(p, kWheelPulley, 5, frame * (2.0 * kPi / 5.0) / 3.0, blurAngle);

    // speed lines around the wheel
    if (speed > 0) {
        p.save();
        p.setBrush(Qt::NoBrush);
        // Up to four arcs are drawn, starting 7 pixels beyond the belt line, each 3 pixels further
        // out and 40 lower in alpha. Each arc is drawn once above and once below the wheel's three
        // o'clock point, starting 20 degrees from it and sweeping 18 + 5 × speed degrees away.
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
    // A 7-pixel black stroke lies under a 5-pixel grey one, giving the belt a one-pixel dark edge
    // on each side.
    p.setPen(QPen(QColor(0x0C, 0x0C, 0x0C), 7.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(belt);
    p.setPen(QPen(QColor(0x3A, 0x3A, 0x3C), 5.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(belt);
    // its marks: short yellow dashes; at speed they smear behind
    const QColor markColour(0xFF, 0xD8, 0x20);
    for (int m = 0; m < marks; ++m) {
        // Each mark is a 6-pixel dash from s - 3 to s + 3 along the loop, with s measured from the
        // shifted start.
        const double s = shift + m * spacing;
        if (speed > 0) {
            // The smear starts at the dash's front end, s + 3, and runs on in the growing
            // direction for 3 + 2.2 × speed pixels. It is drawn in six pieces, far to near, with
            // alpha rising from 40 to 156, so it is most opaque next to the dash.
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
        // The gauge's bars are 11 rows high with one row between, stacked from the bottom. Bar 0
        // covers rows 82 to 92 and bar 6 rows 10 to 20.
        const QRect gauge(276, 5, 21, 91);
        p.fillRect(gauge, QColor(0x0C, 0x10, 0x0C));
        frameRect(p, gauge, QColor(0x00, 0x00, 0x00));
        const int bars = 7;
        const int bar = 11, gap = 1;
        for (int i = 0; i < bars; ++i) {
            const QRect r(gauge.left() + 3, gauge.bottom() - 3 - (i + 1) * (bar + gap) + gap + 1,
                          gauge.width() - 6, bar);
            // Bars 0 to 2 are green, 3 and 4 yellow, and 5 and 6 red. Bars below speed are lit and
            // the rest drawn very dark, so speed 7 lights all seven and speed 0 none.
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
QImage arrowPicture(int active)
{
    Canvas canvas(QSize(96, 24));
    QPainter& p = canvas.painter();
    const bool neutral = active < 0;
    // The outline runs on half-pixel coordinates, so its one-pixel pen covers whole pixels. The
    // shaft spans rows 6.5 to 17.5, and the right head runs from x 72.5 to its tip at 94.5.
    QPainterPath arrow;
    // The neutral arrow has a second head at the left, mirroring the right one; the pointing arrow
    // has a flat tail at x 2.5.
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

    // The neutral arrow has no chevrons.
    if (neutral)
        return canvas.image();
    // The chevrons are 18 pixels apart, each 6 wide and 7 tall, pointing right.
    const std::array<double, 4> xs{14.0, 32.0, 50.0, 68.0};
    for (int i = 0; i < 4; ++i) {
        QColor colour(0xD8, 0x98, 0x00);
        double width = 2.0;
        // (active + 3) % 4, below, is the chevron just left of the lit one, wrapping round. Active
        // 2 dims chevron 1, and active 0 dims chevron 3.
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

// ---------------------------------------------------------------- chips

// Pins along one side of a package body.
void pinRow(QPainter& p, int from, int to, int pitch, int pinWidth, const QRect& strip,
            bool upright)
{
    // to is exclusive: pins are placed while one still fits wholly before it. From 4 to 15 with
    // pitch 2 and width 1, pins land at 4, 6 and so on up to 14.
    for (int at = from; at + pinWidth <= to; at += pitch) {
        if (upright)
            silverLead(p, QRect(at, strip.top(), pinWidth, strip.height()), true);
        else
            silverLead(p, QRect(strip.left(), at, strip.width(), pinWidth), false);
    }
}

void chipBody(QPainter& p, const QRect& body, double radius)
{
    // A lighter band at the top fades into kChipBlack within 12 % of the height, then the body
    // darkens towards the bottom.
    roundedBody(p, body, radius,
                vertical(body, {{0.0, QColor(0x3A, 0x3A, 0x3E)},
                                {0.12, kChipBlack},
                                {1.0, QColor(0x0C, 0x0C, 0x0E)}}),
                QColor(0x00, 0x00, 0x00));
}

} // namespace

// ================================================================ image lists

// Each list is drawn on first use and kept for the program's life (never
// destroyed, like the cache above).

const ImageList& ilsDIP1()
{
    // Allocated once and never freed, so the list and its pixmaps live to the end of the program.
    // The order is upright off, upright on, lying off, lying on.
    static const auto& list = *new ImageList({dipSwitch(true, false), dipSwitch(true, true),
                                              dipSwitch(false, false), dipSwitch(false, true)});
    return list;
}

namespace {
ImageList pinPairList(QSize size, int pairs)
{
    QList<QPixmap> pictures;
    // Makes one picture per value from 0 to 2^pairs - 1, so a picture's index is the value its
    // caps show: 4 pictures for 2 pairs, 8 for 3.
    for (int value = 0; value < (1 << pairs); ++value) {
        Canvas canvas(size);
        pinPairRow(canvas.painter(), QRect(QPoint(0, 0), size), pairs, value, true);
        pictures.append(canvas.pixmap());
    }
    return ImageList(pictures);
}
} // namespace

const ImageList& ilsDIP2()
{
    static const auto& list = *new ImageList(pinPairList(QSize(18, 31), 2));
    return list;
}

const ImageList& ilsDIP3()
{
    // The 25 by 31 area with 3 pairs gives housings of 7, a pitch of 8 and a row starting at x 1.
    static const auto& list = *new ImageList(pinPairList(QSize(25, 31), 3));
    return list;
}

const ImageList& ilsRSW()
{
    static const auto& list = *new ImageList([] {
        QList<QPixmap> pictures;
        // Sixteen dials, each at the index of the digit it shows.
        for (int digit = 0; digit < 16; ++digit)
            pictures.append(rotarySwitch(digit));
        return ImageList(pictures);
    }());
    return list;
}

const ImageList& ilsCount()
{
    static const QColor counter(0x28, 0x68, 0xE0);
    static const QColor clear(0xE8, 0x60, 0x10);
    // A tall blue counter button and a wide orange clear button, each released and then pressed.
    static const auto& list = *new ImageList(
        {pushButton(QSize(17, 30), counter, false), pushButton(QSize(17, 30), counter, true),
         pushButton(QSize(30, 17), clear, false), pushButton(QSize(30, 17), clear, true)});
    return list;
}

const ImageList& ilsRESET()
{
    static const QColor cap(0xD8, 0x18, 0x18);
    // Released first, then pressed, as in the noise button list below.
    static const auto& list = *new ImageList(
        {pushButton(QSize(31, 25), cap, false), pushButton(QSize(31, 25), cap, true)});
    return list;
}

const ImageList& ilsNOISE()
{
    static const QColor cap(0xF4, 0xCC, 0x00);
    static const auto& list = *new ImageList(
        {pushButton(QSize(22, 31), cap, false), pushButton(QSize(22, 31), cap, true)});
    return list;
}

const ImageList& ilsLED_G()
{
    static const QColor lit(0x40, 0xFF, 0x30);
    static const QColor unlit(0x1C, 0x40, 0x1C);
    // Off first, then on, so the index is the LED's state.
    static const auto& list = *new ImageList({led(lit, unlit, false), led(lit, unlit, true)});
    return list;
}

const ImageList& ilsLED_R()
{
    static const QColor lit(0xFF, 0x28, 0x18);
    static const QColor unlit(0x4C, 0x14, 0x12);
    static const auto& list = *new ImageList({led(lit, unlit, false), led(lit, unlit, true)});
    return list;
}

const ImageList& ilsInt()
{
    // The index is int0 + 2 × int1: none, INT0, INT1, both.
    static const auto& list =
        *new ImageList({interruptLamp(false, false), interruptLamp(true, false),
                        interruptLamp(false, true), interruptLamp(true, true)});
    return list;
}

const ImageList& ilsJumper()
{
    // Full duplex first, then half.
    static const auto& list = *new ImageList({duplexJumper(true), duplexJumper(false)});
    return list;
}

const ImageList& ilsCable()
{
    // The upper end unplugged and plugged, then the lower end unplugged and plugged.
    static const auto& list = *new ImageList({cableEnd(true, false), cableEnd(true, true),
                                              cableEnd(false, false), cableEnd(false, true)});
    return list;
}

const ImageList& ilsMotor()
{
    static const auto& list = *new ImageList([] {
        QList<QPixmap> pictures;
        // Eleven pictures: the three running belt frames without a gauge, then the standing motor
        // with its gauge for speeds 0 to 7.
        for (int frame = 0; frame < 3; ++frame)
            pictures.append(motorPicture(frame, -1));
        for (int speed = 0; speed < 8; ++speed)
            pictures.append(motorPicture(0, speed));
        return ImageList(pictures);
    }());
    return list;
}

const ImageList& ilsTriangle()
{
    // 1-4 point right and run the light to the right when shown 1, 2, 3, 4;
    // 5-8 are their mirror images in reverse order, so that shown 8, 7, 6, 5
    // (the way the other direction counts) the light runs to the left.
    static const auto& list = *new ImageList([] {
        QList<QPixmap> pictures;
        for (int frame = 0; frame < 4; ++frame)
            pictures.append(QPixmap::fromImage(arrowPicture(frame)));
        // Index 4 holds the mirror of frame 3, down to index 7 with the mirror of frame 0;
        // mirrored(true, false) flips left to right. The ninth picture, the neutral arrow, needs
        // no mirror because its two heads match.
        for (int frame = 0; frame < 4; ++frame)
            pictures.append(QPixmap::fromImage(arrowPicture(3 - frame).mirrored(true, false)));
        pictures.append(QPixmap::fromImage(arrowPicture(-1)));
        return ImageList(pictures);
    }());
    return list;
}

// ================================================================ fixed drawings

QPixmap chipPackage(const QString& name, QSize size)
{
    // The key is the size key with the name appended, so each name and size is drawn once per
    // ratio. The lambda captures by reference and runs only within this call.
    return cached(sizeKey("chip", size) + name, [&] {
        Canvas canvas(size);
        QPainter& p = canvas.painter();
        const int shortSide = std::min(size.width(), size.height());
        // The lead length is a fourteenth of the shorter side, held between 2 and 6: a side of 40
        // gives 2, and 84 gives 6.
        const int lead = std::clamp(shortSide / 14, 2, 6);
        const QRect body(lead, lead, size.width() - 2 * lead, size.height() - 2 * lead);
        // Pins are 3 apart once the shorter side reaches 70, otherwise 2, and each is one pixel
        // narrower than the pitch so a gap shows between neighbours.
        const int pitch = shortSide >= 70 ? 3 : 2;
        const int pinWidth = pitch - 1;
        const int inset = std::max(3, shortSide / 12);
        // Pins run along all four sides, starting inset from the body's corners. The + 1 lets a
        // pin end on the body's last column.
        pinRow(p, body.left() + inset, body.right() - inset + 1, pitch, pinWidth,
               QRect(0, 0, size.width(), lead), true);
        pinRow(p, body.left() + inset, body.right() - inset + 1, pitch, pinWidth,
               QRect(0, body.bottom() + 1, size.width(), lead), true);
        pinRow(p, body.top() + inset, body.bottom() - inset + 1, pitch, pinWidth,
               QRect(0, 0, lead, size.height()), false);
        pinRow(p, body.top() + inset, body.bottom() - inset + 1, pitch, pinWidth,
               QRect(body.right() + 1, 0, lead, size.height()), false);
        chipBody(p, body, 1.5);
        // bevel line inside the package edge
        p.setPen(QPen(QColor(0x44, 0x44, 0x48), 1.0));
        p.setBrush(Qt::NoBrush);
        // The rectangle is inset by 2.5, so the one-pixel pen falls on whole pixels two in from
        // the body's edge.
        p.drawRect(QRectF(body).adjusted(2.5, 2.5, -2.5, -2.5));
        // pin-1 dot
        const double dot = std::max(1.5, body.width() / 16.0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xC8, 0xC8, 0xC8));
        // The pin-1 dot grows with the body, with a radius of at least 1.5, and sits 4 pixels plus
        // its radius in from the top-left corner.
        p.drawEllipse(QPointF(body.left() + 4.0 + dot, body.top() + 4.0 + dot), dot, dot);
        // The name may use up to 80 % of the width and 35 % of the height. Fitting starts from a
        // third of the body's height, but never below 8 pixels.
        const QFont font = fittedFont(name, QSizeF(body.width() * 0.8, body.height() * 0.35),
                                      std::max(8, body.height() / 3), true);
        centredText(p, QPointF(body.center()) + QPointF(0.5, 0.5), name, font, Qt::white);
        return canvas.pixmap();
    });
}

QPixmap oscillator(QSize size)
{
    return cached(sizeKey("oscillator", size), [&] {
        Canvas canvas(size);
        QPainter& p = canvas.painter();
        // The leads take a sixth of the height, between 2 and 4 pixels, below the can.
        const int leads = std::clamp(size.height() / 6, 2, 4);
        const QRectF can(0, 0, size.width(), size.height() - leads);
        // Two 2-pixel leads sit at 30 % and 70 % of the width. They start on the can's last row,
        // so the can, drawn after them, covers their tops.
        for (double x : {size.width() * 0.3, size.width() * 0.7})
            silverLead(
                p, QRect(static_cast<int>(x) - 1, static_cast<int>(can.bottom()) - 1, 2, leads + 1),
                true);
        // A radius of half the shorter side rounds the ends fully.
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
        // The rim is inset by up to 3 pixels, never more than half the radius. Its radius shrinks
        // by the same amount, so it follows the can's outline.
        const double inset = std::min(3.0, radius / 2.0);
        p.drawRoundedRect(can.adjusted(inset, inset, -inset, -inset), radius - inset,
                          radius - inset);
        return canvas.pixmap();
    });
}

QPixmap lineConnector(QSize size)
{
    return cached(sizeKey("lineConnector", size), [&] {
        Canvas canvas(size);
        QPainter& p = canvas.painter();
        const QRect block(QPoint(0, 0), size);
        p.fillRect(block, vertical(block, {{0.0, kBeigeLight}, {0.5, kBeige}, {1.0, kBeigeShade}}));
        frameRect(p, block, kBeigeEdge);
        // the opening, open to the left and dark, so that the connector's
        // name printed over it in white from (4, 7) reads well
        const int wall = std::max(3, size.height() / 9);
        const int back = std::max(2, size.width() / 16);
        // The top and bottom walls are a ninth of the height, at least 3; the back wall is a
        // sixteenth of the width, at least 2. The opening reaches the left edge.
        const QRect opening(0, wall, size.width() - back, size.height() - 2 * wall);
        p.fillRect(opening, QColor(0x1E, 0x1A, 0x14));
        // The opening gets a dark top row under the top wall and a lighter right column where it
        // meets the back wall.
        p.fillRect(QRect(opening.left(), opening.top(), opening.width(), 1),
                   QColor(0x08, 0x06, 0x04));
        p.fillRect(QRect(opening.right(), opening.top(), 1, opening.height()),
                   QColor(0x3A, 0x34, 0x28));
        // a row of gold contacts along the bottom of the opening, below the name
        const int contactY = opening.bottom() - 3;
        // Contacts of 2 by 3 are placed every 4 pixels from 3 pixels in, while one still ends
        // before the opening's last column. They fill the three rows above the opening's bottom
        // row.
        for (int x = opening.left() + 3; x + 2 <= opening.right() - 1; x += 4)
            goldPin(p, QRect(x, contactY, 2, 3));
        return canvas.pixmap();
    });
}

QPixmap cascadeConnector(QSize size)
{
    return cached(sizeKey("cascadeConnector", size), [&] {
        Canvas canvas(size);
        QPainter& p = canvas.painter();
        const QRect shroud(QPoint(0, 0), size);
        p.fillRect(shroud,
                   horizontal(shroud, {{0.0, kBeigeLight}, {0.6, kBeige}, {1.0, kBeigeShade}}));
        frameRect(p, shroud, kBeigeEdge);
        // The well lies 3 pixels inside the shroud, leaving 3-pixel walls; the key notch below
        // breaks the left wall at mid-height.
        const QRect well = shroud.adjusted(3, 3, -3, -3);
        p.fillRect(well, QColor(0x24, 0x20, 0x18));
        // the key notch in the left wall
        p.fillRect(QRect(0, size.height() / 2 - 3, 3, 6), QColor(0x24, 0x20, 0x18));
        // Pin rows are 4 apart, and the block of rows, 4 × rows - 2 tall, is centred in the well.
        // A 30-row well gets 7 rows, 26 tall, starting 2 rows in.
        const int rows = std::max(1, (well.height() - 1) / 4);
        const int top = well.top() + (well.height() - rows * 4 + 2) / 2;
        // Two columns of 2 by 2 pins, each a third of the spare width in from its side of the
        // well.
        const int gap = well.width() - 4;
        for (int r = 0; r < rows; ++r) {
            goldPin(p, QRect(well.left() + gap / 3, top + r * 4, 2, 2));
            goldPin(p, QRect(well.right() - gap / 3 - 1, top + r * 4, 2, 2));
        }
        return canvas.pixmap();
    });
}

namespace {
// A flat grey ribbon cable running left to right over band: one wire per
// two pixel rows, the first one red, shaded as if arching a little towards
// the viewer in the middle.
void ribbon(QPainter& p, const QRect& band)
{
    p.fillRect(band, QColor(0x5C, 0x5E, 0x62));
    // Wires start one row below the top and stop once their second row would reach the band's
    // bottom row, so the outer rows stay grey. A 10-row band gets four wires.
    for (int y = band.top() + 1, wire = 0; y + 1 < band.bottom(); y += 2, ++wire) {
        const QColor colour = wire == 0 ? QColor(0xC8, 0x2C, 0x2C) : QColor(0xC4, 0xC8, 0xCC);
        p.fillRect(QRect(band.left(), y, band.width(), 1), colour);
        p.fillRect(QRect(band.left(), y + 1, band.width(), 1), colour.darker(125));
    }
    QLinearGradient arch(band.topLeft(), band.topRight());
    arch.setColorAt(0.0, QColor(0, 0, 0, 90));
    arch.setColorAt(0.45, QColor(255, 255, 255, 50));
    arch.setColorAt(1.0, QColor(0, 0, 0, 90));
    p.fillRect(band, arch);
}

// A ribbon plug: a dark block with a latch and the cable clamp line.
void ribbonPlug(QPainter& p, const QRect& r)
{
    p.fillRect(r,
               horizontal(r, {{0.0, QColor(0x50, 0x50, 0x54)}, {1.0, QColor(0x1C, 0x1C, 0x1E)}}));
    frameRect(p, r, QColor(0x06, 0x06, 0x06));
    // A plug taller than wide gets a vertical clamp line down its middle, otherwise a horizontal
    // one; either stops 2 pixels short of each end.
    const bool upright = r.height() > r.width();
    if (upright)
        p.fillRect(QRect(r.left() + r.width() / 2, r.top() + 2, 1, r.height() - 4),
                   QColor(0x70, 0x70, 0x74));
    else
        p.fillRect(QRect(r.left() + 2, r.top() + r.height() / 2, r.width() - 4, 1),
                   QColor(0x70, 0x70, 0x74));
}
} // namespace

// The cascade cable: two plugs at the top, level with the cascade
// connectors, the ribbon between them, and its slack hanging down in a
// fold between the two boards to the picture's bottom.
QPixmap cascadeCable(QSize size)
{
    return cached(sizeKey("cascadeCable", size), [&] {
        Canvas canvas(size);
        QPainter& p = canvas.painter();
        // Plugs are a fifth of the width, at least 6, and up to 44 tall, but always at least 4
        // rows shorter than the picture.
        const int plugWidth = std::max(6, size.width() / 5);
        const int plugHeight = std::min(size.height() - 4, 44);
        const int top = 0;
        // the fold: the ribbon turned on its edge, its wires running down,
        // ending in a rounded turn
        const int foldWidth = std::max(8, size.width() * 3 / 8);
        // The fold starts at half the plug height and sits one pixel right of centre. Its height
        // leaves room for half the fold's width below it, so the rounded turn ends at the
        // picture's bottom edge.
        const QRect fold((size.width() - foldWidth) / 2 + 1, top + plugHeight / 2, foldWidth,
                         size.height() - plugHeight / 2 - foldWidth / 2);
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x5C, 0x5E, 0x62));
        p.drawEllipse(QRectF(fold.left(), fold.bottom() + 1 - foldWidth / 2.0, foldWidth, foldWidth));
        p.restore();
        p.fillRect(fold, QColor(0x5C, 0x5E, 0x62));
        // The fold's wires run down in pairs of columns, red first, as the ribbon's wires run in
        // pairs of rows.
        for (int x = fold.left() + 1, wire = 0; x + 1 < fold.right(); x += 2, ++wire) {
            const QColor colour = wire == 0 ? QColor(0xC8, 0x2C, 0x2C) : QColor(0xC4, 0xC8, 0xCC);
            p.fillRect(QRect(x, fold.top(), 1, fold.height()), colour);
            p.fillRect(QRect(x + 1, fold.top(), 1, fold.height()), colour.darker(125));
        }
        // A translucent shade, darkest at the top, where the fold passes under the ribbon.
        QLinearGradient shade(fold.topLeft(), fold.bottomLeft());
        shade.setColorAt(0.0, QColor(0, 0, 0, 110));
        shade.setColorAt(1.0, QColor(0, 0, 0, 20));
        p.fillRect(fold, shade);
        // The ribbon is painted after the fold, so its run lies over the fold's top; the plugs
        // come last, over the ribbon's ends.
        ribbon(p, QRect(plugWidth, top + 4, size.width() - 2 * plugWidth, plugHeight - 8));
        ribbonPlug(p, QRect(0, top, plugWidth, plugHeight));
        ribbonPlug(p, QRect(size.width() - plugWidth, top, plugWidth, plugHeight));
        return canvas.pixmap();
    });
}

QPixmap terminator(QSize size)
{
    return cached(sizeKey("terminator", size), [&] {
        Canvas canvas(size);
        QPainter& p = canvas.painter();
        // Both 2-pixel leads are centred and reach 2 rows into the body, which is drawn over them.
        const int leadX = size.width() / 2 - 1;
        const int lead = std::max(3, size.height() / 5);
        silverLead(p, QRect(leadX, 0, 2, lead + 2), true);
        silverLead(p, QRect(leadX, size.height() - lead - 2, 2, lead + 2), true);
        const QRectF body(1, lead, size.width() - 2, size.height() - 2 * lead);
        // The corner radius is 40 % of the body's shorter side.
        roundedBody(p, body, std::min(body.width(), body.height()) / 2.5,
                    horizontal(body, {{0.0, QColor(0xC8, 0xB4, 0x84)},
                                      {0.35, QColor(0xF4, 0xE6, 0xC0)},
                                      {1.0, QColor(0x9C, 0x88, 0x5C)}}),
                    QColor(0x5A, 0x4C, 0x2C));
        // 120 ohm: brown, red, brown, gold
        const std::array<QColor, 4> bands{QColor(0x70, 0x38, 0x18), QColor(0xD8, 0x18, 0x18),
                                          QColor(0x70, 0x38, 0x18), QColor(0xD8, 0xB0, 0x30)};
        const double h = body.height();
        // Each band is 2 rows high at a fixed fraction of the body's height, inset a pixel from
        // each side. Its gradient spans the whole body, so its shading lines up with the body's.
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
    });
}

QPixmap pulseTransformer(QSize size)
{
    return cached(sizeKey("pulseTransformer", size), [&] {
        Canvas canvas(size);
        QPainter& p = canvas.painter();
        // Leads take a seventh of the width on each side, at least 2 pixels.
        const int lead = std::max(2, size.width() / 7);
        const QRect body(lead, 0, size.width() - 2 * lead, size.height());
        for (int i = 0; i < 3; ++i) {
            // Three leads per side are centred at 1/6, 3/6 and 5/6 of the height; for 30 rows they
            // start at rows 4, 14 and 24.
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
        // cx lies half a pixel right of the body's centre. The coils run from 3.5 below the top to
        // 2.5 above the bottom, in three equal bumps.
        const double top = body.top() + 3.5, bottom = body.bottom() - 2.5;
        const double bump = (bottom - top) / 3.0;
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0xF0, 0xC0, 0x60), 1.2, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 3; ++i) {
            const double y = top + i * bump;
            // Left arcs start at the top and sweep clockwise through the right, and right arcs
            // sweep counter-clockwise through the left. Both coils therefore bulge towards the two
            // core lines between them.
            p.drawArc(QRectF(cx - 5.5 - bump / 2.0, y, bump, bump), 90 * 16, -180 * 16);
            p.drawArc(QRectF(cx + 5.5 - bump / 2.0, y, bump, bump), 90 * 16, 180 * 16);
        }
        p.setPen(QPen(QColor(0xE8, 0xE8, 0xE8), 1.0));
        p.drawLine(QPointF(cx - 1.0, top), QPointF(cx - 1.0, bottom));
        p.drawLine(QPointF(cx + 1.0, top), QPointF(cx + 1.0, bottom));
        return canvas.pixmap();
    });
}

QPixmap lineDriver(QSize size)
{
    return cached(sizeKey("lineDriver", size), [&] {
        Canvas canvas(size);
        QPainter& p = canvas.painter();
        const int lead = std::max(2, size.width() / 6);
        const QRect body(lead, 0, size.width() - 2 * lead, size.height());
        for (int i = 0; i < 4; ++i) {
            // Four 3-row leads per side, centred at 1/8, 3/8, 5/8 and 7/8 of the height.
            const int y = body.top() + body.height() * (2 * i + 1) / 8 - 1;
            silverLead(p, QRect(0, y, lead, 3), false);
            silverLead(p, QRect(body.right() + 1, y, lead, 3), false);
        }
        chipBody(p, body, 1.0);
        // the notch at the top and the pin-1 dot
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x50, 0x50, 0x54));
        // The lower half of a 6-pixel disc on the body's top edge shows as the notch; the dot
        // marks the top left.
        p.drawPie(QRectF(body.center().x() - 2.5, body.top() - 2.5, 6, 6), 180 * 16, 180 * 16);
        p.setBrush(QColor(0xB0, 0xB0, 0xB0));
        p.drawEllipse(QPointF(body.left() + 3.0, body.top() + 6.0), 1.3, 1.3);
        return canvas.pixmap();
    });
}

QPixmap strobePin(QSize size)
{
    return cached(sizeKey("strobePin", size), [&] {
        Canvas canvas(size);
        QPainter& p = canvas.painter();
        // The base takes the lower two fifths of the height, at least 4 rows. The pin is two
        // fifths of the width, at least 2, and runs from the top two rows into the base, painted
        // over it.
        const int baseHeight = std::max(4, size.height() * 2 / 5);
        const QRect base(0, size.height() - baseHeight, size.width(), baseHeight);
        p.fillRect(base, vertical(base, {{0.0, QColor(0x48, 0x48, 0x4C)},
                                         {1.0, QColor(0x10, 0x10, 0x12)}}));
        frameRect(p, base, QColor(0x00, 0x00, 0x00));
        const int pinWidth = std::max(2, size.width() * 2 / 5);
        const QRect pin((size.width() - pinWidth) / 2, 0, pinWidth, base.top() + 2);
        p.fillRect(pin, horizontal(pin, {{0.0, kGoldLight}, {0.4, kGold}, {1.0, kGoldDark}}));
        // A lit top row caps the pin.
        p.fillRect(QRect(pin.left(), 0, pin.width(), 1), kGoldLight);
        return canvas.pixmap();
    });
}

QPixmap serialInput(QSize size)
{
    return cached(sizeKey("serialInput", size), [&] {
        Canvas canvas(size);
        QPainter& p = canvas.painter();
        const int lead = std::max(2, size.height() / 6);
        const QRect body(0, lead, size.width(), size.height() - 2 * lead);
        // One lead per 5 pixels of width, at least 2, on both top and bottom; pitch and first
        // centre the row. For a width of 40: 7 leads, 5 apart, from x 4 to 35.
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
        // The dot sits at the bottom left of the body.
        p.drawEllipse(QPointF(body.left() + 3.5, body.bottom() - 2.5), 1.3, 1.3);
        // "SDI" is fitted inside the body, less 8 pixels across and 5 down, at up to 14 pixels.
        const QFont font = fittedFont(QStringLiteral("SDI"),
                                      QSizeF(body.width() - 8, body.height() - 5), 14, true);
        centredText(p, QPointF(body.center()) + QPointF(0.5, 0.5), QStringLiteral("SDI"), font,
                    Qt::white);
        return canvas.pixmap();
    });
}

QPixmap serialArrow(QSize size)
{
    return cached(sizeKey("serialArrow", size), [&] {
        Canvas canvas(size);
        QPainter& p = canvas.painter();
        const double w = size.width(), h = size.height();
        // The tip points left at x 0.5. The head is at most three quarters of the height long and
        // at most a quarter of the width, and the shaft is inset a fifth of the height at top and
        // bottom.
        const double head = std::min(h * 0.75, w / 4.0);
        const double shaft = h * 0.2;
        QPainterPath arrow;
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
        // The text room begins 55 % of the way into the head and ends 3 pixels from the right. The
        // condensed bold font gets up to 11 pixels.
        const QRectF room(head * 0.55, shaft, w - head * 0.55 - 3, h - 2 * shaft);
        const QFont font =
            fittedFont(text, QSizeF(room.width(), room.height() - 2), 11, true, true);
        centredText(p, room.center(), text, font, Qt::black);
        return canvas.pixmap();
    });
}

QPixmap cableCoil(QSize size)
{
    return cached(sizeKey("cableCoil", size), [&] {
        Canvas canvas(size);
        QPainter& p = canvas.painter();
        const double w = size.width(), h = size.height();
        // Loops are 8 pixels narrower than the picture and start at x 4. Each is a 3.2th of the
        // width high, but at least 6.
        const double loopWidth = w - 8.0;
        const double loopHeight = std::max(6.0, w / 3.2);
        const double left = 4.0;
        // There are at least 3 loop steps, more if steps of 70 % of a loop's height fit. step
        // spreads them so the last box ends 4 rows above the bottom, and loops + 1 boxes are
        // drawn.
        const int loops = std::max(3, static_cast<int>((h - loopHeight - 8) / (loopHeight * 0.7)));
        const double step = (h - loopHeight - 8) / loops;
        auto box = [&](int i) { return QRectF(left, 4.0 + i * step, loopWidth, loopHeight); };
        // back halves first, darker
        p.setBrush(Qt::NoBrush);
        // The upper, back half of each loop is drawn first, thin and dark, so the ends and front
        // halves lie over it.
        for (int i = 0; i <= loops; ++i) {
            p.setPen(QPen(kCableOutline, 4.0, Qt::SolidLine, Qt::RoundCap));
            p.drawArc(box(i), 0, 180 * 16);
            p.setPen(QPen(QColor(0x3A, 0x3E, 0x44), 2.0, Qt::SolidLine, Qt::RoundCap));
            p.drawArc(box(i), 0, 180 * 16);
        }
        // the two ends
        QPainterPath ends;
        // One end comes from the top edge down the left side to the middle of the first loop. The
        // other leaves the middle of the last loop's right side and runs down to the bottom edge.
        ends.moveTo(left, 0);
        ends.lineTo(left, 4.0 + loopHeight / 2.0);
        ends.moveTo(left + loopWidth, 4.0 + loops * step + loopHeight / 2.0);
        ends.lineTo(left + loopWidth, h);
        strokeCable(p, ends, 4.5);
        // front halves
        for (int i = 0; i <= loops; ++i) {
            const QRectF b = box(i);
            QPainterPath front;
            // Each front half is a curve from its box's left middle to its right middle, bowing
            // down to about its box's bottom, stroked as a full cable.
            front.moveTo(b.left(), b.center().y());
            front.cubicTo(QPointF(b.left(), b.bottom() + 1), QPointF(b.right(), b.bottom() - 1),
                          QPointF(b.right(), b.center().y()));
            strokeCable(p, front, 4.5);
        }
        return canvas.pixmap();
    });
}

QPixmap pwmDrive(QSize size)
{
    return cached(sizeKey("pwmDrive", size), [&] {
        Canvas canvas(size);
        QPainter& p = canvas.painter();
        const QRectF board(0, 0, size.width(), size.height());
        roundedBody(
            p, board, 3.0,
            vertical(board, {{0.0, QColor(0x1E, 0x40, 0x78)}, {1.0, QColor(0x12, 0x2A, 0x54)}}),
            QColor(0x06, 0x10, 0x24));
        const double w = size.width(), h = size.height();
        // Four mounting holes sit 4 pixels in from each corner.
        for (QPointF hole :
             {QPointF(4, 4), QPointF(w - 4, 4), QPointF(4, h - 4), QPointF(w - 4, h - 4)})
            shadedDisc(p, hole, 2.0, QColor(0xC8, 0xC8, 0xB8), QColor(0x30, 0x30, 0x28));

        const QColor silk(0xF0, 0xF0, 0xF0);
        // Positions are fractions of the board: rails at 16 % and 84 % of the height, legs at 24 %
        // and 76 % of the width, and the middle row at half the height.
        const double top = h * 0.16, bottom = h * 0.84, middle = h * 0.5;
        const double leftLeg = w * 0.24, rightLeg = w * 0.76;
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(silk, 1.0));
        // supply rails and the two legs of the bridge
        p.drawLine(QPointF(leftLeg, top), QPointF(rightLeg, top));
        p.drawLine(QPointF(leftLeg, bottom), QPointF(rightLeg, bottom));
        // A stub runs up from the top rail. Another runs down from the bottom rail and ends in two
        // short bars, 6 and 4 wide.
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
        // The motor disc is filled with the board's colour. The legs' middle lines stop at its
        // edge.
        p.setBrush(QColor(0x12, 0x2A, 0x54));
        p.drawEllipse(QPointF(w / 2.0, middle), motor, motor);
        centredText(p, QPointF(w / 2.0, middle), QStringLiteral("M"), latinFont(motor * 1.3, true),
                    silk);
        // four transistors: a circle, a base bar, collector and emitter
        const double r = std::min(w, h) * 0.12;
        for (double x : {leftLeg, rightLeg}) {
            // Transistors sit on each leg, halfway between a rail and the middle row. Each disc is
            // first filled with the board's colour to hide the leg line through it, then outlined.
            for (double y : {(top + middle) / 2.0, (middle + bottom) / 2.0}) {
                const QPointF c(x, y);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(0x12, 0x2A, 0x54));
                p.drawEllipse(c, r, r);
                p.setPen(QPen(silk, 1.0));
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(c, r, r);
                // side is -1 on the left leg and 1 on the right, so the bar and its lead face
                // outwards, with the lead reaching 4 pixels beyond the circle.
                const double side = x < w / 2.0 ? -1.0 : 1.0;
                const double bar = c.x() + side * r * 0.3;
                p.drawLine(QPointF(bar, y - r * 0.55), QPointF(bar, y + r * 0.55));
                p.drawLine(QPointF(bar, y), QPointF(c.x() + side * (r + 4), y));
                // The two diagonals join the bar to the leg at the circle's top and bottom. A
                // small filled triangle near the lower one is the arrowhead.
                p.drawLine(QPointF(bar, y - r * 0.25), QPointF(x, y - r));
                p.drawLine(QPointF(bar, y + r * 0.25), QPointF(x, y + r));
                p.setBrush(silk);
                const QPointF tip(x - side * r * 0.15, y + r * 0.8);
                p.drawPolygon(QPolygonF(
                    {tip, tip + QPointF(side * 2.2, -0.6), tip + QPointF(side * 0.8, -2.2)}));
                p.setBrush(Qt::NoBrush);
            }
        }
        return canvas.pixmap();
    });
}

QPixmap pwmBridge(QSize size)
{
    return cached(sizeKey("pwmBridge", size), [&] {
        Canvas canvas(size);
        QPainter& p = canvas.painter();
        // The plugs are an eighth of the width, at least 4, and inset 2 rows from the top and
        // bottom. The ribbon runs between them, 5 rows in.
        const int plug = std::max(4, size.width() / 8);
        ribbon(p, QRect(plug, 5, size.width() - 2 * plug, size.height() - 10));
        ribbonPlug(p, QRect(0, 2, plug, size.height() - 4));
        ribbonPlug(p, QRect(size.width() - plug, 2, plug, size.height() - 4));
        return canvas.pixmap();
    });
}

QPixmap cpuPins(QSize size, int position)
{
    return cached(sizeKey("cpuPins", size) + QString::number(position), [&] {
        Canvas canvas(size);
        // Two pairs show the two low bits of position, with the left pair as bit 1, so position 2
        // caps only the left pair.
        pinPairRow(canvas.painter(), QRect(QPoint(0, 0), size), 2, position & 3, true);
        return canvas.pixmap();
    });
}

void paintBoardGround(QPainter& painter, const QRect& rect)
{
    // save and restore return the caller's painter to its earlier state, undoing the translate and
    // render hints set here.
    painter.save();
    // The ground is filled in the caller's coordinates before the translate; everything after it
    // is relative to rect's top left.
    painter.fillRect(rect, kBoardGreen);
    painter.setRenderHint(QPainter::Antialiasing);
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
    // Vias sit at the last point of four of the five routes; the route along the bottom right has
    // none.
    for (QPointF via :
         {QPointF(0.40, 0.70), QPointF(0.36, 0.76), QPointF(0.80, 0.26), QPointF(0.24, 0.36)})
        painter.drawEllipse(QPointF(std::round(via.x() * w) + 0.5, std::round(via.y() * h) + 0.5),
                            2.5, 2.5);

    // the silkscreen edge line
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The silkscreen frame lies two pixels inside rect and is drawn with antialiasing off;
    // antialiasing goes back on for the round holes.
    const QColor silk(0x40, 0xA8, 0x40);
    frameRect(painter, QRect(2, 2, rect.width() - 4, rect.height() - 4), silk);
    painter.setRenderHint(QPainter::Antialiasing);

    // mounting holes in the corners: a tinned ring around a dark hole
    const double inset = 8.0;
    // Holes sit 8 pixels in from each corner: a tinned ring of radius 4.5 around a dark hole of
    // radius 2.5.
    for (QPointF c : {QPointF(inset, inset), QPointF(w - inset, inset), QPointF(inset, h - inset),
                      QPointF(w - inset, h - inset)}) {
        painter.setBrush(QColor(0xA8, 0xC0, 0x9C));
        painter.drawEllipse(c, 4.5, 4.5);
        painter.setBrush(QColor(0x10, 0x30, 0x10));
        painter.drawEllipse(c, 2.5, 2.5);
    }
    painter.restore();
}

} // namespace korvid::pictures
