#pragma once

// The circuit diagrams of the "回路図" window, as painting code. The program
// reads them as bitmap files from the folder "Kairozu" beside it, named in
// picture_files.h; the build paints them with tools/make_pictures.cpp, so
// the files are always those of this code.
//
// One diagram per board and configuration, each a schematic of the board as
// the board window draws it, black on white, with a title block naming the
// board, its chip and the configuration. Two of the files are half-duplex
// overlays: smaller pictures that the window lays over the top-left corner
// of a board's diagram, where every satellite diagram with an overlay keeps
// its line interface (connectors, terminators, pulse transformers, line
// driver/receiver and duplex jumper), drawn there in the full-duplex form.

#include "resources/picture_files.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace korvid::pictures {

// Diagram n (circuitDiagramCount and circuitDiagramFileName in
// picture_files.h) painted at its size (RGB32, opaque) and device pixel ratio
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
