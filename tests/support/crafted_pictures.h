#pragma once

// Picture files made byte by byte, for the tests of bad pictures: a few
// hundred bytes that declare a picture of any size and decode to it.

#include <QByteArray>
#include <QColor>
#include <QtEndian>

namespace korvid::test {

namespace crafted {

inline void u16(QByteArray& bytes, quint16 value)
{
    char le[2];
    qToLittleEndian(value, le);
    bytes.append(le, 2);
}

inline void u32(QByteArray& bytes, quint32 value)
{
    char le[4];
    qToLittleEndian(value, le);
    bytes.append(le, 4);
}

} // namespace crafted

// A run-length (RLE8) Windows bitmap declaring width x height pixels whose
// pixel data is only the end-of-bitmap mark: 1,080 bytes however large the
// picture it declares, which decodes to that size. Every colour of its
// palette is `colour`, so every pixel shows it, whichever palette index the
// decoder leaves in the pixels the data never reaches.
inline QByteArray runLengthBitmap(int width, int height, QRgb colour = qRgb(0, 0, 0))
{
    using namespace crafted;
    constexpr quint32 kDataAt = 14 + 40 + 256 * 4;
    QByteArray b("BM");
    u32(b, kDataAt + 2); // file size
    u32(b, 0);           // reserved
    u32(b, kDataAt);
    u32(b, 40); // BITMAPINFOHEADER
    u32(b, quint32(width));
    u32(b, quint32(height));
    u16(b, 1);    // planes
    u16(b, 8);    // bits per pixel
    u32(b, 1);    // BI_RLE8
    u32(b, 2);    // bytes of pixel data
    u32(b, 2835); // 72 dpi
    u32(b, 2835);
    u32(b, 256); // colours used
    u32(b, 0);
    for (int i = 0; i < 256; ++i)
        u32(b, colour & 0xFFFFFFu); // blue, green, red, 0
    b.append('\0');
    b.append('\1'); // end of bitmap
    return b;
}

// A 24-bit Windows bitmap of width x height pixels stored top down (its
// header declares the height negative): the first row in the file is the
// picture's top row, in `top`, every other row in `rest`.
inline QByteArray topDownBitmap(int width, int height, QRgb top, QRgb rest)
{
    using namespace crafted;
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    const quint32 dataAt = 14 + 40;
    const quint32 dataBytes = quint32(rowBytes * height);
    QByteArray b("BM");
    u32(b, dataAt + dataBytes); // file size
    u32(b, 0);                  // reserved
    u32(b, dataAt);
    u32(b, 40); // BITMAPINFOHEADER
    u32(b, quint32(width));
    u32(b, quint32(-height)); // top down
    u16(b, 1);                // planes
    u16(b, 24);               // bits per pixel
    u32(b, 0);                // BI_RGB
    u32(b, dataBytes);
    u32(b, 2835); // 72 dpi
    u32(b, 2835);
    u32(b, 0);
    u32(b, 0);
    for (int y = 0; y < height; ++y) {
        const QRgb colour = y == 0 ? top : rest;
        for (int x = 0; x < width; ++x) {
            b.append(char(qBlue(colour)));
            b.append(char(qGreen(colour)));
            b.append(char(qRed(colour)));
        }
        b.append(QByteArray(rowBytes - width * 3, '\0'));
    }
    return b;
}

// A GIF whose logical screen is width x height pixels, with one picture of
// a single black pixel on it: 43 bytes, decoding to the whole screen,
// though its size, as the image reader reads it, is that of its picture.
inline QByteArray gifOnAScreen(int width, int height)
{
    using namespace crafted;
    QByteArray b("GIF89a");
    u16(b, quint16(width));
    u16(b, quint16(height));
    b.append('\x80'); // a global colour table of two colours
    b.append('\0');   // background colour
    b.append('\0');   // pixel aspect
    b.append("\x00\x00\x00\xFF\xFF\xFF", 6);
    b.append('\x2C'); // the picture: at 0,0, 1 x 1, no colour table of its own
    u16(b, 0);
    u16(b, 0);
    u16(b, 1);
    u16(b, 1);
    b.append('\0');
    b.append("\x02\x02\x44\x01\x00", 5); // LZW: clear, 0, end
    b.append('\x3B');
    return b;
}

} // namespace korvid::test
