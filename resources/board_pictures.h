#pragma once

// The drawings of the board window, as painting code: the image lists that
// the board elements show by number, the fixed element drawings (chips,
// connectors, oscillators, ...) and the green circuit-board ground of the
// panels. One look throughout: green boards with a black shadow, black chip
// packages with pin rows and white lettering, silver oscillator cans, beige
// connector blocks with visible pins, LEDs that glow when lit.
//
// Every picture is drawn at the screen's device pixel ratio (see
// picture_scale.h): its size, given below, is in logical pixels, and it has
// size x ratio pixels. An image list is drawn once, on first use, and kept
// for the program's life; a fixed drawing once for each size and screen
// ratio asked for. The pictures are painted in board_*.cpp, one file per
// subject (board_parts.h lists them).

#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

class QPainter;

namespace korvid::pictures {

// A 1-based list of pictures, the off (or released) picture first.
class ImageList {
public:
    ImageList() = default;
    explicit ImageList(QList<QPixmap> pictures) : pictures_(std::move(pictures)) {}

    int count() const { return static_cast<int>(pictures_.size()); }
    // Picture number 1 to count(); any other number gives a null pixmap.
    QPixmap picture(int number) const
    {
        return number >= 1 && number <= count() ? pictures_[number - 1] : QPixmap();
    }

private:
    QList<QPixmap> pictures_;
};

// The board window's image lists.
const ImageList& ilsDIP1(); // 4: 1/2 upright 11x31 off/on, 3/4 lying 31x11 off/on
const ImageList& ilsDIP2(); // 4: 18x31, two pins in states 00, 01, 10, 11
const ImageList& ilsDIP3(); // 8: 25x31, three pins in states 000 to 111
const ImageList& ilsRSW();  // 16: 26x34, rotary hex switch at 0 to F
const ImageList&
ilsCount(); // 4: 1/2 17x30 counter released/pressed, 3/4 30x17 clear released/pressed
const ImageList& ilsRESET();  // 2: 31x25 released, pressed
const ImageList& ilsNOISE();  // 2: 22x31 released, pressed
const ImageList& ilsLED_G();  // 2: 15x16 green unlit, lit
const ImageList& ilsLED_R();  // 2: 15x16 red unlit, lit
const ImageList& ilsInt();    // 4: 36x45 interrupt lamp: 1 off, 2 INT0, 3 INT1, 4 both
const ImageList& ilsJumper(); // 2: 10x22 duplex jumper full, half
const ImageList& ilsCable(); // 4: 72x120 upper end unplugged, plugged; lower end unplugged, plugged
const ImageList& ilsMotor(); // 11: 300x101 belt frames 1-3, speed pictures 4-11 (4 standing)
const ImageList& ilsTriangle(); // 9: 96x24 direction arrow frames

// Fixed element drawings, at the size asked for.
QPixmap chipPackage(const QString& name, QSize size); // square QFP, pins on four sides
QPixmap oscillator(QSize size);                       // silver can with two leads
QPixmap lineConnector(QSize size);                    // beige cable connector, open to the left
QPixmap cascadeConnector(QSize size);                 // upright beige ribbon header
QPixmap cascadeCable(QSize size);                     // grey ribbon cable with two plugs
QPixmap terminator(QSize size);                       // upright resistor with colour bands
QPixmap pulseTransformer(QSize size);                 // small transformer block
QPixmap lineDriver(QSize size);                       // 8-pin DIP driver/receiver
QPixmap strobePin(QSize size);                        // gold test pin
QPixmap serialInput(QSize size);                      // serial input circuit
QPixmap serialArrow(QSize size);                      // yellow arrow pointing left, "SERIAL DATA"
QPixmap cableCoil(QSize size);                        // coiled cable decoration
QPixmap pwmDrive(QSize size);                         // PWM motor drive circuit
QPixmap pwmBridge(QSize size);                        // flat cable Board-4 to the motor display
QPixmap cpuPins(QSize size, int position);            // CPU bus-type pins, position 0 to 3

// A board picture by name: "ilsDIP2 3" (picture 3 of ilsDIP2), "cpuPins
// 18x31 2" (a fixed drawing, its size and what it shows).
struct NamedPicture {
    QString name;
    QPixmap picture;
};

// Every board picture painted afresh at `ratio`, whatever the screen's:
// each picture of every image list above, and each fixed drawing at the
// sizes the board window shows it. The lists and drawings above are these
// same paintings at the screen's ratio. For comparing the drawings at one
// ratio with those at another.
QList<NamedPicture> paintBoardPictures(qreal ratio);

// The green circuit-board ground of a panel (traces, mounting holes, a
// silkscreen edge), painted over the whole of rect.
void paintBoardGround(QPainter& painter, const QRect& rect);

} // namespace korvid::pictures
