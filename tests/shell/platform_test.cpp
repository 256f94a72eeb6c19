// The platform layer: twips, colours, fonts, always on top.

#include "platform/qt/platform.h"
#include "resources/drawing_fonts.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QRawFont>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/support/text_ink.h"

namespace korvid::platform {
namespace {

TEST(Twips, ConvertAtFifteenPerPixelWithHalvesToEven)
{
    const struct {
        double twips;
        int pixels;
    } toPixels[] = {
        {0, 0},       {15, 1},     {7.5, 0},       {22.5, 2},  {37.5, 2}, {52.5, 4},
        {7.6, 1},     {-7.5, 0},   {-22.5, -2},    {1215, 81}, {375, 25}, {6060, 404},
        {10440, 696}, {6990, 466}, {1366.875, 91}, {1150, 77},
    };
    for (const auto& c : toPixels)
        EXPECT_EQ(twipsToPixels(c.twips), c.pixels) << c.twips;

    const struct {
        double pixels;
        int twips;
    } toTwips[] = {{0, 0}, {1, 15}, {0.5, 8}, {1.5, 22}, {2.5, 38}, {-0.5, -8}, {404, 6060}};
    for (const auto& c : toTwips)
        EXPECT_EQ(pixelsToTwips(c.pixels), c.twips) << c.pixels;
}

TEST(Twips, RoundingTakesHalvesToTheEvenWholeNumber)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        int rounded;
    } cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {2.4999, 2},
        {2.5001, 3},
        {-2.5001, -3},
        {1e12, 2147483647},
        {-1e12, -2147483647},
        {std::nan(""), 0},
        {inf, 0},
        {-inf, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roundHalfEven(c.value), c.rounded) << c.value;
}

TEST(Colours, WindowsValuesHoldBlueInTheHighByte)
{
    EXPECT_EQ(bgrColor(0x00FFFF), QColor(255, 255, 0));
    EXPECT_EQ(bgrColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(bgrColor(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(bgrColor(0x80A0FF), QColor(255, 160, 128));
    EXPECT_EQ(bgrColor(0xC0FFC0), QColor(192, 255, 192));
    EXPECT_EQ(bgrColor(0), QColor(0, 0, 0));
}

TEST(Fonts, WindowsNamesMapToTheInstalledGothicFonts)
{
    EXPECT_EQ(substituteFontFamily(kMsPGothic), "IPAPGothic");
    EXPECT_EQ(substituteFontFamily(kMsGothic), "IPAGothic");
    EXPECT_EQ(substituteFontFamily("Arial"), "Arial");
    // A font made with the Windows name directly resolves the same way.
    installFontSubstitutions();
    EXPECT_EQ(QFontInfo(QFont(kMsPGothic)).family(), "IPAPGothic");
    EXPECT_EQ(QFontInfo(QFont(kMsGothic)).family(), "IPAGothic");
}

// The stand-in fonts have no bold face, and the font engine's emboldening
// of them fades at 200 %: a bold text must stay clearly bolder than the
// regular one at 100 % and at 200 %, at small and large sizes.
TEST(Fonts, BoldIsBoldAtEveryScale)
{
    const QString text = QStringLiteral("Center-Board Ver,2.00 ボード接続図");
    for (const QString& family : {kMsPGothic, kMsGothic}) {
        for (const double points : {6.75, 9.0, 11.0, 24.0}) {
            for (const qreal ratio : {1.0, 2.0}) {
                SCOPED_TRACE(testing::Message()
                             << family.toStdString() << " " << points << " pt at " << ratio);
                const double regular = test::textInk(windowsFont(family, points), text, ratio);
                const double bold = test::textInk(windowsFont(family, points, true), text, ratio);
                EXPECT_GT(bold, 1.35 * regular);
            }
        }
    }
    // and so do the drawings' fonts
    for (const double pixels : {9.0, 13.0, 17.0}) {
        for (const qreal ratio : {1.0, 2.0}) {
            SCOPED_TRACE(testing::Message() << "drawing font " << pixels << " px at " << ratio);
            for (const auto& make :
                 {+[](double px, bool b) { return pictures::japaneseFont(px, b); },
                  +[](double px, bool b) { return pictures::latinFont(px, b); }}) {
                const double regular = test::textInk(make(pixels, false), text, ratio);
                EXPECT_GT(test::textInk(make(pixels, true), text, ratio), 1.35 * regular);
            }
        }
    }
    // A bold font made from a font of the table by its Windows or its
    // installed name takes the same bold family.
    for (const QString& family : {kMsPGothic, QStringLiteral("IPAPGothic")}) {
        QFont font(family);
        font.setPixelSize(15);
        EXPECT_EQ(QFontInfo(boldFont(font)).family(),
                  QFontInfo(windowsFont(kMsPGothic, 11.25, true)).family());
        EXPECT_TRUE(boldFont(font).bold());
    }
}

TEST(Fonts, PointSizesBecomePixelsAt96Dpi)
{
    const struct {
        double points;
        int pixels;
    } cases[] = {{12, 16}, {9.75, 13}, {9, 12}, {18, 24}, {24, 32}, {72, 96}};
    for (const auto& c : cases) {
        for (const bool bold : {false, true}) {
            const QFont font = windowsFont(kMsPGothic, c.points, bold);
            EXPECT_EQ(font.pixelSize(), c.pixels) << c.points;
            EXPECT_EQ(font.bold(), bold);
            EXPECT_EQ(QFontInfo(font).pixelSize(), c.pixels) << c.points;
        }
    }
}

// The texts must come out in real glyphs of the substituted font, not in a
// fallback font or as empty boxes.
TEST(Fonts, JapaneseTextsHaveGlyphsInTheSubstitutedFont)
{
    const struct {
        QString family;
        const char* installed;
        const char* installedBold;
        QString text;
    } cases[] = {
        {kMsPGothic, "IPAPGothic", "Noto Sans CJK JP", "メモリウィンドウロード中です。"},
        {kMsPGothic, "IPAPGothic", "Noto Sans CJK JP", "Vantornet 体験シミュレーター　（）！"},
        {kMsPGothic, "IPAPGothic", "Noto Sans CJK JP", "ｷｬﾝｾﾙ"},
        {kMsGothic, "IPAGothic", "BIZ UDGothic", "レジスタヒントウィンドウロード中です。"},
    };
    for (const auto& c : cases) {
        for (const bool bold : {false, true}) {
            SCOPED_TRACE(c.text.toStdString() + (bold ? " bold" : ""));
            const QFont font = windowsFont(c.family, 9, bold);
            const QString installed = QString::fromUtf8(bold ? c.installedBold : c.installed);
            EXPECT_EQ(QFontInfo(font).family(), installed);
            const QRawFont raw = QRawFont::fromFont(font);
            ASSERT_TRUE(raw.isValid());
            EXPECT_EQ(raw.familyName(), installed);
            // the bold family's own bold face, not an emboldened regular one
            EXPECT_EQ(raw.styleName(), bold ? "Bold" : "Regular");
            const QFontMetrics metrics(font);
            for (const uint ch : c.text.toUcs4()) {
                EXPECT_TRUE(raw.supportsCharacter(ch)) << std::hex << ch;
                EXPECT_TRUE(metrics.inFontUcs4(ch)) << std::hex << ch;
            }
            const QList<quint32> glyphs = raw.glyphIndexesForString(c.text);
            ASSERT_EQ(glyphs.size(), c.text.size());
            for (const quint32 glyph : glyphs)
                EXPECT_NE(glyph, 0u); // 0 is the "missing glyph" box
        }
    }
}

TEST(Labels, TakeTheSizeOfTheirLines)
{
    const QFont font = windowsFont(kMsPGothic, 12);
    const QFontMetrics metrics(font);
    EXPECT_EQ(labelTextSize(font, "ab").height(), metrics.height());
    EXPECT_EQ(labelTextSize(font, "ab\r\n").height(), 2 * metrics.height());
    EXPECT_EQ(labelTextSize(font, "a\r\nlonger\nb").height(), 3 * metrics.height());
    EXPECT_EQ(labelTextSize(font, "a\r\nlonger\nb").width(), metrics.horizontalAdvance("longer"));
    EXPECT_EQ(labelTextSize(font, "").width(), 0);
    EXPECT_EQ(normalizeLineBreaks("a\r\nb\rc\nd"), "a\nb\nc\nd");

    QLabel label;
    setAutoSizedText(&label, "一行目\r\n二行目");
    EXPECT_EQ(label.text(), "一行目\n二行目");
    EXPECT_EQ(label.size(), labelTextSize(label.font(), "一行目\n二行目"));
}

// A bold text of several lines in a label fitted to the Windows line box:
// the label is as high as its lines in the regular face's line height, and
// its lines stand that far apart on the screen at 100 % and 200 %, however
// the label aligns them, in both Gothic fonts. Each line is a row of "一",
// whose ink is a thin bar, so that the lines' ink stands apart.
TEST(Labels, EveryLineOfABoldTextStandsOneRegularLineBelowTheOneAbove)
{
    const QString text = "一一一\n一一一\n一一一";
    for (const QString& family : {kMsPGothic, kMsGothic}) {
        const QFont bold = windowsFont(family, 12, true);
        const int line = QFontMetrics(windowsFont(family, 12)).height();
        ASSERT_NE(QFontMetrics(bold).height(), line)
            << family.toStdString() << ": the bold line box is the regular one";
        EXPECT_EQ(labelTextSize(bold, text).height(), 3 * line) << family.toStdString();
        for (const Qt::Alignment vertical : {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom}) {
            QLabel label;
            label.setFont(bold);
            label.setAlignment(Qt::AlignLeft | vertical);
            setAutoSizedText(&label, text);
            ASSERT_EQ(label.height(), 3 * line);
            label.resize(label.width(), label.height() + 10); // room for the alignment
            for (const int ratio : {1, 2}) {
                SCOPED_TRACE(testing::Message() << family.toStdString() << " alignment "
                                                << int(vertical) << " at ratio " << ratio);
                const std::vector<int> tops = test::inkBandTops(test::drawnOnWhite(label, ratio));
                ASSERT_EQ(tops.size(), 3u);
                EXPECT_EQ(tops[1] - tops[0], ratio * line);
                EXPECT_EQ(tops[2] - tops[1], ratio * line);
            }
        }
    }
}

TEST(Windows, AlwaysOnTopNeitherMovesNorHidesAWindow)
{
    QWidget window(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    window.setGeometry(120, 140, 300, 200);
    window.show();
    const QRect before = window.geometry();
    setAlwaysOnTop(&window);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.geometry(), before);
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    ASSERT_NE(window.windowHandle(), nullptr);
    EXPECT_TRUE(window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    setAlwaysOnTop(&window); // twice is harmless
    EXPECT_TRUE(window.isVisible());

    QWidget hidden;
    setAlwaysOnTop(&hidden);
    EXPECT_TRUE(hidden.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(hidden.isVisible());
    setAlwaysOnTop(nullptr);
}

TEST(Environment, ProgramFolderCaptionAndPointer)
{
    EXPECT_EQ(QString::fromStdString(programFolder().string()),
              QCoreApplication::applicationDirPath());
    EXPECT_GT(captionHeight(), 10);
    EXPECT_LT(captionHeight(), 60);
    QCursor::setPos(33, 44);
    EXPECT_EQ(mousePosition(), QPoint(33, 44));
    const long before = systemBeepCount();
    systemBeep();
    EXPECT_EQ(systemBeepCount(), before + 1);
}

} // namespace
} // namespace korvid::platform
