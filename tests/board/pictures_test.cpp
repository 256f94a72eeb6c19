// The board window's drawings: every image list with its count and picture
// sizes, pictures that show something and differ within their list, the
// cable ends meeting the connectors and each other.

#include "resources/board_pictures.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

namespace korvid {
namespace {

using namespace pictures;

// Pixels that are mostly opaque.
int opaquePixels(const QImage& image, const QRect& area)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    const QRect r = area.intersected(argb.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            count += qAlpha(argb.pixel(x, y)) >= 128 ? 1 : 0;
    return count;
}

int opaquePixels(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage();
    return opaquePixels(image, image.rect());
}

struct ExpectedList {
    const char* name;
    const ImageList& (*list)();
    std::vector<std::pair<int, QSize>> runs; // n pictures of this size, in order
    QColor ground;                           // what the pictures sit on in the window
};

const QColor kBoard(0x00, 0x80, 0x00);
const QColor kWindow(0xC0, 0xC0, 0xC0);

const std::vector<ExpectedList>& expectedLists()
{
    static const std::vector<ExpectedList> lists = {
        {"ilsDIP1", ilsDIP1, {{2, {11, 31}}, {2, {31, 11}}}, kBoard},
        {"ilsDIP2", ilsDIP2, {{4, {18, 31}}}, kBoard},
        {"ilsDIP3", ilsDIP3, {{8, {25, 31}}}, kBoard},
        {"ilsRSW", ilsRSW, {{16, {26, 34}}}, kBoard},
        {"ilsCount", ilsCount, {{2, {17, 30}}, {2, {30, 17}}}, kBoard},
        {"ilsRESET", ilsRESET, {{2, {31, 25}}}, kBoard},
        {"ilsNOISE", ilsNOISE, {{2, {22, 31}}}, kWindow},
        {"ilsLED_G", ilsLED_G, {{2, {15, 16}}}, kBoard},
        {"ilsLED_R", ilsLED_R, {{2, {15, 16}}}, kBoard},
        {"ilsInt", ilsInt, {{4, {36, 45}}}, kBoard},
        {"ilsJumper", ilsJumper, {{2, {10, 22}}}, kBoard},
        {"ilsCable", ilsCable, {{4, {72, 120}}}, kWindow},
        {"ilsMotor", ilsMotor, {{11, {300, 101}}}, kBoard},
        {"ilsTriangle", ilsTriangle, {{9, {96, 24}}}, kBoard},
    };
    return lists;
}

struct Drawing {
    const char* name;
    std::function<QPixmap()> draw;
    QSize size;
    QColor ground;
};

const std::vector<Drawing>& drawings()
{
    static const std::vector<Drawing> list = {
        {"chipPackage ZLK30",
         [] {
             return chipPackage(QStringLiteral("ZLK30"), {64, 64});
         },
         {64, 64},
         kBoard},
        {"chipPackage ZLK10",
         [] {
             return chipPackage(QStringLiteral("ZLK10"), {48, 48});
         },
         {48, 48},
         kBoard},
        {"oscillator",
         [] {
             return oscillator({34, 16});
         },
         {34, 16},
         kBoard},
        {"lineConnector",
         [] {
             return lineConnector({40, 30});
         },
         {40, 30},
         kBoard},
        {"cascadeConnector",
         [] {
             return cascadeConnector({16, 40});
         },
         {16, 40},
         kBoard},
        {"cascadeCable",
         [] {
             return cascadeCable({54, 90});
         },
         {54, 90},
         kWindow},
        {"terminator",
         [] {
             return terminator({12, 26});
         },
         {12, 26},
         kBoard},
        {"pulseTransformer",
         [] {
             return pulseTransformer({20, 22});
         },
         {20, 22},
         kBoard},
        {"lineDriver",
         [] {
             return lineDriver({22, 26});
         },
         {22, 26},
         kBoard},
        {"strobePin",
         [] {
             return strobePin({10, 14});
         },
         {10, 14},
         kBoard},
        {"serialInput",
         [] {
             return serialInput({40, 24});
         },
         {40, 24},
         kBoard},
        {"serialArrow",
         [] {
             return serialArrow({84, 20});
         },
         {84, 20},
         kBoard},
        {"cableCoil",
         [] {
             return cableCoil({34, 70});
         },
         {34, 70},
         kWindow},
        {"pwmDrive",
         [] {
             return pwmDrive({90, 56});
         },
         {90, 56},
         kBoard},
        {"pwmBridge",
         [] {
             return pwmBridge({40, 30});
         },
         {40, 30},
         kWindow},
        {"cpuPins 0",
         [] {
             return cpuPins({18, 25}, 0);
         },
         {18, 25},
         kBoard},
        {"cpuPins 1",
         [] {
             return cpuPins({18, 25}, 1);
         },
         {18, 25},
         kBoard},
        {"cpuPins 2",
         [] {
             return cpuPins({18, 25}, 2);
         },
         {18, 25},
         kBoard},
        {"cpuPins 3",
         [] {
             return cpuPins({18, 25}, 3);
         },
         {18, 25},
         kBoard},
    };
    return list;
}

TEST(BoardPictures, EveryListHasItsCountSizesAndDistinctVisiblePictures)
{
    for (const ExpectedList& expected : expectedLists()) {
        SCOPED_TRACE(expected.name);
        const ImageList& list = expected.list();
        std::vector<QSize> sizes;
        for (const auto& [n, size] : expected.runs)
            sizes.insert(sizes.end(), n, size);
        ASSERT_EQ(list.count(), static_cast<int>(sizes.size()));
        EXPECT_TRUE(list.picture(0).isNull());
        EXPECT_TRUE(list.picture(list.count() + 1).isNull());

        std::vector<QImage> images;
        for (int number = 1; number <= list.count(); ++number) {
            SCOPED_TRACE(number);
            const QPixmap picture = list.picture(number);
            ASSERT_FALSE(picture.isNull());
            EXPECT_EQ(picture.size(), sizes[number - 1]);
            EXPECT_EQ(picture.devicePixelRatio(), 1.0);
            EXPECT_GT(opaquePixels(picture), picture.width() * picture.height() / 10);
            images.push_back(picture.toImage().convertToFormat(QImage::Format_ARGB32));
        }
        // Drawn once: the same picture comes back, not a new drawing.
        EXPECT_EQ(expected.list().picture(1).cacheKey(), list.picture(1).cacheKey());
        for (size_t a = 0; a < images.size(); ++a)
            for (size_t b = a + 1; b < images.size(); ++b)
                EXPECT_NE(images[a], images[b]) << "pictures " << a + 1 << " and " << b + 1;
    }
}

TEST(BoardPictures, FixedDrawingsHaveTheirSizeAndAreDrawnOnce)
{
    std::vector<QImage> pins;
    for (const Drawing& drawing : drawings()) {
        SCOPED_TRACE(drawing.name);
        const QPixmap picture = drawing.draw();
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), drawing.size);
        EXPECT_GT(opaquePixels(picture), picture.width() * picture.height() / 10);
        EXPECT_EQ(drawing.draw().cacheKey(), picture.cacheKey());
        if (QString::fromLatin1(drawing.name).startsWith(QStringLiteral("cpuPins")))
            pins.push_back(picture.toImage());
    }
    // The four bus types look different; sizes are drawn separately.
    ASSERT_EQ(pins.size(), 4u);
    for (size_t a = 0; a < pins.size(); ++a)
        for (size_t b = a + 1; b < pins.size(); ++b)
            EXPECT_NE(pins[a], pins[b]);
    EXPECT_EQ(chipPackage(QStringLiteral("ZLK20"), {40, 40}).size(), QSize(40, 40));
    EXPECT_NE(chipPackage(QStringLiteral("ZLK20"), {40, 40}).toImage(),
              chipPackage(QStringLiteral("ZLK40"), {40, 40}).toImage());

    // The board ground covers its rectangle and nothing else.
    QImage image(120, 90, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        paintBoardGround(painter, QRect(10, 20, 100, 60));
    }
    EXPECT_EQ(opaquePixels(image, QRect(10, 20, 100, 60)), 100 * 60);
    EXPECT_EQ(opaquePixels(image, image.rect()), 100 * 60);
    EXPECT_EQ(QColor(image.pixel(60, 50)).green(), 0x80); // mostly plain board green
}

// The nearest-neighbour doubling of a picture: each pixel made two by two.
QImage doubled(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32)
        .scaled(image.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Pixels of a and b (of one size) that differ clearly, by more than an
// eighth in some channel, and pixels that show anything in either.
std::pair<int, int> clearDifferences(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int differ = 0, shown = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            shown += qAlpha(p) > 0 || qAlpha(q) > 0;
            differ += std::abs(qAlpha(p) - qAlpha(q)) > 32 || std::abs(qRed(p) - qRed(q)) > 32 ||
                      std::abs(qGreen(p) - qGreen(q)) > 32 || std::abs(qBlue(p) - qBlue(q)) > 32;
        }
    }
    return {differ, shown};
}

// Every board picture painted at ratio 2 has twice the pixels and is drawn
// at that resolution, not enlarged: it differs clearly from its ratio-1
// self doubled pixel for pixel (rounded edges and corners, lines and text
// at screen pixels) in at least 2 % of the pixels it shows; the smoother
// shading of gradients alone stays far below that.
TEST(BoardPictures, AtRatio2EveryPictureIsDrawnFinerNotEnlarged)
{
    const QList<NamedPicture> single = paintBoardPictures(1.0);
    const QList<NamedPicture> twice = paintBoardPictures(2.0);
    ASSERT_EQ(single.size(), twice.size());
    ASSERT_GT(single.size(), 90);
    for (qsizetype i = 0; i < single.size(); ++i) {
        SCOPED_TRACE(single[i].name.toStdString());
        ASSERT_EQ(twice[i].name, single[i].name);
        const QImage one = single[i].picture.toImage();
        const QImage two = twice[i].picture.toImage();
        EXPECT_EQ(one.devicePixelRatio(), 1.0);
        EXPECT_EQ(two.devicePixelRatio(), 2.0);
        ASSERT_EQ(two.size(), one.size() * 2);
        const auto [differ, shown] = clearDifferences(two, doubled(one));
        EXPECT_GE(differ, shown / 50) << differ << " of " << shown << " pixels differ clearly";
    }
}

// The image lists and the drawings the board window shows are the board
// pictures, painted at the screen's ratio; every list is among them.
TEST(BoardPictures, TheListsAreTheBoardPicturesAtTheScreensRatio)
{
    QHash<QString, QImage> painted;
    for (const NamedPicture& p : paintBoardPictures(1.0)) {
        EXPECT_FALSE(painted.contains(p.name)) << p.name.toStdString() << " twice";
        painted.insert(p.name, p.picture.toImage());
    }
    for (const ExpectedList& expected : expectedLists()) {
        for (int n = 1; n <= expected.list().count(); ++n) {
            const QString name = QStringLiteral("%1 %2").arg(QLatin1String(expected.name)).arg(n);
            SCOPED_TRACE(name.toStdString());
            ASSERT_TRUE(painted.contains(name));
            EXPECT_EQ(painted.value(name), expected.list().picture(n).toImage());
        }
    }
    EXPECT_EQ(painted.value(QStringLiteral("cpuPins 18x31 2")), cpuPins({18, 31}, 2).toImage());
    EXPECT_EQ(painted.value(QStringLiteral("chipPackage ZLK10 68x68")),
              chipPackage(QStringLiteral("ZLK10"), {68, 68}).toImage());
}

// Picture n + 1 of a pin row shows state n: a column looks as in the
// no-cap picture exactly when its bit is 0, the leftmost column being the
// highest bit.
TEST(BoardPictures, PinRowsShowTheStateBitsLeftmostHighest)
{
    struct Row {
        const char* name;
        std::function<QImage(int state)> picture;
        int pairs;
    };
    const Row rows[] = {
        {"ilsDIP2", [](int n) { return ilsDIP2().picture(n + 1).toImage(); }, 2},
        {"ilsDIP3", [](int n) { return ilsDIP3().picture(n + 1).toImage(); }, 3},
        {"cpuPins",
         [](int n) {
             return cpuPins({18, 25}, n).toImage();
         },
         2},
    };
    for (const Row& row : rows) {
        const QImage none = row.picture(0);
        const int width = none.width();
        for (int state = 0; state < (1 << row.pairs); ++state) {
            const QImage image = row.picture(state);
            for (int column = 0; column < row.pairs; ++column) {
                SCOPED_TRACE(testing::Message()
                             << row.name << " state " << state << " column " << column);
                const QRect area(column * width / row.pairs, 0,
                                 (column + 1) * width / row.pairs - column * width / row.pairs,
                                 none.height());
                const bool set = ((state >> (row.pairs - 1 - column)) & 1) != 0;
                EXPECT_EQ(image.copy(area) != none.copy(area), set);
            }
        }
    }
}

// The cable ends sit at the window's left edge with their right edge on a
// board's connector: the plugged tip reaches that edge inside the plug's
// band, the unplugged plug stays clear of it, and the cable runs along
// x = 16 to the edge where the other end's picture continues it.
TEST(BoardPictures, CableEndsMeetTheConnectorOnlyWhenPlugged)
{
    struct Case {
        int picture;
        bool upper;
        bool plugged;
    };
    const Case cases[] = {{1, true, false}, {2, true, true}, {3, false, false}, {4, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        const QImage image = ilsCable().picture(c.picture).toImage();
        const QRect band = c.upper ? QRect(0, 2, 72, 27) : QRect(0, 92, 72, 27);
        const QRect edge(71, 0, 1, 120);
        EXPECT_EQ(opaquePixels(image, edge),
                  c.plugged ? opaquePixels(image, edge.intersected(band)) : 0);
        if (c.plugged)
            EXPECT_GE(opaquePixels(image, edge.intersected(band)), 10);
        else
            EXPECT_EQ(opaquePixels(image, QRect(60, 0, 12, 120)), 0);
        // the plug is in its band
        EXPECT_GT(opaquePixels(image, QRect(30, band.top(), 30, band.height())), 200);
        // the cable leaves the picture at x = 16, at the far edge from the plug
        const int farRow = c.upper ? 119 : 0;
        const int cable = opaquePixels(image, QRect(12, farRow, 9, 1));
        EXPECT_GE(cable, 5);
        EXPECT_EQ(opaquePixels(image, QRect(0, farRow, 72, 1)), cable);
    }
}

} // namespace
} // namespace korvid
