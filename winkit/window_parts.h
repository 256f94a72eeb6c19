#pragma once

// Small pieces every window builds with: lengths in twips, element names,
// hexadecimal texts and the pale caption boxes of the dialogs.

#include <QString>

#include "platform/qt/platform.h"

#include <functional>

class QLabel;
class QPushButton;
class QRect;
class QWidget;

namespace korvid {

// A length in twips as logical pixels: the short name of
// platform::twipsToPixels that the windows are laid out with.
inline int px(double twips)
{
    return platform::twipsToPixels(twips);
}

// "picPI" and 12 make "picPI(12)": the name of an element of a control array.
QString elementName(const char* array, int index);

// The element cmdAction(index) of a window's row of buttons: a push button
// with caption at place (pixels) on parent, which Enter does not press by
// focus alone, calling clicked(index) when clicked.
QPushButton* makeActionButton(QWidget* parent, int index, const QString& caption,
                              const QRect& place, std::function<void(int)> clicked);

// Places a top-level window so that its frame ends 50 twips left of the
// screen's right edge and 500 twips above its bottom (where the tour list and
// the tour player stand). Before the window manager has framed the window, a
// caption and a thin border stand in for its frame.
void placeAtScreenBottomRight(QWidget* window);

// A byte as two upper-case hexadecimal digits ("0A").
QString hexByte(int byte);

// The value of one hexadecimal digit (either case), or -1 for any other
// character.
int hexDigitValue(QChar c);

// The value of the group of at most two characters of text from position
// at: its leading hexadecimal digits; none (empty, cut off, or past the
// text's end) reads 0.
int hexGroupValue(const QString& text, int at);

// The value of text's leading hexadecimal digits (either case; none: 0), as
// an entry field's text is read. The reading stops once the value has passed
// FFFFFFH: no field holds more digits.
unsigned leadingHexValue(const QString& text);

// A bordered label with centred plain text on a pale ground (a Windows
// colour value; pale yellow by default), as the dialogs' address boxes.
QLabel* makeCaptionBox(const QString& name, QWidget* parent, unsigned ground = 0xC0FFFF);

} // namespace korvid
