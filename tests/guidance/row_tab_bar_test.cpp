// The tab bar that stands its tabs in rows: how it lays them out (rows of a
// fixed count, every caption's tab wide enough for it, full rows filling the
// bar), which tab a click selects, the keys, and the mark on the current tab.

#include "guidance/row_tab_bar.h"

#include <QFontMetrics>
#include <QImage>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/qt/platform.h"

namespace korvid {
namespace {

const QStringList& hintCaptions()
{
    static const QStringList captions{QStringLiteral("メモリマップ"),
                                      QStringLiteral("SCR"),
                                      QStringLiteral("SSR"),
                                      QStringLiteral("HPR"),
                                      QStringLiteral("INT0R"),
                                      QStringLiteral("INT1R"),
                                      QStringLiteral("コントロールワード"),
                                      QStringLiteral("C1CR"),
                                      QStringLiteral("C2CR"),
                                      QStringLiteral("BCR")};
    return captions;
}

constexpr int kRowHeight = 35;
constexpr int kWidth = 416;

class RowTabBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        bar_.setFont(platform::windowsFont(platform::kMsPGothic, 9));
        for (const QString& caption : hintCaptions())
            bar_.addTab(caption);
        bar_.resize(kWidth, bar_.sizeHint().height());
    }

    RowTabBar bar_{8, kRowHeight};
};

TEST_F(RowTabBarTest, TenCaptionsStandInTwoRowsEachTabWideEnoughForItsCaption)
{
    ASSERT_EQ(bar_.count(), 10);
    EXPECT_EQ(bar_.rowCount(), 2);
    EXPECT_EQ(bar_.sizeHint().height(), 2 * kRowHeight);
    EXPECT_LE(bar_.sizeHint().width(), kWidth) << "the rows fit the bar";
    const QFontMetrics metrics(bar_.font());
    int commonWidth = 0;
    for (int i = 0; i < bar_.count(); ++i) {
        SCOPED_TRACE(bar_.tabText(i).toStdString());
        const QRect rect = bar_.rowTabRect(i);
        const int row = i / 8;
        EXPECT_EQ(rect.top(), row * kRowHeight);
        EXPECT_EQ(rect.height(), kRowHeight);
        EXPECT_TRUE(bar_.rect().contains(rect));
        // Left to right, one after the other, from the bar's left edge.
        EXPECT_EQ(rect.left(), i % 8 == 0 ? 0 : bar_.rowTabRect(i - 1).right() + 1);
        // The whole caption on one line, with room beside it.
        EXPECT_GE(rect.width(), metrics.horizontalAdvance(bar_.tabText(i)) + 8);
        EXPECT_GE(rect.width(), bar_.captionWidth(i));
        if (bar_.tabText(i) == QStringLiteral("SCR"))
            commonWidth = rect.width();
    }
    // The full row fills the bar; the short captions of the second row get
    // the width the short ones of the first row have.
    EXPECT_EQ(bar_.rowTabRect(7).right(), kWidth - 1);
    EXPECT_LT(bar_.rowTabRect(9).right(), kWidth / 2);
    EXPECT_NEAR(bar_.rowTabRect(9).width(), commonWidth, 1);
    EXPECT_GT(bar_.rowTabRect(6).width(), 2 * commonWidth) << "the long caption's tab";

    // Seventeen tabs take three rows; none takes none.
    RowTabBar more(8, kRowHeight);
    for (int i = 0; i < 17; ++i)
        more.addTab(QString::number(i));
    more.resize(kWidth, more.sizeHint().height());
    EXPECT_EQ(more.rowCount(), 3);
    EXPECT_EQ(more.rowTabRect(16).topLeft(), QPoint(0, 2 * kRowHeight));
    EXPECT_EQ(RowTabBar(8, kRowHeight).sizeHint(), QSize(0, 0));
}

// Every point inside tab k selects k, in either row; a point beside the
// tabs of the short row selects nothing.
TEST_F(RowTabBarTest, AClickAnywhereInsideATabSelectsIt)
{
    QSignalSpy changed(&bar_, &QTabBar::currentChanged);
    for (int k : {9, 0, 7, 8, 3, 1, 6}) {
        const QRect rect = bar_.rowTabRect(k);
        // (QTest clicks a null point at the widget's centre: one pixel in.)
        for (const QPoint at : {rect.center(), rect.topLeft() + QPoint(1, 1), rect.bottomRight()}) {
            SCOPED_TRACE(testing::Message() << "tab " << k << " at " << at.x() << "," << at.y());
            bar_.setCurrentIndex(k == 0 ? 1 : 0);
            changed.clear();
            EXPECT_EQ(bar_.rowTabAt(at), k);
            QTest::mouseClick(&bar_, Qt::LeftButton, {}, at);
            EXPECT_EQ(bar_.currentIndex(), k);
            EXPECT_EQ(changed.count(), 1);
        }
    }
    const QPoint beside(bar_.rowTabRect(9).right() + 10, kRowHeight + kRowHeight / 2);
    EXPECT_EQ(bar_.rowTabAt(beside), -1);
    QTest::mouseClick(&bar_, Qt::LeftButton, {}, beside);
    EXPECT_EQ(bar_.currentIndex(), 6);

    // A disabled tab is not chosen; the right button chooses nothing.
    bar_.setTabEnabled(2, false);
    QTest::mouseClick(&bar_, Qt::LeftButton, {}, bar_.rowTabRect(2).center());
    EXPECT_EQ(bar_.currentIndex(), 6);
    QTest::mouseClick(&bar_, Qt::RightButton, {}, bar_.rowTabRect(4).center());
    EXPECT_EQ(bar_.currentIndex(), 6);
}

TEST_F(RowTabBarTest, TheArrowKeysStepThroughTheTabsAcrossTheRows)
{
    bar_.setCurrentIndex(7);
    QTest::keyClick(&bar_, Qt::Key_Right);
    EXPECT_EQ(bar_.currentIndex(), 8);
    QTest::keyClick(&bar_, Qt::Key_Left);
    QTest::keyClick(&bar_, Qt::Key_Left);
    EXPECT_EQ(bar_.currentIndex(), 6);
}

// The current tab carries the highlight colour (its outline and the mark
// along its top); no other tab does, and it moves with the current tab.
TEST_F(RowTabBarTest, TheCurrentTabIsMarked)
{
    const QColor highlight = bar_.palette().color(QPalette::Highlight);
    auto highlightedPixels = [&](int tab) {
        QImage image(bar_.size(), QImage::Format_RGB32);
        bar_.render(&image);
        const QRect rect = bar_.rowTabRect(tab);
        int count = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                count += QColor(image.pixel(x, y)) == highlight;
        return count;
    };
    for (const int current : {0, 8, 6}) {
        SCOPED_TRACE(current);
        bar_.setCurrentIndex(current);
        for (int i = 0; i < bar_.count(); ++i) {
            if (i == current)
                EXPECT_GE(highlightedPixels(i), bar_.rowTabRect(i).width() * 2);
            else
                EXPECT_EQ(highlightedPixels(i), 0) << i;
        }
    }
}

} // namespace
} // namespace korvid
