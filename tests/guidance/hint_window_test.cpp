// The register hint window: the index loader's rules, the window's pages and
// pictures (a picture that cannot be loaded, is too large or is named by a
// path costs only its own page; the window keeps the pictures of a few), a
// missing or unreadable index, page selection from the register write
// dialog and the memory window, the close that hides, and every page the
// build ships beside the program.

#include "guidance/guidance_windows.h"
#include "guidance/hint_window.h"
#include "guidance/row_tab_bar.h"
#include "guidance/small_text_file.h"
#include "resources/drawing_fonts.h"
#include "resources/hint_pictures.h"
#include "resources/picture_scale.h"
#include "support/crafted_pictures.h"
#include "support/placed_text_checks.h"
#include "winkit/window_host.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QStringEncoder>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "platform/qt/platform.h"
#include "shell/main_window.h"
#include "shell/program_windows.h"
#include "shell/shell_test_support.h"
#include "winkit/recording_host.h"
#include "winkit/window_parts.h"

namespace korvid {
namespace {

using test::cursorKind;
using test::CursorKind;

// Index text as the program finds it: CP932 bytes, CRLF line ends.
QByteArray cp932(const QString& text)
{
    QStringEncoder encode("windows-31j");
    QString crlf = text;
    crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return encode(crlf);
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A small picture of one colour, so each page's picture can be told apart.
void writePicture(const QString& path, QColor colour, QSize size = {40, 30})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(path, "BMP"));
}

QColor pictureColour(const QPixmap& picture)
{
    return picture.toImage().pixelColor(5, 5);
}

// A page's picture as the window reads it when the page is shown.
QPixmap pictureOf(const QString& folder, const HintPage& page)
{
    return loadHintPicture(folder, page.fileName);
}

class HintFolder {
public:
    HintFolder() { EXPECT_TRUE(dir_.isValid()); }
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return QDir(dir_.path()).filePath(name); }
    void index(const QString& text)
    {
        writeFile(file(QStringLiteral("RegsterHint.TXT")), cp932(text));
    }

private:
    QTemporaryDir dir_;
};

TEST(HintIndex, ReadsTheDataLinesAndSkipsCommentsAndEmptyLines)
{
    HintFolder folder;
    writePicture(folder.file(QStringLiteral("A.BMP")), Qt::red);
    writePicture(folder.file(QStringLiteral("B.BMP")), Qt::green);
    writePicture(folder.file(QStringLiteral("C.BMP")), Qt::blue);
    folder.index(QStringLiteral("; 一覧\n"
                                "A.BMP\tSCR\n"
                                "\n"
                                ";B.BMP\tignored\n"
                                "B.BMP\t コントロールワード \textra\tfields\n"
                                "C.BMP\n"
                                "   \n"
                                "A.BMP\tlast line without a line end"));
    const HintIndex index = loadHintIndex(folder.path());
    ASSERT_TRUE(index.indexRead);
    struct Expected {
        const char* file;
        QString caption;
        QColor colour;
    };
    const std::vector<Expected> expected = {
        {"A.BMP", QStringLiteral("SCR"), Qt::red},
        {"B.BMP", QStringLiteral(" コントロールワード "), Qt::green}, // as the line gives it
        {"C.BMP", QStringLiteral("C.BMP"), Qt::blue},                 // no TAB: the file name
        {"A.BMP", QStringLiteral("last line without a line end"), Qt::red},
    };
    ASSERT_EQ(index.pages.size(), expected.size());
    for (std::size_t p = 0; p < expected.size(); ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(index.pages[p].fileName, QString::fromLatin1(expected[p].file));
        EXPECT_EQ(index.pages[p].caption, expected[p].caption);
        EXPECT_EQ(pictureColour(pictureOf(folder.path(), index.pages[p])), expected[p].colour);
    }
}

TEST(HintIndex, APictureThatCannotBeLoadedLeavesOnlyItsOwnPageWithout)
{
    HintFolder folder;
    writePicture(folder.file(QStringLiteral("A.BMP")), Qt::red);
    writeFile(folder.file(QStringLiteral("BROKEN.BMP")), "not a bitmap");
    writePicture(folder.file(QStringLiteral("C.BMP")), Qt::blue);
    writePicture(folder.file(QStringLiteral("D.BMP")), Qt::green);
    folder.index(QStringLiteral("A.BMP\tSCR\nMISSING.BMP\tSSR\nBROKEN.BMP\tHPR\n"
                                "C.BMP\tINT0R\nD.BMP\tINT1R\n"));
    const HintIndex index = loadHintIndex(folder.path());
    ASSERT_EQ(index.pages.size(), 5u);
    EXPECT_FALSE(pictureOf(folder.path(), index.pages[0]).isNull());
    EXPECT_TRUE(pictureOf(folder.path(), index.pages[1]).isNull());
    EXPECT_TRUE(pictureOf(folder.path(), index.pages[2]).isNull());
    EXPECT_EQ(pictureColour(pictureOf(folder.path(), index.pages[3])), QColor(Qt::blue));
    EXPECT_EQ(pictureColour(pictureOf(folder.path(), index.pages[4])), QColor(Qt::green));
}

TEST(HintIndex, AMissingOrUnreadableIndexGivesNoPages)
{
    HintFolder missing;
    EXPECT_FALSE(loadHintIndex(missing.path()).indexRead);
    EXPECT_TRUE(loadHintIndex(missing.path()).pages.empty());
    EXPECT_FALSE(loadHintIndex(missing.file(QStringLiteral("no such folder"))).indexRead);

    HintFolder folderNamedLikeTheIndex; // the index's name taken by a folder
    ASSERT_TRUE(QDir(folderNamedLikeTheIndex.path()).mkdir(QStringLiteral("RegsterHint.TXT")));
    EXPECT_FALSE(loadHintIndex(folderNamedLikeTheIndex.path()).indexRead);

    HintFolder empty; // read, but without pages
    empty.index(QString());
    const HintIndex index = loadHintIndex(empty.path());
    EXPECT_TRUE(index.indexRead);
    EXPECT_TRUE(index.pages.empty());
}

// Bad indexes open at once: a line of 10 MB gives its page with the caption
// cut, and an index longer than any list of pages is refused.
TEST(HintIndex, ALongLineIsCutAndAnIndexTooLargeIsRefused)
{
    HintFolder folder;
    writePicture(folder.file(QStringLiteral("A.BMP")), Qt::red);
    writeFile(folder.file(QStringLiteral("RegsterHint.TXT")),
              "A.BMP\t" + QByteArray(10 * 1024 * 1024, 'C') + "\r\nA.BMP\tSCR\r\n");
    HintIndex index = loadHintIndex(folder.path());
    ASSERT_TRUE(index.indexRead);
    ASSERT_EQ(index.pages.size(), 2u);
    EXPECT_EQ(index.pages[0].caption, QString(kMaxLineChars - 6, u'C'));
    EXPECT_LE(index.pages[0].caption.capacity(), kMaxLineChars);
    EXPECT_EQ(pictureColour(pictureOf(folder.path(), index.pages[0])), QColor(Qt::red));
    EXPECT_EQ(index.pages[1].caption, QStringLiteral("SCR"));

    writeFile(folder.file(QStringLiteral("RegsterHint.TXT")),
              QByteArray("A.BMP\tSCR\r\n").repeated(kIndexLimits.lines + 1));
    index = loadHintIndex(folder.path());
    EXPECT_FALSE(index.indexRead);
    EXPECT_TRUE(index.tooLarge);
    EXPECT_TRUE(index.pages.empty());
}

// ---------------------------------------------------------------- the window

class HintWindowTest : public test::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        shownMainWindow();
        writePicture(folder_.file(QStringLiteral("SCR.BMP")), Qt::red, {120, 90});
        writePicture(folder_.file(QStringLiteral("SSR.BMP")), Qt::green, {100, 80});
        writePicture(folder_.file(QStringLiteral("HPR.BMP")), Qt::blue, {90, 70});
        writePicture(folder_.file(QStringLiteral("INT.BMP")), Qt::yellow);
        writePicture(folder_.file(QStringLiteral("SCR2.BMP")), Qt::cyan);
        folder_.index(QStringLiteral("; pages\nSCR.BMP\tSCR\nSSR.BMP\t SSR \nHPR.BMP\tHPR\n"
                                     "INT.BMP\tINT0R/INT1R\nSCR2.BMP\tSCR again\n"));
        window_ = guidance().hintWindow();
        window_->initHint(folder_.path());
    }

    // The hint window's set: one of the test's own, on a host that hands
    // every ask on to the program's, so that the window lives in the main
    // window's client area.
    GuidanceWindows& guidance() { return guidance_; }

    QColor shownColour() const
    {
        const QPixmap shown = window_->picHint()->pixmap();
        return shown.isNull() ? QColor() : pictureColour(shown);
    }

    HintFolder folder_;
    HintWindow* window_ = nullptr;

private:
    test::RecordingHost host_{programWindows().host()};
    GuidanceWindows guidance_{sim(), host_};
};

TEST_F(HintWindowTest, HasATabPerPageAndShowsThePictureOfTheCurrentTab)
{
    QTabBar* tabs = window_->tabHint();
    EXPECT_EQ(tabs->objectName(), QStringLiteral("tabHint"));
    EXPECT_EQ(window_->picHint()->objectName(), QStringLiteral("picHint"));
    ASSERT_EQ(tabs->count(), 5);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("SCR"));
    EXPECT_EQ(tabs->tabText(3), QStringLiteral("INT0R/INT1R"));
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(shownColour(), QColor(Qt::red));
    // The picture box sizes itself to its picture (plus its flat border).
    const int frame = 2 * window_->picHint()->frameWidth();
    EXPECT_EQ(window_->picHint()->size(), QSize(120 + frame, 90 + frame));

    tabs->setCurrentIndex(2);
    EXPECT_EQ(shownColour(), QColor(Qt::blue));
    EXPECT_EQ(window_->picHint()->size(), QSize(90 + frame, 70 + frame));
    tabs->setCurrentIndex(1);
    EXPECT_EQ(shownColour(), QColor(Qt::green));

    // Loading again starts over from tab 0.
    window_->initHint(folder_.path());
    EXPECT_EQ(tabs->count(), 5);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(shownColour(), QColor(Qt::red));
}

// A picture missing or cut short (a bitmap that ends before its pixels do,
// which would show black): its page names the file instead.
TEST_F(HintWindowTest, APageWithoutItsPictureSaysSoAndTheLaterPagesKeepTheirs)
{
    for (const bool cutShort : {false, true}) {
        SCOPED_TRACE(cutShort ? "cut short" : "missing");
        writePicture(folder_.file(QStringLiteral("SSR.BMP")), Qt::green, {100, 80});
        if (cutShort)
            ASSERT_TRUE(QFile::resize(folder_.file(QStringLiteral("SSR.BMP")), 5000));
        else
            QFile::remove(folder_.file(QStringLiteral("SSR.BMP")));
        window_->initHint(folder_.path());
        QTabBar* tabs = window_->tabHint();
        ASSERT_EQ(tabs->count(), 5);
        tabs->setCurrentIndex(1);
        EXPECT_TRUE(window_->picHint()->pixmap().isNull());
        EXPECT_EQ(window_->picHint()->text(),
                  QStringLiteral("このページの画像 SSR.BMP を読み込めませんでした。"));
        tabs->setCurrentIndex(2);
        EXPECT_EQ(shownColour(), QColor(Qt::blue));
        EXPECT_TRUE(window_->picHint()->text().isEmpty());
        tabs->setCurrentIndex(4);
        EXPECT_EQ(shownColour(), QColor(Qt::cyan));
    }
}

TEST_F(HintWindowTest, AMissingIndexGivesAWindowWithoutPagesAndALineSayingSo)
{
    HintFolder empty;
    window_->initHint(empty.path());
    EXPECT_EQ(window_->tabHint()->count(), 0);
    EXPECT_EQ(window_->pageCount(), 0);
    EXPECT_TRUE(window_->picHint()->pixmap().isNull());
    EXPECT_TRUE(window_->picHint()->text().contains(QStringLiteral("RegsterHint.TXT")));
    EXPECT_TRUE(window_->picHint()->text().contains(QStringLiteral("読み込めない")));

    // The page selections find nothing and change nothing.
    window_->show();
    guidance().showRegisterHint(QStringLiteral("SCR"));
    guidance().selectHintPage(6);
    EXPECT_EQ(window_->tabHint()->currentIndex(), -1);

    // An index refused as too large says so.
    empty.index(QStringLiteral("SCR.BMP\tSCR\n").repeated(kIndexLimits.lines + 1));
    window_->initHint(empty.path());
    EXPECT_EQ(window_->pageCount(), 0);
    EXPECT_EQ(window_->picHint()->text(),
              QStringLiteral("ヒントの一覧ファイル HintData\\RegsterHint.TXT は大きすぎるため、"
                             "表示できるページがありません。"));
}

// The index names files in its own folder only: a page naming its picture
// by a path, even one that leads back to the very file, is a page whose
// picture is missing.
TEST_F(HintWindowTest, APageNamingItsPictureByAPathSaysItCouldNotBeRead)
{
    const QString folderName = QDir(folder_.path()).dirName();
    const QString paths[] = {
        QStringLiteral("../%1/SCR.BMP").arg(folderName),
        QStringLiteral("..\\%1\\SCR.BMP").arg(folderName),
        folder_.file(QStringLiteral("SCR.BMP")), // absolute
        QStringLiteral("./SCR.BMP"),
        QStringLiteral(".\\SCR.BMP"),
        QStringLiteral("C:SCR.BMP"),
    };
    QString index = QStringLiteral("SCR.BMP\tSCR\n");
    for (const QString& path : paths)
        index += path + QStringLiteral("\tpath\n");
    folder_.index(index);
    window_->initHint(folder_.path());
    QTabBar* tabs = window_->tabHint();
    ASSERT_EQ(tabs->count(), 1 + int(std::size(paths)));
    EXPECT_EQ(shownColour(), QColor(Qt::red));
    for (int p = 1; p < tabs->count(); ++p) {
        const QString& path = paths[p - 1];
        SCOPED_TRACE(path.toStdString());
        tabs->setCurrentIndex(p);
        EXPECT_TRUE(window_->picHint()->pixmap().isNull());
        EXPECT_EQ(window_->picHint()->text(),
                  QStringLiteral("このページの画像 %1 を読み込めませんでした。").arg(path));
        EXPECT_TRUE(window_->pagePicture(p).isNull());
    }
}

// A picture of 1,080 bytes that declares 5700 x 5700 pixels, named by 24
// pages: each of them says its picture could not be read, as for a missing
// file, and the other pages keep theirs.
TEST_F(HintWindowTest, APictureDeclaringAHugeSizeIsRefusedOnEveryPageNamingIt)
{
    const QByteArray bomb = test::runLengthBitmap(5700, 5700);
    ASSERT_EQ(bomb.size(), 1080);
    writeFile(folder_.file(QStringLiteral("BOMB.BMP")), bomb);
    folder_.index(QStringLiteral("SCR.BMP\tSCR\n") +
                  QStringLiteral("BOMB.BMP\tbomb\n").repeated(24) +
                  QStringLiteral("HPR.BMP\tHPR\n"));
    window_->initHint(folder_.path());
    QTabBar* tabs = window_->tabHint();
    ASSERT_EQ(tabs->count(), 26);
    EXPECT_EQ(shownColour(), QColor(Qt::red));
    for (const int p : {1, 13, 24}) {
        SCOPED_TRACE(p);
        tabs->setCurrentIndex(p);
        EXPECT_TRUE(window_->picHint()->pixmap().isNull());
        EXPECT_EQ(window_->picHint()->text(),
                  QStringLiteral("このページの画像 BOMB.BMP を読み込めませんでした。"));
    }
    tabs->setCurrentIndex(25);
    EXPECT_EQ(shownColour(), QColor(Qt::blue));
}

// Pages of pictures as large as a picture may be: loading the index reads
// the first page's picture only, and however many pages are shown the
// window keeps the pictures of a few, each page still showing its own.
TEST_F(HintWindowTest, TheWindowKeepsThePicturesOfAFewPagesOnly)
{
    constexpr int kSide = 2048; // 16 MB as a picture of 32-bit pixels
    constexpr int kPages = 12;
    QString index;
    for (int p = 0; p < kPages; ++p) {
        const QString name = QStringLiteral("BIG%1.BMP").arg(p);
        writeFile(folder_.file(name), test::runLengthBitmap(kSide, kSide - p, qRgb(0, 0, 255)));
        index += name + QStringLiteral("\tpage\n");
    }
    folder_.index(index);
    window_->initHint(folder_.path());
    const qsizetype onePicture = qsizetype(kSide) * kSide * window_->pagePicture(0).depth() / 8;
    EXPECT_LE(window_->keptPictureBytes(), onePicture);

    QTabBar* tabs = window_->tabHint();
    ASSERT_EQ(tabs->count(), kPages);
    for (const int p : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 5}) {
        SCOPED_TRACE(p);
        tabs->setCurrentIndex(p);
        EXPECT_EQ(window_->picHint()->pixmap().size(), QSize(kSide, kSide - p));
        EXPECT_EQ(shownColour(), QColor(Qt::blue));
        EXPECT_LE(window_->keptPictureBytes(), std::max(kKeptHintPictureBytes, onePicture));
    }
}

TEST_F(HintWindowTest, TheRegisterWriteDialogSelectsTheFirstTabContainingTheName)
{
    QTabBar* tabs = window_->tabHint();
    window_->show();
    struct Case {
        const char* name;
        int tabAfter; // starting from tab 1
    };
    const std::vector<Case> cases = {
        {"HPR", 2},   {"SSR", 1}, // the caption " SSR " trimmed
        {"INT0R", 3},             // one tab serves both interrupt registers
        {"INT1R", 3}, {"SCR", 0}, // the first of two tabs containing it
        {"C1CR", 1},              // no caption contains it: the tab stays
        {"scr", 1},               // names compare as written
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tabs->setCurrentIndex(1);
        guidance().showRegisterHint(QString::fromLatin1(c.name));
        EXPECT_EQ(tabs->currentIndex(), c.tabAfter);
    }
    tabs->setCurrentIndex(1);
    guidance().showRegisterHint(QStringLiteral("HPR"));
    EXPECT_EQ(shownColour(), QColor(Qt::blue)); // the page's picture follows

    // Nothing happens while the window is hidden.
    window_->hide();
    tabs->setCurrentIndex(1);
    guidance().showRegisterHint(QStringLiteral("HPR"));
    EXPECT_EQ(tabs->currentIndex(), 1);
}

TEST_F(HintWindowTest, TheMemoryWindowSelectsAPageByItsIndexWhileShown)
{
    QTabBar* tabs = window_->tabHint();
    guidance().selectHintPage(3); // hidden: nothing
    EXPECT_EQ(tabs->currentIndex(), 0);
    window_->show();
    guidance().selectHintPage(3);
    EXPECT_EQ(tabs->currentIndex(), 3);
    EXPECT_EQ(shownColour(), QColor(Qt::yellow));
    guidance().selectHintPage(6); // no seventh page here: the page stays
    EXPECT_EQ(tabs->currentIndex(), 3);
    guidance().selectHintPage(-1);
    EXPECT_EQ(tabs->currentIndex(), 3);
}

// Captions wider than the window's rows can hold widen the window, so that
// every caption still shows whole.
TEST_F(HintWindowTest, WideCaptionsWidenTheWindowAndStayWhole)
{
    const int usualWidth = window_->width();
    folder_.index(QStringLiteral("SCR.BMP\tワード・レジスタ\n").repeated(9));
    window_->initHint(folder_.path());
    window_->show();
    QApplication::processEvents();
    auto* tabs = qobject_cast<RowTabBar*>(window_->tabHint());
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 9);
    EXPECT_EQ(tabs->rowCount(), 2);
    EXPECT_GT(window_->width(), usualWidth);
    const QFontMetrics metrics(tabs->font());
    for (int p = 0; p < tabs->count(); ++p) {
        EXPECT_GT(tabs->rowTabRect(p).width(), metrics.horizontalAdvance(tabs->tabText(p))) << p;
        EXPECT_TRUE(tabs->rect().contains(tabs->rowTabRect(p))) << p;
    }
    EXPECT_TRUE(
        window_->contentsRect().contains(QRect(tabs->mapTo(window_, QPoint(0, 0)), tabs->size())));

    // Two short captions: one row, the window its usual width again.
    folder_.index(QStringLiteral("SCR.BMP\tSCR\nSSR.BMP\tSSR\n"));
    window_->initHint(folder_.path());
    EXPECT_EQ(tabs->rowCount(), 1);
    EXPECT_EQ(window_->width(), usualWidth);
}

// A hand-written caption as long as an index line may be: the window stops
// at the screen's width, the caption is cut short in its tab and the other
// tabs keep a place in the row.
TEST_F(HintWindowTest, ACaptionWiderThanTheScreenKeepsTheWindowOnIt)
{
    folder_.index(QStringLiteral("SCR.BMP\t") + QString(4000, QLatin1Char('W')) +
                  QStringLiteral("\nSSR.BMP\tSSR\n"));
    window_->initHint(folder_.path());
    window_->show();
    QApplication::processEvents();
    auto* tabs = qobject_cast<RowTabBar*>(window_->tabHint());
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 2);
    const int screenWidth = QGuiApplication::primaryScreen()->availableGeometry().width();
    EXPECT_LE(window_->frameGeometry().width(), screenWidth);
    EXPECT_LE(tabs->width(), screenWidth);
    for (int p = 0; p < tabs->count(); ++p) {
        EXPECT_TRUE(tabs->rect().contains(tabs->rowTabRect(p))) << p;
        EXPECT_GT(tabs->rowTabRect(p).width(), 0) << p;
    }
    EXPECT_EQ(tabs->rowTabAt(tabs->rowTabRect(1).center()), 1);
}

// The program's own hint window, as the tool strip opens it.
TEST_F(HintWindowTest, TheTitleBarCloseOnlyHidesAndTheTabStays)
{
    GuidanceWindows& program = test::guidanceWindows();
    window_ = program.hintWindow();
    window_->initHint(folder_.path());
    MainWindow* main = programWindows().mainWindow();
    main->lblRegisterHint_Click();
    ASSERT_TRUE(program.hintWindowShown());
    EXPECT_EQ(cursorKind(main->lblRegisterHint()), CursorKind::Arrow);
    window_->tabHint()->setCurrentIndex(2);

    window_->close();
    EXPECT_TRUE(program.hintWindowIfExists());
    EXPECT_FALSE(program.hintWindowShown());
    EXPECT_EQ(cursorKind(main->lblRegisterHint()), CursorKind::Click);

    main->lblRegisterHint_Click();
    EXPECT_EQ(program.hintWindow(), window_);
    EXPECT_EQ(window_->tabHint()->currentIndex(), 2);
    EXPECT_EQ(shownColour(), QColor(Qt::blue));
}

// ---------------------------------------------------------------- shipped pages

QString shippedFolder()
{
    return QStringLiteral(KORVID_PROGRAM_DIR "/HintData");
}

TEST(HintPages, EveryShippedPageLoadsThroughTheProgramsOwnLoader)
{
    const HintIndex index = loadHintIndex(shippedFolder());
    ASSERT_TRUE(index.indexRead);
    ASSERT_EQ(static_cast<int>(index.pages.size()), pictures::hintPictureCount());
    for (int p = 0; p < pictures::hintPictureCount(); ++p) {
        SCOPED_TRACE(p);
        const HintPage& page = index.pages[static_cast<std::size_t>(p)];
        EXPECT_EQ(page.fileName, pictures::hintPictureFileName(p));
        EXPECT_EQ(page.caption, pictures::hintPictureCaption(p));
        const QPixmap picture = pictureOf(shippedFolder(), page);
        ASSERT_FALSE(picture.isNull());
        // The file is this code's picture, at a size the window shows 1:1.
        EXPECT_EQ(picture.size(), pictures::kHintPictureSize);
        EXPECT_EQ(picture.toImage().convertToFormat(QImage::Format_RGB32),
                  pictures::paintHintPicture(p));
    }
    // Each register finds its own page, and the seventh page is the
    // control word the memory window's control area asks for.
    const char* registers[] = {"SCR", "SSR", "HPR", "INT0R", "INT1R", "C1CR", "C2CR", "BCR"};
    for (const char* name : registers) {
        SCOPED_TRACE(name);
        int first = -1;
        for (std::size_t p = 0; p < index.pages.size() && first < 0; ++p)
            if (index.pages[p].caption.trimmed().contains(QString::fromLatin1(name)))
                first = static_cast<int>(p);
        ASSERT_GE(first, 0);
        EXPECT_EQ(pictures::hintPictureFileName(first),
                  QStringLiteral("HINT_%1.BMP").arg(QString::fromLatin1(name)));
    }
    EXPECT_EQ(index.pages[6].caption, QStringLiteral("コントロールワード"));
}

// For screens scaled to 150 % or more each page has a twin beside it at
// twice its resolution, painted by the same code at pixel ratio 2.
TEST(HintPages, EveryShippedPageHasATwinPaintedAtTwiceItsResolution)
{
    for (int p = 0; p < pictures::hintPictureCount(); ++p) {
        SCOPED_TRACE(p);
        QImage twin;
        ASSERT_TRUE(
            twin.load(QDir(shippedFolder())
                          .filePath(pictures::twinFileName(pictures::hintPictureFileName(p))),
                      "BMP"));
        EXPECT_EQ(twin.size(), pictures::kHintPictureSize * 2);
        const QImage painted = pictures::paintHintPicture(p, 2.0);
        EXPECT_EQ(painted.devicePixelRatio(), 2.0);
        EXPECT_EQ(twin.convertToFormat(QImage::Format_RGB32), painted);
    }
}

TEST(HintPages, EveryPageIsDrawnOnWhiteWithTextInEveryPart)
{
    for (int p = 0; p < pictures::hintPictureCount(); ++p) {
        SCOPED_TRACE(p);
        const QImage image = pictures::paintHintPicture(p);
        int white = 0;
        int dark = 0;
        int lastInkRow = 0;
        for (int y = 1; y < image.height() - 1; ++y)
            for (int x = 1; x < image.width() - 1; ++x) {
                const int grey = qGray(image.pixel(x, y));
                white += grey > 245;
                if (grey < 100) {
                    ++dark;
                    lastInkRow = y;
                }
            }
        const double area = (image.width() - 2.0) * (image.height() - 2.0);
        EXPECT_GT(white / area, 0.6);
        EXPECT_GT(dark / area, 0.03);
        // The notes reach down the page but stay clear of its lower edge:
        // nothing is cut off.
        EXPECT_GT(lastInkRow, image.height() / 2);
        EXPECT_LT(lastInkRow, image.height() - 4);
    }
    EXPECT_TRUE(pictures::paintHintPicture(-1).isNull());
    EXPECT_TRUE(pictures::paintHintPicture(pictures::hintPictureCount()).isNull());
}

// Every text of a page fits its cell (title, bit strip, table cell, notes)
// with a margin, on plain ground, apart from the others; a wrap never
// leaves a stub of one or two characters on a line of its own.
TEST(HintPages, EveryTextFitsItsCell)
{
    for (int p = 0; p < pictures::hintPictureCount(); ++p) {
        SCOPED_TRACE(pictures::hintPictureFileName(p).toStdString());
        pictures::PlacedTextLog log(false);
        const QImage bare = pictures::paintHintPicture(p);
        ASSERT_FALSE(log.texts().empty());
        for (const pictures::PlacedText& text : log.texts())
            EXPECT_FALSE(text.cell.isEmpty()) << text.text.toStdString();
        // inside the page's one-pixel border
        const QRectF room = QRectF(bare.rect()).adjusted(1, 1, -1, -1);
        for (const std::string& fault : picture_checks::placedTextFaults(bare, log.texts(), room))
            ADD_FAILURE() << fault;
    }
}

class HintShippedWindowTest : public test::ShellTest {};

// The window is built hidden and its pages are filled while it is hidden, as
// at start-up; once shown, its tabs stand in rows of eight, 520 twips high,
// every caption whole, above the picture; a click anywhere inside a tab
// shows that tab's page, and the window holds the rows and the picture box.
TEST_F(HintShippedWindowTest, TheTabsStandInRowsOfEightAboveThePicture)
{
    shownMainWindow();
    const std::unique_ptr<HintWindow> window =
        std::make_unique<HintWindow>(programWindows().host(), test::guidanceWindows(),
                                     programWindows().host().clientArea(), shippedFolder());
    window->show();
    QApplication::processEvents();
    auto* tabs = qobject_cast<RowTabBar*>(window->tabHint());
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), pictures::hintPictureCount());
    for (int p = 0; p < tabs->count(); ++p)
        EXPECT_EQ(tabs->tabText(p), pictures::hintPictureCaption(p));

    // Two rows laid out to their full height, inside the window's inside,
    // the picture box whole below them.
    const int rowHeight = px(520);
    EXPECT_EQ(tabs->tabsPerRow(), 8);
    EXPECT_EQ(tabs->rowCount(), 2);
    ASSERT_TRUE(tabs->isVisible());
    EXPECT_EQ(tabs->height(), 2 * rowHeight);
    const QRect inside = window->contentsRect();
    const QRect rows(tabs->mapTo(window.get(), QPoint(0, 0)), tabs->size());
    EXPECT_TRUE(inside.contains(rows)) << rows.y() << " " << rows.height();
    const QFontMetrics metrics(tabs->font());
    for (int p = 0; p < tabs->count(); ++p) {
        SCOPED_TRACE(p);
        const QRect tab = tabs->rowTabRect(p);
        EXPECT_EQ(tab.top(), p / 8 * rowHeight);
        EXPECT_TRUE(tabs->rect().contains(tab));
        EXPECT_GT(tab.width(), metrics.horizontalAdvance(tabs->tabText(p)));
    }

    // The window: at least 6420 x 7005 twips, holding the rows and under
    // them a picture box of 6120 x 6105 twips.
    EXPECT_GE(window->width(), px(6420));
    EXPECT_GE(window->height(), px(7005));
    EXPECT_GE(inside.bottom() - rows.bottom(), px(6105));
    EXPECT_GE(inside.width(), px(6120));

    // A click inside each tab shows its page, whole inside the window.
    EXPECT_EQ(tabs->currentIndex(), 0);
    for (int p : {1, 9, 7, 8, 6, 0}) {
        SCOPED_TRACE(p);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->rowTabRect(p).center());
        EXPECT_EQ(tabs->currentIndex(), p);
        EXPECT_EQ(window->picHint()->pixmap().toImage(), window->pagePicture(p).toImage());
        const QRect picture(window->picHint()->mapTo(window.get(), QPoint(0, 0)),
                            window->picHint()->size());
        EXPECT_TRUE(inside.contains(picture)) << picture.y() << " " << picture.height();
        EXPECT_GT(picture.top(), rows.bottom());
    }
}

TEST_F(HintShippedWindowTest, ShowsEveryShippedPageWholeInsideTheWindow)
{
    shownMainWindow();
    HintWindow* window = test::guidanceWindows().hintWindow();
    window->initHint(shippedFolder());
    window->show();
    QApplication::processEvents();
    ASSERT_EQ(window->pageCount(), pictures::hintPictureCount());

    for (int p = 0; p < window->pageCount(); ++p) {
        SCOPED_TRACE(p);
        window->tabHint()->setCurrentIndex(p);
        QApplication::processEvents();
        EXPECT_FALSE(window->picHint()->pixmap().isNull());
        // The whole picture lies inside the window's inside.
        const QRect box(window->picHint()->mapTo(window, QPoint(0, 0)), window->picHint()->size());
        EXPECT_TRUE(window->contentsRect().contains(box))
            << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
    }
}

} // namespace
} // namespace korvid
