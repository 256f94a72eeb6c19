#include "resources/picture_scale.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace korvid::pictures {

namespace {

// Little-endian fields of a bitmap header.
std::uint32_t u32(const QByteArray& b, int at)
{
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(b[at + 2])) << 16 |
           std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}
std::uint16_t u16(const QByteArray& b, int at)
{
    return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}

// False for a Windows bitmap ("BM") that ends before the pixel data its
// header declares: cut short, it would decode into a picture black (or
// empty) from the cut on. Anything else, and a header too short to tell,
// is left to the image reader.
bool bitmapNotCut(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const QByteArray head = file.read(38);
    if (head.size() < 26 || !head.startsWith("BM"))
        return true;
    const qint64 dataAt = u32(head, 10);
    const std::uint32_t infoSize = u32(head, 14);
    qint64 width = 0, height = 0, bits = 0, compression = 0, declared = 0;
    if (infoSize == 12) { // the old OS/2 header
        width = u16(head, 18);
        height = u16(head, 20);
        bits = u16(head, 24);
    } else if (head.size() >= 38) {
        width = std::int32_t(u32(head, 18));
        height = std::int32_t(u32(head, 22));
        bits = u16(head, 28);
        compression = u32(head, 30);
        declared = u32(head, 34);
    } else {
        return true;
    }
    // Sizes no file can hold are cut short by any measure.
    constexpr qint64 kLargest = qint64(1) << 24;
    width = std::abs(width);
    height = std::abs(height);
    if (width > kLargest || height > kLargest || bits > 64)
        return false;
    qint64 end = dataAt;
    if (compression == 0 || compression == 3 || compression == 6) {
        // Rows of whole 32-bit words, bottom-up or top-down.
        end += (width * bits + 31) / 32 * 4 * height;
    } else {
        end += declared; // compressed: the header's own count of its bytes
    }
    return file.size() >= end;
}

// A size a picture may have: not empty, and at most kMaxPictureSide
// pixels each way.
bool withinBounds(QSize size)
{
    return !size.isEmpty() && size.width() <= kMaxPictureSide && size.height() <= kMaxPictureSide;
}

// The size the reader's header declares, read without decoding the
// picture; invalid when the header does not tell it. A bitmap stored top
// down declares its height negative, as the reader passes it on: its
// picture is as many rows high. A width or height of zero stays empty.
QSize headerSize(QImageReader& reader)
{
    QSize size = reader.size();
    if (size.width() > 0 && size.height() < 0 && size.height() != std::numeric_limits<int>::min())
        size.setHeight(-size.height());
    return size;
}

// The size the header of the picture file at `path` declares.
QSize declaredSize(const QString& path, const char* format)
{
    QImageReader reader(path, format);
    return headerSize(reader);
}

// While it lives, the image readers allocate no more for a picture than a
// picture of the largest size takes at 32 bits a pixel (64 MB), whatever
// the header said: a GIF declares the size of its first picture but
// decodes to its whole screen. The limit is the readers' own, for the
// whole program (which reads pictures on one thread only); it is never
// loosened, and set back after.
class AllocationBound {
public:
    AllocationBound() : before_(QImageReader::allocationLimit())
    {
        constexpr int kMegabytes = int(qint64(kMaxPictureSide) * kMaxPictureSide * 4 >> 20);
        if (before_ <= 0 || before_ > kMegabytes)
            QImageReader::setAllocationLimit(kMegabytes);
    }
    ~AllocationBound() { QImageReader::setAllocationLimit(before_); }
    AllocationBound(const AllocationBound&) = delete;
    AllocationBound& operator=(const AllocationBound&) = delete;

private:
    int before_;
};

// The picture in the file at `path`, or a null image when the file is
// missing, is no picture, is cut short, or is larger than kMaxPictureSide
// either way by its header or by what it decodes to (nor does it decode
// into more memory than AllocationBound allows); with `expected` valid,
// also when its header declares another size.
QImage readWhole(const QString& path, const char* format, QSize expected = {})
{
    if (!QFileInfo(path).isFile() || !bitmapNotCut(path))
        return {};
    QImageReader reader(path, format);
    const QSize declared = headerSize(reader);
    if (!withinBounds(declared) || (expected.isValid() && declared != expected))
        return {};
    const AllocationBound bound;
    QImage image = reader.read();
    if (!withinBounds(image.size()))
        return {};
    return image;
}

} // namespace

qreal screenPixelRatio()
{
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

QImage blankPicture(QSize size, qreal ratio, const QColor& fill, QImage::Format format)
{
    if (!(ratio > 0.0))
        ratio = 1.0;
    const QSize pixels(static_cast<int>(std::lround(size.width() * ratio)),
                       static_cast<int>(std::lround(size.height() * ratio)));
    QImage image(pixels, format);
    image.setDevicePixelRatio(ratio);
    image.fill(fill);
    return image;
}

QString twinFileName(const QString& fileName)
{
    const qsizetype slash =
        std::max(fileName.lastIndexOf(QLatin1Char('/')), fileName.lastIndexOf(QLatin1Char('\\')));
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString mark = QStringLiteral("@2x");
    if (dot <= slash + 1) // no extension (a leading dot names no extension either)
        return fileName + mark;
    return fileName.left(dot) + mark + fileName.mid(dot);
}

QImage readPictureFile(const QString& path, qreal ratio, const char* format)
{
    // A twin shows only what the file itself shows: the file must be there,
    // whole and of a size it may have, at every ratio.
    if (ratio >= kTwinFromScreenRatio && QFileInfo(path).isFile() && bitmapNotCut(path)) {
        const QSize fileSize = declaredSize(path, format);
        if (!withinBounds(fileSize))
            return {};
        QImage twin = readWhole(twinFileName(path), format, fileSize * kTwinRatio);
        if (!twin.isNull() && twin.size() == fileSize * kTwinRatio) {
            // On a screen of another ratio than the twin's, resampled once
            // here, smoothly, rather than at every painting pixel by pixel;
            // not beyond the largest picture (the window then scales the
            // twin as it paints).
            const QSize resampled = fileSize * ratio;
            if (!qFuzzyCompare(ratio, kTwinRatio) && withinBounds(resampled)) {
                // Resampled as a plain picture of 32-bit pixels: Qt 6.4
                // crashes resampling a palette picture (an 8-bit bitmap)
                // whose ratio is not 1, as the reader makes an "@2x" file's.
                twin.setDevicePixelRatio(1.0);
                twin = twin.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                           .scaled(resampled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                twin.setDevicePixelRatio(ratio);
            } else {
                twin.setDevicePixelRatio(kTwinRatio);
            }
            return twin;
        }
    }
    return readWhole(path, format);
}

} // namespace korvid::pictures
