/*
 * Grabs a widget and writes it as NAME.png into KORVID_SCREENSHOT_DIR, creating the folder; a null
 * widget, a failed folder or a failed save gives an empty string.
 */
#include "screenshot.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace korvid::test {

QString saveScreenshot(QWidget* widget, const QString& name)
{
    if (widget == nullptr)
        return {};
    const QString folder = QStringLiteral(KORVID_SCREENSHOT_DIR);
    if (!QDir().mkpath(folder))
        return {};
    const QString file = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    return widget->grab().save(file) ? file : QString();
}

} // namespace korvid::test
