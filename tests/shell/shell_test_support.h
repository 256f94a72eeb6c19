#pragma once

// Shared pieces of the main-window and start-up tests: a fixture that starts
// every test from a fresh program state and destroys every window after it,
// a view that counts the engine's refresh calls, and cursor identification.

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

#include "board/board_windows.h"
#include "core/simulator.h"
#include "guidance/guidance_windows.h"
#include "monitor/monitor_windows.h"
#include "shell/app.h"
#include "shell/main_window.h"
#include "shell/program_windows.h"
#include "shell/shell_view.h"
#include "winkit/cursors.h"
#include "winkit/services.h"
#include "winkit/window_host.h"

namespace korvid::test {

// Records the refreshes in order, each with the run mode it ran in.
class CountingView : public SimulatorView {
public:
    int registerRefreshes = 0;
    int memoryRefreshes = 0;
    std::string log; // "R3 M3 " = register, then memory refresh in run mode 3

    void refreshRegisterWindow() override
    {
        ++registerRefreshes;
        log += "R" + std::to_string(runMode) + " ";
    }
    void refreshAllMemoryWindows() override
    {
        ++memoryRefreshes;
        log += "M" + std::to_string(runMode) + " ";
    }
};

// The program's board windows, as the shell holds them.
inline BoardWindows& boardWindows()
{
    return programWindows().board();
}

// The program's monitor windows, as the shell holds them.
inline MonitorWindows& monitorWindows()
{
    return programWindows().monitor();
}

// The program's guidance windows, as the shell holds them.
inline GuidanceWindows& guidanceWindows()
{
    return programWindows().guidance();
}

enum class CursorKind { Arrow, Click, DoubleClick, Other };

inline CursorKind cursorKind(const QWidget* widget)
{
    const QCursor cursor = widget->cursor();
    if (cursor.shape() == Qt::ArrowCursor)
        return CursorKind::Arrow;
    if (cursor.shape() != Qt::BitmapCursor)
        return CursorKind::Other;
    const QImage image = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    if (image == cursorPicture(1).toImage().convertToFormat(QImage::Format_ARGB32))
        return CursorKind::Click;
    if (image == cursorPicture(2).toImage().convertToFormat(QImage::Format_ARGB32))
        return CursorKind::DoubleClick;
    return CursorKind::Other;
}

// Runs the application's event loop until the program exits and returns its
// exit code; a loop still running after a minute is ended with code 99.
int execUntilExit();

// Deletes every window of the program (the main window with its children,
// and the top-level windows without owner).
void destroyAllWindows();

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The main window, shown, with its own tick stopped: the tests run the
    // tick themselves.
    MainWindow* shownMainWindow();

    // Settings that start an installation with the given windows open
    // (openWindow 1 to 5), then the windows built as at start-up.
    void loadWindowsWith(std::array<std::int16_t, 6> openWindow);

    // Engine steps run since the last call: every step counts the CHK1 hold
    // counter down by one.
    void startCountingSteps() { sim().state.chk1LedTimer = 1000; }
    int stepsCounted() const { return 1000 - sim().state.chk1LedTimer; }
};

} // namespace korvid::test
