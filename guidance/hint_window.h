#pragma once

// The register hint window frmHint ("Register Hint"): a child window in the
// main window's client area. Its title-bar close only hides it.

#include <QMdiSubWindow>
#include <QString>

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

// Selects the hint page (tab) of that index when the window is shown.
void selectHintPage(int index);
// Selects the first page whose caption contains the register's name when
// the window is shown.
void showRegisterHint(const QString& name);

HintWindow* hintWindow();
bool hintWindowExists();
bool hintWindowShown();
void destroyHintWindow(); // at exit only; never asks the close handling

} // namespace korvid
