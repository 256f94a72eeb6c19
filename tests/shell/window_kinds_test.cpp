// The windows that the main window owns. An owned top-level window must be
// of a kind that the window system honours as owned: on X11 only the
// transient kinds (dialogs, tool windows, popups) carry WM_TRANSIENT_FOR,
// while a plain window with a parent is an independent window there, which
// a click on the main window puts behind it. The desktop stage of test.sh
// checks the same on a real window manager.

#include <QWidget>

#include <functional>

#include "board/diagram_windows.h"
#include "board/serial_generator.h"
#include "guidance/navi_list.h"
#include "guidance/navigation_window.h"
#include "monitor/memory_editor.h"
#include "monitor/memory_read_window.h"
#include "monitor/register_editor.h"
#include "monitor/register_window.h"
#include "shell/program_windows.h"
#include "shell_test_support.h"
#include "winkit/dialog.h"
#include "winkit/message_popup.h"

namespace korvid::test {
namespace {

bool keptInFrontOfItsOwner(const QWidget* window)
{
    switch (window->windowType()) {
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool:
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Drawer: return true;
    default: return false;
    }
}

struct OwnedWindow {
    const char* name;
    std::function<QWidget*()> make;
};

class WindowKindsTest : public ShellTest {};

TEST_F(WindowKindsTest, EveryWindowOwnedByTheMainWindowIsOfAKindKeptInFrontOfIt)
{
    MainWindow* main = shownMainWindow();
    const OwnedWindow owned[] = {
        {"frmRegister", [] { return monitorWindows().registerWindow(); }},
        {"frmMemoryRead", [] { return monitorWindows().memoryReadWindow(); }},
        {"frmPellam", [] { return programWindows().board().strobeWindow(); }},
        {"frmEditRegister", [] { return monitorWindows().registerEditor(); }},
        {"frmEditMemory", [] { return monitorWindows().memoryEditor(); }},
        {"frmEditSerial", [] { return programWindows().board().serialGenerator(); }},
        {"frmMessage", [] { return programWindows().services().popup(); }},
        {"frmDialog", [] { return programWindows().services().dialog(); }},
    };
    for (const OwnedWindow& entry : owned) {
        SCOPED_TRACE(entry.name);
        QWidget* window = entry.make();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->objectName(), QString::fromLatin1(entry.name));
        EXPECT_TRUE(window->isWindow());
        EXPECT_EQ(window->parentWidget(), main);
        EXPECT_TRUE(keptInFrontOfItsOwner(window)) << int(window->windowType());
    }
}

TEST_F(WindowKindsTest, TheRegisterWindowARestartBuildsAgainIsOwnedTheSameWay)
{
    loadWindowsWith({0, 1, 0, 0, 0, 0});
    ASSERT_TRUE(monitorWindows().registerWindowShown());
    restartSimulation();
    ASSERT_TRUE(monitorWindows().registerWindowShown());
    RegisterWindow* after = monitorWindows().registerWindow();
    EXPECT_EQ(after->parentWidget(), programWindows().mainWindow());
    EXPECT_TRUE(keptInFrontOfItsOwner(after));
}

// The tour strip stays on top at the screen's bottom right corner, where the
// tour list opens too: opened from the tool label while a tour runs, the list
// must not fall under the strip.
TEST_F(WindowKindsTest, TheTourListAndTheTourStripBothStayOnTop)
{
    shownMainWindow();
    const std::pair<const char*, std::function<QWidget*()>> onTop[] = {
        {"frmNaviList", [] { return guidanceWindows().naviListWindow(); }},
        {"frmNavigation", [] { return guidanceWindows().navigationWindow(); }},
    };
    for (const auto& [name, make] : onTop) {
        SCOPED_TRACE(name);
        QWidget* window = make();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->objectName(), QString::fromLatin1(name));
        EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }
}

} // namespace
} // namespace korvid::test
