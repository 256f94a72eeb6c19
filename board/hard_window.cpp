#include "board/hard_window.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QMdiArea>
#include <QPalette>
#include <QPointer>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTimer>

#include "board/board_element.h"
#include "board/board_selectors.h"
#include "core/simulator.h"
#include "platform/qt/platform.h"
#include "resources/board_pictures.h"
#include "winkit/cursors.h"
#include "winkit/program.h"
#include "winkit/services.h"
#include "winkit/single_window.h"

namespace korvid {

namespace {

SingleWindow<HardWindow> g_hardWindow;

constexpr int kClientHeightTwips = 12420;
constexpr int kWideTwips = 13330;
constexpr int kNarrowTwips = 7890;
constexpr unsigned kWindowGrey = 0xC0C0C0;

int px(int twips)
{
    return platform::twipsToPixels(twips);
}

} // namespace

// ---------------------------------------------------------------------------
// Load

HardWindow::HardWindow(QMdiArea* area)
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
    Simulator& s = sim();
    s.board.cablePlugged.fill(false);
    s.board.cable0Connector = 0;
    s.board.cascadePlugged = false;
    s.board.ssbOn.fill(false);

    elements_ = buildBoardLayout(client_);
    findElements();
    connectHandlers();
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
    g_hardWindow.forget(this);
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
    resetIntLamp();
    initDipSwitches();
    selectors_->initCombo();
    applyBoardDefaults();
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
    printRXDLabels();
}

void HardWindow::printRXDLabels()
{
    for (int c = 0; c < 2; ++c) {
        picBOARD1_RXD_[c]->showDrawing(pictures::lineConnector(picBOARD1_RXD_[c]->size()));
        picBOARD1_RXD_[c]->printText(QStringLiteral("RXD%1").arg(c + 1), QPoint(4, 7), Qt::white, 9);
    }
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
        const Simulator& s = sim();
        int widthTwips = kNarrowTwips;
        if (picBoard_[2]->property("tag").toString() == QLatin1String("1") ||
            picBoard_[4]->property("tag").toString() == QLatin1String("1"))
            widthTwips = kWideTwips;
        else if (s.settings.board4IOS > 5)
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

void HardWindow::resetIntLamp()
{
    picInt_->showPicture(pictures::ilsInt(), 1);
}

void HardWindow::initDipSwitches()
{
    for (BoardPicture* pin : picPI_) {
        pin->setTag(QStringLiteral("I0"));
        pin->showPicture(pictures::ilsDIP1(), 1);
    }
    for (int s = 0; s < 4; ++s) {
        picSSA_[s]->showPicture(pictures::ilsDIP1(), 3);
        picSSB_[s]->showPicture(pictures::ilsDIP1(), 3);
    }
}

void HardWindow::applyBoardDefaults()
{
    const Settings& settings = sim().settings;
    if (settings.cableConnection == 1) {
        if (picBOARD1_RXD_[0]->tag() != QLatin1String("1"))
            picBOARD1_RXD_DblClick(0);
        for (int i : {1, 3}) {
            if (picBOARD2_RXD_[i]->tag() != QLatin1String("1"))
                picBOARD2_RXD_DblClick(i);
        }
    }
    if (settings.cascadeMode == 1)
        picFConn_DblClick(0);

    sim().state.duplexJumper = settings.transferMode[0] == 1 ? 0x00 : 0x10;
    showDuplexJumpers();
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
// The engine's indicators

void HardWindow::setScanLed(bool lit)
{
    picScanLed_->showPicture(pictures::ilsLED_G(), lit ? 2 : 1);
    picScanLed_->setTag(lit ? QStringLiteral("1") : QStringLiteral("0"));
}

void HardWindow::setChkLed(int led, bool lit)
{
    if (led == 1 || led == 2)
        picChkLED_[led - 1]->showPicture(pictures::ilsLED_R(), lit ? 2 : 1);
}

void HardWindow::setMonLed(int board, bool lit)
{
    BoardPicture* led = board == 1 ? picMON_LED40_ : board == 4 ? picMON_LED20_ : nullptr;
    if (!led)
        return;
    if (lit)
        led->showPicture(pictures::ilsLED_G(), 2);
    else
        led->showPicture(pictures::ilsLED_R(), 1); // the unlit LED
}

void HardWindow::setSeLedOff(int station)
{
    if (station == 0 || station == 1)
        picSE_[station]->showPicture(pictures::ilsLED_G(), 1);
}

void HardWindow::setInterruptLamp(int picture, bool visible)
{
    picInt_->showPicture(pictures::ilsInt(), picture);
    picInt_->setVisible(visible);
}

// ---------------------------------------------------------------------------
// The elements, from the layout

void HardWindow::findElements()
{
    const BoardElements& e = elements_;
    picBoard_ = e.array<kPanelCount, QWidget>("picBoard");
    picShadow_ = e.array<kPanelCount, QWidget>("picShadow");
    picPI_ = e.array<80>("picPI");
    picPO_ = e.array<64>("picPO");
    picReset_ = e.array<6>("picReset");
    picCLR_ = e.array<5>("picCLR");
    picCounter_ = e.array<26>("picCounter");
    picSSA_ = e.array<5>("picSSA");
    picSSB_ = e.array<5>("picSSB");
    picSTB_ = e.array<10>("picSTB");
    picSDI_ = e.array<2>("picSDI");
    picSE_ = e.array<2>("picSE");
    picSerialInt_ = e.array<2>("picSerialInt");
    picZLK_ = e.array<5>("picZLK");
    picJumper_ = e.array<4>("picJumper");
    lblHF_ = e.array<4, BoardCaption>("lblHF");
    picPTR_ = e.array<10>("picPTR");
    picTermR_ = e.array<5>("picTermR");
    lblRt_ = e.array<5, BoardCaption>("lblRt");
    picBOARD1_RXD_ = e.array<2>("picBOARD1_RXD");
    picBOARD2_RXD_ = e.array<6>("picBOARD2_RXD");
    picCableUp_ = e.array<3>("picCableUp");
    picCableDn_ = e.array<3>("picCableDn");
    picFConn_ = e.array<2>("picFConn");
    picChkLED_ = e.array<2>("picChkLED");
    picCW_ = e.array<4>("picCW");
    lblPWMTitle_ = e.array<4, BoardCaption>("lblPWMTitle");
    lblPWMSSA_ = e.array<2, BoardCaption>("lblPWMSSA");
    picPower_ = e.array<6>("picPower");
    lblSTB2_ = e.one<BoardCaption>("lblSTB2");
    picBridge_ = e.one("picBridge");
    picNoise_ = e.one("picNoise");
    picScanLed_ = e.one("picScanLed");
    picInt_ = e.one("picInt");
    picMON_LED40_ = e.one("picMON_LED40");
    picMON_LED20_ = e.one("picMON_LED20");
    picBPSS_ = e.one("picBPSS");
    lblPBPSS_ = e.one<BoardCaption>("lblPBPSS");
    picIOS_ = e.one("picIOS");
    picPWM_ = e.one("picPWM");
    picPWMBridge_ = e.one("picPWMBridge");
    imgBelt_ = e.one("imgBelt");
    picTriangle_ = e.one("picTriangle");
    fraCounter20_ = e.at<QGroupBox>("fraCounter", 4);

    timMotor_ = new QTimer(this);
    timMotor_->setObjectName(QStringLiteral("timMotor"));
    timSE_ = new QTimer(this);
    timSE_->setObjectName(QStringLiteral("timSE"));
}

void HardWindow::chkSADup()
{
    selectors_->chkSADup();
}

BoardPicture* HardWindow::element(const QString& name) const
{
    return qobject_cast<BoardPicture*>(elements_.widget(name));
}

// ---------------------------------------------------------------------------
// The one board window

HardWindow* hardWindow()
{
    return g_hardWindow.get([] { return new HardWindow(clientArea()); });
}

bool hardWindowExists()
{
    return g_hardWindow.exists();
}

void destroyHardWindow()
{
    // The beep's sound goes with the window.
    if (g_hardWindow.exists()) {
        g_hardWindow.destroy();
        closeBeep();
    }
}

} // namespace korvid
