#pragma once

// The fonts and text placing of our drawings (board pictures, circuit diagrams, strobe and
// hint pictures), sized in pixels so a drawing looks the same on any screen:
// a clean sans for the Latin labels (condensed for pin names) and the
// Japanese Gothic the program uses for its Japanese texts.

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>

class QPainter;

namespace korvid::pictures {

QFont latinFont(double pixels, bool bold = false, bool condensed = false);
QFont japaneseFont(double pixels, bool bold = false);

// Draws s in font and colour so that the point of the text that align names
// (left, right or centre; top, bottom or middle) lies at at, on whole pixels.
void drawAnchoredText(QPainter& p, QPointF at, const QString& s, const QFont& font,
                      Qt::Alignment align, const QColor& colour);

} // namespace korvid::pictures
