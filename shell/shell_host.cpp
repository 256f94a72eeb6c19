#include "shell/shell_host.h"

#include <QLabel>
#include <QMdiArea>

#include "board/hard_window.h"
#include "guidance/hint_window.h"
#include "monitor/dump_selector.h"
#include "monitor/memory_read_window.h"
#include "monitor/memory_window.h"
#include "shell/app.h"
#include "shell/main_window.h"
#include "shell/shell_view.h"

namespace korvid {

namespace {

class ShellHost : public WindowHost {
public:
    QWidget* mainFrame() override { return mainWindow(); }
    bool mainFrameExists() override { return mainWindowExists(); }
    QMdiArea* clientArea() override { return mainWindow()->mdiArea(); }

    QLabel* toolLabel(Tool which) override
    {
        MainWindow* main = mainWindow();
        switch (which) {
        case Tool::MemoryWindow: return main->lblMemoryWindow();
        case Tool::RegisterWindow: return main->lblRegisterWindow();
        case Tool::RegisterHint: return main->lblRegisterHint();
        case Tool::Version: return main->lblVersion();
        case Tool::Default: return main->lblDefault();
        case Tool::Navigator: return main->lblNagigator();
        }
        return nullptr;
    }

    SimulatorView& engineView() override { return shellView(); }
    void showProgress(const QString& message) override { showStartupProgress(message); }
    void requestRestart() override { restartSimulation(); }

    void relayoutMemoryWindows() override { setDumpWindowMode(-1); }
    void hideMemoryReadWindow() override { ::korvid::hideMemoryReadWindow(); }

    void resetMemoryReadWindow() override
    {
        if (memoryReadWindowShown())
            initReadMemory();
    }

    QWidget* boardWindow() override { return hardWindowExists() ? hardWindow() : nullptr; }
    void hideDumpSelector() override { ::korvid::hideDumpSelector(); }
    void selectHintPage(int page) override { ::korvid::selectHintPage(page); }
    void showRegisterHint(const QString& name) override { ::korvid::showRegisterHint(name); }
};

} // namespace

WindowHost& shellHost()
{
    static ShellHost host;
    return host;
}

} // namespace korvid
