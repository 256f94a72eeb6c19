/*
 * Owns and wires together the shell's window objects and the simulator's view. The constructor
 * builds the host first, then the services, window sets and view that refer to it, and points the
 * simulator at the view. The destructor takes the window sets and windows down and unhooks the
 * view. Single windows are made on first use through their factories, and the start-up window's
 * progress steps are counted here whether or not that window exists.
 */
#include "shell/program_windows.h"

#include <QLabel>

#include <algorithm>

#include "core/simulator.h"
#include "platform/qt/platform.h"
#include "shell/main_window.h"
#include "shell/shell_host.h"
#include "shell/shell_view.h"
#include "shell/version_window.h"
#include "winkit/dialog.h"
#include "winkit/message_popup.h"

namespace korvid {

namespace {

// Progress texts are centred in a line of this many full-width characters.
constexpr int kProgressLineChars = 33;
constexpr int kProgressSteps = 8;

} // namespace

// Members are built in declaration order, so host_ must precede services_ and the window sets, and
// board_ and monitor_ must precede view_, which keeps references to them.
ProgramWindows::ProgramWindows(Simulator& sim)
    : sim_(sim), host_(std::make_unique<ShellHost>(*this)),
      services_(std::make_unique<Services>(*host_)),
      board_(std::make_unique<BoardWindows>(sim, *host_)),
      monitor_(std::make_unique<MonitorWindows>(sim, *host_)),
      guidance_(std::make_unique<GuidanceWindows>(sim, *host_)),
      view_(std::make_unique<ShellView>(*board_, *monitor_)),
      exitQuestion_(&MainWindow::systemExitQuestion)
{
    sim_.setView(view_.get());
}

ProgramWindows::~ProgramWindows()
{
    board_.reset();
    monitor_.reset();
    guidance_.reset();
    version_.destroy();
    main_.destroy();
    // The view is cleared only while the simulator still uses this one, so a view set elsewhere
    // stays. Otherwise the simulator would keep a pointer to view_, which is destroyed with the
    // members.
    if (sim_.view() == view_.get())
        sim_.setView(nullptr);
}

WindowHost& ProgramWindows::host() const
{
    return *host_;
}

SimulatorView& ProgramWindows::view() const
{
    return *view_;
}

MainWindow* ProgramWindows::mainWindow()
{
    return main_.get([this] { return new MainWindow(*this); });
}

MainWindow* ProgramWindows::mainWindowIfExists() const
{
    return main_.ifExists();
}

VersionWindow* ProgramWindows::versionWindow()
{
    return version_.get([this] { return new VersionWindow(*this); });
}

VersionWindow* ProgramWindows::versionWindowIfExists() const
{
    return version_.ifExists();
}

VersionWindow* ProgramWindows::showVersionWindow()
{
    VersionWindow* window = versionWindow();
    if (window->isVisible())
        window->raise(); // a window shown anew comes up in front anyway
    else
        window->show();
    window->activateWindow();
    window->repaint();
    return window;
}

bool ProgramWindows::versionWindowShown() const
{
    return version_.shown();
}

void ProgramWindows::startProgress()
{
    progressStep_ = 0;
    if (VersionWindow* version = version_.ifExists()) {
        version->progressText()->show();
        version->progressBar()->resize(0, version->progressBar()->height());
        version->progressBar()->show();
    }
}

void ProgramWindows::showProgress(const QString& message)
{
    // Counts code points, so a character outside the basic plane counts once. A 10-character
    // message gives (33 - 10) / 2 = 11.5, rounded half-even to 12 ideographic spaces; a message
    // longer than 33 characters gets none.
    const int chars = static_cast<int>(message.toUcs4().size());
    const int spaces = std::max(0, platform::roundHalfEven((kProgressLineChars - chars) / 2.0));
    const QString text = QString(spaces, QChar(0x3000)) + message;
    // The step is counted even when there is no start-up window, and it stops at 8, where the bar
    // is full.
    if (progressStep_ < kProgressSteps)
        ++progressStep_;

    VersionWindow* version = version_.ifExists();
    if (!version)
        return;
    QLabel* line = version->progressText();
    QLabel* bar = version->progressBar();
    line->setText(text);
    bar->setText(text);
    line->repaint();
    bar->repaint();
    // With step 3 and a 300-pixel line, the bar is 3 * 300 / 8 = 112.5 wide, rounded half-even to
    // 112 pixels.
    bar->resize(platform::roundHalfEven(progressStep_ * line->width() / double(kProgressSteps)),
                bar->height());
}

QList<QWidget*> ProgramWindows::windows() const
{
    QList<QWidget*> list;
    if (MessagePopup* w = services_->popupIfExists())
        list << w;
    if (MessageDialog* w = services_->dialogIfExists())
        list << w;
    if (VersionWindow* w = version_.ifExists())
        list << w;
    list << board_->windows() << monitor_->windows() << guidance_->windows();
    if (MainWindow* w = main_.ifExists())
        list << w;
    return list;
}

void ProgramWindows::forget(const MainWindow* w)
{
    main_.forget(w);
}

void ProgramWindows::forget(const VersionWindow* w)
{
    version_.forget(w);
}

} // namespace korvid
