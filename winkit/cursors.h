#pragma once

// The main window's cursor picture list: image 1 the click cursor, image 2 the
// double-click cursor, both 32 x 32 and drawn by us (resources/).

#include <QCursor>
#include <QPixmap>

namespace korvid {

QPixmap cursorPicture(int image); // 1 or 2
QCursor clickCursor();
QCursor doubleClickCursor();

} // namespace korvid
