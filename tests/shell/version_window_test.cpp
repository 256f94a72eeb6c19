// The start-up and about window: its contents, its closing rule and its
// cursor pictures.

#include "platform/qt/platform.h"
#include "shell/app.h"
#include "shell/program_windows.h"
#include "shell/version_window.h"
#include "winkit/cursors.h"
#include "winkit/window_parts.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace korvid {
namespace {

// Each test starts with start-up still running and ends with no version window left, so a window
// kept by one test, open or deleted only later, cannot leak into the next.
class VersionWindowTest : public ::testing::Test {
protected:
    // The window's ticks and clicks read startupDone; it decides whether a tick or a click may
    // close the window.
    void SetUp() override { startupDone = false; }
    void TearDown() override
    {
        // Deletes whatever instance programWindows still holds, then delivers the pending deferred
        // deletions so that windows which closed themselves earlier are destroyed before the next
        // test.
        delete programWindows().versionWindowIfExists();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        startupDone = false;
    }

    // Shown as Main and the "Version" label show it.
    VersionWindow& shown()
    {
        // Keeping the window in a QPointer lets expectClosed see it become null once it is
        // actually deleted.
        VersionWindow* window = programWindows().showVersionWindow();
        window_ = window;
        return *window;
    }

    // The window is gone: no instance, hidden, deleted at the next turn of
    // the event loop.
    void expectClosed()
    {
        // A closed window must already be unregistered, hidden and have its timer stopped while it
        // still exists; only after the deferred deletes are delivered does window_ turn null.
        EXPECT_EQ(programWindows().versionWindowIfExists(), nullptr);
        EXPECT_FALSE(programWindows().versionWindowShown());
        // ASSERT here returns from the helper if the window is already gone, since the next lines
        // dereference it.
        ASSERT_TRUE(window_);
        EXPECT_FALSE(window_->isVisible());
        EXPECT_FALSE(window_->timTimer()->isActive());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(window_);
    }

    void expectOpen()
    {
        // The registered instance must be the one last shown, not some other window.
        EXPECT_EQ(programWindows().versionWindowIfExists(), window_.data());
        EXPECT_TRUE(programWindows().versionWindowShown());
    }

    static void click(VersionWindow& window, const char* element)
    {
        // Elements are found by objectName, and the failure message carries the name; the left
        // click lands at (2, 2), just inside the widget's top-left corner, with no modifiers.
        QWidget* widget = window.findChild<QWidget*>(element);
        ASSERT_NE(widget, nullptr) << element;
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(2, 2));
    }

    // QPointer clears itself when the window is deleted, which the last check of expectClosed
    // relies on.
    QPointer<VersionWindow> window_;
};

// Clicks here close the window once start-up has finished.
const char* const kClosingElements[] = {"client",      "Label1(0)", "Label1(1)", "Label2(0)",
                                        "Label2(1)",   "Label2(5)", "lblVer",    "Picture1(0)",
                                        "Picture1(1)", "Picture2",  "Label2(6)", "Label2(10)"};
// Clicks here do nothing.
const char* const kDeadElements[] = {"Label3", "Label4", "picProgress", "lblProcess(0)",
                                     "lblProcess(1)"};

TEST_F(VersionWindowTest, HoldsEveryTextAtItsPlace)
{
    // versionWindow() builds the window without showing it, so only layout and looks are checked;
    // 698 x 468 is the 696 x 466 client area plus one pixel on each side.
    VersionWindow& window = *programWindows().versionWindow();
    EXPECT_EQ(window.objectName(), "frmVersion");
    EXPECT_EQ(window.clientArea()->size(), QSize(696, 466)); // 10440 x 6990 twips
    EXPECT_EQ(window.size(), QSize(698, 468));               // and a thin border
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window.clientArea()->palette().color(QPalette::Window), QColor(192, 255, 192));

    const struct {
        const char* name;
        int left, top; // twips, in the client area or the warning box
        const char* text;
        double points;
        bool bold;
        QColor colour; // invalid: the default (black)
    } texts[] = {
        {"Label1(0)", 1380, 120, "Korvid", 72, true, {}},
        {"Label1(1)", 1440, 180, "Korvid", 72, true, QColor(192, 192, 192)},
        {"Label2(0)", 795, 1740, "Vantornet 体験シミュレーター", 24, false, {}},
        {"lblVer", 7890, 990, "Ver,2.00", 24, true, {}},
        {"Label2(1)",
         2205,
         2340,
         "このシステムは、ZLK30を搭載するボードをシミュレートし、　",
         12,
         false,
         {}},
        {"Label2(2)",
         1905,
         2640,
         "Vantornet と ZLK30,10,20,40 の機能を体験できます。",
         12,
         false,
         {}},
        {"Label2(3)",
         2415,
         2940,
         "（マウスを移動させてポインタに応じた操作ができます。）",
         12,
         false,
         {}},
        {"Label2(4)", 810, 3810, "左クリックで操作できます。", 12, false, {}},
        {"Label2(5)", 810, 4440, "左ダブルクリックで操作できます。", 12, false, {}},
        {"Label2(6)", 90, 90, "警告！", 9.75, false, {}},
        {"Label2(7)",
         60,
         435,
         "シミュレーションの実行マシンによって速度が異なります。",
         9.75,
         false,
         {}},
        {"Label2(8)",
         60,
         720,
         "実際のシステムは本シミュレータよりも格段に高速です。",
         9.75,
         false,
         {}},
        {"Label2(9)",
         60,
         1065,
         "本シミュレータは、学習と疑似体験用に開発されたのもで、",
         9.75,
         false,
         {}},
        {"Label2(10)",
         60,
         1320,
         "実システムと、速度や詳細動作において異なる場合があります。",
         9.75,
         false,
         {}},
        {"Label3", 300, 5430, "はじめての方、使い方を知りたい方は、", 18, false, QColor(255, 0, 0)},
        {"Label4", 4305, 5910, "右上の \"Navigator\" をダブルクリック ! ! ", 18, false,
         QColor(255, 0, 0)},
    };
    for (const auto& t : texts) {
        SCOPED_TRACE(t.name);
        auto* label = window.findChild<QLabel*>(t.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromUtf8(t.text));
        // A right-aligned label's left edge depends on its text width, so only its top is compared
        // here and its right edge in the next loop.
        if (label->alignment().testFlag(Qt::AlignRight)) // placed by its right edge, below
            EXPECT_EQ(label->y(), px(t.top));
        else
            EXPECT_EQ(label->pos(), QPoint(px(t.left), px(t.top)));
        // Both families go through QFontInfo, so the comparison is between the fonts actually
        // matched on this platform, not the requested names.
        EXPECT_EQ(
            QFontInfo(label->font()).family(),
            QFontInfo(platform::windowsFont(platform::kMsPGothic, t.points, t.bold)).family());
        // The fonts carry pixel sizes from pointsToPixels, so the check does not depend on the
        // screen's logical DPI.
        EXPECT_EQ(label->font().pixelSize(), platform::pointsToPixels(t.points));
        EXPECT_EQ(label->font().bold(), t.bold);
        EXPECT_EQ(label->palette().color(QPalette::WindowText),
                  t.colour.isValid() ? t.colour : QColor(Qt::black));
        EXPECT_FALSE(label->autoFillBackground()); // transparent
        // isVisibleTo works even though the window itself has not been shown.
        EXPECT_TRUE(label->isVisibleTo(&window));
    }
    // The two red lines end at the right edge of their 5925-twip boxes; a
    // text wider than its box grows to the left and is shown whole.
    for (const auto& [name, left] : {std::pair{"Label3", 300}, std::pair{"Label4", 4305}}) {
        SCOPED_TRACE(name);
        auto* label = window.findChild<QLabel*>(name);
        EXPECT_TRUE(label->alignment().testFlag(Qt::AlignRight));
        // right() is inclusive, hence the +1; 395 pixels is 5925 twips at the 15 twips per pixel
        // implied by 10440 twips giving 696.
        EXPECT_EQ(label->geometry().right() + 1, px(left) + 395);
        EXPECT_GE(label->width(), 395);
        // At least the box and at least the text's advance: a long text widens the label leftwards
        // instead of being clipped.
        EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(label->text()));
    }
    QWidget* box = window.findChild<QWidget*>("Picture2");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->geometry(), QRect(330, 222, 359, 127));
    EXPECT_EQ(box->palette().color(QPalette::Window), QColor(233, 255, 246));
    EXPECT_EQ(window.findChild<QLabel*>("Label2(7)")->parentWidget(), box);

    for (const int i : {0, 1}) {
        // Picture index i shows cursor picture i + 1, because cursorPicture counts from 1 and
        // returns a null picture for 0 and 3.
        auto* picture = window.findChild<QLabel*>(elementName("Picture1", i));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->geometry(), QRect(18, i == 0 ? 246 : 288, 32, 32));
        EXPECT_EQ(picture->pixmap().toImage(), cursorPicture(i + 1).toImage());
    }
}

// How many pixels of a label come out dark when it is drawn at a device pixel
// ratio (2 for 200 %).
int darkPixels(QLabel* label, qreal ratio)
{
    // The image is sized in device pixels, e.g. a 100 x 30 label at ratio 2 gives 200 x 60, and
    // the ratio set on it makes render paint in logical coordinates at that density.
    QImage image((QSizeF(label->size()) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    // A white background means only the label's own ink counts as dark.
    image.fill(Qt::white);
    label->render(&image);
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return dark;
}

// The stand-in font has no bold face of its own; the bold titles must still
// come out bold, also as large as "Korvid" and at 200 %.
TEST_F(VersionWindowTest, TheBoldTitlesShowBoldAt100And200Percent)
{
    VersionWindow& window = *programWindows().versionWindow();
    for (const char* name : {"Label1(0)", "lblVer"}) {
        auto* bold = window.findChild<QLabel*>(name);
        ASSERT_NE(bold, nullptr);
        ASSERT_TRUE(bold->font().bold());
        // The comparison label has the same text, size and font except for weight, so any
        // difference in ink comes from boldness alone.
        QLabel regular(bold->text());
        QFont font = bold->font();
        font.setBold(false);
        regular.setFont(font);
        regular.resize(bold->size());
        for (const qreal ratio : {1.0, 2.0}) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(ratio));
            const int boldInk = darkPixels(bold, ratio);
            const int regularInk = darkPixels(&regular, ratio);
            // A blank rendering would make the next comparison pass trivially, so the regular text
            // must leave some ink.
            EXPECT_GT(regularInk, 0);
            // Bold must leave more than 20 % more dark pixels, e.g. at least 1201 against 1000.
            EXPECT_GT(boldInk, regularInk * 1.2) << boldInk << " against " << regularInk;
        }
    }
}

TEST_F(VersionWindowTest, TheProgressStripStartsWithItsLabelsHidden)
{
    VersionWindow& window = *programWindows().versionWindow();
    EXPECT_EQ(window.progressStrip()->geometry(), QRect(4, 436, 301, 15));
    EXPECT_EQ(window.progressStrip()->palette().color(QPalette::Window), QColor(192, 255, 255));
    EXPECT_TRUE(window.progressStrip()->isVisibleTo(&window));
    EXPECT_TRUE(window.progressText()->isHidden());
    EXPECT_TRUE(window.progressBar()->isHidden());
    EXPECT_EQ(window.progressText()->geometry(), QRect(0, 0, 301, 11));
    EXPECT_EQ(window.progressBar()->height(), 11);
    EXPECT_EQ(window.progressBar()->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    EXPECT_EQ(window.progressBar()->palette().color(QPalette::Window), QColor(0, 0, 255));
    EXPECT_EQ(QFontInfo(window.progressText()->font()).family(),
              QFontInfo(platform::windowsFont(platform::kMsPGothic, 9, true)).family());
    EXPECT_TRUE(window.progressText()->font().bold());
    // The timer stays idle until the window is shown.
    EXPECT_FALSE(window.timTimer()->isActive());
}

TEST_F(VersionWindowTest, ShowingCentresItOnTopAndStartsThreeSeconds)
{
    VersionWindow& window = shown();
    expectOpen();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // On the offscreen 1280 x 1024 screen this is (291, 278), i.e. (1280 − 698) / 2 and (1024 −
    // 468) / 2.
    EXPECT_EQ(window.pos(), QPoint(screen.x() + (screen.width() - 698) / 2,
                                   screen.y() + (screen.height() - 468) / 2));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(window.countdown(), 3);
    EXPECT_TRUE(window.timTimer()->isActive());
    EXPECT_EQ(window.timTimer()->interval(), 1000);
    // With startupDone still false the strip shows; the test after startup contrasts this.
    EXPECT_TRUE(window.progressStrip()->isVisible()); // start-up still runs
}

// Ticks are driven by calling the slot directly; held timers deliver none on their own. With
// start-up finished before the first tick, the countdown of 3 still runs out: the window survives
// two ticks and closes at the third.
TEST_F(VersionWindowTest, StartupDoneEarlyClosesAtTheThirdTick)
{
    VersionWindow& window = shown();
    startupDone = true;
    window.timTimer_Timer();
    window.timTimer_Timer();
    expectOpen();
    window.timTimer_Timer();
    expectClosed();
}

// Three one-second ticks without start-up finished switch the timer to 500 ms and keep the window
// open; half-second ticks go on until the first one after startupDone is set.
TEST_F(VersionWindowTest, StartupDoneLateClosesAtTheFirstHalfSecondTickAfterIt)
{
    VersionWindow& window = shown();
    for (int tick = 0; tick < 3; ++tick)
        window.timTimer_Timer();
    expectOpen();
    EXPECT_EQ(window.timTimer()->interval(), 500);
    EXPECT_TRUE(window.timTimer()->isActive());
    for (int tick = 0; tick < 5; ++tick)
        window.timTimer_Timer();
    expectOpen();
    startupDone = true;
    window.timTimer_Timer();
    expectClosed();
}

TEST_F(VersionWindowTest, ClicksDuringStartupOnlyShortenTheWait)
{
    // During start-up a click only switches the timer to half-second ticks without touching the
    // count, and Form_Activate restores one-second ticks.
    for (const char* element : kClosingElements) {
        SCOPED_TRACE(element);
        VersionWindow& window = shown();
        click(window, element);
        expectOpen();
        EXPECT_EQ(window.timTimer()->interval(), 500);
        EXPECT_EQ(window.countdown(), 3);
        // Becoming active again brings the second ticks and the count back.
        window.Form_Activate();
        EXPECT_EQ(window.timTimer()->interval(), 1000);
        EXPECT_EQ(window.countdown(), 3);
    }
}

TEST_F(VersionWindowTest, ClicksAfterStartupCloseAtOnce)
{
    startupDone = true;
    for (const char* element : kClosingElements) {
        SCOPED_TRACE(element);
        VersionWindow& window = shown();
        // Shown after start-up has finished, the window has no progress strip.
        EXPECT_FALSE(window.progressStrip()->isVisible()); // no strip once started
        click(window, element);
        expectClosed();
    }
}

TEST_F(VersionWindowTest, TheRedLinesAndTheStripIgnoreClicks)
{
    // Both start-up states are tried; the progress labels are shown so the clicks reach them as
    // start-up leaves them, and the unchanged 1000 ms interval shows the click did not even
    // shorten the wait.
    for (const bool done : {false, true}) {
        startupDone = done;
        VersionWindow& window = shown();
        window.progressText()->show();
        window.progressBar()->show();
        for (const char* element : kDeadElements) {
            SCOPED_TRACE(element);
            click(window, element);
            expectOpen();
            EXPECT_EQ(window.timTimer()->interval(), 1000);
        }
        // Deleting the window directly ends it before the next pass, so that pass shows a fresh
        // one.
        delete &window;
    }
}

TEST_F(VersionWindowTest, ShownAgainItIsMadeAnew)
{
    startupDone = true;
    VersionWindow& first = shown();
    // Form_Click closes the window as any closing click does; the next show must then build a new
    // instance in its initial state.
    first.Form_Click();
    expectClosed();
    VersionWindow& second = shown();
    expectOpen();
    EXPECT_TRUE(second.progressText()->isHidden());
    EXPECT_FALSE(second.progressStrip()->isVisible());
    EXPECT_EQ(second.countdown(), 3);
}

TEST_F(VersionWindowTest, MidwayItsPictureHasItsSizeAtTheScreensPixelRatio)
{
    VersionWindow& window = shown();
    // As start-up leaves it midway: the fourth of eight progress steps.
    const QString text = QString(9, QChar(0x3000)) + "メモリウィンドウロード中です。";
    for (QLabel* label : {window.progressText(), window.progressBar()}) {
        label->setText(text);
        label->show();
    }
    // The bar is half the text width, e.g. 4 * 301 / 8 = 150 with integer division, as the fourth
    // of eight steps.
    window.progressBar()->resize(4 * window.progressText()->width() / 8,
                                 window.progressBar()->height());
    // The grab is in device pixels: 698 x 468 at ratio 1, 1396 x 936 at ratio 2.
    EXPECT_EQ(window.grab().toImage().size(), QSize(698, 468) * window.devicePixelRatio());
}

TEST(Cursors, TwoArrowPicturesWithTheTipAtTheHotSpot)
{
    // Both cursor pictures are 32 x 32, opaque at the top-left pixel where the hot spot (0, 0)
    // lies and transparent at the other two checked corners; the click cursor uses picture 1.
    const QImage click = cursorPicture(1).toImage();
    const QImage doubleClick = cursorPicture(2).toImage();
    for (const QImage& image : {click, doubleClick}) {
        EXPECT_EQ(image.size(), QSize(32, 32));
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 255); // the tip
        EXPECT_EQ(qAlpha(image.pixel(31, 0)), 0);  // transparent around
        EXPECT_EQ(qAlpha(image.pixel(0, 31)), 0);
    }
    EXPECT_NE(click, doubleClick);
    EXPECT_TRUE(cursorPicture(0).isNull());
    EXPECT_TRUE(cursorPicture(3).isNull());
    EXPECT_EQ(clickCursor().hotSpot(), QPoint(0, 0));
    EXPECT_EQ(doubleClickCursor().hotSpot(), QPoint(0, 0));
    EXPECT_EQ(clickCursor().pixmap().toImage(), click);
}

} // namespace
} // namespace korvid
