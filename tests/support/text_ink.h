#pragma once

// How much ink a text leaves: drawn black on white into a picture of the
// given device pixel ratio, the sum of every pixel's darkness. A bold text
// leaves clearly more ink than the same text in regular.
//
// Where the lines of a text stand: a widget drawn on white at a device
// pixel ratio, and the rows at which its runs of inked rows begin.

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QWidget>

#include <vector>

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

// The widget and its children as they draw themselves (without their
// background) on white, at that device pixel ratio.
inline QImage drawnOnWhite(QWidget& widget, qreal ratio)
{
    QImage image(widget.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The rows (in the image's pixels) where each run of inked rows begins, a
// row being inked where one of its pixels is darker than mid-grey.
inline std::vector<int> inkBandTops(const QImage& image)
{
    std::vector<int> tops;
    bool inked = false;
    for (int y = 0; y < image.height(); ++y) {
        bool row = false;
        for (int x = 0; x < image.width() && !row; ++x)
            row = qGray(image.pixel(x, y)) < 128;
        if (row && !inked)
            tops.push_back(y);
        inked = row;
    }
    return tops;
}

} // namespace korvid::test
