#pragma once

// The small layer that stands in for the Windows interfaces the program was
// designed around: twips, the caption height, the mouse position, always on
// top, the system beep, the program's folder and the Japanese font names.
//
// Helpers for everybody building windows:
//   - bgrColor(0x00FFFF) turns the Windows colour values used throughout the
//     program (blue in the high byte, red in the low byte) into a QColor:
//     0x00FFFF is yellow, 0x0000FF red, 0xFF0000 blue.
//   - windowsFont(kMsPGothic, 12, true) gives the installed stand-in font
//     at the Windows size in logical pixels (see below).

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QSize>
#include <QString>

#include <filesystem>

class QLabel;
class QWidget;

namespace korvid::platform {

// 15 twips per pixel at 96 dpi. All twips <-> pixel conversions go through
// here; halves round to the even whole number. HiDPI is Qt's device pixel
// ratio, on top of this logical-pixel figure.
inline constexpr int kTwipsPerPixel = 15;
int twipsToPixels(double twips);
int pixelsToTwips(double pixels);
// The nearest whole number, halves to the even one (2.5 -> 2, 3.5 -> 4,
// -2.5 -> -2), as every twips and pixel figure is rounded; held within
// +-2147483647, and 0 for what is not a finite number.
int roundHalfEven(double value);

// Readies the window system, before the application object exists. On X11
// the windows go to the screen through plain X requests rather than through
// shared memory: the program repaints a few small strips fifty times a
// second, and shared-memory painting waits for the X server at nearly every
// such paint (a strip is not painted again before the server has read it).
// A QT_XCB_NO_MITSHM already in the environment is left as it is.
void prepareWindowSystem();

// The folder the executable lies in (settings file, BEEP.WAV, data folders).
// Works before the application object exists too (then from /proc/self/exe).
std::filesystem::path programFolder();

// Height of a window caption in pixels (the Windows caption metric).
int captionHeight();

// Mouse pointer position in screen pixels.
QPoint mousePosition();

// Keeps a top-level window above the others without moving or resizing it.
// A window that is already on screen stays where it is and is not hidden.
void setAlwaysOnTop(QWidget* window);

// The system's own beep.
void systemBeep();
// How many times systemBeep() ran since the program started (any caller);
// lets tests tell the system beep from the sound-file beep.
long systemBeepCount();

// Windows colour value (0x00BBGGRR) to QColor.
QColor bgrColor(unsigned value);

// The Windows font families the windows are laid out in: the proportional
// and the fixed-pitch Gothic. Every window names them by these constants.
inline const QString kMsPGothic = QStringLiteral("ＭＳ Ｐゴシック");
inline const QString kMsGothic = QStringLiteral("ＭＳ ゴシック");

// Maps a Windows font name (kMsPGothic, kMsGothic) to an installed
// font with the same metrics; other names pass through unchanged. The same
// table is registered with QFont's substitutions, so a QFont made with the
// Windows name directly resolves to the same installed font. Those fonts
// have no bold face, and the font engine's emboldening of them fades at
// 200 %: a bold text takes a family of the table with a real bold face
// (windowsFont with bold, boldFont).
QString substituteFontFamily(const QString& windowsFamily);
void installFontSubstitutions();
// The window layouts assume 96 dpi, so point sizes become pixel sizes at
// 96/72 (12 pt = 16 px, 9.75 pt = 13 px), whatever dpi the screen reports.
int pointsToPixels(double pointSize);
QFont windowsFont(const QString& windowsFamily, double pointSize, bool bold = false);
// The font in bold; a font of the table (by its Windows or its installed
// name) moves to the table's bold family, with its stand-in behind it.
QFont boldFont(const QFont& font);

// A Windows bold face has the metrics of its regular face, but the bold
// families of the table have a taller line box than the stand-ins (more
// room above and below the glyphs). layoutFont gives the font whose line box
// a text in font is laid out by: for a bold font of the table its regular
// stand-in at the same size, otherwise font itself. A text placed by its top
// or in a box of the Windows height puts its baseline at that font's ascent.
QFont layoutFont(const QFont& font);
// Lets the plain-text label draw its text in that line box, the label
// keeping its place and size: each line's room reaches above and below its
// line box by what the font's own line box has more (the glyphs lie inside
// the smaller box), so that the first baseline lies where the Windows font
// puts it, whatever the label's alignment, and the lines of a text of
// several lines stand the Windows line height apart (a bold text's lines as
// far apart as the regular text's). Nothing changes for a font whose line
// box is its own. Call it after setting the label's font.
void fitWindowsLineBox(QLabel* label);

// Texts of labels: CR LF (or a lone CR) becomes a line break.
QString normalizeLineBreaks(const QString& text);
// The size an auto-sized label takes for text: the widest line by the
// height of every line (a trailing line break adds an empty line), each
// line in the Windows line box (layoutFont).
QSize labelTextSize(const QFont& font, const QString& text);
// Gives the label its text (line breaks normalised), fits its line box
// (fitWindowsLineBox) and sizes it to the text.
void setAutoSizedText(QLabel* label, const QString& text);

} // namespace korvid::platform
