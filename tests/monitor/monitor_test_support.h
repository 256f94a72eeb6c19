#pragma once

// Shared pieces of the monitor window tests: the main window shown with its
// tick stopped, the monitor's window set the test works with, the memory
// windows opened on a chosen bus type, real mouse moves and double-clicks on
// their cells, an answer to the modal write dialog while it is up, and a
// recording host that writes down what the windows ask of one another.
//
// The fixture builds a window set of its own (monitor()), on the program's
// main window: its windows ask through a recording host, which hands every
// ask on to the shell's host, the monitor's own asks to the fixture's set;
// the engine's refreshes reach the fixture's set too. A test about the
// program's wiring (the main window's tool labels, which open the program's
// monitor windows) works with the program's set instead
// (useProgramWindows()); nothing it does is recorded.

#include <QApplication>
#include <QLabel>
#include <QPoint>
#include <QTest>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/simulator.h"
#include "core/simulator_view.h"
#include "guidance/hint_window.h"
#include "monitor/dump_grid.h"
#include "monitor/memory_editor.h"
#include "monitor/memory_window.h"
#include "monitor/monitor_windows.h"
#include "shell/program_windows.h"
#include "shell/shell_test_support.h"
#include "support/modal_answerer.h"
#include "winkit/message_popup.h"
#include "winkit/recording_host.h"

namespace korvid::test {

// The host behind the fixture's recording host: the shell's host for the
// main window, the services and the other layers' windows; the monitor's
// own asks (the memory windows' layout, the read dialog, the selector) go
// to the fixture's set.
class MonitorFixtureHost : public WindowHost {
public:
    explicit MonitorFixtureHost(WindowHost& shell) : shell_(shell) {}
    void setMonitor(MonitorWindows& monitor) { monitor_ = &monitor; }

    QWidget* mainFrame() override { return shell_.mainFrame(); }
    QWidget* mainFrameIfAny() override { return shell_.mainFrameIfAny(); }
    QMdiArea* clientArea() override { return shell_.clientArea(); }
    void setToolWindowOpen(Tool which, bool open) override
    {
        shell_.setToolWindowOpen(which, open);
    }
    Services& services() override { return shell_.services(); }
    void showProgress(const QString& message) override { shell_.showProgress(message); }
    void requestRestart() override { shell_.requestRestart(); }

    void relayoutMemoryWindows() override { monitor_->setDumpWindowMode(-1); }
    void hideMemoryReadWindow() override { monitor_->hideMemoryReadWindow(); }
    QWidget* boardWindow() override { return shell_.boardWindow(); }
    void hideDumpSelector() override { monitor_->hideDumpSelector(); }
    void selectHintPage(int page) override { shell_.selectHintPage(page); }
    void showRegisterHint(const QString& name) override { shell_.showRegisterHint(name); }

private:
    WindowHost& shell_;
    MonitorWindows* monitor_ = nullptr;
};

// The engine's drawing while the fixture's set is in use: the board's to
// the shell's view, the refreshes to the fixture's set.
class MonitorFixtureView : public SimulatorView {
public:
    MonitorFixtureView(SimulatorView& shell, MonitorWindows& monitor)
        : shell_(shell), monitor_(monitor)
    {
    }

    void setScanLed(bool lit) override { shell_.setScanLed(lit); }
    void setChkLed(int led, bool lit) override { shell_.setChkLed(led, lit); }
    void setMonLed(int board, bool lit) override { shell_.setMonLed(board, lit); }
    void setSeLedOff(int station) override { shell_.setSeLedOff(station); }
    void setInterruptLamp(int picture, bool visible) override
    {
        shell_.setInterruptLamp(picture, visible);
    }
    void showSatelliteDO(int panel) override { shell_.showSatelliteDO(panel); }
    void showBoard4Outputs() override { shell_.showBoard4Outputs(); }
    void refreshAllMemoryWindows() override { monitor_.refreshAllMemoryWindows(); }
    void refreshRegisterWindow() override { monitor_.refreshRegisterWindow(); }

private:
    SimulatorView& shell_;
    MonitorWindows& monitor_;
};

class MonitorTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        MainWindow* main = shownMainWindow();
        main->move(0, 0);
        main->resize(1280, 1000);
        sim().chipMemoryShown.fill(0);
        sim().forceMemoryRefresh = false;
        // The fixture's windows ask through a recording host that hands
        // every ask on.
        fixtureHost_.emplace(programWindows().host());
        host_.emplace(*fixtureHost_);
        own_.emplace(sim(), *host_);
        fixtureHost_->setMonitor(*own_);
        view_.emplace(programWindows().view(), *own_);
        sim().setView(&*view_);
        monitor_ = &*own_;
    }
    void TearDown() override
    {
        // Windows closed meanwhile go before the set they tell.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        sim().setView(&programWindows().view());
        monitor_ = nullptr;
        own_.reset();
        view_.reset();
        host_.reset();
        fixtureHost_.reset();
        if (MessagePopup* popup = programWindows().services().popupIfExists())
            popup->hide();
        ShellTest::TearDown();
    }

    // The window set the test works with.
    MonitorWindows& monitor() { return *monitor_; }
    // From here on the test works with the program's set, whose windows
    // the main window's tool labels open (call it before any window is
    // made).
    void useProgramWindows()
    {
        monitor_ = &programWindows().monitor();
        sim().setView(&programWindows().view());
    }

    // What the fixture's windows asked of one another through the host
    // (handed on) since the last call.
    std::vector<std::string> asks() { return host_->take(); }
    RecordingHost& host() { return *host_; }

    // Window n opened on bus type cpuType, with every byte of its range
    // already drawn (nothing red).
    MemoryWindow* openDrawn(int n, int cpuType)
    {
        Simulator& s = sim();
        s.settings.cpuType = static_cast<std::int16_t>(cpuType);
        s.chipMemoryShown = s.chipMemory;
        monitor().openMemoryWindow(n);
        MemoryWindow* w = monitor().memoryWindow(n);
        QApplication::processEvents();
        return w;
    }

    DumpGrid* hexCells(int n) { return monitor().memoryWindow(n)->picture1(); }
    DumpGrid* asciiCells(int n) { return monitor().memoryWindow(n)->picture2(); }

    static QPoint centre(DumpGrid* panel, int cell) { return panel->cellRect(cell).center(); }

    static void moveTo(DumpGrid* panel, QPoint at) { QTest::mouseMove(panel, at); }

    // A user's double-click on a cell: press, release, the second press
    // (which gives the double-click) and its release.
    static void doubleClick(DumpGrid* panel, int cell)
    {
        const QPoint at = centre(panel, cell);
        QTest::mousePress(panel, Qt::LeftButton, {}, at);
        QTest::mouseRelease(panel, Qt::LeftButton, {}, at);
        QTest::mouseDClick(panel, Qt::LeftButton, {}, at);
        QTest::mouseRelease(panel, Qt::LeftButton, {}, at);
    }

    // Double-clicks the cell; while the write dialog is up (modal and active), act runs
    // on it, and the dialog is cancelled afterwards when act left it open.
    // Returns whether the dialog came up.
    bool doubleClickAndAnswer(DumpGrid* panel, int cell,
                              const std::function<void(MemoryEditor&)>& act = {})
    {
        return answerWriteDialog<MemoryEditor>([this] { return monitor().memoryEditorIfExists(); },
                                               [&] { doubleClick(panel, cell); }, act);
    }

    // Runs open, which brings a write dialog up modally; while the dialog is
    // up (modal and active) act runs on it, and the dialog is cancelled
    // afterwards ("Cancel") when act left it open. Returns whether the
    // dialog came up.
    template <typename Editor>
    static bool answerWriteDialog(const typename ModalAnswerer<Editor>::Find& find,
                                  const std::function<void()>& open,
                                  const std::function<void(Editor&)>& act)
    {
        ModalAnswerer<Editor> answerer(
            find,
            [&](Editor& editor) {
                if (act)
                    act(editor);
                if (editor.isVisible())
                    QTest::mouseClick(editor.cmdAction(1), Qt::LeftButton);
            },
            ModalAnswerer<Editor>::Times::Once, ModalAnswerer<Editor>::Up::ModalAndActive);
        open();
        answerer.stop();
        // The window manager's part: the main window is active again once
        // the dialog has gone.
        programWindows().mainWindow()->activateWindow();
        QApplication::processEvents();
        return answerer.answers() > 0;
    }

    // The popup's text while it is shown, else an empty text.
    static QString popupText()
    {
        MessagePopup* popup = programWindows().services().popupIfExists();
        return popup && popup->isVisible() ? popup->lblMessage()->text() : QString();
    }

    static void setScanning(bool on) { sim().board.scanLedOn = on; }

private:
    std::optional<MonitorFixtureHost> fixtureHost_;
    std::optional<RecordingHost> host_;
    std::optional<MonitorWindows> own_;
    std::optional<MonitorFixtureView> view_;
    MonitorWindows* monitor_ = nullptr;
};

} // namespace korvid::test
