#pragma once

// The fonts of our drawings (board pictures, circuit diagrams, strobe and
// hint pictures), sized in pixels so a drawing looks the same on any screen:
// a clean sans for the Latin labels (condensed for pin names) and the
// Japanese Gothic the program uses for its Japanese texts.

#include <QFont>

namespace korvid::pictures {

QFont latinFont(double pixels, bool bold = false, bool condensed = false);
QFont japaneseFont(double pixels, bool bold = false);

} // namespace korvid::pictures
