#pragma once

// Checks of the texts a drawing places (resources/drawing_fonts.h): each
// text stays inside the room the picture gives it and inside its own cell
// with a margin, lies on plain ground (nothing of the drawing runs under
// it), overlaps no other text, and a word wrap leaves no short stub (a lone
// syllable such as "せる。" or "ません。") on a line of its own. `bare` is the picture painted
// under a PlacedTextLog that kept the texts out.

#include "resources/drawing_fonts.h"

#include <QImage>
#include <QRectF>
#include <QString>

#include <cmath>
#include <string>
#include <vector>

namespace korvid::picture_checks {

inline std::string describe(const pictures::PlacedText& t)
{
    const QRectF& b = t.box;
    return QStringLiteral("\"%1\" at %2,%3 %4x%5")
        .arg(t.text)
        .arg(b.x(), 0, 'f', 1)
        .arg(b.y(), 0, 'f', 1)
        .arg(b.width(), 0, 'f', 1)
        .arg(b.height(), 0, 'f', 1)
        .toStdString();
}

// Whether inner lies inside outer, to a hundredth of a pixel.
inline bool within(const QRectF& inner, const QRectF& outer)
{
    constexpr double e = 0.01;
    return inner.left() >= outer.left() - e && inner.top() >= outer.top() - e &&
           inner.right() <= outer.right() + e && inner.bottom() <= outer.bottom() + e;
}

// Whether every pixel under the box (its centre inside the box) has one
// colour.
inline bool plainGround(const QImage& bare, const QRectF& box)
{
    const int x0 = static_cast<int>(std::ceil(box.left() - 0.5));
    const int x1 = static_cast<int>(std::floor(box.right() - 0.5));
    const int y0 = static_cast<int>(std::ceil(box.top() - 0.5));
    const int y1 = static_cast<int>(std::floor(box.bottom() - 0.5));
    if (x0 < 0 || y0 < 0 || x1 >= bare.width() || y1 >= bare.height())
        return false;
    const QRgb ground = bare.pixel(x0, y0);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (bare.pixel(x, y) != ground)
                return false;
    return true;
}

// The margin a text keeps to the room's edges and its cell's: two pixels
// beside it, one above and below.
constexpr double kSideMargin = 2.0;
constexpr double kLineMargin = 1.0;
// The fewest characters a line that a word wrap began holds.
constexpr int kShortestWrappedLine = 5;

inline std::vector<std::string> placedTextFaults(const QImage& bare,
                                                 const std::vector<pictures::PlacedText>& texts,
                                                 const QRectF& room)
{
    std::vector<std::string> faults;
    auto inside = [](const QRectF& r) {
        return r.adjusted(kSideMargin, kLineMargin, -kSideMargin, -kLineMargin);
    };
    const QRectF inRoom = inside(room);
    for (size_t i = 0; i < texts.size(); ++i) {
        const pictures::PlacedText& t = texts[i];
        if (!within(t.box, inRoom))
            faults.push_back(describe(t) + " reaches the picture's edge");
        if (!t.cell.isEmpty() && !within(t.box, inside(t.cell)))
            faults.push_back(describe(t) + " does not fit its cell with a margin");
        if (t.wrapped && t.text.trimmed().size() < kShortestWrappedLine)
            faults.push_back(describe(t) + " stands alone after a line break");
        if (!plainGround(bare, t.box))
            faults.push_back(describe(t) + " lies on lines of the drawing");
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const QRectF both = t.box.intersected(texts[j].box);
            if (both.width() > 0.5 && both.height() > 0.5)
                faults.push_back(describe(t) + " overlaps " + describe(texts[j]));
        }
    }
    return faults;
}

} // namespace korvid::picture_checks
