#pragma once

// What the board window explains: a double-click on a chip or on the PWM
// drive shows the board's circuit diagram; a double-click on a strobe pin,
// or on an SSA or SSB switch, shows the strobe explanation of its station
// beside the board.

#include <array>

namespace korvid {

class BoardElements;
class BoardPicture;
class HardWindow;
class BoardWindows;

class BoardExplanations {
public:
    BoardExplanations(HardWindow& window, const BoardElements& elements);

    void picZLK_DblClick(int index);
    void picPWM_DblClick();
    void picSTB_DblClick(int index); // strobe pin i belongs to station i / 2

    // The strobe explanation beside station s's board, opened or moved
    // there; the picture follows the station's SSA and SSB switches.
    void openStrobeExplanation(int station);

private:
    void showHandshakeDiagram(int station);

    HardWindow& window_;
    BoardWindows& windows_;
    std::array<BoardPicture*, 5> picSSA_;
    std::array<BoardPicture*, 5> picSSB_;
};

} // namespace korvid
