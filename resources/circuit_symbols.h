#pragma once

// The circuit symbols of our paper drawings (the circuit diagrams and the
// strobe pictures), drawn with QPainter at 1:1 pixel scale: black wires of
// one pixel on white, junction dots, the usual symbols (resistors as boxes,
// transformers as two coils on a core, switches, LEDs, ground and supply
// arrows), the chip as a box with its pins, and the board window's own
// names and colours: connectors beige, test pins gold, LEDs green or red.
//
// A point given as QPoint is a whole pixel, and a wire through it runs
// through the pixel's centre, so that it stays crisp.

#include "resources/drawing_fonts.h"
#include "resources/palette.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>

#include <initializer_list>
#include <utility>

class QPainter;

namespace korvid::pictures::symbols {

// ---------------------------------------------------------------- fonts

inline QFont pinFont()
{
    return latinFont(10, false, true);
}
inline QFont smallFont()
{
    return latinFont(9, false, true);
}
inline QFont labelFont()
{
    return latinFont(11);
}
inline QFont noteFont()
{
    return japaneseFont(12);
}

// ---------------------------------------------------------------- drawing

// The centre of pixel p.
inline QPointF centre(QPoint p)
{
    return QPointF(p.x() + 0.5, p.y() + 0.5);
}

// A line through the points, flat-capped and mitred.
void line(QPainter& p, std::initializer_list<QPointF> points, const QColor& colour = kInk,
          Qt::PenStyle style = Qt::SolidLine, double width = 1.0);
// A wire of one pixel through the centres of the pixels.
void wire(QPainter& p, std::initializer_list<QPoint> points, const QColor& colour = kInk);
void dashedRect(QPainter& p, const QRect& r, const QColor& colour = kGrey);
// A junction dot.
void dot(QPainter& p, QPoint at);
// A filled arrow head with its tip at tip, pointing along direction.
void arrowHead(QPainter& p, QPointF tip, QPointF direction, const QColor& colour,
               double size = 5.0);

// Text placed by an anchor point: the alignment says which point of the
// text lies there (left/right/centre, top/bottom/middle).
void text(QPainter& p, QPointF at, const QString& s, const QFont& font,
          Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, const QColor& colour = kInk);

// ---------------------------------------------------------------- symbols

// Supply arrow: a bar with "VCC" above, its lead going down to `at`.
void vcc(QPainter& p, QPoint at, int lead = 6);
// Supply drawn below a wire end: a lead going down from `at`, a bar and
// "VCC" under it.
void vccBelow(QPainter& p, QPoint at, int lead = 6);
// Ground: a lead going down from `at`, then three shrinking bars.
void ground(QPainter& p, QPoint at, int lead = 5);
// Resistor as a box between two points on one vertical or horizontal line.
void resistor(QPainter& p, QPoint a, QPoint b, int length = 16, int width = 7);
// LED on a horizontal or vertical line from anode a to cathode b, the
// triangle pointing the way the current flows.
void led(QPainter& p, QPoint a, QPoint b, const QColor& colour, bool arrows = true);
// A push switch (normally open) on a vertical or horizontal line from a to
// b: two contacts, a bridge held off them and a plunger (to the left of a
// vertical switch, above a horizontal one).
void pushSwitch(QPainter& p, QPoint a, QPoint b);
// A toggle (DIP) switch on a horizontal or vertical line from a to b,
// shown open or closed.
void toggleSwitch(QPainter& p, QPoint a, QPoint b, bool closed = false);
// A not-connected mark at the end of a pin.
void noConnect(QPainter& p, QPoint at);
// A gold test pin: a ring at `at` with its name.
void testPin(QPainter& p, QPoint at, const QString& name);
// Pulse transformer: primary coil with its ends at (x, top) and (x, bottom),
// the secondary's ends at (x + 20, top) and (x + 20, bottom).
void transformer(QPainter& p, int x, int top, int bottom, const QString& name);
// A beige connector block with its name written up its side; `pins` names
// the pins on its right (or left) edge at the given heights. The wires start
// at the edge: x = right + 1 (or left).
void connector(QPainter& p, const QRect& r, const QString& name,
               std::initializer_list<std::pair<QString, int>> pins, bool pinsOnRight = true);
// Three-pin duplex jumper, pins downwards from `top` at x: F (to ground),
// the common pin, H (to VCC). The cap covers F and the common pin in full
// duplex, the common pin and H in half duplex, as on the board. Returns
// the common pin.
QPoint jumper(QPainter& p, int x, int top, bool full);
// Oscillator can: a box with a wave in it, its name and frequency to the
// left, its output on the right edge at mid height. Returns the output
// point.
QPoint oscillator(QPainter& p, const QRect& r, const QString& frequency);

// The line driver/receiver: a receiver (A, B in; R out) and a driver (D and
// DE in; Y, Z out) in one package, with its duplex pin H/F at the bottom.
struct Transceiver {
    QPoint a, b, y, z; // line side (left edge)
    QPoint r, d, de;   // logic side (right edge)
    QPoint hf;         // bottom edge
};
Transceiver transceiver(QPainter& p, const QRect& box, int aY, int bY, int yY, int zY);

// ---------------------------------------------------------------- chips

enum class Side { Left, Right, Top, Bottom };

// The chip: a white box with a heavy outline, the chip name on a black
// plate as the board shows its package, and the board name under it.
void chipBody(QPainter& p, const QRect& r, const QString& chip, const QString& board, int plateY);
// A pin of the chip: a stub outwards from the box edge at `at` (y on the
// left and right, x on the top and bottom) and its name inside the box.
// Returns the outer end of the stub.
QPoint pin(QPainter& p, const QRect& chip, Side side, int at, const QString& name,
           const QColor& colour = kInk);
// A net name written on a wire end ("CLK", "H/F"): a small flag.
void netFlag(QPainter& p, QPoint at, const QString& name, bool toRight);

} // namespace korvid::pictures::symbols
