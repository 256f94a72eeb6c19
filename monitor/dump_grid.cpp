/*
 * Paints a memory dump panel's cells from per-cell arrays of caption code, red flag and countdown,
 * all indexed by cell number. Setters change an entry and call markChanged, which widens that
 * row's dirty column range. Unless painting is held, askForPaint then turns every dirty range into
 * one band per row and passes the bands to update(). paintEvent fills the asked area with the
 * ground and copies each touched cell's caption from a cached strip pixmap. A layer under the
 * panel carries one named DumpCell widget per cell, and the move, resize, show and hide handlers
 * keep that layer at the panel's geometry and visibility.
 */
#include "monitor/dump_grid.h"

#include <QHash>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QRegion>

#include <algorithm>

#include "platform/qt/platform.h"
#include "winkit/window_parts.h"

namespace korvid {

namespace {

// Cell sizes and the first row, in twips.
constexpr int kHexCellWidth = 210;
constexpr int kAsciiCellWidth = 105;
constexpr int kCellHeight = 195;
constexpr int kFirstRowTop = 555;
// The ASCII columns stand at fixed places: 105 twips apart from 165.
constexpr int kAsciiFirstLeft = 165;

constexpr std::uint8_t kDot = '.';

// Upper nibble first, in upper case: 0xA7 gives "A7" and 5 gives "05".
QString hexCaption(int byte)
{
    static const char digits[] = "0123456789ABCDEF";
    const QChar text[2] = {QLatin1Char(digits[(byte >> 4) & 15]), QLatin1Char(digits[byte & 15])};
    return QString(text, 2);
}

// Every caption a panel can show, drawn once in a row on the panel's ground:
// 256 hex captions, or the 128 ASCII codes, each one cell wide. A cell is
// then painted by copying its piece.
const QPixmap& captionStrip(DumpGrid::Kind kind, const QColor& ground, bool red, int cellWidth,
                            int cellHeight, qreal ratio)
{
    // Strips live for the program's run, one per distinct key. The key holds every input that
    // changes the drawing, so a new ground, colour, cell size or device pixel ratio draws a fresh
    // strip instead of reusing one drawn for other settings.
    static QHash<QString, QPixmap> strips;
    const QString key = QStringLiteral("%1/%2/%3/%4x%5@%6")
                            .arg(kind == DumpGrid::Kind::Hex ? 'H' : 'A')
                            .arg(ground.rgb())
                            .arg(red)
                            .arg(cellWidth)
                            .arg(cellHeight)
                            .arg(ratio);
    auto found = strips.constFind(key);
    if (found != strips.constEnd())
        return *found;

    const int count = kind == DumpGrid::Kind::Hex ? 256 : 128;
    // The pixmap is sized in device pixels and then given the ratio. Drawing therefore uses cell
    // units, while paintEvent picks sources in device pixels: code c starts at c * cellWidth *
    // ratio.
    QPixmap strip(QSize(count * cellWidth, cellHeight) * ratio);
    strip.setDevicePixelRatio(ratio);
    strip.fill(ground);
    QPainter p(&strip);
    const QFont font = cellFont();
    p.setFont(font);
    p.setPen(red ? platform::bgrColor(DumpGrid::kRed) : platform::bgrColor(DumpGrid::kBlack));
    const int baseline = QFontMetrics(font).ascent();
    for (int code = 0; code < count; ++code) {
        // ASCII codes below 20H and from 7FH up draw nothing, so only the ground shows in their
        // piece.
        const QString text = kind == DumpGrid::Kind::Hex
                                 ? hexCaption(code)
                                 : (code >= 0x20 && code < 0x7F ? QString(QChar(code)) : QString());
        if (!text.isEmpty())
            p.drawText(QPoint(code * cellWidth, baseline), text);
    }
    p.end();
    return *strips.insert(key, strip);
}

} // namespace

QFont cellFont()
{
    return platform::windowsFont(platform::kMsGothic, 9.75);
}

DumpCell::DumpCell(const DumpGrid* grid, QWidget* layer, int index)
    : QWidget(layer), grid_(grid), index_(index)
{
    setObjectName(elementName(grid->kind() == DumpGrid::Kind::Hex ? "lblData" : "lblASC", index));
    // The cell takes no mouse and paints no ground; the panel above it draws the caption and
    // receives the mouse.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setUpdatesEnabled(false); // the panel paints the cell
    setGeometry(grid->cellRect(index));
}

QString DumpCell::text() const
{
    return grid_->caption(index_);
}

QString DumpCell::tag() const
{
    return grid_->tag(index_);
}

// Every per-cell vector is sized rows * 16, with one dirty entry per row. Hex codes start at 0 and
// ASCII codes at the dot, and countdowns start at -1 for an empty tag.
DumpGrid::DumpGrid(const QString& name, Kind kind, int rows, std::uint32_t background,
                   QWidget* parent)
    : QWidget(parent), kind_(kind), rows_(rows), background_(platform::bgrColor(background)),
      cellWidth_(px(kind == Kind::Hex ? kHexCellWidth : kAsciiCellWidth)),
      cellHeight_(px(kCellHeight)), firstRowTop_(px(kFirstRowTop)),
      code_(static_cast<std::size_t>(rows * kColumns), kind == Kind::Hex ? 0 : kDot),
      red_(static_cast<std::size_t>(rows * kColumns), 0),
      countdown_(static_cast<std::size_t>(rows * kColumns), -1),
      dirty_(static_cast<std::size_t>(rows))
{
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // The ground for the widgets on the panel (titles and rulers).
    QPalette pal = palette();
    pal.setColor(QPalette::Window, background_);
    setPalette(pal);
    // Hex columns sit edge to edge. ASCII columns stand at fixed twip places, so ASCII column 2 is
    // at px(165 + 210), which is px(375).
    for (int c = 0; c < kColumns; ++c)
        columnLeft_[static_cast<std::size_t>(c)] =
            kind == Kind::Ascii ? px(kAsciiFirstLeft + kAsciiCellWidth * c) : c * cellWidth_;

    // The cells' widgets lie on a layer of the panel's place and size right
    // under the panel, which paints over them: its repaints, one per tick,
    // need not visit some thousand widgets of its own.
    cellLayer_ = new QWidget(parent);
    cellLayer_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The layer is a sibling of the panel, so stackUnder places it directly beneath the panel.
    cellLayer_->stackUnder(this);
    cells_.reserve(code_.size());
    for (int i = 0; i < cellCount(); ++i)
        cells_.push_back(new DumpCell(this, cellLayer_, i));
}

DumpGrid::~DumpGrid()
{
    // The layer's parent is the panel's parent, so the panel's deletion does not take it along.
    // The QPointer yields null if the parent already deleted it, and deleting null does nothing.
    delete cellLayer_.data();
}

QString DumpGrid::caption(int i) const
{
    const std::uint8_t code = captionCode(i);
    return kind_ == Kind::Hex ? hexCaption(code) : QString(QChar(code));
}

QString DumpGrid::tag(int i) const
{
    // A stored -1 gives an empty tag; setCountdown never stores a value below 0.
    const int count = countdown_[static_cast<std::size_t>(i)];
    return count < 0 ? QString() : QString::number(count);
}

int DumpGrid::countdown(int i) const
{
    // Maps the empty tag's -1 to 0.
    return std::max(0, static_cast<int>(countdown_[static_cast<std::size_t>(i)]));
}

void DumpGrid::setCaptionCode(int i, std::uint8_t code)
{
    std::uint8_t& current = code_[static_cast<std::size_t>(i)];
    if (current == code)
        return;
    current = code;
    markChanged(i);
}

void DumpGrid::setColour(int i, std::uint32_t bgr)
{
    const std::uint8_t red = bgr == kRed ? 1 : 0;
    std::uint8_t& current = red_[static_cast<std::size_t>(i)];
    if (current == red)
        return;
    current = red;
    markChanged(i);
}

void DumpGrid::setCountdown(int i, int count)
{
    // Clamped to 0..127 to fit the signed byte: 200 stores 127 and -3 stores 0. No repaint is
    // asked, since the tag is not drawn on the panel.
    countdown_[static_cast<std::size_t>(i)] = static_cast<std::int8_t>(std::clamp(count, 0, 127));
}

QRect DumpGrid::cellRect(int i) const
{
    // Example: cell 37 is row 2, column 5, and its top is firstRowTop + 2 * cellHeight.
    const int row = i / kColumns;
    const int column = i % kColumns;
    return {columnLeft_[static_cast<std::size_t>(column)], firstRowTop_ + row * cellHeight_,
            cellWidth_, cellHeight_};
}

int DumpGrid::cellAt(QPoint point) const
{
    // Points above the first row, negative y included, miss every cell, and so do points below the
    // last row.
    if (point.y() < firstRowTop_)
        return -1;
    const int row = (point.y() - firstRowTop_) / cellHeight_;
    if (row >= rows_)
        return -1;
    // Columns are searched one by one because ASCII columns do not start at zero. A point in a gap
    // between columns returns -1.
    for (int c = 0; c < kColumns; ++c) {
        const int left = columnLeft_[static_cast<std::size_t>(c)];
        if (point.x() >= left && point.x() < left + cellWidth_)
            return row * kColumns + c;
    }
    return -1;
}

void DumpGrid::setColumnLeft(int c, int left)
{
    int& current = columnLeft_[static_cast<std::size_t>(c)];
    if (current == left)
        return;
    current = left;
    // The cell widgets move too, so their geometry keeps matching cellRect.
    for (int r = 0; r < rows_; ++r)
        cell(r * kColumns + c)->move(left, firstRowTop_ + r * cellHeight_);
    update(); // every row moves
}

void DumpGrid::setCellCursor(const QCursor& cursor)
{
    cellCursor_ = cursor;
    hasCellCursor_ = true;
    // The value -2 makes the next showCursorFor apply the cursor again, even if the pointer was
    // already judged to be on a cell.
    cursorCell_ = -2;
    for (DumpCell* c : cells_)
        c->setCursor(cursor);
}

void DumpGrid::markChanged(int i)
{
    // Example: cells 18 then 21 change in row 1, giving first 2 and last 5. A later change at cell
    // 20 keeps that range.
    DirtyRow& row = dirty_[static_cast<std::size_t>(i / kColumns)];
    const int column = i % kColumns;
    if (row.first < 0 || column < row.first)
        row.first = column;
    if (column > row.last)
        row.last = column;
    anyDirty_ = true;
    if (hold_ == 0)
        askForPaint();
}

void DumpGrid::releasePainting()
{
    // Nested holds count down. Only the outermost release paints, and only if something changed; a
    // release without a hold does nothing.
    if (hold_ > 0 && --hold_ == 0 && anyDirty_)
        askForPaint();
}

void DumpGrid::askForPaint()
{
    // One band per row, from its first to its last changed cell.
    QRegion region;
    // A row 1 range of 2..5 becomes one rectangle from column 2's left edge to column 5's right
    // edge, with the clean cells between them included. Each row is then reset, so the next change
    // starts a new range.
    for (int r = 0; r < rows_; ++r) {
        DirtyRow& row = dirty_[static_cast<std::size_t>(r)];
        if (row.first < 0)
            continue;
        const int top = firstRowTop_ + r * cellHeight_;
        const int left = columnLeft_[static_cast<std::size_t>(row.first)];
        const int right = columnLeft_[static_cast<std::size_t>(row.last)] + cellWidth_;
        region += QRect(left, top, right - left, cellHeight_);
        row = DirtyRow{};
    }
    anyDirty_ = false;
    update(region);
}

void DumpGrid::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    const QRegion& region = event->region();
    // With WA_OpaquePaintEvent set, Qt leaves the asked area unpainted, so every rect of it is
    // filled with the ground before the cells are drawn.
    for (const QRect& r : region)
        p.fillRect(r, background_);

    cellsPaintedLast_ = 0;
    const QRect bounds = event->rect();
    if (bounds.bottom() < firstRowTop_)
        return;
    // Only the rows touched by the event's bounding rect are visited. A negative offset divides
    // toward zero, and max keeps row 0.
    const int firstRow = std::max(0, (bounds.top() - firstRowTop_) / cellHeight_);
    const int lastRow = std::min(rows_ - 1, (bounds.bottom() - firstRowTop_) / cellHeight_);
    const qreal ratio = devicePixelRatioF();
    const QPixmap& black = captionStrip(kind_, background_, false, cellWidth_, cellHeight_, ratio);
    const QPixmap& red = captionStrip(kind_, background_, true, cellWidth_, cellHeight_, ratio);
    // With a single rect, the bounding rect equals the region, so the cheaper rect test is enough;
    // with several bands, cells between the bands are skipped.
    const bool wholeBands = region.rectCount() <= 1;
    for (int r = firstRow; r <= lastRow; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const int i = r * kColumns + c;
            const QRect cell = cellRect(i);
            if (wholeBands ? !bounds.intersects(cell) : !region.intersects(cell))
                continue;
            const std::size_t at = static_cast<std::size_t>(i);
            const QRectF source(code_[at] * cellWidth_ * ratio, 0, cellWidth_ * ratio,
                                cellHeight_ * ratio);
            p.drawPixmap(QRectF(cell), red_[at] ? red : black, source);
            ++cellsPaintedLast_;
        }
    }
}

void DumpGrid::showCursorFor(int cell)
{
    if (!hasCellCursor_)
        return;
    // Only being on or off a cell matters, so moving from one cell to another changes nothing.
    const int onCell = cell >= 0 ? 1 : -1;
    if (onCell == cursorCell_)
        return;
    cursorCell_ = onCell;
    if (onCell > 0)
        setCursor(cellCursor_);
    else
        unsetCursor();
}

void DumpGrid::moveEvent(QMoveEvent*)
{
    // The layer shares the panel's parent, so the panel's own geometry is the right geometry for
    // it.
    cellLayer_->setGeometry(geometry());
}

void DumpGrid::resizeEvent(QResizeEvent*)
{
    cellLayer_->setGeometry(geometry());
}

void DumpGrid::showEvent(QShowEvent*)
{
    cellLayer_->show();
}

void DumpGrid::hideEvent(QHideEvent*)
{
    // isHidden is true only after an explicit hide. When an ancestor hides, the layer hides along
    // with it, because the layer sits under that same ancestor.
    if (isHidden()) // hidden itself, not with its window
        cellLayer_->hide();
}

void DumpGrid::mouseMoveEvent(QMouseEvent* event)
{
    // Mouse tracking is on, so this runs even when no button is held.
    const int cell = cellAt(event->position().toPoint());
    showCursorFor(cell);
    if (cell >= 0)
        emit cellMouseMove(cell);
    else
        emit backgroundMouseMove();
}

void DumpGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int cell = cellAt(event->position().toPoint());
    if (cell >= 0)
        emit cellDoubleClicked(cell);
}

} // namespace korvid
