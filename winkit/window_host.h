#pragma once

// The window host: what a window asks of the program around it. The board,
// monitor and guidance windows stand side by side and know nothing of one
// another; where one window's action concerns another window, it asks the
// host, and the host (the shell, which knows every window) carries the ask
// to the window that answers it. The host also gives the windows the main
// window as they see it (the frame that owns top-level windows, the client
// area that holds the child windows), the tool strip's cursors, the popup,
// the dialog and the beep, the start-up progress text and the restart.
//
// Every window gets its host in its constructor (from the window set that
// creates it). The shell's host carries every ask; the tests give the
// windows a stand-in of their own (tests/support/stand_in_host.h).

class QMdiArea;
class QString;
class QWidget;

namespace korvid {

class Services;

// The tool strip's labels that open windows.
enum class Tool { MemoryWindow, RegisterWindow, RegisterHint, Version, Default, Navigator };

class WindowHost {
public:
    virtual ~WindowHost() = default;

    // -- The main window as the windows see it

    // The main window frmMDI, the owner of top-level windows (created on
    // first use).
    virtual QWidget* mainFrame() = 0;
    // The main window when it exists, else nullptr.
    virtual QWidget* mainFrameIfAny() = 0;
    // The main window's client area, where the child windows live (creates
    // the main window on first use).
    virtual QMdiArea* clientArea() = 0;
    // The tool strip label that opens `which` tells whether its window is
    // open: the arrow while it is, else the label's own cursor (the click
    // cursor; the double-click cursor for the navigator). Nothing while
    // there is no main window.
    virtual void setToolWindowOpen(Tool which, bool open) = 0;

    // The popup, the modal dialog and the beep (winkit/services.h).
    virtual Services& services() = 0;
    // Shows a progress text on the start-up window (when it is there).
    virtual void showProgress(const QString& message) = 0;
    // Rebuilds the simulation from the settings record as it stands (the
    // windows are built afresh and RUN is selected): for the windows that
    // change the settings record and then start over.
    virtual void requestRestart() = 0;

    // -- What one window asks of another

    // The board window committed a bus type: the memory windows lay out
    // their cells for it (also the hidden ones) and redraw.
    virtual void relayoutMemoryWindows() = 0;
    // The memory read dialog hides, when it exists (the board window asks
    // so on a 16-bit bus, over which the host does not read byte by byte).
    virtual void hideMemoryReadWindow() = 0;
    // The window that the memory read dialog is placed from: the board
    // window when it exists, else nullptr (then the client area's corner).
    virtual QWidget* boardWindow() = 0;
    // A window in the client area came to the front: the memory window
    // selector hides (it stays for its next use).
    virtual void hideDumpSelector() = 0;
    // A double-click into the Control+DI+DO window's control area: the hint
    // window, when shown, shows page `page` (0-based; a page it does not
    // have changes nothing).
    virtual void selectHintPage(int page) = 0;
    // The register write dialog opens for the register `name`: the hint
    // window, when shown, shows the first page whose caption names it.
    virtual void showRegisterHint(const QString& name) = 0;
};

} // namespace korvid
