#include "resources/picture_scale.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace korvid::pictures {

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
    const qsizetype slash = std::max(fileName.lastIndexOf(QLatin1Char('/')),
                                     fileName.lastIndexOf(QLatin1Char('\\')));
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString mark = QStringLiteral("@2x");
    if (dot <= slash + 1) // no extension (a leading dot names no extension either)
        return fileName + mark;
    return fileName.left(dot) + mark + fileName.mid(dot);
}

QImage readPictureFile(const QString& path, qreal ratio, const char* format)
{
    if (ratio >= kTwinFromScreenRatio) {
        const QSize fileSize = QImageReader(path, format).size();
        const QString twinPath = twinFileName(path);
        QImage twin;
        if (fileSize.isValid() && QFileInfo::exists(twinPath) && twin.load(twinPath, format) &&
            twin.size() == fileSize * kTwinRatio) {
            // On a screen of another ratio than the twin's, resampled once
            // here, smoothly, rather than at every painting pixel by pixel.
            if (!qFuzzyCompare(ratio, kTwinRatio))
                twin = twin.scaled(fileSize * ratio, Qt::IgnoreAspectRatio,
                                   Qt::SmoothTransformation);
            twin.setDevicePixelRatio(qFuzzyCompare(ratio, kTwinRatio) ? kTwinRatio : ratio);
            return twin;
        }
    }
    QImage image;
    if (!image.load(path, format))
        return {};
    return image;
}

} // namespace korvid::pictures
