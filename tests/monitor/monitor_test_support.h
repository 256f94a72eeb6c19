#pragma once

// Shared pieces of the memory window and memory write dialog tests: the
// main window shown with its tick stopped, the memory windows opened on a
// chosen bus type, real mouse moves and double-clicks on their cells, an
// answer to the modal write dialog while it is up, and a recording host
// that writes down what the windows ask of one another.

#include <QApplication>
#include <QLabel>
#include <QPoint>
#include <QTest>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/simulator.h"
#include "guidance/hint_window.h"
#include "monitor/dump_grid.h"
#include "monitor/memory_editor.h"
#include "monitor/memory_window.h"
#include "shell/shell_test_support.h"
#include "support/modal_answerer.h"
#include "winkit/message_popup.h"
#include "winkit/legacy_access.h"
#include "winkit/recording_host.h"
#include "shell/program_windows.h"

namespace korvid::test {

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
        // The monitor windows ask through the host installed for them: a
        // recording one that hands every ask on to the shell's.
        host_.emplace(programWindows().host());
        installLegacyAccess(sim(), *host_);
    }
    void TearDown() override
    {
        installLegacyAccess(sim(), programWindows().host());
        host_.reset();
        if (MessagePopup* popup = programWindows().services().popupIfExists())
            popup->hide();
        ShellTest::TearDown();
    }

    // What the windows asked of one another through the host (handed on to
    // the shell's) since the last call.
    std::vector<std::string> asks() { return host_->take(); }
    RecordingHost& host() { return *host_; }

    // Window n opened on bus type cpuType, with every byte of its range
    // already drawn (nothing red).
    MemoryWindow* openDrawn(int n, int cpuType)
    {
        Simulator& s = sim();
        s.settings.cpuType = static_cast<std::int16_t>(cpuType);
        s.chipMemoryShown = s.chipMemory;
        openMemoryWindow(n);
        MemoryWindow* w = memoryWindow(n);
        QApplication::processEvents();
        return w;
    }

    static DumpGrid* hexCells(int n) { return memoryWindow(n)->picture1(); }
    static DumpGrid* asciiCells(int n) { return memoryWindow(n)->picture2(); }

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
        return answerWriteDialog<MemoryEditor>(
            [] { return memoryEditorExists() ? memoryEditor() : nullptr; },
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
    std::optional<RecordingHost> host_;
};

} // namespace korvid::test
