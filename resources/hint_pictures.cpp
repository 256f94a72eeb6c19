#include "resources/hint_pictures.h"
#include "resources/drawing_fonts.h"
#include "resources/hint_pages.h"
#include "resources/palette.h"
#include "resources/picture_scale.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QRect>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace korvid::pictures {

namespace {

// ---------------------------------------------------------------- drawing

constexpr int kMargin = 8;
constexpr int kCell = 24; // one bit of the strip
constexpr int kPad = 5;   // room beside a text in its table cell

// A text on one line in its cell, placed by flags (Qt::Alignment) a few
// pixels inside the cell's edges, in the painter's font and pen.
void cellText(QPainter& p, const QRect& cell, int flags, const QString& text)
{
    const QRectF area = QRectF(cell).adjusted(3, 2, -3, -2);
    const Qt::Alignment align(flags);
    const double x = (align & Qt::AlignRight)     ? area.right()
                     : (align & Qt::AlignHCenter) ? area.center().x()
                                                  : area.left();
    const double y = (align & Qt::AlignTop)      ? area.top()
                     : (align & Qt::AlignBottom) ? area.bottom()
                                                 : area.center().y();
    drawAnchoredText(p, QPointF(x, y), text, p.font(), align, p.pen().color(), QRectF(cell));
}

// The width of the widest line of text.
double textWidth(const QFont& font, const QString& text)
{
    const QFontMetricsF m(font);
    double widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, m.horizontalAdvance(line));
    return widest;
}

// One line of a paragraph: where it starts, how many characters it takes
// and how wide they are.
struct LinePart {
    int start;
    int length;
    double width;
};

// The paragraph broken at word boundaries into lines of at most width.
std::vector<LinePart> breakLines(const QString& paragraph, const QFont& font, double width)
{
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    std::vector<LinePart> lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.push_back({line.textStart(), line.textLength(), line.naturalTextWidth()});
    }
    layout.endLayout();
    return lines;
}

// A wrapped paragraph ends on a line of at least this many characters, not
// on a lone syllable ("ません。").
constexpr int kShortestLastLine = 6;

// The paragraph's lines; when the last one would be short, the lines are
// laid out narrower, so that it takes more of the line before it, as long
// as that adds no line.
std::vector<LinePart> wrapLines(const QString& paragraph, const QFont& font, double width)
{
    const std::vector<LinePart> lines = breakLines(paragraph, font, width);
    auto lastLine = [&paragraph](const std::vector<LinePart>& parts) {
        return paragraph.mid(parts.back().start, parts.back().length).trimmed().size();
    };
    if (lines.size() < 2 || lastLine(lines) >= kShortestLastLine)
        return lines;
    for (double narrower = width - 1; narrower > width / 2; narrower -= 1) {
        const std::vector<LinePart> parts = breakLines(paragraph, font, narrower);
        if (parts.size() != lines.size())
            break;
        if (lastLine(parts) >= kShortestLastLine)
            return parts;
    }
    return lines;
}

// Draws text in the column from x, width wide, from y down, broken at its
// newlines and wrapped at word boundaries (wrapLines), each line
// left-aligned or centred; cell is the room it belongs in. Returns its
// height.
int wrapped(QPainter& p, int x, int y, int width, const QString& text, const QRect& cell,
            bool centred = false)
{
    const QFont font = p.font();
    const QFontMetricsF m = lineMetrics(font);
    double top = y;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        const std::vector<LinePart> lines = wrapLines(paragraph, font, width);
        for (size_t i = 0; i < lines.size(); ++i) {
            const QString part = paragraph.mid(lines[i].start, lines[i].length);
            const double used = lines[i].width;
            const double left = centred ? x + std::round((width - used) / 2.0) : x;
            PlacedTextLog::note(p,
                                {part.trimmed(), QRectF(left, top, used, m.ascent() + m.descent()),
                                 QRectF(cell), i > 0});
            if (PlacedTextLog::textsDrawn())
                p.drawText(QPointF(left, top + m.ascent()), part);
            top += m.lineSpacing();
        }
    }
    return static_cast<int>(std::ceil(top - y - m.leading()));
}

int paintTitle(QPainter& p, const HintPage& page, int width)
{
    // (the cells reach 3 pixels beyond their texts, which cellText keeps)
    const int addressWidth = 126;
    const QRect address(width - kMargin + 3 - addressWidth, 3, addressWidth, 26);
    p.setPen(kTitleBlue);
    p.setFont(japaneseFont(17, true));
    const int nameWidth = static_cast<int>(std::ceil(textWidth(p.font(), page.name)));
    const QRect name(kMargin - 3, 3, nameWidth + 6, 26);
    cellText(p, name, Qt::AlignLeft | Qt::AlignVCenter, page.name);
    p.setFont(japaneseFont(13, true));
    const int fullLeft = name.right() + 3;
    cellText(p, QRect(fullLeft, 3, address.left() - 4 - fullLeft, 26),
             Qt::AlignLeft | Qt::AlignVCenter, page.fullName);
    p.setFont(japaneseFont(13));
    cellText(p, address, Qt::AlignRight | Qt::AlignVCenter, page.address);
    p.setPen(QPen(kTitleBlue, 2));
    p.drawLine(kMargin, 30, width - kMargin, 30);
    return 36;
}

int paintStrip(QPainter& p, const HintPage& page, int width, int top)
{
    const int left = (width - 16 * kCell) / 2;
    p.setPen(kInk);
    p.setFont(japaneseFont(10));
    for (int bit = 15; bit >= 0; --bit)
        cellText(p, QRect(left + (15 - bit) * kCell, top, kCell, 14), Qt::AlignCenter,
                 QString::number(bit));
    const int cellTop = top + 15;
    const int cellHeight = 26;
    // the names of one row in one size: the largest up to 11 pixels at which
    // every name fits its cell, two pixels clear of its edges
    auto fieldRect = [&](const StripField& f) {
        return QRect(left + (15 - f.hi) * kCell, cellTop, (f.hi - f.lo + 1) * kCell, cellHeight);
    };
    auto allFit = [&](double pixels) {
        for (const StripField& f : page.strip) {
            if (textWidth(japaneseFont(pixels, !f.unused), f.label) > fieldRect(f).width() - 4)
                return false;
        }
        return true;
    };
    double pixels = 11;
    while (pixels > 7 && !allFit(pixels))
        pixels -= 0.5;
    for (const StripField& f : page.strip) {
        const QRect r = fieldRect(f);
        p.fillRect(r, f.unused ? kUnusedField : kFieldFill);
        // the bits of a wide field marked at its edges only, clear of its name
        p.setPen(QPen(kTableGrid, 1, Qt::DotLine));
        for (int bit = f.hi; bit > f.lo; --bit) {
            const int x = left + (16 - bit) * kCell;
            p.drawLine(x, cellTop + 1, x, cellTop + 4);
            p.drawLine(x, cellTop + cellHeight - 5, x, cellTop + cellHeight - 2);
        }
        p.setPen(QPen(kInk, 1));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setFont(japaneseFont(pixels, !f.unused));
        cellText(p, r, Qt::AlignCenter, f.label);
    }
    // The byte boundary.
    p.setPen(QPen(kInk, 2));
    p.drawLine(left + 8 * kCell, cellTop - 2, left + 8 * kCell, cellTop + cellHeight + 2);
    p.setFont(japaneseFont(11));
    const int byteTop = cellTop + cellHeight + 3;
    cellText(p, QRect(left, byteTop, 8 * kCell, 16), Qt::AlignCenter, page.highByte);
    cellText(p, QRect(left + 8 * kCell, byteTop, 8 * kCell, 16), Qt::AlignCenter, page.lowByte);
    return byteTop + 20;
}

int paintTable(QPainter& p, const HintPage& page, int width, int top)
{
    // The bit column as wide as its widest text, the name column as the
    // page's kind asks, the meaning column the rest.
    const QFont bodyFont = japaneseFont(12);
    const QFont headFont = japaneseFont(11, true);
    double widestBits = textWidth(headFont, page.heads.value(0));
    for (const TableRow& row : page.rows)
        widestBits = std::max(widestBits, textWidth(bodyFont, row.bits));
    const int x0 = kMargin;
    const int w0 = std::max(48, static_cast<int>(std::ceil(widestBits)) + 2 * kPad);
    const int w1 = page.strip.empty() ? 80 : 104;
    const int x1 = x0 + w0;
    const int x2 = x1 + w1;
    const int w2 = width - kMargin - x2;

    p.setFont(headFont);
    const int headHeight = 18;
    p.fillRect(QRect(x0, top, width - 2 * kMargin, headHeight), kTableHead);
    p.setPen(kInk);
    cellText(p, QRect(x0, top, w0, headHeight), Qt::AlignCenter, page.heads.value(0));
    cellText(p, QRect(x1, top, w1, headHeight), Qt::AlignCenter, page.heads.value(1));
    cellText(p, QRect(x2, top, w2, headHeight), Qt::AlignCenter, page.heads.value(2));
    int y = top + headHeight;
    p.setPen(kTableGrid);
    p.drawLine(x0, top, width - kMargin, top);
    p.drawLine(x0, y, width - kMargin, y);

    p.setFont(bodyFont);
    for (const TableRow& row : page.rows) {
        // measure first, so that each text knows its whole cell
        auto height = [&](int w, const QString& text) {
            PlacedTextLog quiet(false);
            QImage scratch(1, 1, QImage::Format_RGB32);
            QPainter measure(&scratch);
            measure.setFont(bodyFont);
            return wrapped(measure, 0, 0, w - 2 * kPad, text, QRect());
        };
        const int rowHeight =
            std::max({height(w0, row.bits), height(w1, row.name), height(w2, row.meaning)}) + 5;
        p.setPen(kInk);
        wrapped(p, x0 + kPad, y + 2, w0 - 2 * kPad, row.bits, QRect(x0, y, w0, rowHeight), true);
        wrapped(p, x1 + kPad, y + 2, w1 - 2 * kPad, row.name, QRect(x1, y, w1, rowHeight));
        wrapped(p, x2 + kPad, y + 2, w2 - 2 * kPad, row.meaning, QRect(x2, y, w2, rowHeight));
        p.setPen(kTableGrid);
        p.drawLine(x1, y, x1, y + rowHeight);
        p.drawLine(x2, y, x2, y + rowHeight);
        y += rowHeight;
        p.drawLine(x0, y, width - kMargin, y);
    }
    p.drawLine(x0, top, x0, y);
    p.drawLine(width - kMargin, top, width - kMargin, y);
    return y + 6;
}

int paintNotes(QPainter& p, const HintPage& page, int width, int height, int top)
{
    p.setPen(kInk);
    p.setFont(japaneseFont(12));
    int y = top;
    const QFontMetricsF m(p.font());
    const int bullet = static_cast<int>(std::ceil(m.horizontalAdvance(QStringLiteral("・"))));
    const QRect column(kMargin - 2, top - 2, width - 2 * kMargin + 4, height - 4 - top);
    for (const QString& note : page.notes) {
        cellText(p,
                 QRect(kMargin - 3, y - 2, bullet + 6, static_cast<int>(std::ceil(m.height())) + 4),
                 Qt::AlignLeft | Qt::AlignTop, QStringLiteral("・"));
        y += wrapped(p, kMargin + bullet, y, width - 2 * kMargin - bullet, note, column) + 3;
    }
    return y;
}

} // namespace

QString hintPictureCaption(int n)
{
    return n >= 0 && n < static_cast<int>(hintPages().size())
               ? hintPages()[static_cast<std::size_t>(n)].caption
               : QString();
}

QImage paintHintPicture(int n, qreal ratio)
{
    if (n < 0 || n >= static_cast<int>(hintPages().size()))
        return {};
    const HintPage& page = hintPages()[static_cast<std::size_t>(n)];
    QImage image = blankPicture(kHintPictureSize, ratio, Qt::white, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    const int width = kHintPictureSize.width();
    int y = paintTitle(p, page, width);
    if (!page.strip.empty())
        y = paintStrip(p, page, width, y);
    y = paintTable(p, page, width, y);
    paintNotes(p, page, width, kHintPictureSize.height(), y);
    p.setPen(kTableGrid);
    p.drawRect(0, 0, width - 1, kHintPictureSize.height() - 1);
    return image;
}

} // namespace korvid::pictures
