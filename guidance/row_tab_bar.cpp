/*
 * Lays out QTabBar's tabs in rows by recomputing every rectangle in layOut from the caption widths
 * and the present width whenever they are painted, queried or hit-tested, so nothing is cached
 * when the width changes. The mouse and hover handlers replace QTabBar's own, so clicks and
 * hovering follow the row rectangles rather than Qt's one-row figures. hovered_ holds the tab
 * under the pointer for painting and is reset whenever the tab layout changes. sizeHint gives the
 * widest row's caption widths capped by setWidestRow, and the rows' total height.
 */
#include "guidance/row_tab_bar.h"

#include <QEvent>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <numeric>

namespace korvid {

namespace {

// Between a caption and its tab's edge, on each side (the tab's border and
// the gap to the next tab included).
constexpr int kCaptionMargin = 5;
// The rounding of a tab's corners and the mark along the current tab's top.
constexpr qreal kCornerRadius = 3.0;
constexpr int kMarkHeight = 3;

} // namespace

// Clamping both values to at least 1 keeps the divisions in rowCount and layOut away from zero.
RowTabBar::RowTabBar(int tabsPerRow, int rowHeight, QWidget* parent)
    : QTabBar(parent), tabsPerRow_(std::max(1, tabsPerRow)), rowHeight_(std::max(1, rowHeight))
{
    // Qt's one-row scrolling, expanding, eliding and base line are turned off, because layOut and
    // paintEvent do that work here.
    setUsesScrollButtons(false);
    setExpanding(false);
    setElideMode(Qt::ElideNone);
    setDrawBase(false);
    // Hover events feed hovered_.
    setAttribute(Qt::WA_Hover, true);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // paintEvent marks the current tab, so a change of current tab needs a repaint.
    connect(this, &QTabBar::currentChanged, this, [this] { update(); });
}

int RowTabBar::rowCount() const
{
    // Rounds up: for example, 7 tabs at 3 per row make 3 rows.
    return (count() + tabsPerRow_ - 1) / tabsPerRow_;
}

int RowTabBar::captionWidth(int index) const
{
    // TextShowMnemonic keeps an "&" mnemonic out of the measured width.
    return fontMetrics().size(Qt::TextShowMnemonic, tabText(index)).width() + 2 * kCaptionMargin;
}

std::vector<QRect> RowTabBar::layOut(int w) const
{
    const int n = count();
    std::vector<QRect> rects(static_cast<std::size_t>(n));
    // With no tabs or no width, every rectangle stays empty.
    if (n == 0 || w <= 0)
        return rects;
    std::vector<int> need(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        need[static_cast<std::size_t>(i)] = captionWidth(i);
    auto rowWidth = [&](int first, int last, int common) {
        int sum = 0;
        for (int i = first; i < last; ++i)
            sum += std::max(need[static_cast<std::size_t>(i)], common);
        return sum;
    };

    // The common width of the short captions' tabs: an even share of the
    // bar, less where a full row would not fit so.
    int common = w / tabsPerRow_;
    // Only full rows can lower common. For example, with w = 300 and three needs of 60, 150 and
    // 80, common falls from 100 to 70, where 70 + 150 + 80 fits. If the captions alone exceed w,
    // common can reach 0.
    for (int first = 0; first + tabsPerRow_ <= n; first += tabsPerRow_) {
        while (common > 0 && rowWidth(first, first + tabsPerRow_, common) > w)
            --common;
    }

    for (int row = 0; row * tabsPerRow_ < n; ++row) {
        const int first = row * tabsPerRow_;
        const int last = std::min(n, first + tabsPerRow_);
        const int tabs = last - first;
        std::vector<int> widths;
        for (int i = first; i < last; ++i)
            widths.push_back(std::max(need[static_cast<std::size_t>(i)], common));
        const int total = std::accumulate(widths.begin(), widths.end(), 0);
        // For example, with w = 301 and three tabs of 100, rest is 1 and it goes to the first tab.
        // A short last row is left as it is.
        if (tabs == tabsPerRow_ && total < w) {
            // A full row fills the bar: the rest shared out, left first.
            const int rest = w - total;
            for (int k = 0; k < tabs; ++k)
                widths[static_cast<std::size_t>(k)] += rest / tabs + (k < rest % tabs ? 1 : 0);
        } else if (total > w) {
            // Too narrow a bar (its window made smaller than the rows
            // need): every tab gives up its share.
            long long upTo = 0; // the tabs' wanted widths up to tab k
            int x = 0;
            for (int k = 0; k < tabs; ++k) {
                upTo += widths[static_cast<std::size_t>(k)];
                const int right = static_cast<int>(w * upTo / total);
                widths[static_cast<std::size_t>(k)] = right - x;
                x = right;
            }
        }
        int x = 0;
        for (int k = 0; k < tabs; ++k) {
            const int width = widths[static_cast<std::size_t>(k)];
            rects[static_cast<std::size_t>(first + k)] =
                QRect(x, row * rowHeight_, width, rowHeight_);
            x += width;
        }
    }
    return rects;
}

QRect RowTabBar::rowTabRect(int index) const
{
    if (index < 0 || index >= count())
        return {};
    // Each call lays out all tabs again at the present width.
    return layOut(width())[static_cast<std::size_t>(index)];
}

int RowTabBar::rowTabAt(QPoint pos) const
{
    const std::vector<QRect> rects = layOut(width());
    for (std::size_t i = 0; i < rects.size(); ++i) {
        if (rects[i].contains(pos))
            return static_cast<int>(i);
    }
    return -1;
}

void RowTabBar::setWidestRow(int pixels)
{
    // An unchanged value is a no-op; otherwise updateGeometry makes layouts ask for sizeHint
    // again.
    if (widestRow_ == pixels)
        return;
    widestRow_ = pixels;
    updateGeometry();
}

QSize RowTabBar::sizeHint() const
{
    int widest = 0;
    for (int first = 0; first < count(); first += tabsPerRow_) {
        int sum = 0;
        for (int i = first; i < std::min(count(), first + tabsPerRow_); ++i)
            sum += captionWidth(i);
        widest = std::max(widest, sum);
    }
    // widestRow_ starts at the int maximum, so there is no cap until setWidestRow is called.
    return {std::min(widest, widestRow_), rowCount() * rowHeight_};
}

QSize RowTabBar::minimumSizeHint() const
{
    // The bar asks for no less than its hint; a narrower bar is handled by layOut's scaling
    // branch.
    return sizeHint();
}

QSize RowTabBar::tabSizeHint(int index) const
{
    // These figures feed only QTabBar's own one-row geometry.
    return {captionWidth(index), rowHeight_};
}

void RowTabBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& pal = palette();
    const std::vector<QRect> rects = layOut(width());
    for (int i = 0; i < count(); ++i) {
        // The 1-pixel inset leaves a gap between neighbouring tabs; a tab squeezed to 2 pixels or
        // less is not drawn.
        const QRect box = rects[static_cast<std::size_t>(i)].adjusted(1, 1, -1, -1);
        if (box.isEmpty())
            continue;
        const bool current = i == currentIndex();
        const bool enabled = isEnabled() && isTabEnabled(i);
        // The current tab white and outlined in the highlight colour, with a
        // mark along its top; the others a little darker than buttons, a
        // pointed one the colour of buttons.
        QColor ground = pal.color(QPalette::Base);
        if (!current)
            ground = pal.color(QPalette::Button).darker(i == hovered_ && enabled ? 100 : 107);
        const QColor edge = current ? pal.color(QPalette::Highlight) : pal.color(QPalette::Mid);
        QPainterPath outline;
        // The half-pixel inset puts the 1-pixel stroke on pixel centres, so antialiasing keeps it
        // sharp.
        outline.addRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius,
                               kCornerRadius);
        painter.fillPath(outline, ground);
        if (current) {
            painter.save();
            // Clipping to the outline keeps the mark's corners rounded like the tab.
            painter.setClipPath(outline);
            painter.fillRect(QRect(box.left(), box.top(), box.width(), kMarkHeight + 1),
                             pal.color(QPalette::Highlight));
            painter.restore();
        }
        painter.strokePath(outline, QPen(edge, 1));

        // Every caption in the same place, under where the mark runs.
        const QRect textRect =
            box.adjusted(kCaptionMargin - 1, kMarkHeight, -(kCaptionMargin - 1), 0);
        // A caption is elided only when its tab is narrower than it needs, through the widestRow
        // cap or a squeezed bar.
        const QString caption = fontMetrics().elidedText(tabText(i), Qt::ElideRight,
                                                         textRect.width(), Qt::TextShowMnemonic);
        painter.setPen(enabled ? pal.color(QPalette::WindowText)
                               : pal.color(QPalette::Disabled, QPalette::WindowText));
        painter.drawText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic, caption);

        if (current && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            // The focus frame hugs the caption, grown slightly but kept inside the tab.
            focus.rect =
                fontMetrics()
                    .boundingRect(textRect, Qt::AlignCenter | Qt::TextShowMnemonic, caption)
                    .adjusted(-2, -1, 2, 1)
                    .intersected(box.adjusted(2, 2, -2, -2));
            focus.backgroundColor = ground;
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }
}

void RowTabBar::mousePressEvent(QMouseEvent* event)
{
    const int index = rowTabAt(event->position().toPoint());
    // Like QTabBar, it reports a press with any button, giving -1 off the tabs; only the left
    // button selects.
    emit tabBarClicked(index);
    if (event->button() != Qt::LeftButton) {
        // An ignored press passes on to the parent widget.
        event->ignore();
        return;
    }
    // A press on a disabled tab or on empty space changes nothing.
    if (index >= 0 && isTabEnabled(index))
        setCurrentIndex(index);
    event->accept();
}

// No dragging of tabs: a press selects, nothing else follows.
void RowTabBar::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}

void RowTabBar::mouseReleaseEvent(QMouseEvent* event)
{
    // Accepting the event keeps QTabBar's own move and release handling, including dragging, from
    // running.
    event->accept();
}

void RowTabBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit tabBarDoubleClicked(rowTabAt(event->position().toPoint()));
    event->accept();
}

bool RowTabBar::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        // Hover events go straight to QWidget::event, bypassing QTabBar::event, so its one-row
        // rectangles play no part.
        setHovered(rowTabAt(static_cast<QHoverEvent*>(event)->position().toPoint()));
        return QWidget::event(event);
    case QEvent::HoverLeave: setHovered(-1); return QWidget::event(event);
    default: return QTabBar::event(event);
    }
}

void RowTabBar::tabLayoutChange()
{
    // After tabs are added, removed or moved, the old hovered index may name another tab; the row
    // count and size may change too.
    hovered_ = -1;
    updateGeometry();
    update();
}

void RowTabBar::setHovered(int index)
{
    // Repaints only when the hovered tab actually changes.
    if (index == hovered_)
        return;
    hovered_ = index;
    update();
}

} // namespace korvid
