#pragma once

// How much ink a text leaves: drawn black on white into a picture of the
// given device pixel ratio, the sum of every pixel's darkness. A bold text
// leaves clearly more ink than the same text in regular.

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

namespace korvid::test {

inline double textInk(const QFont& font, const QString& text, qreal ratio)
{
    const QFontMetrics metrics(font);
    const QSize size(metrics.horizontalAdvance(text) + 2 * metrics.height(), 2 * metrics.height());
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QPointF(metrics.height(), metrics.height() + metrics.ascent() / 2.0), text);
    }
    double ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += 255 - qGray(image.pixel(x, y));
    return ink;
}

} // namespace korvid::test
