// korvid-gallery: every window and every drawing of the program as PNG
// files, for people to look at. It lives beside korvid (it reads the same
// Korvid2.INI folder, NaviData/, HintData/ and Kairozu/) and writes
//
//   FOLDER/100/...   the screen at 100 %
//   FOLDER/200/...   the screen at 200 % (QT_SCALE_FACTOR=2)
//
// each run in a process of its own, since the scale is fixed when the
// application starts. With KORVID_GALLERY_SCALE set (1 or 2) only that one
// scale is written, into FOLDER itself. It changes no file beside korvid.
//
//   build/shell/korvid-gallery FOLDER

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "board/board_windows.h"
#include "board/diagram_windows.h"
#include "board/hard_window.h"
#include "board/serial_generator.h"
#include "core/simulator.h"
#include "guidance/default_window.h"
#include "guidance/guidance_windows.h"
#include "guidance/hint_window.h"
#include "guidance/navi_list.h"
#include "guidance/navigation_window.h"
#include "monitor/dump_grid.h"
#include "monitor/memory_editor.h"
#include "monitor/memory_read_window.h"
#include "monitor/memory_window.h"
#include "monitor/monitor_windows.h"
#include "monitor/register_editor.h"
#include "monitor/register_window.h"
#include "platform/qt/platform.h"
#include "resources/board_pictures.h"
#include "resources/circuit_diagrams.h"
#include "resources/hint_pictures.h"
#include "resources/strobe_pictures.h"
#include "shell/app.h"
#include "shell/main_window.h"
#include "shell/program_windows.h"
#include "shell/version_window.h"
#include "winkit/dialog.h"
#include "winkit/hex_entry_field.h"
#include "winkit/services.h"

namespace korvid {
namespace {

// Absolute output folder, set by writeGallery before any scene runs; every name given to saveImage
// is taken relative to it.
QString g_folder;
// Counts of pictures written and not written; a single failure makes writeGallery return 1.
int g_written = 0;
int g_failed = 0;
// True only while saveModal's open() runs, so that the answerer timer in writeGallery leaves alone
// a dialog that saveModal is waiting to photograph.
bool g_awaitingModal = false;

void saveImage(const QImage& image, const QString& name)
{
    // Names carry subfolders such as "windows/…" or "pictures/…", so the file's own folder is made
    // first; if that fails, the save fails and is counted.
    const QString file = g_folder + QLatin1Char('/') + name + QStringLiteral(".png");
    QDir().mkpath(QFileInfo(file).absolutePath());
    // A null image, for instance from an empty grab, counts as a failure instead of being saved.
    if (!image.isNull() && image.save(file)) {
        ++g_written;
    } else {
        ++g_failed;
        std::fprintf(stderr, "korvid-gallery: could not write %s\n", qPrintable(file));
    }
}

// The widget as it is on screen, at the screen's pixel ratio.
void saveWindow(QWidget* widget, const QString& name)
{
    // Pending layout and paint events run first, so the grab shows the state the scene has just
    // set up.
    QApplication::processEvents();
    if (widget == nullptr) {
        ++g_failed;
        std::fprintf(stderr, "korvid-gallery: no window for %s\n", qPrintable(name));
        return;
    }
    // grab() renders at the widget's device pixel ratio, so the 200 % run gives twice as many
    // pixels per side as the 100 % run.
    saveImage(widget->grab().toImage(), name);
}

// Runs open, which brings a window up modally; once it is the active modal
// window, prepare (when given) acts on it, its picture is written and close
// takes it down again.
void saveModal(const QString& name, const std::function<void()>& open,
               const std::function<void(QWidget*)>& close,
               const std::function<void(QWidget*)>& prepare = {})
{
    // Set once the modal window has been photographed; still false after open() returns means the
    // window never appeared.
    bool seen = false;
    QTimer poll;
    poll.setInterval(0);
    // An interval of zero fires on every turn of the event loop, including the nested loop that
    // the modal window runs while open() is still inside its call.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible())
            return;
        poll.stop();
        seen = true;
        if (prepare)
            prepare(modal);
        saveWindow(modal, name);
        close(modal);
        // close may only click a button that does not close the window (a disabled one, say), so
        // hiding it here ends the modal loop and lets open() return.
        if (modal->isVisible())
            modal->hide();
    });
    // Should the window never come up, the wait ends after ten seconds.
    QTimer guard;
    guard.setSingleShot(true);
    // After ten seconds any active modal window is hidden, so open() returns and the missing
    // picture is reported below instead of the run hanging.
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->hide();
    });
    poll.start();
    guard.start(10000);
    g_awaitingModal = true;
    open();
    g_awaitingModal = false;
    poll.stop();
    guard.stop();
    if (!seen) {
        ++g_failed;
        std::fprintf(stderr, "korvid-gallery: %s did not come up\n", qPrintable(name));
    }
    // The main window is made active again, so the next scene starts from the same focus the
    // program has after start-up.
    QApplication::setActiveWindow(programWindows().mainWindow());
    QApplication::processEvents();
}

void clickButton(QWidget* window, int index)
{
    // Buttons are found by their object name, "cmdAction(N)"; if no such button exists, nothing is
    // clicked and no error is counted.
    if (auto* button = window->findChild<QPushButton*>(QStringLiteral("cmdAction(%1)").arg(index)))
        QTest::mouseClick(button, Qt::LeftButton);
}

void doubleClick(QWidget* w, QPoint at = {})
{
    // A null point means "the centre", so the top-left corner (0, 0) can never be asked for
    // explicitly.
    if (at.isNull())
        at = w->rect().center();
    // Press and release, then the double-click event and a second release: the same order of
    // events that a real double click delivers.
    QTest::mousePress(w, Qt::LeftButton, {}, at);
    QTest::mouseRelease(w, Qt::LeftButton, {}, at);
    QTest::mouseDClick(w, Qt::LeftButton, {}, at);
    QTest::mouseRelease(w, Qt::LeftButton, {}, at);
}

void setWord(int a, int word)
{
    // Little-endian word: for word 0xF00F, byte a gets 0x0F and byte a+1 gets 0xF0; bits above 16
    // are lost in the byte casts.
    sim().chipMemory[static_cast<std::size_t>(a)] = static_cast<std::uint8_t>(word & 0xFF);
    sim().chipMemory[static_cast<std::size_t>(a) + 1] = static_cast<std::uint8_t>(word >> 8);
}

void startScan(int lastSA)
{
    sim().resetRegisters();
    // Registers are cleared first, so lastSA is the only byte written here on top of the reset.
    sim().chipMemory[addr::SCR] = static_cast<std::uint8_t>(lastSA);
}

// A fresh program state with the given settings, the windows built as at
// start-up, the main window shown with its tick stopped.
void startWith(const std::function<void(Settings&)>& settings)
{
    // Windows left over from the previous scene are hidden, so each scene photographs only what it
    // opens itself.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->parentWidget() == nullptr && w->isVisible())
            w->hide();
    Simulator& s = sim();
    runMode = 0;
    s.settings = Settings{};
    s.state = EngineState{};
    s.board = BoardState{};
    s.chipMemory.fill(0);
    // These defaults are set before the caller's function runs, so that function can still
    // override memoryClear and stationAddress.
    s.settings.memoryClear = 1;
    s.settings.stationAddress = {1, 0, 3};
    settings(s.settings);
    // The board window is destroyed before loadWindows builds the windows again, so it picks up
    // the new settings instead of keeping the old layout.
    programWindows().board().destroyHardWindow();
    loadWindows();
    startupDone = true;
    MainWindow* main = programWindows().mainWindow();
    main->show();
    main->resize(1280, 1000);
    // The tick is stopped so that nothing changes between steps; scenes advance the program by
    // calling timTick_Timer or simulationStep themselves.
    main->timTick()->stop();
    QApplication::setActiveWindow(main);
    QApplication::processEvents();
}

// ----------------------------------------------------------------- windows

void startupWindow()
{
    VersionWindow* window = programWindows().showVersionWindow();
    // As start-up leaves it midway: the fourth of eight progress steps.
    const QString text =
        QString(9, QChar(0x3000)) + QStringLiteral("メモリウィンドウロード中です。");
    // The progress text and the progress bar are both labels with the same text; cutting the bar
    // to 4/8 of the text label's width shows it half filled.
    for (QLabel* label : {window->progressText(), window->progressBar()}) {
        label->setText(text);
        label->show();
    }
    window->progressBar()->resize(4 * window->progressText()->width() / 8,
                                  window->progressBar()->height());
    saveWindow(window, QStringLiteral("windows/startup_window"));
    window->hide();
}

void mainWindowAndMonitors()
{
    // The recommended installation with every window open.
    startWith([](Settings& s) {
        s.cableConnection = 1;
        s.cascadeMode = 1;
        s.stationAddress = {1, 0, 3};
        s.board4IOS = 5;
        s.openWindow = {0, 1, 1, 1, 1, 1};
    });
    MainWindow* main = programWindows().mainWindow();
    MonitorWindows& monitor = programWindows().monitor();
    saveWindow(main, QStringLiteral("windows/main_window_all_open"));
    saveWindow(main->toolBox(), QStringLiteral("windows/main_window_tool_strip"));

    // A scan with some bytes changed: the register window marks them red.
    startScan(4);
    // The run mode is set and three ticks are run by hand, since the timer is stopped, before the
    // register window is refreshed.
    main->lblRunMode_Click(3);
    for (int t = 0; t < 3; ++t)
        main->timTick_Timer();
    monitor.refreshRegisterWindow();
    saveWindow(monitor.registerWindow(), QStringLiteral("windows/register_window"));
    saveWindow(programWindows().guidance().hintWindow(), QStringLiteral("windows/hint_window"));

    // The memory windows in both views, a few bytes changed (red).
    for (int i = 0; i < addr::SCR; ++i)
        sim().chipMemory[static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>((i * 7 + 3) & 0xFF);
    for (const int cpuType : {0, 1}) {
        sim().settings.cpuType = static_cast<std::int16_t>(cpuType);
        for (int n = 0; n < kMemoryWindowCount; ++n) {
            // The shown copy is made equal to memory, then six bytes (base + 0x20 to base + 0x25)
            // are incremented, so exactly those differ from what the window last showed.
            sim().chipMemoryShown = sim().chipMemory;
            monitor.openMemoryWindow(n);
            MemoryWindow* w = monitor.memoryWindow(n);
            for (int a = w->baseAddress() + 0x20; a < w->baseAddress() + 0x26; ++a)
                ++sim().chipMemory[static_cast<std::size_t>(a)];
            monitor.refreshAllMemoryWindows();
            // One file per window and view, named from the window's object name plus "word"
            // (cpuType 0) or "byte" (cpuType 1).
            saveWindow(w, QStringLiteral("windows/memory_window_%1_%2")
                              .arg(w->objectName(), cpuType == 0 ? "word" : "byte"));
        }
    }

    // The write dialogs, opened by a double-click on a byte and a register.
    sim().settings.cpuType = 0;
    monitor.openMemoryWindow(0);
    // The cell rectangle of byte 4 gives the point to double-click, so the dialog opens for a real
    // byte instead of an arbitrary spot.
    DumpGrid* cells = monitor.memoryWindow(0)->picture1();
    saveModal(
        QStringLiteral("windows/memory_write_dialog"),
        [&] { doubleClick(cells, cells->cellRect(4).center()); },
        [](QWidget* w) { clickButton(w, 1); });
    // The register window is shown first, because a double-click on a hidden label would not reach
    // it.
    monitor.registerWindow()->show();
    saveModal(
        QStringLiteral("windows/register_write_dialog"),
        [&monitor] { doubleClick(monitor.registerWindow()->lblValL(1)); },
        [](QWidget* w) { clickButton(w, 1); });

    // The read dialog, after a read.
    MemoryReadWindow* reader = monitor.memoryReadWindow();
    reader->show();
    // The address is typed and action button 0 clicked before the grab, so the dialog is
    // photographed with a read result in it.
    QTest::keyClicks(reader->txtAddress(), QStringLiteral("590"));
    QTest::mouseClick(reader->cmdAction(0), Qt::LeftButton);
    saveWindow(reader, QStringLiteral("windows/memory_read_dialog"));
    reader->hide();
}

void boardWindows()
{
    // Wide: every cable plugged, Board-3 cascaded, outputs lit.
    startWith([](Settings& s) {
        s.cableConnection = 1;
        s.cascadeMode = 1;
        s.board4IOS = 7;
    });
    HardWindow* board = programWindows().board().hardWindow();
    board->show();
    startScan(4);
    // Each station's output word takes two bytes, so station k sits at dataOut + 2k; stations 1 to
    // 4 get different bit patterns.
    setWord(addr::dataOut + 2 * 1, 0x00FF);
    setWord(addr::dataOut + 2 * 2, 0xF00F);
    setWord(addr::dataOut + 2 * 3, 0xA5C3);
    setWord(addr::dataOut + 2 * 4, 0x0081);
    // Forty simulation steps let the written words reach the board display before the grab.
    for (int t = 0; t < 40; ++t)
        sim().simulationStep();
    saveWindow(board, QStringLiteral("windows/board_window_wide"));

    // Narrow: no cable, no cascade.
    startWith([](Settings&) {});
    programWindows().board().hardWindow()->show();
    saveWindow(programWindows().board().hardWindow(),
               QStringLiteral("windows/board_window_narrow"));

    // Board-4 and its motor display in modes 5, 6 and 7.
    struct Shot {
        int mode;
        int word;
        // Number of motor-timer calls run after the step; only mode 7 uses any, two of them.
        int ticks;
        const char* file;
    };
    const Shot shots[] = {
        {5, 0xA5C3, 0, "board4_mode5"},
        {6, 0x0A6C, 0, "board4_mode6"}, // direction 40H, power 44
        {7, 0x05A9, 2, "board4_mode7"}, // direction 80H, power 41
    };
    for (const Shot& shot : shots) {
        startWith([&](Settings& s) {
            s.cableConnection = 1;
            s.board4IOS = static_cast<std::int16_t>(shot.mode);
            // Station address {1, 3, 0} here instead of the default {1, 0, 3} set in startWith.
            s.stationAddress = {1, 3, 0};
        });
        HardWindow* b = programWindows().board().hardWindow();
        b->show();
        startScan(1);
        setWord(addr::dataOut + 2 * 1, shot.word);
        sim().simulationStep();
        for (int t = 0; t < shot.ticks; ++t)
            b->timMotor_Timer();
        saveWindow(b, QStringLiteral("windows/%1").arg(QLatin1String(shot.file)));
        // Board-4 and the place of its motor display, twice the size.
        QWidget* client = b->findChild<QWidget*>(QStringLiteral("frmHardClient"));
        QWidget* board4 = b->findChild<QWidget*>(QStringLiteral("picBoard(5)"));
        QWidget* motor = b->findChild<QWidget*>(QStringLiteral("picBoard(6)"));
        // If any of the three children is missing, the zoomed picture is skipped without counting
        // a failure.
        if (client && board4 && motor) {
            // The union of both boxes, widened by 6 px at top and left and 10 px at bottom and
            // right.
            const QRect area =
                board4->geometry().united(motor->geometry()).adjusted(-6, -6, 10, 10);
            // The target size counts device pixels: an area of 200×100 becomes 400×200 px at 100
            // %, and 800×400 px at 200 %, where the grab itself is already 400×200.
            saveImage(
                client->grab(area).toImage().scaled(area.size() * 2 * client->devicePixelRatioF()),
                QStringLiteral("windows/%1_zoom").arg(QLatin1String(shot.file)));
        }
    }

    // The serial generator, opened from Board-2's serial input, with 8001H set.
    startWith([](Settings& s) { s.cableConnection = 1; });
    programWindows().board().hardWindow()->show();
    startScan(4);
    saveModal(
        QStringLiteral("windows/serial_generator"),
        [] { programWindows().board().hardWindow()->picSDI_DblClick(0); },
        [](QWidget* w) {
            // If the write button is disabled, the generator is closed directly, so the modal loop
            // ends in both cases.
            if (auto* g = qobject_cast<SerialGenerator*>(w)) {
                if (g->cmdAction(1)->isEnabled())
                    g->cmdAction_Click(1);
                else
                    g->close();
            }
        },
        [](QWidget* w) {
            if (auto* g = qobject_cast<SerialGenerator*>(w)) {
                // prepare runs before the grab, so the picture shows 8001 typed in and applied
                // with button 0.
                QTest::keyClicks(g->txtWriteData(), QStringLiteral("8001"));
                QTest::mouseClick(g->cmdAction(0), Qt::LeftButton);
            }
        });

    // A circuit diagram with its half-duplex overlay, and a strobe picture.
    sim().state.duplexJumper = 0x00;
    programWindows().board().setKAIROZU(1);
    // diagramWindowIfExists may return null; saveWindow then counts the missing window as a
    // failure.
    saveWindow(programWindows().board().diagramWindowIfExists(),
               QStringLiteral("windows/diagram_window_board2_half"));
    programWindows().board().hideKAIROZU();
    StrobeWindow* strobe = programWindows().board().strobeWindow();
    strobe->initPicture(2);
    strobe->show();
    saveWindow(strobe, QStringLiteral("windows/strobe_window"));
    strobe->hide();
}

void guidanceWindows()
{
    startWith([](Settings&) {});
    GuidanceWindows& guidance = programWindows().guidance();
    DefaultWindow* settings = guidance.defaultWindow();
    programWindows().mainWindow()->lblDefault_Click();
    saveWindow(settings, QStringLiteral("windows/settings_window"));

    // "Save" into a place that cannot be written: the warning.
    QTemporaryDir scratch;
    // A path that runs through an ordinary file cannot be created, so saving the settings to it
    // must fail.
    const std::filesystem::path inTheWay =
        std::filesystem::path(scratch.path().toStdString()) / "file";
    // The empty file is created here; QTemporaryDir removes it with the folder at the end of this
    // function.
    QFile(QString::fromStdString(inTheWay.string())).open(QIODevice::WriteOnly);
    const std::filesystem::path iniPath = sim().iniPath;
    sim().iniPath = inTheWay / "Korvid2.INI";
    saveModal(
        QStringLiteral("windows/settings_save_failed"), [&] { clickButton(settings, 2); },
        [](QWidget* w) { clickButton(w, 0); });
    // The scratch path set by writeGallery is put back, so later scenes save into the temporary
    // folder again.
    sim().iniPath = iniPath;
    settings->hide();

    // The tour list and page 3 of the DI and DO tour.
    guidance.loadNaviIndex();
    NaviListWindow* list = guidance.naviListWindow();
    list->show();
    saveWindow(list, QStringLiteral("windows/navi_list"));
    list->hide();
    NavigationWindow* player = guidance.navigationWindow();
    // If the tour file cannot be loaded, the page is skipped and no failure is counted.
    if (player->setNavigation(QStringLiteral("Navi03_DIDO.txt"))) {
        // Two clicks of button 1, starting from the first page, reach the page named above before
        // the grab.
        player->cmdAction_Click(1);
        player->cmdAction_Click(1);
        player->show();
        saveWindow(player, QStringLiteral("windows/navigation_page"));
        player->hide();
    }

    // Every hint page as the hint window shows it.
    HintWindow* hint = guidance.hintWindow();
    hint->show();
    for (int p = 0; p < hint->tabHint()->count(); ++p) {
        hint->tabHint()->setCurrentIndex(p);
        // The page number is padded to two digits (page00, page01, …) so the files sort in tab
        // order.
        saveWindow(hint,
                   QStringLiteral("windows/hint_window_page%1").arg(p, 2, 10, QLatin1Char('0')));
    }
    hint->hide();
}

// ---------------------------------------------------------------- drawings

// An image list as one strip: every picture in order on the board's grey.
QImage strip(const pictures::ImageList& list)
{
    // Each picture adds its logical width plus an 8 px gap: pictures 32 and 16 wide give 8 + 40 +
    // 24 = 72; the height is the tallest plus 8 px above and below.
    int width = 8, height = 0;
    qreal ratio = 1;
    for (int n = 1; n <= list.count(); ++n) {
        const QPixmap p = list.picture(n);
        width += qRound(p.width() / p.devicePixelRatio()) + 8;
        height = std::max(height, qRound(p.height() / p.devicePixelRatio()));
        // The strip takes the ratio of the last picture; an empty list gives an 8×16 grey strip at
        // ratio 1.
        ratio = p.devicePixelRatio();
    }
    // The size is given in device pixels, so logical size times ratio; drawing then uses logical
    // coordinates.
    QImage image(QSize(width, height + 16) * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(0xC8, 0xC8, 0xC8));
    QPainter painter(&image);
    int x = 8;
    for (int n = 1; n <= list.count(); ++n) {
        const QPixmap p = list.picture(n);
        painter.drawPixmap(x, 8, p);
        x += qRound(p.width() / p.devicePixelRatio()) + 8;
    }
    return image;
}

void drawings()
{
    const qreal ratio = qApp->devicePixelRatio();
    using namespace pictures;
    // Each name is paired with a function that returns the list, so the list is only fetched
    // inside the loop.
    const std::pair<const char*, const ImageList& (*)()> lists[] = {
        {"ilsDIP1", ilsDIP1},   {"ilsDIP2", ilsDIP2},         {"ilsDIP3", ilsDIP3},
        {"ilsRSW", ilsRSW},     {"ilsCount", ilsCount},       {"ilsRESET", ilsRESET},
        {"ilsNOISE", ilsNOISE}, {"ilsLED_G", ilsLED_G},       {"ilsLED_R", ilsLED_R},
        {"ilsInt", ilsInt},     {"ilsJumper", ilsJumper},     {"ilsCable", ilsCable},
        {"ilsMotor", ilsMotor}, {"ilsTriangle", ilsTriangle}, {"ilsPellam", ilsPellam},
    };
    for (const auto& [name, list] : lists)
        saveImage(strip(list()), QStringLiteral("pictures/%1").arg(QLatin1String(name)));

    const std::pair<const char*, QPixmap> parts[] = {
        {"chipPackage", chipPackage(QStringLiteral("ZLK20"), {48, 48})},
        {"oscillator", oscillator({24, 14})},
        {"lineConnector", lineConnector({40, 30})},
        {"cascadeConnector", cascadeConnector({14, 60})},
        {"cascadeCable", cascadeCable({60, 120})},
        {"terminator", terminator({12, 40})},
        {"pulseTransformer", pulseTransformer({30, 24})},
        {"lineDriver", lineDriver({30, 20})},
        {"strobePin", strobePin({10, 24})},
        {"serialInput", serialInput({80, 50})},
        {"serialArrow", serialArrow({90, 30})},
        {"cableCoil", cableCoil({60, 40})},
        {"pwmDrive", pwmDrive({90, 60})},
        {"pwmBridge", pwmBridge({120, 30})},
        {"cpuPins", cpuPins({40, 24}, 0)},
    };
    for (const auto& [name, pixmap] : parts)
        saveImage(pixmap.toImage(), QStringLiteral("pictures/%1").arg(QLatin1String(name)));

    // A white 200×120 logical image with the board ground painted 5 px in from each edge.
    QImage ground(QSize(200, 120) * ratio, QImage::Format_ARGB32);
    ground.setDevicePixelRatio(ratio);
    ground.fill(Qt::white);
    {
        QPainter painter(&ground);
        paintBoardGround(painter, QRect(5, 5, 190, 110));
    }
    saveImage(ground, QStringLiteral("pictures/paintBoardGround"));

    // File names come from each diagram's or hint's file name without its extension.
    for (int n = 0; n < circuitDiagramCount(); ++n)
        saveImage(paintCircuitDiagram(n, ratio),
                  QStringLiteral("diagrams/%1")
                      .arg(QFileInfo(circuitDiagramFileName(n)).completeBaseName()));
    for (int n = 0; n < hintPictureCount(); ++n)
        saveImage(
            paintHintPicture(n, ratio),
            QStringLiteral("hints/%1").arg(QFileInfo(hintPictureFileName(n)).completeBaseName()));
    for (int n = 1; n <= 8; ++n)
        saveImage(paintStrobePicture(n), QStringLiteral("strobes/strobe%1").arg(n));
}

int writeGallery(int argc, char* argv[], const QString& folder)
{
    // Platform preparation must happen before the QApplication is constructed.
    platform::prepareWindowSystem();
    QApplication app(argc, argv);
    // Hiding windows between scenes must not end the application.
    QApplication::setQuitOnLastWindowClosed(false);
    // The windows meet in the program's main window, as in korvid itself.
    programWindows();
    g_folder = QDir(folder).absolutePath();
    if (!QDir().mkpath(g_folder)) {
        std::fprintf(stderr, "korvid-gallery: cannot make %s\n", qPrintable(g_folder));
        return 1;
    }
    // The settings file beside korvid is read, never written.
    QTemporaryDir scratch;
    // Anything the scenes save goes into this temporary folder, which lives until writeGallery
    // returns.
    sim().iniPath = std::filesystem::path(scratch.path().toStdString()) / "Korvid2.INI";

    // A message the scenes do not ask for (a warning of the installation
    // chosen) is answered with its first button.
    QTimer answerer;
    answerer.setInterval(0);
    // Runs on every turn of the event loop; it acts only on the services dialog, and only when
    // that dialog is the active modal window and saveModal is not waiting for a modal of its own.
    QObject::connect(&answerer, &QTimer::timeout, [] {
        MessageDialog* dialog = programWindows().services().dialogIfExists();
        if (g_awaitingModal || dialog == nullptr || !dialog->isVisible() ||
            QApplication::activeModalWidget() != dialog)
            return;
        std::fprintf(stderr, "korvid-gallery: answered \"%s\"\n",
                     qPrintable(dialog->lblMessage()->text().simplified()));
        // Button 0 is clicked after the message is logged, so every unexpected message shows up in
        // the output.
        QTest::mouseClick(dialog->cmdAction(0), Qt::LeftButton);
    });
    answerer.start();

    startupWindow();
    mainWindowAndMonitors();
    boardWindows();
    guidanceWindows();
    drawings();

    // Every top-level window is hidden before the QApplication goes out of scope.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->parentWidget() == nullptr)
            w->hide();
    std::printf("korvid-gallery: %d pictures in %s\n", g_written, qPrintable(g_folder));
    std::fflush(stdout);
    return g_failed == 0 ? 0 : 1;
}

} // namespace
} // namespace korvid

int main(int argc, char* argv[])
{
    // Exactly one argument, the output folder; anything else exits with 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!qEnvironmentVariableIsEmpty("KORVID_GALLERY_SCALE")) {
        // The scale is copied into QT_SCALE_FACTOR before writeGallery constructs the
        // QApplication, the only point at which Qt reads it.
        qputenv("QT_SCALE_FACTOR", qgetenv("KORVID_GALLERY_SCALE"));
        return korvid::writeGallery(argc, argv, folder);
    }

    // Each scale in a process of its own.
    int failed = 0;
    for (const char* scale : {"1", "2"}) {
        // Buffered output is flushed before fork, so the child does not print it a second time.
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            setenv("KORVID_GALLERY_SCALE", scale, 1);
            setenv("QT_SCALE_FACTOR", scale, 1);
            const QString sub =
                folder + QLatin1Char('/') + QLatin1String(scale) + QStringLiteral("00");
            // _Exit ends the child without running exit handlers or static destructors;
            // writeGallery has already flushed its own output.
            std::_Exit(korvid::writeGallery(argc, argv, sub));
        }
        int status = 0;
        // A scale fails if the fork fails, the wait fails, the child is killed by a signal or it
        // exits non-zero; the other scale is still attempted.
        if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0)
            ++failed;
    }
    return failed == 0 ? 0 : 1;
}
