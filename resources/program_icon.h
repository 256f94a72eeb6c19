#pragma once

// The program's own icon, as painting code in the look of the board pictures:
// a black chip package with silver pins on all four sides and its pin-1 dot,
// on a square of green circuit board. The icon paints itself anew at every
// size it is asked for (and at the screen's device pixel ratio), so it is
// sharp at any size; pins and edges lie on whole pixels.

#include <QIcon>
#include <QRect>

class QPainter;

namespace korvid::pictures {

// The icon of every window of the program.
QIcon programIcon();

// Paints the icon into rect (a square; a rectangle gets the largest square
// centred in it).
void paintProgramIcon(QPainter& painter, const QRect& rect);

} // namespace korvid::pictures
