#include "guidance/hint_window.h"

#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QScreen>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

#include "guidance/guidance_windows.h"
#include "guidance/plain_file_name.h"
#include "guidance/row_tab_bar.h"
#include "guidance/small_text_file.h"
#include "platform/qt/platform.h"
#include "resources/picture_scale.h"
#include "winkit/window_host.h"
#include "winkit/window_parts.h"

namespace korvid {

namespace {

// Twips: the window, its tabs and its picture box before it sizes itself.
constexpr int kWindowWidth = 6420;
constexpr int kWindowHeight = 7005;
constexpr int kTabHeight = 520;
constexpr int kTabsPerRow = 8;
constexpr int kPictureWidth = 6120;
constexpr int kPictureHeight = 6105;

qsizetype pictureBytes(const QPixmap& picture)
{
    return qsizetype(picture.width()) * picture.height() * picture.depth() / 8;
}

} // namespace

QString hintFolder()
{
    return QDir(QString::fromStdString((platform::programFolder() / "HintData").string()))
        .absolutePath();
}

QPixmap loadHintPicture(const QString& folder, const QString& fileName)
{
    if (!isPlainFileName(fileName))
        return {}; // a path names no picture of the folder
    // Its "@2x" twin on a screen scaled to 150 % or more, shown at the
    // page's size.
    const QImage image =
        pictures::readPictureFile(QDir(folder).filePath(fileName), pictures::screenPixelRatio());
    if (image.isNull())
        return {};
    return QPixmap::fromImage(image);
}

HintIndex loadHintIndex(const QString& folder)
{
    HintIndex index;
    const SmallTextFile file = readSmallTextFile(
        QDir(folder).filePath(QString::fromLatin1(kHintIndexFileName)), kIndexLimits);
    index.indexRead = file.read();
    index.tooLarge = file.status == SmallTextFile::Status::TooLarge;
    for (const QString& line : file.lines) {
        if (line.startsWith(QLatin1Char(';')) || line.trimmed().isEmpty())
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        HintPage page;
        page.fileName = fields.value(0).trimmed();
        page.caption = fields.size() > 1 ? fields.value(1) : page.fileName;
        index.pages.push_back(page);
    }
    return index;
}

HintWindow::HintWindow(WindowHost& host, GuidanceWindows& windows, QMdiArea* area)
    : HintWindow(host, windows, area, hintFolder())
{
}

HintWindow::HintWindow(WindowHost& host, GuidanceWindows& windows, QMdiArea* area,
                       const QString& folder)
    : host_(host), windows_(windows)
{
    setObjectName(QStringLiteral("frmHint"));
    setWindowTitle(QStringLiteral("Register Hint"));
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto* page = new QWidget(this);
    page->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    // Tabs 520 twips high, eight to a row.
    tabHint_ = new RowTabBar(kTabsPerRow, px(kTabHeight), page);
    tabHint_->setObjectName(QStringLiteral("tabHint"));
    tabHint_->setFont(platform::windowsFont(platform::kMsPGothic, 9));
    picHint_ = new QLabel(page);
    picHint_->setObjectName(QStringLiteral("picHint"));
    picHint_->setFrameShape(QFrame::Box); // the flat border
    picHint_->setLineWidth(1);
    picHint_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picHint_->setWordWrap(true);
    picHint_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout->addWidget(tabHint_);
    layout->addWidget(picHint_, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addStretch(1);
    setWidget(page);
    connect(tabHint_, &QTabBar::currentChanged, this, [this](int) { tabHint_Click(); });

    area->addSubWindow(this);
    hide();
    resize(px(kWindowWidth), px(kWindowHeight));
    move(px(12645), px(7140));
    initHint(folder);
}

// The window holds the rows of tabs and, under them, a picture box of the
// size it has before it sizes itself to a picture (6120 x 6105 twips, room
// for every page): at least 6420 x 7005 twips, larger by what the rows and
// the frame take beyond that.
void HintWindow::fitTabRows()
{
    const QMargins page = widget()->layout()->contentsMargins();
    const int spacing = widget()->layout()->spacing();
    const int pictureWidth = px(kPictureWidth);
    const int pictureHeight = px(kPictureHeight);
    // Never wider than the screen: a hand-written caption of any length is
    // cut short in its tab rather than push the window's edge off screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QMargins frame = contentsMargins() + page;
        tabHint_->setWidestRow(screen->availableGeometry().width() - frame.left() - frame.right());
    }
    const int rows = tabHint_->isVisibleTo(this) ? tabHint_->sizeHint().height() + spacing : 0;
    const QSize inside(std::max(tabHint_->sizeHint().width(), pictureWidth) + page.left() +
                           page.right(),
                       page.top() + rows + pictureHeight + page.bottom());
    const QSize least(px(kWindowWidth), px(kWindowHeight));
    resize(inside.grownBy(contentsMargins()).expandedTo(least));
}

QTabBar* HintWindow::tabHint() const
{
    return tabHint_;
}

HintWindow::~HintWindow()
{
    windows_.forget(this);
}

void HintWindow::initHint()
{
    initHint(hintFolder());
}

void HintWindow::initHint(const QString& folder)
{
    HintIndex index = loadHintIndex(folder);
    indexRead_ = index.indexRead;
    indexTooLarge_ = index.tooLarge;
    // The tabs change while ilsHint_ is filled; a page changing meanwhile
    // shows nothing until the pages are complete.
    ilsHint_.clear();
    kept_.clear();
    folder_ = folder;
    {
        const QSignalBlocker block(tabHint_);
        while (tabHint_->count() > 0)
            tabHint_->removeTab(tabHint_->count() - 1);
        for (const HintPage& page : index.pages)
            tabHint_->addTab(page.caption);
    }
    ilsHint_ = std::move(index.pages);
    tabHint_->setVisible(!ilsHint_.empty());
    // A tab bar filled while its window is hidden (as at start-up) does not
    // tell the layout its new height; the row would keep the height it had
    // without tabs, none, and the picture would stand in its place.
    tabHint_->updateGeometry();
    fitTabRows();
    tabHint_->setCurrentIndex(ilsHint_.empty() ? -1 : 0);
    tabHint_Click();
}

QPixmap HintWindow::pagePicture(int p) const
{
    if (p < 0 || p >= pageCount())
        return {};
    return pictureOf(p);
}

QPixmap HintWindow::pictureOf(int p) const
{
    auto found =
        std::find_if(kept_.begin(), kept_.end(), [p](const KeptPicture& k) { return k.page == p; });
    if (found != kept_.end()) {
        std::rotate(kept_.begin(), found, found + 1); // the latest first
        return kept_.front().picture;
    }
    kept_.insert(kept_.begin(),
                 {p, loadHintPicture(folder_, ilsHint_[static_cast<std::size_t>(p)].fileName)});
    // The latest kept whatever it takes; the others while they fit.
    qsizetype bytes = pictureBytes(kept_.front().picture);
    std::size_t keep = 1;
    while (keep < kept_.size() &&
           bytes + pictureBytes(kept_[keep].picture) <= kKeptHintPictureBytes)
        bytes += pictureBytes(kept_[keep++].picture);
    kept_.resize(keep);
    return kept_.front().picture;
}

qsizetype HintWindow::keptPictureBytes() const
{
    qsizetype bytes = 0;
    for (const KeptPicture& k : kept_)
        bytes += pictureBytes(k.picture);
    return bytes;
}

void HintWindow::tabHint_Click()
{
    const int p = tabHint_->currentIndex();
    const int width = px(6120);
    // The image list's position shown, the property `picture`; 0 for none.
    picHint_->setProperty("picture", 0);
    if (!indexRead_) {
        picHint_->setPixmap({});
        picHint_->setText(
            (indexTooLarge_
                 ? QStringLiteral("ヒントの一覧ファイル HintData\\%1 は大きすぎるため、"
                                  "表示できるページがありません。")
                 : QStringLiteral("ヒントの一覧ファイル HintData\\%1 を読み込めないため、"
                                  "表示できるページがありません。"))
                .arg(QString::fromLatin1(kHintIndexFileName)));
        picHint_->setFixedWidth(width);
        picHint_->setFixedHeight(picHint_->heightForWidth(width));
        return;
    }
    if (p < 0 || p >= pageCount()) {
        picHint_->setPixmap({});
        picHint_->setText(QStringLiteral("ヒントの一覧ファイルにページがありません。"));
        picHint_->setFixedWidth(width);
        picHint_->setFixedHeight(picHint_->heightForWidth(width));
        return;
    }
    const HintPage& page = ilsHint_[static_cast<std::size_t>(p)];
    const QPixmap picture = pictureOf(p);
    if (picture.isNull()) {
        picHint_->setPixmap({});
        picHint_->setText(
            QStringLiteral("このページの画像 %1 を読み込めませんでした。").arg(page.fileName));
        picHint_->setFixedWidth(width);
        picHint_->setFixedHeight(picHint_->heightForWidth(width));
        return;
    }
    picHint_->setText({});
    picHint_->setPixmap(picture);
    picHint_->setProperty("picture", p + 1);
    // The picture box sizes itself to its picture (and its border).
    const int frame = 2 * picHint_->frameWidth();
    picHint_->setFixedSize(picture.deviceIndependentSize().toSize() + QSize(frame, frame));
}

void HintWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    hide();
    host_.setToolWindowOpen(Tool::RegisterHint, false);
}

} // namespace korvid
