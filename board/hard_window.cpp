#include "board/hard_window.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QPalette>
#include <QPointer>
#include <QScopedValueRollback>
#include <QStyle>

#include "board/board_explanations.h"
#include "board/board_line.h"
#include "board/board_outputs.h"
#include "board/board_selectors.h"
#include "board/board_serial_input.h"
#include "board/board_switches.h"
#include "board/board_windows.h"
#include "core/simulator.h"
#include "platform/qt/platform.h"
#include "winkit/cursors.h"
#include "winkit/window_parts.h"

namespace korvid {

namespace {

constexpr int kClientHeightTwips = 12420;
constexpr int kWideTwips = 13330;
constexpr int kNarrowTwips = 7890;
constexpr unsigned kWindowGrey = 0xC0C0C0;

} // namespace

// ---------------------------------------------------------------------------
// Load

HardWindow::HardWindow(Simulator& sim, WindowHost& host, BoardWindows& windows, QMdiArea* area)
    : sim_(sim), host_(host), windows_(windows)
{
    setObjectName(QStringLiteral("frmHard"));
    setWindowTitle(QStringLiteral("HardWare"));
    // Fixed single border, no control box, no minimise or maximise button.
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setOption(QMdiSubWindow::RubberBandResize, false);

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("frmHardClient"));
    client_->setAutoFillBackground(true);
    QPalette pal = client_->palette();
    pal.setColor(QPalette::Window, platform::bgrColor(kWindowGrey));
    client_->setPalette(pal);
    client_->setMinimumSize(0, 0);
    client_->resize(px(13800), px(kClientHeightTwips));
    // A click on the boards takes the focus to the window's ground, as a
    // click on a real control would take it: an open list loses it there.
    // (Without it the click would focus the sub-window, which hands the
    // focus on to its first focusable child, an open list or a hidden one
    // that then takes the focus as soon as it is shown.)
    client_->setFocusPolicy(Qt::ClickFocus);
    setWidget(client_);
    area->addSubWindow(this);

    // The line state starts unplugged with every new window.
    Simulator& s = sim_;
    s.board.cablePlugged.fill(false);
    s.board.cable0Connector = 0;
    s.board.cascadePlugged = false;
    s.board.ssbOn.fill(false);

    elements_ = buildBoardLayout(client_);
    picBoard_ = elements_.array<kPanelCount, QWidget>("picBoard");
    picShadow_ = elements_.array<kPanelCount, QWidget>("picShadow");
    outputs_ = std::make_unique<BoardOutputs>(*this, elements_);
    serialInput_ = std::make_unique<SerialInput>(*this, elements_);
    explanations_ = std::make_unique<BoardExplanations>(*this, elements_);
    line_ = std::make_unique<BoardLine>(*this, elements_);
    switches_ = std::make_unique<BoardSwitches>(*this, elements_);
    selectors_ = std::make_unique<BoardSelectors>(*this, elements_);

    // Becoming the client area's active child window is the activation.
    connect(this, &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates before, Qt::WindowStates now) {
                if (now.testFlag(Qt::WindowActive) && !before.testFlag(Qt::WindowActive))
                    Form_Activate();
            });
    Form_Load();
}

// The selectors go first: a list that holds the focus then loses it as the
// window goes without committing.
HardWindow::~HardWindow()
{
    windows_.forget(this);
    selectors_.reset();
}

// The selectors filled their lists as they were made.
void HardWindow::Form_Load()
{
    for (int p = 0; p < kPanelCount; ++p) {
        const QRect r = picBoard_[p]->geometry();
        picShadow_[p]->setGeometry(r.translated(5, 5));
        picShadow_[p]->lower();
    }
    outputs_->resetIntLamp();
    switches_->initDipSwitches();
    selectors_->initCombo();
    line_->applyBoardDefaults();
    setBoardCursors();
    setFormWidth();
}

bool HardWindow::event(QEvent* event)
{
    const bool result = QMdiSubWindow::event(event);
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return result;
}

void HardWindow::Form_Activate()
{
    for (int p = 0; p < kPanelCount; ++p)
        picShadow_[p]->setVisible(picBoard_[p]->isVisibleTo(client_));
    line_->printRXDLabels();
}

void HardWindow::setFormWidth()
{
    for (int p = 0; p < kPanelCount; ++p)
        picShadow_[p]->setVisible(picBoard_[p]->isVisibleTo(client_));
    {
        // An open list that holds the focus keeps it across the hide.
        const QScopedValueRollback quiet(resizing_, true);
        QPointer<QWidget> focused = QApplication::focusWidget();
        if (focused && !isAncestorOf(focused))
            focused = nullptr;
        if (focused)
            focused->clearFocus();
        hide();
        int widthTwips = kNarrowTwips;
        if (picBoard_[2]->property("tag").toString() == QLatin1String("1") ||
            picBoard_[4]->property("tag").toString() == QLatin1String("1"))
            widthTwips = kWideTwips;
        else if (sim_.settings.board4IOS > 5)
            widthTwips = kWideTwips;
        const int frame = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
        const int title = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
        resize(px(widthTwips), px(kClientHeightTwips) + title + 2 * frame);
        show();
        if (focused && focused->isVisible())
            focused->setFocus(Qt::OtherFocusReason);
    }
    chkSADup();
}

// Every operable element shows how it is operated: the double-click cursor
// or the click cursor (the layout's tables say which); the rest keep the
// arrow.
void HardWindow::setBoardCursors()
{
    const QCursor doubleClick = doubleClickCursor();
    for (BoardPicture* e : elements_.operatedByDoubleClick())
        e->setCursor(doubleClick);
    const QCursor click = clickCursor();
    for (BoardPicture* e : elements_.operatedByClick())
        e->setCursor(click);
}

// ---------------------------------------------------------------------------
// What other windows and the engine ask of the parts

void HardWindow::setScanLed(bool lit)
{
    outputs_->setScanLed(lit);
}

void HardWindow::setChkLed(int led, bool lit)
{
    outputs_->setChkLed(led, lit);
}

void HardWindow::setMonLed(int board, bool lit)
{
    outputs_->setMonLed(board, lit);
}

void HardWindow::setSeLedOff(int station)
{
    serialInput_->setSeLedOff(station);
}

void HardWindow::setInterruptLamp(int picture, bool visible)
{
    outputs_->setInterruptLamp(picture, visible);
}

void HardWindow::showSatelliteDO(int panel)
{
    outputs_->showSatelliteDO(panel);
}

void HardWindow::showBoard4Outputs()
{
    outputs_->showBoard4Outputs();
}

void HardWindow::setSerialIndicator(int station, bool shown)
{
    serialInput_->setSerialIndicator(station, shown);
}

void HardWindow::chkSADup()
{
    selectors_->chkSADup();
}

void HardWindow::picSDI_DblClick(int index)
{
    serialInput_->picSDI_DblClick(index);
}

void HardWindow::picSTB_DblClick(int index)
{
    explanations_->picSTB_DblClick(index);
}

void HardWindow::timMotor_Timer()
{
    outputs_->timMotor_Timer();
}

} // namespace korvid
