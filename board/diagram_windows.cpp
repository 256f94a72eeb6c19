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
#include "core/simulator.h"
#include "platform/qt/platform.h"
#include "resources/picture_files.h"
#include "resources/picture_scale.h"
#include "resources/strobe_pictures.h"
#include "winkit/bus_types.h"
#include "winkit/program.h"
#include "winkit/single_window.h"
#include "winkit/window_host.h"

namespace korvid {

namespace {

SingleWindow<DiagramWindow> g_diagramWindow;
SingleWindow<StrobeWindow> g_strobeWindow;

int g_currentDiagram = 0;
std::filesystem::path g_diagramFolder; // empty: beside the program

// Twips in the client area.
constexpr int kDiagramLeft = 10000;
constexpr int kDiagramTop = 900;
// The strobe explanation's client area, twips.
constexpr int kStrobeWidth = 4200;
constexpr int kStrobeHeight = 4860;

constexpr std::uint8_t kFullDuplex = 0x10;

int px(double twips)
{
    return platform::twipsToPixels(twips);
}

// The files of diagram d for the configuration as it stands (the overlay
// empty: none).
pictures::DiagramFileNames chooseDiagramFiles(int diagram)
{
    const Simulator& s = sim();
    pictures::DiagramConfiguration configuration;
    configuration.fullDuplex = s.state.duplexJumper == kFullDuplex;
    configuration.wideBus = !isEightBitBus(s.settings.cpuType);
    configuration.cascade = s.board.cascadePlugged;
    configuration.ios = s.settings.board4IOS;
    return pictures::chooseCircuitDiagram(diagram, configuration);
}

QString qtPath(const std::filesystem::path& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

// The file as the learner should find it: the diagram folder's own name and
// the file name ("Kairozu/ZLK30_FULL_16BIT.BMP").
QString shownName(const QString& file)
{
    std::filesystem::path folder = diagramFolder();
    if (folder.filename().empty())
        folder = folder.parent_path();
    const QString name = qtPath(folder.filename());
    return name.isEmpty() ? file : name + QLatin1Char('/') + file;
}

QString unreadableText(const QString& file)
{
    return QStringLiteral("回路図ファイル「%1」を読み込めませんでした。").arg(shownName(file));
}

// The bitmap of a diagram file for a screen of that pixel ratio (its "@2x"
// twin from 1.5 on, when there is one), or a null image when the file is
// missing or no readable bitmap.
QImage readDiagram(const QString& file, qreal ratio)
{
    return pictures::readPictureFile(qtPath(diagramFolder()) + QLatin1Char('/') + file, ratio,
                                     "BMP");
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
// The diagram folder

std::filesystem::path diagramFolder()
{
    return g_diagramFolder.empty() ? platform::programFolder() / "Kairozu" : g_diagramFolder;
}

void setDiagramFolder(const std::filesystem::path& folder)
{
    g_diagramFolder = folder;
}

// ---------------------------------------------------------------------------
// The circuit-diagram window

DiagramWindow::DiagramWindow(QWidget* area)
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
    g_diagramWindow.forget(this);
}

void DiagramWindow::showDiagram(const QString& mainFile, const QString& overlayFile)
{
    picKAIROZU_->move(0, 0);
    QStringList unreadable;
    const QImage main = readDiagram(mainFile, devicePixelRatioF());
    if (main.isNull())
        unreadable << unreadableText(mainFile);
    QImage overlay;
    if (!overlayFile.isEmpty()) {
        overlay = readDiagram(overlayFile, devicePixelRatioF());
        if (overlay.isNull())
            unreadable << unreadableText(overlayFile);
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
    windowHost().hideDumpSelector();
}

void DiagramWindow::closeEvent(QCloseEvent* event)
{
    // Gone for every caller from here on, though deleted a little later.
    g_diagramWindow.forget(this);
    QMdiSubWindow::closeEvent(event);
}

DiagramWindow* diagramWindowIfExists()
{
    return g_diagramWindow.ifExists();
}

void setKAIROZU(int diagram)
{
    if (diagram < 0 || diagram > 4)
        return;
    const pictures::DiagramFileNames files = chooseDiagramFiles(diagram);
    DiagramWindow* w = g_diagramWindow.get([] { return new DiagramWindow(clientArea()); });
    w->showDiagram(files.main, files.overlay);
    g_currentDiagram = diagram;

    // Back at its place, also after the learner moved it.
    w->move(px(kDiagramLeft), px(kDiagramTop));
    w->show();
    w->raise();
}

void changeKAIROZU(int diagram)
{
    DiagramWindow* w = g_diagramWindow.ifExists();
    if (w && !w->isHidden() && diagram == g_currentDiagram)
        setKAIROZU(diagram);
}

void hideKAIROZU()
{
    if (DiagramWindow* w = g_diagramWindow.ifExists())
        w->hide();
}

int currentDiagram()
{
    return g_currentDiagram;
}

// ---------------------------------------------------------------------------
// The strobe explanation window

StrobeWindow::StrobeWindow(QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint)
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
    g_strobeWindow.forget(this);
}

void StrobeWindow::initPicture(int iIndex)
{
    if (iIndex >= 1 && iIndex <= 8)
        picSTB_->showPicture(pictures::ilsPellam(), iIndex);
}

void StrobeWindow::closeEvent(QCloseEvent* event)
{
    g_strobeWindow.forget(this);
    event->accept();
}

StrobeWindow* strobeWindow()
{
    return g_strobeWindow.get([] { return new StrobeWindow(mainFrameIfAny()); });
}

StrobeWindow* strobeWindowIfExists()
{
    return g_strobeWindow.ifExists();
}

bool strobeWindowShown()
{
    return g_strobeWindow.shown();
}

} // namespace korvid
