#pragma once

// The serial data generator frmEditSerial ("Serial Data Generator"): a modal
// dialog in which the learner types the 16-bit word for the serial input of
// Board-2 or Board-3 in hexadecimal, draws its shift timing (SDI, SCK, SLD)
// with "Set" and sends it with "Start". The drawing then scrolls out of view
// and the dialog hides itself; the board window (picSDI_DblClick) stores the
// word and lights the board's SE LED.
//
// The dialog is created on first use and afterwards only hidden; the
// title-bar close destroys it (the next opening creates it afresh, with
// "0000" and no drawing). The entry field keeps its text from one opening to
// the next.

#include <QDialog>
#include <QImage>
#include <QList>
#include <QPolygonF>
#include <QString>

#include <array>
#include <cstdint>

class QLabel;
class QPushButton;
class QTimer;

namespace korvid {

class BoardWindows;
class HexEntryField;
class Simulator;

// The drawing's geometry, in pixels of the 461 x 115 picture.
namespace serialwave {
inline constexpr int kWidth = 461;
inline constexpr int kHeight = 115;
// Bit b owns the cell from cellLeft(b) to cellLeft(b) + kCell; D15 leftmost.
inline constexpr int kCell = 25;
inline constexpr int cellLeft(int bit)
{
    return 18 + kCell * (15 - bit);
}
// Levels of the rows (y grows downwards).
inline constexpr int kSdiHigh = 20, kSdiLow = 45;
inline constexpr int kSckHigh = 50, kSckLow = 75;
inline constexpr int kSldHigh = 80, kSldLow = 105;
} // namespace serialwave

// The three traces of value's timing diagram as polylines from the left
// edge to the right edge: SDI, SCK and SLD, in this order.
std::array<QPolygonF, 3> serialWaveformTraces(std::uint16_t value);

// Value's timing diagram as "Set" draws it, on white at device pixel ratio
// `ratio`: the bit titles D15 to D0, each from the left of its cell, over
// the three traces.
QImage serialWaveformPicture(std::uint16_t value, qreal ratio);

class SerialGenerator : public QDialog {
    Q_OBJECT

public:
    // Created hidden, owned by owner; the load sizes it. windows is its set,
    // whose board window shows the "sending" arrow.
    SerialGenerator(Simulator& sim, BoardWindows& windows, QWidget* owner);
    ~SerialGenerator() override;

    // Read by the board window after the dialog has closed.
    bool pbCancel = false; // ended without sending
    QString psSerialData;  // the text "Start" took

    QLabel* lblAdr() const { return lblAdr_; }
    HexEntryField* txtWriteData() const { return txtWriteData_; }
    QPushButton* cmdAction(int index) const; // 0 "Set", 1 "Cancel", 2 "Start"
    QWidget* picDREQ_Cover() const { return picDREQ_Cover_; }
    QLabel* picDREQ_Data() const { return picDREQ_Data_; }
    QLabel* label2(int index) const; // row titles SDI, SCK, SLD
    QTimer* timEnter() const { return timEnter_; }

public slots:
    void cmdAction_Click(int index);
    void timEnter_Timer();
    // Esc: "Cancel", while it is enabled.
    void reject() override;

protected:
    // Each showing starts a new entry (the activation of the dialog).
    void showEvent(QShowEvent* event) override;
    // The title-bar close: nothing is sent, and the dialog goes.
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void Form_Activate();
    void drawSerialWaveform();
    void setDefaultButton(int index);

    QLabel* imgGenerator_ = nullptr;
    QLabel* lblSattelite_ = nullptr;
    QLabel* lblAdr_ = nullptr;
    HexEntryField* txtWriteData_ = nullptr;
    std::array<QPushButton*, 3> cmdAction_{};
    QWidget* picDREQ_Cover_ = nullptr;
    QLabel* picDREQ_Data_ = nullptr;
    std::array<QLabel*, 3> label2_{};
    QTimer* timEnter_ = nullptr;

    Simulator& sim_;
    BoardWindows& windows_;
};

} // namespace korvid
