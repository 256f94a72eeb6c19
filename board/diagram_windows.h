#pragma once

// The picture windows the board window opens.
//
// The circuit-diagram window frmKAIROZU ("回路図"), a child window in the
// main window's client area, shows the circuit diagram of one board, read
// from a bitmap file of the diagram folder ("Kairozu" beside the program) and
// chosen by the board's present configuration: duplex mode, bus width,
// cascade and Board-4's IOS pin mode. In half duplex Board-2 and Board-4 lay
// a second picture over the diagram's top-left corner. A diagram file that
// is missing or no readable bitmap does not stop the window: it opens at its
// place and says inside itself which file it could not read. On a screen
// scaled to 150 % or more the window reads each file's "@2x" twin when there
// is one and shows it at the file's size, so the window keeps its size.
//
// The strobe explanation window frmPellam ("STB解説"), a top-level window
// owned by the main window, shows one of the eight strobe timing pictures.

#include <QMdiSubWindow>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <filesystem>

class QLabel;

namespace korvid {

class BoardPicture;

// Diagram numbers d: 0 Center-Board, 1 Board-2, 2 Board-3, 3 Board-1,
// 4 Board-4.

// Puts up diagram d as the configuration stands now and shows the window at
// its place (Top 900, Left 10000 twips), in front; other numbers change
// nothing.
void setKAIROZU(int diagram);
// Puts up diagram d again if the window is shown and shows that diagram;
// otherwise nothing (a hidden or closed window stays so).
void changeKAIROZU(int diagram);
// Hides the circuit-diagram window, whichever diagram it shows.
void hideKAIROZU();
// The diagram number setKAIROZU last put up (0 before the first).
int currentDiagram();

// The folder the diagram files are read from: programFolder()/"Kairozu"
// unless another one is set; an empty path goes back to that.
std::filesystem::path diagramFolder();
void setDiagramFolder(const std::filesystem::path& folder);

class DiagramWindow : public QMdiSubWindow {
    Q_OBJECT

public:
    explicit DiagramWindow(QWidget* area); // created hidden
    ~DiagramWindow() override;

    // The main diagram at the top-left corner; the half-duplex overlay at
    // the main diagram's top-left corner. Each shows its bitmap as its
    // pixmap, or the text that names a file it could not read.
    QLabel* picKAIROZU() const { return picKAIROZU_; }
    QLabel* picHalf() const { return picHalf_; }

    // Loads the main diagram (file name in the diagram folder) and the
    // overlay (none when empty).
    void showDiagram(const QString& mainFile, const QString& overlayFile);

    // The window follows the main picture's size: its inside is the
    // picture's size, its frame (title bar and borders) lies around it.
    void picKAIROZU_Resize();
    // Becoming the active child window closes the memory-window selector.
    void Form_Activate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* client_ = nullptr;
    QLabel* picKAIROZU_ = nullptr;
    QLabel* picHalf_ = nullptr;
};

// The circuit-diagram window when it exists, else nullptr.
DiagramWindow* diagramWindowIfExists();

// The strobe explanation window frmPellam.
class StrobeWindow : public QWidget {
    Q_OBJECT

public:
    explicit StrobeWindow(QWidget* owner); // created hidden, with picture 1
    ~StrobeWindow() override;

    // The timing picture; its `picture` property is the number shown.
    BoardPicture* picSTB() const { return picSTB_; }

    // Shows timing picture number 1 to 8; any other number changes nothing.
    void initPicture(int iIndex);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    BoardPicture* picSTB_ = nullptr;
};

// The one strobe explanation window, created hidden on first use, owned by
// the main window; the title-bar close destroys it.
StrobeWindow* strobeWindow();
StrobeWindow* strobeWindowIfExists();
bool strobeWindowShown();

} // namespace korvid
