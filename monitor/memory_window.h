#pragma once

// The three memory dump windows, child windows in the main window's client
// area, one class for all three:
//   0 frmDumpCDIO "Memory dump - Control + DI + DO", 000H-17FH
//   1 frmDumpC17  "Memory dump - C1～C7",            180H-4FFH
//   2 frmDumpDRC  "Memory dump - DRC",               500H-57FH
// Each shows its part of the chip memory as the host CPU sees it, 16 bytes a
// row, in hexadecimal (Picture1) and in ASCII (Picture2), in byte view or
// word view, the columns ordered by the bus type's byte order. A byte that
// changed since the window last drew it turns red and fades back to black
// after five ticks of the window's timColor. Pointing at a cell shows its
// address and station address below the panels; double-clicking a cell
// opens the memory write dialog below it, unless a scan write protection
// refuses it.
//
// The windows hold no copy of the memory: they read the simulator's
// chipMemory and keep what they last drew in its chipMemoryShown. The
// monitor's window set (monitor/monitor_windows.h) creates them.
//
// Element names: every element is a widget named as its array and index
// ("lblOff(3)", "cmbBit(1)", "linLow(2)") or by its single name; the cells
// lblData(i) and lblASC(i) are the cells of the panels Picture1 and Picture2.

#include <QMdiSubWindow>
#include <QPoint>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

#include "monitor/monitor_windows.h"

class QCheckBox;
class QLabel;
class QMdiArea;
class QPushButton;
class QTimer;

namespace korvid {

class DumpGrid;
class Simulator;
class WindowHost;

class MemoryWindow : public QMdiSubWindow {
    Q_OBJECT
    Q_PROPERTY(QString tag READ tag WRITE setTag)

public:
    // Window number, created hidden in the given client area (Form_Load).
    // windows is the set that holds it (MonitorWindows creates it).
    MemoryWindow(Simulator& sim, WindowHost& host, MonitorWindows& windows, int number,
                 QMdiArea* area);
    ~MemoryWindow() override;

    int number() const { return number_; }
    // The window's first address and its number of bytes (16 a row).
    int baseAddress() const;
    int byteCount() const;
    int rowCount() const { return byteCount() / 16; }

    // The CPU-side address of cell index on the bus type as it stands.
    int cellAddress(int index) const;
    // The same for the window whose first address is base, on a big- or a
    // little-endian bus: a row's cells run 15..0, or 0..15 when big-endian.
    static int cellAddress(int base, int index, bool bigEndian);
    // The cell that shows the byte at the window's first address + offset.
    int dataLabelIndex(int offset) const;

    // 1 word view, 0 byte view.
    std::int16_t piMode = 1;

    // The layout tag: "W" after the word layout, "B" after the byte layout.
    QString tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

    // The fixed place of window n in the client area (pixels).
    static QPoint fixedPlace(int number);

    // The elements.
    QWidget* client() const { return client_; }
    DumpGrid* picture1() const { return picture1_; }
    DumpGrid* picture2() const { return picture2_; }
    QLabel* lblTitle() const { return lblTitle_; }
    QLabel* label1() const { return label1_; }
    QLabel* lblOff(int index) const; // 0-15 hex headers, 16-31 the ASCII ruler
    QLabel* lblAdr(int row) const;
    QWidget* linLow(int k) const;
    QWidget* linHigh(int k) const;
    QLabel* lblCPUType() const { return lblCPUType_; }
    QPushButton* cmbBit(int index) const;
    QCheckBox* chkTopMost() const { return chkTopMost_; }
    QLabel* lblPointAddress() const { return lblPointAddress_; }
    QLabel* lblPointSA() const { return lblPointSA_; }
    QTimer* timColor() const { return timColor_; }

    // Draws the bytes that differ from what the window last drew (all of
    // them while the simulator's forceMemoryRefresh is set); a hidden window
    // does nothing.
    void refresh();

    // Layout steps: the whole step for the bus's byte order (only for a
    // shown window), and the two views' column places.
    void layOut(bool bigEndian);
    void setByteLayout();
    void setWordLayout();

    // Pointing lines for cell i, and their placeholders.
    void showPointing(int index);
    void writePlaceholders();

public slots:
    void chkTopMost_Click();
    void cmbBit_Click(int index);
    void lblData_MouseMove(int index);
    void lblASC_MouseMove(int index);
    void Picture1_MouseMove();
    void Picture2_MouseMove();
    void lblData_DblClick(int index);
    void lblASC_DblClick(int index);
    void timColor_Timer();

protected:
    // The title-bar close destroys the window.
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void Form_Activate();
    void setCellCursors();
    void buildPanels();
    void buildAreaPictures();
    void buildSeparators();
    void buildControls();
    // The layout step for the current byte order and piMode.
    void layoutForBusType();
    // Columns, panel widths and window width of one view (twips).
    void placeColumns(const std::array<int, 16>& columnLefts, int hexWidth, int asciiLeft,
                      int windowWidth);
    void setClientWidth(int windowWidthTwips);
    void setHeaders(bool bigEndian, bool wordView);
    void setWedges(bool bigEndian);
    // Left edge of cell i of a panel on the screen.
    int cellScreenLeft(const DumpGrid* panel, int index) const;

    Simulator& sim_;
    WindowHost& host_;
    MonitorWindows& windows_;
    int number_;
    QString tag_;
    QWidget* client_ = nullptr;
    DumpGrid* picture1_ = nullptr;
    DumpGrid* picture2_ = nullptr;
    QLabel* lblTitle_ = nullptr;
    QLabel* label1_ = nullptr;
    std::array<QLabel*, 32> lblOff_{};
    std::vector<QLabel*> lblAdr_;
    std::array<QWidget*, 7> linLow_{};
    std::array<QWidget*, 7> linHigh_{};
    std::vector<QWidget*> line1_;
    std::vector<QWidget*> picInd_;
    QLabel* lblCPUType_ = nullptr;
    std::array<QPushButton*, 2> cmbBit_{};
    QCheckBox* chkTopMost_ = nullptr;
    QLabel* lblPointAddress_ = nullptr;
    QLabel* lblPointSA_ = nullptr;
    QTimer* timColor_ = nullptr;
};

} // namespace korvid
