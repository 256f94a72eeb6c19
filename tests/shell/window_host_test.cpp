// The shell's window host carries what one window asks of another to the
// window that answers it, driven the way a learner drives it.

#include <QLabel>

#include <string>

#include "board/board_test_support.h"
#include "monitor/memory_read_window.h"
#include "monitor/memory_window.h"
#include "winkit/bus_types.h"

namespace korvid::test {
namespace {

// A bus type committed in the board window re-lays out the memory windows
// for it, the hidden ones too, and a 16-bit bus hides the memory read
// dialog, which an 8-bit bus leaves as it is.
TEST_F(BoardTest, ACommittedBusTypeReachesTheMemoryWindowsAndTheReadDialog)
{
    sim().settings.cpuType = 1;
    loadBoard();
    monitorWindows().openMemoryWindow(0);
    monitorWindows().openMemoryWindow(1);
    monitorWindows().memoryWindow(1)->hide();
    for (const int position : {3, 0, 1, 2}) {
        SCOPED_TRACE(position);
        MemoryReadWindow* reader = monitorWindows().memoryReadWindow();
        reader->show();
        doubleClick(el("picCPU"));
        choose(list("cmbCPUType"), position);
        ASSERT_EQ(sim().settings.cpuType, position);
        EXPECT_EQ(reader->isVisible(), isEightBitBus(position));
        const std::int16_t view = position == 0 || position == 2 ? 1 : 0;
        EXPECT_EQ(monitorWindows().memoryWindow(0)->piMode, view);
        EXPECT_EQ(monitorWindows().memoryWindow(0)->lblCPUType()->text(), busTypeText(position));
        EXPECT_EQ(monitorWindows().memoryWindow(1)->piMode, view);
    }
}

} // namespace
} // namespace korvid::test
