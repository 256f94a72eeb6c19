#pragma once

// The register window frmRegister ("Register Window"): a top-level window
// owned by the main window, showing the eight 16-bit registers of the center
// chip ZLK30 (SCR, SSR, HPR, INT0R, INT1R, C1CR, C2CR, BCR at 580H to 58EH),
// one row each: the upper and low byte in hexadecimal (lblValH, lblValL) and
// in binary (lblBinH, lblBinL). A byte that changed since the window last drew
// it turns red with the countdown "4" in its hex cell's tag; the window's
// one-second timer timRegister runs it down and the byte turns black at the
// fourth tick. The low byte of SSR, which the engine rewrites at every step,
// is never marked.
//
// Double-clicking a value cell opens the register write dialog for that row
// (monitor/register_editor.h, through the monitor's window set). The
// title-bar close hides and destroys the window and gives the tool label its
// click cursor back.
//
// Element names: "lblVal(0)", "lblReg(0)" and "lblBin(0)" are the headings,
// "lblReg(r)", "lblValH(r)", "lblValL(r)", "lblBinH(r)", "lblBinL(r)" the
// cells of row r (1 to 8).

#include <QFont>
#include <QHash>
#include <QLabel>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <utility>

class QTimer;

namespace korvid {

class MonitorWindows;
class Simulator;
class WindowHost;

inline constexpr int kRegisterRows = 8;

// A value cell: a text on the window's ground, as a transparent label that
// sizes itself shows it, with a text colour, a tag (the countdown of a hex
// cell) and a double-click. Its text is the Qt property `text`. The cell
// keeps the size of its first text (every text of a cell is as long) and
// paints its whole rectangle from a picture of its text drawn once, so a
// changed byte repaints its cells and nothing under them, and no text is
// laid out again for a value shown before.
class RegisterCell : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text)
    Q_PROPERTY(QString tag READ tag WRITE setTag)

public:
    static constexpr std::uint32_t kBlack = 0x000000;
    static constexpr std::uint32_t kRed = 0x0000FF;

    RegisterCell(const QString& name, const QString& text, QWidget* parent);

    QString text() const { return text_; }
    // Repaints the cell when the text differs from the one it shows.
    void setText(const QString& text);

    QString tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

    // The text colour as a Windows colour value.
    std::uint32_t colour() const { return colour_; }
    void setColour(std::uint32_t bgr);
    bool isRed() const { return colour_ == kRed; }

signals:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QPixmap picture();

    QString text_;
    QString tag_;
    std::uint32_t colour_ = kBlack;
    // The pictures drawn, by text and colour, for one font, size, pixel
    // ratio and ground.
    QFont pictureFont_;
    QSize pictureSize_;
    qreal pictureRatio_ = 0;
    QRgb pictureGround_ = 0;
    QHash<std::pair<QString, std::uint32_t>, QPixmap> pictures_;
};

class RegisterWindow : public QWidget {
    Q_OBJECT

public:
    // Owned by the main window (its Qt parent), created hidden (Form_Load).
    // windows is the set that holds it (MonitorWindows creates it).
    RegisterWindow(Simulator& sim, WindowHost& host, MonitorWindows& windows, QWidget* owner);
    ~RegisterWindow() override;

    // The headings.
    QLabel* lblVal() const { return lblVal_; }
    QLabel* lblBin() const { return lblBin_; }
    // 0 the heading "Reg.", 1 to 8 the register names.
    QLabel* lblReg(int index) const;
    // The cells of row 1 to 8; null for any other row.
    RegisterCell* lblValH(int row) const;
    RegisterCell* lblValL(int row) const;
    RegisterCell* lblBinH(int row) const;
    RegisterCell* lblBinL(int row) const;
    QTimer* timRegister() const { return timRegister_; }

    // Brings all eight rows up to date (a cell's text is written when its
    // byte differs from the one it shows) and marks the bytes that changed
    // since they were last drawn; a hidden window does nothing.
    void refresh();

    // Colours of the four cells of a row without touching their countdowns
    // (the write dialog's marking of the row it edits).
    void markRow(int row, bool upperRed, bool lowRed);

public slots:
    void lblValH_DblClick(int row);
    void lblValL_DblClick(int row);
    void lblBinH_DblClick(int row);
    void lblBinL_DblClick(int row);
    void timRegister_Timer();

protected:
    // The title-bar close (Form_QueryUnload) gives the tool label its click
    // cursor back and destroys the window.
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    // Opens the write dialog for the row below the double-clicked cell.
    void openEditorFor(const RegisterCell* cell, int row, int half);
    void setByteColour(int row, bool upper, std::uint32_t bgr);

    Simulator& sim_;
    WindowHost& host_;
    MonitorWindows& windows_;
    QLabel* lblVal_ = nullptr;
    QLabel* lblBin_ = nullptr;
    std::array<QLabel*, kRegisterRows + 1> lblReg_{};
    std::array<RegisterCell*, kRegisterRows + 1> lblValH_{};
    std::array<RegisterCell*, kRegisterRows + 1> lblValL_{};
    std::array<RegisterCell*, kRegisterRows + 1> lblBinH_{};
    std::array<RegisterCell*, kRegisterRows + 1> lblBinL_{};
    QTimer* timRegister_ = nullptr;
    // The bytes the cells' texts show; -1 before the first refresh.
    std::array<int, kRegisterRows + 1> lowOnCells_;
    std::array<int, kRegisterRows + 1> upperOnCells_;
};

// The byte's bits 7 to 0 as "1" and "0", with "_" after bit 4: 5CH gives
// "0101_1100".
QString byteToBinary(std::uint8_t b);

// The register's address as three hex digits ("580" to "58E") for the eight
// register names; empty for any other name.
QString registerAddress(const QString& name);

} // namespace korvid
