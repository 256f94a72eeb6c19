/*
 * Gives WindowHost default bodies, which windowHost() uses whenever no host has been installed.
 * Its main frame is a plain window built on first use, holding a client area and six hidden tool
 * labels. Its engine view draws nothing, and the asks between windows do nothing. setWindowHost
 * installs another host, and passing null returns to these defaults.
 */
#include "winkit/window_host.h"

#include <QLabel>
#include <QMdiArea>
#include <QPointer>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>

#include <array>

#include "core/simulator_view.h"

namespace korvid {

namespace {

// The host set by setWindowHost; while null, windowHost() returns its own built-in host.
WindowHost* g_installed = nullptr;

// The stand-in's frame: a plain window whose client area fills it, and the
// tool labels, hidden, that the windows set their cursors on.
class BareFrame : public QWidget {
public:
    BareFrame()
    {
        area = new QMdiArea(this);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(area);
        // One hidden label, owned by the frame, for each of the six Tool values.
        for (QLabel*& label : labels) {
            label = new QLabel(this);
            label->hide();
        }
        resize(1024, 768);
    }

    QMdiArea* area = nullptr;
    std::array<QLabel*, 6> labels{};
};

// Held through a QPointer, so a frame deleted elsewhere reads null and bareFrame() builds a fresh
// one at its next call.
QPointer<BareFrame> g_bareFrame;

BareFrame* bareFrame()
{
    if (!g_bareFrame)
        g_bareFrame = new BareFrame;
    return g_bareFrame;
}

} // namespace

QWidget* WindowHost::mainFrame()
{
    return bareFrame();
}

bool WindowHost::mainFrameExists()
{
    return !g_bareFrame.isNull();
}

QMdiArea* WindowHost::clientArea()
{
    return bareFrame()->area;
}

QLabel* WindowHost::toolLabel(Tool which)
{
    // Tool's values index the labels in declaration order, 0 to 5; at() throws std::out_of_range
    // past them.
    return bareFrame()->labels.at(static_cast<std::size_t>(which));
}

QWidget* WindowHost::mainFrameIfAny()
{
    // Checks existence first, so this never creates the frame, unlike mainFrame().
    return mainFrameExists() ? mainFrame() : nullptr;
}

SimulatorView& WindowHost::engineView()
{
    // One view for the whole program, built on the first call.
    static SimulatorView drawsNothing;
    return drawsNothing;
}

void WindowHost::showProgress(const QString&) {}
void WindowHost::requestRestart() {}
void WindowHost::relayoutMemoryWindows() {}
void WindowHost::hideMemoryReadWindow() {}
void WindowHost::resetMemoryReadWindow() {}
QWidget* WindowHost::boardWindow()
{
    return nullptr;
}
void WindowHost::hideDumpSelector() {}
void WindowHost::selectHintPage(int) {}
void WindowHost::showRegisterHint(const QString&) {}

WindowHost& windowHost()
{
    static WindowHost standIn;
    // Read on every call, so a host installed later applies to every later caller.
    return g_installed ? *g_installed : standIn;
}

void setWindowHost(WindowHost* host)
{
    g_installed = host;
}

} // namespace korvid
