#pragma once

// One panel of a memory dump window, holding its cells: the hex panel
// (Picture1, cells lblData(i): two hexadecimal digits) or the ASCII panel
// (Picture2, cells lblASC(i): one character). The panel keeps, for every
// cell, its caption, its text colour (black 0 or red &H0000FF) and its
// countdown (the cell's tag text, empty at first), paints them itself and
// paints again only the cells that changed. Each cell is also a small
// widget of its own, lblData(i) or lblASC(i), found by that name and read
// through the properties `text` (its caption) and `tag`. These widgets
// paint nothing and take no mouse: they lie at the cells' places on a layer
// right under the panel, of the panel's place and size, with the cell
// cursor.
//
// Cell i lies in row i / 16 at column i % 16 (column 0 leftmost). Rows stand
// one cell height apart from the first row's top; the columns' left edges
// are set by the window's layout. Mouse moves and double-clicks over a cell
// are reported with its index, moves over the panel's background without.
// Other widgets on the panel (titles, rulers, row captions) let the mouse
// through to it.

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <vector>

namespace korvid {

class DumpGrid;

// The font of the cells and their captions in the memory and register
// windows: the fixed Gothic (platform::kMsGothic) at 9.75 pt.
QFont cellFont();

// The widget of one cell: its caption and tag are the panel's.
class DumpCell : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text)
    Q_PROPERTY(QString tag READ tag)

public:
    DumpCell(const DumpGrid* grid, QWidget* layer, int index);

    int index() const { return index_; }
    QString text() const;
    QString tag() const;

private:
    const DumpGrid* grid_;
    int index_;
};

class DumpGrid : public QWidget {
    Q_OBJECT

public:
    enum class Kind { Hex, Ascii };

    static constexpr int kColumns = 16;
    static constexpr std::uint32_t kBlack = 0x000000;
    static constexpr std::uint32_t kRed = 0x0000FF;

    // A panel named name with rows of 16 cells on a ground of colour
    // (a Windows BGR value). Hex cells start as "00", ASCII cells as ".".
    DumpGrid(const QString& name, Kind kind, int rows, std::uint32_t background, QWidget* parent);
    ~DumpGrid() override;

    Kind kind() const { return kind_; }
    int rowCount() const { return rows_; }
    int cellCount() const { return rows_ * kColumns; }
    QColor background() const { return background_; }

    // The cell's caption: two upper-case hexadecimal digits, or one character.
    QString caption(int i) const;
    // The byte a hex cell shows, the character code an ASCII cell shows.
    std::uint8_t captionCode(int i) const { return code_[static_cast<std::size_t>(i)]; }
    // Text colour as a Windows BGR value: kBlack or kRed.
    std::uint32_t colour(int i) const { return red_[static_cast<std::size_t>(i)] ? kRed : kBlack; }
    bool isRed(int i) const { return red_[static_cast<std::size_t>(i)] != 0; }
    // The countdown as the tag text ("5" to "0"; empty before the first mark).
    QString tag(int i) const;
    // The countdown as a number; an empty tag counts as 0.
    int countdown(int i) const;

    // A hex cell shows the byte value; an ASCII cell the character code
    // (a printable ASCII code, 20H to 7EH, or the "." for the others).
    void setCaptionCode(int i, std::uint8_t code);
    void setColour(int i, std::uint32_t bgr); // black unless bgr is kRed
    void setCountdown(int i, int count);      // 0 or more

    // Where cell i stands on the panel (pixels), and the cell under a point
    // of the panel, or -1.
    QRect cellRect(int i) const;
    int cellAt(QPoint point) const;
    // The widget of cell i.
    DumpCell* cell(int i) const { return cells_[static_cast<std::size_t>(i)]; }

    // Column c's left edge (pixels on the panel).
    int columnLeft(int c) const { return columnLeft_[static_cast<std::size_t>(c)]; }
    void setColumnLeft(int c, int left);
    int cellWidth() const { return cellWidth_; }
    int cellHeight() const { return cellHeight_; }
    int firstRowTop() const { return firstRowTop_; }

    // The cursor shown over the cells (the panel's own one elsewhere).
    void setCellCursor(const QCursor& cursor);
    QCursor cellCursor() const { return cellCursor_; }
    bool hasCellCursor() const { return hasCellCursor_; }

    // Cells changed between holdPainting() and releasePainting() are asked
    // to be painted once, together, at the release.
    void holdPainting() { ++hold_; }
    void releasePainting();

    // How many cells the last paint event drew (for the tests' eyes only).
    int cellsPaintedLast() const { return cellsPaintedLast_; }

signals:
    void cellMouseMove(int index);
    void cellDoubleClicked(int index);
    void backgroundMouseMove();

protected:
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    struct DirtyRow {
        int first = -1; // columns first..last of the row changed
        int last = -1;
    };

    void markChanged(int i);
    void askForPaint();
    void showCursorFor(int cell);

    Kind kind_;
    int rows_;
    QColor background_;
    int cellWidth_;
    int cellHeight_;
    int firstRowTop_;
    std::array<int, kColumns> columnLeft_{};

    std::vector<std::uint8_t> code_;
    std::vector<std::uint8_t> red_;
    std::vector<std::int8_t> countdown_; // -1: empty tag
    std::vector<DumpCell*> cells_;
    QPointer<QWidget> cellLayer_;

    std::vector<DirtyRow> dirty_;
    bool anyDirty_ = false;
    int hold_ = 0;
    int cellsPaintedLast_ = 0;

    QCursor cellCursor_;
    bool hasCellCursor_ = false;
    int cursorCell_ = -2; // whether the cell cursor shows: -2 unknown, -1 no, else yes
};

} // namespace korvid
