#pragma once

// The pages of the register hint window, as painting code. The window reads
// them as bitmap files from the folder "HintData" beside the program, listed
// in that folder's index "RegsterHint.TXT" and named in picture_files.h; the
// build paints the files with tools/make_pictures.cpp, so they are always
// those of this code.
//
// Every page is drawn alike on a white ground: a title with the register's
// name, its full name and its address; the sixteen bits as a strip of cells
// with the field names; a table of the fields and their meaning; notes on
// how the program uses the register.

#include "resources/picture_files.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace korvid::pictures {

// The pages (hintPictureCount and hintPictureFileName in picture_files.h),
// numbered 0 to count - 1 in the index order:
//   0 memory map, 1 SCR, 2 SSR, 3 HPR, 4 INT0R, 5 INT1R,
//   6 control word (the page a control-area cell of the memory window asks
//     for), 7 C1CR, 8 C2CR, 9 BCR

// The tab caption the index gives page n (contains the register's name on
// the register pages); empty for other n.
QString hintPictureCaption(int n);

// Page n painted at kHintPictureSize (RGB32, opaque) and device pixel
// ratio `ratio` (size x ratio pixels; the build paints each file at 1 and
// its "@2x" twin at 2); a null image for other n.
QImage paintHintPicture(int n, qreal ratio = 1.0);

// Every page has this size: it fits the hint window's page area at 1:1.
inline constexpr QSize kHintPictureSize{406, 392};

} // namespace korvid::pictures
