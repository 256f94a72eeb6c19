/*
 * Builds the pixel-sized Latin and Japanese fonts the drawings use, and places one-line texts so
 * that a chosen anchor point of each lands on whole pixels. anchoredTextBox and drawAnchoredText
 * both go through anchoredOrigin, so the box that is recorded and the text that is drawn start at
 * the same rounded baseline. Each drawAnchoredText call first reports its box to the innermost
 * PlacedTextLog on the calling thread, then draws only if that log allows it, or if there is no
 * log. Logs nest through a thread-local pointer, so they must be destroyed in the reverse order of
 * their creation.
 */
#include "resources/drawing_fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace korvid::pictures {

namespace {

// Rounds to the nearest whole pixel, halves away from zero, and never goes below 1: 12.5 gives 13,
// and 0.3 gives 0 and then 1.
int pixelSize(double pixels)
{
    return std::max(1, static_cast<int>(std::lround(pixels)));
}

// The innermost live log on this thread; null means no logging and texts are drawn.
thread_local PlacedTextLog* t_log = nullptr;

} // namespace

// Pushes this log onto the thread's chain, remembering the log it hides.
PlacedTextLog::PlacedTextLog(bool drawTexts) : drawTexts_(drawTexts), outer_(t_log)
{
    t_log = this;
}

PlacedTextLog::~PlacedTextLog()
{
    // Pops back to the outer log, which is only correct if logs die in reverse order of creation.
    t_log = outer_;
}

bool PlacedTextLog::textsDrawn()
{
    return t_log == nullptr || t_log->drawTexts_;
}

// Does nothing without a log; only the innermost log records the text, never the outer ones.
void PlacedTextLog::note(const QPainter& p, const PlacedText& text)
{
    if (t_log == nullptr)
        return;
    PlacedText placed = text;
    // Maps the box into the painter's device coordinates, so translated or scaled drawings log
    // picture pixels; mapRect gives the bounding box of the mapped rectangle.
    placed.box = p.transform().mapRect(text.box);
    // An empty cell stays unmapped, so it still means that there is no cell.
    if (!text.cell.isEmpty())
        placed.cell = p.transform().mapRect(text.cell);
    t_log->texts_.push_back(placed);
}

QFont latinFont(double pixels, bool bold, bool condensed)
{
    QFont font;
    if (condensed)
        font.setFamilies({QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Arial Narrow"),
                          QStringLiteral("DejaVu Sans"), QStringLiteral("Arial")});
    else
        font.setFamilies(
            {QStringLiteral("DejaVu Sans"), QStringLiteral("Arial"), QStringLiteral("Helvetica")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize(pixels));
    font.setBold(bold);
    if (condensed)
        font.setStretch(QFont::Condensed);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

namespace {

QStringList japaneseFamilies()
{
    // The font's other names (its Japanese ones) are found by the same
    // family name.
    return {QStringLiteral("IPAPGothic"), QStringLiteral("MS PGothic")};
}

// IPAPGothic has no bold face, and the font engine's emboldening of it
// fades at 200 %: bold Japanese texts take a family with a real bold face.
const QString& japaneseBoldFamily()
{
    static const QString family = QStringLiteral("Noto Sans CJK JP");
    return family;
}

} // namespace

QFontMetricsF lineMetrics(const QFont& font)
{
    // Only the bold font from japaneseFont has the bold family first; every other font, including
    // the regular Japanese one, keeps its own metrics.
    if (!font.bold() || font.families().value(0) != japaneseBoldFamily())
        return QFontMetricsF(font);
    QFont regular = font;
    regular.setFamilies(japaneseFamilies());
    regular.setBold(false);
    return QFontMetricsF(regular);
}

QFont japaneseFont(double pixels, bool bold)
{
    QFont font;
    QStringList families = japaneseFamilies();
    // Prepending makes the bold family the first choice, while the regular families stay as
    // fallbacks.
    if (bold)
        families.prepend(japaneseBoldFamily());
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize(pixels));
    font.setBold(bold);
    return font;
}

namespace {

// Where the text's baseline begins, on whole pixels: m measures its
// advance, line its line box (lineMetrics).
QPointF anchoredOrigin(QPointF at, const QString& s, const QFontMetricsF& m,
                       const QFontMetricsF& line, Qt::Alignment align)
{
    // With neither right nor centre flag, x stays put, as for left alignment.
    double x = at.x();
    if (align & Qt::AlignRight)
        x -= m.horizontalAdvance(s);
    else if (align & Qt::AlignHCenter)
        x -= m.horizontalAdvance(s) / 2.0;
    // The middle case puts the centre of the line box on at.y(): with ascent 11, descent 3 and y
    // 20, the baseline is 24 and the box runs from 13 to 27.
    double baseline;
    if (align & Qt::AlignTop)
        baseline = at.y() + line.ascent();
    else if (align & Qt::AlignBottom)
        baseline = at.y() - line.descent();
    else
        baseline = at.y() + (line.ascent() - line.descent()) / 2.0;
    return QPointF(std::round(x), std::round(baseline));
}

} // namespace

QRectF anchoredTextBox(QPointF at, const QString& s, const QFont& font, Qt::Alignment align)
{
    const QFontMetricsF m(font);
    const QFontMetricsF line = lineMetrics(font);
    const QPointF origin = anchoredOrigin(at, s, m, line, align);
    // The width comes from the font's own advance, but the height and top come from the line
    // metrics, matching anchoredOrigin.
    return QRectF(origin.x(), origin.y() - line.ascent(), m.horizontalAdvance(s),
                  line.ascent() + line.descent());
}

void drawAnchoredText(QPainter& p, QPointF at, const QString& s, const QFont& font,
                      Qt::Alignment align, const QColor& colour, const QRectF& cell)
{
    // The text is logged before the textsDrawn check, so a log made with drawTexts false still
    // gets every box.
    PlacedTextLog::note(p, {s, anchoredTextBox(at, s, font, align), cell, false});
    if (!PlacedTextLog::textsDrawn())
        return;
    // save and restore leave the caller's font and pen unchanged.
    p.save();
    p.setFont(font);
    p.setPen(colour);
    p.drawText(anchoredOrigin(at, s, QFontMetricsF(font), lineMetrics(font), align), s);
    p.restore();
}

void drawMarkedText(QPainter& p, QPointF at, const QString& s, const QFont& font)
{
    const QColor ink(0x00, 0x00, 0x00);
    const QColor marked(0xC0, 0x00, 0x00);
    const QFontMetricsF m(font);
    double x = at.x();
    bool red = false;
    QString run;
    // Draws the collected run at x, then moves x past it: x 10 with advance 23.4 moves to 34.
    auto flush = [&] {
        if (run.isEmpty())
            return;
        drawAnchoredText(p, QPointF(x, at.y()), run, font, Qt::AlignLeft | Qt::AlignVCenter,
                         red ? marked : ink);
        x = std::ceil(x + m.horizontalAdvance(run)); // the next run on the next whole pixel
        run.clear();
    };
    for (const QChar ch : s) {
        if (ch == QLatin1Char('{') || ch == QLatin1Char('}')) {
            flush();
            // Braces do not nest: any '{' turns red on and any '}' turns it off, and neither brace
            // is drawn.
            red = ch == QLatin1Char('{');
        } else {
            run += ch;
        }
    }
    // Draws the text after the last brace.
    flush();
}

double markedTextWidth(const QString& s, const QFont& font)
{
    QString plain = s;
    // Measures all the runs as one string without the braces.
    plain.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    return QFontMetricsF(font).horizontalAdvance(plain);
}

} // namespace korvid::pictures
