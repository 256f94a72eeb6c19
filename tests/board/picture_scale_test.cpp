// Pictures at the screen's pixel ratio and the "@2x" twins of the picture
// files: the twin's name, which file the reader takes for a screen of each
// ratio, the fall-back to the file itself whenever the twin is missing,
// unreadable, cut short, too large or not twice the file's size, and a file
// cut short or too large read as none.

#include "resources/picture_scale.h"
#include "support/crafted_pictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace korvid {
namespace {

using namespace pictures;

TEST(PictureScale, TheTwinNameHasAt2xBeforeTheExtension)
{
    const struct {
        const char* file;
        const char* twin;
    } cases[] = {
        {"ZLK30_FULL_16BIT.BMP", "ZLK30_FULL_16BIT@2x.BMP"},
        {"Zlk20_add_half.bmp", "Zlk20_add_half@2x.bmp"},
        {"/opt/korvid/Kairozu/ZLK10_NEST.BMP", "/opt/korvid/Kairozu/ZLK10_NEST@2x.BMP"},
        {"a.b/c.d.BMP", "a.b/c.d@2x.BMP"},
        {"HintData\\HINT", "HintData\\HINT@2x"},
        {"old.dir/NOEXT", "old.dir/NOEXT@2x"},
        {".BMP", ".BMP@2x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(twinFileName(QString::fromLatin1(c.file)), QString::fromLatin1(c.twin)) << c.file;
}

TEST(PictureScale, ABlankPictureHasTheLogicalSizeTimesTheRatio)
{
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage image = blankPicture(QSize(15, 16), ratio, Qt::white);
        EXPECT_EQ(image.devicePixelRatio(), ratio);
        EXPECT_EQ(image.size(), QSize(qRound(15 * ratio), qRound(16 * ratio)));
        EXPECT_EQ(image.deviceIndependentSize().toSize(), QSize(15, 16));
        EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1), QColor(Qt::white));
    }
}

class TwinReading : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString path(const char* name) const { return QDir(dir_.path()).filePath(QLatin1String(name)); }
    void write(const char* name, QSize size, QColor colour)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(path(name), "BMP"));
    }
    // Which picture came: "file", "twin" or "" for none, checked for the
    // size the window shows it at; a twin comes at the screen's ratio.
    static std::string which(const QImage& image, qreal ratio = 2.0)
    {
        if (image.isNull())
            return "";
        EXPECT_EQ(image.deviceIndependentSize().toSize(), QSize(40, 30));
        if (image.pixelColor(0, 0) == QColor(Qt::red) && image.devicePixelRatio() == 1.0)
            return "file";
        if (image.pixelColor(0, 0) == QColor(Qt::blue) && image.devicePixelRatio() == ratio &&
            image.size() == QSize(qRound(40 * ratio), qRound(30 * ratio)))
            return "twin";
        return "?";
    }

    // Cuts the file down to its first `bytes` bytes.
    void cut(const char* name, qint64 bytes)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.resize(bytes));
    }

    QTemporaryDir dir_;
};

TEST_F(TwinReading, TheTwinIsReadFromRatio1Point5On)
{
    write("PAGE.BMP", {40, 30}, Qt::red);
    write("PAGE@2x.BMP", {80, 60}, Qt::blue);
    const struct {
        qreal ratio;
        const char* expected;
    } cases[] = {{1.0, "file"}, {1.25, "file"}, {1.49, "file"},
                 {1.5, "twin"}, {2.0, "twin"},  {3.0, "twin"}};
    for (const auto& c : cases)
        EXPECT_EQ(which(readPictureFile(path("PAGE.BMP"), c.ratio, "BMP"), c.ratio), c.expected)
            << "at " << c.ratio;
}

TEST_F(TwinReading, WithoutAGoodTwinTheFileItselfIsRead)
{
    write("PAGE.BMP", {40, 30}, Qt::red);
    EXPECT_EQ(which(readPictureFile(path("PAGE.BMP"), 2.0, "BMP")), "file") << "no twin";

    write("PAGE@2x.BMP", {82, 60}, Qt::blue);
    EXPECT_EQ(which(readPictureFile(path("PAGE.BMP"), 2.0, "BMP")), "file") << "wrong size";

    QFile garbage(path("PAGE@2x.BMP"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly | QIODevice::Truncate));
    garbage.write("BM not a bitmap at all");
    garbage.close();
    EXPECT_EQ(which(readPictureFile(path("PAGE.BMP"), 2.0, "BMP")), "file") << "unreadable";

    // A twin alone does not stand in for a missing file.
    QFile::remove(path("PAGE.BMP"));
    write("PAGE@2x.BMP", {80, 60}, Qt::blue);
    EXPECT_EQ(which(readPictureFile(path("PAGE.BMP"), 2.0, "BMP")), "");
    EXPECT_EQ(which(readPictureFile(path("PAGE.BMP"), 1.0, "BMP")), "");
}

// A bitmap that ends before the pixel data its header declares decodes
// into a picture black from the cut on, without an error; it reads as no
// picture, at every ratio, and a twin so cut leaves the file in its place.
TEST_F(TwinReading, ABitmapCutShortReadsAsNone)
{
    const struct {
        const char* what;
        const char* name;
        qint64 keep; // bytes kept; the whole file is 3654 and its twin 14454
        const char* at1;
        const char* at2;
    } cases[] = {
        {"file cut in its pixels", "PAGE.BMP", 3000, "", ""},
        {"file cut by one byte", "PAGE.BMP", 3653, "", ""},
        {"file cut in its header", "PAGE.BMP", 30, "", ""},
        {"twin cut in its pixels", "PAGE@2x.BMP", 5000, "file", "file"},
        {"twin cut by one byte", "PAGE@2x.BMP", 14453, "file", "file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write("PAGE.BMP", {40, 30}, Qt::red);
        write("PAGE@2x.BMP", {80, 60}, Qt::blue);
        ASSERT_EQ(QFile(path("PAGE.BMP")).size(), 3654);
        ASSERT_EQ(QFile(path("PAGE@2x.BMP")).size(), 14454);
        cut(c.name, c.keep);
        EXPECT_EQ(which(readPictureFile(path("PAGE.BMP"), 1.0, "BMP"), 1.0), c.at1);
        EXPECT_EQ(which(readPictureFile(path("PAGE.BMP"), 2.0, "BMP")), c.at2);
        EXPECT_EQ(which(readPictureFile(path("PAGE.BMP"), 1.0), 1.0), c.at1) << "format by content";
    }
}

// Whole bitmaps of every depth read, with a palette or without, and bytes
// after the pixel data do no harm.
TEST_F(TwinReading, WholeBitmapsOfEveryDepthRead)
{
    const QImage::Format formats[] = {QImage::Format_Mono, QImage::Format_Indexed8,
                                      QImage::Format_RGB16, QImage::Format_RGB32,
                                      QImage::Format_ARGB32};
    for (const QImage::Format format : formats) {
        SCOPED_TRACE(format);
        QImage image(QSize(37, 13), format);
        if (format == QImage::Format_Mono || format == QImage::Format_Indexed8) {
            image.setColorTable({qRgb(0, 0, 0), qRgb(255, 0, 0)});
            image.fill(1);
        } else {
            image.fill(Qt::red);
        }
        ASSERT_TRUE(image.save(path("DEPTH.BMP"), "BMP"));
        const QImage read = readPictureFile(path("DEPTH.BMP"), 1.0, "BMP");
        ASSERT_FALSE(read.isNull());
        EXPECT_EQ(read.size(), QSize(37, 13));
        EXPECT_EQ(read.pixelColor(36, 12), QColor(Qt::red));

        QFile file(path("DEPTH.BMP"));
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("trailing bytes");
        file.close();
        EXPECT_FALSE(readPictureFile(path("DEPTH.BMP"), 1.0, "BMP").isNull());
    }
}

// A bitmap stored top down declares its height negative; it reads the right
// way up, as a file and as a twin, with its format named or found by its
// content. A bitmap declaring no rows or no columns, either way, reads as
// none.
TEST_F(TwinReading, ABitmapStoredTopDownReads)
{
    auto put = [this](const char* name, const QByteArray& bytes) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255), white = qRgb(255, 255, 255);
    put("PAGE.BMP", test::topDownBitmap(40, 30, red, white));
    for (const char* format : {"BMP", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(format ? format : "format by content");
        const QImage file = readPictureFile(path("PAGE.BMP"), 1.0, format);
        ASSERT_EQ(file.size(), QSize(40, 30));
        EXPECT_EQ(file.pixel(0, 0) & 0xFFFFFFu, red & 0xFFFFFFu) << "top row first";
        EXPECT_EQ(file.pixel(39, 29) & 0xFFFFFFu, white & 0xFFFFFFu);

        put("PAGE@2x.BMP", test::topDownBitmap(80, 60, blue, white));
        const QImage twin = readPictureFile(path("PAGE.BMP"), 2.0, format);
        EXPECT_EQ(twin.size(), QSize(80, 60)) << "the twin, top down too";
        EXPECT_EQ(twin.pixel(0, 0) & 0xFFFFFFu, blue & 0xFFFFFFu);
        QFile::remove(path("PAGE@2x.BMP"));
    }

    const struct {
        const char* what;
        QByteArray bytes;
    } none[] = {
        {"no rows, top down", test::topDownBitmap(40, 0, red, white)},
        {"no columns, top down", test::topDownBitmap(0, 30, red, white)},
        {"no rows", test::runLengthBitmap(40, 0)},
        {"no columns", test::runLengthBitmap(0, 30)},
    };
    for (const auto& c : none) {
        SCOPED_TRACE(c.what);
        put("PAGE.BMP", c.bytes);
        for (const qreal ratio : {1.0, 2.0})
            EXPECT_TRUE(readPictureFile(path("PAGE.BMP"), ratio, "BMP").isNull()) << "at " << ratio;
    }
}

// A few hundred bytes can declare a picture of gigabytes: a run-length
// bitmap that is only its header and an end mark, a PNG of one colour, a
// GIF whose screen is larger than its one pixel (its header tells the
// pixel's size, but it decodes to the whole screen). Every one of them
// would decode to its full size; one larger than kMaxPictureSide either
// way reads as none, at every ratio, and one at the largest size reads.
TEST_F(TwinReading, APictureLargerThanTheLargestReadsAsNone)
{
    auto png = [](QSize size) {
        QImage image(size, QImage::Format_Mono);
        image.fill(0);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        EXPECT_TRUE(image.save(&buffer, "PNG"));
        return bytes;
    };
    constexpr int kMax = kMaxPictureSide;
    const struct {
        const char* what;
        QByteArray bytes;
        QSize reads; // invalid: reads as none
    } cases[] = {
        {"run-length bitmap of 5700 x 5700", test::runLengthBitmap(5700, 5700), {}},
        {"bitmap one pixel too wide", test::runLengthBitmap(kMax + 1, 1), {}},
        {"bitmap one pixel too high", test::runLengthBitmap(1, kMax + 1), {}},
        {"bitmap of the largest width", test::runLengthBitmap(kMax, 2), {kMax, 2}},
        {"bitmap of the largest height", test::runLengthBitmap(2, kMax), {2, kMax}},
        {"GIF on a screen of 5000 x 5000", test::gifOnAScreen(5000, 5000), {}},
        {"GIF on a screen of 40 x 30", test::gifOnAScreen(40, 30), {40, 30}},
        {"PNG of 5000 x 5000", png({5000, 5000}), {}},
        {"PNG one pixel too wide", png({kMax + 1, 1}), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_LT(c.bytes.size(), 100 * 1024);
        QFile file(path("BIG"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        for (const qreal ratio : {1.0, 2.0}) {
            const QImage read = readPictureFile(path("BIG"), ratio);
            EXPECT_EQ(read.isNull() ? QSize() : read.size(), c.reads) << "at " << ratio;
        }
    }
}

// A twin too large (or declaring another size than twice the file's) is
// passed over for the file; on a screen whose ratio would make the
// resampled twin too large, the twin comes as it is, at its own ratio, and
// still shows at the file's size.
TEST_F(TwinReading, ATwinTooLargeLeavesTheFile)
{
    auto put = [this](const char* name, const QByteArray& bytes) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255);
    const struct {
        const char* what;
        QSize file;
        QSize twin;
        qreal ratio;
        QRgb colour;  // red: the file, blue: the twin
        QSize pixels; // of the picture read
    } cases[] = {
        {"twin of 5700 x 5700", {40, 30}, {5700, 5700}, 2.0, red, {40, 30}},
        {"twin twice the file, too wide", {2100, 4}, {4200, 8}, 2.0, red, {2100, 4}},
        {"twin twice the file, at the largest", {2048, 4}, {4096, 8}, 2.0, blue, {4096, 8}},
        {"resampled within the largest", {2048, 4}, {4096, 8}, 1.5, blue, {3072, 6}},
        {"resampled beyond the largest", {2048, 4}, {4096, 8}, 3.0, blue, {4096, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        put("PAGE.BMP", test::runLengthBitmap(c.file.width(), c.file.height(), red));
        put("PAGE@2x.BMP", test::runLengthBitmap(c.twin.width(), c.twin.height(), blue));
        const QImage read = readPictureFile(path("PAGE.BMP"), c.ratio, "BMP");
        ASSERT_FALSE(read.isNull());
        EXPECT_EQ(read.pixel(0, 0) & 0xFFFFFFu, c.colour & 0xFFFFFFu);
        EXPECT_EQ(read.size(), c.pixels);
        EXPECT_EQ(read.deviceIndependentSize().toSize(), c.file);
    }
}

} // namespace
} // namespace korvid
