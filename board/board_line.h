#pragma once

// The communication line drawn on the board window: the three cables on its
// left edge (Center-Board to Board-1, Board-1 to Board-2, Board-2 to
// Board-4), the cascade cable to Board-3, the termination resistors at both
// ends of the line, and the full/half duplex jumpers of every board. The
// line state lives in the engine's board record (cablePlugged,
// cable0Connector, cascadePlugged); the connectors' state texts mirror it.

#include <array>

class QWidget;

namespace korvid {

class BoardCaption;
class BoardElements;
class BoardPicture;
class HardWindow;
class Simulator;
class WindowHost;
class BoardWindows;

class BoardLine {
public:
    BoardLine(HardWindow& window, const BoardElements& elements);

    // The settings record applied to the line: cables, cascade, duplex.
    void applyBoardDefaults();
    // "RXD1" and "RXD2" printed on the Center-Board's connectors.
    void printRXDLabels();

    void picBOARD1_RXD_DblClick(int index);
    void picBOARD2_RXD_DblClick(int index);
    void picCableUp_Click(int index);
    void picCableDn_Click(int index);
    void picFConn_DblClick(int index);
    void picBridge_DblClick();
    void picJumper_DblClick(int index);

private:
    void plugCable(int cable, bool plugged);
    void placeTerminators();
    void showDuplexJumpers();

    HardWindow& window_;
    Simulator& sim_;
    WindowHost& host_;
    BoardWindows& windows_;
    std::array<BoardPicture*, 2> picBOARD1_RXD_;
    std::array<BoardPicture*, 6> picBOARD2_RXD_;
    std::array<BoardPicture*, 3> picCableUp_;
    std::array<BoardPicture*, 3> picCableDn_;
    BoardPicture* picBridge_;
    QWidget* picBoard3_; // picBoard(2)
    std::array<BoardPicture*, 5> picTermR_;
    std::array<BoardCaption*, 5> lblRt_;
    std::array<BoardPicture*, 4> picJumper_;
    std::array<BoardCaption*, 4> lblHF_;
    std::array<BoardPicture*, 10> picPTR_;
};

} // namespace korvid
