#include "resources/drawing_fonts.h"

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

} // namespace korvid::pictures
