#pragma once

// The picture windows the board window opens: the circuit diagrams
// (frmKAIROZU, "回路図") and the strobe explanation (frmPellam, "STB解説").
// Until they are drawn, the calls change nothing.

#include <QPoint>

namespace korvid {

// Opens the circuit diagram d: 0 Center-Board, 1 Board-2, 2 Board-3,
// 3 Board-1, 4 Board-4.
void setKAIROZU(int diagram);
// Redraws diagram d if it is the one on display.
void changeKAIROZU(int diagram);
// Hides the circuit-diagram window, whichever diagram it shows.
void hideKAIROZU();

// Shows the strobe explanation of station s (0 Board-2, 1 Board-3,
// 2 Board-1, 3 extension, 4 Board-4) at place (twips in the main window's
// client area).
void showStrobeExplanation(int station, QPoint placeTwips);

} // namespace korvid
