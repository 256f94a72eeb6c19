#pragma once

// Pictures at the screen's device pixel ratio, so that what our code paints
// stays sharp on a screen scaled to 150 % or 200 %, and the double-resolution
// twins of the picture files beside the program.
//
// A picture of logical size S at ratio R has S x R pixels (rounded) and R as
// its device pixel ratio: a painter on it draws in logical coordinates, and
// a window shows it at size S, one image pixel per screen pixel.
//
// Every picture file the windows read by name ("ZLK30_FULL_16BIT.BMP") may
// have a twin painted at twice the resolution beside it, named with "@2x"
// before the extension ("ZLK30_FULL_16BIT@2x.BMP"). On a screen whose ratio
// is 1.5 or more the windows read the twin and show it at the file's size;
// without a readable twin of exactly twice the file's size they read the
// file itself. A twin never stands in for a file that is missing or cut.

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

namespace korvid::pictures {

// The screen's device pixel ratio (the highest of all screens; 1 before the
// application object exists).
qreal screenPixelRatio();

// A picture of logical size `size` at `ratio`, filled with `fill`.
QImage blankPicture(QSize size, qreal ratio, const QColor& fill = Qt::transparent,
                    QImage::Format format = QImage::Format_ARGB32_Premultiplied);

// The twins: their resolution, the lowest screen ratio that reads them, and
// the twin's name of a file name ("A.BMP" -> "A@2x.BMP", "A" -> "A@2x").
inline constexpr qreal kTwinRatio = 2.0;
inline constexpr qreal kTwinFromScreenRatio = 1.5;
QString twinFileName(const QString& fileName);

// The largest picture a file may hold, in pixels each way (a twin
// included). A few hundred bytes of a run-length bitmap or a GIF can
// declare a picture of gigabytes; the size is read from the file's header
// before anything is decoded, and a file declaring more than this, or not
// telling its size, does not read; nor does one whose decoding would take
// more memory than a picture of this size at 32 bits a pixel (64 MB), as a
// GIF does whose screen is larger than the picture its header tells.
// 4096 x 4096 leaves every picture a window of ours can show far behind.
inline constexpr int kMaxPictureSide = 4096;

// Reads the picture file at `path` for a screen of `ratio`: its twin when
// the ratio is 1.5 or more, the file reads and the twin reads at twice the
// file's size, with the twin's ratio set so that it shows at the file's
// size (on a screen of another ratio than 2 the twin comes resampled to
// that ratio, when that stays within kMaxPictureSide); otherwise the file
// itself (ratio 1). A null image when the file does not read. A bitmap that
// ends before the pixel data its header declares (a file cut short) does
// not read, nor does a picture larger than kMaxPictureSide either way, by
// its header or by what it decodes to: the file itself gives a null image
// at every ratio, a twin so cut or so large is passed over for the file
// (a twin whose header does not declare twice the file's size is not
// decoded at all). `format` as for QImage::load.
QImage readPictureFile(const QString& path, qreal ratio, const char* format = nullptr);

} // namespace korvid::pictures
