#pragma once

// The window host: what a window asks of the program around it. The board,
// monitor and guidance windows stand side by side and know nothing of one
// another; where one window's action concerns another window, it asks the
// host, and the host (the shell, which knows every window) carries the ask
// to the window that answers it. The host also gives the windows the main
// window as they see it (the frame that owns top-level windows, the client
// area that holds the child windows, the tool strip's labels), the engine's
// drawing, the start-up progress text and the restart.
//
// The shell installs its host at start-up. Until a host is installed the
// kit's stand-in answers: a bare frame of its own with a client area and
// the tool labels, created on first use and not shown, a view that draws
// nothing, and asks between windows that change nothing. So a window runs
// alone, and a test can install a host of its own that records the asks.

class QLabel;
class QMdiArea;
class QString;
class QWidget;

namespace korvid {

class SimulatorView;

// The tool strip's labels that open windows.
enum class Tool { MemoryWindow, RegisterWindow, RegisterHint, Version, Default, Navigator };

class WindowHost {
public:
    virtual ~WindowHost() = default;

    // -- The main window as the windows see it

    // The main window frmMDI, created on first use.
    virtual QWidget* mainFrame();
    virtual bool mainFrameExists();
    // The main window's client area, where the child windows live (creates
    // the main window on first use).
    virtual QMdiArea* clientArea();
    // A tool strip label (creates the main window on first use).
    virtual QLabel* toolLabel(Tool which);
    // The main window when it exists, else nullptr.
    QWidget* mainFrameIfAny();

    // How the engine's drawing reaches the windows: the one simulator takes
    // the view of the host installed at its first use.
    virtual SimulatorView& engineView();
    // Shows a progress text on the start-up window (when it is there).
    virtual void showProgress(const QString& message);
    // Rebuilds the simulation from the settings record as it stands (the
    // windows are built afresh and RUN is selected): for the windows that
    // change the settings record and then start over.
    virtual void requestRestart();

    // -- What one window asks of another

    // The board window committed a bus type: the memory windows lay out
    // their cells for it (also the hidden ones) and redraw.
    virtual void relayoutMemoryWindows();
    // The memory read dialog hides, when it exists (the board window asks
    // so on a 16-bit bus, over which the host does not read byte by byte).
    virtual void hideMemoryReadWindow();
    // An HPR write changed the byte of the read side: the memory read
    // dialog, when shown, starts again from its start address.
    virtual void resetMemoryReadWindow();
    // The window that the memory read dialog is placed from: the board
    // window when it exists, else nullptr (then the client area's corner).
    virtual QWidget* boardWindow();
    // A window in the client area came to the front: the memory window
    // selector hides (it stays for its next use).
    virtual void hideDumpSelector();
    // A double-click into the Control+DI+DO window's control area: the hint
    // window, when shown, shows page `page` (0-based; a page it does not
    // have changes nothing).
    virtual void selectHintPage(int page);
    // The register write dialog opens for the register `name`: the hint
    // window, when shown, shows the first page whose caption names it.
    virtual void showRegisterHint(const QString& name);
};

// The installed host, or the stand-in when none is.
WindowHost& windowHost();
// Installs the host (nullptr: the stand-in again). The caller keeps it
// alive while it is installed.
void setWindowHost(WindowHost* host);

} // namespace korvid
