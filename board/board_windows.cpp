/*
 * Keeps one board window, one circuit-diagram window, one strobe window and one serial generator,
 * each created by its getter's factory lambda on first use and returned as the same window
 * afterwards. The IfExists getters never create a window. Windows report their going through
 * forget, and after that the set treats them as gone. setKAIROZU re-reads the configuration each
 * time it runs, so the shown diagram follows the board's present state.
 */
#include "board/board_windows.h"

#include <QMdiArea>
#include <QWidget>

#include "board/diagram_windows.h"
#include "board/hard_window.h"
#include "board/serial_generator.h"
#include "core/simulator.h"
#include "platform/qt/platform.h"
#include "resources/picture_files.h"
#include "winkit/bus_types.h"
#include "winkit/services.h"
#include "winkit/window_host.h"
#include "winkit/window_parts.h"

namespace korvid {

namespace {

// Twips in the client area.
constexpr int kDiagramLeft = 10000;
constexpr int kDiagramTop = 900;

// The duplex jumper value that counts as full duplex; any other value picks the half-duplex files.
constexpr std::uint8_t kFullDuplex = 0x10;

// The files of diagram d for the configuration as it stands (the overlay
// empty: none).
pictures::DiagramFileNames chooseDiagramFiles(const Simulator& s, int diagram)
{
    // Each flag is read fresh from the simulator, so calling this again after a jumper, CPU or
    // cascade change yields other file names.
    pictures::DiagramConfiguration configuration;
    configuration.fullDuplex = s.state.duplexJumper == kFullDuplex;
    configuration.wideBus = !isEightBitBus(s.settings.cpuType);
    configuration.cascade = s.board.cascadePlugged;
    configuration.ios = s.settings.board4IOS;
    return pictures::chooseCircuitDiagram(diagram, configuration);
}

} // namespace

BoardWindows::BoardWindows(Simulator& sim, WindowHost& host) : sim_(sim), host_(host) {}

BoardWindows::~BoardWindows()
{
    serial_.destroy();
    strobe_.destroy();
    diagram_.destroy();
    // Unlike destroyHardWindow, this teardown does not call closeBeep.
    hard_.destroy();
}

// ---------------------------------------------------------------------------
// The board window

HardWindow* BoardWindows::hardWindow()
{
    return hard_.get([this] { return new HardWindow(sim_, host_, *this, host_.clientArea()); });
}

HardWindow* BoardWindows::hardWindowIfExists() const
{
    return hard_.ifExists();
}

void BoardWindows::destroyHardWindow()
{
    // The beep's sound goes with the window.
    if (hard_.exists()) {
        hard_.destroy();
        // The beep is closed only when a window was actually destroyed, so a second call does
        // nothing at all.
        host_.services().closeBeep();
    }
}

// ---------------------------------------------------------------------------
// The circuit-diagram window

void BoardWindows::setKAIROZU(int diagram)
{
    // An out-of-range number returns before any window is created and leaves currentDiagram_
    // unchanged.
    if (diagram < 0 || diagram > 4)
        return;
    const pictures::DiagramFileNames files = chooseDiagramFiles(sim_, diagram);
    DiagramWindow* w =
        diagram_.get([this] { return new DiagramWindow(host_, *this, host_.clientArea()); });
    w->showDiagram(files.main, files.overlay);
    // changeKAIROZU compares its argument against this value to decide whether to redraw.
    currentDiagram_ = diagram;

    // Back at its place, also after the learner moved it, in front and the
    // active child window: also when it was open already (a double-click on
    // the board has just made the board window the active one).
    w->move(px(kDiagramLeft), px(kDiagramTop));
    w->show();
    w->raise();
    // mdiArea() is null when the constructor was given no QMdiArea and only set a parent, so
    // activation is skipped then.
    if (QMdiArea* area = w->mdiArea())
        area->setActiveSubWindow(w);
}

void BoardWindows::changeKAIROZU(int diagram)
{
    DiagramWindow* w = diagram_.ifExists();
    // For example, with diagram 1 shown, changeKAIROZU(1) after a duplex change re-reads the files
    // and moves the window back to its place; changeKAIROZU(2) does nothing.
    if (w && !w->isHidden() && diagram == currentDiagram_)
        setKAIROZU(diagram);
}

void BoardWindows::hideKAIROZU()
{
    if (DiagramWindow* w = diagram_.ifExists())
        w->hide();
}

DiagramWindow* BoardWindows::diagramWindowIfExists() const
{
    return diagram_.ifExists();
}

std::filesystem::path BoardWindows::diagramFolder() const
{
    // An empty stored path, including one set explicitly, falls back to the folder beside the
    // program.
    return diagramFolder_.empty() ? platform::programFolder() / "Kairozu" : diagramFolder_;
}

// ---------------------------------------------------------------------------
// The strobe explanation window

StrobeWindow* BoardWindows::strobeWindow()
{
    // The parent is the main frame when there is one, so this window is top-level rather than a
    // child in the client area.
    return strobe_.get([this] { return new StrobeWindow(*this, host_.mainFrameIfAny()); });
}

StrobeWindow* BoardWindows::strobeWindowIfExists() const
{
    return strobe_.ifExists();
}

bool BoardWindows::strobeWindowShown() const
{
    return strobe_.shown();
}

// ---------------------------------------------------------------------------
// The serial generator

SerialGenerator* BoardWindows::serialGenerator()
{
    return serial_.get([this] { return new SerialGenerator(sim_, *this, host_.mainFrameIfAny()); });
}

SerialGenerator* BoardWindows::serialGeneratorIfExists() const
{
    return serial_.ifExists();
}

// ---------------------------------------------------------------------------

QList<QWidget*> BoardWindows::windows() const
{
    // Only existing windows are listed, always in the order board, diagram, strobe, serial; the
    // list is empty when none exist.
    QList<QWidget*> list;
    if (HardWindow* w = hard_.ifExists())
        list << w;
    if (DiagramWindow* w = diagram_.ifExists())
        list << w;
    if (StrobeWindow* w = strobe_.ifExists())
        list << w;
    if (SerialGenerator* w = serial_.ifExists())
        list << w;
    return list;
}

void BoardWindows::forget(const HardWindow* w)
{
    hard_.forget(w);
}

void BoardWindows::forget(const DiagramWindow* w)
{
    diagram_.forget(w);
}

void BoardWindows::forget(const StrobeWindow* w)
{
    strobe_.forget(w);
}

void BoardWindows::forget(const SerialGenerator* w)
{
    serial_.forget(w);
}

} // namespace korvid
