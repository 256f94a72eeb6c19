#pragma once

// The parts of the board's look that the board pictures (board_pictures.h)
// share, and the program's icon with them: the canvas at the screen's
// device pixel ratio, shading, pins and leads, pin headers with jumper
// caps, chip packages and cables. One file per subject paints the
// pictures:
//   board_switches.cpp    DIP switches, pin headers, rotary switches, push
//                         buttons, the duplex jumper
//   board_lamps.cpp       LEDs and the interrupt lamp
//   board_cables.cpp      the line cable ends, the cascade cable, the
//                         coiled cable, the PWM flat cable
//   board_motor.cpp       the motor display: the motor and its belt, the
//                         direction arrow, the PWM drive
//   board_components.cpp  chips, oscillators, connectors, terminators,
//                         transformers, the line driver, strobe pins, the
//                         serial input and the green board ground
//
// All drawings are made with QPainter, in logical pixels, on images at the
// screen's device pixel ratio. Round parts use antialiasing. Small square
// parts are laid out on whole logical pixels (fillRect on integer
// rectangles) so they stay crisp; where the screen's pixels are fine enough
// (see isFine) they are drawn finer than whole logical pixels allow. Light
// falls from the top left.

#include "resources/board_pictures.h"
#include "resources/drawing_fonts.h"
#include "resources/palette.h"
#include "resources/picture_scale.h"
#include "resources/text_placing.h"

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <initializer_list>
#include <numbers>
#include <utility>

class QPainterPath;

namespace korvid::pictures::parts {

inline constexpr double kPi = std::numbers::pi;

// ---------------------------------------------------------------- canvas

// A transparent (or filled) image of logical size `size` at device pixel
// ratio `ratio`, with an antialiasing painter on it that draws in logical
// coordinates.
class Canvas {
public:
    Canvas(QSize size, qreal ratio, const QColor& fill = Qt::transparent)
        : image_(blankPicture(size, ratio, fill))
    {
        painter_.begin(&image_);
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.setRenderHint(QPainter::TextAntialiasing);
    }
    QPainter& painter() { return painter_; }
    QImage image()
    {
        if (painter_.isActive())
            painter_.end();
        return image_;
    }
    QPixmap pixmap() { return QPixmap::fromImage(image()); }

private:
    QImage image_;
    QPainter painter_;
};

// Cache of the parameterised drawings, one per screen pixel ratio; never
// destroyed, so no pixmap outlives the application object at exit. draw
// paints the drawing at the ratio it is given, the screen's.
QPixmap cached(const QString& key, const std::function<QPixmap(qreal ratio)>& draw);
// "what:WxH", the key of a drawing of that size.
QString sizeKey(const char* what, QSize size);

// Every picture of one subject file painted afresh at ratio, added to
// `into` (paintBoardPictures gathers them all); addList adds each
// picture of a list as "name n".
void addList(QList<NamedPicture>& into, const char* name, const ImageList& list);
void addSwitchPictures(QList<NamedPicture>& into, qreal ratio);
void addLampPictures(QList<NamedPicture>& into, qreal ratio);
void addCablePictures(QList<NamedPicture>& into, qreal ratio);
void addMotorPictures(QList<NamedPicture>& into, qreal ratio);
void addComponentPictures(QList<NamedPicture>& into, qreal ratio);

// ---------------------------------------------------------------- shading

// A one-pixel frame just inside r.
void frameRect(QPainter& p, const QRect& r, const QColor& c);

// A rounded shape filling exactly the pixels of r, outlined by a one-pixel
// line along its edge (none for an invalid colour).
void roundedBody(QPainter& p, const QRectF& r, double radius, const QBrush& fill,
                 const QColor& outline);

// Gradients from the top to the bottom of r, and from its left to its right.
QLinearGradient vertical(const QRectF& r, std::initializer_list<std::pair<double, QColor>> stops);
QLinearGradient horizontal(const QRectF& r, std::initializer_list<std::pair<double, QColor>> stops);

// A disc lit from the top left.
void shadedDisc(QPainter& p, QPointF centre, double radius, const QColor& colour,
                const QColor& outline, double shine = 1.0);

// ---------------------------------------------------------------- fine detail

// From 150 % on, a picture has the pixels for detail that whole logical
// pixels cannot show. There the small square parts (switch bodies and
// sliders, pin housings, jumper caps, gold pins, connector blocks, ribbon
// wires and plugs) have rounded corners, shine and shade lines one screen
// pixel wide and wires shaded round, and their markings are lettered in the
// outline font; below it they stay on whole pixels, as at 100 %.
inline constexpr qreal kFineFromRatio = 1.5;
bool isFine(const QPainter& p);

// The width of a shine or shade line: one screen pixel where fine, one
// logical pixel otherwise.
qreal fineLine(const QPainter& p);

// A box filling r with fill, framed by a one-pixel line in frame: with its
// corners rounded by radius where fine, square on whole pixels otherwise.
void boxBody(QPainter& p, const QRect& r, const QBrush& fill, const QColor& frame, double radius);

// A marking of a part ("ON" and the digits 0 to 3) in the box of a tiny
// pixel font, 5 pixels high and markingWidth(text) wide from topLeft: in
// that pixel font where a logical pixel is a screen pixel, in the outline
// font fitted to the same box where fine.
void marking(QPainter& p, QPoint topLeft, const QString& text, const QColor& colour);
int markingWidth(const QString& text);

// ---------------------------------------------------------------- pins

// A gold pin end seen from above, filling r.
void goldPin(QPainter& p, const QRect& r);

// A silver pin or lead filling r, shaded across its width (or height).
void silverLead(QPainter& p, const QRect& r, bool upright);

// Pin-header geometry: one square black housing per pin with a gold pin in
// it; a jumper cap (black, with a grey rim and a shine on its top) covers
// two pins.
void pinHousing(QPainter& p, const QRect& r);
void jumperCap(QPainter& p, const QRect& r);

// A row of upright pin pairs; column 0 (the leftmost) is the highest bit of
// value; a set bit puts a cap on its pair. Bit numbers above the columns
// when there is room.
void pinPairRow(QPainter& p, const QRect& area, int pairs, int value, bool bitLabels);

// ---------------------------------------------------------------- chips

// The black top face of a chip package, darkening downwards.
QLinearGradient packageGradient(const QRectF& body);

// A chip package's body with rounded corners and a black edge.
void chipBody(QPainter& p, const QRect& body, double radius);

// Pins along one side of a package body: from `from` to `to` along the
// side, pitch apart, each pinWidth wide and as deep as the strip.
void pinRow(QPainter& p, int from, int to, int pitch, int pinWidth, const QRect& strip,
            bool upright);

// ---------------------------------------------------------------- cables

// The cable drawn as a tube: a dark outline, a grey body and a shine.
void strokeCable(QPainter& p, const QPainterPath& path, double width);

// A pair of pixel rows (across: running left to right) or columns of a
// ribbon: one wire in colour, lit on its top (left) side, shaded below.
void wirePair(QPainter& p, const QRect& r, const QColor& colour, bool across);

// A flat grey ribbon cable running left to right over band: one wire per
// two pixel rows, the first one red, shaded as if arching a little towards
// the viewer in the middle.
void ribbon(QPainter& p, const QRect& band);

// A ribbon plug: a dark block with a latch and the cable clamp line.
void ribbonPlug(QPainter& p, const QRect& r);

} // namespace korvid::pictures::parts
