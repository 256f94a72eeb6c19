#pragma once

// More ways of placing a text in our drawings, beside the anchored and the
// marked texts of drawing_fonts.h: a text turned up a side, a label centred
// on a part by its capital height, and the largest font that fits a box.

#include "resources/palette.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QSizeF>
#include <QString>

class QPainter;

namespace korvid::pictures {

// A text turned a quarter to the left (read from bottom to top), anchored
// as drawAnchoredText anchors it in its own turned frame.
void drawTurnedText(QPainter& p, QPointF at, const QString& s, const QFont& font,
                    Qt::Alignment align, const QColor& colour = kInk);

// A text centred on a point by its capital height, on whole pixels, for the
// lettering printed on the board's parts (not recorded by a PlacedTextLog).
void drawCentredText(QPainter& p, QPointF centre, const QString& s, const QFont& font,
                     const QColor& colour);

// The largest Latin font (up to maxPixels, at least 6) whose text fits the
// box, its width by advance and its height by the capital height.
QFont fittedFont(const QString& s, QSizeF box, int maxPixels, bool bold, bool condensed = false);

} // namespace korvid::pictures
