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

#include <algorithm>
#include <cmath>
#include <cstdlib>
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

// Whether every text's ink stands clear of the rest of the drawing: between
// a pixel of the text and any pixel of a line, an outline or a fill (of a
// colour other than the ground the text stands on) lie at least `clearance`
// plain pixels, across, down or aslant. `drawn` and `bare` are the picture
// painted with and without its texts at the same device pixel ratio, and
// clearance is counted in its pixels (2 px at 100 % are 4 at 200 %); the
// texts' boxes are in the picture's logical pixels. A text's ink is what
// the texts add to the picture inside its box and a pixel around it (a
// glyph may lean a little out of its advance); it is taken as drawn, faint
// edges included.
inline std::vector<std::string> textClearanceFaults(const QImage& drawn, const QImage& bare,
                                                    const std::vector<pictures::PlacedText>& texts,
                                                    int clearance)
{
    std::vector<std::string> faults;
    const QImage withTexts = drawn.convertToFormat(QImage::Format_RGB32);
    const QImage without = bare.convertToFormat(QImage::Format_RGB32);
    if (withTexts.size() != without.size()) {
        faults.push_back("the pictures with and without texts differ in size");
        return faults;
    }
    const double ratio = without.devicePixelRatio();
    const QRect picture = without.rect();
    for (const pictures::PlacedText& t : texts) {
        const QRectF box(t.box.topLeft() * ratio, t.box.size() * ratio);
        const QRect ink =
            box.adjusted(-ratio, -ratio, ratio, ratio).toAlignedRect().intersected(picture);
        const QPoint middle = box.center().toPoint();
        if (!picture.contains(middle))
            continue; // reported as reaching the picture's edge
        const QRgb ground = without.pixel(middle);
        int closest = clearance + 1;
        QPoint inkAt, lineAt;
        for (int y = ink.top(); y <= ink.bottom(); ++y)
            for (int x = ink.left(); x <= ink.right(); ++x) {
                if (withTexts.pixel(x, y) == without.pixel(x, y))
                    continue;
                for (int dy = -clearance; dy <= clearance; ++dy)
                    for (int dx = -clearance; dx <= clearance; ++dx) {
                        const QPoint q(x + dx, y + dy);
                        const int distance = std::max(std::abs(dx), std::abs(dy));
                        if (distance < closest && picture.contains(q) &&
                            without.pixel(q) != ground) {
                            closest = distance;
                            inkAt = QPoint(x, y);
                            lineAt = q;
                        }
                    }
            }
        if (closest <= clearance)
            faults.push_back(describe(t) + " has " + std::to_string(closest - 1) +
                             " plain px (of " + std::to_string(clearance) +
                             ") between its ink at " + std::to_string(inkAt.x()) + "," +
                             std::to_string(inkAt.y()) + " and the drawing at " +
                             std::to_string(lineAt.x()) + "," + std::to_string(lineAt.y()) +
                             " at " + QString::number(ratio).toStdString() + "x");
    }
    return faults;
}

} // namespace korvid::picture_checks
