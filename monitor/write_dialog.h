#pragma once

// What the memory write and register write dialogs share: a modal dialog of
// one size, without a close button, with the same controls at the same
// places (the entry field, the "Address" caption and the address box, the
// "Access" frame with its 16-bit and 8-bit options, the bit range label,
// and the "Write" (default, bold) and "Cancel" buttons, in the focus order
// entry field, options, Write, Cancel) and the same handling: an option
// switched on fills the dialog for its access, so does the dialog's
// activation for the option that is on, each giving the entry field the
// focus; Esc and every other way of closing is "Cancel".

#include <QDialog>
#include <QString>

#include <array>

#include "winkit/hex_entry_field.h"

class QEvent;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace korvid {

class MonitorWindows;
class Simulator;
class WindowHost;

class WriteDialog : public QDialog {
    Q_OBJECT

public:
    QLabel* label1() const { return label1_; }
    QLabel* lblAdr() const { return lblAdr_; }
    QGroupBox* fraAccess() const { return fraAccess_; }
    QRadioButton* opnAccess(int index) const; // 0 16-bit, 1 8-bit
    HexEntryField* txtWriteData() const { return txtWriteData_; }
    QLabel* lblBitInd() const { return lblBitInd_; }
    QPushButton* cmdAction(int index) const; // 0 "Write", 1 "Cancel"

public slots:
    // The dialog is filled for the access whose option is on, and the entry
    // field takes the focus; nothing for an activation that arrives after
    // the dialog closed.
    void Form_Activate();
    // Option index was switched on: the dialog is filled for its access,
    // and the entry field takes the focus while the dialog is shown.
    void opnAccess_Click(int index);
    // 0 "Write", 1 "Cancel".
    virtual void cmdAction_Click(int index) = 0;
    // Esc and every other way of closing: "Cancel".
    void reject() override;

protected:
    // Created hidden, owned by owner, named name with the title title; the
    // entry field of the variant given, the Access frame frameWidthTwips
    // wide. The caption and the address box are placed by the dialog.
    WriteDialog(Simulator& sim, WindowHost& host, MonitorWindows& windows, QWidget* owner,
                const QString& name, const QString& title, HexEntryField::Variant variant,
                int frameWidthTwips);

    bool event(QEvent* event) override;
    // Fills the dialog for access index (0 16-bit, 1 8-bit).
    virtual void showAccess(int index) = 0;

    Simulator& sim_;
    WindowHost& host_;
    MonitorWindows& windows_;

private:
    QLabel* label1_ = nullptr;
    QLabel* lblAdr_ = nullptr;
    QGroupBox* fraAccess_ = nullptr;
    std::array<QRadioButton*, 2> opnAccess_{};
    HexEntryField* txtWriteData_ = nullptr;
    QLabel* lblBitInd_ = nullptr;
    std::array<QPushButton*, 2> cmdAction_{};
};

} // namespace korvid
