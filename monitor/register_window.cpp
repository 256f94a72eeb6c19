/*
 * Builds and runs the register window, which shows eight rows of RegisterCell widgets that paint
 * cached pictures of their text and are kept up to date from the simulator's chip memory by
 * refresh. refresh compares each register's two bytes with the bytes the cells show (lowOnCells_,
 * upperOnCells_) to decide whether to rewrite the texts. It also compares them with the
 * simulator's regHighShown and regLowShown to start a red countdown in the hex cell's tag, and the
 * one-second timer runs that countdown down to black. A double-click on any cell goes through
 * openEditorFor to the window set's register editor, with the row, the byte half and the cell's
 * top in twips. closeEvent takes the window out of the set before its deferred deletion.
 */
#include "monitor/register_window.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QTimer>

#include "core/simulator.h"
#include "monitor/dump_grid.h"
#include "monitor/monitor_windows.h"
#include "platform/qt/platform.h"
#include "winkit/cursors.h"
#include "winkit/window_host.h"
#include "winkit/window_parts.h"

namespace korvid {

namespace {

// Twips. The window's place and size as designed (the size is its inside).
constexpr int kLeft = 6840;
constexpr int kTop = 1530;
constexpr int kWidth = 3390;
constexpr int kHeight = 2325;

constexpr int kHeadingTop = 60;
// Row r's top is kFirstRowTop + kRowHeight * (r - 1), so row 1 sits at 315 twips and row 8 at
// 2100.
constexpr int kFirstRowTop = 315;
constexpr int kRowHeight = 255;
constexpr int kValHLeft = 60;
constexpr int kValLLeft = 285;
constexpr int kRegHeadingLeft = 645;
constexpr int kRegColumnLeft = 600;
constexpr int kBinHLeft = 1230;
constexpr int kBinLLeft = 2385;

// The countdown a changed byte starts with.
const QString kMarked = QStringLiteral("4");

// The names are in row order: the name at index r - 1 belongs to row r, whose register is at
// addr::SCR + 2 * (r - 1); registerAddress relies on the same order.
const char* const kRegisterNames[kRegisterRows] = {"SCR",   "SSR",  "HPR",  "INT0R",
                                                   "INT1R", "C1CR", "C2CR", "BCR"};
// The row whose low byte is never marked: SSR.
constexpr int kSSRRow = 2;

// Rows count from 1, so index 0 of the per-row cell arrays is never filled; only lblReg_ uses it,
// for the heading.
bool validRow(int row)
{
    return row >= 1 && row <= kRegisterRows;
}

// A transparent label that sizes itself to its text.
void placeLabel(QLabel* label, const QString& text, int leftTwips, int topTwips)
{
    label->setFont(cellFont());
    label->setTextFormat(Qt::PlainText);
    label->setIndent(0);
    label->setMargin(0);
    platform::setAutoSizedText(label, text);
    label->move(px(leftTwips), px(topTwips));
}

// A value cell at its place, as large as its text.
void placeCell(RegisterCell* cell, const QString& text, int leftTwips, int topTwips)
{
    cell->setFont(cellFont());
    cell->setText(text);
    // The size is fixed from the first text placed ("00", " 0000_0000" or "0000_0000"). Every
    // later text of the cell is as long, so the size, and with it the picture cache, stays valid.
    cell->setFixedSize(platform::labelTextSize(cell->font(), text));
    cell->move(px(leftTwips), px(topTwips));
}

QLabel* makeHeading(const QString& name, const QString& text, int leftTwips, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    placeLabel(label, text, leftTwips, kHeadingTop);
    return label;
}

} // namespace

// ---------------------------------------------------------------------------
// RegisterCell

RegisterCell::RegisterCell(const QString& name, const QString& text, QWidget* parent)
    : QWidget(parent), text_(text)
{
    setObjectName(name);
    // No background is erased before painting, because paintEvent covers the whole rectangle with
    // a picture already filled with the window's ground.
    setAttribute(Qt::WA_OpaquePaintEvent); // the window's ground lies in its pictures
}

void RegisterCell::setText(const QString& text)
{
    // An unchanged text causes no repaint.
    if (text == text_)
        return;
    text_ = text;
    update();
}

void RegisterCell::setColour(std::uint32_t bgr)
{
    if (bgr == colour_)
        return;
    colour_ = bgr;
    update();
}

// Pictures are cached by text and colour. The whole cache is dropped when the font, size, pixel
// ratio or window ground changes, or once it holds 64 pictures. A hex cell can meet 256 texts in
// two colours, so the cap bounds the memory it can hold.
QPixmap RegisterCell::picture()
{
    const QWidget* window = parentWidget();
    // A cell without a parent draws on white.
    const QRgb ground =
        window ? window->palette().color(QPalette::Window).rgba() : qRgb(255, 255, 255);
    const qreal ratio = devicePixelRatioF();
    if (font() != pictureFont_ || size() != pictureSize_ || ratio != pictureRatio_ ||
        ground != pictureGround_ || pictures_.size() >= 64) {
        pictures_.clear();
        pictureFont_ = font();
        pictureSize_ = size();
        pictureRatio_ = ratio;
        pictureGround_ = ground;
    }
    const std::pair<QString, std::uint32_t> key(text_, colour_);
    auto found = pictures_.constFind(key);
    if (found != pictures_.constEnd())
        return *found;

    // What a transparent label with this text and colour paints on the ground.
    QPixmap pixmap(size() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(QColor::fromRgba(ground));
    QPainter p(&pixmap);
    p.setFont(font());
    p.setPen(platform::bgrColor(colour_));
    constexpr int kLabelFlags =
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextExpandTabs | Qt::TextForceLeftToRight;
    p.drawText(rect(), kLabelFlags, text_);
    p.end();
    pictures_.insert(key, pixmap);
    return pixmap;
}

void RegisterCell::paintEvent(QPaintEvent*)
{
    QPainter(this).drawPixmap(0, 0, picture());
}

// Only a left-button double-click opens the editor; any other button gets the default handling.
void RegisterCell::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        event->accept();
        emit doubleClicked();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

// ---------------------------------------------------------------------------
// The window

// A tool window: the window system keeps a window of this kind in front of
// its owner (on X11 it carries WM_TRANSIENT_FOR, which a plain window with a
// parent does not), so a click on the main window or on a child window in
// its client area, or a dialog of the main window closing, never puts it
// behind the main window.
RegisterWindow::RegisterWindow(Simulator& sim, WindowHost& host, MonitorWindows& windows,
                               QWidget* owner)
    : QWidget(owner,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      sim_(sim), host_(host), windows_(windows)
{
    setObjectName(QStringLiteral("frmRegister"));
    setWindowTitle(QStringLiteral("Register Window"));
    // Closing schedules deletion, so a closed window is destroyed and a later opening needs a new
    // one.
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette pal = palette();
    // This white is the ground that RegisterCell::picture reads from the palette, so the cells
    // blend into the window.
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setFont(cellFont());
    setFixedSize(px(kWidth), px(kHeight));
    move(px(kLeft), px(kTop));

    lblVal_ = makeHeading(elementName("lblVal", 0), QStringLiteral("Val."), kValHLeft, this);
    lblReg_[0] =
        makeHeading(elementName("lblReg", 0), QStringLiteral("Reg."), kRegHeadingLeft, this);
    lblBin_ = makeHeading(elementName("lblBin", 0), QStringLiteral("15---------7-------0"),
                          kBinHLeft, this);

    // The names are centred in a column as wide as the longest of them.
    const QFontMetrics metrics(cellFont());
    // The name column is as wide as "INT0R". Each name is shifted right by half of the difference:
    // if INT0R is 35 px and SCR is 21 px wide, SCR starts 7 px to the right of the column's left
    // edge.
    const int nameColumn = metrics.horizontalAdvance(QStringLiteral("INT0R"));
    for (int r = 1; r <= kRegisterRows; ++r) {
        const auto i = static_cast<std::size_t>(r);
        const int top = kFirstRowTop + kRowHeight * (r - 1);

        auto* valH = new RegisterCell(elementName("lblValH", r), QString(), this);
        // The cell is constructed empty and takes its first text here, which also fixes its size.
        placeCell(valH, QStringLiteral("00"), kValHLeft, top);
        auto* valL = new RegisterCell(elementName("lblValL", r), QString(), this);
        placeCell(valL, QStringLiteral("00"), kValLLeft, top);

        auto* name = new QLabel(this);
        name->setObjectName(elementName("lblReg", r));
        placeLabel(name, QString::fromLatin1(kRegisterNames[r - 1]), kRegColumnLeft, top);
        name->move(px(kRegColumnLeft) + (nameColumn - name->width()) / 2, name->y());

        auto* binH = new RegisterCell(elementName("lblBinH", r), QString(), this);
        // The upper binary text starts with a space; refresh prepends the same space, so the text
        // length and the fixed size match.
        placeCell(binH, QStringLiteral(" 0000_0000"), kBinHLeft, top);
        auto* binL = new RegisterCell(elementName("lblBinL", r), QString(), this);
        placeCell(binL, QStringLiteral("0000_0000"), kBinLLeft, top);

        // Each lambda captures its row, so every cell's double-click reaches the slot with the
        // right row number.
        connect(valH, &RegisterCell::doubleClicked, this, [this, r] { lblValH_DblClick(r); });
        connect(valL, &RegisterCell::doubleClicked, this, [this, r] { lblValL_DblClick(r); });
        connect(binH, &RegisterCell::doubleClicked, this, [this, r] { lblBinH_DblClick(r); });
        connect(binL, &RegisterCell::doubleClicked, this, [this, r] { lblBinL_DblClick(r); });

        lblValH_[i] = valH;
        lblValL_[i] = valL;
        lblReg_[i] = name;
        lblBinH_[i] = binH;
        lblBinL_[i] = binL;
    }

    timRegister_ = new QTimer(this);
    timRegister_->setObjectName(QStringLiteral("timRegister"));
    timRegister_->setInterval(1000);
    connect(timRegister_, &QTimer::timeout, this, &RegisterWindow::timRegister_Timer);

    // -1 never equals a byte, so the first visible refresh writes every text.
    lowOnCells_.fill(-1);
    upperOnCells_.fill(-1);
    Form_Load();
    // The timer starts at construction and also ticks while the window is hidden, so countdowns
    // keep running.
    timRegister_->start();
}

RegisterWindow::~RegisterWindow()
{
    // Also covers a destruction by the owner that comes without a close event.
    windows_.forget(this);
}

void RegisterWindow::Form_Load()
{
    for (int r = 1; r <= kRegisterRows; ++r) {
        const auto i = static_cast<std::size_t>(r);
        // Only the value cells get the double-click cursor; the headings and names keep the
        // default one.
        for (RegisterCell* cell : {lblValH_[i], lblValL_[i], lblBinH_[i], lblBinL_[i]})
            cell->setCursor(doubleClickCursor());
    }
}

QLabel* RegisterWindow::lblReg(int index) const
{
    // Index 0 is the "Reg." heading, and 1 to 8 are the names.
    return index >= 0 && index <= kRegisterRows ? lblReg_[static_cast<std::size_t>(index)]
                                                : nullptr;
}

RegisterCell* RegisterWindow::lblValH(int row) const
{
    return validRow(row) ? lblValH_[static_cast<std::size_t>(row)] : nullptr;
}

RegisterCell* RegisterWindow::lblValL(int row) const
{
    return validRow(row) ? lblValL_[static_cast<std::size_t>(row)] : nullptr;
}

RegisterCell* RegisterWindow::lblBinH(int row) const
{
    return validRow(row) ? lblBinH_[static_cast<std::size_t>(row)] : nullptr;
}

RegisterCell* RegisterWindow::lblBinL(int row) const
{
    return validRow(row) ? lblBinL_[static_cast<std::size_t>(row)] : nullptr;
}

void RegisterWindow::setByteColour(int row, bool upper, std::uint32_t bgr)
{
    // There is no range check here; every caller passes a row from 1 to 8.
    const auto i = static_cast<std::size_t>(row);
    (upper ? lblValH_[i] : lblValL_[i])->setColour(bgr);
    (upper ? lblBinH_[i] : lblBinL_[i])->setColour(bgr);
}

void RegisterWindow::refresh()
{
    // Nothing is taken while hidden, so changes made during that time are marked red at the first
    // refresh after the window is shown.
    if (!isVisible())
        return;
    Simulator& s = sim_;
    for (int r = 1; r <= kRegisterRows; ++r) {
        const auto i = static_cast<std::size_t>(r);
        // Row 4 (INT0R), for example, reads the low byte at SCR + 6 and the upper byte at SCR + 7.
        const int index = addr::SCR + 2 * (r - 1);
        const std::uint8_t low = s.chipMemory[static_cast<std::size_t>(index)];
        const std::uint8_t upper = s.chipMemory[static_cast<std::size_t>(index + 1)];
        // The texts are written when the byte differs from the one they show.
        if (lowOnCells_[i] != low) {
            lblValL_[i]->setText(hexByte(low));
            lblBinL_[i]->setText(byteToBinary(low));
            lowOnCells_[i] = low;
        }
        if (upperOnCells_[i] != upper) {
            lblValH_[i]->setText(hexByte(upper));
            lblBinH_[i]->setText(QLatin1Char(' ') + byteToBinary(upper));
            upperOnCells_[i] = upper;
        }
        // regHighShown and regLowShown live in the simulator, so a newly created window compares
        // against the bytes taken by the one before it.
        if (s.regHighShown[i] != upper) {
            // The countdown sits only in the hex cell's tag, but both the hex and binary cells of
            // the byte turn red.
            lblValH_[i]->setTag(kMarked);
            setByteColour(r, true, RegisterCell::kRed);
            s.regHighShown[i] = upper;
        }
        // SSR's low byte changes at every step: never marked, never taken.
        if (s.regLowShown[i] != low && r != kSSRRow) {
            lblValL_[i]->setTag(kMarked);
            setByteColour(r, false, RegisterCell::kRed);
            s.regLowShown[i] = low;
        }
    }
}

// Only the colours change; a countdown already running still turns the byte black when it reaches
// 1.
void RegisterWindow::markRow(int row, bool upperRed, bool lowRed)
{
    if (!validRow(row))
        return;
    setByteColour(row, true, upperRed ? RegisterCell::kRed : RegisterCell::kBlack);
    setByteColour(row, false, lowRed ? RegisterCell::kRed : RegisterCell::kBlack);
}

void RegisterWindow::timRegister_Timer()
{
    // A tag of "4" goes to 3, 2 and 1 on the first three ticks. On the fourth tick the count is 1,
    // so the byte turns black and the tag becomes "0", after which the cell is skipped.
    for (int r = 1; r <= kRegisterRows; ++r) {
        for (const bool upper : {true, false}) {
            RegisterCell* cell = upper ? lblValH_[static_cast<std::size_t>(r)]
                                       : lblValL_[static_cast<std::size_t>(r)];
            const int count = cell->tag().toInt(); // an empty tag reads 0
            if (count <= 0)
                continue;
            if (count == 1)
                setByteColour(r, upper, RegisterCell::kBlack);
            cell->setTag(QString::number(count - 1));
        }
    }
}

void RegisterWindow::openEditorFor(const RegisterCell* cell, int row, int half)
{
    if (!validRow(row) || cell == nullptr)
        return;
    // Twips from the screen's top: the cell's top inside the window plus the
    // window's outer top.
    const double top =
        platform::pixelsToTwips(cell->y()) + platform::pixelsToTwips(frameGeometry().y());
    // Half 0 is the upper byte and 1 the low byte; the register's name is taken from the row's
    // name label.
    windows_.openRegisterEditor(this, lblReg(row)->text(), row, top, half);
}

void RegisterWindow::lblValH_DblClick(int row)
{
    openEditorFor(lblValH(row), row, 0);
}

void RegisterWindow::lblValL_DblClick(int row)
{
    openEditorFor(lblValL(row), row, 1);
}

void RegisterWindow::lblBinH_DblClick(int row)
{
    // A binary cell opens the same half as the hex cell beside it.
    openEditorFor(lblBinH(row), row, 0);
}

void RegisterWindow::lblBinL_DblClick(int row)
{
    openEditorFor(lblBinL(row), row, 1);
}

void RegisterWindow::closeEvent(QCloseEvent* event)
{
    // Gone for every caller from here on, though deleted a little later.
    windows_.forget(this);
    // This tells the host the tool window is closed, which gives the tool label its click cursor
    // back.
    host_.setToolWindowOpen(Tool::RegisterWindow, false);
    event->accept();
}

// ---------------------------------------------------------------------------

QString byteToBinary(std::uint8_t b)
{
    QString text;
    // Eight digits plus one underscore.
    text.reserve(9);
    for (int bit = 7; bit >= 0; --bit) {
        text += (b >> bit) & 1 ? QLatin1Char('1') : QLatin1Char('0');
        // The underscore falls between bit 4 and bit 3: A3H gives "1010_0011".
        if (bit == 4)
            text += QLatin1Char('_');
    }
    return text;
}

QString registerAddress(const QString& name)
{
    for (int r = 0; r < kRegisterRows; ++r) {
        // Names must match exactly, case included. For INT1R, r is 4, so the address is SCR + 8,
        // which is "588".
        if (name == QLatin1String(kRegisterNames[r]))
            return QStringLiteral("%1").arg(addr::SCR + 2 * r, 3, 16).toUpper();
    }
    return {};
}

} // namespace korvid
