#pragma once

// frmVersion: the start-up and about window. It names the simulator, tells
// how it is worked with the mouse, warns about speed, points to the
// navigator and carries the progress strip of start-up. It closes itself
// about three seconds after it became active, never before start-up has
// finished; after start-up a click on it closes it at once.

#include <QHash>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

class QLabel;
class QTimer;

namespace korvid {

class ProgramWindows;

class VersionWindow : public QWidget {
    Q_OBJECT

public:
    // Created hidden, centred on the screen; windows is the owner that holds
    // it (ProgramWindows::versionWindow creates it).
    explicit VersionWindow(ProgramWindows& windows);
    ~VersionWindow() override;

    // The progress strip picProgress and its two labels: lblProcess(0), the
    // text line, and lblProcess(1), the bar (same text, white on blue, as
    // wide as the progress). Both labels are hidden when the window is made.
    QWidget* progressStrip() const { return picProgress_; }
    QLabel* progressText() const { return lblProcess_[0]; }
    QLabel* progressBar() const { return lblProcess_[1]; }

    QTimer* timTimer() const { return timTimer_; }
    // Ticks left before the window tries to close.
    std::int16_t countdown() const { return countdown_; }
    // The client area (10440 x 6990 twips) inside the thin border.
    QWidget* clientArea() const { return client_; }

    // Handlers.
    void Form_Activate();
    void timTimer_Timer();
    void Form_Click(); // the close request
    void Form_Unload();
    void Label1_Click(int index);
    void Label2_Click(int index);
    void lblVer_Click();
    void Picture1_Click(int index);
    void Picture2_Click();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void centreOnScreen();
    // A left click on widget runs handler; a widget with an empty handler
    // swallows its clicks.
    void watchClicks(QWidget* widget, std::function<void()> handler);

    ProgramWindows& windows_;
    QWidget* client_ = nullptr;
    QWidget* picProgress_ = nullptr;
    QLabel* lblProcess_[2] = {nullptr, nullptr};
    QTimer* timTimer_ = nullptr;
    std::int16_t countdown_ = 0;
    QHash<QObject*, std::function<void()>> clickHandlers_;
    QObject* pressedOn_ = nullptr;
};

} // namespace korvid
