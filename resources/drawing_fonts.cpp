#include "resources/drawing_fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace korvid::pictures {

namespace {

int pixelSize(double pixels)
{
    return std::max(1, static_cast<int>(std::lround(pixels)));
}

} // namespace

QFont latinFont(double pixels, bool bold, bool condensed)
{
    QFont font;
    if (condensed)
        font.setFamilies({QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Arial Narrow"),
                          QStringLiteral("DejaVu Sans"), QStringLiteral("Arial")});
    else
        font.setFamilies(
            {QStringLiteral("DejaVu Sans"), QStringLiteral("Arial"), QStringLiteral("Helvetica")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize(pixels));
    font.setBold(bold);
    if (condensed)
        font.setStretch(QFont::Condensed);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QFont japaneseFont(double pixels, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック"),
                      QStringLiteral("MS PGothic"), QStringLiteral("ＭＳ Ｐゴシック")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize(pixels));
    font.setBold(bold);
    return font;
}

void drawAnchoredText(QPainter& p, QPointF at, const QString& s, const QFont& font,
                      Qt::Alignment align, const QColor& colour)
{
    const QFontMetricsF m(font);
    const double width = m.horizontalAdvance(s);
    double x = at.x();
    if (align & Qt::AlignRight)
        x -= width;
    else if (align & Qt::AlignHCenter)
        x -= width / 2.0;
    double baseline;
    if (align & Qt::AlignTop)
        baseline = at.y() + m.ascent();
    else if (align & Qt::AlignBottom)
        baseline = at.y() - m.descent();
    else
        baseline = at.y() + (m.ascent() - m.descent()) / 2.0;
    p.save();
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QPointF(std::round(x), std::round(baseline)), s);
    p.restore();
}

} // namespace korvid::pictures
