/*
 * Carries each of the window host's calls to the owner or to the board, monitor or guidance window
 * set that answers it. mainFrame and clientArea create the main window if it is not there yet.
 * mainFrameIfAny and setToolWindowOpen never create it: when there is none, they give null or do
 * nothing.
 */
#include "shell/shell_host.h"

#include <QCursor>
#include <QLabel>
#include <QMdiArea>

#include "board/hard_window.h"
#include "guidance/guidance_windows.h"
#include "monitor/monitor_windows.h"
#include "shell/app.h"
#include "shell/main_window.h"
#include "shell/program_windows.h"
#include "winkit/cursors.h"

namespace korvid {

QWidget* ShellHost::mainFrame()
{
    return windows_.mainWindow();
}

QWidget* ShellHost::mainFrameIfAny()
{
    return windows_.mainWindowIfExists();
}

QMdiArea* ShellHost::clientArea()
{
    return windows_.mainWindow()->mdiArea();
}

void ShellHost::setToolWindowOpen(Tool which, bool open)
{
    MainWindow* main = windows_.mainWindowIfExists();
    if (main == nullptr)
        return;
    QLabel* label = nullptr;
    switch (which) {
    case Tool::MemoryWindow: label = main->lblMemoryWindow(); break;
    case Tool::RegisterWindow: label = main->lblRegisterWindow(); break;
    case Tool::RegisterHint: label = main->lblRegisterHint(); break;
    case Tool::Version: label = main->lblVersion(); break;
    case Tool::Default: label = main->lblDefault(); break;
    case Tool::Navigator: label = main->lblNagigator(); break;
    }
    if (label == nullptr)
        return;
    // An open tool window's label shows the plain arrow. A closed one shows the cursor for the
    // click it takes: the double-click cursor for the navigator, whose label reacts to a
    // double-click, and the click cursor for the rest.
    if (open)
        label->setCursor(Qt::ArrowCursor);
    else
        label->setCursor(which == Tool::Navigator ? doubleClickCursor() : clickCursor());
}

Services& ShellHost::services()
{
    return windows_.services();
}

void ShellHost::showProgress(const QString& message)
{
    windows_.showProgress(message);
}

void ShellHost::requestRestart()
{
    restartSimulation();
}

void ShellHost::relayoutMemoryWindows()
{
    windows_.monitor().setDumpWindowMode(-1);
}

void ShellHost::hideMemoryReadWindow()
{
    windows_.monitor().hideMemoryReadWindow();
}

QWidget* ShellHost::boardWindow()
{
    return windows_.board().hardWindowIfExists();
}

void ShellHost::hideDumpSelector()
{
    windows_.monitor().hideDumpSelector();
}

void ShellHost::selectHintPage(int page)
{
    windows_.guidance().selectHintPage(page);
}

void ShellHost::showRegisterHint(const QString& name)
{
    windows_.guidance().showRegisterHint(name);
}

} // namespace korvid
