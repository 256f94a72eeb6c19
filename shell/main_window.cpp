/*
 * The program's main frame: a black MDI area, with a tool strip above it that holds the run-mode
 * labels, labels that open the monitor and guidance windows, and a tick marker. ToolLabel turns
 * mouse presses into released, clicked and doubleClicked signals, which the frame connects to its
 * handlers. The frame's timer drives the simulator according to the shared runMode. Closing the
 * frame asks the owner's exit question and, on Ok, hands over to exitApplication. The timer and
 * the handlers check exitRequested and QPointer guards, because a beep or a modal list lets events
 * run that may end the program.
 */
#include "shell/main_window.h"

#include <QApplication>
#include <QBrush>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include "core/simulator.h"
#include "guidance/default_window.h"
#include "guidance/guidance_windows.h"
#include "guidance/hint_window.h"
#include "guidance/navi_list.h"
#include "monitor/dump_selector.h"
#include "monitor/monitor_windows.h"
#include "monitor/register_window.h"
#include "platform/qt/platform.h"
#include "shell/app.h"
#include "shell/program_windows.h"
#include "shell/version_window.h"
#include "winkit/cached_label.h"
#include "winkit/cursors.h"
#include "winkit/services.h"
#include "winkit/window_parts.h"

namespace korvid {

namespace {

// Tool strip colours (Windows BGR values).
constexpr unsigned kStripColour = 0x404040;
// Marks the run-mode label in force and also fills the tick marker.
constexpr unsigned kChosenColour = 0x80A0FF;
constexpr unsigned kLabelColour = 0xC0FFFF;
constexpr unsigned kVersionColour = 0xF6FFE9;
constexpr unsigned kNavigatorColour = 0xC0C0FF;

// Height of the strip and of every label on it. The 13-pixel marker at y 1 sits inside the label's
// one-pixel frame.
constexpr int kStripHeight = 15;
constexpr int kRunModeCount = 4;

// By run mode: timer interval (0 = stopped) and tick marker width.
struct RunModeSetting {
    int intervalMs;
    int markerWidth;
};
// Indexed by runMode: RUN ticks every 20 ms with a 51-wide marker, SLOW every 300 ms. STOP and
// 1-Time keep the timer stopped.
constexpr RunModeSetting kRunModes[kRunModeCount] = {{20, 51}, {0, 9}, {300, 9}, {0, 9}};

// The marker returns to the left edge once its left edge would pass this.
constexpr int kMarkerLastLeft = 144;

// Auto-fill is needed: without it the label would not paint the palette colour.
void setBackground(QWidget* widget, unsigned bgr)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, platform::bgrColor(bgr));
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

// The tick marker: a rectangle of its palette's window colour. It fills
// itself rather than have its background filled: Qt moves a widget that
// fills its background by copying its pixels within the window, on X11 a
// round of requests of its own at every tick, while this one's move is
// painted with the tick's other changes (the strip it leaves, the strip it
// enters).
class TickMarker : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), palette().color(QPalette::Window));
    }
};

// Does nothing when the simulator has no view. Otherwise it refreshes the register window and
// every memory window.
void refreshMonitors(const Simulator& s)
{
    if (SimulatorView* view = s.view()) {
        view->refreshRegisterWindow();
        view->refreshAllMemoryWindows();
    }
}

} // namespace

// ---------------------------------------------------------------------------
// ToolLabel

ToolLabel::ToolLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
}

void ToolLabel::mousePressEvent(QMouseEvent* event)
{
    // Only a left press arms the label. A press that starts elsewhere and is released here is then
    // not a click.
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
    event->accept();
}

void ToolLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A click needs a left press on this label and a left release inside its rectangle.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        pressed_ = false;
    event->accept();
    // A slot on released may destroy the label; the guard keeps clicked from being emitted by a
    // deleted object.
    QPointer<ToolLabel> self(this);
    emit released();
    if (click && self)
        emit clicked();
}

void ToolLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Disarms the label, so the release that follows a double click emits released but no second
    // clicked.
    pressed_ = false;
    event->accept();
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

// ---------------------------------------------------------------------------
// MainWindow

QMessageBox::StandardButton MainWindow::systemExitQuestion(QWidget* parent, const QString& title,
                                                           const QString& text)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Ok | QMessageBox::Cancel,
                    parent);
    box.setDefaultButton(QMessageBox::Ok);
    // Modal; OK is the default button, so Enter confirms.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

MainWindow::MainWindow(ProgramWindows& windows) : windows_(windows)
{
    setObjectName(QStringLiteral("frmMDI"));
    setWindowTitle(QStringLiteral("Korvid"));

    mdiArea_ = new QMdiArea(this);
    mdiArea_->setObjectName(QStringLiteral("mdiClient"));
    mdiArea_->setBackground(QBrush(Qt::black));
    mdiArea_->setFrameShape(QFrame::NoFrame);
    setCentralWidget(mdiArea_);

    buildToolStrip();

    // Opened maximised; the geometry also covers a desktop without a window
    // manager, where the maximised state alone changes nothing.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());

    timTick_ = new QTimer(this);
    timTick_->setObjectName(QStringLiteral("timTick"));
    timTick_->setTimerType(Qt::PreciseTimer);
    connect(timTick_, &QTimer::timeout, this, &MainWindow::timTick_Timer);
    // Starts in RUN, matching the chosen colour that buildToolStrip gives label 0 and the marker's
    // width of 51.
    timTick_->start(kRunModes[0].intervalMs);

    // MDIForm_Initialize
    setToolCursors();
}

MainWindow::~MainWindow()
{
    windows_.forget(this);
}

ToolLabel* MainWindow::addToolLabel(const QString& name, const QString& caption, int left,
                                    int width, unsigned colour)
{
    // The strip has no layout: each label is placed by absolute geometry inside toolBox_.
    auto* label = new ToolLabel(caption, toolBox_);
    label->setObjectName(name);
    label->setGeometry(left, 0, width, kStripHeight);
    setBackground(label, colour);
    return label;
}

void MainWindow::buildToolStrip()
{
    toolBox_ = new QWidget(this);
    toolBox_->setObjectName(QStringLiteral("ToolBox"));
    toolBox_->setFixedHeight(kStripHeight);
    setBackground(toolBox_, kStripColour);
    QFont font = platform::windowsFont(platform::kMsPGothic, 8.25);
    toolBox_->setFont(font);
    // As the menu widget, the strip sits above the MDI area at its fixed height.
    setMenuWidget(toolBox_);

    // The marker's every move uncovers a strip of this label: it copies its
    // look rather than lay out its text again.
    auto* tick = new CachedLabel(QStringLiteral("Simurator Mode"), toolBox_);
    tick->setObjectName(QStringLiteral("lblSimulationTick"));
    tick->setFrameStyle(QFrame::Box | QFrame::Plain);
    tick->setAlignment(Qt::AlignCenter);
    tick->setGeometry(0, 0, 153, kStripHeight);
    setBackground(tick, kLabelColour);
    lblSimulationTick_ = tick;

    static const char* const runCaptions[kRunModeCount] = {" RUN ", "STOP", "SLOW", "1-Time"};
    // Run labels are 57 wide from x 161: 161, 218, 275 and 332, ending at 389, before the memory
    // label at 394.
    for (int i = 0; i < kRunModeCount; ++i) {
        ToolLabel* label =
            addToolLabel(elementName("lblRunMode", i), QString::fromLatin1(runCaptions[i]),
                         161 + 57 * i, 57, i == 0 ? kChosenColour : kLabelColour);
        // released comes before clicked for the same release, so lblRunMode_MouseUp runs first,
        // with the old mode still in force.
        connect(label, &ToolLabel::released, this, [this, i] { lblRunMode_MouseUp(i); });
        connect(label, &ToolLabel::clicked, this, [this, i] { lblRunMode_Click(i); });
        lblRunMode_.append(label);
    }
    lblMemoryWindow_ =
        addToolLabel("lblMemoryWindow", QStringLiteral("Memory Window"), 394, 104, kLabelColour);
    lblRegisterWindow_ = addToolLabel("lblRegisterWindow", QStringLiteral("Register Window"), 502,
                                      109, kLabelColour);
    lblRegisterHint_ =
        addToolLabel("lblRegisterHint", QStringLiteral("Register Hint"), 616, 79, kLabelColour);
    lblVersion_ = addToolLabel("lblVersion", QStringLiteral("Version"), 698, 79, kVersionColour);
    lblDefault_ =
        addToolLabel("lblDefault", QStringLiteral("Simurator Default Set"), 780, 135, kLabelColour);
    lblNagigator_ =
        addToolLabel("lblNagigator", QStringLiteral("Navigator"), 919, 79, kNavigatorColour);
    connect(lblMemoryWindow_, &ToolLabel::clicked, this, &MainWindow::lblMemoryWindow_Click);
    connect(lblRegisterWindow_, &ToolLabel::clicked, this, &MainWindow::lblRegisterWindow_Click);
    connect(lblRegisterHint_, &ToolLabel::clicked, this, &MainWindow::lblRegisterHint_Click);
    connect(lblVersion_, &ToolLabel::clicked, this, &MainWindow::lblVersion_Click);
    connect(lblDefault_, &ToolLabel::clicked, this, &MainWindow::lblDefault_Click);
    // The navigator answers only to a double click; its cursor shows two clicks.
    connect(lblNagigator_, &ToolLabel::doubleClicked, this, &MainWindow::lblNagigator_DblClick);

    // The tick marker lies over the "Simurator Mode" label.
    shpTick_ = new TickMarker(toolBox_);
    shpTick_->setObjectName(QStringLiteral("shpTick"));
    // Mouse events pass through to the label below. Raising the marker is needed because the tick
    // label was made before it.
    shpTick_->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette pal = shpTick_->palette();
    pal.setColor(QPalette::Window, platform::bgrColor(kChosenColour));
    shpTick_->setPalette(pal);
    shpTick_->setGeometry(2, 1, kRunModes[0].markerWidth, 13);
    shpTick_->raise();
}

QLabel* MainWindow::lblRunMode(int index) const
{
    // Out-of-range indexes give nullptr instead of failing.
    return index >= 0 && index < lblRunMode_.size() ? lblRunMode_[index] : nullptr;
}

void MainWindow::setToolCursors()
{
    // Click cursors mark labels that open something. The click handlers swap in an arrow once
    // their window is open.
    const QCursor click = clickCursor();
    for (ToolLabel* label : lblRunMode_)
        label->setCursor(click);
    lblMemoryWindow_->setCursor(click);
    lblRegisterWindow_->setCursor(click);
    lblDefault_->setCursor(click);
    lblVersion_->setCursor(click);
    lblRegisterHint_->setCursor(click);
    lblNagigator_->setCursor(doubleClickCursor());
}

void MainWindow::timTick_Timer()
{
    // RUN runs kStepsPerRunTick steps per tick and SLOW runs one. STOP and 1-Time only refresh the
    // monitors: their timer is stopped, so they arrive here only through direct calls.
    switch (runMode) {
    case 0:
        for (int i = 0; i < kStepsPerRunTick; ++i)
            windows_.simulator().simulationStep();
        advanceTickMarker();
        refreshMonitors(windows_.simulator());
        break;
    case 2:
        windows_.simulator().simulationStep();
        advanceTickMarker();
        refreshMonitors(windows_.simulator());
        break;
    case 1:
    case 3: refreshMonitors(windows_.simulator()); break;
    default: break; // a restart is rebuilding the windows
    }
}

void MainWindow::lblRunMode_Click(int index)
{
    // Checked before indexing lblRunMode_ and kRunModes.
    if (index < 0 || index >= kRunModeCount)
        return;
    for (int i = 0; i < kRunModeCount; ++i)
        setBackground(lblRunMode_[i], i == index ? kChosenColour : kLabelColour);
    windows_.monitor().hideDumpSelector();
    runMode = static_cast<std::int16_t>(index);
    const RunModeSetting& mode = kRunModes[index];
    // SLOW restarts the timer at 300 ms. STOP and 1-Time stop it and clear its interval.
    if (mode.intervalMs > 0) {
        timTick_->start(mode.intervalMs);
    } else {
        timTick_->stop();
        timTick_->setInterval(0);
    }
    shpTick_->resize(mode.markerWidth, shpTick_->height());
    // Each click on 1-Time gives one beep and then exactly one step.
    if (index == 3) {
        QPointer<MainWindow> self(this);
        // Pending events run in the beep; the close question may end the program.
        windows_.services().playBeep();
        // The beep may have closed the program or deleted this window; stepping afterwards would
        // touch windows already gone.
        if (!self || exitRequested)
            return;
        windows_.simulator().simulationStep();
        advanceTickMarker();
        refreshMonitors(windows_.simulator());
    }
}

void MainWindow::lblRunMode_MouseUp(int)
{
    if (runMode == 3)
        timTick_Timer();
}

void MainWindow::advanceTickMarker()
{
    // The marker moves by its own width and wraps past 144. For RUN from x 2: 53, 104, then 155 >
    // 144 gives 0, then 51 and 102.
    const int s = shpTick_->x() + shpTick_->width();
    shpTick_->move(s > kMarkerLastLeft ? 0 : s, shpTick_->y());
}

void MainWindow::lblMemoryWindow_Click()
{
    DumpSelector* selector = windows_.monitor().dumpSelector();
    if (selector->isVisible()) {
        selector->hide();
        return;
    }
    // Places the selector 900 twips left of the memory label's left edge, converting through twips
    // so px gives back pixels.
    const int leftTwips = platform::pixelsToTwips(lblMemoryWindow_->x()) - 900;
    selector->move(px(leftTwips), 0);
    selector->show();
    selector->raise();
}

void MainWindow::lblRegisterWindow_Click()
{
    // An open register window is not opened twice: the handler beeps and focuses it instead.
    if (windows_.monitor().registerWindowShown()) {
        platform::systemBeep();
        RegisterWindow* w = windows_.monitor().registerWindow();
        w->activateWindow();
        w->setFocus();
        return;
    }
    windows_.monitor().hideDumpSelector();
    RegisterWindow* w = windows_.monitor().registerWindow();
    w->show();
    w->raise();
    lblRegisterWindow_->setCursor(Qt::ArrowCursor);
}

void MainWindow::lblRegisterHint_Click()
{
    windows_.monitor().hideDumpSelector();
    HintWindow* w = windows_.guidance().hintWindow();
    // The hint window is an MDI subwindow; when already shown it is activated with a beep.
    if (w->isVisible()) {
        mdiArea_->setActiveSubWindow(w);
        w->setFocus();
        platform::systemBeep();
        return;
    }
    w->show();
    lblRegisterHint_->setCursor(Qt::ArrowCursor);
}

void MainWindow::lblVersion_Click()
{
    windows_.monitor().hideDumpSelector();
    windows_.showVersionWindow();
    // Lets the version window paint before the handler returns.
    QApplication::processEvents();
}

void MainWindow::lblDefault_Click()
{
    // Unlike the others, an open default window only gets a beep, not the focus.
    if (windows_.guidance().defaultWindowShown()) {
        platform::systemBeep();
        return;
    }
    windows_.monitor().hideDumpSelector();
    DefaultWindow* w = windows_.guidance().defaultWindow();
    w->move(px(4700), px(4000));
    w->show();
    lblDefault_->setCursor(Qt::ArrowCursor);
}

void MainWindow::lblNagigator_DblClick()
{
    // The navigator is ignored while the version window is shown.
    if (windows_.versionWindowShown())
        return;
    windows_.monitor().hideDumpSelector();
    if (windows_.guidance().naviListWindowShown()) {
        platform::systemBeep();
        NaviListWindow* list = windows_.guidance().naviListWindow();
        list->activateWindow();
        list->setFocus();
        return;
    }
    QPointer<NaviListWindow> list = windows_.guidance().naviListWindow();
    placeAtScreenBottomRight(list);
    lblNagigator_->setCursor(Qt::ArrowCursor);
    QPointer<MainWindow> self(this);
    // The list is modal and runs events while open. The main window may be deleted during it, so
    // the cursor is restored only if it still exists.
    list->exec();
    if (self)
        lblNagigator_->setCursor(doubleClickCursor());
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // With no question installed, the answer is Cancel and the close is refused.
    const ProgramWindows::ExitQuestion ask = windows_.exitQuestion();
    const QMessageBox::StandardButton answer =
        ask ? ask(this, QStringLiteral("Korvid終了確認"),
                  QStringLiteral("アプリケーションを終了します。よろしいですか？"))
            : QMessageBox::Cancel;
    if (answer != QMessageBox::Ok) {
        event->ignore();
        return;
    }
    event->accept();
    // exitApplication stops the timer and deletes this window later, after this handler has
    // returned.
    exitApplication();
}

} // namespace korvid
