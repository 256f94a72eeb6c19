#pragma once

// The circuit diagrams of the "回路図" window, as painting code. The program
// reads them as bitmap files from the folder "Kairozu" beside it; the build
// paints them with tools/make_diagrams.cpp, so the files are always those of
// this code.
//
// One diagram per board and configuration, each a schematic of the board as
// the board window draws it, black on white, with a title block naming the
// board, its chip and the configuration. Two of the files are half-duplex
// overlays: smaller pictures that the window lays over the top-left corner
// of a board's diagram, where every satellite diagram with an overlay keeps
// its line interface (connectors, terminators, pulse transformers, line
// driver/receiver and duplex jumper), drawn there in the full-duplex form.

#include <QImage>
#include <QSize>
#include <QString>

namespace korvid::pictures {

// The number of diagram files (19), numbered 0 to count - 1 in the order
//   0-3   Center-Board ZLK30: full 16-bit, full 8-bit, half 16-bit, half 8-bit
//   4-6   Board-2 ZLK10: without cascade, with cascade, half-duplex overlay
//   7     Board-3 ZLK10 (cascaded)
//   8-9   Board-1 ZLK40: full, half
//   10-17 Board-4 ZLK20: IOS modes 0 to 7
//   18    Board-4 half-duplex overlay
int circuitDiagramCount();

// The file name of diagram n, exactly as the diagram window asks for it
// ("ZLK30_FULL_16BIT.BMP", ..., "Zlk20_add_half.bmp"); empty for other n.
QString circuitDiagramFileName(int n);

// Diagram n painted at its size (RGB32, opaque) and device pixel ratio
// `ratio` (size x ratio pixels; the build paints each file at 1 and its
// "@2x" twin at 2); a null image for other n.
QImage paintCircuitDiagram(int n, qreal ratio = 1.0);

// What Board-4's diagram in IOS mode ios (0 to 7) writes beside I/O pin
// `pin` (0 to 15): "DIk" for an input that carries bit k of the board's DI
// word, "DOk" for an output showing bit k of its DO word, the PWM outputs'
// and the counter's pin names, or empty for a pin that is not used.
QString board4PinRole(int ios, int pin);

// The size of every main diagram, and of the half-duplex overlays, which
// cover exactly the line-interface corner at the top left of the diagrams
// they are laid over.
inline constexpr QSize kCircuitDiagramSize{800, 640};
inline constexpr QSize kHalfDuplexOverlaySize{330, 250};

} // namespace korvid::pictures
