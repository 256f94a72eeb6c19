/*
 * Keeps one lazily created instance of each monitor window in a SingleWindow slot and routes every
 * create, open, refresh, hide and destroy request through that slot. Each getter hands its slot a
 * lambda that builds the window with the simulator, the host and this set, parented to the main
 * frame or to the client area; the IfExists calls only look and never create. Windows report their
 * going through forget, so later calls find an empty slot and the next getter builds a fresh
 * window. Memory-window calls take a number and do nothing, or return nullptr, outside 0 to
 * kMemoryWindowCount-1.
 */
#include "monitor/monitor_windows.h"

#include <QApplication>
#include <QMdiArea>
#include <QWidget>

#include <cstdint>

#include "core/host_bus.h"
#include "core/simulator.h"
#include "monitor/dump_selector.h"
#include "monitor/memory_editor.h"
#include "monitor/memory_read_window.h"
#include "monitor/memory_window.h"
#include "monitor/register_editor.h"
#include "monitor/register_window.h"
#include "winkit/services.h"
#include "winkit/window_host.h"

namespace korvid {

MonitorWindows::MonitorWindows(Simulator& sim, WindowHost& host) : sim_(sim), host_(host) {}

MonitorWindows::~MonitorWindows()
{
    // The dialogs and the selector are destroyed first, then the memory windows, and the register
    // window last.
    selector_.destroy();
    memoryRead_.destroy();
    registerEditor_.destroy();
    memoryEditor_.destroy();
    for (SingleWindow<MemoryWindow>& w : memory_)
        w.destroy();
    register_.destroy();
}

// ---------------------------------------------------------------------------
// The register window

RegisterWindow* MonitorWindows::registerWindow()
{
    // The lambda runs only when the slot is empty. The register window is parented to the main
    // frame, not placed in the client area like the memory windows.
    return register_.get(
        [this] { return new RegisterWindow(sim_, host_, *this, host_.mainFrame()); });
}

RegisterWindow* MonitorWindows::registerWindowIfExists() const
{
    return register_.ifExists();
}

bool MonitorWindows::registerWindowShown() const
{
    return register_.shown();
}

void MonitorWindows::destroyRegisterWindow()
{
    // Closed first, so that its close handling runs (the tool label gets its
    // click cursor back), then deleted at once rather than later.
    if (RegisterWindow* w = register_.ifExists()) {
        w->close();
        register_.forget(w);
        delete w;
    }
}

void MonitorWindows::hideRegisterWindow()
{
    if (RegisterWindow* w = register_.ifExists())
        w->hide();
    host_.setToolWindowOpen(Tool::RegisterWindow, false);
}

void MonitorWindows::refreshRegisterWindow()
{
    if (RegisterWindow* w = register_.ifExists())
        w->refresh();
}

// ---------------------------------------------------------------------------
// The memory windows

MemoryWindow* MonitorWindows::memoryWindow(int number)
{
    // A number outside 0 to 2 returns nullptr without creating anything.
    if (!validNumber(number))
        return nullptr;
    // The captured number becomes the window's own number, which sets its address range and its
    // fixed place.
    return memory_[static_cast<std::size_t>(number)].get([this, number] {
        return new MemoryWindow(sim_, host_, *this, number, host_.clientArea());
    });
}

MemoryWindow* MonitorWindows::memoryWindowIfExists(int number) const
{
    return validNumber(number) ? memory_[static_cast<std::size_t>(number)].ifExists() : nullptr;
}

void MonitorWindows::destroyMemoryWindow(int number)
{
    if (validNumber(number))
        memory_[static_cast<std::size_t>(number)].destroy();
}

void MonitorWindows::refreshMemoryWindow(int number)
{
    if (MemoryWindow* w = memoryWindowIfExists(number))
        w->refresh();
}

void MonitorWindows::refreshAllMemoryWindows()
{
    // Each of the three slots is tried; refreshMemoryWindow skips a window that does not exist,
    // and refresh itself does nothing while the window is hidden.
    for (int n = 0; n < kMemoryWindowCount; ++n)
        refreshMemoryWindow(n);
}

void MonitorWindows::setDumpWindowMode(int number)
{
    const int cpuType = sim_.settings.cpuType;
    const bool bigEndian = isBigEndianBus(cpuType);
    // Bus types 0 and 2 give word view (1); every other type gives byte view (0). For example,
    // cpuType 1 yields 0.
    const std::int16_t view = cpuType == 0 || cpuType == 2 ? 1 : 0;
    for (int n = 0; n < kMemoryWindowCount; ++n) {
        // -1 matches all three windows and any other number matches only that window; an
        // out-of-range number matches none, yet the forced redraw below still runs.
        if (number != -1 && number != n)
            continue;
        MemoryWindow* w = memoryWindowIfExists(n);
        if (!w)
            continue;
        w->piMode = view; // also while hidden; the layout waits for the opening
        // layOut acts only on a shown window, so a hidden one keeps the piMode set above until it
        // is opened.
        w->layOut(bigEndian);
    }
    // The flag is raised only for this one pass, so every byte of each shown window is redrawn. It
    // is then cleared, so later refreshes draw only the bytes that changed.
    sim_.forceMemoryRefresh = true;
    refreshAllMemoryWindows();
    sim_.forceMemoryRefresh = false;
}

void MonitorWindows::openMemoryWindow(int number)
{
    MemoryWindow* w = memoryWindow(number);
    if (!w)
        return;
    // A window that is already shown keeps its place; it is only activated in its MDI area and
    // given focus.
    if (w->isVisible()) {
        if (QMdiArea* area = w->mdiArea())
            area->setActiveSubWindow(w);
        w->setFocus();
    } else {
        // A hidden window, including one just created, is moved to its fixed place before it is
        // shown. The word layout applied here is then replaced by setDumpWindowMode below, which
        // lays the window out for the bus type's view.
        w->move(MemoryWindow::fixedPlace(number));
        w->show();
        w->setWordLayout();
        w->raise();
        w->repaint();
    }
    setDumpWindowMode(number);
    refreshMemoryWindow(number);
    // Pending events, painting among them, run before the call returns.
    QApplication::processEvents();
}

// ---------------------------------------------------------------------------
// The write dialogs

MemoryEditor* MonitorWindows::memoryEditor()
{
    return memoryEditor_.get(
        [this] { return new MemoryEditor(sim_, host_, *this, host_.mainFrameIfAny()); });
}

MemoryEditor* MonitorWindows::memoryEditorIfExists() const
{
    return memoryEditor_.ifExists();
}

void MonitorWindows::openMemoryEditor(MemoryWindow* window, int index, int cellLeft)
{
    // A null window opens nothing. The editor is created on first use, and open returns only after
    // the dialog has closed.
    if (!window)
        return;
    memoryEditor()->open(window, index, cellLeft);
}

RegisterEditor* MonitorWindows::registerEditor()
{
    return registerEditor_.get(
        [this] { return new RegisterEditor(sim_, host_, *this, host_.mainFrameIfAny()); });
}

RegisterEditor* MonitorWindows::registerEditorIfExists() const
{
    return registerEditor_.ifExists();
}

void MonitorWindows::openRegisterEditor(RegisterWindow* window, const QString& name, int row,
                                        double top, int half)
{
    // The refusal check comes before the row check. A refused register shows only the popup text
    // and opens nothing.
    const RegisterRefusal refusal = registerWriteRefusal(sim_, RegisterEditor::registerOfRow(row));
    if (refusal != RegisterRefusal::None) {
        host_.services().showMessage(RegisterEditor::refusalText(refusal));
        return;
    }
    if (row < 1 || row > kRegisterRows)
        return;
    bool ok = false;
    // The name's address text is read as hexadecimal.
    const int address = registerAddress(name).toInt(&ok, 16);
    if (!ok)
        return; // not one of the eight names

    // The hint window is asked for the page first, because open below runs the dialog modally and
    // does not return until it closes.
    host_.showRegisterHint(name);
    registerEditor()->open(window, name, address, row, top, half);
}

// ---------------------------------------------------------------------------
// The memory read dialog

MemoryReadWindow* MonitorWindows::memoryReadWindow()
{
    return memoryRead_.get(
        [this] { return new MemoryReadWindow(sim_, host_, *this, host_.mainFrameIfAny()); });
}

MemoryReadWindow* MonitorWindows::memoryReadWindowIfExists() const
{
    return memoryRead_.ifExists();
}

bool MonitorWindows::memoryReadWindowShown() const
{
    return memoryRead_.shown();
}

void MonitorWindows::hideMemoryReadWindow()
{
    if (MemoryReadWindow* w = memoryRead_.ifExists())
        w->hide();
}

void MonitorWindows::resetMemoryReadWindow()
{
    // shown() is tested first, so ifExists() is dereferenced only when the dialog exists.
    if (memoryRead_.shown())
        memoryRead_.ifExists()->initReadMemory();
}

// ---------------------------------------------------------------------------
// The memory window selector

DumpSelector* MonitorWindows::dumpSelector()
{
    return selector_.get(
        [this] { return new DumpSelector(sim_, host_, *this, host_.clientArea()); });
}

DumpSelector* MonitorWindows::dumpSelectorIfExists() const
{
    return selector_.ifExists();
}

bool MonitorWindows::dumpSelectorShown() const
{
    return selector_.shown();
}

void MonitorWindows::hideDumpSelector()
{
    // Only hidden: the selector stays for its next use.
    if (DumpSelector* w = selector_.ifExists())
        w->hide();
}

// ---------------------------------------------------------------------------

QList<QWidget*> MonitorWindows::windows() const
{
    // The list order is the register window, the memory windows by number, the two write dialogs,
    // the read dialog, then the selector.
    QList<QWidget*> list;
    if (RegisterWindow* w = register_.ifExists())
        list << w;
    for (const SingleWindow<MemoryWindow>& m : memory_) {
        if (MemoryWindow* w = m.ifExists())
            list << w;
    }
    if (MemoryEditor* w = memoryEditor_.ifExists())
        list << w;
    if (RegisterEditor* w = registerEditor_.ifExists())
        list << w;
    if (MemoryReadWindow* w = memoryRead_.ifExists())
        list << w;
    if (DumpSelector* w = selector_.ifExists())
        list << w;
    return list;
}

void MonitorWindows::forget(const RegisterWindow* w)
{
    register_.forget(w);
}

void MonitorWindows::forget(const MemoryWindow* w)
{
    // The pointer is offered to each of the three slots, since the pointer alone does not tell
    // which number holds it.
    for (SingleWindow<MemoryWindow>& m : memory_)
        m.forget(w);
}

void MonitorWindows::forget(const MemoryEditor* w)
{
    memoryEditor_.forget(w);
}

void MonitorWindows::forget(const RegisterEditor* w)
{
    registerEditor_.forget(w);
}

void MonitorWindows::forget(const MemoryReadWindow* w)
{
    memoryRead_.forget(w);
}

void MonitorWindows::forget(const DumpSelector* w)
{
    selector_.forget(w);
}

} // namespace korvid
