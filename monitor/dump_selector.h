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

class DumpSelector : public QMdiSubWindow {
    Q_OBJECT

  public:
    explicit DumpSelector(QMdiArea* area); // created hidden
    ~DumpSelector() override;

    QPushButton* cmdAREA(int index) const;

  public slots:
    void cmdAREA_Click(int index);

  private:
    // "Memory Read": the read dialog over the board window on an 8-bit bus,
    // a popup on a 16-bit bus.
    void openMemoryReadWindow();

    QPushButton* buttons_[5] = {};
};

// The one selector; it exists from its first use and is only shown and
// hidden afterwards.
DumpSelector* dumpSelector();
bool dumpSelectorExists();
bool dumpSelectorShown();
void hideDumpSelector(); // nothing when it does not exist

} // namespace korvid
