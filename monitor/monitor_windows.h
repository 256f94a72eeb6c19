#pragma once

// The monitor's windows: the register window frmRegister, the three memory
// dump windows frmDumpCDIO, frmDumpC17 and frmDumpDRC, the memory write
// dialog frmEditMemory, the register write dialog frmEditRegister, the
// memory read dialog frmMemoryRead and the memory window selector
// frmDumpSel. The set owns them and is the only way to reach them: it
// creates each window on first use, handing it the simulator, the window
// host and the set itself (through which a window opens or tells a sibling).
// A window tells its set when it goes (forget), from its close handling and
// its destructor.
//
// Memory window numbers n: 0 Control+DI+DO, 1 C1～C7, 2 DRC.

#include <QList>
#include <QString>

#include <array>

#include "winkit/single_window.h"

class QWidget;

namespace korvid {

inline constexpr int kMemoryWindowCount = 3;

class DumpSelector;
class MemoryEditor;
class MemoryReadWindow;
class MemoryWindow;
class RegisterEditor;
class RegisterWindow;
class Simulator;
class WindowHost;

class MonitorWindows {
public:
    MonitorWindows(Simulator& sim, WindowHost& host);
    // Destroys the windows that still exist.
    ~MonitorWindows();
    MonitorWindows(const MonitorWindows&) = delete;
    MonitorWindows& operator=(const MonitorWindows&) = delete;

    // -- The register window: created hidden on first use, owned by the
    // host's main window; the title-bar close destroys it.
    RegisterWindow* registerWindow();
    RegisterWindow* registerWindowIfExists() const;
    // The window exists and is shown.
    bool registerWindowShown() const;
    // Closes the window (its close handling runs: the tool label gets its
    // click cursor back), then deletes it at once.
    void destroyRegisterWindow();
    // Hides the window when it exists and gives the tool label its click
    // cursor.
    void hideRegisterWindow();
    // Brings the shown window up to date.
    void refreshRegisterWindow();

    // -- The memory windows: window n (0 to 2; nullptr for any other
    // number), created hidden in the host's client area on first use; the
    // title-bar close destroys it and the next use creates it afresh.
    MemoryWindow* memoryWindow(int number);
    MemoryWindow* memoryWindowIfExists(int number) const;
    void destroyMemoryWindow(int number);
    // Draws the changed bytes of the shown windows.
    void refreshAllMemoryWindows();
    // Sets the view of window n (or of all three for -1) from the bus type,
    // lays the shown ones out, then redraws every shown window in full.
    void setDumpWindowMode(int number);
    // Shows window n at its fixed place, or focuses it when it is already
    // shown; then resets its view to the bus type's and redraws the shown
    // windows in full. Pending events run at its end.
    void openMemoryWindow(int number);

    // -- The memory write dialog: created hidden on first use, owned by the
    // main window; "Write" and "Cancel" hide it.
    MemoryEditor* memoryEditor();
    MemoryEditor* memoryEditorIfExists() const;
    // Opens the dialog for cell index of window, below the cell's row with
    // its left edge at cellLeft (screen pixels); returns when it has closed.
    void openMemoryEditor(MemoryWindow* window, int index, int cellLeft);

    // -- The register write dialog: created hidden on first use, owned by
    // the main window; "Write" and "Cancel" hide it.
    RegisterEditor* registerEditor();
    RegisterEditor* registerEditorIfExists() const;
    // Opens the dialog for row (1 to 8) of window, whose name caption is
    // name; top is the double-clicked cell's top on the screen in twips,
    // half 0 for the upper byte's cells and 1 for the low byte's. SSR, and
    // BCR while a scan runs, are refused with a popup instead; the hint
    // window is asked for the register's page first. Returns when the
    // dialog has closed.
    void openRegisterEditor(RegisterWindow* window, const QString& name, int row, double top,
                            int half);

    // -- The memory read dialog: created hidden on first use, owned by the
    // main window; "Close" hides it, its title-bar close destroys it.
    MemoryReadWindow* memoryReadWindow();
    MemoryReadWindow* memoryReadWindowIfExists() const;
    bool memoryReadWindowShown() const;
    // Hides the dialog when it exists.
    void hideMemoryReadWindow();
    // The shown dialog goes back to its start state (an HPR write changed
    // the byte of the read side); a hidden one stays as it is.
    void resetMemoryReadWindow();

    // -- The memory window selector: created hidden in the client area on
    // first use, then only shown and hidden.
    DumpSelector* dumpSelector();
    DumpSelector* dumpSelectorIfExists() const;
    bool dumpSelectorShown() const;
    // Hides the selector when it exists (it stays for its next use).
    void hideDumpSelector();

    // The windows of the set that exist.
    QList<QWidget*> windows() const;

    // For the windows' close handling and destructors: from here on the
    // window is gone for every caller, though it may be deleted a little
    // later.
    void forget(const RegisterWindow* w);
    void forget(const MemoryWindow* w);
    void forget(const MemoryEditor* w);
    void forget(const RegisterEditor* w);
    void forget(const MemoryReadWindow* w);
    void forget(const DumpSelector* w);

private:
    static bool validNumber(int number) { return number >= 0 && number < kMemoryWindowCount; }
    // Draws the changed bytes of window n when it is shown.
    void refreshMemoryWindow(int number);

    Simulator& sim_;
    WindowHost& host_;
    SingleWindow<RegisterWindow> register_;
    std::array<SingleWindow<MemoryWindow>, kMemoryWindowCount> memory_;
    SingleWindow<MemoryEditor> memoryEditor_;
    SingleWindow<RegisterEditor> registerEditor_;
    SingleWindow<MemoryReadWindow> memoryRead_;
    SingleWindow<DumpSelector> selector_;
};

} // namespace korvid
