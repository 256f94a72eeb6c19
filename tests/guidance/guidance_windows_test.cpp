// The guidance window set on a stand-in host, without the program's
// windows: each window made once, on first use, where it belongs; the
// windows that exist listed for shutting down; a window that goes forgotten
// at once; and what is left destroyed with the set.

#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QPointer>

#include <gtest/gtest.h>

#include "guidance/default_window.h"
#include "guidance/guidance_windows.h"
#include "guidance/hint_window.h"
#include "guidance/navi_list.h"
#include "guidance/navigation_window.h"
#include "shell/shell_test_support.h"
#include "support/stand_in_host.h"

namespace korvid::test {
namespace {

TEST_F(ShellTest, TheGuidanceWindowsBelongToTheirSetAndGoWithIt)
{
    StandInHost host;
    QPointer<QWidget> settings, hint, list, player;
    {
        GuidanceWindows windows(sim(), host);
        EXPECT_TRUE(windows.windows().isEmpty());
        EXPECT_EQ(windows.naviIndex().size(), 1) << "no tours before the index is loaded";

        settings = windows.defaultWindow();
        hint = windows.hintWindow();
        list = windows.naviListWindow();
        player = windows.navigationWindow();
        EXPECT_EQ(windows.defaultWindow(), settings);
        EXPECT_EQ(windows.hintWindow(), hint);
        EXPECT_EQ(windows.naviListWindow(), list);
        EXPECT_EQ(windows.navigationWindow(), player);
        for (QWidget* w : {settings.data(), hint.data(), list.data(), player.data()})
            EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
        // The hint window in the host's client area, the others top-level
        // without owner.
        EXPECT_EQ(windows.hintWindow()->mdiArea(), host.clientArea());
        EXPECT_EQ(settings->parentWidget(), nullptr);
        EXPECT_EQ(list->parentWidget(), nullptr);
        EXPECT_EQ(player->parentWidget(), nullptr);
        EXPECT_EQ(windows.windows(),
                  (QList<QWidget*>{settings.data(), hint.data(), list.data(), player.data()}));
        EXPECT_EQ(programWindows().mainWindowIfExists(), nullptr);

        // "Navi 終了" ends the tour: the player is gone for the set at once,
        // deleted a little later; the next use makes a new one.
        windows.navigationWindow()->cmdAction_Click(3);
        EXPECT_EQ(windows.navigationWindowIfExists(), nullptr);
        EXPECT_EQ(windows.windows(), (QList<QWidget*>{settings.data(), hint.data(), list.data()}));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(player.isNull());
        player = windows.navigationWindow();
        EXPECT_EQ(windows.windows().size(), 4);
    }
    EXPECT_TRUE(settings.isNull());
    EXPECT_TRUE(hint.isNull());
    EXPECT_TRUE(list.isNull());
    EXPECT_TRUE(player.isNull());
}

} // namespace
} // namespace korvid::test
