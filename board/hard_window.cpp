#include "board/hard_window.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QMdiArea>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTimer>

#include "board/board_element.h"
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

// Panels in twips: left, top, width, height.
struct PanelPlace {
    int left, top, width, height;
};
constexpr std::array<PanelPlace, kPanelCount> kPanels{{
    {1770, 150, 4725, 2535},  // 0 Center-Board
    {1770, 6120, 5895, 2895}, // 1 Board-2
    {7950, 6120, 5145, 2895}, // 2 Board-3
    {1770, 2940, 5655, 2925}, // 3 Board-1
    {7950, 2940, 5145, 2925}, // 4 extension
    {1770, 9270, 5895, 2835}, // 5 Board-4
    {8070, 9270, 5010, 2820}, // 6 Board-4's motor display
}};

int px(int twips)
{
    return platform::twipsToPixels(twips);
}

// A green circuit board. Its state text, the property `tag`, is "1" while
// the board is present (Board-3 while the cascade cable is plugged).
class BoardPanel : public QWidget {
public:
    BoardPanel(const QString& name, QWidget* parent) : QWidget(parent)
    {
        setObjectName(name);
        setProperty("tag", QString());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        pictures::paintBoardGround(painter, rect());
    }
};

QWidget* makeShadow(const QString& name, QWidget* parent)
{
    auto* shadow = new QWidget(parent);
    shadow->setObjectName(name);
    shadow->setAutoFillBackground(true);
    QPalette pal = shadow->palette();
    pal.setColor(QPalette::Window, Qt::black);
    shadow->setPalette(pal);
    return shadow;
}

const QString kSaTip = QStringLiteral("ステーション・アドレス値(SA)の設定");
const QString kConnectorTip = QStringLiteral("コネクタ着脱");
const QString kPtrTip = QStringLiteral("パルストランス(RWD550-Q)");
const QString kTrxTip = QStringLiteral("差動伝送ドライバ／レシーバ");
const QString kClockTip = QStringLiteral("発振器");
const QString kJumperTip = QStringLiteral("Full／Half 切替ジャンパ・スイッチ");
const QString kResetTip = QStringLiteral("リセット押しボタン・スイッチ");
const QString kTermTip = QStringLiteral("ターミネーション抵抗");
const QString kMonTip = QStringLiteral("#MON端子接続 LED(緑)");
const QString kSeTip = QStringLiteral("SE端子接続 LED(緑)");
const QString kSdiTip =
    QStringLiteral("シリアルデータを入力する回路です。ダブルクリックでデータの入力が可能です。");
const QString kPiTip = QStringLiteral("DI端子接続 入力ディップ・スイッチ");
const QString kSsbTip = QStringLiteral("DI取得ハンドシェーク設定ディップ・スイッチ");
const QString kCounterTip = QStringLiteral("16ビット・カウンタ 入力端子接続 プッシュ・スイッチ");
const QString kCounter12Tip = QStringLiteral("12ビット・カウンタ 入力端子接続 プッシュ・スイッチ");
const QString kPowerTip = QStringLiteral("この表示はZLK20内部の状態です");
const QString kDoTip = QStringLiteral("DO端子接続 LED(緑）");

QString ssaTip(int station)
{
    return station == 0 ? QStringLiteral("DI取得タイミング設定ディップ・スイッチ")
                        : QStringLiteral("DI取り込みタイミング設定ディップ・スイッチ");
}

QString strobeTip(int index)
{
    return index % 2 == 0 ? QStringLiteral("DOデータ更新タイミング・ストローブ")
                          : QStringLiteral("DIデータ取り込みタイミング・ストローブ");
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

    buildPanels();
    buildWindowElements();
    connectHandlers();
    // Becoming the client area's active child window is the activation.
    connect(this, &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates before, Qt::WindowStates now) {
                if (now.testFlag(Qt::WindowActive) && !before.testFlag(Qt::WindowActive))
                    Form_Activate();
            });
    Form_Load();
}

HardWindow::~HardWindow()
{
    g_hardWindow.forget(this);
    // A list that holds the focus loses it as the window goes: no commit.
    for (QComboBox* list : {cmbCPUType_, cmbIOS_, cmbClock10_, cmbClock20_, cmbBPS40_, cmbMode_,
                            cmbSA_[0], cmbSA_[1], cmbSA_[2]}) {
        if (list)
            list->removeEventFilter(this);
    }
}

void HardWindow::Form_Load()
{
    for (int p = 0; p < kPanelCount; ++p) {
        const QRect r = picBoard_[p]->geometry();
        picShadow_[p]->setGeometry(r.translated(5, 5));
        picShadow_[p]->lower();
    }
    resetIntLamp();
    initDipSwitches();
    fillSACombos();
    fillCPUTypeCombo();
    fillIOSCombo();
    fillCounterModeCombo();
    initCombo();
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

void HardWindow::setBoardCursors()
{
    const QCursor dbl = doubleClickCursor();
    const QCursor click = clickCursor();
    auto all = [](auto& array, const QCursor& cursor) {
        for (BoardPicture* e : array) {
            if (e) // arrays with gaps
                e->setCursor(cursor);
        }
    };
    for (BoardPicture* e : {picCPU_, picIOS_, picMode_, picBPS40_, picBPSS_, picBridge_, picPWM_})
        e->setCursor(dbl);
    all(picJumper_, dbl);
    all(picSTB_, dbl);
    all(picZLK_, dbl);
    all(picReset_, dbl);
    all(picBOARD1_RXD_, dbl);
    all(picBOARD2_RXD_, dbl);
    all(picFConn_, dbl);
    all(picSA_, dbl);
    all(picSSA_, dbl);
    all(picSSB_, dbl);
    all(picCLR_, dbl);
    all(picSDI_, dbl);
    for (int c = 1; c <= 3; ++c)
        picClock_[c]->setCursor(dbl);
    picNoise_->setCursor(click);
    all(picPI_, click);
    all(picCounter_, click);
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
// Building the window

BoardPicture* HardWindow::addPicture(QWidget* parent, const QString& name, QPoint at,
                                     const QString& toolTip)
{
    auto* e = new BoardPicture(name, parent);
    e->move(at);
    if (!toolTip.isEmpty())
        e->setToolTip(toolTip);
    return e;
}

BoardCaption* HardWindow::addCaption(QWidget* parent, const QString& name, const QString& text,
                                     QPoint at, double pointSize, bool bold)
{
    auto* c = new BoardCaption(name, text, parent, pointSize, bold);
    c->move(at);
    return c;
}

QComboBox* HardWindow::addList(QWidget* parent, const QString& name, QPoint at, int widthTwips)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setEditable(false);
    list->move(at);
    list->resize(px(widthTwips), list->sizeHint().height());
    list->setFont(platform::windowsFont(QStringLiteral("ＭＳ ゴシック"), 9));
    // A list takes the focus only when it is clicked: never by Tab, nor as
    // the first control when the window is activated, which would hand it
    // the focus as soon as it is shown.
    list->setFocusPolicy(Qt::ClickFocus);
    list->hide();
    return list;
}

void HardWindow::buildPanels()
{
    for (int p = 0; p < kPanelCount; ++p) {
        picShadow_[p] = makeShadow(elementName("picShadow", p), client_);
        auto* panel = new BoardPanel(elementName("picBoard", p), client_);
        const PanelPlace& place = kPanels[p];
        panel->setGeometry(px(place.left), px(place.top), px(place.width), px(place.height));
        picBoard_[p] = panel;
    }
    buildCenterBoard();
    for (int p : {1, 2, 3, 4})
        buildSatellite(p);
    buildBoard4();
    buildMotorDisplay();
    picBoard_[2]->hide();
    picBoard_[4]->hide();
    picBoard_[6]->hide();
}

void HardWindow::buildCenterBoard()
{
    QWidget* b = picBoard_[0];
    for (int c = 0; c < 2; ++c) {
        const int top = px(c == 0 ? 210 : 780);
        picBOARD1_RXD_[c] = addPicture(b, elementName("picBOARD1_RXD", c), {0, top}, kConnectorTip);
        picBOARD1_RXD_[c]->showDrawing(pictures::lineConnector({40, 30}));
        picTermR_[c] = addPicture(b, elementName("picTermR", c), {44, top + 2}, kTermTip);
        picTermR_[c]->showDrawing(pictures::terminator({12, 26}));
        lblRt_[c] = addCaption(b, elementName("lblRt", c), QStringLiteral("Rt"), {57, top + 8});
        picPTR_[2 * c] = addPicture(b, elementName("picPTR", 2 * c), {74, top}, kPtrTip);
        picPTR_[2 * c + 1] = addPicture(b, elementName("picPTR", 2 * c + 1), {96, top}, kPtrTip);
        picTRX_[c] = addPicture(b, elementName("picTRX", c), {122, top - 2}, kTrxTip);
    }
    picJumper_[0] = addPicture(b, elementName("picJumper", 0), {156, 22}, kJumperTip);
    lblHF_[0] = addCaption(b, elementName("lblHF", 0), QStringLiteral("JMP-F"), {146, 46}, 7.5);
    picCPU_ = addPicture(b, QStringLiteral("picCPU"), {182, 32}, QStringLiteral("CPU接続種別選択"));
    addCaption(b, QStringLiteral("lblCPUPins"), QStringLiteral("CPU"), {180, 18}, 7.5);
    picZLK_[0] = addPicture(b, elementName("picZLK", 0), {212, 8},
                            QStringLiteral("ボード接続図(ZLK30)"));
    picZLK_[0]->showDrawing(pictures::chipPackage(QStringLiteral("ZLK30"), {80, 80}));
    addCaption(b, elementName("lblBoardName", 0), QStringLiteral("ZLK30"), {232, 90}, 9, true);
    addCaption(b, elementName("lblBoardName", 5), QStringLiteral("Center-Board"), {8, 92}, 11, true);

    picClock_[0] = addPicture(b, elementName("picClock", 0), {8, 120}, kClockTip);
    picClock_[0]->setEnabled(false); // the Center-Board's clock comes from BCR
    lblClock_[0] = addCaption(b, elementName("lblClock", 0), QStringLiteral("48MHz"), {44, 121});

    // The indicators in a row, each caption clear of the next LED and of
    // the interrupt lamp.
    picScanLed_ = addPicture(b, QStringLiteral("picScanLed"), {88, 124},
                             QStringLiteral("スキャン端子接続 LED(緑)"));
    addCaption(b, QStringLiteral("lblScan"), QStringLiteral("SCAN"), {105, 125});
    for (int i = 0; i < 2; ++i) {
        picChkLED_[i] = addPicture(b, elementName("picChkLED", i), {141 + 51 * i, 124},
                                   QStringLiteral("#CHK%1端子接続 LED(赤)").arg(i + 1));
        addCaption(b, elementName("lblChk", i), QStringLiteral("Chk%1").arg(i + 1),
                   {158 + 51 * i, 125});
    }
    picInt_ = addPicture(b, QStringLiteral("picInt"), {243, 112});
    picInt_->hide();
    picReset_[0] = addPicture(b, elementName("picReset", 0), {282, 136}, kResetTip);
    addCaption(b, elementName("lblReset", 0), QStringLiteral("RESET"), {282, 122}, 7.5);
}

namespace {

// Where the parts of a satellite panel lie (pixels in the panel).
struct SatellitePlaces {
    QPoint chip, chipName, boardName, reset, dips, counters, sdi, se, serialArrow, pio;
};

SatellitePlaces satellitePlaces(int p)
{
    switch (p) {
    case 2: // Board-3: no line parts; the switches take the upper left,
            // the chip with its name below it the middle
        return {{96, 36}, {111, 106}, {180, 4}, {292, 26}, {24, 6}, {194, 56},
                {200, 24}, {246, 28}, {6, 72}, {24, 115}};
    case 4: // the extension panel, never shown
        return {{170, 8}, {184, 78}, {250, 4}, {292, 26}, {24, 10}, {}, {}, {}, {}, {24, 112}};
    default: // Board-2 and Board-1
        return {{170, 8}, {184, 78}, {250, 4}, {342, 26}, {4, 66}, {244, 56},
                {250, 24}, {296, 28}, {152, 92}, {90, 112}};
    }
}

} // namespace

// Board-2 (1), Board-3 (2), Board-1 (3) and the extension panel (4).
void HardWindow::buildSatellite(int p)
{
    const SatellitePlaces at = satellitePlaces(p);
    QWidget* b = picBoard_[p];
    const int s = p - 1;
    const bool hasLine = p == 1 || p == 3;  // cable connectors, oscillator, SA switch, jumper
    const bool isZlk10 = p == 1 || p == 2; // counters and serial input

    // The chip and the names.
    static const char* const kChip[] = {"", "ZLK10", "ZLK10", "ZLK40", ""};
    static const char* const kBoard[] = {"", "Board-2", "Board-3", "Board-1", ""};
    static const int kDiagram[] = {-1, 1, 2, 3, -1};
    static const int kNameIndex[] = {-1, 1, 2, 3, -1};
    static const int kBoardNo[] = {-1, 0, 1, 2, -1};
    if (kDiagram[p] >= 0) {
        const int d = kDiagram[p];
        const QString chip = QLatin1String(kChip[p]);
        const QString tip = p == 2 ? QStringLiteral("ボード接続図(ZLK10) カスケード接続")
                                   : QStringLiteral("ボード接続図(%1)").arg(chip);
        picZLK_[d] = addPicture(b, elementName("picZLK", d), at.chip, tip);
        picZLK_[d]->showDrawing(pictures::chipPackage(chip, {68, 68}));
        addCaption(b, elementName("lblBoardName", kNameIndex[p]), chip, at.chipName, 9, true);
        addCaption(b, elementName("lblSatteliteNo", kBoardNo[p]), QLatin1String(kBoard[p]),
                   at.boardName, 11, true);
    }

    if (hasLine) {
        const int first = p == 3 ? 0 : 2; // Board-1's connectors 0, 1; Board-2's 2, 3
        for (int k = 0; k < 2; ++k) {
            const int i = first + k;
            picBOARD2_RXD_[i] =
                addPicture(b, elementName("picBOARD2_RXD", i), {0, px(480) * k}, kConnectorTip);
            picBOARD2_RXD_[i]->showDrawing(pictures::lineConnector({40, 30}));
        }
        const int t = p == 1 ? 2 : 3;
        picTermR_[t] = addPicture(b, elementName("picTermR", t), {44, 2}, kTermTip);
        picTermR_[t]->showDrawing(pictures::terminator({12, 26}));
        lblRt_[t] = addCaption(b, elementName("lblRt", t), QStringLiteral("Rt"), {44, 29});
        const int ptr = p == 1 ? 4 : 6;
        picPTR_[ptr] = addPicture(b, elementName("picPTR", ptr), {62, 2}, kPtrTip);
        picPTR_[ptr + 1] = addPicture(b, elementName("picPTR", ptr + 1), {84, 2}, kPtrTip);
        const int trx = p == 1 ? 2 : 3;
        picTRX_[trx] = addPicture(b, elementName("picTRX", trx), {110, 0}, kTrxTip);
        const int j = p == 1 ? 1 : 2;
        picJumper_[j] = addPicture(b, elementName("picJumper", j), {146, 10}, kJumperTip);
        lblHF_[j] = addCaption(b, elementName("lblHF", j), QStringLiteral("JMP-F"), {134, 34}, 7.5);

        const int c = p == 1 ? 1 : 2;
        picClock_[c] = addPicture(b, elementName("picClock", c), {80, 46}, kClockTip);
        lblClock_[c] = addCaption(b, elementName("lblClock", c), QStringLiteral("48MHz"), {116, 47});

        const int sw = p == 1 ? 0 : 1;
        const int saTop = p == 1 ? px(2160) - 36 : px(2430) - 36;
        for (int k = 0; k < 2; ++k) {
            picSA_[2 * sw + k] =
                addPicture(b, elementName("picSA", 2 * sw + k), {30 + 28 * k, saTop}, kSaTip);
        }
        addCaption(b, elementName("lblSA", sw), QStringLiteral("SA"), {8, saTop + 10});
        cmbSA_[sw] = addList(b, elementName("cmbSA", sw), {px(450), saTop + 36}, p == 1 ? 855 : 885);
        if (p == 1) {
            cmbClock10_ = addList(b, QStringLiteral("cmbClock10"), {px(1350), px(1020)}, 885);
            cmbClock10_->addItems({QStringLiteral("48MHz"), QStringLiteral("24MHz"),
                                   QStringLiteral("12MHz")});
        } else {
            cmbBPS40_ = addList(b, QStringLiteral("cmbBPS40"), {px(3510), px(900)}, 1035);
            cmbBPS40_->addItems({QStringLiteral("12Mbps"), QStringLiteral("  6Mbps"),
                                 QStringLiteral("  3Mbps"), QStringLiteral("1.5Mbps")});
            picBPS40_ = addPicture(b, QStringLiteral("picBPS40"), {px(3510) + 8, 26},
                                   QStringLiteral("BPS0,1 端子接続  転送レート設定"));
            addCaption(b, QStringLiteral("lblBPS"), QStringLiteral("BPS"), {px(3510) + 30, 34});
            picMON_LED40_ = addPicture(b, QStringLiteral("picMON_LED40"), {292, 34}, kMonTip);
            picMON_LED40_->showPicture(pictures::ilsLED_R(), 1);
            addCaption(b, QStringLiteral("lblMON40"), QStringLiteral("MON"), {309, 35});
        }
    }

    // Reset, DIP switches, DO clear, strobe pins.
    picReset_[p] = addPicture(b, elementName("picReset", p), at.reset, kResetTip);
    addCaption(b, elementName("lblReset", p), QStringLiteral("RESET"), at.reset + QPoint(-2, -14),
               7.5);
    const int dipLeft = at.dips.x();
    const int dipTop = at.dips.y();
    picSSA_[s] = addPicture(b, elementName("picSSA", s), {dipLeft, dipTop}, ssaTip(s));
    picSSA_[s]->setTag(QStringLiteral("0"));
    addCaption(b, elementName("lblSSA", s), QStringLiteral("SSA"), {dipLeft + 33, dipTop - 2});
    picSSB_[s] = addPicture(b, elementName("picSSB", s), {dipLeft, dipTop + 15}, kSsbTip);
    picSSB_[s]->setTag(QStringLiteral("0"));
    addCaption(b, elementName("lblSSB", s), QStringLiteral("SSB"), {dipLeft + 33, dipTop + 13});
    if (p != 4) {
        const int clr = s; // 0 Board-2, 1 Board-3, 2 Board-1
        picCLR_[clr] = addPicture(b, elementName("picCLR", clr), {dipLeft + 60, dipTop},
                                  QStringLiteral("DO強制クリア プッシュ・スイッチ"));
        addCaption(b, elementName("lblCLR", clr), QStringLiteral("CLR"), {dipLeft + 62, dipTop + 17},
                   7.5);
    }
    for (int k = 0; k < 2; ++k) {
        const int i = 2 * s + k;
        picSTB_[i] = addPicture(b, elementName("picSTB", i), {dipLeft + 98 + 26 * k, dipTop + 2},
                                strobeTip(i));
        picSTB_[i]->showDrawing(pictures::strobePin({10, 14}));
        addCaption(b, elementName("lblSTB", i), QStringLiteral("STB%1").arg(k + 1),
                   {dipLeft + 94 + 26 * k, dipTop + 17}, 6.75);
    }

    if (isZlk10) {
        buildCounterFrame(s, 6 * s, at.counters);
        picSDI_[s] = addPicture(b, elementName("picSDI", s), at.sdi, kSdiTip);
        picSDI_[s]->showDrawing(pictures::serialInput({40, 24}));
        picSE_[s] = addPicture(b, elementName("picSE", s), at.se, kSeTip);
        picSE_[s]->showPicture(pictures::ilsLED_G(), 1);
        addCaption(b, elementName("lblSE", s), QStringLiteral("SE"), at.se + QPoint(17, 2), 7.5);
        picSerialInt_[s] = addPicture(b, elementName("picSerialInt", s), at.serialArrow);
        picSerialInt_[s]->showDrawing(pictures::serialArrow({84, 20}));
        picSerialInt_[s]->hide();
        picFConn_[s] = addPicture(b, elementName("picFConn", s),
                                  {s == 0 ? b->width() - 16 : 0, 2},
                                  QStringLiteral("スレーブ基盤接続コネクタ"));
        picFConn_[s]->showDrawing(pictures::cascadeConnector({16, 40}));
        if (s == 0)
            picFConn_[s]->move(b->width() - 16, 2);
    }

    buildPioFrame(p, s, at.pio, true);
}

void HardWindow::buildBoard4()
{
    QWidget* b = picBoard_[5];
    constexpr int s = 4;
    for (int k = 0; k < 2; ++k) {
        const int i = 4 + k;
        picBOARD2_RXD_[i] = addPicture(b, elementName("picBOARD2_RXD", i), {0, px(480) * k},
                                       i == 5 ? QString() : kConnectorTip);
        picBOARD2_RXD_[i]->showDrawing(pictures::lineConnector({40, 30}));
    }
    picTermR_[4] = addPicture(b, elementName("picTermR", 4), {44, 2}, kTermTip);
    picTermR_[4]->showDrawing(pictures::terminator({12, 26}));
    lblRt_[4] = addCaption(b, elementName("lblRt", 4), QStringLiteral("Rt"), {44, 29});
    picPTR_[8] = addPicture(b, elementName("picPTR", 8), {62, 2}, kPtrTip);
    picPTR_[9] = addPicture(b, elementName("picPTR", 9), {84, 2}, kPtrTip);
    picTRX_[4] = addPicture(b, elementName("picTRX", 4), {110, 0}, kTrxTip);
    picJumper_[3] = addPicture(b, elementName("picJumper", 3), {146, 10}, kJumperTip);
    lblHF_[3] = addCaption(b, elementName("lblHF", 3), QStringLiteral("JMP-F"), {134, 34}, 7.5);

    picClock_[3] = addPicture(b, elementName("picClock", 3), {80, 48}, kClockTip);
    lblClock_[3] = addCaption(b, elementName("lblClock", 3), QStringLiteral("48MHz"), {116, 49});
    cmbClock20_ = addList(b, QStringLiteral("cmbClock20"), {px(1335), px(1050)}, 885);
    cmbClock20_->addItems({QStringLiteral("48MHz"), QStringLiteral("24MHz"), QStringLiteral("12MHz")});
    picBPSS_ = addPicture(b, QStringLiteral("picBPSS"), {82, 72},
                          QStringLiteral("駆動クロック選択用の入力端子"));
    picBPSS_->showPicture(pictures::ilsDIP1(), 3);
    lblPBPSS_ = addCaption(b, QStringLiteral("lblPBPSS"), QStringLiteral("BPSS-L"), {116, 70});

    picIOS_ = addPicture(b, QStringLiteral("picIOS"), {px(4320) - px(1770) + 4, px(10710) - px(9270) - 33},
                         QStringLiteral("IOS0-2端子接続 モード設定"));
    addCaption(b, QStringLiteral("lblIOS"), QStringLiteral("IOS"), {picIOS_->x() + 1, picIOS_->y() + 31}, 7.5);

    picZLK_[4] = addPicture(b, elementName("picZLK", 4), {290, 22}, QStringLiteral("ボード接続図(ZLK20)"));
    picZLK_[4]->showDrawing(pictures::chipPackage(QStringLiteral("ZLK20"), {68, 68}));
    addCaption(b, elementName("lblBoardName", 4), QStringLiteral("ZLK20"), {304, 92}, 9, true);
    addCaption(b, elementName("lblSatteliteNo", 3), QStringLiteral("Board-4"), {300, 2}, 11, true);
    picMON_LED20_ = addPicture(b, QStringLiteral("picMON_LED20"), {366, 24}, kMonTip);
    picMON_LED20_->showPicture(pictures::ilsLED_R(), 1);
    addCaption(b, QStringLiteral("lblMON20"), QStringLiteral("MON"), {360, 40});
    picReset_[5] = addPicture(b, elementName("picReset", 5), {360, 100}, kResetTip);
    addCaption(b, elementName("lblReset", 5), QStringLiteral("RESET"), {358, 88}, 7.5);

    // The counter frame, shown in pin mode 7; named by station, as Board-2's
    // and Board-3's.
    fraCounter20_ = new QGroupBox(QStringLiteral("Counter"), b);
    fraCounter20_->setObjectName(elementName("fraCounter", 4));
    fraCounter20_->setGeometry(px(3210) - 30, 4, 96, 58); // off the panel's top edge
    fraCounter20_->setStyleSheet(QStringLiteral(
        "QGroupBox{color:white;border:1px solid #c0e0c0;margin-top:6px;font-size:10px}"
        "QGroupBox::title{subcontrol-origin:margin;left:4px}"));
    picMode_ = addPicture(fraCounter20_, QStringLiteral("picMode"), {30, 12},
                          QStringLiteral("CM0,1端子接続 カウンタモード設定"));
    for (int k = 0; k < 2; ++k) {
        const int i = 24 + k;
        picCounter_[i] = addPicture(fraCounter20_, elementName("picCounter", i), {54 + 20 * k, 12},
                                    kCounter12Tip);
        picCounter_[i]->showPicture(pictures::ilsCount(), 1);
    }
    addCaption(fraCounter20_, QStringLiteral("lblCounterIn"), QStringLiteral("IN"), {54, 42}, 6.75);
    addCaption(fraCounter20_, QStringLiteral("lblCounterClr"), QStringLiteral("CLR"), {72, 42}, 6.75);
    fraCounter20_->hide();
    cmbMode_ = addList(b, QStringLiteral("cmbMode"), {px(3210), px(630)}, 1815);

    // SA switch 2.
    const int saTop = px(2340) - 36;
    for (int k = 0; k < 2; ++k)
        picSA_[4 + k] = addPicture(b, elementName("picSA", 4 + k), {30 + 28 * k, saTop}, kSaTip);
    addCaption(b, elementName("lblSA", 2), QStringLiteral("SA"), {8, saTop + 10});
    cmbSA_[2] = addList(b, elementName("cmbSA", 2), {px(450), saTop + 36}, 885);

    // DIP switches, IO clear, strobe pins: shown outside the PWM modes.
    picSSA_[s] = addPicture(b, elementName("picSSA", s), {4, 66}, ssaTip(s));
    picSSA_[s]->setTag(QStringLiteral("0"));
    lblPWMSSA_[0] = addCaption(b, elementName("lblPWMSSA", 0), QStringLiteral("SSA"), {37, 64});
    picSSB_[s] = addPicture(b, elementName("picSSB", s), {4, 81}, kSsbTip);
    picSSB_[s]->setTag(QStringLiteral("0"));
    lblPWMSSA_[1] = addCaption(b, elementName("lblPWMSSA", 1), QStringLiteral("SSB"), {37, 79});
    picSSA_[s]->showPicture(pictures::ilsDIP1(), 3);
    picSSB_[s]->showPicture(pictures::ilsDIP1(), 3);
    picCLR_[4] = addPicture(b, elementName("picCLR", 4), {90, 100},
                            QStringLiteral("IO強制クリア プッシュ・スイッチ"));
    addCaption(b, elementName("lblCLR", 4), QStringLiteral("CLR"), {68, 104}, 7.5);
    for (int k = 0; k < 2; ++k) {
        const int i = 8 + k;
        picSTB_[i] = addPicture(b, elementName("picSTB", i), {120 + 26 * k, 100}, strobeTip(i));
        picSTB_[i]->showDrawing(pictures::strobePin({10, 14}));
    }
    addCaption(b, QStringLiteral("lblSTB1"), QStringLiteral("STB1"), {116, 88}, 6.75);
    lblSTB2_ = addCaption(b, QStringLiteral("lblSTB2"), QStringLiteral("STB2"), {142, 88}, 6.75);

    // The PWM outputs, shown in the PWM modes.
    static const char* const kPwm[] = {"CWON", "CCWON", "CW-Pulse", "CCW-Pulse"};
    for (int k = 0; k < 4; ++k) {
        picCW_[k] = addPicture(b, elementName("picCW", k), {204, 64 + 15 * k});
        picCW_[k]->showPicture(pictures::ilsLED_G(), 1);
        lblPWMTitle_[k] = addCaption(b, elementName("lblPWMTitle", k), QLatin1String(kPwm[k]),
                                     {221, 66 + 15 * k}, 6.75);
        picCW_[k]->hide();
        lblPWMTitle_[k]->hide();
    }

    buildPioFrame(5, s, {92, 126}, false);
}

void HardWindow::buildMotorDisplay()
{
    QWidget* b = picBoard_[6];
    picPWM_ = addPicture(b, QStringLiteral("picPWM"), {8, 8},
                         QStringLiteral("PWMモータドライブ回路。ダブルクリックで回路図を表示します。"));
    picPWM_->showDrawing(pictures::pwmDrive({90, 56}));
    auto* frame = new QGroupBox(QStringLiteral(" Internal Power Value "), b);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setToolTip(kPowerTip);
    frame->setGeometry(104, 2, 128, 44);
    frame->setStyleSheet(QStringLiteral(
        "QGroupBox{color:white;border:1px solid #c0e0c0;margin-top:6px;font-size:10px}"
        "QGroupBox::title{subcontrol-origin:margin;left:4px}"));
    for (int k = 0; k < 6; ++k) {
        picPower_[k] = addPicture(frame, elementName("picPower", k), {106 - 20 * k, 18}, kPowerTip);
        picPower_[k]->showPicture(pictures::ilsLED_G(), 1);
    }
    picTriangle_ = addPicture(b, QStringLiteral("picTriangle"), {234, 40});
    picTriangle_->showPicture(pictures::ilsTriangle(), 1);
    imgBelt_ = addPicture(b, QStringLiteral("imgBelt"), {17, 76});
    imgBelt_->showPicture(pictures::ilsMotor(), 4);
}

void HardWindow::buildPioFrame(int p, int station, QPoint at, bool withOutputs)
{
    auto* frame = new QGroupBox(QStringLiteral("PIO-Pin Signal"), picBoard_[p]);
    frame->setObjectName(elementName("fraPIO", p));
    frame->setStyleSheet(QStringLiteral(
        "QGroupBox{color:white;border:1px solid #c0e0c0;margin-top:6px;font-size:10px}"
        "QGroupBox::title{subcontrol-origin:margin;left:4px}"));
    constexpr int kPitch = 17;
    // Board-4's pins (no DO row) are switches or LEDs by its pin mode, with
    // their tops where the pin mode puts them; their bit numbers go below.
    const int pinTop = withOutputs ? 22 : px(240);
    const int bitTop = withOutputs ? 10 : pinTop + 32;
    frame->setGeometry(at.x(), at.y(), 16 * kPitch + 10, withOutputs ? 76 : 60);
    for (int col = 0; col < 16; ++col) {
        const int bit = 15 - col; // bit 15 at the left
        const int i = 16 * station + bit;
        const int x = 6 + col * kPitch;
        addCaption(frame, elementName("lblBit", i), QString::number(bit),
                   {x + (bit > 9 ? -1 : 2), bitTop}, 6.75);
        picPI_[i] = addPicture(frame, elementName("picPI", i), {x + 1, pinTop}, kPiTip);
        if (withOutputs) {
            picPO_[i] = addPicture(frame, elementName("picPO", i), {x - 1, 56}, kDoTip);
            picPO_[i]->showPicture(pictures::ilsLED_G(), 1);
            picPO_[i]->setTag(QStringLiteral("O0"));
        }
    }
}

void HardWindow::buildCounterFrame(int s, int first, QPoint at)
{
    auto* frame = new QGroupBox(QStringLiteral("16bit Counter"), picBoard_[s + 1]);
    frame->setObjectName(elementName("fraCounter", s));
    frame->setStyleSheet(QStringLiteral(
        "QGroupBox{color:white;border:1px solid #c0e0c0;margin-top:6px;font-size:10px}"
        "QGroupBox::title{subcontrol-origin:margin;left:4px}"));
    frame->setGeometry(at.x(), at.y(), 6 * 22 + 12, 56);
    for (int k = 0; k < 6; ++k) {
        const int i = first + k;
        const int x = 6 + (5 - k) * 22; // counter 0 (C1) at the right
        picCounter_[i] = addPicture(frame, elementName("picCounter", i), {x + 2, 12}, kCounterTip);
        picCounter_[i]->showPicture(pictures::ilsCount(), 1);
        addCaption(frame, elementName("lblCounter", i), QString::number(k), {x + 7, 42}, 6.75);
    }
}

void HardWindow::buildWindowElements()
{
    for (int k = 0; k < 3; ++k) {
        static const int kUp[] = {390, 3435, 6585};
        static const int kDn[] = {1560, 4710, 7890};
        static const int kRole[] = {1410, 4230, 7470};
        picCableRole_[k] = addPicture(client_, elementName("picCableRole", k), {px(165), px(kRole[k])});
        picCableRole_[k]->showDrawing(pictures::cableCoil({34, 70}));
        picCableUp_[k] = addPicture(client_, elementName("picCableUp", k), {px(690), px(kUp[k])});
        picCableUp_[k]->showPicture(pictures::ilsCable(), 1);
        picCableDn_[k] = addPicture(client_, elementName("picCableDn", k), {px(690), px(kDn[k])});
        picCableDn_[k]->showPicture(pictures::ilsCable(), 3);
    }
    picCableUp_[0]->raise();

    // The noise button beside cable 1.
    addCaption(client_, QStringLiteral("lblNoise"), QStringLiteral("NOISE"), {6, 196}, 9, true)
        ->setColour(Qt::black);
    addCaption(client_, QStringLiteral("lblSimulate"), QStringLiteral("Simulate"), {2, 210}, 7.5)
        ->setColour(Qt::black);
    picNoise_ = addPicture(client_, QStringLiteral("picNoise"), {14, 226});
    picNoise_->showPicture(pictures::ilsNOISE(), 1);

    // The cascade cable between Board-2 and Board-3, hidden until plugged.
    picBridge_ = addPicture(client_, QStringLiteral("picBridge"),
                            {picBoard_[2]->x() - 40, picBoard_[1]->y()},
                            QStringLiteral("スレーブ基盤接続ケーブル"));
    picBridge_->showDrawing(pictures::cascadeCable({54, 90}));
    picBridge_->hide();

    picPWMBridge_ = addPicture(client_, QStringLiteral("picPWMBridge"),
                               {picBoard_[5]->x() + picBoard_[5]->width() - 8, picBoard_[5]->y() + 134});
    picPWMBridge_->showDrawing(pictures::pwmBridge({40, 30}));
    picPWMBridge_->hide();

    cmbCPUType_ = addList(client_, QStringLiteral("cmbCPUType"), {px(4320), px(1140)}, 1815);
    cmbIOS_ = addList(client_, QStringLiteral("cmbIOS"), {px(4320), px(10710)}, 3285);

    // Drawn-only parts.
    for (BoardPicture* e : picPTR_)
        e->showDrawing(pictures::pulseTransformer({20, 22}));
    for (BoardPicture* e : picTRX_)
        e->showDrawing(pictures::lineDriver({22, 26}));
    for (BoardPicture* e : picClock_)
        e->showDrawing(pictures::oscillator({34, 18}));
    for (BoardPicture* e : picReset_)
        e->showPicture(pictures::ilsRESET(), 1);
    for (BoardPicture* e : picCLR_) {
        if (e)
            e->showPicture(pictures::ilsCount(), 3);
    }
    picScanLed_->showPicture(pictures::ilsLED_G(), 1);
    picScanLed_->setTag(QStringLiteral("0"));
    for (BoardPicture* e : picChkLED_)
        e->showPicture(pictures::ilsLED_R(), 1);
    picCPU_->showDrawing(pictures::cpuPins({18, 31}, 0));
    picIOS_->showPicture(pictures::ilsDIP3(), 1);
    picMode_->showPicture(pictures::ilsDIP2(), 1);
    picBPS40_->showPicture(pictures::ilsDIP2(), 1);
    for (BoardPicture* e : picSA_)
        e->showPicture(pictures::ilsRSW(), 1);

    timMotor_ = new QTimer(this);
    timMotor_->setObjectName(QStringLiteral("timMotor"));
    timSE_ = new QTimer(this);
    timSE_->setObjectName(QStringLiteral("timSE"));
}

BoardPicture* HardWindow::element(const QString& name) const
{
    return findChild<BoardPicture*>(name);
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
