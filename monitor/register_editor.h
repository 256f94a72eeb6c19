#pragma once

// The register write dialog frmEditRegister ("Register Write"): writes a
// register of the center chip, or one byte of it, the way the host CPU
// would, through the core's writeRegister (core/host_bus.h, which holds
// every register's rules), and shows its refusal in a popup and its warning
// in the modal dialog. SSR, and BCR while a scan runs, are refused before
// the dialog opens.
// A double-click on a value cell of the register window opens it modally
// below the row (openRegisterEditor). It shows the host address of the
// register or byte, marks the edited cells red in the register window, and
// is hidden, not destroyed, by "Write" and "Cancel". It has no close button.

#include <QString>

#include <cstdint>

#include "monitor/write_dialog.h"

namespace korvid {

class RegisterWindow;

class RegisterEditor : public WriteDialog {
    Q_OBJECT

  public:
    explicit RegisterEditor(QWidget* owner); // created hidden
    ~RegisterEditor() override;

    // Set by openRegisterEditor at every opening: the row (1 to 8), the byte
    // an 8-bit access edits (0 upper, 1 lower), the register's address and
    // its name.
    std::int16_t piIndex = 1;
    std::int16_t piHL = 0;
    std::int16_t piAdress = 0x580;
    QString psRegName;
    // 0 16-bit access, 1 8-bit access: the option last switched on.
    std::int16_t piMode = 0;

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
};

// The one dialog, created hidden on first use, owned by the main window.
RegisterEditor* registerEditor();
bool registerEditorExists();
void destroyRegisterEditor();

// Opens the write dialog for row (1 to 8) of the register window, whose name
// caption is name; top is the double-clicked cell's top on the screen in
// twips (its top in the window plus the window's top), half 0 for the upper
// byte's cells and 1 for the low byte's. SSR, and BCR while a scan runs, are
// refused with a popup instead. Returns when the dialog has closed.
void openRegisterEditor(RegisterWindow* window, const QString& name, int row, double top, int half);

} // namespace korvid
