// Our own pictures for the two picture windows: the circuit-diagram files
// that the build paints into "Kairozu" beside the program, and the eight
// strobe timing pictures. The files must all be there under their exact
// names, each with its "@2x" twin, load as bitmaps and be the pictures that
// the painting code draws now; the half-duplex overlays must fit the line-interface corner of the
// diagrams they are laid over.

#include "resources/circuit_diagrams.h"
#include "resources/drawing_fonts.h"
#include "resources/picture_scale.h"
#include "resources/strobe_pictures.h"
#include "support/placed_text_checks.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace korvid {
namespace {

using namespace pictures;

// The files as the diagram window asks for them, in the painting code's
// order, with the size each must have.
struct DiagramFileCase {
    const char* name;
    QSize size;
};

const QSize kMain = kCircuitDiagramSize;
const QSize kOverlay = kHalfDuplexOverlaySize;

const std::vector<DiagramFileCase>& diagramFiles()
{
    static const std::vector<DiagramFileCase> files = {
        {"ZLK30_FULL_16BIT.BMP", kMain},  {"ZLK30_FULL_8BIT.BMP", kMain},
        {"ZLK30_HALF_16BIT.BMP", kMain},  {"ZLK30_HALF_8BIT.BMP", kMain},
        {"ZLK10_FULL.BMP", kMain},        {"ZLK10_FULL_NEST.BMP", kMain},
        {"ZLK10_ADD_HALF.BMP", kOverlay}, {"ZLK10_NEST.BMP", kMain},
        {"ZLK40_FULL.BMP", kMain},        {"ZLK40_HALF.BMP", kMain},
        {"ZLK20_IOS_0.BMP", kMain},       {"ZLK20_IOS_1.BMP", kMain},
        {"ZLK20_IOS_2.BMP", kMain},       {"ZLK20_IOS_3.BMP", kMain},
        {"ZLK20_IOS_4.BMP", kMain},       {"ZLK20_IOS_5.BMP", kMain},
        {"ZLK20_IOS_6.BMP", kMain},       {"ZLK20_IOS_7.BMP", kMain},
        {"Zlk20_add_half.bmp", kOverlay},
    };
    return files;
}

QString diagramFolder()
{
    return QStringLiteral(KORVID_PROGRAM_DIR "/Kairozu");
}

QImage loadDiagram(const char* name)
{
    QImage image;
    image.load(QDir(diagramFolder()).filePath(QString::fromLatin1(name)), "BMP");
    return image.convertToFormat(QImage::Format_RGB32);
}

// Share of the pixels of `area` that are dark (lines and text) or white.
double share(const QImage& image, const QRect& area, bool dark)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            count += dark ? grey < 96 : grey > 240;
        }
    return static_cast<double>(count) / (area.width() * area.height());
}

TEST(DiagramPictures, EveryFileOfTheTableLiesBesideTheProgramAndLoadsAsABitmap)
{
    // The folder holds exactly the files of the table and their "@2x"
    // twins, names matching in case; no twin's name is one of the table's.
    const QStringList present =
        QDir(diagramFolder()).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    std::set<QString> expected;
    for (const DiagramFileCase& file : diagramFiles())
        expected.insert(QString::fromLatin1(file.name));
    for (const DiagramFileCase& file : diagramFiles()) {
        const QString twin = twinFileName(QString::fromLatin1(file.name));
        EXPECT_EQ(expected.count(twin), 0u) << twin.toStdString();
        expected.insert(twin);
    }
    EXPECT_EQ(std::set<QString>(present.begin(), present.end()), expected)
        << "in " << diagramFolder().toStdString();

    for (const DiagramFileCase& file : diagramFiles()) {
        SCOPED_TRACE(file.name);
        const QString path = QDir(diagramFolder()).filePath(QString::fromLatin1(file.name));
        ASSERT_TRUE(QFileInfo(path).isFile());
        const QImage image = loadDiagram(file.name);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), file.size);
        // a drawing on white: mostly paper, with lines and text on it
        const double paper = share(image, image.rect(), false);
        const double ink = share(image, image.rect(), true);
        EXPECT_GT(paper, 0.75);
        EXPECT_GT(ink, 0.02);
    }
}

TEST(DiagramPictures, FilesAreThePicturesThePaintingCodeDraws)
{
    ASSERT_EQ(circuitDiagramCount(), static_cast<int>(diagramFiles().size()));
    EXPECT_TRUE(circuitDiagramFileName(-1).isEmpty());
    EXPECT_TRUE(circuitDiagramFileName(circuitDiagramCount()).isEmpty());
    EXPECT_TRUE(paintCircuitDiagram(circuitDiagramCount()).isNull());
    std::vector<QImage> images;
    for (int n = 0; n < circuitDiagramCount(); ++n) {
        const DiagramFileCase& file = diagramFiles()[n];
        SCOPED_TRACE(file.name);
        EXPECT_EQ(circuitDiagramFileName(n), QString::fromLatin1(file.name));
        const QImage painted = paintCircuitDiagram(n).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(painted.size(), file.size);
        // the build painted the files from this code, not from an older one
        EXPECT_TRUE(painted == loadDiagram(file.name));
        images.push_back(painted);
    }
    // Every configuration has a picture of its own; only the two overlays,
    // the same line interface of Board-2 and Board-4, are alike.
    for (size_t a = 0; a < images.size(); ++a) {
        for (size_t b = a + 1; b < images.size(); ++b) {
            if (diagramFiles()[a].size == kOverlay && diagramFiles()[b].size == kOverlay)
                continue;
            EXPECT_FALSE(images[a] == images[b])
                << diagramFiles()[a].name << " and " << diagramFiles()[b].name;
        }
    }
}

// For screens scaled to 150 % or more each file has a twin at twice its
// resolution: the same drawing, painted at device pixel ratio 2.
TEST(DiagramPictures, EveryFileHasATwinPaintedAtTwiceItsResolution)
{
    for (int n = 0; n < circuitDiagramCount(); ++n) {
        const DiagramFileCase& file = diagramFiles()[n];
        SCOPED_TRACE(file.name);
        const QImage twin = loadDiagram(qPrintable(twinFileName(QString::fromLatin1(file.name))));
        ASSERT_FALSE(twin.isNull());
        EXPECT_EQ(twin.size(), file.size * 2);
        const QImage painted = paintCircuitDiagram(n, 2.0);
        EXPECT_EQ(painted.devicePixelRatio(), 2.0);
        EXPECT_TRUE(painted.convertToFormat(QImage::Format_RGB32) == twin);
        // The same drawing as the file: halved again, it is the file but
        // for the smoothing of edges and text.
        const QImage halved =
            twin.scaled(file.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage original = loadDiagram(file.name);
        int far = 0;
        for (int y = 0; y < original.height(); ++y)
            for (int x = 0; x < original.width(); ++x)
                far += std::abs(qGray(halved.pixel(x, y)) - qGray(original.pixel(x, y))) > 128;
        EXPECT_LT(far, original.width() * original.height() / 100);
    }
}

// The window lays an overlay over the main diagram's top-left corner in
// half duplex: the corner of every main diagram that takes one is the same
// full-duplex line interface (the one Board-1's full-duplex diagram has),
// the overlay is Board-1's half-duplex corner, and the lines leaving the
// corner go on in the main diagram.
TEST(DiagramPictures, OverlaysReplaceTheLineInterfaceCornerSeamlessly)
{
    const QRect corner(QPoint(0, 0), kOverlay);
    const QImage fullCorner = loadDiagram("ZLK40_FULL.BMP").copy(corner);
    const QImage halfCorner = loadDiagram("ZLK40_HALF.BMP").copy(corner);
    EXPECT_FALSE(fullCorner == halfCorner);

    struct Case {
        const char* main;
        const char* overlay;
    };
    const Case cases[] = {
        {"ZLK10_FULL.BMP", "ZLK10_ADD_HALF.BMP"},  {"ZLK10_FULL_NEST.BMP", "ZLK10_ADD_HALF.BMP"},
        {"ZLK20_IOS_0.BMP", "Zlk20_add_half.bmp"}, {"ZLK20_IOS_1.BMP", "Zlk20_add_half.bmp"},
        {"ZLK20_IOS_2.BMP", "Zlk20_add_half.bmp"}, {"ZLK20_IOS_3.BMP", "Zlk20_add_half.bmp"},
        {"ZLK20_IOS_4.BMP", "Zlk20_add_half.bmp"}, {"ZLK20_IOS_5.BMP", "Zlk20_add_half.bmp"},
        {"ZLK20_IOS_6.BMP", "Zlk20_add_half.bmp"}, {"ZLK20_IOS_7.BMP", "Zlk20_add_half.bmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.main);
        const QImage main = loadDiagram(c.main);
        const QImage overlay = loadDiagram(c.overlay);
        ASSERT_EQ(overlay.size(), kOverlay);
        EXPECT_TRUE(main.copy(corner) == fullCorner);
        EXPECT_TRUE(overlay == halfCorner);
        // Where a line meets the corner's right edge, the main diagram carries
        // it on, in both forms; the three exits (RXD, TXD, TXE) are there.
        int exits = 0;
        for (int y = 0; y < kOverlay.height(); ++y) {
            const bool leaves = qGray(overlay.pixel(kOverlay.width() - 1, y)) < 96;
            const bool carried = qGray(main.pixel(kOverlay.width(), y)) < 96;
            EXPECT_EQ(leaves, qGray(fullCorner.pixel(kOverlay.width() - 1, y)) < 96) << "row " << y;
            if (leaves) {
                EXPECT_TRUE(carried) << "row " << y;
                ++exits;
            }
        }
        EXPECT_GE(exits, 3);
    }
    // Board-3's diagram and the Center-Board's take no overlay and are
    // drawn whole in each form.
    EXPECT_FALSE(loadDiagram("ZLK10_NEST.BMP").copy(corner) == fullCorner);
    EXPECT_FALSE(loadDiagram("ZLK30_FULL_16BIT.BMP").copy(corner) ==
                 loadDiagram("ZLK30_HALF_16BIT.BMP").copy(corner));
}

// Every text of a diagram stands clear: on plain paper (no wire, symbol or
// box edge runs under it), apart from every other text and inside the
// drawing's frame, and its ink at least two pixels from every line of the
// sheet (wires, symbols, outlines, the frame), four at 200 %.
TEST(DiagramPictures, EveryTextStandsClearOfTheLinesInsideTheFrame)
{
    constexpr int kClearance = 2; // plain pixels between text and line at 100 %
    for (int n = 0; n < circuitDiagramCount(); ++n) {
        SCOPED_TRACE(circuitDiagramFileName(n).toStdString());
        for (const qreal ratio : {1.0, 2.0}) {
            const QImage drawn = paintCircuitDiagram(n, ratio);
            PlacedTextLog log(false);
            const QImage bare = paintCircuitDiagram(n, ratio);
            EXPECT_FALSE(log.texts().empty());
            for (const std::string& fault : picture_checks::textClearanceFaults(
                     drawn, bare, log.texts(), static_cast<int>(kClearance * ratio)))
                ADD_FAILURE() << fault;
        }
        PlacedTextLog log(false);
        const QImage bare = paintCircuitDiagram(n);
        EXPECT_FALSE(log.texts().empty());
        // the frame's inside; an overlay's right and bottom edges meet the
        // diagram it lies on
        const QRectF room = QRectF(bare.rect()).adjusted(4, 4, -4, -4);
        for (const std::string& fault : picture_checks::placedTextFaults(bare, log.texts(), room))
            ADD_FAILURE() << fault;
        // four pixels clear of the frame's lines (three pixels in from the
        // left and top edges, four from the right and bottom ones)
        const bool overlay = bare.size() == kOverlay;
        const QRectF clear(8, 8, overlay ? bare.width() : bare.width() - 17,
                           overlay ? bare.height() : bare.height() - 17);
        for (const PlacedText& t : log.texts())
            EXPECT_TRUE(picture_checks::within(t.box, clear))
                << picture_checks::describe(t) << " is less than 4 px from the frame";
    }
}

// Nothing of a diagram, text or drawing, comes within four pixels of its
// frame: the band inside the frame's lines (drawn three pixels in from the
// picture's left and top edges, four from its right and bottom ones) is
// plain paper. An overlay's right and bottom edges meet the diagram it lies
// on and have no frame.
TEST(DiagramPictures, NothingComesWithinFourPixelsOfTheFrame)
{
    constexpr int kNear = 3; // the frame's left and top lines
    constexpr int kFar = 4;  // its right and bottom lines, from the far edges
    constexpr int kClear = 4;
    for (int n = 0; n < circuitDiagramCount(); ++n) {
        SCOPED_TRACE(circuitDiagramFileName(n).toStdString());
        const QImage image = paintCircuitDiagram(n).convertToFormat(QImage::Format_RGB32);
        const bool overlay = image.size() == kOverlay;
        const QRgb paper = image.pixel(kNear + 1, kNear + 1);
        EXPECT_EQ(QColor(paper), QColor(Qt::white));
        // inside the frame's lines (an overlay's inside reaches its edges)
        const int right = overlay ? image.width() : image.width() - 1 - kFar;
        const int bottom = overlay ? image.height() : image.height() - 1 - kFar;
        auto inBand = [&](int v, int farLine) {
            return v <= kNear + kClear || (!overlay && v >= farLine - kClear);
        };
        std::vector<std::string> touched;
        for (int y = kNear + 1; y < bottom; ++y)
            for (int x = kNear + 1; x < right; ++x)
                if ((inBand(x, right) || inBand(y, bottom)) && image.pixel(x, y) != paper)
                    touched.push_back(std::to_string(x) + "," + std::to_string(y));
        EXPECT_TRUE(touched.empty()) << touched.size() << " pixels drawn within " << kClear
                                     << " px of the frame, the first at " << touched.front();
    }
}

// The same for the strobe pictures, inside what the window shows of them
// (it covers the last two pixel rows and columns), each text of a timing
// row inside its stretch between two changes.
TEST(StrobePictures, EveryTextStandsClearInsideTheWindow)
{
    EXPECT_TRUE(paintStrobePicture(0).isNull());
    EXPECT_TRUE(paintStrobePicture(9).isNull());
    for (int number = 1; number <= 8; ++number) {
        SCOPED_TRACE(number);
        PlacedTextLog log(false);
        const QImage bare = paintStrobePicture(number);
        ASSERT_EQ(bare.size(), QSize(282, 326));
        EXPECT_FALSE(log.texts().empty());
        const QRectF room(1, 1, 279, 323);
        for (const std::string& fault : picture_checks::placedTextFaults(bare, log.texts(), room))
            ADD_FAILURE() << fault;
        // The frame's right and bottom lines lie inside the shown part, and
        // the notes' box keeps its right border a few pixels inside them.
        EXPECT_LT(qGray(bare.pixel(279, 160)), 96);
        EXPECT_LT(qGray(bare.pixel(140, 323)), 96);
        int border = -1;
        for (int x = 278; x > 250 && border < 0; --x)
            if (qGray(bare.pixel(x, 288)) < 200)
                border = x;
        EXPECT_GE(border, 270);
        EXPECT_LE(border, 276);
    }
}

TEST(StrobePictures, EightPicturesOfTheirSizeThatDiffer)
{
    const ImageList& list = ilsPellam();
    ASSERT_EQ(list.count(), 8);
    EXPECT_TRUE(list.picture(0).isNull());
    EXPECT_TRUE(list.picture(9).isNull());
    std::vector<QImage> images;
    for (int number = 1; number <= 8; ++number) {
        SCOPED_TRACE(number);
        const QPixmap picture = list.picture(number);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), QSize(282, 326));
        EXPECT_EQ(picture.devicePixelRatio(), 1.0);
        const QImage image = picture.toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_GT(share(image, image.rect(), false), 0.6);
        EXPECT_GT(share(image, image.rect(), true), 0.02);
        images.push_back(image);
    }
    // Drawn once: the same picture comes back.
    EXPECT_EQ(ilsPellam().picture(3).cacheKey(), list.picture(3).cacheKey());
    for (size_t a = 0; a < images.size(); ++a)
        for (size_t b = a + 1; b < images.size(); ++b)
            EXPECT_FALSE(images[a] == images[b]) << "pictures " << a + 1 << " and " << b + 1;
}

// Pictures 5 to 8 are the four cases of 1 to 4 for Board-1's chip: the
// chart and the notes are the same, only the chip drawn above them differs.
TEST(StrobePictures, Board1PicturesDifferFromTheOthersOnlyInTheChip)
{
    const QRect chip(0, 0, 282, 78);
    const QRect below(0, 78, 282, 326 - 78);
    for (int number = 1; number <= 4; ++number) {
        SCOPED_TRACE(number);
        const QImage zlk10 = ilsPellam().picture(number).toImage();
        const QImage zlk40 = ilsPellam().picture(number + 4).toImage();
        EXPECT_TRUE(zlk10.copy(below) == zlk40.copy(below));
        EXPECT_FALSE(zlk10.copy(chip) == zlk40.copy(chip));
    }
}

} // namespace
} // namespace korvid
