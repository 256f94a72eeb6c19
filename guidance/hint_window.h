#pragma once

// The register hint window frmHint ("Register Hint"): a child window in the
// main window's client area. Its title-bar close only hides it.

#include <QMdiSubWindow>

class QMdiArea;

namespace korvid {

class HintWindow : public QMdiSubWindow {
    Q_OBJECT

public:
    explicit HintWindow(QMdiArea* area); // created hidden
    ~HintWindow() override;

protected:
    // Hides the window and gives the tool label its click cursor back.
    void closeEvent(QCloseEvent* event) override;
};

HintWindow* hintWindow();
bool hintWindowExists();
bool hintWindowShown();
void destroyHintWindow(); // at exit only; never asks the close handling

} // namespace korvid
