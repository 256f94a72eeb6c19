#pragma once

// The memory read dialog frmMemoryRead ("Memory Read"): reads one byte of
// the chip memory the way the host CPU does over an 8-bit bus, through the
// core's hostReadByte (core/host_bus.h) with the read side of the hazard
// protection, and says where the byte came from: memory, the read temporary
// buffer as it latched the word, or the buffer latched before.
//
// A modeless top-level window owned by the main window, opened by the window
// selector's "Memory Read" button on an 8-bit bus. "Close" and the
// selector's "Window All Close" hide it; its title-bar close destroys it and
// the next use creates it afresh in its start state.
//
// Element names: "Label1(0)" and "Label1(1)" the headings, "txtAddress" the
// address field (three hex digits), "cmdAction(0)" "Read" and "cmdAction(1)"
// "Close", "lblAdr", "lblData", "lblBitInd" and "lblGuide" the result.

#include <QDialog>

#include <array>
#include <cstdint>

class QLabel;
class QPushButton;

namespace korvid {

class HexEntryField;
class MonitorWindows;
class Simulator;
class WindowHost;

class MemoryReadWindow : public QDialog {
    Q_OBJECT

public:
    // Created hidden (Form_Load), owned by owner; windows is the set that
    // holds it (MonitorWindows creates it).
    MemoryReadWindow(Simulator& sim, WindowHost& host, MonitorWindows& windows, QWidget* owner);
    ~MemoryReadWindow() override;

    QLabel* label1(int index) const; // 0 "Address", 1 "Readed Address"
    HexEntryField* txtAddress() const { return txtAddress_; }
    QPushButton* cmdAction(int index) const; // 0 "Read", 1 "Close"
    QLabel* lblAdr() const { return lblAdr_; }
    QLabel* lblData() const { return lblData_; }
    QLabel* lblBitInd() const { return lblBitInd_; }
    QLabel* lblGuide() const { return lblGuide_; }

    // The start state: the dialog's size, an empty guide line, "???H", "??"
    // and the field "???". The buffer and HPR stay as they are.
    void initReadMemory();
    // The Read button: reads the byte at the field's address.
    void readMemory();

public slots:
    void cmdAction_Click(int index);
    // Esc: "Close".
    void reject() override;

protected:
    // The title-bar close destroys the dialog.
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();

    Simulator& sim_;
    WindowHost& host_;
    MonitorWindows& windows_;
    std::array<QLabel*, 2> label1_{};
    HexEntryField* txtAddress_ = nullptr;
    std::array<QPushButton*, 2> cmdAction_{};
    QLabel* lblAdr_ = nullptr;
    QLabel* lblData_ = nullptr;
    QLabel* lblBitInd_ = nullptr;
    QLabel* lblGuide_ = nullptr;
};

} // namespace korvid
