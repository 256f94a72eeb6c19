// The program's timers as the window tests see them: every timer a window
// owns is one of the program's named timers, which the tests hold
// (support/held_timers.h), and a tick a test gives goes through the timer to
// the handler that the timer runs.

#include <QApplication>
#include <QCoreApplication>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

#include "board/hard_window.h"
#include "board/serial_generator.h"
#include "core/simulator.h"
#include "monitor/dump_grid.h"
#include "monitor/memory_window.h"
#include "monitor/register_window.h"
#include "shell/program_windows.h"
#include "shell/version_window.h"
#include "shell_test_support.h"
#include "support/held_timers.h"
#include "winkit/message_popup.h"
#include "winkit/services.h"

namespace korvid::test {
namespace {

class ProgramTimersTest : public ShellTest {};

QStringList timersOfTheWindows()
{
    QStringList names;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (QTimer* timer : window->findChildren<QTimer*>()) {
            EXPECT_TRUE(isProgramTimer(timer))
                << "unnamed timer in " << window->objectName().toStdString();
            names.append(timer->objectName());
        }
    }
    names.removeDuplicates();
    names.sort();
    return names;
}

// With every window of the program up, each timer is one the tests hold.
TEST_F(ProgramTimersTest, EveryTimerOfTheWindowsIsANamedProgramTimer)
{
    loadWindowsWith({0, 1, 1, 1, 1, 1});
    programWindows().board().hardWindow();
    programWindows().board().serialGenerator();
    programWindows().showVersionWindow();
    programWindows().services().showMessage(QStringLiteral("タイマー"));
    EXPECT_EQ(timersOfTheWindows(), (QStringList{"timColor", "timEnter", "timErase", "timMotor",
                                                 "timRegister", "timSE", "timTick", "timTimer"}));
}

// A running timer ticks only when the test gives the tick, however long the
// event loop runs; the tick reaches the timer's handler, once; a stopped
// timer takes no tick.
TEST_F(ProgramTimersTest, ARunningTimerTicksOnlyWhenTheTestGivesTheTick)
{
    Simulator& s = sim();
    shownMainWindow();
    s.chipMemoryShown = s.chipMemory;
    monitorWindows().openMemoryWindow(0);
    MemoryWindow* w = monitorWindows().memoryWindow(0);
    DumpGrid* hex = w->picture1();
    const int cell = w->dataLabelIndex(0x010);
    s.chipMemory[0x010] = 0x5A;
    monitorWindows().refreshAllMemoryWindows();
    ASSERT_EQ(hex->tag(cell), "5");
    ASSERT_TRUE(w->timColor()->isActive());

    w->timColor()->setInterval(0); // due at every turn of the event loop
    for (int turn = 0; turn < 10; ++turn)
        QCoreApplication::processEvents();
    EXPECT_EQ(hex->tag(cell), "5");

    EXPECT_TRUE(HeldTimers::tick(w->timColor()));
    EXPECT_EQ(hex->tag(cell), "4");
    EXPECT_TRUE(w->timColor()->isActive());

    w->timColor()->stop();
    EXPECT_FALSE(HeldTimers::tick(w->timColor()));
    EXPECT_EQ(hex->tag(cell), "4");
}

// Each timer, given a tick, runs its own handler.
TEST_F(ProgramTimersTest, EachTimersTickRunsItsHandler)
{
    struct Case {
        const char* timer;
        // Brings the timer up running; returns it.
        std::function<QTimer*()> start;
        // What its handler changes, read before and after the tick.
        std::function<QString()> read;
        QString before, after;
    };
    Simulator& s = sim();
    const Case cases[] = {
        {"timTick",
         [this] {
             MainWindow* main = shownMainWindow();
             main->lblRunMode_Click(0); // RUN
             startCountingSteps();
             return main->timTick();
         },
         [this] { return QString::number(stepsCounted() > 0); }, "0", "1"},
        {"timColor",
         [&s] {
             s.chipMemoryShown = s.chipMemory;
             monitorWindows().openMemoryWindow(0);
             s.chipMemory[0x020] ^= 0xFF;
             monitorWindows().refreshAllMemoryWindows();
             return monitorWindows().memoryWindow(0)->timColor();
         },
         [] {
             MemoryWindow* w = monitorWindows().memoryWindow(0);
             return w->picture1()->tag(w->dataLabelIndex(0x020));
         },
         "5", "4"},
        {"timRegister",
         [&s] {
             RegisterWindow* w = monitorWindows().registerWindow();
             w->show();
             monitorWindows().refreshRegisterWindow();
             s.chipMemory[addr::SCR + 1] ^= 0x01;
             monitorWindows().refreshRegisterWindow();
             return w->timRegister();
         },
         [] { return monitorWindows().registerWindow()->lblValH(1)->property("tag").toString(); },
         "4", "3"},
        {"timErase",
         [] {
             programWindows().services().showMessage(QStringLiteral("二秒で消えます。"));
             return programWindows().services().popupIfExists()->timErase();
         },
         [] { return programWindows().services().popupIfExists()->tag(); }, "2", "1"},
        {"timTimer", [] { return programWindows().showVersionWindow()->timTimer(); },
         [] { return QString::number(programWindows().versionWindowIfExists()->countdown()); }, "3",
         "2"},
        {"timEnter",
         [] {
             SerialGenerator* g = programWindows().board().serialGenerator();
             g->cmdAction_Click(2); // Start: the word scrolls out
             return g->timEnter();
         },
         [] {
             return QString::number(
                 programWindows().board().serialGenerator()->picDREQ_Data()->x());
         },
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer);
        QTimer* timer = c.start();
        ASSERT_NE(timer, nullptr);
        ASSERT_EQ(timer->objectName(), c.timer);
        ASSERT_TRUE(timer->isActive());
        const QString before = c.read();
        if (!c.before.isEmpty()) {
            EXPECT_EQ(before, c.before);
        }
        EXPECT_TRUE(HeldTimers::tick(timer));
        const QString after = c.read();
        if (c.after.isEmpty()) {
            EXPECT_NE(after, before);
        } else {
            EXPECT_EQ(after, c.after);
        }
    }
}

} // namespace
} // namespace korvid::test
