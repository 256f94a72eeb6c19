#pragma once

// The three memory dump windows (child windows in the main window's client
// area): 0 frmDumpCDIO "Memory dump - Control + DI + DO", 1 frmDumpC17
// "Memory dump - C1～C7", 2 frmDumpDRC "Memory dump - DRC".

#include <QMdiSubWindow>
#include <QPoint>
#include <QSize>

class QMdiArea;

namespace korvid {

class MemoryWindow : public QMdiSubWindow {
    Q_OBJECT

public:
    // Created hidden, in the given client area.
    MemoryWindow(int number, QMdiArea* area);
    ~MemoryWindow() override;

    int number() const { return number_; }

    // Redraws what changed; a hidden window does nothing.
    void refresh();

    // Place in the client area (pixels) and designed size of window n.
    static QPoint fixedPlace(int number);
    static QSize designedSize(int number);

protected:
    // The title-bar close destroys the window.
    void closeEvent(QCloseEvent* event) override;

private:
    int number_;
};

inline constexpr int kMemoryWindowCount = 3;

// Window n (0 to 2), created hidden on first use; the title-bar close
// destroys it and the next use creates it afresh.
MemoryWindow* memoryWindow(int number);
bool memoryWindowExists(int number);
void destroyMemoryWindow(int number);

// Shows window n at its fixed place, or focuses it when it is already shown,
// then redraws the shown memory windows in full.
void openMemoryWindow(int number);

// Every shown memory window redraws the bytes that changed.
void refreshAllMemoryWindows();

// Re-lays memory window n (0 to 2), or all of them for -1, for the current
// bus type.
void setDumpWindowMode(int number);

} // namespace korvid
