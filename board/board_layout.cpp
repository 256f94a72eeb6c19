#include "board/board_layout.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPainter>
#include <QPalette>

#include "platform/qt/platform.h"
#include "resources/board_pictures.h"
#include "winkit/window_parts.h"

namespace korvid {

namespace {

// ---------------------------------------------------------------------------
// The table's vocabulary

// What an element shows when it is made.
struct Look {
    enum Kind { Nothing, Picture, Drawing, Chip, Text, Frame, List };
    Kind kind = Nothing;
    const pictures::ImageList& (*list)() = nullptr; // Picture: picture number of list
    int number = 0;
    QPixmap (*draw)(QSize) = nullptr; // Drawing: draw at size
    QSize size{};                     // Drawing, Chip, Frame; List: its width in twips
    const char* text = nullptr;       // Chip: its name; Text; Frame: its title
    double points = 9;                // Text
    bool bold = false;
    bool dark = false; // black text on the window's grey, not white on a board
};

// Nothing yet: the load or the element's owner gives it its picture.
constexpr Look kLater{};

Look picture(const pictures::ImageList& (*list)(), int number)
{
    return {.kind = Look::Picture, .list = list, .number = number};
}
Look drawing(QPixmap (*draw)(QSize), int width, int height)
{
    return {.kind = Look::Drawing, .draw = draw, .size = {width, height}};
}
Look chip(const char* name, int side)
{
    return {.kind = Look::Chip, .size = {side, side}, .text = name};
}
// A caption: white text on the board, 9 points unless said.
Look text(const char* words, double points = 9, bool bold = false)
{
    return {.kind = Look::Text, .text = words, .points = points, .bold = bold};
}
Look darkText(const char* words, double points, bool bold)
{
    return {.kind = Look::Text, .text = words, .points = points, .bold = bold, .dark = true};
}
// A frame with a title, whose elements follow in a table of their own.
Look frame(const char* title, int width, int height)
{
    return {.kind = Look::Frame, .size = {width, height}, .text = title};
}
// The hidden drop-down list of a pin selector, widthTwips wide; its
// selector fills it (pin_selector.h).
Look list(int widthTwips)
{
    return {.kind = Look::List, .size = {widthTwips, 0}};
}

QPixmap cpuPinsAtZero(QSize size)
{
    return pictures::cpuPins(size, 0);
}

enum Flags : unsigned {
    Plain = 0,
    ByClick = 1,       // operated by a click or a press: the click cursor
    ByDoubleClick = 2, // operated by a double-click: the double-click cursor
    Hidden = 4,        // hidden until something shows it
    Disabled = 8,      // takes no clicks
};

constexpr int kSingle = -1; // a single element, named without an index

struct Element {
    const char* array; // the name, "picReset" of "picReset(3)"
    int index;         // or kSingle
    QPoint at;         // pixels in the container
    Look look;
    const char* tip = nullptr;
    unsigned flags = Plain;
    const char* tag = nullptr; // the state text it starts with
};

// Tooltips that several elements share.
constexpr const char* kConnectorTip = "コネクタ着脱";
constexpr const char* kTermTip = "ターミネーション抵抗";
constexpr const char* kPtrTip = "パルストランス(RWD550-Q)";
constexpr const char* kTrxTip = "差動伝送ドライバ／レシーバ";
constexpr const char* kJumperTip = "Full／Half 切替ジャンパ・スイッチ";
constexpr const char* kClockTip = "発振器";
constexpr const char* kResetTip = "リセット押しボタン・スイッチ";
constexpr const char* kSaTip = "ステーション・アドレス値(SA)の設定";
constexpr const char* kMonTip = "#MON端子接続 LED(緑)";
constexpr const char* kSsaTip = "DI取り込みタイミング設定ディップ・スイッチ";
constexpr const char* kSsbTip = "DI取得ハンドシェーク設定ディップ・スイッチ";
constexpr const char* kDoClearTip = "DO強制クリア プッシュ・スイッチ";
constexpr const char* kDoStrobeTip = "DOデータ更新タイミング・ストローブ";
constexpr const char* kDiStrobeTip = "DIデータ取り込みタイミング・ストローブ";
constexpr const char* kSdiTip =
    "シリアルデータを入力する回路です。ダブルクリックでデータの入力が可能です。";
constexpr const char* kSeTip = "SE端子接続 LED(緑)";
constexpr const char* kFConnTip = "スレーブ基盤接続コネクタ";
constexpr const char* kPiTip = "DI端子接続 入力ディップ・スイッチ";
constexpr const char* kDoTip = "DO端子接続 LED(緑）";
constexpr const char* kCounterTip = "16ビット・カウンタ 入力端子接続 プッシュ・スイッチ";
constexpr const char* kCounter12Tip = "12ビット・カウンタ 入力端子接続 プッシュ・スイッチ";
constexpr const char* kPowerTip = "この表示はZLK20内部の状態です";

// Looks that several elements share.
const Look kConnector = drawing(pictures::lineConnector, 40, 30);
const Look kTerminator = drawing(pictures::terminator, 12, 26);
const Look kPulseTransformer = drawing(pictures::pulseTransformer, 20, 22);
const Look kLineDriver = drawing(pictures::lineDriver, 22, 26);
const Look kOscillator = drawing(pictures::oscillator, 34, 18);
const Look kStrobePin = drawing(pictures::strobePin, 10, 14);
const Look kCascadeConnector = drawing(pictures::cascadeConnector, 16, 40);
const Look kResetButton = picture(pictures::ilsRESET, 1);
const Look kClearButton = picture(pictures::ilsCount, 3);
const Look kCounterButton = picture(pictures::ilsCount, 1);
const Look kRotarySwitch = picture(pictures::ilsRSW, 1);
const Look kLyingSwitch = picture(pictures::ilsDIP1, 3);
const Look kGreenLed = picture(pictures::ilsLED_G, 1);
const Look kRedLed = picture(pictures::ilsLED_R, 1);

const QString kFrameStyle =
    QStringLiteral("QGroupBox{color:white;border:1px solid #c0e0c0;margin-top:6px;font-size:10px}"
                   "QGroupBox::title{subcontrol-origin:margin;left:4px}");

// ---------------------------------------------------------------------------
// The panels

// Panels in twips: left, top, width, height.
struct PanelPlace {
    int left, top, width, height;
};
constexpr std::array<PanelPlace, kPanelCount> kPanels{{
    {1770, 150, 4725, 2535},  // 0 Center-Board
    {1770, 6120, 5895, 2895}, // 1 Board-2
    {7950, 6120, 5145, 2895}, // 2 Board-3, shown while cascaded
    {1770, 2940, 5655, 2925}, // 3 Board-1
    {7950, 2940, 5145, 2925}, // 4 extension, never shown
    {1770, 9270, 5895, 2835}, // 5 Board-4
    {8070, 9270, 5010, 2820}, // 6 Board-4's motor display, shown in pin modes 6 and 7
}};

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

// ---------------------------------------------------------------------------
// The builder

class Builder {
public:
    explicit Builder(BoardElements& elements) : elements_(elements) {}

    // Makes the elements of rows on container, in their order (later ones
    // lie above earlier ones).
    template <std::size_t N>
    void place(QWidget* container, const Element (&rows)[N])
    {
        for (const Element& row : rows)
            make(container, row);
    }
    QWidget* make(QWidget* container, const Element& row);
    QWidget* named(const char* array, int index = kSingle) const
    {
        return index == kSingle ? elements_.one<QWidget>(array)
                                : elements_.widget(elementName(array, index));
    }

private:
    BoardElements& elements_;
};

QWidget* Builder::make(QWidget* container, const Element& row)
{
    const QString name =
        row.index == kSingle ? QString::fromLatin1(row.array) : elementName(row.array, row.index);
    const Look& look = row.look;
    QWidget* made = nullptr;
    if (look.kind == Look::Text) {
        auto* caption =
            new BoardCaption(name, QString::fromUtf8(look.text), container, look.points, look.bold);
        if (look.dark)
            caption->setColour(Qt::black);
        made = caption;
    } else if (look.kind == Look::List) {
        auto* list = new QComboBox(container);
        list->setObjectName(name);
        list->setEditable(false);
        list->resize(px(look.size.width()), list->sizeHint().height());
        list->setFont(platform::windowsFont(platform::kMsGothic, 9));
        // A list takes the focus only when it is clicked: never by Tab, nor
        // as the first control when the window is activated, which would
        // hand it the focus as soon as it is shown.
        list->setFocusPolicy(Qt::ClickFocus);
        list->hide();
        made = list;
    } else if (look.kind == Look::Frame) {
        auto* box = new QGroupBox(QString::fromUtf8(look.text), container);
        box->setObjectName(name);
        box->setStyleSheet(kFrameStyle);
        box->resize(look.size);
        made = box;
    } else {
        auto* picture = new BoardPicture(name, container);
        if (look.kind == Look::Picture)
            picture->showPicture(look.list(), look.number);
        else if (look.kind == Look::Drawing)
            picture->showDrawing(look.draw(look.size));
        else if (look.kind == Look::Chip)
            picture->showDrawing(pictures::chipPackage(QString::fromLatin1(look.text), look.size));
        if (row.tag)
            picture->setTag(QString::fromLatin1(row.tag));
        if (row.flags & (ByClick | ByDoubleClick))
            elements_.addOperated(picture, row.flags & ByDoubleClick);
        made = picture;
    }
    made->move(row.at);
    if (row.tip)
        made->setToolTip(QString::fromUtf8(row.tip));
    if (row.flags & Disabled)
        made->setEnabled(false);
    if (row.flags & Hidden)
        made->hide();
    elements_.add(made);
    return made;
}

constexpr const char* kNumber[] = {"0", "1", "2",  "3",  "4",  "5",  "6",  "7",
                                   "8", "9", "10", "11", "12", "13", "14", "15"};

// The sixteen pins of station s in the frame "PIO-Pin Signal" of panel p,
// bit 15 at the left: input switches above output LEDs. Board-4's pins (no
// LED row) are switches or LEDs by its pin mode, with their tops where the
// pin mode puts them; their bit numbers go below.
void pioPins(Builder& b, int p, int station, bool withOutputs)
{
    QWidget* frame = b.named("fraPIO", p);
    constexpr int kPitch = 17;
    const int pinTop = withOutputs ? 22 : px(240);
    const int bitTop = withOutputs ? 10 : pinTop + 32;
    for (int col = 0; col < 16; ++col) {
        const int bit = 15 - col;
        const int i = 16 * station + bit;
        const int x = 6 + col * kPitch;
        b.make(frame, {"lblBit", i, {x + (bit > 9 ? -1 : 2), bitTop}, text(kNumber[bit], 6.75)});
        b.make(frame, {"picPI", i, {x + 1, pinTop}, kLater, kPiTip, ByClick});
        if (withOutputs)
            b.make(frame, {"picPO", i, {x - 1, 56}, kGreenLed, kDoTip, Plain, "O0"});
    }
}

// The six counter buttons of station s (Board-2 or Board-3) in its frame
// "16bit Counter", counter 0 (C1) at the right.
void counterButtons(Builder& b, int station)
{
    QWidget* frame = b.named("fraCounter", station);
    for (int k = 0; k < 6; ++k) {
        const int i = 6 * station + k;
        const int x = 6 + (5 - k) * 22;
        b.make(frame, {"picCounter", i, {x + 2, 12}, kCounterButton, kCounterTip, ByClick});
        b.make(frame, {"lblCounter", i, {x + 7, 42}, text(kNumber[k], 6.75)});
    }
}

// ---------------------------------------------------------------------------
// The tables

void centerBoard(Builder& b, QWidget* board)
{
    // clang-format off
    const Element rows[] = {
        {"picBOARD1_RXD", 0, {0, px(210)}, kConnector, kConnectorTip, ByDoubleClick},
        {"picTermR", 0, {44, 16}, kTerminator, kTermTip},
        {"lblRt", 0, {57, 22}, text("Rt")},
        {"picPTR", 0, {74, 14}, kPulseTransformer, kPtrTip},
        {"picPTR", 1, {96, 14}, kPulseTransformer, kPtrTip},
        {"picTRX", 0, {122, 12}, kLineDriver, kTrxTip},
        {"picBOARD1_RXD", 1, {0, px(780)}, kConnector, kConnectorTip, ByDoubleClick},
        {"picTermR", 1, {44, 54}, kTerminator, kTermTip},
        {"lblRt", 1, {57, 60}, text("Rt")},
        {"picPTR", 2, {74, 52}, kPulseTransformer, kPtrTip},
        {"picPTR", 3, {96, 52}, kPulseTransformer, kPtrTip},
        {"picTRX", 1, {122, 50}, kLineDriver, kTrxTip},
        {"picJumper", 0, {156, 22}, kLater, kJumperTip, ByDoubleClick},
        {"lblHF", 0, {146, 46}, text("JMP-F", 7.5)},
        {"picCPU", kSingle, {182, 32}, drawing(cpuPinsAtZero, 18, 31), "CPU接続種別選択", ByDoubleClick},
        {"lblCPUPins", kSingle, {180, 18}, text("CPU", 7.5)},
        {"picZLK", 0, {212, 8}, chip("ZLK30", 80), "ボード接続図(ZLK30)", ByDoubleClick},
        {"lblBoardName", 0, {232, 90}, text("ZLK30", 9, true)},
        {"lblBoardName", 5, {8, 92}, text("Center-Board", 11, true)},
        // The Center-Board's clock comes from BCR: its oscillator takes no clicks.
        {"picClock", 0, {8, 120}, kOscillator, kClockTip, Disabled},
        {"lblClock", 0, {44, 121}, text("48MHz")},
        // The indicators in a row, each caption clear of the next LED and of
        // the interrupt lamp.
        {"picScanLed", kSingle, {88, 124}, kGreenLed, "スキャン端子接続 LED(緑)", Plain, "0"},
        {"lblScan", kSingle, {105, 125}, text("SCAN")},
        {"picChkLED", 0, {141, 124}, kRedLed, "#CHK1端子接続 LED(赤)"},
        {"lblChk", 0, {158, 125}, text("Chk1")},
        {"picChkLED", 1, {192, 124}, kRedLed, "#CHK2端子接続 LED(赤)"},
        {"lblChk", 1, {209, 125}, text("Chk2")},
        {"picInt", kSingle, {240, 112}, kLater, nullptr, Hidden},
        {"picReset", 0, {276, 130}, kResetButton, kResetTip, ByDoubleClick},
        {"lblReset", 0, {276, 116}, text("RESET", 7.5)},
    };
    // clang-format on
    b.place(board, rows);
}

void board2(Builder& b, QWidget* board)
{
    // clang-format off
    const Element rows[] = {
        {"picZLK", 1, {170, 8}, chip("ZLK10", 68), "ボード接続図(ZLK10)", ByDoubleClick},
        {"lblBoardName", 1, {184, 78}, text("ZLK10", 9, true)},
        {"lblSatteliteNo", 0, {250, 4}, text("Board-2", 11, true)},
        {"picBOARD2_RXD", 2, {0, 0}, kConnector, kConnectorTip, ByDoubleClick},
        {"picBOARD2_RXD", 3, {0, px(480)}, kConnector, kConnectorTip, ByDoubleClick},
        {"picTermR", 2, {44, 2}, kTerminator, kTermTip},
        {"lblRt", 2, {44, 29}, text("Rt")},
        {"picPTR", 4, {62, 2}, kPulseTransformer, kPtrTip},
        {"picPTR", 5, {84, 2}, kPulseTransformer, kPtrTip},
        {"picTRX", 2, {110, 0}, kLineDriver, kTrxTip},
        {"picJumper", 1, {146, 10}, kLater, kJumperTip, ByDoubleClick},
        {"lblHF", 1, {134, 34}, text("JMP-F", 7.5)},
        {"picClock", 1, {80, 46}, kOscillator, kClockTip, ByDoubleClick},
        {"lblClock", 1, {116, 47}, text("48MHz")},
        {"picSA", 0, {30, 108}, kRotarySwitch, kSaTip, ByDoubleClick},
        {"picSA", 1, {58, 108}, kRotarySwitch, kSaTip, ByDoubleClick},
        {"lblSA", 0, {8, 118}, text("SA")},
        {"cmbSA", 0, {px(450), px(2160)}, list(855)},
        {"cmbClock10", kSingle, {px(1350), px(1020)}, list(885)},
        {"picReset", 1, {334, 26}, kResetButton, kResetTip, ByDoubleClick},
        {"lblReset", 1, {332, 12}, text("RESET", 7.5)},
        {"picSSA", 0, {4, 66}, kLater, "DI取得タイミング設定ディップ・スイッチ", ByDoubleClick, "0"},
        {"lblSSA", 0, {37, 64}, text("SSA")},
        {"picSSB", 0, {4, 81}, kLater, kSsbTip, ByDoubleClick, "0"},
        {"lblSSB", 0, {37, 79}, text("SSB")},
        {"picCLR", 0, {64, 66}, kClearButton, kDoClearTip, ByDoubleClick},
        {"lblCLR", 0, {66, 83}, text("CLR", 7.5)},
        {"picSTB", 0, {102, 68}, kStrobePin, kDoStrobeTip, ByDoubleClick},
        {"lblSTB", 0, {98, 83}, text("STB1", 6.75)},
        {"picSTB", 1, {128, 68}, kStrobePin, kDiStrobeTip, ByDoubleClick},
        {"lblSTB", 1, {124, 83}, text("STB2", 6.75)},
        {"fraCounter", 0, {244, 56}, frame("16bit Counter", 144, 56)},
        {"picSDI", 0, {250, 24}, drawing(pictures::serialInput, 40, 24), kSdiTip, ByDoubleClick},
        {"picSE", 0, {296, 28}, kGreenLed, kSeTip},
        {"lblSE", 0, {313, 30}, text("SE", 7.5)},
        {"picSerialInt", 0, {152, 92}, drawing(pictures::serialArrow, 84, 20), nullptr, Hidden},
        {"picFConn", 0, {377, 2}, kCascadeConnector, kFConnTip, ByDoubleClick},
        {"fraPIO", 1, {90, 112}, frame("PIO-Pin Signal", 282, 76)},
    };
    // clang-format on
    b.place(board, rows);
    counterButtons(b, 0);
    pioPins(b, 1, 0, true);
}

void board3(Builder& b, QWidget* board)
{
    // No line parts: the switches take the upper left, the chip with its
    // name below it the middle.
    // clang-format off
    const Element rows[] = {
        {"picZLK", 2, {96, 36}, chip("ZLK10", 68), "ボード接続図(ZLK10) カスケード接続", ByDoubleClick},
        {"lblBoardName", 2, {111, 106}, text("ZLK10", 9, true)},
        {"lblSatteliteNo", 1, {180, 4}, text("Board-3", 11, true)},
        {"picReset", 2, {292, 26}, kResetButton, kResetTip, ByDoubleClick},
        {"lblReset", 2, {290, 12}, text("RESET", 7.5)},
        {"picSSA", 1, {24, 6}, kLater, kSsaTip, ByDoubleClick, "0"},
        {"lblSSA", 1, {57, 4}, text("SSA")},
        {"picSSB", 1, {24, 21}, kLater, kSsbTip, ByDoubleClick, "0"},
        {"lblSSB", 1, {57, 19}, text("SSB")},
        {"picCLR", 1, {84, 6}, kClearButton, kDoClearTip, ByDoubleClick},
        {"lblCLR", 1, {86, 23}, text("CLR", 7.5)},
        {"picSTB", 2, {122, 8}, kStrobePin, kDoStrobeTip, ByDoubleClick},
        {"lblSTB", 2, {118, 23}, text("STB1", 6.75)},
        {"picSTB", 3, {148, 8}, kStrobePin, kDiStrobeTip, ByDoubleClick},
        {"lblSTB", 3, {144, 23}, text("STB2", 6.75)},
        {"fraCounter", 1, {194, 56}, frame("16bit Counter", 144, 56)},
        {"picSDI", 1, {200, 24}, drawing(pictures::serialInput, 40, 24), kSdiTip, ByDoubleClick},
        {"picSE", 1, {246, 28}, kGreenLed, kSeTip},
        {"lblSE", 1, {263, 30}, text("SE", 7.5)},
        {"picSerialInt", 1, {6, 72}, drawing(pictures::serialArrow, 84, 20), nullptr, Hidden},
        {"picFConn", 1, {0, 2}, kCascadeConnector, kFConnTip, ByDoubleClick},
        {"fraPIO", 2, {24, 115}, frame("PIO-Pin Signal", 282, 76)},
    };
    // clang-format on
    b.place(board, rows);
    counterButtons(b, 1);
    pioPins(b, 2, 1, true);
}

void board1(Builder& b, QWidget* board)
{
    // clang-format off
    const Element rows[] = {
        {"picZLK", 3, {170, 8}, chip("ZLK40", 68), "ボード接続図(ZLK40)", ByDoubleClick},
        {"lblBoardName", 3, {184, 78}, text("ZLK40", 9, true)},
        {"lblSatteliteNo", 2, {250, 4}, text("Board-1", 11, true)},
        {"picBOARD2_RXD", 0, {0, 0}, kConnector, kConnectorTip, ByDoubleClick},
        {"picBOARD2_RXD", 1, {0, px(480)}, kConnector, kConnectorTip, ByDoubleClick},
        {"picTermR", 3, {44, 2}, kTerminator, kTermTip},
        {"lblRt", 3, {44, 29}, text("Rt")},
        {"picPTR", 6, {62, 2}, kPulseTransformer, kPtrTip},
        {"picPTR", 7, {84, 2}, kPulseTransformer, kPtrTip},
        {"picTRX", 3, {110, 0}, kLineDriver, kTrxTip},
        {"picJumper", 2, {146, 10}, kLater, kJumperTip, ByDoubleClick},
        {"lblHF", 2, {134, 34}, text("JMP-F", 7.5)},
        // Board-1's oscillator opens no list, yet shows the double-click cursor.
        {"picClock", 2, {80, 46}, kOscillator, kClockTip, ByDoubleClick},
        {"lblClock", 2, {116, 47}, text("48MHz")},
        {"picSA", 2, {30, 126}, kRotarySwitch, kSaTip, ByDoubleClick},
        {"picSA", 3, {58, 126}, kRotarySwitch, kSaTip, ByDoubleClick},
        {"lblSA", 1, {8, 136}, text("SA")},
        {"cmbSA", 1, {px(450), px(2430)}, list(885)},
        {"cmbBPS40", kSingle, {px(3510), px(900)}, list(1035)},
        {"picBPS40", kSingle, {242, 26}, picture(pictures::ilsDIP2, 1), "BPS0,1 端子接続  転送レート設定",
         ByDoubleClick},
        {"lblBPS", kSingle, {264, 34}, text("BPS")},
        {"picMON_LED40", kSingle, {290, 34}, kRedLed, kMonTip},
        {"lblMON40", kSingle, {307, 35}, text("MON")},
        {"picReset", 3, {338, 26}, kResetButton, kResetTip, ByDoubleClick},
        {"lblReset", 3, {336, 12}, text("RESET", 7.5)},
        {"picSSA", 2, {4, 66}, kLater, kSsaTip, ByDoubleClick, "0"},
        {"lblSSA", 2, {37, 64}, text("SSA")},
        {"picSSB", 2, {4, 81}, kLater, kSsbTip, ByDoubleClick, "0"},
        {"lblSSB", 2, {37, 79}, text("SSB")},
        {"picCLR", 2, {64, 66}, kClearButton, kDoClearTip, ByDoubleClick},
        {"lblCLR", 2, {66, 83}, text("CLR", 7.5)},
        {"picSTB", 4, {102, 68}, kStrobePin, kDoStrobeTip, ByDoubleClick},
        {"lblSTB", 4, {98, 83}, text("STB1", 6.75)},
        {"picSTB", 5, {128, 68}, kStrobePin, kDiStrobeTip, ByDoubleClick},
        {"lblSTB", 5, {124, 83}, text("STB2", 6.75)},
        {"fraPIO", 3, {90, 112}, frame("PIO-Pin Signal", 282, 76)},
    };
    // clang-format on
    b.place(board, rows);
    pioPins(b, 3, 2, true);
}

// The extension panel, never shown; it has no DO clear button.
void extensionPanel(Builder& b, QWidget* board)
{
    // clang-format off
    const Element rows[] = {
        {"picReset", 4, {292, 26}, kResetButton, kResetTip, ByDoubleClick},
        {"lblReset", 4, {290, 12}, text("RESET", 7.5)},
        {"picSSA", 3, {24, 10}, kLater, kSsaTip, ByDoubleClick, "0"},
        {"lblSSA", 3, {57, 8}, text("SSA")},
        {"picSSB", 3, {24, 25}, kLater, kSsbTip, ByDoubleClick, "0"},
        {"lblSSB", 3, {57, 23}, text("SSB")},
        {"picSTB", 6, {122, 12}, kStrobePin, kDoStrobeTip, ByDoubleClick},
        {"lblSTB", 6, {118, 27}, text("STB1", 6.75)},
        {"picSTB", 7, {148, 12}, kStrobePin, kDiStrobeTip, ByDoubleClick},
        {"lblSTB", 7, {144, 27}, text("STB2", 6.75)},
        {"fraPIO", 4, {24, 112}, frame("PIO-Pin Signal", 282, 76)},
    };
    // clang-format on
    b.place(board, rows);
    pioPins(b, 4, 3, true);
}

void board4(Builder& b, QWidget* board)
{
    // clang-format off
    const Element rows[] = {
        {"picBOARD2_RXD", 4, {0, 0}, kConnector, kConnectorTip, ByDoubleClick},
        {"picBOARD2_RXD", 5, {0, px(480)}, kConnector, nullptr, ByDoubleClick}, // takes no cable
        {"picTermR", 4, {44, 2}, kTerminator, kTermTip},
        {"lblRt", 4, {44, 29}, text("Rt")},
        {"picPTR", 8, {62, 2}, kPulseTransformer, kPtrTip},
        {"picPTR", 9, {84, 2}, kPulseTransformer, kPtrTip},
        {"picTRX", 4, {110, 0}, kLineDriver, kTrxTip},
        {"picJumper", 3, {146, 10}, kLater, kJumperTip, ByDoubleClick},
        {"lblHF", 3, {134, 34}, text("JMP-F", 7.5)},
        {"picClock", 3, {80, 48}, kOscillator, kClockTip, ByDoubleClick},
        {"lblClock", 3, {116, 49}, text("48MHz")},
        {"cmbClock20", kSingle, {px(1335), px(1050)}, list(885)},
        {"picBPSS", kSingle, {82, 72}, kLyingSwitch, "駆動クロック選択用の入力端子", ByDoubleClick},
        {"lblPBPSS", kSingle, {116, 70}, text("BPSS-L")},
        // Above the right end of its list, which lies on the window.
        {"picIOS", kSingle, {px(4320) - px(1770) + 4, px(10710) - px(9270) - 33},
         picture(pictures::ilsDIP3, 1), "IOS0-2端子接続 モード設定", ByDoubleClick},
        {"lblIOS", kSingle, {175, 94}, text("IOS", 7.5)},
        {"picZLK", 4, {284, 22}, chip("ZLK20", 68), "ボード接続図(ZLK20)", ByDoubleClick},
        {"lblBoardName", 4, {298, 92}, text("ZLK20", 9, true)},
        {"lblSatteliteNo", 3, {300, 2}, text("Board-4", 11, true)},
        {"picMON_LED20", kSingle, {364, 24}, kRedLed, kMonTip},
        {"lblMON20", kSingle, {357, 40}, text("MON")},
        {"picReset", 5, {352, 100}, kResetButton, kResetTip, ByDoubleClick},
        {"lblReset", 5, {353, 88}, text("RESET", 7.5)},
        // Shown in pin mode 7; named by station, as Board-2's and Board-3's.
        {"fraCounter", 4, {px(3210) - 30, 4}, frame("Counter", 96, 58), nullptr, Hidden},
        {"cmbMode", kSingle, {px(3210), px(630)}, list(1815)},
        {"picSA", 4, {30, 120}, kRotarySwitch, kSaTip, ByDoubleClick},
        {"picSA", 5, {58, 120}, kRotarySwitch, kSaTip, ByDoubleClick},
        {"lblSA", 2, {8, 130}, text("SA")},
        {"cmbSA", 2, {px(450), px(2340)}, list(885)},
        // The DIP switches and the second strobe pin are shown outside the
        // PWM modes.
        {"picSSA", 4, {4, 66}, kLyingSwitch, kSsaTip, ByDoubleClick, "0"},
        {"lblPWMSSA", 0, {37, 64}, text("SSA")},
        {"picSSB", 4, {4, 81}, kLyingSwitch, kSsbTip, ByDoubleClick, "0"},
        {"lblPWMSSA", 1, {37, 79}, text("SSB")},
        {"picCLR", 4, {90, 100}, kClearButton, "IO強制クリア プッシュ・スイッチ", ByDoubleClick},
        {"lblCLR", 4, {68, 104}, text("CLR", 7.5)},
        {"picSTB", 8, {120, 100}, kStrobePin, kDoStrobeTip, ByDoubleClick},
        {"picSTB", 9, {146, 100}, kStrobePin, kDiStrobeTip, ByDoubleClick},
        {"lblSTB1", kSingle, {116, 88}, text("STB1", 6.75)},
        {"lblSTB2", kSingle, {142, 88}, text("STB2", 6.75)},
        // The PWM outputs, shown in the PWM modes.
        {"picCW", 0, {204, 64}, kGreenLed, nullptr, Hidden},
        {"lblPWMTitle", 0, {221, 66}, text("CWON", 6.75), nullptr, Hidden},
        {"picCW", 1, {204, 79}, kGreenLed, nullptr, Hidden},
        {"lblPWMTitle", 1, {221, 81}, text("CCWON", 6.75), nullptr, Hidden},
        {"picCW", 2, {204, 94}, kGreenLed, nullptr, Hidden},
        {"lblPWMTitle", 2, {221, 96}, text("CW-Pulse", 6.75), nullptr, Hidden},
        {"picCW", 3, {204, 109}, kGreenLed, nullptr, Hidden},
        {"lblPWMTitle", 3, {221, 111}, text("CCW-Pulse", 6.75), nullptr, Hidden},
        {"fraPIO", 5, {92, 126}, frame("PIO-Pin Signal", 282, 60)},
    };
    // clang-format on
    // clang-format off
    const Element counter[] = {
        {"picMode", kSingle, {30, 12}, picture(pictures::ilsDIP2, 1), "CM0,1端子接続 カウンタモード設定",
         ByDoubleClick},
        {"picCounter", 24, {54, 12}, kCounterButton, kCounter12Tip, ByClick},
        {"picCounter", 25, {74, 12}, kCounterButton, kCounter12Tip, ByClick},
        {"lblCounterIn", kSingle, {54, 42}, text("IN", 6.75)},
        {"lblCounterClr", kSingle, {72, 42}, text("CLR", 6.75)},
    };
    // clang-format on
    b.place(board, rows);
    b.place(b.named("fraCounter", 4), counter);
    pioPins(b, 5, 4, false);
}

void motorDisplay(Builder& b, QWidget* board)
{
    // clang-format off
    const Element rows[] = {
        {"picPWM", kSingle, {8, 8}, drawing(pictures::pwmDrive, 90, 56),
         "PWMモータドライブ回路。ダブルクリックで回路図を表示します。", ByDoubleClick},
        {"Frame1", kSingle, {104, 2}, frame(" Internal Power Value ", 128, 44), kPowerTip},
        {"picTriangle", kSingle, {234, 40}, picture(pictures::ilsTriangle, 1)},
        {"imgBelt", kSingle, {17, 76}, picture(pictures::ilsMotor, 4)},
    };
    // clang-format on
    // Bit 0 of the power value at the right.
    // clang-format off
    const Element power[] = {
        {"picPower", 0, {106, 18}, kGreenLed, kPowerTip},
        {"picPower", 1, {86, 18}, kGreenLed, kPowerTip},
        {"picPower", 2, {66, 18}, kGreenLed, kPowerTip},
        {"picPower", 3, {46, 18}, kGreenLed, kPowerTip},
        {"picPower", 4, {26, 18}, kGreenLed, kPowerTip},
        {"picPower", 5, {6, 18}, kGreenLed, kPowerTip},
    };
    // clang-format on
    b.place(board, rows);
    b.place(b.named("Frame1"), power);
}

// The cables on the window's left edge, the noise button beside cable 1,
// the cascade cable between Board-2 and Board-3 and the flat cable from
// Board-4 to the motor display.
void windowElements(Builder& b, QWidget* client)
{
    const Look coil = drawing(pictures::cableCoil, 34, 70);
    const Look upperEnd = picture(pictures::ilsCable, 1);
    const Look lowerEnd = picture(pictures::ilsCable, 3);
    // clang-format off
    const Element cables[] = {
        {"picCableRole", 0, {px(165), px(1410)}, coil},
        {"picCableUp", 0, {px(690), px(390)}, upperEnd},
        {"picCableDn", 0, {px(690), px(1560)}, lowerEnd},
        {"picCableRole", 1, {px(165), px(4230)}, coil},
        {"picCableUp", 1, {px(690), px(3435)}, upperEnd},
        {"picCableDn", 1, {px(690), px(4710)}, lowerEnd},
        {"picCableRole", 2, {px(165), px(7470)}, coil},
        {"picCableUp", 2, {px(690), px(6585)}, upperEnd},
        {"picCableDn", 2, {px(690), px(7890)}, lowerEnd},
    };
    // clang-format on
    // clang-format off
    const Element rows[] = {
        {"lblNoise", kSingle, {6, 196}, darkText("NOISE", 9, true)},
        {"lblSimulate", kSingle, {2, 210}, darkText("Simulate", 7.5, false)},
        {"picNoise", kSingle, {14, 226}, picture(pictures::ilsNOISE, 1), nullptr, ByClick},
        // 40 pixels left of Board-3's panel, level with Board-2's top.
        {"picBridge", kSingle, {px(7950) - 40, px(6120)}, drawing(pictures::cascadeCable, 54, 90),
         "スレーブ基盤接続ケーブル", ByDoubleClick | Hidden},
        // From Board-4's right edge.
        {"picPWMBridge", kSingle, {px(1770) + px(5895) - 8, px(9270) + 134},
         drawing(pictures::pwmBridge, 40, 30), nullptr, Hidden},
        {"cmbCPUType", kSingle, {px(4320), px(1140)}, list(1815)},
        {"cmbIOS", kSingle, {px(4320), px(10710)}, list(3285)},
    };
    // clang-format on
    b.place(client, cables);
    // Cable 0's upper end moves between the RXD connectors over the others.
    b.named("picCableUp", 0)->raise();
    b.place(client, rows);
}

} // namespace

BoardElements buildBoardLayout(QWidget* client)
{
    BoardElements elements;
    Builder b(elements);
    for (int p = 0; p < kPanelCount; ++p) {
        QWidget* shadow = makeShadow(elementName("picShadow", p), client);
        auto* panel = new BoardPanel(elementName("picBoard", p), client);
        const PanelPlace& place = kPanels[p];
        panel->setGeometry(px(place.left), px(place.top), px(place.width), px(place.height));
        elements.add(shadow);
        elements.add(panel);
    }
    auto panel = [&](int p) { return b.named("picBoard", p); };
    centerBoard(b, panel(0));
    board2(b, panel(1));
    board3(b, panel(2));
    board1(b, panel(3));
    extensionPanel(b, panel(4));
    board4(b, panel(5));
    motorDisplay(b, panel(6));
    for (int p : {2, 4, 6})
        panel(p)->hide();
    windowElements(b, client);
    return elements;
}

} // namespace korvid
