#pragma once

// What the circuit-diagram sheets share (circuit_diagrams.h paints them),
// drawn with the circuit symbols in the board window's names and colours.
// One file per subject:
//   circuit_diagrams.cpp        the sheet: frame, title block, which file
//                               gets which painting
//   diagram_line_interface.cpp  the line interface: the Center-Board's line
//                               ports, the satellites' corner and the
//                               half-duplex overlays
//   diagram_center_board.cpp    the Center-Board (ZLK30) sheets
//   diagram_satellites.cpp      the satellite sheets (ZLK10, ZLK40, ZLK20):
//                               the chip's clock, reset, address, DIP
//                               switches, DI/DO and strobe pins
//   diagram_zlk10.cpp           ZLK10's own parts: counter inputs, serial
//                               input, cascade link, Board-3's corner
//   diagram_zlk20.cpp           ZLK20's own parts: the IOS modes and the
//                               sixteen I/O pins

#include "resources/circuit_diagrams.h"
#include "resources/circuit_symbols.h"
#include "resources/picture_files.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

namespace korvid::pictures::diagrams {

using namespace symbols;
using Board = DiagramBoard;

constexpr QSize kSize = kCircuitDiagramSize;

// ---------------------------------------------------------------- the sheet

// The frame of the drawing, one pixel inside the picture's edge.
void frame(QPainter& p, QSize size);

// The title block: board name in board green, "回路図", the chip and the
// configuration on one or two lines.
void titleBlock(QPainter& p, const QRect& r, const QString& board, const QString& line1,
                const QString& line2 = QString());

// ---------------------------------------------------------------- line interface

// One line port: pulse transformers T1 (pair A, from `oy` + 20 to + 60)
// and in full duplex T2 (pair B, + 100 to + 140) with their primaries'
// ends at x = 150 (terminators Rt go at x = 126 on the lines coming from
// the left), and the driver/receiver right of them. A satellite listens on
// pair A and answers on pair B, the Center-Board sends on pair A and listens
// on pair B; in half duplex T2 is not fitted and both directions use pair
// A, the driver only while DE is high.
struct Port {
    QPoint aPlus, aMinus, bPlus, bMinus; // primary ends (line side), x = 150
    QPoint rxd, txd, txe;                // logic side, right edge of the transceiver
    QPoint hf;
};
Port linePort(QPainter& p, int oy, bool full, bool satellite);

// Rt across a pair whose two wires run level at yPlus and yMinus through x.
void pairTerminator(QPainter& p, int x, int yPlus, int yMinus);

// "ライン・インタフェース" at the top left of a sheet with a badge beside it
// (badgeWidth wide, its frame and text in colour).
void captionWithBadge(QPainter& p, const QString& badgeText, int badgeWidth, const QColor& colour);
// The caption with the duplex mode in its badge, red for half duplex.
void lineInterfaceCaption(QPainter& p, bool full);

// The duplex jumper under a driver/receiver whose H/F pin is `hf`: F
// grounds the pin (full duplex), H ties it to VCC (half duplex).
void duplexJumper(QPainter& p, QPoint hf, int top, bool full);

// The satellite's line interface, the top-left corner of its diagram
// (kHalfDuplexOverlaySize): two line connectors wired through to each other
// (the line passes on to the next board), Rt, the transformers, the
// driver/receiver and the duplex jumper. Exits on the corner's right edge:
// RXD at y 80, TXD at y 150, TXE at y 170. Paints every pixel of the corner.
constexpr int kCornerW = kHalfDuplexOverlaySize.width();
constexpr int kCornerH = kHalfDuplexOverlaySize.height();
constexpr int kRxdY = 80, kTxdY = 150, kTxeY = 170;
void satelliteLineInterface(QPainter& p, bool full);

// ---------------------------------------------------------------- satellites

// The satellite chip and the places of its pins.
constexpr QRect kSatChip(400, 56, 181, 465); // right 580, bottom 520
constexpr int kClkY = 270, kResetY = 294, kClrY = 312;
constexpr int kSaY[6] = {340, 353, 366, 379, 398, 411};
constexpr int kSsaY = 436, kSsbY = 449, kBps0Y = 468, kBps1Y = 481;

// ZLK10: the sixteen-bit counter inputs C1-C6 on the chip's top edge; the
// serial input and the cascade link on its bottom edge; Board-3's corner
// in place of a line interface.
void counterInputs(QPainter& p);
void zlk10Bottom(QPainter& p, const DiagramFile& f);
void cascadeCorner(QPainter& p);

// ZLK20: its IOS modes as its list shows them ("0 DI=16bit", ...), the
// diagram's name for the use of an I/O pin (board4PinRole), the sixteen
// I/O pins on the chip's right edge and IOS0-IOS2 on its top edge.
extern const char* const kIosItems[8];
QString pinRole(int ios, int pin);
void board4Pio(QPainter& p, int ios);
void iosInputs(QPainter& p, int ios);

// ---------------------------------------------------------------- the sheets

QImage paintCenter(const DiagramFile& f, qreal ratio);
QImage paintSatellite(const DiagramFile& f, qreal ratio);
QImage paintOverlay(qreal ratio);

} // namespace korvid::pictures::diagrams
