#pragma once

// The memory write dialog frmEditMemory ("Memory Write"): writes a byte or a
// 16-bit word into the chip memory the way the Center-Board's host CPU
// would, through the core's host bus (core/host_bus.h: bus width and byte
// order, the scan write protect of a control word's upper byte, the write
// side of the hazard protection), and says what became of the write.
//
// A double-click on a memory dump window's cell opens it modally below the
// cell (open). It shows the cell's address and current value, marks the
// edited cell or cells red in that window until "Write" or "Cancel", and is
// hidden, not destroyed, by either.

#include <QPointer>

#include <cstdint>

#include "monitor/write_dialog.h"

namespace korvid {

class MemoryWindow;

class MemoryEditor : public WriteDialog {
    Q_OBJECT

public:
    // Created hidden, owned by owner; windows is the set that holds it
    // (MonitorWindows creates it).
    MemoryEditor(Simulator& sim, WindowHost& host, MonitorWindows& windows, QWidget* owner);
    ~MemoryEditor() override;

    // Set by the opening before the dialog shows: the dump window whose cell
    // was double-clicked, that hex cell's index, and the window's first
    // address, from which the cell's address follows.
    QPointer<MemoryWindow> pfOwnerForm;
    std::int16_t piClickIndex = 0;
    int piBaseAddress = 0;

    // Opens the dialog for cell index of window, placed below the cell's
    // row with its left edge at cellLeft (screen pixels); returns when the
    // dialog has closed.
    void open(MemoryWindow* window, int index, int cellLeft);

    // 0 16-bit access, 1 8-bit access: the entry field's size, length and
    // starting text, then showCurrentValue. Other modes change nothing but
    // show the value again.
    void setAccessWidth(std::int16_t mode);
    // The cell's address and the memory's current value, and the marking of
    // the edited cells in the owner window.
    void showCurrentValue(std::int16_t mode);

    // The opening's choice of access: both options off, the 16-bit one
    // enabled only when the bus allows it, then one switched on (which fills
    // the dialog through opnAccess_Click).
    void selectAccess(bool wordAccess);

public slots:
    void cmdAction_Click(int index) override;

protected:
    void showAccess(int index) override;

private:
    // Cell address A of the double-clicked cell.
    int cellAddress() const;
    // Colours of the double-clicked cell's pair in the owner window.
    void markPair(bool redFirst, bool redSecond);
    void write();
};

} // namespace korvid
