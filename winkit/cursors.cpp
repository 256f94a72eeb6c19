#include "winkit/cursors.h"

namespace korvid {

namespace {

// Both pictures have the arrow's tip, the hot spot, at their top-left pixel.
const QPixmap& picture(int image)
{
    static const QPixmap click(QStringLiteral(":/resources/cursor_click.png"));
    static const QPixmap doubleClick(QStringLiteral(":/resources/cursor_double_click.png"));
    return image == 2 ? doubleClick : click;
}

} // namespace

QPixmap cursorPicture(int image)
{
    if (image != 1 && image != 2)
        return QPixmap();
    return picture(image);
}

QCursor clickCursor()
{
    return QCursor(cursorPicture(1), 0, 0);
}

QCursor doubleClickCursor()
{
    return QCursor(cursorPicture(2), 0, 0);
}

} // namespace korvid
