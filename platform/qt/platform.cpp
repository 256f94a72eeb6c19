#include "platform/qt/platform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <system_error>

namespace korvid::platform {

namespace {

struct FontAlias {
    const QString& windowsName;
    const char* englishName; // the same font under its English name
    const char* installedName;
    const char* boldName;
};

// The one table of stand-in fonts. The IPA Gothic fonts have the metrics of
// the Windows Gothic fonts, proportional for the P variant and fixed
// otherwise, but no bold face. The font engine draws their bold by
// emboldening the regular face by an amount fixed for the font's size in
// logical pixels, so at 200 % (glyphs twice as large, the same amount) a
// bold text comes out barely bolder than a regular one. Bold texts therefore
// take a family with a real bold face: Noto Sans CJK JP for the proportional
// font (its Latin and kana advances close to the IPA ones, its kanji full
// width), BIZ UDGothic for the fixed one (the same advances and ascent as
// IPAGothic, so fixed columns stay where they are).
const std::array<FontAlias, 2> kFontAliases{{
    {kMsPGothic, "MS PGothic", "IPAPGothic", "Noto Sans CJK JP"},
    {kMsGothic, "MS Gothic", "IPAGothic", "BIZ UDGothic"},
}};

bool isWindowsName(const FontAlias& alias, const QString& family)
{
    return family == alias.windowsName || family == QLatin1String(alias.englishName);
}

const FontAlias* aliasOf(const QString& family)
{
    for (const FontAlias& alias : kFontAliases) {
        if (isWindowsName(alias, family) || family == QString::fromUtf8(alias.installedName) ||
            family == QString::fromUtf8(alias.boldName))
            return &alias;
    }
    return nullptr;
}

std::atomic<long> g_systemBeeps{0};

bool isWidgetApplication()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

} // namespace

int roundHalfEven(double value)
{
    if (!std::isfinite(value))
        return 0;
    const double floorValue = std::floor(value);
    const double fraction = value - floorValue;
    double result = floorValue;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floorValue, 2.0) != 0.0))
        result = floorValue + 1.0;
    constexpr double kLimit = 2147483647.0;
    if (result > kLimit)
        return 2147483647;
    if (result < -kLimit)
        return -2147483647;
    return static_cast<int>(result);
}

int twipsToPixels(double twips)
{
    return roundHalfEven(twips / kTwipsPerPixel);
}

int pixelsToTwips(double pixels)
{
    return roundHalfEven(pixels * kTwipsPerPixel);
}

void prepareWindowSystem()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", QByteArrayLiteral("1"));
}

std::filesystem::path programFolder()
{
    if (QCoreApplication::instance() != nullptr) {
        const QString dir = QCoreApplication::applicationDirPath();
        if (!dir.isEmpty())
            return std::filesystem::path(QFile::encodeName(dir).toStdString());
    }
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        return exe.parent_path();
    return std::filesystem::current_path(error);
}

int captionHeight()
{
    // The style's figure for a title bar; 18 pixels is the classic caption
    // height at 96 dpi when no widget application (and so no style) exists.
    if (isWidgetApplication()) {
        if (QStyle* style = QApplication::style()) {
            const int height = style->pixelMetric(QStyle::PM_TitleBarHeight);
            if (height > 0)
                return height;
        }
    }
    return 18;
}

QPoint mousePosition()
{
    return QCursor::pos();
}

void setAlwaysOnTop(QWidget* window)
{
    if (window == nullptr)
        return;
    QWidget* topLevel = window->window();
    const Qt::WindowFlags flags = topLevel->windowFlags();
    if (flags.testFlag(Qt::WindowStaysOnTopHint)) {
        topLevel->raise();
        return;
    }
    const Qt::WindowFlags onTop = flags | Qt::WindowStaysOnTopHint;
    QWindow* handle = topLevel->windowHandle();
    if (handle == nullptr || !topLevel->testAttribute(Qt::WA_WState_Created)) {
        // Not on screen yet: the flag simply goes with the window.
        topLevel->setWindowFlags(onTop);
        return;
    }
    // QWidget::setWindowFlags would hide the window and show it again; tell
    // the widget and the native window separately so it stays where it is.
    topLevel->overrideWindowFlags(onTop);
    handle->setFlags(onTop);
    // Without a window manager the hint does nothing; lift it by hand.
    topLevel->raise();
}

void systemBeep()
{
    ++g_systemBeeps;
    if (isWidgetApplication())
        QApplication::beep();
}

long systemBeepCount()
{
    return g_systemBeeps.load();
}

QColor bgrColor(unsigned value)
{
    return QColor(static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu),
                  static_cast<int>((value >> 16) & 0xFFu));
}

QString substituteFontFamily(const QString& windowsFamily)
{
    for (const FontAlias& alias : kFontAliases) {
        if (isWindowsName(alias, windowsFamily))
            return QString::fromUtf8(alias.installedName);
    }
    return windowsFamily;
}

void installFontSubstitutions()
{
    static std::atomic<bool> installed{false};
    if (installed.exchange(true))
        return;
    for (const FontAlias& alias : kFontAliases) {
        const QString installed = QString::fromUtf8(alias.installedName);
        QFont::insertSubstitution(alias.windowsName, installed);
        QFont::insertSubstitution(QString::fromUtf8(alias.englishName), installed);
    }
    // Where a bold family of the table is missing, the font engine draws
    // the bold by emboldening the stand-in, but by default only below 64
    // pixels, and a larger bold text ("Korvid" at 72 pt on the start-up
    // window) would come out regular. Lift that limit before the windows
    // make their fonts.
    qputenv("QT_NO_SYNTHESIZED_BOLD_LIMIT", "1");
}

int pointsToPixels(double pointSize)
{
    const int pixels = roundHalfEven(pointSize * 96.0 / 72.0);
    return pixels > 0 ? pixels : 1;
}

QFont windowsFont(const QString& windowsFamily, double pointSize, bool bold)
{
    installFontSubstitutions();
    QFont font(substituteFontFamily(windowsFamily));
    font.setPixelSize(pointsToPixels(pointSize));
    return bold ? boldFont(font) : font;
}

QFont boldFont(const QFont& font)
{
    QFont bold = font;
    bold.setBold(true);
    const FontAlias* alias = aliasOf(font.family());
    if (alias == nullptr)
        return bold;
    // The stand-in comes second: should the bold family be missing, the
    // text is still drawn, emboldened.
    bold.setFamilies({QString::fromUtf8(alias->boldName), QString::fromUtf8(alias->installedName)});
    return bold;
}

QString normalizeLineBreaks(const QString& text)
{
    QString result = text;
    result.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

QFont layoutFont(const QFont& font)
{
    if (!font.bold())
        return font;
    const QStringList families = font.families();
    const FontAlias* alias = aliasOf(families.isEmpty() ? font.family() : families.first());
    if (alias == nullptr)
        return font;
    QFont regular = font;
    regular.setFamilies({QString::fromUtf8(alias->installedName)});
    regular.setBold(false);
    return regular;
}

QSize labelTextSize(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    const QStringList lines = normalizeLineBreaks(text).split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    // every line in the Windows font's line box, one such line below the other
    const int lineHeight = QFontMetrics(layoutFont(font)).height();
    return QSize(width, static_cast<int>(lines.size()) * lineHeight);
}

namespace {

// Draws a label's text as if the label's font had the line box of its
// layout font: each line's room reaches above and below that line box by
// what the font's own line box has more, so that the text's first baseline
// lies at the layout font's ascent (top alignment), its centre where that
// font's centre lies (vertical centring) and its last baseline at that
// font's descent above the bottom; the lines of a text of several lines
// stand the layout font's line height apart, as the lines of a regular text
// do. (A text breaks at its line breaks only: no label of the program that
// fits its line box wraps its words.) Frames and everything else are the
// application style's.
class WindowsLineBoxStyle : public QProxyStyle {
public:
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                      bool enabled, const QString& text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override
    {
        if (painter == nullptr) {
            QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
            return;
        }
        const QFontMetrics own(painter->font());
        const QFontMetrics windows(layoutFont(painter->font()));
        const int above = own.ascent() - windows.ascent();
        const int below = own.descent() - windows.descent();
        const QStringList lines = text.split(QLatin1Char('\n'));
        if (lines.size() == 1) {
            QProxyStyle::drawItemText(painter, rect.adjusted(0, -above, 0, below), flags, palette,
                                      enabled, text, textRole);
            return;
        }
        // The block of lines placed in rect as the alignment says, then
        // each line by the top of its own line box.
        const int lineHeight = windows.height();
        const int blockHeight = static_cast<int>(lines.size()) * lineHeight;
        int top = rect.top();
        if (flags & Qt::AlignBottom)
            top = rect.bottom() + 1 - blockHeight;
        else if (flags & Qt::AlignVCenter)
            top = rect.top() + (rect.height() - blockHeight) / 2;
        const int lineFlags = (flags & ~Qt::AlignVertical_Mask) | Qt::AlignTop;
        for (const QString& line : lines) {
            const QRect room(rect.left(), top - above, rect.width(), lineHeight + above + below);
            QProxyStyle::drawItemText(painter, room, lineFlags, palette, enabled, line, textRole);
            top += lineHeight;
        }
    }
};

QStyle* windowsLineBoxStyle()
{
    static QPointer<WindowsLineBoxStyle> style;
    if (style.isNull()) {
        style = new WindowsLineBoxStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style.data();
}

} // namespace

void fitWindowsLineBox(QLabel* label)
{
    if (label == nullptr || !isWidgetApplication())
        return;
    const QFont font = label->font();
    if (QFontMetrics(layoutFont(font)).height() == QFontMetrics(font).height())
        return;
    label->setStyle(windowsLineBoxStyle());
}

void setAutoSizedText(QLabel* label, const QString& text)
{
    if (label == nullptr)
        return;
    const QString shown = normalizeLineBreaks(text);
    label->setTextFormat(Qt::PlainText);
    label->setText(shown);
    fitWindowsLineBox(label);
    label->resize(labelTextSize(label->font(), shown));
}

} // namespace korvid::platform
