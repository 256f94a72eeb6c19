// The windows on a screen scaled to 200 % (device pixel ratio 2; this test
// program runs on such a screen): what our code paints is painted at ratio 2
// and shown at its logical size, one picture pixel per screen pixel; the
// circuit diagrams and hint pages come from their "@2x" twins when there are
// twins, from the files themselves when not, and the windows keep the size
// they have at 100 %.

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QStringEncoder>
#include <QTest>

#include <filesystem>
#include <functional>

#include "board/board_test_support.h"
#include "board/diagram_windows.h"
#include "board/serial_generator.h"
#include "guidance/hint_window.h"
#include "guidance/row_tab_bar.h"
#include "monitor/memory_window.h"
#include "monitor/register_window.h"
#include "platform/qt/platform.h"
#include "resources/board_pictures.h"
#include "resources/picture_scale.h"
#include "resources/strobe_pictures.h"
#include "shell/main_window.h"
#include "shell/program_windows.h"
#include "tests/support/scratch_folder.h"
#include "winkit/cached_label.h"
#include "winkit/hex_entry_field.h"
#include "winkit/window_parts.h"

namespace korvid::test {
namespace {

// Every expected size below is the logical size times this ratio: a 31×11 picture must hold 62×22
// pixels, and the fixture stops each test when the application's ratio differs.
constexpr qreal kRatio = 2.0;

// The element's picture as it paints itself on a screen of ratio 2.
QImage rendered(QWidget* w)
{
    QImage image = pictures::blankPicture(w->size(), kRatio);
    // The region is empty, so the whole widget is painted. Only DrawChildren is passed, without
    // DrawWindowBackground, so no window background is filled first and the image holds only what
    // the widget and its children paint.
    w->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

QImage argb(const QPixmap& pixmap)
{
    // The image list's picture is brought to premultiplied ARGB32 before it is compared with what
    // an element renders.
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void writePicture(const std::filesystem::path& path, QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    // An ASSERT inside a void helper only returns from the helper, so the calling test carries on
    // after a failed save and fails later on the picture it reads.
    ASSERT_TRUE(image.save(QString::fromStdString(path.string()), "BMP"));
}

class ScreenAt200 : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        // Every size and ratio in this file assumes a ratio-2 screen, so the tests stop here on
        // any other screen instead of failing one check after another.
        ASSERT_EQ(qApp->devicePixelRatio(), kRatio) << "this program runs on a 200 % screen";
    }
};

TEST_F(ScreenAt200, EveryPictureOurCodePaintsHasTheScreensRatio)
{
    struct Case {
        const char* name;
        std::function<QPixmap()> draw;
        QSize logical;
    };
    // For each case the picture must carry ratio 2 and twice the logical pixels; ilsMotor 11, for
    // example, is 300×101 logical, 600×202 pixels and reads back as 300×101 from
    // deviceIndependentSize.
    const Case cases[] = {
        {"ilsDIP1 3", [] { return pictures::ilsDIP1().picture(3); }, {31, 11}},
        {"ilsRSW 16", [] { return pictures::ilsRSW().picture(16); }, {26, 34}},
        {"ilsLED_G 2", [] { return pictures::ilsLED_G().picture(2); }, {15, 16}},
        {"ilsCable 4", [] { return pictures::ilsCable().picture(4); }, {72, 120}},
        {"ilsMotor 11", [] { return pictures::ilsMotor().picture(11); }, {300, 101}},
        {"ilsTriangle 5", [] { return pictures::ilsTriangle().picture(5); }, {96, 24}},
        {"ilsPellam 8", [] { return pictures::ilsPellam().picture(8); }, {282, 326}},
        {"chipPackage",
         [] {
             return pictures::chipPackage(QStringLiteral("ZLK30"), {80, 80});
         },
         {80, 80}},
        {"serialArrow",
         [] {
             return pictures::serialArrow({84, 20});
         },
         {84, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QPixmap picture = c.draw();
        EXPECT_EQ(picture.devicePixelRatio(), kRatio);
        EXPECT_EQ(picture.size(), c.logical * 2);
        EXPECT_EQ(picture.deviceIndependentSize().toSize(), c.logical);
        // Drawn once for this ratio.
        EXPECT_EQ(c.draw().cacheKey(), picture.cacheKey());
    }
}

TEST_F(ScreenAt200, BoardElementsShowTheirPicturesAtLogicalSizePixelForPixel)
{
    loadBoard();
    const struct {
        const char* element;
        QSize logical;
    } cases[] = {{"picScanLed", {15, 16}},
                 {"picPI(0)", {11, 31}},
                 {"picSA(0)", {26, 34}},
                 {"picZLK(0)", {80, 80}},
                 {"picCableUp(0)", {72, 120}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element);
        // Each element must keep its logical size. Rendered at ratio 2 it must give twice the
        // pixels, and when it has an image list, exactly the list's picture with no scaling.
        auto* w = el<BoardPicture>(QString::fromLatin1(c.element));
        EXPECT_EQ(w->size(), c.logical);
        const QImage image = rendered(w);
        EXPECT_EQ(image.size(), c.logical * 2);
        // Elements without an image list get only the size checks.
        if (const pictures::ImageList* list = listOf(w)) {
            EXPECT_EQ(image, argb(list->picture(pictureOf(w))));
        }
    }
    // The strobe explanation shows its picture the same way.
    StrobeWindow* strobe = programWindows().board().strobeWindow();
    auto* picSTB = strobe->findChild<BoardPicture*>(QStringLiteral("picSTB"));
    ASSERT_NE(picSTB, nullptr);
    EXPECT_EQ(picSTB->size(), QSize(282, 326));
    // The strobe picture is the 282×326 ilsPellam picture from the table above, compared pixel for
    // pixel.
    EXPECT_EQ(rendered(picSTB), argb(pictures::ilsPellam().picture(1)));
}

TEST_F(ScreenAt200, TheDiagramWindowReadsTheTwinAndKeepsItsSize)
{
    shownMainWindow();
    ScratchFolder scratch("korvid-200-");
    const std::filesystem::path folder = scratch.path() / "Kairozu";
    std::filesystem::create_directories(folder);
    // Both files are written in different colours, so the colour of pixel (0,0) tells which one
    // was read: red for the plain file, blue for the twin at twice its pixels.
    writePicture(folder / "ZLK30_FULL_16BIT.BMP", {120, 90}, Qt::red);
    writePicture(folder / "ZLK30_FULL_16BIT@2x.BMP", {240, 180}, Qt::blue);
    programWindows().board().setDiagramFolder(folder);
    // With these values setKAIROZU(0) picks the ZLK30_FULL_16BIT diagram written above, as the
    // colour check below bears out.
    sim().state.duplexJumper = 0x10;
    sim().settings.cpuType = 0;

    programWindows().board().setKAIROZU(0);
    DiagramWindow* w = programWindows().board().diagramWindowIfExists();
    ASSERT_NE(w, nullptr);
    const QPixmap twin = w->picKAIROZU()->pixmap();
    EXPECT_EQ(twin.devicePixelRatio(), kRatio);
    EXPECT_EQ(twin.toImage().pixelColor(0, 0), QColor(Qt::blue));
    // The label's logical size is the twin's 240×180 pixels divided by the ratio, 120×90.
    EXPECT_EQ(w->picKAIROZU()->size(), QSize(120, 90));
    // The window's inside is the picture's size, the frame around it.
    EXPECT_EQ(w->widget()->size(), QSize(120, 90));
    EXPECT_EQ(w->contentsRect().size(), QSize(120, 90));
    const QSize windowSize = w->size();
    // The window is the 120×90 inside grown by its contents margins, and the top margin is at
    // least a caption high, so the caption and frame lie in the margins.
    EXPECT_EQ(windowSize, QSize(120, 90).grownBy(w->contentsMargins()));
    EXPECT_GE(w->contentsMargins().top(), platform::captionHeight());

    // Without the twin the file itself, and the same window.
    std::filesystem::remove(folder / "ZLK30_FULL_16BIT@2x.BMP");
    // Setting the same diagram again reloads it from the folder, now without the twin.
    programWindows().board().setKAIROZU(0);
    const QPixmap file = w->picKAIROZU()->pixmap();
    EXPECT_EQ(file.devicePixelRatio(), 1.0);
    EXPECT_EQ(file.toImage().pixelColor(0, 0), QColor(Qt::red));
    // The plain 120×90 file at ratio 1 has the same logical size as the twin at ratio 2, so the
    // window keeps its size.
    EXPECT_EQ(w->size(), windowSize);
    // The board is pointed away from the scratch folder before it goes.
    programWindows().board().setDiagramFolder({});
}

// The diagrams the build paints, from their twins: the window's inside is
// the diagram's logical size, the twin shown pixel for pixel.
TEST_F(ScreenAt200, EveryShippedDiagramShowsWholeFromItsTwin)
{
    shownMainWindow()->resize(1280, 1000);
    programWindows().board().setDiagramFolder(KORVID_PROGRAM_DIR "/Kairozu");
    sim().state.duplexJumper = 0x10;
    sim().board.cascadePlugged = true;
    // Each of the five shipped diagrams must come from a 1600×1280 twin shown as 800×640 logical
    // pixels.
    for (int diagram = 0; diagram < 5; ++diagram) {
        SCOPED_TRACE(diagram);
        programWindows().board().setKAIROZU(diagram);
        DiagramWindow* w = programWindows().board().diagramWindowIfExists();
        ASSERT_NE(w, nullptr);
        const QPixmap twin = w->picKAIROZU()->pixmap();
        EXPECT_EQ(twin.devicePixelRatio(), kRatio);
        EXPECT_EQ(twin.size(), QSize(1600, 1280));
        EXPECT_EQ(w->picKAIROZU()->size(), QSize(800, 640));
        EXPECT_EQ(w->widget()->size(), QSize(800, 640));
        // The contents rectangle begins where the content widget's origin lies and is exactly the
        // diagram's size, so nothing is cut off or offset.
        EXPECT_EQ(w->contentsRect(), QRect(w->widget()->mapTo(w, QPoint(0, 0)), QSize(800, 640)));
    }
    programWindows().board().setDiagramFolder({});
}

// The hint window with the pages the build paints: its tabs stand in two
// rows of 520 twips, every caption whole, and every page, from its twin,
// lies whole under them inside the window.
TEST_F(ScreenAt200, TheHintTabsStandInRowsAndEveryPageShowsWhole)
{
    shownMainWindow();
    HintWindow* window = guidanceWindows().hintWindow();
    window->initHint(QStringLiteral(KORVID_PROGRAM_DIR "/HintData"));
    window->show();
    QApplication::processEvents();
    auto* tabs = qobject_cast<RowTabBar*>(window->tabHint());
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 10);
    EXPECT_EQ(tabs->rowCount(), 2);
    // Two rows of 520 twips each, converted through px.
    EXPECT_EQ(tabs->height(), 2 * px(520));
    const QFontMetrics metrics(tabs->font());
    const QRect inside = window->contentsRect();
    for (int p = 0; p < tabs->count(); ++p) {
        SCOPED_TRACE(p);
        // Each tab must be wider than its caption's advance in the bar's font, so no caption is
        // clipped.
        EXPECT_GT(tabs->rowTabRect(p).width(), metrics.horizontalAdvance(tabs->tabText(p)));
        EXPECT_TRUE(tabs->rect().contains(tabs->rowTabRect(p)));
        // Clicking the centre of each row tab checks that hits follow rowTabRect and that the page
        // switches.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->rowTabRect(p).center());
        ASSERT_EQ(tabs->currentIndex(), p);
        EXPECT_EQ(window->picHint()->pixmap().devicePixelRatio(), kRatio);
        const QRect box(window->picHint()->mapTo(window, QPoint(0, 0)), window->picHint()->size());
        EXPECT_TRUE(inside.contains(box)) << box.y() << " " << box.height();
        // The picture's top must lie below the last pixel row of the tab bar, mapped into window
        // coordinates.
        EXPECT_GT(box.top(), tabs->mapTo(window, QPoint(0, tabs->height() - 1)).y());
    }
}

TEST_F(ScreenAt200, TheHintWindowReadsTheTwinsAndKeepsItsPictureBoxSize)
{
    shownMainWindow();
    ScratchFolder scratch("korvid-200-");
    const std::filesystem::path folder = scratch.path() / "HintData";
    std::filesystem::create_directories(folder);
    writePicture(folder / "HINT_SCR.BMP", {40, 30}, Qt::red);
    writePicture(folder / "HINT_SCR@2x.BMP", {80, 60}, Qt::blue);
    writePicture(folder / "HINT_SSR.BMP", {40, 30}, Qt::green);
    QFile index(QString::fromStdString((folder / "RegsterHint.TXT").string()));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    // The index holds one line per page, a picture file and a caption split by a tab, with CRLF
    // endings. Two lines give two pages.
    index.write("HINT_SCR.BMP\tSCR\r\nHINT_SSR.BMP\tSSR\r\n");
    index.close();

    HintWindow* window = guidanceWindows().hintWindow();
    window->initHint(QString::fromStdString(folder.string()));
    ASSERT_EQ(window->pageCount(), 2);
    const QPixmap twin = window->pagePicture(0);
    EXPECT_EQ(twin.devicePixelRatio(), kRatio);
    EXPECT_EQ(twin.toImage().pixelColor(0, 0), QColor(Qt::blue));
    const QPixmap file = window->pagePicture(1); // no twin
    EXPECT_EQ(file.devicePixelRatio(), 1.0);
    EXPECT_EQ(file.toImage().pixelColor(0, 0), QColor(Qt::green));
    for (int p = 0; p < 2; ++p) {
        window->tabHint()->setCurrentIndex(p);
        const int frame = 2 * window->picHint()->frameWidth();
        // The twin (80×60 at ratio 2) and the plain file (40×30 at ratio 1) give the same box:
        // 40×30 logical plus the frame on both sides.
        EXPECT_EQ(window->picHint()->size(), QSize(40 + frame, 30 + frame)) << p;
    }
}

TEST_F(ScreenAt200, TheMemoryWindowsViewButtonsAndTheGeneratorArePaintedAtRatio2)
{
    shownMainWindow();
    monitorWindows().openMemoryWindow(0);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        auto* button = monitorWindows().memoryWindow(0)->findChild<QPushButton*>(name("cmbBit", i));
        ASSERT_NE(button, nullptr);
        // The icon is asked for a ratio-2 pixmap. Its pixels must be double the icon size, so the
        // face is drawn for the ratio and not enlarged.
        const QPixmap face = button->icon().pixmap(button->iconSize(), kRatio);
        EXPECT_EQ(face.size(), button->iconSize() * 2);
        EXPECT_EQ(face.devicePixelRatio(), kRatio);
    }

    SerialGenerator* g = programWindows().board().serialGenerator();
    auto* generator = g->findChild<QLabel*>(QStringLiteral("imgGenerator"));
    ASSERT_NE(generator, nullptr);
    EXPECT_EQ(generator->pixmap().devicePixelRatio(), kRatio);
    // 204×128 pixels, that is 102×64 logical.
    EXPECT_EQ(generator->pixmap().size(), QSize(204, 128));
    g->txtWriteData()->setText(QStringLiteral("8001"));
    g->cmdAction_Click(0);
    EXPECT_EQ(g->picDREQ_Data()->pixmap().devicePixelRatio(), kRatio);
    // The picture drawn after the action is 922×230 pixels, shown in a 461×115 label, one picture
    // pixel per screen pixel.
    EXPECT_EQ(g->picDREQ_Data()->pixmap().size(), QSize(922, 230));
    EXPECT_EQ(g->picDREQ_Data()->size(), QSize(461, 115));
    g->close();
}

// The labels painted from pictures of themselves, the tick marker's label
// and the register cells, look as plain labels at ratio 2 too.
TEST_F(ScreenAt200, TheTickLabelAndTheRegisterCellsLookAsPlainLabels)
{
    auto shownAt = [](QWidget* ground, QRect rect) {
        // Grabs are converted to RGB32 so that captures from different widgets compare on colour
        // alone.
        return ground->grab(rect).toImage().convertToFormat(QImage::Format_RGB32);
    };
    MainWindow* main = shownMainWindow();
    QLabel* tick = main->lblSimulationTick();
    // The reference strip holds only a label, so shpTick is hidden to keep it out of the compared
    // rectangle.
    main->shpTick()->hide();
    shownAt(main->toolBox(), tick->geometry()); // the first paint asks for the picture
    QApplication::processEvents();
    auto* cached = qobject_cast<CachedLabel*>(tick);
    ASSERT_NE(cached, nullptr);
    ASSERT_GE(cached->picturesDrawn(), 1); // what follows is the picture
    QWidget strip;
    strip.setPalette(main->toolBox()->palette());
    strip.setAutoFillBackground(true);
    strip.setFont(main->toolBox()->font());
    strip.resize(main->toolBox()->size());
    // The plain label copies the tick label's text, frame, alignment, palette and geometry on a
    // ground with the tool box's palette, font and size. Its grab must match the cached label's
    // pixel for pixel.
    auto* plainTick = new QLabel(tick->text(), &strip);
    plainTick->setFrameStyle(tick->frameStyle());
    plainTick->setAlignment(tick->alignment());
    plainTick->setPalette(tick->palette());
    plainTick->setAutoFillBackground(true);
    plainTick->setGeometry(tick->geometry());
    EXPECT_EQ(shownAt(main->toolBox(), tick->geometry()), shownAt(&strip, tick->geometry()));

    RegisterWindow* w = monitorWindows().registerWindow();
    w->show();
    sim().chipMemory[addr::SCR + 1] = 0x5C; // SCR's upper byte turns red
    monitorWindows().refreshRegisterWindow();
    QWidget ground;
    ground.setPalette(w->palette());
    ground.setAutoFillBackground(true);
    ground.resize(w->size());
    auto* label = new QLabel(&ground);
    // The reference label has this font, no indent and no margin. Each grab below matches only
    // when the cell draws its text as such a label would.
    label->setFont(platform::windowsFont(platform::kMsGothic, 9.75));
    label->setIndent(0);
    label->setMargin(0);
    // These are the value and binary cells of register 1's upper byte and register 2's lower byte.
    for (RegisterCell* cell : {w->lblValH(1), w->lblBinH(1), w->lblValL(2), w->lblBinL(2)}) {
        SCOPED_TRACE(cell->objectName().toStdString());
        // The label is sized to the cell's text and moved to the cell's position, so both grabs
        // cover the same area.
        platform::setAutoSizedText(label, cell->text());
        label->move(cell->pos());
        QPalette pal = label->palette();
        // The cell's colour number goes through platform::bgrColor to become the label's text
        // colour.
        pal.setColor(QPalette::WindowText, platform::bgrColor(cell->colour()));
        label->setPalette(pal);
        EXPECT_EQ(shownAt(w, cell->geometry()), shownAt(&ground, label->geometry()));
    }
    // This confirms that a red cell was among those compared.
    EXPECT_TRUE(w->lblValH(1)->isRed());
}

} // namespace
} // namespace korvid::test
