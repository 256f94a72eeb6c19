#include "board/diagram_windows.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QPalette>
#include <QPixmap>
#include <QStringList>

#include "board/board_element.h"
#include "board/board_windows.h"
#include "platform/qt/platform.h"
#include "resources/picture_files.h"
#include "resources/picture_scale.h"
#include "resources/strobe_pictures.h"
#include "winkit/window_host.h"
#include "winkit/window_parts.h"

namespace korvid {

namespace {

// The strobe explanation's client area, twips.
constexpr int kStrobeWidth = 4200;
constexpr int kStrobeHeight = 4860;

QString qtPath(const std::filesystem::path& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

// The file as the learner should find it: the diagram folder's own name and
// the file name ("Kairozu/ZLK30_FULL_16BIT.BMP").
QString shownName(std::filesystem::path folder, const QString& file)
{
    if (folder.filename().empty())
        folder = folder.parent_path();
    const QString name = qtPath(folder.filename());
    return name.isEmpty() ? file : name + QLatin1Char('/') + file;
}

QString unreadableText(const std::filesystem::path& folder, const QString& file)
{
    return QStringLiteral("回路図ファイル「%1」を読み込めませんでした。")
        .arg(shownName(folder, file));
}

// The bitmap of a diagram file for a screen of that pixel ratio (its "@2x"
// twin from 1.5 on, when there is one), or a null image when the file is
// missing or no readable bitmap.
QImage readDiagram(const std::filesystem::path& folder, const QString& file, qreal ratio)
{
    return pictures::readPictureFile(qtPath(folder) + QLatin1Char('/') + file, ratio, "BMP");
}

void showBitmap(QLabel* label, const QImage& image)
{
    label->setFrameStyle(QFrame::NoFrame);
    label->setMargin(0);
    label->setAutoFillBackground(false);
    label->setPixmap(QPixmap::fromImage(image));
    label->adjustSize();
}

// In place of a picture: what could not be read, on a white card with a
// margin; the overlay's card lies on the diagram, framed.
void showUnreadable(QLabel* label, const QStringList& lines, bool framed)
{
    label->setFrameStyle(framed ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    label->setMargin(framed ? 8 : 16);
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(pal);
    label->setText(lines.join(QLatin1Char('\n')));
    label->adjustSize();
}

} // namespace

// ---------------------------------------------------------------------------
// The circuit-diagram window

DiagramWindow::DiagramWindow(WindowHost& host, BoardWindows& windows, QWidget* area)
    : host_(host), windows_(windows)
{
    setObjectName(QStringLiteral("frmKAIROZU"));
    setWindowTitle(QStringLiteral("回路図"));
    // Fixed single border, a close button, no minimise or maximise button.
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setOption(QMdiSubWindow::RubberBandResize, false);
    setAttribute(Qt::WA_DeleteOnClose);

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    picKAIROZU_ = new QLabel(client_);
    picKAIROZU_->setObjectName(QStringLiteral("picKAIROZU"));
    picKAIROZU_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picKAIROZU_->setTextFormat(Qt::PlainText);
    picKAIROZU_->installEventFilter(this);
    picHalf_ = new QLabel(picKAIROZU_);
    picHalf_->setObjectName(QStringLiteral("picHalf"));
    picHalf_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picHalf_->setTextFormat(Qt::PlainText);
    picHalf_->hide();
    setWidget(client_);

    connect(this, &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates before, Qt::WindowStates now) {
                if (!(before & Qt::WindowActive) && (now & Qt::WindowActive))
                    Form_Activate();
            });

    if (auto* mdi = qobject_cast<QMdiArea*>(area))
        mdi->addSubWindow(this);
    else
        setParent(area);
    hide();
}

DiagramWindow::~DiagramWindow()
{
    windows_.forget(this);
}

void DiagramWindow::showDiagram(const QString& mainFile, const QString& overlayFile)
{
    picKAIROZU_->move(0, 0);
    const std::filesystem::path folder = windows_.diagramFolder();
    QStringList unreadable;
    const QImage main = readDiagram(folder, mainFile, devicePixelRatioF());
    if (main.isNull())
        unreadable << unreadableText(folder, mainFile);
    QImage overlay;
    if (!overlayFile.isEmpty()) {
        overlay = readDiagram(folder, overlayFile, devicePixelRatioF());
        if (overlay.isNull())
            unreadable << unreadableText(folder, overlayFile);
    }

    if (main.isNull()) {
        // Nothing to lay the overlay on: the card names every file missed.
        showUnreadable(picKAIROZU_, unreadable, false);
        picHalf_->hide();
        return;
    }
    showBitmap(picKAIROZU_, main);
    if (overlayFile.isEmpty()) {
        picHalf_->hide();
        return;
    }
    if (overlay.isNull())
        showUnreadable(picHalf_, unreadable, true);
    else
        showBitmap(picHalf_, overlay);
    picHalf_->move(0, 0);
    picHalf_->show();
}

bool DiagramWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == picKAIROZU_ && event->type() == QEvent::Resize)
        picKAIROZU_Resize();
    return QMdiSubWindow::eventFilter(watched, event);
}

// The inside is the picture's size: the window is the picture with its
// frame (title bar and borders) around it, so the whole diagram shows.
void DiagramWindow::picKAIROZU_Resize()
{
    setFixedSize(picKAIROZU_->size().grownBy(contentsMargins()));
}

void DiagramWindow::Form_Activate()
{
    host_.hideDumpSelector();
}

void DiagramWindow::closeEvent(QCloseEvent* event)
{
    // Gone for every caller from here on, though deleted a little later.
    windows_.forget(this);
    QMdiSubWindow::closeEvent(event);
}

// ---------------------------------------------------------------------------
// The strobe explanation window

StrobeWindow::StrobeWindow(BoardWindows& windows, QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      windows_(windows)
{
    setObjectName(QStringLiteral("frmPellam"));
    setWindowTitle(QStringLiteral("STB解説"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(px(kStrobeWidth), px(kStrobeHeight));
    // The picture fills the window; its last two pixel rows and columns lie
    // under the border.
    picSTB_ = new BoardPicture(QStringLiteral("picSTB"), this);
    picSTB_->move(0, 0);
    initPicture(1);
}

StrobeWindow::~StrobeWindow()
{
    windows_.forget(this);
}

void StrobeWindow::initPicture(int iIndex)
{
    if (iIndex >= 1 && iIndex <= 8)
        picSTB_->showPicture(pictures::ilsPellam(), iIndex);
}

void StrobeWindow::closeEvent(QCloseEvent* event)
{
    windows_.forget(this);
    event->accept();
}

} // namespace korvid
