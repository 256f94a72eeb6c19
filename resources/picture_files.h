#pragma once

// The picture files the build paints beside the program, named in one
// table (resources/picture_files.def) that the painting code, the picture
// generator (tools/make_pictures.cpp), the build and the diagram window
// share: the circuit diagrams of the "回路図" window in the folder
// "Kairozu", and the register hint pages in the folder "HintData". Every
// file has a twin at twice the resolution, "@2x" before the extension
// (picture_scale.h).

#include <QString>

namespace korvid::pictures {

// ---------------------------------------------------------------- circuit diagrams

// The boards, in the diagram window's numbering 0 to 4.
enum class DiagramBoard { Center, Board2, Board3, Board1, Board4 };

// A diagram file and what it shows.
struct DiagramFile {
    const char* name;
    DiagramBoard board;
    bool full;    // full duplex
    bool bus16;   // 16-bit CPU bus (Center-Board)
    bool nest;    // Board-3 cascaded (Board-2)
    int ios;      // IOS mode (Board-4)
    bool overlay; // a half-duplex overlay
};

// The number of diagram files (19), numbered 0 to count - 1 in the order
//   0-3   Center-Board ZLK30: full 16-bit, full 8-bit, half 16-bit, half 8-bit
//   4-6   Board-2 ZLK10: without cascade, with cascade, half-duplex overlay
//   7     Board-3 ZLK10 (cascaded)
//   8-9   Board-1 ZLK40: full, half
//   10-17 Board-4 ZLK20: IOS modes 0 to 7
//   18    Board-4 half-duplex overlay
int circuitDiagramCount();

// Diagram file n; nullptr for other n.
const DiagramFile* circuitDiagramFile(int n);

// The file name of diagram n, exactly as the diagram window asks for it
// ("ZLK30_FULL_16BIT.BMP", ..., "Zlk20_add_half.bmp"); empty for other n.
QString circuitDiagramFileName(int n);

// What the diagrams depend on.
struct DiagramConfiguration {
    bool fullDuplex = true;
    bool wideBus = true;  // a 16-bit CPU bus
    bool cascade = false; // Board-3 cascaded to Board-2
    int ios = 0;          // Board-4's IOS mode
};

// The files that show diagram `diagram` (0 Center-Board, 1 Board-2,
// 2 Board-3, 3 Board-1, 4 Board-4) in configuration c: the main picture,
// and the overlay laid over its top-left corner (empty: none); each board's
// files differ only in what changes its drawing, and a board with a
// half-duplex overlay has it laid over its full-duplex picture in half
// duplex. Empty names for a diagram or configuration no file shows.
struct DiagramFileNames {
    QString main;
    QString overlay;
};
DiagramFileNames chooseCircuitDiagram(int diagram, const DiagramConfiguration& c);

// ---------------------------------------------------------------- hint pages

// The number of hint pages (10), numbered 0 to count - 1 in the order of
// the hint window's index (hint_pictures.h).
int hintPictureCount();

// The file name of page n ("HINT_SCR.BMP", ...); empty for other n.
QString hintPictureFileName(int n);

} // namespace korvid::pictures
