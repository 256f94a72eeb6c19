#pragma once

// The memory window selector frmDumpSel: a borderless child window in the
// main window's client area that the "Memory Window" tool label opens and
// closes.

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
    QPushButton* buttons_[5] = {};
};

// The one selector; it exists from its first use and is only shown and
// hidden afterwards.
DumpSelector* dumpSelector();
bool dumpSelectorExists();
bool dumpSelectorShown();
void hideDumpSelector(); // nothing when it does not exist

} // namespace korvid
