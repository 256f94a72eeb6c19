// The circuit-diagram window frmKAIROZU and the strobe explanation window
// frmPellam, opened and followed from the board window the way the learner
// does it. The diagram files are small bitmaps the tests write into a
// scratch "Kairozu" folder, each of its own size, so that the picture shown
// tells which file was read.

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QPointer>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "board/board_test_support.h"
#include "board/board_windows.h"
#include "board/diagram_windows.h"
#include "monitor/dump_selector.h"
#include "resources/picture_files.h"
#include "resources/strobe_pictures.h"
#include "shell/app.h"
#include "shell/program_windows.h"
#include "tests/support/crafted_pictures.h"
#include "tests/support/scratch_folder.h"
#include "winkit/recording_host.h"

namespace korvid::test {
namespace {

// Every diagram file, as the windows must name them.
const std::vector<QString>& diagramNames()
{
    static const std::vector<QString> names{
        "ZLK30_FULL_16BIT.BMP", "ZLK30_FULL_8BIT.BMP", "ZLK30_HALF_16BIT.BMP",
        "ZLK30_HALF_8BIT.BMP",  "ZLK10_FULL.BMP",      "ZLK10_FULL_NEST.BMP",
        "ZLK10_ADD_HALF.BMP",   "ZLK10_NEST.BMP",      "ZLK40_FULL.BMP",
        "ZLK40_HALF.BMP",       "ZLK20_IOS_0.BMP",     "ZLK20_IOS_1.BMP",
        "ZLK20_IOS_2.BMP",      "ZLK20_IOS_3.BMP",     "ZLK20_IOS_4.BMP",
        "ZLK20_IOS_5.BMP",      "ZLK20_IOS_6.BMP",     "ZLK20_IOS_7.BMP",
        "Zlk20_add_half.bmp"};
    return names;
}

QSize sizeOfFile(int k)
{
    return {120 + 7 * k, 90 + 5 * k};
}

class DiagramTest : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        folder_ = scratch_.path() / "Kairozu";
        std::filesystem::create_directories(folder_);
        for (std::size_t k = 0; k < diagramNames().size(); ++k) {
            QImage image(sizeOfFile(static_cast<int>(k)), QImage::Format_RGB32);
            image.fill(QColor::fromHsv(static_cast<int>(k) * 18, 200, 230));
            ASSERT_TRUE(image.save(path(diagramNames()[k]), "BMP"));
        }
        boardWindows().setDiagramFolder(folder_);
        Simulator& s = sim();
        s.state.duplexJumper = 0x10;
    }
    void TearDown() override
    {
        boardWindows().setDiagramFolder({});
        BoardTest::TearDown();
    }

    QString path(const QString& name) const
    {
        return QString::fromStdString((folder_ / name.toStdString()).string());
    }
    void removeFile(const QString& name) { std::filesystem::remove(folder_ / name.toStdString()); }

    // The file whose bitmap a picture shows: "" for none, "?" for one that
    // is no diagram file.
    static QString shownFile(const QLabel* picture)
    {
        const QPixmap pixmap = picture->pixmap();
        if (pixmap.isNull())
            return {};
        for (std::size_t k = 0; k < diagramNames().size(); ++k) {
            if (pixmap.size() == sizeOfFile(static_cast<int>(k)))
                return diagramNames()[k];
        }
        return QStringLiteral("?");
    }

    static DiagramWindow* window()
    {
        DiagramWindow* w = boardWindows().diagramWindowIfExists();
        if (!w)
            ADD_FAILURE() << "no circuit-diagram window";
        return w;
    }
    static bool diagramShown()
    {
        DiagramWindow* w = boardWindows().diagramWindowIfExists();
        return w && !w->isHidden();
    }
    // The main file and the overlay file on display ("" for none).
    static std::pair<QString, QString> onDisplay()
    {
        DiagramWindow* w = boardWindows().diagramWindowIfExists();
        if (!w)
            return {QStringLiteral("<no window>"), {}};
        return {shownFile(w->picKAIROZU()),
                w->picHalf()->isVisibleTo(w) ? shownFile(w->picHalf()) : QString()};
    }

    // Opened at its place, its inside the size of the main picture, with
    // the title bar and the borders around it: the whole picture shows.
    void expectAtItsPlace()
    {
        DiagramWindow* w = window();
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->parentWidget(), programWindows().mainWindow()->mdiArea()->viewport());
        EXPECT_EQ(w->pos(), QPoint(px(10000), px(900)));
        QLabel* picture = w->picKAIROZU();
        EXPECT_EQ(picture->pos(), QPoint(0, 0));
        const QPixmap pixmap = picture->pixmap();
        if (!pixmap.isNull()) {
            EXPECT_EQ(picture->size(), pixmap.deviceIndependentSize().toSize());
        }
        const QRect inside(w->widget()->mapTo(w, QPoint(0, 0)), w->widget()->size());
        EXPECT_EQ(inside.size(), picture->size());
        EXPECT_EQ(w->contentsRect(), inside);
        // The frame: a title bar above, a border on the other three sides.
        EXPECT_GE(inside.top(), platform::captionHeight());
        EXPECT_GT(inside.left(), 0);
        EXPECT_EQ(w->width() - inside.right() - 1, inside.left());
        EXPECT_EQ(w->height() - inside.bottom() - 1, inside.left());
    }

private:
    ScratchFolder scratch_{"korvid-kairozu-"};
    std::filesystem::path folder_;
};

// ---------------------------------------------------------------------------
// Choosing the files

// Every file of the table, chosen by duplex mode, bus width, cascade and
// Board-4's IOS mode, with the half-duplex overlays of Board-2 and Board-4
// laid at the diagram's top-left corner; the window at its place, sized to
// the picture and the caption.
TEST_F(DiagramTest, SetKairozuChoosesTheFilesOfTheConfiguration)
{
    struct Case {
        int diagram;
        bool full;
        int cpuType;
        bool cascade;
        int ios;
        const char* main;
        const char* overlay;
    };
    const Case cases[] = {
        {0, true, 0, false, 0, "ZLK30_FULL_16BIT.BMP", ""},
        {0, true, 1, false, 0, "ZLK30_FULL_8BIT.BMP", ""},
        {0, false, 2, false, 0, "ZLK30_HALF_16BIT.BMP", ""},
        {0, false, 1, false, 0, "ZLK30_HALF_8BIT.BMP", ""}, // " 8bit-Bus Little"
        {0, true, 3, true, 0, "ZLK30_FULL_8BIT.BMP", ""},
        {1, true, 0, false, 0, "ZLK10_FULL.BMP", ""},
        {1, true, 0, true, 0, "ZLK10_FULL_NEST.BMP", ""},
        {1, false, 0, false, 0, "ZLK10_FULL.BMP", "ZLK10_ADD_HALF.BMP"},
        {1, false, 1, true, 0, "ZLK10_FULL_NEST.BMP", "ZLK10_ADD_HALF.BMP"},
        {2, true, 0, true, 0, "ZLK10_NEST.BMP", ""},
        {2, false, 1, true, 0, "ZLK10_NEST.BMP", ""},
        {3, true, 0, false, 0, "ZLK40_FULL.BMP", ""},
        {3, false, 1, true, 0, "ZLK40_HALF.BMP", ""},
        {4, true, 0, false, 0, "ZLK20_IOS_0.BMP", ""},
        {4, true, 0, false, 1, "ZLK20_IOS_1.BMP", ""},
        {4, true, 0, false, 2, "ZLK20_IOS_2.BMP", ""},
        {4, true, 0, false, 3, "ZLK20_IOS_3.BMP", ""},
        {4, true, 0, false, 4, "ZLK20_IOS_4.BMP", ""},
        {4, true, 0, false, 5, "ZLK20_IOS_5.BMP", ""},
        {4, true, 0, false, 6, "ZLK20_IOS_6.BMP", ""},
        {4, true, 0, false, 7, "ZLK20_IOS_7.BMP", ""},
        {4, false, 0, false, 6, "ZLK20_IOS_6.BMP", "Zlk20_add_half.bmp"},
        {4, false, 1, true, 2, "ZLK20_IOS_2.BMP", "Zlk20_add_half.bmp"},
    };
    shownMainWindow()->resize(1280, 1000);
    Simulator& s = sim();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "diagram " << c.diagram << " expecting " << c.main);
        s.state.duplexJumper = c.full ? 0x10 : 0x00;
        s.settings.cpuType = static_cast<std::int16_t>(c.cpuType);
        s.board.cascadePlugged = c.cascade;
        s.settings.board4IOS = static_cast<std::int16_t>(c.ios);
        // Moved by the learner: every call puts it back.
        if (DiagramWindow* w = boardWindows().diagramWindowIfExists())
            w->move(3, 4);

        boardWindows().setKAIROZU(c.diagram);

        EXPECT_EQ(onDisplay(),
                  std::make_pair(QString::fromLatin1(c.main), QString::fromLatin1(c.overlay)));
        EXPECT_EQ(boardWindows().currentDiagram(), c.diagram);
        expectAtItsPlace();
        DiagramWindow* w = window();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->picHalf()->parentWidget(), w->picKAIROZU());
        EXPECT_EQ(w->picHalf()->pos(), QPoint(0, 0));
    }

    DiagramWindow* w = window();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->objectName(), "frmKAIROZU");
    EXPECT_EQ(w->windowTitle(), "回路図");
    // Activating the diagram asks the host to close the memory-window
    // selector, and the shell's host closes it: a diagram window made by a
    // set whose host records the asks and hands them on to the shell's.
    QMdiArea* area = programWindows().mainWindow()->mdiArea();
    {
        RecordingHost host(programWindows().host());
        BoardWindows recorded(sim(), host);
        recorded.setDiagramFolder(boardWindows().diagramFolder());
        recorded.setKAIROZU(4);
        DiagramWindow* seen = recorded.diagramWindowIfExists();
        ASSERT_TRUE(seen);
        EXPECT_EQ(seen->mdiArea(), area);
        monitorWindows().dumpSelector()->show();
        area->setActiveSubWindow(monitorWindows().dumpSelector());
        ASSERT_TRUE(monitorWindows().dumpSelectorShown());
        host.take();
        area->setActiveSubWindow(seen);
        EXPECT_EQ(host.take(), std::vector<std::string>{"hideDumpSelector"});
    }
    EXPECT_FALSE(monitorWindows().dumpSelectorShown());
    // Numbers outside 0 to 4 put nothing up.
    boardWindows().setKAIROZU(5);
    boardWindows().setKAIROZU(-1);
    EXPECT_EQ(boardWindows().currentDiagram(), 4);
    EXPECT_EQ(onDisplay().first, "ZLK20_IOS_2.BMP");
}

// The diagrams the build paints, every board in full and half duplex: the
// window's inside is the diagram's size, so the whole diagram shows, and
// the overlay lies inside it.
TEST_F(DiagramTest, EveryShippedDiagramShowsWhole)
{
    boardWindows().setDiagramFolder(KORVID_PROGRAM_DIR "/Kairozu");
    shownMainWindow()->resize(1280, 1000);
    Simulator& s = sim();
    s.board.cascadePlugged = true;
    for (int diagram = 0; diagram < 5; ++diagram) {
        for (const bool full : {true, false}) {
            SCOPED_TRACE(testing::Message() << "diagram " << diagram << (full ? " full" : " half"));
            s.state.duplexJumper = full ? 0x10 : 0x00;
            boardWindows().setKAIROZU(diagram);
            expectAtItsPlace();
            DiagramWindow* w = window();
            ASSERT_TRUE(w);
            ASSERT_FALSE(w->picKAIROZU()->pixmap().isNull());
            EXPECT_EQ(w->widget()->size(), QSize(800, 640));
            EXPECT_EQ(w->picHalf()->isVisibleTo(w), !full && (diagram == 1 || diagram == 4));
            if (w->picHalf()->isVisibleTo(w)) {
                EXPECT_FALSE(w->picHalf()->pixmap().isNull());
                EXPECT_TRUE(w->picKAIROZU()->rect().contains(w->picHalf()->geometry()));
            }
        }
    }
}

// The window asks only for files of the one picture table that the build
// paints from, and every file of the table is the one it shows in some
// configuration.
TEST_F(DiagramTest, EveryFileOfThePictureTableIsShownInSomeConfiguration)
{
    shownMainWindow()->resize(1280, 1000);
    Simulator& s = sim();
    std::set<QString> shown;
    for (int diagram = 0; diagram < 5; ++diagram) {
        for (const bool full : {true, false}) {
            for (const int cpuType : {0, 1}) {
                for (const bool cascade : {false, true}) {
                    for (int ios = 0; ios < 8; ++ios) {
                        s.state.duplexJumper = full ? 0x10 : 0x00;
                        s.settings.cpuType = static_cast<std::int16_t>(cpuType);
                        s.board.cascadePlugged = cascade;
                        s.settings.board4IOS = static_cast<std::int16_t>(ios);
                        boardWindows().setKAIROZU(diagram);
                        const auto [main, overlay] = onDisplay();
                        shown.insert(main);
                        if (!overlay.isEmpty())
                            shown.insert(overlay);
                    }
                }
            }
        }
    }
    std::set<QString> table;
    for (int n = 0; n < pictures::circuitDiagramCount(); ++n)
        table.insert(pictures::circuitDiagramFileName(n));
    EXPECT_EQ(table.size(), diagramNames().size());
    EXPECT_EQ(shown, table);
}

// ---------------------------------------------------------------------------
// Following the board

// Board-2's diagram follows the cascade and the duplex jumpers; a change
// that concerns another diagram loads nothing (a file gone from the folder
// would show); unplugging the cascade hides the window, and nothing shows
// it again but a double-click on a chip.
TEST_F(DiagramTest, Board2DiagramFollowsCascadeAndJumpersAndHidesWhenUnplugged)
{
    loadBoard();
    doubleClick(el("picZLK", 1));
    EXPECT_EQ(onDisplay(), std::make_pair(QStringLiteral("ZLK10_FULL.BMP"), QString()));
    expectAtItsPlace();

    doubleClick(el("picFConn", 0));
    EXPECT_EQ(onDisplay(), std::make_pair(QStringLiteral("ZLK10_FULL_NEST.BMP"), QString()));

    answerDialogs({0, 0}); // "OK", then the mismatch warning
    doubleClick(el("picJumper", 1));
    ASSERT_EQ(sim().state.duplexJumper, 0x00);
    EXPECT_EQ(onDisplay(), std::make_pair(QStringLiteral("ZLK10_FULL_NEST.BMP"),
                                          QStringLiteral("ZLK10_ADD_HALF.BMP")));

    // The Center-Board's bus type is not Board-2's business.
    removeFile("ZLK10_FULL_NEST.BMP");
    doubleClick(el("picCPU"));
    choose(list("cmbCPUType"), 1);
    ASSERT_EQ(sim().settings.cpuType, 1);
    EXPECT_EQ(onDisplay(), std::make_pair(QStringLiteral("ZLK10_FULL_NEST.BMP"),
                                          QStringLiteral("ZLK10_ADD_HALF.BMP")));
    EXPECT_EQ(boardWindows().currentDiagram(), 1);

    doubleClick(el("picBridge"));
    EXPECT_FALSE(diagramShown());
    ASSERT_TRUE(boardWindows().diagramWindowIfExists());

    // Changes while hidden show nothing.
    answerDialogs({0, 0});
    doubleClick(el("picJumper", 0));
    doubleClick(el("picFConn", 0));
    boardWindows().changeKAIROZU(1);
    EXPECT_FALSE(diagramShown());
    EXPECT_EQ(boardWindows().diagramWindowIfExists()->picKAIROZU()->text(), QString());
}

// Every double-click on a chip puts the diagram window up as the client
// area's active window, also when it is open already and the click into the
// board window has just made that one active (its title bar then drawn
// inactive) or another window was activated in between.
TEST_F(DiagramTest, EveryOpeningLeavesTheDiagramWindowActive)
{
    HardWindow* board = loadBoard();
    QMdiArea* area = programWindows().mainWindow()->mdiArea();
    const auto activeAfterDoubleClickOn = [&](int chip) {
        area->setActiveSubWindow(board); // the press on the board activates it
        doubleClick(el("picZLK", chip));
        QCoreApplication::processEvents();
        DiagramWindow* w = boardWindows().diagramWindowIfExists();
        return w != nullptr && w->isVisible() && area->activeSubWindow() == w;
    };
    EXPECT_TRUE(activeAfterDoubleClickOn(2)) << "first opening";
    EXPECT_TRUE(activeAfterDoubleClickOn(0)) << "another board's chip, the window open";
    EXPECT_TRUE(activeAfterDoubleClickOn(0)) << "the same chip again";
    monitorWindows().dumpSelector()->show();
    area->setActiveSubWindow(monitorWindows().dumpSelector());
    EXPECT_TRUE(activeAfterDoubleClickOn(4)) << "after another child window was active";
    // Becoming active again closed the memory-window selector.
    EXPECT_FALSE(monitorWindows().dumpSelectorShown());
    boardWindows().hideKAIROZU();
    EXPECT_TRUE(activeAfterDoubleClickOn(1)) << "shown again after it was hidden";
}

// Board-4's diagram by its chip or its PWM motor; it follows the IOS mode
// and lays the half-duplex overlay on and takes it off again.
TEST_F(DiagramTest, Board4DiagramFollowsIosModeAndDuplex)
{
    sim().settings.board4IOS = 6;
    loadBoard();
    doubleClick(el("picPWM"));
    const auto byMotor = onDisplay();
    EXPECT_EQ(byMotor, std::make_pair(QStringLiteral("ZLK20_IOS_6.BMP"), QString()));
    boardWindows().hideKAIROZU();
    doubleClick(el("picZLK", 4));
    EXPECT_EQ(onDisplay(), byMotor);
    EXPECT_TRUE(diagramShown());

    answerDialogs({0, 0});
    doubleClick(el("picJumper", 3));
    EXPECT_EQ(onDisplay(), std::make_pair(QStringLiteral("ZLK20_IOS_6.BMP"),
                                          QStringLiteral("Zlk20_add_half.bmp")));
    answerDialogs({0, 0});
    doubleClick(el("picJumper", 3));
    EXPECT_EQ(onDisplay(), std::make_pair(QStringLiteral("ZLK20_IOS_6.BMP"), QString()));

    doubleClick(el("picIOS"));
    choose(list("cmbIOS"), 3);
    ASSERT_EQ(sim().settings.board4IOS, 3);
    EXPECT_EQ(onDisplay(), std::make_pair(QStringLiteral("ZLK20_IOS_3.BMP"), QString()));
    expectAtItsPlace();

    // The Center-Board's diagram on display: the bus type reloads it.
    doubleClick(el("picZLK", 0));
    doubleClick(el("picCPU"));
    choose(list("cmbCPUType"), 3);
    EXPECT_EQ(onDisplay(), std::make_pair(QStringLiteral("ZLK30_FULL_8BIT.BMP"), QString()));
}

// ---------------------------------------------------------------------------
// Files that cannot be read

// A missing, unreadable, cut-short or too large file: the window still
// opens at its place and says which file it could not read; the overlay's
// own failure is said over the diagram it belongs on.
TEST_F(DiagramTest, MissingOrUnreadableFileIsNamedInsideTheWindow)
{
    struct Case {
        const char* name;
        const char* gone;    // removed
        const char* garbage; // no bitmap
        int diagram;
        bool full;
        const char* mainText;           // empty: the diagram shows
        const char* halfText;           // empty: no overlay message
        const char* cutShort = nullptr; // its first 3 kB only
        const char* tooLarge = nullptr; // 1,080 bytes declaring 5700 x 5700 pixels
    };
    const Case cases[] = {
        {"main missing", "ZLK30_FULL_16BIT.BMP", nullptr, 0, true,
         "回路図ファイル「Kairozu/ZLK30_FULL_16BIT.BMP」を読み込めませんでした。", ""},
        {"main unreadable", nullptr, "ZLK40_HALF.BMP", 3, false,
         "回路図ファイル「Kairozu/ZLK40_HALF.BMP」を読み込めませんでした。", ""},
        {"overlay missing", "ZLK10_ADD_HALF.BMP", nullptr, 1, false, "",
         "回路図ファイル「Kairozu/ZLK10_ADD_HALF.BMP」を読み込めませんでした。"},
        {"both missing", "ZLK10_FULL.BMP", nullptr, 1, false,
         "回路図ファイル「Kairozu/ZLK10_FULL.BMP」を読み込めませんでした。\n"
         "回路図ファイル「Kairozu/ZLK10_ADD_HALF.BMP」を読み込めませんでした。",
         ""},
        {"main cut short", nullptr, nullptr, 3, true,
         "回路図ファイル「Kairozu/ZLK40_FULL.BMP」を読み込めませんでした。", "", "ZLK40_FULL.BMP"},
        {"overlay cut short", nullptr, nullptr, 4, false, "",
         "回路図ファイル「Kairozu/Zlk20_add_half.bmp」を読み込めませんでした。",
         "Zlk20_add_half.bmp"},
        {"main too large", nullptr, nullptr, 2, true,
         "回路図ファイル「Kairozu/ZLK10_NEST.BMP」を読み込めませんでした。", "", nullptr,
         "ZLK10_NEST.BMP"},
        {"overlay too large", nullptr, nullptr, 4, false, "",
         "回路図ファイル「Kairozu/Zlk20_add_half.bmp」を読み込めませんでした。", nullptr,
         "Zlk20_add_half.bmp"},
    };
    shownMainWindow()->resize(1280, 1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.gone)
            removeFile(c.gone);
        if (c.garbage)
            ScratchFolder::write(path(c.garbage).toStdString(), "BM this is no bitmap");
        if (c.cutShort)
            std::filesystem::resize_file(path(c.cutShort).toStdString(), 3000);
        if (c.tooLarge)
            ScratchFolder::write(path(c.tooLarge).toStdString(),
                                 runLengthBitmap(5700, 5700).toStdString());
        sim().state.duplexJumper = c.full ? 0x10 : 0x00;
        const Settings settingsBefore = sim().settings;

        boardWindows().setKAIROZU(c.diagram);

        expectAtItsPlace();
        DiagramWindow* w = window();
        ASSERT_TRUE(w);
        EXPECT_EQ(boardWindows().currentDiagram(), c.diagram);
        EXPECT_EQ(w->picKAIROZU()->text(), QString::fromUtf8(c.mainText));
        EXPECT_EQ(w->picKAIROZU()->pixmap().isNull(), *c.mainText != '\0');
        const bool halfMessage = *c.halfText != '\0';
        EXPECT_EQ(w->picHalf()->isVisibleTo(w), halfMessage);
        if (halfMessage) {
            EXPECT_EQ(w->picHalf()->text(), QString::fromUtf8(c.halfText));
            EXPECT_EQ(shownFile(w->picKAIROZU()),
                      c.diagram == 1
                          ? QStringLiteral("ZLK10_FULL.BMP")
                          : QStringLiteral("ZLK20_IOS_%1.BMP").arg(sim().settings.board4IOS));
        }
        EXPECT_EQ(sim().settings.cpuType, settingsBefore.cpuType);
        EXPECT_EQ(sim().settings.board4IOS, settingsBefore.board4IOS);
    }

    // The file back: the next call shows the diagram again.
    QImage image(sizeOfFile(0), QImage::Format_RGB32);
    image.fill(Qt::white);
    ASSERT_TRUE(image.save(path("ZLK30_FULL_16BIT.BMP"), "BMP"));
    sim().state.duplexJumper = 0x10;
    boardWindows().setKAIROZU(0);
    EXPECT_EQ(onDisplay(), std::make_pair(QStringLiteral("ZLK30_FULL_16BIT.BMP"), QString()));
    EXPECT_TRUE(window()->picKAIROZU()->text().isEmpty());
    expectAtItsPlace();
}

// ---------------------------------------------------------------------------
// Life of the window

// The title-bar close destroys the window; changeKAIROZU makes no new one,
// the next setKAIROZU does. A restart hides it.
TEST_F(DiagramTest, ClosedByTitleBarAndHiddenByARestart)
{
    loadWindowsWith({0, 0, 0, 0, 0, 0});
    boardWindows().setKAIROZU(3);
    QPointer<DiagramWindow> first = boardWindows().diagramWindowIfExists();
    ASSERT_TRUE(first);
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(boardWindows().diagramWindowIfExists(), nullptr);
    boardWindows().changeKAIROZU(3);
    EXPECT_EQ(boardWindows().diagramWindowIfExists(), nullptr);

    boardWindows().setKAIROZU(3);
    EXPECT_TRUE(diagramShown());
    boardWindows().strobeWindow()->show();
    restartSimulation();
    EXPECT_FALSE(diagramShown());
    EXPECT_TRUE(boardWindows().strobeWindowShown()); // nothing in the program closes it
    EXPECT_EQ(boardWindows().currentDiagram(), 3);
    boardWindows().changeKAIROZU(3);
    EXPECT_FALSE(diagramShown());
}

// The diagrams the build puts beside the program, when there are any.
TEST_F(DiagramTest, ABuiltDiagramShowsWithItsHalfDuplexOverlay)
{
#ifdef KORVID_PROGRAM_DIR
    const std::filesystem::path built = std::filesystem::path(KORVID_PROGRAM_DIR) / "Kairozu";
#else
    const std::filesystem::path built =
        platform::programFolder().parent_path() / "shell" / "Kairozu";
#endif
    if (!std::filesystem::exists(built / "ZLK10_FULL.BMP"))
        GTEST_SKIP() << "no diagrams built beside the program";
    boardWindows().setDiagramFolder(built);
    loadBoard();
    sim().state.duplexJumper = 0x00;
    boardWindows().setKAIROZU(1);
    DiagramWindow* w = window();
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->picKAIROZU()->pixmap().isNull());
    EXPECT_FALSE(w->picHalf()->pixmap().isNull());
}

// ---------------------------------------------------------------------------
// Strobe explanations

class StrobeTest : public BoardTest {
protected:
    // Board-3 cascaded, Board-4 in a mode that shows all its pins.
    HardWindow* loadAll()
    {
        sim().settings.cascadeMode = 1;
        return loadBoard();
    }

    QPoint placeOf(int station)
    {
        static const int kTop[] = {7100, 7100, 4000, 9000, 9000};
        static const int kLeft[] = {7900, 13300, 7900, 7900, 7900};
        HardWindow* board = boardWindows().hardWindow();
        return {px(platform::pixelsToTwips(board->x()) + kLeft[station]),
                px(platform::pixelsToTwips(board->y()) + kTop[station])};
    }

    static int shownPicture()
    {
        StrobeWindow* w = boardWindows().strobeWindowIfExists();
        return w ? pictureOf(w->picSTB()) : -1;
    }
};

// Each of the ten strobe pins opens its station's picture: 1 + SSA + 2 x
// SSB, Board-1's four after the other chips' four; the window beside the
// station's board.
TEST_F(StrobeTest, StrobePinsShowTheirStationsPictureBesideTheBoard)
{
    loadAll();
    for (int pin = 0; pin < 10; ++pin) {
        const int station = pin / 2;
        for (int switches = 0; switches < 4; ++switches) {
            const bool ssa = (switches & 1) != 0;
            const bool ssb = (switches & 2) != 0;
            SCOPED_TRACE(testing::Message()
                         << "picSTB(" << pin << ") SSA " << ssa << " SSB " << ssb);
            qobject_cast<BoardPicture*>(el("picSSA", station))->setTag(ssa ? "1" : "0");
            qobject_cast<BoardPicture*>(el("picSSB", station))->setTag(ssb ? "1" : "0");
            if (station == 3)
                boardWindows().hardWindow()->picSTB_DblClick(
                    pin); // the extension panel is never shown
            else
                doubleClick(el("picSTB", pin));
            const int expected = 1 + (ssa ? 1 : 0) + (ssb ? 2 : 0) + (station == 2 ? 4 : 0);
            EXPECT_EQ(shownPicture(), expected);
            StrobeWindow* w = boardWindows().strobeWindowIfExists();
            ASSERT_TRUE(w);
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(w->pos(), placeOf(station));
            const QImage shown =
                w->picSTB()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            EXPECT_EQ(shown, pictures::ilsPellam().picture(expected).toImage().convertToFormat(
                                 QImage::Format_RGB32));
        }
    }
}

// The first opening brings the window up in front, owned by the main window,
// with the station's picture; a double-click while it is shown moves it and
// changes the picture but leaves the active window as it is. The SSA and
// SSB switches open it the same way after toggling.
TEST_F(StrobeTest, SwitchesOpenAndMoveTheExplanation)
{
    loadAll();
    MainWindow* main = programWindows().mainWindow();
    doubleClick(el("picSSA", 0));
    EXPECT_EQ(tagOf(el("picSSA", 0)), "1");
    StrobeWindow* w = boardWindows().strobeWindowIfExists();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->objectName(), "frmPellam");
    EXPECT_EQ(w->windowTitle(), "STB解説");
    EXPECT_EQ(w->parentWidget(), main);
    EXPECT_TRUE(w->isWindow());
    EXPECT_EQ(w->size(), QSize(px(4200), px(4860)));
    EXPECT_EQ(w->picSTB()->size(), QSize(282, 326));
    EXPECT_EQ(w->pos(), placeOf(0));
    EXPECT_EQ(shownPicture(), 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), w);

    QApplication::setActiveWindow(main);
    QCoreApplication::processEvents();
    doubleClick(el("picSSB", 2)); // Board-1: SSA off, SSB on
    EXPECT_EQ(tagOf(el("picSSB", 2)), "1");
    EXPECT_EQ(boardWindows().strobeWindowIfExists(), w);
    EXPECT_EQ(w->pos(), placeOf(2));
    EXPECT_EQ(shownPicture(), 7);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), main);

    doubleClick(el("picSSA", 2)); // Board-1 with SSA on and SSB on
    EXPECT_EQ(shownPicture(), 8);
    doubleClick(el("picSSB", 2));
    EXPECT_EQ(shownPicture(), 6); // SSA on, SSB off: Board-1's own
    doubleClick(el("picSSB", 1));
    EXPECT_EQ(w->pos(), placeOf(1));
    EXPECT_EQ(shownPicture(), 3);
}

// initPicture takes 1 to 8 only; the title-bar close destroys the window
// and the next opening makes a new one with the station's picture.
TEST_F(StrobeTest, InitPictureRangeAndTitleBarClose)
{
    loadAll();
    doubleClick(el("picSTB", 9));
    StrobeWindow* w = boardWindows().strobeWindowIfExists();
    ASSERT_TRUE(w);
    EXPECT_EQ(shownPicture(), 1);
    for (int number : {0, 9, -1, 100}) {
        w->initPicture(number);
        EXPECT_EQ(shownPicture(), 1) << number;
    }
    w->initPicture(5);
    EXPECT_EQ(shownPicture(), 5);

    QPointer<StrobeWindow> old = w;
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    EXPECT_FALSE(boardWindows().strobeWindowShown());
    qobject_cast<BoardPicture*>(el("picSSB", 4))->setTag("1");
    doubleClick(el("picSTB", 8));
    ASSERT_TRUE(boardWindows().strobeWindowIfExists());
    EXPECT_TRUE(boardWindows().strobeWindowShown());
    EXPECT_EQ(shownPicture(), 3);
    EXPECT_EQ(boardWindows().strobeWindowIfExists()->pos(), placeOf(4));
}

} // namespace
} // namespace korvid::test
