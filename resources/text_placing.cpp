/*
 * Helpers for placing text in a painting: text turned up a side, a label centred by its capital
 * height, and the largest font that fits a box.
 */
#include "resources/text_placing.h"
#include "resources/drawing_fonts.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace korvid::pictures {

void drawTurnedText(QPainter& p, QPointF at, const QString& s, const QFont& font,
                    Qt::Alignment align, const QColor& colour)
{
    p.save();
    p.translate(at);
    // Turning by -90 degrees makes the text read bottom to top; save and restore keep the turn
    // from reaching later drawing.
    p.rotate(-90);
    drawAnchoredText(p, QPointF(0, 0), s, font, align, colour);
    p.restore();
}

void drawCentredText(QPainter& p, QPointF centre, const QString& s, const QFont& font,
                     const QColor& colour)
{
    QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(s);
    const double x = std::round(centre.x() - width / 2.0);
    // Putting the baseline half a capital height below the centre sets the middle of the capitals
    // on the centre; rounding keeps the text on whole pixels.
    const double baseline = std::round(centre.y() + metrics.capHeight() / 2.0);
    p.save();
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QPointF(x, baseline), s);
    p.restore();
}

QFont fittedFont(const QString& s, QSizeF box, int maxPixels, bool bold, bool condensed)
{
    // Tries sizes from maxPixels down to 7, one pixel at a time. For example, text 48 wide at 12
    // px in a 40-wide box goes on to 11, then 10, until both width and capital height fit.
    for (int px = maxPixels; px > 6; --px) {
        QFont font = latinFont(px, bold, condensed);
        QFontMetricsF metrics(font);
        if (metrics.horizontalAdvance(s) <= box.width() && metrics.capHeight() <= box.height())
            return font;
    }
    // Reached when no size above 6 fits, or when maxPixels is 6 or less; the text may then
    // overflow the box.
    return latinFont(6, bold, condensed);
}

} // namespace korvid::pictures
