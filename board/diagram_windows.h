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

class QLabel;

namespace korvid {

class BoardPicture;
class BoardWindows;
class WindowHost;

class DiagramWindow : public QMdiSubWindow {
    Q_OBJECT

public:
    // Created hidden in the client area area; windows is its set (for the
    // diagram folder), host hears of its activation.
    DiagramWindow(WindowHost& host, BoardWindows& windows, QWidget* area);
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
    WindowHost& host_;
    BoardWindows& windows_;
    QWidget* client_ = nullptr;
    QLabel* picKAIROZU_ = nullptr;
    QLabel* picHalf_ = nullptr;
};

// The strobe explanation window frmPellam.
class StrobeWindow : public QWidget {
    Q_OBJECT

public:
    // Created hidden, with picture 1, owned by owner; windows is its set.
    StrobeWindow(BoardWindows& windows, QWidget* owner);
    ~StrobeWindow() override;

    // The timing picture; its `picture` property is the number shown.
    BoardPicture* picSTB() const { return picSTB_; }

    // Shows timing picture number 1 to 8; any other number changes nothing.
    void initPicture(int iIndex);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    BoardWindows& windows_;
    BoardPicture* picSTB_ = nullptr;
};

} // namespace korvid
