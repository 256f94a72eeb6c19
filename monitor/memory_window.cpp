/*
 * Shows a slice of chip memory in an MDI subwindow built from one kDesigns entry (first address,
 * row count, placement, colours and area names), with a hex panel, an ASCII panel and pointing
 * lines below them. refresh compares chipMemory with chipMemoryShown over the window's range and
 * recaptions only the bytes that changed, or every byte when forceMemoryRefresh is set. It marks
 * changed bytes red and starts a countdown that timColor_Timer runs down once a second before
 * turning them black. Cell indices are display positions that depend on the bus byte order. The
 * Byte and Word buttons set piMode and lay out the columns, headers and wedges again. Layout and
 * refresh do nothing while the window is hidden.
 */
#include "monitor/memory_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QTimer>

#include <cstring>

#include "core/host_bus.h"
#include "core/simulator.h"
#include "monitor/dump_grid.h"
#include "monitor/monitor_windows.h"
#include "monitor/top_most.h"
#include "platform/qt/platform.h"
#include "resources/picture_scale.h"
#include "winkit/bus_types.h"
#include "winkit/cursors.h"
#include "winkit/services.h"
#include "winkit/window_host.h"
#include "winkit/window_parts.h"

namespace korvid {

namespace {

// buildAreaPictures reads only the first rows/8 names (rounded up) from areas. For example, 56
// rows give 7 pictures, 24 rows give 3 and 8 rows give 1.
struct WindowDesign {
    const char* objectName;
    const char* caption;
    // Row captions come from base >> 4. For example, base 180H with row 2 gives "1Ax".
    int base; // first address
    int rows; // 16 bytes a row
    int leftTwips, topTwips;
    // setClientWidth subtracts kDesignedFrameHeight from this and adds kPointingRoom.
    int heightTwips; // the window's height as designed
    int panelTopTwips;
    int panelHeightTwips;
    std::uint32_t panelColour;
    std::array<const char*, 7> areas; // one area picture per 8 rows
};

// clang-format off
constexpr std::array<WindowDesign, kMemoryWindowCount> kDesigns{{
    {"frmDumpCDIO", "Memory dump - Control + DI + DO", 0x000, 24, 10070, 0, 6225, 540, 5355,
     0xF0FFFF, {"コントロール", "DO", "DI"}},
    {"frmDumpC17", "Memory dump - C1～C7", 0x180, 56, 10950, 1300, 12375, 510, 11535,
     0xF6FFE9, {"C1", "C2", "C3", "C4", "C5", "C6", "C7"}},
    {"frmDumpDRC", "Memory dump - DRC", 0x500, 8, 2950, 3250, 3045, 540, 2175,
     0xFFF2FF, {"DRC"}},
}};
// clang-format on

// Twips.
constexpr int kPanelLeft = 300;
constexpr int kAsciiPanelWidth = 2085;
constexpr int kHeaderTop = 360;
constexpr int kRowCaptionLeft = 90;
constexpr int kFirstRowTop = 555;
constexpr int kRowHeight = 195;
constexpr int kHexCellWidth = 210;
constexpr int kAsciiFirstLeft = 165;
constexpr int kAsciiCellWidth = 105;
// This equals the width difference between the byte layout (7350) and the word layout (7110), so
// each switch can shift the window by exactly that amount.
constexpr int kLayoutMove = 240;
// The designed window sizes count the caption and borders of the window
// they were drawn for: this much of them is not client area.
constexpr int kDesignedFrameWidth = 90;
constexpr int kDesignedFrameHeight = 330;
// Below the panels: the two pointing lines, side by side.
constexpr int kPointingGap = 60;
constexpr int kPointingHeight = 270;
// 60 + 270 + 45 = 375 twips are added below the designed height for the pointing lines.
constexpr int kPointingRoom = kPointingGap + kPointingHeight + 45;
constexpr int kPointAddressWidth = 3720;
constexpr int kPointSALeft = 4080;
constexpr int kPointSAWidth = 2580;

// refresh sets a changed cell's countdown to 5. The timer turns it black when the count goes from
// 1 to 0, which happens on the fifth 1000 ms tick.
constexpr int kFadeSteps = 5;
constexpr std::uint32_t kSeparatorColour = 0x808080;
constexpr std::uint32_t kAreaColour = 0x8A5A2E; // a deep blue behind the area names

const QString kAddressPlaceholder = QStringLiteral(" Pointing Address = ---- ------ : --");
const QString kSAPlaceholder = QStringLiteral(" Pointing SA = --- ----");

const WindowDesign& design(int number)
{
    // number must index kDesigns, because there is no range check.
    return kDesigns[static_cast<std::size_t>(number)];
}

QFont fixedFont(bool bold = false)
{
    return platform::windowsFont(platform::kMsGothic, 9.75, bold);
}

// What an ASCII cell shows for a byte: the character, or "." outside the
// printable codes 20H to 7EH.
std::uint8_t asciiCode(std::uint8_t byte)
{
    // For example, 41H stays 'A', while 0AH and 7FH both become '.'.
    return byte < 0x20 || byte >= 0x7F ? std::uint8_t('.') : byte;
}

// A line of the window: a filled strip the mouse passes through.
QWidget* makeLine(const QString& name, std::uint32_t colour, QWidget* parent)
{
    auto* line = new QWidget(parent);
    line->setObjectName(name);
    // Mouse moves pass through the line to the panel under it, so the panel's own events still
    // arrive.
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->setAutoFillBackground(true);
    QPalette pal = line->palette();
    pal.setColor(QPalette::Window, platform::bgrColor(colour));
    line->setPalette(pal);
    return line;
}

// A caption on a panel: transparent, fixed-pitch, letting the mouse through
// to the panel.
QLabel* makePanelLabel(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(fixedFont());
    // Captions pass mouse events through as well, so DumpGrid sees both cell and background moves
    // under them.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setTextFormat(Qt::PlainText);
    label->setIndent(0);
    label->setMargin(0);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// An area picture at the window's left edge: the area's name turned by 90
// degrees, reading downwards.
class AreaPicture : public QWidget {
public:
    AreaPicture(const QString& name, const QString& area, QWidget* parent)
        : QWidget(parent), area_(area)
    {
        setObjectName(name);
        setToolTip(area);
    }
    QString area() const { return area_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(Qt::NoPen);
        p.setBrush(platform::bgrColor(kAreaColour));
        p.drawRoundedRect(frame, 3, 3);
        // After moving to the right edge and turning by 90°, x runs down the widget and y runs
        // leftwards. The text rectangle therefore swaps width and height to fill the widget.
        p.translate(width(), 0);
        p.rotate(90);
        p.setPen(Qt::white);
        p.setFont(platform::windowsFont(platform::kMsGothic, 9, true));
        p.drawText(QRect(0, 0, height(), width()), Qt::AlignCenter, area_);
    }

private:
    QString area_;
};

// The face of a view button: the digits of one byte or one word over the
// view's name; 40 x 26 at the screen's pixel ratio.
QPixmap viewButtonFace(const QString& digits, const QString& name, qreal ratio)
{
    // The face is 40 × 26 logical pixels: digits in the top half, the view's name in the bottom
    // half.
    QPixmap face = QPixmap::fromImage(pictures::blankPicture(QSize(40, 26), ratio));
    QPainter p(&face);
    p.setPen(Qt::black);
    p.setFont(platform::windowsFont(platform::kMsGothic, 9.75, true));
    p.drawText(QRect(0, 0, 40, 13), Qt::AlignCenter, digits);
    p.setFont(platform::windowsFont(platform::kMsPGothic, 9));
    p.drawText(QRect(0, 13, 40, 13), Qt::AlignCenter, name);
    return face;
}

// Column c's left edge in the byte view and in the word view (twips).
std::array<int, 16> byteColumns()
{
    std::array<int, 16> lefts{};
    for (int c = 0; c < 16; ++c)
        lefts[static_cast<std::size_t>(c)] = 510 + 255 * c + (c >= 8 ? 60 : 0);
    return lefts;
}

std::array<int, 16> wordColumns()
{
    // The two bytes of a word touch: the odd column follows the even one.
    std::array<int, 16> lefts{};
    for (int c = 0; c < 16; c += 2) {
        // Each even column starts 480 twips after the previous even one, and its odd partner sits
        // at +210. For example, c = 2 gives 990 and 1200, and c = 8 gives 2490 and 2700.
        const int even = 510 + 240 * c + (c >= 8 ? 60 : 0);
        lefts[static_cast<std::size_t>(c)] = even;
        lefts[static_cast<std::size_t>(c + 1)] = even + kHexCellWidth;
    }
    return lefts;
}

} // namespace

// ---------------------------------------------------------------------------
// The window

MemoryWindow::MemoryWindow(Simulator& sim, WindowHost& host, MonitorWindows& windows, int number,
                           QMdiArea* area)
    : sim_(sim), host_(host), windows_(windows), number_(number)
{
    const WindowDesign& d = design(number);
    setObjectName(QString::fromLatin1(d.objectName));
    setWindowTitle(QString::fromUtf8(d.caption));
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    buildPanels();
    buildAreaPictures();
    buildSeparators();
    buildControls();
    setWidget(client_);

    timColor_ = new QTimer(this);
    timColor_->setObjectName(QStringLiteral("timColor"));
    timColor_->setInterval(1000);
    // This drives the red-to-black fade once per second.
    connect(timColor_, &QTimer::timeout, this, &MemoryWindow::timColor_Timer);

    // Activated within the client area (the main window's own activation
    // does not count).
    connect(this, &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates before, Qt::WindowStates now) {
                // Only a change into the active state counts, so repeated state changes while
                // already active do not call Form_Activate again.
                if (!(before & Qt::WindowActive) && (now & Qt::WindowActive))
                    Form_Activate();
            });

    area->addSubWindow(this);
    Form_Load();
    // The timer starts only after Form_Load has hidden and laid out the window.
    timColor_->start();
}

MemoryWindow::~MemoryWindow()
{
    windows_.forget(this);
}

int MemoryWindow::baseAddress() const
{
    return design(number_).base;
}

int MemoryWindow::byteCount() const
{
    // For example, 8 rows give 128 bytes and 56 rows give 896.
    return design(number_).rows * 16;
}

int MemoryWindow::cellAddress(int index) const
{
    return cellAddress(baseAddress(), index, isBigEndianBus(sim_.settings.cpuType));
}

int MemoryWindow::cellAddress(int base, int index, bool bigEndian)
{
    const int column = index % 16;
    // Big-endian keeps the column. Little-endian reverses it, so column 0 is the row's highest
    // byte. For example, base 500H with index 17: little-endian gives 500H + 16 + 14 = 51EH, and
    // big-endian gives 511H.
    return base + 16 * (index / 16) + (bigEndian ? column : 15 - column);
}

int MemoryWindow::dataLabelIndex(int offset) const
{
    const int column = offset % 16;
    // Maps a memory offset to its cell. Big-endian swaps the columns within each pair, and
    // little-endian reverses the row. For example, offset 12H gives 19 on big-endian and 29 on
    // little-endian.
    return 16 * (offset / 16) + (isBigEndianBus(sim_.settings.cpuType) ? column ^ 1 : 15 - column);
}

QPoint MemoryWindow::fixedPlace(int number)
{
    const WindowDesign& d = design(number);
    return {px(d.leftTwips), px(d.topTwips)};
}

QLabel* MemoryWindow::lblOff(int index) const
{
    // Indices 0 to 15 are the hex column headers, and 16 to 31 are the ASCII ruler.
    return index >= 0 && index < 32 ? lblOff_[static_cast<std::size_t>(index)] : nullptr;
}

QLabel* MemoryWindow::lblAdr(int row) const
{
    return row >= 0 && row < static_cast<int>(lblAdr_.size())
               ? lblAdr_[static_cast<std::size_t>(row)]
               : nullptr;
}

QWidget* MemoryWindow::linLow(int k) const
{
    return k >= 0 && k < 7 ? linLow_[static_cast<std::size_t>(k)] : nullptr;
}

QWidget* MemoryWindow::linHigh(int k) const
{
    return k >= 0 && k < 7 ? linHigh_[static_cast<std::size_t>(k)] : nullptr;
}

QPushButton* MemoryWindow::cmbBit(int index) const
{
    return index == 0 || index == 1 ? cmbBit_[static_cast<std::size_t>(index)] : nullptr;
}

void MemoryWindow::buildPanels()
{
    const WindowDesign& d = design(number_);
    const int panelTop = px(d.panelTopTwips);
    const int panelHeight = px(d.panelHeightTwips);

    picture1_ = new DumpGrid(QStringLiteral("Picture1"), DumpGrid::Kind::Hex, d.rows, d.panelColour,
                             client_);
    // The starting width of 4545 twips is the word layout's hex width, which placeColumns later
    // sets again.
    picture1_->setGeometry(px(kPanelLeft), panelTop, px(4545), panelHeight);
    picture2_ = new DumpGrid(QStringLiteral("Picture2"), DumpGrid::Kind::Ascii, d.rows,
                             d.panelColour, client_);
    picture2_->setGeometry(px(4890), panelTop, px(kAsciiPanelWidth), panelHeight);

    // The hex panel's title, column headers, row captions and wedge markers.
    lblTitle_ = makePanelLabel(QStringLiteral("lblTitle"), QStringLiteral("adr."), picture1_);
    lblTitle_->setGeometry(px(kRowCaptionLeft), px(kHeaderTop), px(375), px(kRowHeight));
    for (int c = 0; c < 16; ++c) {
        QLabel* header = makePanelLabel(elementName("lblOff", c), QString(), picture1_);
        header->setGeometry(0, px(kHeaderTop), px(kHexCellWidth), px(kRowHeight));
        lblOff_[static_cast<std::size_t>(c)] = header;
    }
    // These are placeholder headers (little-endian, word view) until layOut applies the real bus
    // order and view.
    setHeaders(false, true);
    for (int r = 0; r < d.rows; ++r) {
        // For example, base 500H with row 3 gives 53H, shown as "53x".
        const int rowAddress = (d.base >> 4) + r;
        QLabel* caption =
            makePanelLabel(elementName("lblAdr", r),
                           QStringLiteral("%1").arg(rowAddress, 2, 16, QLatin1Char('0')).toUpper() +
                               QLatin1Char('x'),
                           picture1_);
        caption->setGeometry(px(kRowCaptionLeft), px(kFirstRowTop + kRowHeight * r), px(375),
                             px(kRowHeight));
        lblAdr_.push_back(caption);
    }
    // Index 0 holds the fixed base lines. Indices 1 to 6 are the wedge steps that setWedges
    // places.
    for (int k = 0; k < 7; ++k) {
        linLow_[static_cast<std::size_t>(k)] = makeLine(elementName("linLow", k), 0, picture1_);
        linHigh_[static_cast<std::size_t>(k)] = makeLine(elementName("linHigh", k), 0, picture1_);
    }
    // The fixed base lines.
    linLow_[0]->setGeometry(px(540), px(300) - 1, px(2340) - px(540), 2);
    linHigh_[0]->setGeometry(px(2520), px(300) - 1, px(4320) - px(2520), 2);
    setWedges(false);

    // The ASCII panel's title and its fixed column ruler.
    label1_ = makePanelLabel(QStringLiteral("Label1"), QStringLiteral("Ascii Dump"), picture2_);
    label1_->setGeometry(px(kAsciiFirstLeft), px(120), px(1800), px(kRowHeight));
    for (int c = 0; c < 16; ++c) {
        const QString mark = c == 0    ? QStringLiteral("-0")
                             : c == 8  ? QStringLiteral("8")
                             : c == 15 ? QStringLiteral("F")
                                       : QStringLiteral(".");
        QLabel* ruler = makePanelLabel(elementName("lblOff", 16 + c), mark, picture2_);
        // "-0" stands with its digit over the first column.
        const int left = kAsciiFirstLeft + kAsciiCellWidth * c - (c == 0 ? kAsciiCellWidth : 0);
        ruler->setGeometry(px(left), px(kHeaderTop),
                           px(c == 0 ? 2 * kAsciiCellWidth : kAsciiCellWidth), px(kRowHeight));
        lblOff_[static_cast<std::size_t>(16 + c)] = ruler;
    }

    connect(picture1_, &DumpGrid::cellMouseMove, this, &MemoryWindow::lblData_MouseMove);
    connect(picture2_, &DumpGrid::cellMouseMove, this, &MemoryWindow::lblASC_MouseMove);
    connect(picture1_, &DumpGrid::backgroundMouseMove, this, &MemoryWindow::Picture1_MouseMove);
    connect(picture2_, &DumpGrid::backgroundMouseMove, this, &MemoryWindow::Picture2_MouseMove);
    connect(picture1_, &DumpGrid::cellDoubleClicked, this, &MemoryWindow::lblData_DblClick);
    connect(picture2_, &DumpGrid::cellDoubleClicked, this, &MemoryWindow::lblASC_DblClick);
}

void MemoryWindow::buildAreaPictures()
{
    const WindowDesign& d = design(number_);
    const int areaRows = 8;
    // There is one picture per started group of 8 rows. Each one aligns with its group's first row
    // and is one pixel shorter than the group, which leaves a gap.
    for (int k = 0; k * areaRows < d.rows; ++k) {
        const char* name = d.areas[static_cast<std::size_t>(k)];
        auto* picture = new AreaPicture(elementName("picInd", k), QString::fromUtf8(name), client_);
        picture->setGeometry(px(45), px(d.panelTopTwips + kFirstRowTop + kRowHeight * areaRows * k),
                             px(225), px(kRowHeight * areaRows) - 1);
        picInd_.push_back(picture);
    }
}

void MemoryWindow::buildSeparators()
{
    // Grey lines across both panels between the areas; placed by the layout.
    const WindowDesign& d = design(number_);
    // One line fewer than there are area pictures, starting at the second group. For example, 24
    // rows give 2 lines. They stay 1 × 1 until placeColumns gives them their width.
    for (int k = 1; k * 8 < d.rows; ++k) {
        QWidget* line = makeLine(elementName("Line1", k - 1), kSeparatorColour, client_);
        line->setGeometry(px(kPanelLeft), px(d.panelTopTwips + kFirstRowTop + kRowHeight * 8 * k),
                          1, 1);
        line1_.push_back(line);
    }
}

void MemoryWindow::buildControls()
{
    const WindowDesign& d = design(number_);

    // This bus text is a placeholder until layOut writes the simulator's own CPU type.
    lblCPUType_ = new QLabel(busTypeText(0), client_);
    lblCPUType_->setObjectName(QStringLiteral("lblCPUType"));
    lblCPUType_->setFont(fixedFont(true));
    lblCPUType_->setAlignment(Qt::AlignCenter);
    lblCPUType_->setGeometry(px(2250), px(180), px(2700), px(255));

    const QString digits[2] = {QStringLiteral("00"), QStringLiteral("0000")};
    const QString names[2] = {QStringLiteral("Byte"), QStringLiteral("Word")};
    const int lefts[2] = {570, 1320};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton(client_);
        button->setObjectName(elementName("cmbBit", i));
        // The face is drawn once, at the pixel ratio the window has when it is built.
        button->setIcon(QIcon(viewButtonFace(digits[i], names[i], devicePixelRatioF())));
        button->setIconSize(QSize(40, 26));
        button->setToolTip(names[i]);
        // Clicking these buttons does not take focus away from other controls.
        button->setFocusPolicy(Qt::NoFocus);
        button->setGeometry(px(lefts[i]), px(30), px(705), px(480));
        // Index 0 selects the byte view, and 1 selects the word view.
        connect(button, &QPushButton::clicked, this, [this, i] { cmbBit_Click(i); });
        cmbBit_[static_cast<std::size_t>(i)] = button;
    }

    chkTopMost_ = new QCheckBox(QStringLiteral("常に手前に表示"), client_);
    chkTopMost_->setObjectName(QStringLiteral("chkTopMost"));
    chkTopMost_->setFont(platform::windowsFont(platform::kMsPGothic, 9));
    chkTopMost_->move(px(5190), px(135));
    chkTopMost_->resize(chkTopMost_->sizeHint());
    connect(chkTopMost_, &QCheckBox::toggled, this, &MemoryWindow::chkTopMost_Click);

    // The pointing lines sit 60 twips below the panels' designed bottom.
    const int pointingTop = px(d.panelTopTwips + d.panelHeightTwips + kPointingGap);
    auto makePointing = [this, pointingTop](const char* name, int left, int width) {
        auto* label = new QLabel(client_);
        label->setObjectName(QString::fromLatin1(name));
        label->setFont(fixedFont());
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
        label->setTextFormat(Qt::PlainText);
        label->setIndent(0);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setGeometry(px(left), pointingTop, px(width), px(kPointingHeight));
        return label;
    };
    lblPointAddress_ = makePointing("lblPointAddress", kPanelLeft, kPointAddressWidth);
    lblPointSA_ = makePointing("lblPointSA", kPointSALeft, kPointSAWidth);
}

void MemoryWindow::Form_Load()
{
    hide();
    move(fixedPlace(number_));
    // setWordLayout is called directly because layOut returns without doing anything while the
    // window is hidden, and Form_Load has just hidden it.
    setWordLayout();
    setCellCursors();
    writePlaceholders();
}

void MemoryWindow::setCellCursors()
{
    picture1_->setCellCursor(doubleClickCursor());
    picture2_->setCellCursor(doubleClickCursor());
}

void MemoryWindow::writePlaceholders()
{
    lblPointAddress_->setText(kAddressPlaceholder);
    lblPointSA_->setText(kSAPlaceholder);
}

void MemoryWindow::Form_Activate()
{
    windows_.hideDumpSelector();
    // Only the third design raises itself on activation, and only while its top-most box is
    // ticked.
    if (number_ == 2 && chkTopMost_->isChecked())
        raise();
}

void MemoryWindow::closeEvent(QCloseEvent* event)
{
    // Gone for every caller from here on, though deleted a little later.
    windows_.forget(this);
    QMdiSubWindow::closeEvent(event);
}

void MemoryWindow::chkTopMost_Click()
{
    setTopMost(this, chkTopMost_->isChecked());
}

void MemoryWindow::cmbBit_Click(int index)
{
    // 0 is the byte view and 1 is the word view. layOut treats any non-zero value as the word
    // view.
    piMode = static_cast<std::int16_t>(index);
    layoutForBusType();
    // refresh recaptions only bytes that changed since the last pass, unless forceMemoryRefresh is
    // set.
    refresh();
}

void MemoryWindow::layoutForBusType()
{
    layOut(isBigEndianBus(sim_.settings.cpuType));
}

void MemoryWindow::setHeaders(bool bigEndian, bool wordView)
{
    static const char digits[] = "0123456789ABCDEF";
    for (int c = 0; c < 16; ++c) {
        // In the byte view every header uses '-'. In the word view odd columns use ','. For
        // example, little-endian word headers start "-F", ",E".
        const QChar mark = !wordView || c % 2 == 0 ? QLatin1Char('-') : QLatin1Char(',');
        const QChar digit = QLatin1Char(digits[bigEndian ? c : 15 - c]);
        lblOff_[static_cast<std::size_t>(c)]->setText(QString(mark) + digit);
    }
}

void MemoryWindow::setWedges(bool bigEndian)
{
    // Above each half of the row a stepped wedge: over its first two columns
    // rising to the right (little-endian), over its last two rising to the
    // left (big-endian).
    for (int k = 1; k <= 6; ++k) {
        // Each of the 6 steps sits 15 twips higher than the one before. For k = 1, little-endian,
        // the lower-half step spans 600 to 960 twips, and each further step starts 60 twips
        // further right.
        const int top = px(300 - 15 * k) - 1;
        const int lowLeft = bigEndian ? 1980 : 540 + 60 * k;
        const int lowRight = bigEndian ? 2340 - 60 * k : 960;
        const int highLeft = bigEndian ? 3960 : 2520 + 60 * k;
        const int highRight = bigEndian ? 4320 - 60 * k : 2940;
        linLow_[static_cast<std::size_t>(k)]->setGeometry(px(lowLeft), top,
                                                          px(lowRight) - px(lowLeft), 2);
        linHigh_[static_cast<std::size_t>(k)]->setGeometry(px(highLeft), top,
                                                           px(highRight) - px(highLeft), 2);
    }
}

void MemoryWindow::placeColumns(const std::array<int, 16>& columnLefts, int hexWidth, int asciiLeft,
                                int windowWidth)
{
    // Each header label and the panel's matching cell column are moved together.
    for (int c = 0; c < 16; ++c) {
        const int left = px(columnLefts[static_cast<std::size_t>(c)]);
        lblOff_[static_cast<std::size_t>(c)]->move(left, px(kHeaderTop));
        picture1_->setColumnLeft(c, left);
    }
    // The ASCII panel follows the hex panel's width. The separators span both panels, for example
    // 5160 + 2085 − 300 = 6945 twips in the byte layout.
    picture1_->resize(px(hexWidth), picture1_->height());
    picture2_->move(px(asciiLeft), picture2_->y());
    for (QWidget* line : line1_)
        line->setGeometry(px(kPanelLeft), line->y(),
                          px(asciiLeft + kAsciiPanelWidth) - px(kPanelLeft), 1);
    setClientWidth(windowWidth);
}

void MemoryWindow::setClientWidth(int windowWidthTwips)
{
    const WindowDesign& d = design(number_);
    // For example, the first design in the word layout gives 7110 − 90 = 7020 by 6225 − 330 + 375
    // = 6270 twips.
    const QSize client(px(windowWidthTwips - kDesignedFrameWidth),
                       px(d.heightTwips - kDesignedFrameHeight + kPointingRoom));
    client_->resize(client);
    // A fixed border: the layout alone sets the size.
    const QMargins frame = contentsMargins();
    // The fixed size adds the subwindow's own frame margins to the client size.
    setFixedSize(client.width() + frame.left() + frame.right(),
                 client.height() + frame.top() + frame.bottom());
}

int MemoryWindow::cellScreenLeft(const DumpGrid* panel, int index) const
{
    // The memory editor is placed at this global x position.
    return panel->mapToGlobal(panel->cellRect(index).topLeft()).x();
}

// ---------------------------------------------------------------------------
// Refresh, fade and pointing

void MemoryWindow::refresh()
{
    // While hidden, chipMemoryShown is not updated, so the first pass after showing marks
    // everything that changed in the meantime.
    if (!isVisible())
        return;
    Simulator& s = sim_;
    const int base = baseAddress();
    const int count = byteCount();
    // Both buffers must hold at least base + count bytes.
    std::uint8_t* memory = s.chipMemory.data() + base;
    std::uint8_t* shown = s.chipMemoryShown.data() + base;
    const bool force = s.forceMemoryRefresh;
    // When nothing differs and no refresh is forced, the panels are not touched at all.
    if (!force && std::memcmp(memory, shown, static_cast<std::size_t>(count)) == 0)
        return;

    // The panels are held for the pass: what changed is painted once, after it.
    picture1_->holdPainting();
    picture2_->holdPainting();
    const bool bigEndian = isBigEndianBus(s.settings.cpuType);
    for (int offset = 0; offset < count; ++offset) {
        const std::uint8_t value = memory[offset];
        const bool changed = shown[offset] != value;
        if (!changed && !force)
            continue;
        const int column = offset & 15;
        // For example, offset 23H gives column 3, which becomes cell 22H on big-endian and cell
        // 2CH on little-endian.
        const int cell = (offset & ~15) | (bigEndian ? column ^ 1 : 15 - column);
        // A forced pass recaptions unchanged bytes too, but only changed bytes turn red.
        picture1_->setCaptionCode(cell, value);
        picture2_->setCaptionCode(cell, asciiCode(value));
        if (changed) {
            // The countdown is kept only in the hex panel. timColor_Timer uses it to fade both
            // panels' cells at the same index.
            picture1_->setCountdown(cell, kFadeSteps);
            picture1_->setColour(cell, DumpGrid::kRed);
            picture2_->setColour(cell, DumpGrid::kRed);
            // Recording the value here stops the next pass from seeing the same change again.
            shown[offset] = value;
        }
    }
    picture1_->releasePainting();
    picture2_->releasePainting();
}

void MemoryWindow::timColor_Timer()
{
    picture1_->holdPainting();
    picture2_->holdPainting();
    const int cells = picture1_->cellCount();
    for (int i = 0; i < cells; ++i) {
        const int count = picture1_->countdown(i);
        if (count <= 0)
            continue;
        picture1_->setCountdown(i, count - 1);
        // A count of 1 reaches 0 on this tick, so the cell turns black.
        if (count == 1) {
            picture1_->setColour(i, DumpGrid::kBlack);
            picture2_->setColour(i, DumpGrid::kBlack);
        }
    }
    picture1_->releasePainting();
    picture2_->releasePainting();
}

void MemoryWindow::showPointing(int index)
{
    const int a = cellAddress(index);
    // For example, a = 1A5H gives " Pointing Address = 1A5H ( 421) : " followed by the cell's
    // caption.
    lblPointAddress_->setText(QString::asprintf(" Pointing Address = %03XH (%4d) : ", a, a) +
                              picture1_->caption(index));
    // For example, 421 % 128 = 37, and 37 / 2 = 18, shown as "12H  (18)".
    const int sa = (a % 128) / 2;
    lblPointSA_->setText(QString::asprintf(" Pointing SA = %02XH  (%2d)", sa, sa));
}

void MemoryWindow::lblData_MouseMove(int index)
{
    showPointing(index);
}

void MemoryWindow::lblASC_MouseMove(int index)
{
    showPointing(index);
}

void MemoryWindow::Picture1_MouseMove()
{
    // Moving over the panel background rather than a cell puts the placeholder texts back.
    writePlaceholders();
}

void MemoryWindow::Picture2_MouseMove()
{
    writePlaceholders();
}

// ---------------------------------------------------------------------------
// Double-clicks

void MemoryWindow::lblData_DblClick(int index)
{
    // The scan write protect: while scanning, the DI and C1 to C7 areas, and
    // on an 8-bit bus the upper bytes of the control words (the even columns
    // on both byte orders), are not offered for writing.
    const int cell = hostByteIndex(sim_.settings.cpuType, cellAddress(index));
    switch (scanWriteProtect(sim_, cell)) {
    case ScanWriteProtect::ControlUpperByte:
        host_.services().showMessage(
            QStringLiteral("スキャン中、コントロールワードの上位バイトはライトプロテクト"));
        return;
    case ScanWriteProtect::Area:
        host_.services().showMessage(QStringLiteral("スキャン中はライトプロテクト"));
        return;
    case ScanWriteProtect::None: break;
    }
    // A control-area cell turns the hint window to the control word's page.
    if (number_ == 0 && index < 128)
        host_.selectHintPage(6);
    // The editor opens for this cell index, placed under the cell's left edge on screen.
    windows_.openMemoryEditor(this, index, cellScreenLeft(picture1_, index));
}

void MemoryWindow::lblASC_DblClick(int index)
{
    // The editor opens for the same index, positioned under the ASCII cell instead.
    windows_.openMemoryEditor(this, index, cellScreenLeft(picture2_, index));
}

// ---------------------------------------------------------------------------
// Layouts

void MemoryWindow::layOut(bool bigEndian)
{
    if (!isVisible())
        return;
    // The real bus text replaces the construction-time placeholder.
    lblCPUType_->setText(busTypeText(sim_.settings.cpuType));
    setWedges(bigEndian);
    setHeaders(bigEndian, piMode != 0);
    if (piMode == 0)
        setByteLayout();
    else
        setWordLayout();
}

void MemoryWindow::setByteLayout()
{
    placeColumns(byteColumns(), 4785, 5160, 7350);
    // tag_ stops repeated calls from moving the window further. Byte moves left by 240 twips and
    // word moves right by 240, so a round trip returns the window to where it was.
    if (tag_ != QLatin1String("B")) {
        move(x() - px(kLayoutMove), y());
        tag_ = QStringLiteral("B");
    }
}

void MemoryWindow::setWordLayout()
{
    // The move keeps the window's right edge where it was as its width changes.
    placeColumns(wordColumns(), 4545, 4890, 7110);
    if (tag_ != QLatin1String("W")) {
        move(x() + px(kLayoutMove), y());
        tag_ = QStringLiteral("W");
    }
}

} // namespace korvid
