/*
 * Shows a tour script in an always-on-top strip: two coloured text rows per page, Back and Next
 * buttons, a page counter, a way back to the tour list and an end button. setNavigation checks the
 * file name and reads the script from the window set's navigator folder; setNavigationLines keeps
 * the lines after an empty element 0, so page p shows elements 3p-2 and 3p-1. Each page clears
 * both rows and reprints them through printColoredLine, which cuts a line at its markers and
 * prints the pieces into a NaviTextRow that keeps and paints them. resizeEvent aligns the controls
 * to the right edge, and showEvent with eventFilter keeps the window at the screen's bottom right.
 */
#include "guidance/navigation_window.h"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <algorithm>

#include "guidance/guidance_windows.h"
#include "guidance/plain_file_name.h"
#include "guidance/small_text_file.h"
#include "platform/qt/platform.h"
#include "winkit/window_parts.h"

namespace korvid {

namespace {

const unsigned kBackground = 0xC0FFFF;
// Each character switches the colour of the text after it; markerColor gives the colour for each.
const QString kMarkers = QStringLiteral("&#\\");
// A marker further into a line than this is printed as text.
const qsizetype kMarkerReach = 29999;

} // namespace

// --- NaviTextRow ---------------------------------------------------------

NaviTextRow::NaviTextRow(QWidget* parent) : QWidget(parent)
{
    // A row is only a display, so mouse events pass through it to the window.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAutoFillBackground(true);
    QPalette pal = palette();
    // The same background as the window, so the rows do not stand out from it.
    pal.setColor(QPalette::Window, platform::bgrColor(kBackground));
    setPalette(pal);
    QFont f(platform::kMsPGothic);
    f.setPointSizeF(11.25);
    setFont(f);
}

void NaviTextRow::clear()
{
    pieces_.clear();
    // Resetting to black means every page's first piece starts black, because printColoredLine
    // prints its first piece in the row's current colour.
    textColor_ = Qt::black;
    update();
}

void NaviTextRow::print(const QString& text)
{
    // An empty piece adds nothing: for example, a line starting with "#" gives an empty first
    // piece once the marker is removed.
    if (text.isEmpty())
        return;
    // Each piece keeps the colour that was current when it was printed; a later setTextColor
    // affects only later prints.
    pieces_.append({text, textColor_});
    update();
}

QString NaviTextRow::plainText() const
{
    QString all;
    for (const Piece& p : pieces_)
        all += p.text;
    return all;
}

void NaviTextRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    const QFontMetrics metrics(font());
    // The pieces run along one baseline, each starting where the previous one's advance ended.
    int x = 0;
    for (const Piece& p : pieces_) {
        painter.setPen(p.color);
        painter.drawText(x, metrics.ascent(), p.text);
        x += metrics.horizontalAdvance(p.text);
        // Once past the right edge, the remaining pieces could not be seen, so painting stops.
        if (x > width())
            break;
    }
}

// --- NavigationWindow ------------------------------------------------------

NavigationWindow::NavigationWindow(GuidanceWindows& windows)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      windows_(windows)
{
    setObjectName(QStringLiteral("frmNavigation"));
    setWindowTitle(QStringLiteral("Navigation"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, platform::bgrColor(kBackground));
    setPalette(pal);

    for (int i = 0; i < 2; ++i) {
        picNav_[i] = new NaviTextRow(this);
        picNav_[i]->setObjectName(elementName("picNav", i));
        picNav_[i]->setGeometry(px(105), px(i == 0 ? 120 : 480), px(10995), px(255));
    }

    static const char* const captions[4] = {"Back", "Next", "to Menu List", "Navi 終了"};
    static const int lefts[4] = {105, 1905, 8445, 9900};
    static const int widths[4] = {1575, 5235, 1335, 1095};
    for (int i = 0; i < 4; ++i)
        cmdAction_[i] = makeActionButton(this, i, QString::fromUtf8(captions[i]),
                                         QRect(px(lefts[i]), px(870), px(widths[i]), px(375)),
                                         [this](int i) { cmdAction_Click(i); });

    lblIndex_ = new QLabel(this);
    lblIndex_->setObjectName(QStringLiteral("lblIndex"));
    lblIndex_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblIndex_->setAttribute(Qt::WA_TranslucentBackground);
    QFont index = lblIndex_->font();
    index.setPointSizeF(11.25);
    lblIndex_->setFont(platform::boldFont(index));
    platform::fitWindowsLineBox(lblIndex_);
    lblIndex_->setGeometry(px(7130), px(960), px(1215), px(285));

    // As loaded: 1785 twips high and at least 11205 twips wide, with a fixed
    // single border.
    setFixedSize(std::max(width(), px(11205)), px(1785));
}

NavigationWindow::~NavigationWindow()
{
    windows_.forget(this);
}

QColor NavigationWindow::markerColor(QChar marker)
{
    if (marker == u'#')
        return platform::bgrColor(0xFF0000); // blue
    if (marker == u'\\')
        return platform::bgrColor(0x0000FF); // red
    return platform::bgrColor(0x000000);     // "&": black
}

void NavigationWindow::printColoredLine(NaviTextRow* row, const QString& line)
{
    // Trace of "ab#cd\ef": the piece "ab#" prints "ab" in the row's colour and then turns blue;
    // "cd\" prints "cd" in blue and then turns red; "ef" has no marker and prints in red.
    QString rest = line;
    QColor color = Qt::black;
    while (!rest.isEmpty()) {
        // cut is the length of the next piece: everything up to and including the nearest marker,
        // or kMarkerReach + 1 characters when no marker is within reach.
        qsizetype cut = kMarkerReach + 1; // no marker: take everything
        QChar marker;
        for (QChar m : kMarkers) {
            const qsizetype at = rest.indexOf(m);
            // at + 1 < cut keeps the earliest of the three markers.
            if (at >= 0 && at < kMarkerReach && at + 1 < cut) {
                cut = at + 1;
                marker = m;
            }
        }
        // With no marker in this piece, the colour carries on unchanged.
        if (!marker.isNull())
            color = markerColor(marker);
        QString piece = rest.left(cut);
        for (QChar m : kMarkers)
            piece.remove(m);
        row->print(piece);
        // The colour is set after printing, so a marker colours what follows it, not the text
        // before it.
        row->setTextColor(color);
        rest = rest.mid(cut);
    }
}

bool NavigationWindow::setNavigation(const QString& sFileName)
{
    // A path is refused before any file is touched, so nothing changes.
    if (!isPlainFileName(sFileName))
        return false; // no script of the navigator folder
    // kScriptLimits bounds the size; read() is false for a missing, unreadable or too large
    // script, and at that point nothing has been modified yet.
    const SmallTextFile script = readSmallTextFile(windows_.naviDir() + sFileName, kScriptLimits);
    if (!script.read())
        return false;
    setNavigationLines(script.lines);
    return true;
}

void NavigationWindow::setNavigationLines(const QStringList& lines)
{
    naviLines_ = QStringList{QString()};
    clearPages();
    naviLines_ += lines;
    naviPageCount_ = pageCountOf(lines);
    naviPage_ = 1;
    showPage(1);
    updatePageButtons();
}

void NavigationWindow::clearPages()
{
    picNav_[0]->clear();
    picNav_[1]->clear();
    lblIndex_->clear();
}

void NavigationWindow::showPage(int page)
{
    lblIndex_->setText(QStringLiteral("%1/%2").arg(page).arg(naviPageCount_));
    for (int row = 0; row < 2; ++row) {
        picNav_[row]->clear();
        // Page 1 shows elements 1 and 2, and page 2 shows elements 4 and 5. value() gives an empty
        // string past the end, so a missing line prints nothing.
        printColoredLine(picNav_[row], naviLines_.value(3 * page - 2 + row));
    }
}

void NavigationWindow::updatePageButtons()
{
    // Back is disabled on the first page and Next on the last.
    cmdAction_[0]->setEnabled(naviPage_ != 1);
    cmdAction_[1]->setEnabled(naviPage_ != naviPageCount_);
}

void NavigationWindow::cmdAction_Click(int index)
{
    switch (index) {
    case 0:
        // These guards repeat the button states, so a direct call at either end changes nothing.
        if (naviPage_ > 1) {
            --naviPage_;
            showPage(naviPage_);
            updatePageButtons();
        }
        break;
    case 1:
        if (naviPage_ < naviPageCount_) {
            ++naviPage_;
            showPage(naviPage_);
            updatePageButtons();
        }
        break;
    case 2:
        // The player is only hidden, so it stays alive while the tour list is open.
        hide();
        windows_.openNaviListFromPlayer();
        break;
    case 3:
        // The tour ends. The window goes once its button has finished.
        windows_.forget(this);
        hide();
        deleteLater();
        break;
    default: break;
    }
}

bool NavigationWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        raise(); // always on top: the window flag keeps it there, this brings it up
    return QWidget::event(event);
}

void NavigationWindow::resizeEvent(QResizeEvent* event)
{
    // The rows keep 105 twips on each side; the end button stands 210 from the right edge, and the
    // menu button and the index label each stand 100 to the left of the control on their right.
    // Next stretches to 200 short of the label.
    QWidget::resizeEvent(event);
    const int w = width();
    for (NaviTextRow* row : picNav_)
        row->setGeometry(px(105), row->y(), w - px(210), row->height());
    QPushButton* end = cmdAction_[3];
    QPushButton* menu = cmdAction_[2];
    end->move(w - end->width() - px(210), end->y());
    menu->move(end->x() - menu->width() - px(100), menu->y());
    lblIndex_->move(menu->x() - lblIndex_->width() - px(100), lblIndex_->y());
    QPushButton* next = cmdAction_[1];
    next->resize(lblIndex_->x() - px(200) - next->x(), next->height());
    // A new size changes the bottom-right position, so the window is placed again.
    placeAtScreenBottomRight(this);
}

void NavigationWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    placeAtScreenBottomRight(this);
    // Shown for the first time, the window has no frame yet: the window
    // manager frames it only as it maps it. The first exposure places it
    // again by its real frame, so that every showing puts it at one place.
    if (QWindow* handle = windowHandle()) {
        // Removing the filter before installing it keeps a single filter on the handle, however
        // often the window is shown.
        handle->removeEventFilter(this);
        handle->installEventFilter(this);
    }
    placeByFrame_ = true;
}

bool NavigationWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (placeByFrame_ && watched == windowHandle() && event->type() == QEvent::Expose &&
        frameGeometry() != geometry()) {
        placeByFrame_ = false;
        placeAtScreenBottomRight(this);
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace korvid
