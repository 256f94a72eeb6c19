#pragma once

// The serial data inputs of Board-2 (station 0) and Board-3 (station 1): a
// double-click opens the serial data generator, modal; the word it sends
// waits for the engine's C7 transfer with the SE LED lit, and the input
// takes nothing more meanwhile.

#include <array>

class QTimer;

namespace korvid {

class BoardElements;
class BoardPicture;
class HardWindow;
class Simulator;
class WindowHost;
class BoardWindows;

class SerialInput {
public:
    SerialInput(HardWindow& window, const BoardElements& elements);

    void picSDI_DblClick(int index);
    // The engine took the word.
    void setSeLedOff(int station);
    // The generator's "sending" arrow beside the board.
    void setSerialIndicator(int station, bool shown);

private:
    HardWindow& window_;
    Simulator& sim_;
    WindowHost& host_;
    BoardWindows& windows_;
    std::array<BoardPicture*, 2> picSE_;
    std::array<BoardPicture*, 2> picSerialInt_;
    QTimer* timSE_;
};

} // namespace korvid
