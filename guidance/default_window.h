#pragma once

// The start-up settings window frmDefault ("システムデフォルト設定"): a
// top-level window without owner.

#include <QWidget>

namespace korvid {

class DefaultWindow : public QWidget {
    Q_OBJECT

public:
    DefaultWindow(); // created hidden
    ~DefaultWindow() override;

protected:
    // Each activation keeps the window above the others.
    bool event(QEvent* event) override;
    // The title-bar close gives the tool label its click cursor back and
    // destroys the window.
    void closeEvent(QCloseEvent* event) override;
};

DefaultWindow* defaultWindow();
bool defaultWindowExists();
bool defaultWindowShown();
void destroyDefaultWindow(); // at exit; no close handling

} // namespace korvid
