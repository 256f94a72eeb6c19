#pragma once

// The register window frmRegister ("Register Window"): a top-level window
// owned by the main window, showing the eight registers of the center chip.

#include <QWidget>

namespace korvid {

class RegisterWindow : public QWidget {
    Q_OBJECT

public:
    // Owned by the main window (its Qt parent), created hidden.
    explicit RegisterWindow(QWidget* owner);
    ~RegisterWindow() override;

    // Rewrites the rows; a hidden window does nothing.
    void refresh();

protected:
    // The title-bar close gives the tool label its click cursor back and
    // destroys the window.
    void closeEvent(QCloseEvent* event) override;
};

// The one register window, created hidden on first use.
RegisterWindow* registerWindow();
bool registerWindowExists();
// Closes the window (its close handling runs) and destroys it.
void destroyRegisterWindow();
// The window exists and is shown.
bool registerWindowShown();

void refreshRegisterWindow();

} // namespace korvid
