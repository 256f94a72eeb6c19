#include "board/diagram_windows.h"

namespace korvid {

void setKAIROZU(int) {}
void changeKAIROZU(int) {}
void hideKAIROZU() {}
void showStrobeExplanation(int, QPoint) {}

} // namespace korvid
