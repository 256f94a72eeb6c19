#pragma once

// The memory window selector frmDumpSel: a borderless child window in the
// main window's client area that the "Memory Window" tool label opens and
// closes. Its buttons cmdAREA(0) to cmdAREA(4) open the Control+DI+DO, C1～C7
// or DRC memory window, open the memory read dialog (8-bit buses only), or
// hide every monitor window ("Window All Close"); each hides the selector
// first.

#include <QMdiSubWindow>

class QMdiArea;
class QPushButton;

namespace korvid {

class MonitorWindows;
class Simulator;
class WindowHost;

class DumpSelector : public QMdiSubWindow {
    Q_OBJECT

public:
    // Created hidden in area; windows is the set that holds it
    // (MonitorWindows creates it) and whose windows its buttons open.
    DumpSelector(Simulator& sim, WindowHost& host, MonitorWindows& windows, QMdiArea* area);
    ~DumpSelector() override;

    QPushButton* cmdAREA(int index) const;

public slots:
    void cmdAREA_Click(int index);

private:
    // "Memory Read": the read dialog over the board window on an 8-bit bus,
    // a popup on a 16-bit bus.
    void openMemoryReadWindow();

    Simulator& sim_;
    WindowHost& host_;
    MonitorWindows& windows_;
    QPushButton* buttons_[5] = {};
};

} // namespace korvid
