#pragma once

// The register write dialog frmEditRegister ("Register Write"): writes a
// register of the center chip, or one byte of it, the way the host CPU
// would, through the core's writeRegister (core/host_bus.h, which holds
// every register's rules), and shows its refusal in a popup and its warning
// in the modal dialog. SSR, and BCR while a scan runs, are refused before
// the dialog opens.
// A double-click on a value cell of the register window opens it modally
// below the row (MonitorWindows::openRegisterEditor, then open). It shows
// the host address of the register or byte, marks the edited cells red in
// the register window, and is hidden, not destroyed, by "Write" and
// "Cancel". It has no close button.

#include <QString>

#include <cstdint>

#include "core/host_bus.h"
#include "monitor/write_dialog.h"

namespace korvid {

class RegisterWindow;

class RegisterEditor : public WriteDialog {
    Q_OBJECT

public:
    // Created hidden, owned by owner; windows is the set that holds it
    // (MonitorWindows creates it).
    RegisterEditor(Simulator& sim, WindowHost& host, MonitorWindows& windows, QWidget* owner);
    ~RegisterEditor() override;

    // A refusal's text, shown in a popup (empty for None).
    static QString refusalText(RegisterRefusal refusal);
    // The register of row (1 to 8) of the register window.
    static int registerOfRow(int row);

    // Set by the opening at every opening: the row (1 to 8), the byte
    // an 8-bit access edits (0 upper, 1 lower), the register's address and
    // its name.
    std::int16_t piIndex = 1;
    std::int16_t piHL = 0;
    std::int16_t piAdress = 0x580;
    QString psRegName;
    // 0 16-bit access, 1 8-bit access: the option last switched on.
    std::int16_t piMode = 0;

    // Opens the dialog for the register name at address, row (1 to 8) of
    // window, below the row (top: the double-clicked cell's top on the
    // screen in twips) or above it near the screen's bottom; half 0 for the
    // upper byte's cells and 1 for the low byte's. Returns when the dialog
    // has closed.
    void open(RegisterWindow* window, const QString& name, int address, int row, double top,
              int half);

    // The host address and bit range for piMode, the entry field's size,
    // length and starting text, then showCurrentValue.
    void setAccessWidth();
    // The register's current value into the entry field, and the edited
    // cells red in the register window.
    void showCurrentValue();

    // The opening's choice of access: the 16-bit option enabled only on a
    // 16-bit bus, then the bus's option switched on (which runs
    // opnAccess_Click when it was off).
    void selectAccess(bool wordAccess);

public slots:
    void cmdAction_Click(int index) override;

protected:
    // piMode becomes index, then setAccessWidth.
    void showAccess(int index) override;

private:
    struct Outcome {
        QString refusal; // shown at the dialog's corner
        QString warning; // shown in the modal dialog
    };
    void markRow(bool upperRed, bool lowRed);
    // "Cancel", and the end of "Write".
    void finish(const Outcome& outcome, int hprLowBefore);
    std::uint8_t& memoryAt(int index);
};

} // namespace korvid
