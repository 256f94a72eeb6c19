// The kit's stand-in window host, which answers while no host is installed:
// a bare frame of its own, and asks between windows that change nothing.

#include <QLabel>
#include <QMdiArea>
#include <QSet>
#include <QString>

#include <gtest/gtest.h>

#include "winkit/window_host.h"

namespace korvid {
namespace {

class StandInHostTest : public ::testing::Test {
protected:
    void SetUp() override { setWindowHost(nullptr); }
    void TearDown() override
    {
        delete windowHost().mainFrameIfAny();
        setWindowHost(installed_);
    }

private:
    WindowHost* installed_ = &windowHost();
};

TEST_F(StandInHostTest, GivesAFrameWithAClientAreaAndToolLabelsOnFirstUse)
{
    WindowHost& host = windowHost();
    delete host.mainFrameIfAny();
    EXPECT_FALSE(host.mainFrameExists());
    EXPECT_EQ(host.mainFrameIfAny(), nullptr);

    QMdiArea* area = host.clientArea(); // the first use creates the frame
    ASSERT_TRUE(host.mainFrameExists());
    QWidget* frame = host.mainFrame();
    EXPECT_EQ(host.mainFrameIfAny(), frame);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_TRUE(frame->isWindow());
    EXPECT_EQ(area->window(), frame);
    frame->show();
    EXPECT_EQ(area->geometry(), frame->rect());

    QSet<QLabel*> labels;
    for (const Tool tool : {Tool::MemoryWindow, Tool::RegisterWindow, Tool::RegisterHint,
                            Tool::Version, Tool::Default, Tool::Navigator}) {
        QLabel* label = host.toolLabel(tool);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->window(), frame);
        EXPECT_FALSE(label->isVisible());
        labels.insert(label);
    }
    EXPECT_EQ(labels.size(), 6);

    // A frame deleted by anyone is gone for the host, and the next use
    // makes another.
    delete frame;
    EXPECT_FALSE(host.mainFrameExists());
    EXPECT_NE(host.clientArea(), nullptr);
    EXPECT_TRUE(host.mainFrameExists());
}

TEST_F(StandInHostTest, AnswersAsksBetweenWindowsWithNothingAndIsReplacedByAnInstalledHost)
{
    WindowHost& standIn = windowHost();
    QWidget* frame = standIn.mainFrame();
    const int children = static_cast<int>(frame->findChildren<QObject*>().size());
    standIn.relayoutMemoryWindows();
    standIn.hideMemoryReadWindow();
    standIn.resetMemoryReadWindow();
    standIn.hideDumpSelector();
    standIn.selectHintPage(6);
    standIn.showRegisterHint(QStringLiteral("HPR"));
    standIn.showProgress(QStringLiteral("メモリ処理中です。"));
    standIn.requestRestart();
    EXPECT_EQ(standIn.boardWindow(), nullptr);
    EXPECT_EQ(frame->findChildren<QObject*>().size(), children);
    EXPECT_EQ(standIn.mainFrame(), frame);

    WindowHost other;
    setWindowHost(&other);
    EXPECT_EQ(&windowHost(), &other);
    setWindowHost(nullptr);
    EXPECT_EQ(&windowHost(), &standIn);
}

} // namespace
} // namespace korvid
