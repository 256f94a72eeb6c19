#pragma once

// The colours of our drawings, each named once: the paper drawings (circuit
// diagrams, strobe and hint pictures: black ink on white, key words in red),
// and the board (green circuit board, black chip packages, silver pins,
// beige connectors, gold contacts, grey cables, green and red LEDs), which
// the diagrams and the program's icon take up too.

#include <QColor>

namespace korvid::pictures {

// ---------------------------------------------------------------- paper

inline constexpr QColor kInk(0x00, 0x00, 0x00);
inline constexpr QColor kPaper(0xFF, 0xFF, 0xFF);
inline constexpr QColor kNoteRed(0xC0, 0x00, 0x00); // key words, settings, warnings
inline constexpr QColor kGrey(0x80, 0x80, 0x80);    // what is not used or only a remark
inline constexpr QColor kShade(0xF2, 0xF2, 0xEE);   // boxes standing for the outside world
inline constexpr QColor kGuide(0xA0, 0xA0, 0xA0);   // guide lines of a timing chart
inline constexpr QColor kBusFill(0xEE, 0xF4, 0xFF); // a bus carrying data in a timing chart

// The hint pages' title, tables and bit strip.
inline constexpr QColor kTitleBlue(0x00, 0x33, 0x88);
inline constexpr QColor kTableGrid(0x60, 0x60, 0x60);
inline constexpr QColor kTableHead(0xE4, 0xEC, 0xF8);
inline constexpr QColor kFieldFill(0xFF, 0xF6, 0xCC);
inline constexpr QColor kUnusedField(0xDD, 0xDD, 0xDD);

// ---------------------------------------------------------------- the board

inline constexpr QColor kBoardGreen(0x00, 0x80, 0x00);
inline constexpr QColor kBoardLight(0x2C, 0xA8, 0x2C); // the icon's board in the light
inline constexpr QColor kBoardEdge(0x00, 0x46, 0x00);

// A chip package: its top face darkening downwards, the bevel, the pin-1 dot.
inline constexpr QColor kChipTop(0x3A, 0x3A, 0x3E);
inline constexpr QColor kChipBlack(0x1A, 0x1A, 0x1C);
inline constexpr QColor kChipBottom(0x0C, 0x0C, 0x0E);
inline constexpr QColor kChipBevel(0x44, 0x44, 0x48);
inline constexpr QColor kPinOneDot(0xC8, 0xC8, 0xC8);

// Silver pins and leads, lit and shaded.
inline constexpr QColor kPinLight(0xE4, 0xE6, 0xE8);
inline constexpr QColor kPinDark(0x8C, 0x90, 0x94);

// Beige connector blocks.
inline constexpr QColor kBeige(0xE8, 0xDC, 0xB0);
inline constexpr QColor kBeigeLight(0xF6, 0xEE, 0xD2);
inline constexpr QColor kBeigeShade(0xB4, 0xA6, 0x78);
inline constexpr QColor kBeigeEdge(0x6E, 0x62, 0x3E);

// Gold contacts and test pins.
inline constexpr QColor kGold(0xD0, 0xA6, 0x2A);
inline constexpr QColor kGoldLight(0xFF, 0xE7, 0x8A);
inline constexpr QColor kGoldDark(0x8A, 0x68, 0x10);

// Grey cables drawn as tubes.
inline constexpr QColor kCableOutline(0x1E, 0x1F, 0x21);
inline constexpr QColor kCableBody(0x4E, 0x53, 0x59);
inline constexpr QColor kCableShine(0x8C, 0x93, 0x9B);

// LEDs lit and unlit.
inline constexpr QColor kLedGreen(0x40, 0xFF, 0x30);
inline constexpr QColor kLedGreenUnlit(0x1C, 0x40, 0x1C);
inline constexpr QColor kLedRed(0xFF, 0x28, 0x18);
inline constexpr QColor kLedRedUnlit(0x4C, 0x14, 0x12);

} // namespace korvid::pictures
