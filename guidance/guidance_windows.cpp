/*
 * Creates each guidance window on first use through its SingleWindow holder, answers whether it
 * exists or is shown, and destroys it on request or when the set goes. The windows reach their
 * siblings and the navigator index through this set, and report their own going through forget.
 * The set also holds the index read at start-up and the callback that refuses an unreadable tour.
 * openNaviListFromPlayer runs the tour list modally and marks the navigator tool open around that
 * loop.
 */
#include "guidance/guidance_windows.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTabBar>
#include <QWidget>

#include "guidance/default_window.h"
#include "guidance/hint_window.h"
#include "guidance/navi_list.h"
#include "guidance/navigation_window.h"
#include "platform/qt/platform.h"
#include "winkit/program.h"
#include "winkit/window_host.h"
#include "winkit/window_parts.h"

namespace korvid {

// refusal_ starts as the program's message box until setTourRefusal replaces it.
GuidanceWindows::GuidanceWindows(Simulator& sim, WindowHost& host)
    : sim_(sim), host_(host), refusal_(&NaviListWindow::systemRefusal)
{
}

GuidanceWindows::~GuidanceWindows()
{
    // Each window still held is destroyed here, player first, before the holders themselves go.
    navigation_.destroy();
    naviList_.destroy();
    hint_.destroy();
    default_.destroy();
}

// ---------------------------------------------------------------------------
// The settings window

DefaultWindow* GuidanceWindows::defaultWindow()
{
    // The factory runs only when no window is held; later calls return the same window.
    return default_.get([this] { return new DefaultWindow(sim_, host_, *this); });
}

DefaultWindow* GuidanceWindows::defaultWindowIfExists() const
{
    return default_.ifExists();
}

bool GuidanceWindows::defaultWindowShown() const
{
    return default_.shown();
}

void GuidanceWindows::destroyDefaultWindow()
{
    default_.destroy();
}

// ---------------------------------------------------------------------------
// The register hint window

HintWindow* GuidanceWindows::hintWindow()
{
    // The window is placed in the host's client area when it is made.
    return hint_.get([this] { return new HintWindow(host_, *this, host_.clientArea()); });
}

HintWindow* GuidanceWindows::hintWindowIfExists() const
{
    return hint_.ifExists();
}

bool GuidanceWindows::hintWindowShown() const
{
    return hint_.shown();
}

void GuidanceWindows::selectHintPage(int index)
{
    // Returning while the window is hidden keeps hintWindow() below from creating a window just to
    // select a page.
    if (!hintWindowShown())
        return;
    QTabBar* tabs = hintWindow()->tabHint();
    // An index of -1 or of count() and above is ignored.
    if (index >= 0 && index < tabs->count())
        tabs->setCurrentIndex(index);
}

void GuidanceWindows::showRegisterHint(const QString& name)
{
    if (!hintWindowShown())
        return;
    QTabBar* tabs = hintWindow()->tabHint();
    for (int i = 0; i < tabs->count(); ++i) {
        // This is a substring match on the trimmed caption, so the first caption containing the
        // name wins: with "R10" before "R1", name "R1" selects "R10".
        if (tabs->tabText(i).trimmed().contains(name)) {
            tabs->setCurrentIndex(i);
            // Pending events run so that the new page paints before the caller goes on.
            QApplication::processEvents();
            return;
        }
    }
}

// ---------------------------------------------------------------------------
// The navigator index

void GuidanceWindows::loadNaviIndex()
{
    // The progress text is shown before the read, which may take a while.
    host_.showProgress(QStringLiteral("ナビゲーションウィンドウ設定中です。"));
    loadNaviIndexFrom(programNaviFolder());
}

void GuidanceWindows::loadNaviIndexFrom(const QString& folder)
{
    // The whole index, its folder and its read status are replaced together.
    navi_ = readNaviIndex(folder);
}

// ---------------------------------------------------------------------------
// The tour list

NaviListWindow* GuidanceWindows::naviListWindow()
{
    return naviList_.get([this] { return new NaviListWindow(sim_, host_, *this); });
}

NaviListWindow* GuidanceWindows::naviListWindowIfExists() const
{
    return naviList_.ifExists();
}

bool GuidanceWindows::naviListWindowShown() const
{
    return naviList_.shown();
}

void GuidanceWindows::destroyNaviListWindow()
{
    naviList_.destroy();
}

void GuidanceWindows::refuseTour(QWidget* list, const QString& title, const QString& text) const
{
    // An empty Refusal set through setTourRefusal makes a refusal do nothing.
    if (refusal_)
        refusal_(list, title, text);
}

void GuidanceWindows::openNaviListFromPlayer()
{
    // Whether the list existed is taken before naviListWindow() may create it, so only a new list
    // is moved to the corner.
    const bool placed = naviList_.exists();
    // The QPointer becomes null if the list is deleted, for example by its title-bar close during
    // exec.
    QPointer<NaviListWindow> list = naviListWindow();
    if (!placed)
        placeAtScreenBottomRight(list);
    // While the list is up the tool label shows no double-click cursor, as
    // when the label opened it.
    host_.setToolWindowOpen(Tool::Navigator, true);
    list->exec();
    // After an exit request during the modal loop, the tool state is left as it is.
    if (!exitRequested)
        host_.setToolWindowOpen(Tool::Navigator, false);
}

// ---------------------------------------------------------------------------
// The tour player

NavigationWindow* GuidanceWindows::navigationWindow()
{
    return navigation_.get([this] { return new NavigationWindow(*this); });
}

NavigationWindow* GuidanceWindows::navigationWindowIfExists() const
{
    return navigation_.ifExists();
}

// ---------------------------------------------------------------------------

QList<QWidget*> GuidanceWindows::windows() const
{
    // Only the windows that exist are listed, in the order settings, hint, list, player.
    QList<QWidget*> list;
    if (DefaultWindow* w = default_.ifExists())
        list << w;
    if (HintWindow* w = hint_.ifExists())
        list << w;
    if (NaviListWindow* w = naviList_.ifExists())
        list << w;
    if (NavigationWindow* w = navigation_.ifExists())
        list << w;
    return list;
}

void GuidanceWindows::forget(const DefaultWindow* w)
{
    // The holder drops the window, so later calls create a new one; deleting it is left to the
    // window.
    default_.forget(w);
}

void GuidanceWindows::forget(const HintWindow* w)
{
    hint_.forget(w);
}

void GuidanceWindows::forget(const NaviListWindow* w)
{
    naviList_.forget(w);
}

void GuidanceWindows::forget(const NavigationWindow* w)
{
    navigation_.forget(w);
}

} // namespace korvid
