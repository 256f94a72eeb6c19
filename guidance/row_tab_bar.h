#pragma once

// A tab bar whose tabs stand in rows: a fixed number of tabs to a row (the
// last row may hold fewer), every row of a fixed height, every tab at least
// as wide as its caption. The tabs of a full row share the bar's width; short
// captions get tabs of one common width, long ones as much as they need. It
// lays out, paints and hit-tests its tabs itself; everything else (count,
// tabText, currentIndex, setCurrentIndex, currentChanged, the arrow keys and
// the wheel) is QTabBar's own. QTabBar::tabRect and tabAt still tell Qt's
// own one-row figures; rowTabRect and rowTabAt tell where the tabs stand.

#include <QRect>
#include <QTabBar>

#include <limits>
#include <vector>

namespace korvid {

class RowTabBar : public QTabBar {
    Q_OBJECT

public:
    RowTabBar(int tabsPerRow, int rowHeight, QWidget* parent = nullptr);

    int tabsPerRow() const { return tabsPerRow_; }
    int rowHeight() const { return rowHeight_; }
    int rowCount() const;

    // Where tab i stands at the bar's present width (an empty rectangle for
    // no such tab), and the tab at a point of the bar (-1 for none).
    QRect rowTabRect(int index) const;
    int rowTabAt(QPoint pos) const;
    // The width a tab needs for its caption on one line, with its margins.
    int captionWidth(int index) const;

    // As wide as the widest row needs, but no wider than widestRow (a
    // caption that does not fit is cut short), as high as the rows.
    void setWidestRow(int pixels);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QSize tabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    void tabLayoutChange() override;

private:
    // Every tab's rectangle at width w.
    std::vector<QRect> layOut(int w) const;
    void setHovered(int index);

    int tabsPerRow_;
    int rowHeight_;
    int hovered_ = -1;
    int widestRow_ = std::numeric_limits<int>::max();
};

} // namespace korvid
