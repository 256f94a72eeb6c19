#pragma once

// The guidance windows: the settings window frmDefault, the register hint
// window frmHint, the tour list frmNaviList and the tour player
// frmNavigation, with the navigator index the tour list and the player read.
// The set owns the windows and is the only way to reach them: it creates
// each window on first use, handing it what it uses (the simulator, the
// window host, the set itself where the window opens a sibling or reads the
// index). A window tells its set when it goes (forget), from its close
// handling and its destructor.

#include <QList>
#include <QString>
#include <QVector>

#include <functional>
#include <utility>

#include "guidance/navigator.h"
#include "guidance/small_text_file.h"
#include "winkit/single_window.h"

class QWidget;

namespace korvid {

class DefaultWindow;
class HintWindow;
class NaviListWindow;
class NavigationWindow;
class Simulator;
class WindowHost;

class GuidanceWindows {
public:
    GuidanceWindows(Simulator& sim, WindowHost& host);
    // Destroys the windows that still exist.
    ~GuidanceWindows();
    GuidanceWindows(const GuidanceWindows&) = delete;
    GuidanceWindows& operator=(const GuidanceWindows&) = delete;

    // -- The settings window: created hidden on first use, a top-level
    // window without owner, its controls filled from the settings file; the
    // title-bar close destroys it.
    DefaultWindow* defaultWindow();
    DefaultWindow* defaultWindowIfExists() const;
    bool defaultWindowShown() const;
    // Destroys the window, when it exists; no close handling runs.
    void destroyDefaultWindow();

    // -- The register hint window: created hidden on first use in the
    // host's client area (the main window first), its pages read from the
    // hint folder; the title-bar close only hides it.
    HintWindow* hintWindow();
    HintWindow* hintWindowIfExists() const;
    bool hintWindowShown() const;
    // Selects the hint page (tab) of that index when the window is shown;
    // an index outside the pages changes nothing.
    void selectHintPage(int index);
    // Selects the first page whose caption, trimmed, contains the
    // register's name, when the window is shown, and lets pending events
    // run so that it repaints. No caption containing it leaves the current
    // page.
    void showRegisterHint(const QString& name);

    // -- The navigator index: no tours until it is loaded; read once at
    // start-up, a restart keeps it.

    // Reads the index of the navigator folder beside the program (shows
    // its progress text).
    void loadNaviIndex();
    // Reads the index of the navigator folder `folder` (ending in a
    // separator) instead, without a progress text.
    void loadNaviIndexFrom(const QString& folder);
    // The navigator folder, ending in a separator.
    const QString& naviDir() const { return navi_.dir; }
    // The tours, from element 1 on; element 0 exists and stays empty.
    const QVector<NaviEntry>& naviIndex() const { return navi_.entries; }
    // How the index read (guidance/navigator.h).
    SmallTextFile::Status naviIndexStatus() const { return navi_.status; }

    // -- The tour list: created hidden on first use, its list filled from
    // the index; the title-bar close destroys it.
    NaviListWindow* naviListWindow();
    NaviListWindow* naviListWindowIfExists() const;
    bool naviListWindowShown() const;
    // Destroys the window, when it exists; no close handling runs.
    void destroyNaviListWindow();
    // How the tour list refuses a tour whose script cannot be read: it gets
    // the list window, the title and the text. The program's message box
    // (NaviListWindow::systemRefusal) unless another one is set (tests
    // answer without a modal loop).
    using Refusal = std::function<void(QWidget* parent, const QString& title, const QString& text)>;
    void setTourRefusal(Refusal refusal) { refusal_ = std::move(refusal); }
    void refuseTour(QWidget* list, const QString& title, const QString& text) const;
    // The player's "to Menu List": shows the tour list modally where it was
    // last placed (at the bottom right of the screen when it is new) and
    // returns when it closes.
    void openNaviListFromPlayer();

    // -- The tour player: created hidden on first use; "Navi 終了" and the
    // title-bar close destroy it.
    NavigationWindow* navigationWindow();
    NavigationWindow* navigationWindowIfExists() const;

    // The windows of the set that exist.
    QList<QWidget*> windows() const;

    // For the windows' close handling and destructors: from here on the
    // window is gone for every caller, though it may be deleted a little
    // later.
    void forget(const DefaultWindow* w);
    void forget(const HintWindow* w);
    void forget(const NaviListWindow* w);
    void forget(const NavigationWindow* w);

private:
    Simulator& sim_;
    WindowHost& host_;
    SingleWindow<DefaultWindow> default_;
    SingleWindow<HintWindow> hint_;
    SingleWindow<NaviListWindow> naviList_;
    SingleWindow<NavigationWindow> navigation_;
    NaviIndex navi_;
    Refusal refusal_;
};

} // namespace korvid
