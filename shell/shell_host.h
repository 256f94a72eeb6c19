#pragma once

// The shell's window host: the main window as the windows see it, the tool
// strip's cursors, the popup, the dialog and the beep, the start-up window's
// progress text and the restart, and every ask of one window to another
// carried to the window that answers it. The owner (ProgramWindows) holds it.

#include "winkit/window_host.h"

namespace korvid {

class ProgramWindows;

class ShellHost : public WindowHost {
public:
    explicit ShellHost(ProgramWindows& windows) : windows_(windows) {}

    QWidget* mainFrame() override;
    QWidget* mainFrameIfAny() override;
    QMdiArea* clientArea() override;
    void setToolWindowOpen(Tool which, bool open) override;
    Services& services() override;
    void showProgress(const QString& message) override;
    void requestRestart() override;

    void relayoutMemoryWindows() override;
    void hideMemoryReadWindow() override;
    QWidget* boardWindow() override;
    void hideDumpSelector() override;
    void selectHintPage(int page) override;
    void showRegisterHint(const QString& name) override;

private:
    ProgramWindows& windows_;
};

} // namespace korvid
