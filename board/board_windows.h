#pragma once

// The board's windows: the board window frmHard, the circuit-diagram window
// frmKAIROZU, the strobe explanation window frmPellam and the serial data
// generator frmEditSerial. The set owns them and is the only way to reach
// them: it creates each window on first use, handing it the simulator, the
// window host and (where the window opens or tells another board window)
// the set itself. A window tells its set when it goes (forget), from its
// close handling and its destructor.
//
// Diagram numbers d: 0 Center-Board, 1 Board-2, 2 Board-3, 3 Board-1,
// 4 Board-4.

#include <QList>

#include <filesystem>

#include "winkit/single_window.h"

class QWidget;

namespace korvid {

class DiagramWindow;
class HardWindow;
class SerialGenerator;
class Simulator;
class StrobeWindow;
class WindowHost;

class BoardWindows {
public:
    BoardWindows(Simulator& sim, WindowHost& host);
    // Destroys the windows that still exist.
    ~BoardWindows();
    BoardWindows(const BoardWindows&) = delete;
    BoardWindows& operator=(const BoardWindows&) = delete;

    // -- The board window: created on first use in the host's client area
    // (the main window first); it has no close button, a restart destroys it.
    HardWindow* hardWindow();
    HardWindow* hardWindowIfExists() const;
    // Destroys the board window, when it exists; the beep's sound goes with it.
    void destroyHardWindow();

    // -- The circuit-diagram window

    // Puts up diagram d as the configuration stands now and shows the window
    // at its place (Top 900, Left 10000 twips), in front; other numbers
    // change nothing.
    void setKAIROZU(int diagram);
    // Puts up diagram d again if the window is shown and shows that diagram;
    // otherwise nothing (a hidden or closed window stays so).
    void changeKAIROZU(int diagram);
    // Hides the circuit-diagram window, whichever diagram it shows.
    void hideKAIROZU();
    // The diagram number setKAIROZU last put up (0 before the first).
    int currentDiagram() const { return currentDiagram_; }
    DiagramWindow* diagramWindowIfExists() const;
    // The folder the diagram files are read from: programFolder()/"Kairozu"
    // unless another one is set; an empty path goes back to that.
    std::filesystem::path diagramFolder() const;
    void setDiagramFolder(const std::filesystem::path& folder) { diagramFolder_ = folder; }

    // -- The strobe explanation window: created hidden on first use, owned
    // by the main window; the title-bar close destroys it.
    StrobeWindow* strobeWindow();
    StrobeWindow* strobeWindowIfExists() const;
    bool strobeWindowShown() const;

    // -- The serial generator: created hidden on first use, owned by the
    // main window.
    SerialGenerator* serialGenerator();
    SerialGenerator* serialGeneratorIfExists() const;

    // The windows of the set that exist.
    QList<QWidget*> windows() const;

    // For the windows' close handling and destructors: from here on the
    // window is gone for every caller, though it may be deleted a little
    // later.
    void forget(const HardWindow* w);
    void forget(const DiagramWindow* w);
    void forget(const StrobeWindow* w);
    void forget(const SerialGenerator* w);

private:
    Simulator& sim_;
    WindowHost& host_;
    SingleWindow<HardWindow> hard_;
    SingleWindow<DiagramWindow> diagram_;
    SingleWindow<StrobeWindow> strobe_;
    SingleWindow<SerialGenerator> serial_;
    int currentDiagram_ = 0;
    std::filesystem::path diagramFolder_; // empty: beside the program
};

} // namespace korvid
