#pragma once

// The switches on the boards: the reset and clear push buttons, the counter
// and noise buttons, the sixteen DI input switches of each station, the SSA
// and SSB DIP switches and Board-4's BPSS pin. Each writes the engine state
// or the settings record that the scan reads at its next step.

#include <array>

namespace korvid {

class BoardCaption;
class BoardElements;
class BoardPicture;
class HardWindow;
class Simulator;

class BoardSwitches {
public:
    BoardSwitches(HardWindow& window, const BoardElements& elements);

    // Every input switch off; the SSA and SSB switches of stations 0 to 3
    // drawn off (their state texts and Board-4's pictures stay as made).
    void initDipSwitches();

    // Push buttons: the reset and clear buttons are pressed by a
    // double-click, the counter and noise buttons at the mouse button's
    // press; each is released by the next release of the mouse button.
    void picReset_DblClick(int index);
    void picReset_MouseUp(int index);
    void picCLR_DblClick(int index);
    void picCLR_MouseUp(int index);
    void picCounter_MouseDown(int index);
    void picCounter_MouseUp(int index);
    void picNoise_MouseDown();
    void picNoise_MouseUp();

    // DIP switches and pins.
    void picPI_Click(int index);
    void picBPSS_DblClick();
    void picSSA_DblClick(int index);
    void picSSB_DblClick(int index);

private:
    HardWindow& window_;
    Simulator& sim_;
    std::array<BoardPicture*, 6> picReset_;
    std::array<BoardPicture*, 5> picCLR_;      // no element 3
    std::array<BoardPicture*, 26> picCounter_; // 0-11, 24, 25
    BoardPicture* picNoise_;
    std::array<BoardPicture*, 80> picPI_;
    BoardPicture* picBPSS_;
    BoardCaption* lblPBPSS_;
    std::array<BoardPicture*, 5> picSSA_;
    std::array<BoardPicture*, 5> picSSB_;
};

} // namespace korvid
