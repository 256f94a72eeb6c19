// The navigator: the tour index, the tour list, the player's pages, colour
// markers and buttons, and the tours we ship read through the same loaders.

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStringEncoder>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../shell/shell_test_support.h"
#include "../support/modal_answerer.h"
#include "../support/scratch_folder.h"
#include "core/simulator.h"
#include "guidance/guidance_windows.h"
#include "guidance/navi_list.h"
#include "guidance/navigation_window.h"
#include "guidance/navigator.h"
#include "guidance/small_text_file.h"
#include "platform/qt/platform.h"
#include "shell/program_windows.h"
#include "winkit/recording_host.h"
#include "winkit/window_parts.h"

namespace korvid::test {
namespace {

// UTF-8 text as the CP932 bytes the data files hold.
std::string cp932(const QString& text)
{
    QStringEncoder encoder("windows-31j");
    const QByteArray bytes = encoder.encode(text);
    return bytes.toStdString();
}

QString folderOf(const ScratchFolder& folder)
{
    return QString::fromStdString(folder.path().string()) + QLatin1Char('/');
}

// Runs act while the window is the active modal window (checked from the
// event loop); the window's own modal loop must close it.
ModalAnswerer<QWidget> whileModal(QWidget* window, const std::function<void()>& act)
{
    return {[window = QPointer<QWidget>(window)] { return window.data(); },
            [act](QWidget&) { act(); }};
}

class NaviTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        guidance().setTourRefusal([this](QWidget*, const QString& title, const QString& text) {
            refusals.push_back(title + QLatin1Char('|') + text);
        });
        guidance().loadNaviIndexFrom(folderOf(folder));
    }

    // The guidance windows of the test: a set of its own whose index is read
    // from a scratch folder, on a host that hands every ask on to the
    // program's (so a tour start rebuilds the program's simulation).
    GuidanceWindows& guidance() { return guidance_; }
    // Its navigator index and folder.
    const QVector<NaviEntry>& naviIndex() { return guidance_.naviIndex(); }
    QString naviDir() { return guidance_.naviDir(); }

    // Writes the index (UTF-8 text, stored as CP932) and reads it.
    void useIndex(const QString& text)
    {
        ScratchFolder::write(folder.path() / "NaviIndex.txt", cp932(text));
        guidance().loadNaviIndexFrom(folderOf(folder));
    }
    void writeScript(const std::string& name, const QString& text)
    {
        ScratchFolder::write(folder.path() / name, cp932(text));
    }

    // Starts a tour from the list as the learner does (recommended settings,
    // fresh rebuild) and stops the main tick, so that the test drives the steps.
    bool startATourAndHoldTheTick()
    {
        writeScript("A.txt", QStringLiteral("1\r\n2\r\n3\r\n"));
        useIndex(QStringLiteral("A.txt\tT\tr\r\n"));
        loadWindowsWith({0, 0, 0, 0, 0, 0});
        NaviListWindow* list = guidance().naviListWindow();
        list->show();
        QTest::mouseClick(list->cmdStart(), Qt::LeftButton);
        if (!guidance().navigationWindowIfExists())
            return false;
        programWindows().mainWindow()->timTick()->stop();
        return true;
    }

    // n engine steps, as RUN's ticks make them.
    static void steps(int n)
    {
        for (int i = 0; i < n; ++i)
            sim().simulationStep();
    }

    ScratchFolder folder{"korvid-navi-"};
    std::vector<QString> refusals;

private:
    RecordingHost host_{programWindows().host()};
    GuidanceWindows guidance_{sim(), host_};
};

// --- The index -------------------------------------------------------------

struct IndexCase {
    const char* what;
    const char* index;                         // UTF-8, stored as CP932
    std::vector<std::vector<QString>> entries; // fileName, title, note, list text
};

TEST_F(NaviTest, IndexLinesBecomeToursInFileOrder)
{
    const std::vector<IndexCase> cases = {
        {"comments only", ";tour list\r\n;\tA.txt\tx\r\n", {}},
        {"three fields",
         "A.txt\t最初のツアー\t備考\r\n",
         {{"A.txt", "最初のツアー", "備考", "最初のツアー"}}},
        {"fourth part stays in the remark",
         "A.txt\tT\tr1\tr2\r\n",
         {{"A.txt", "T", "r1\tr2", "T"}}},
        {"blank before ';' is data", " ;A.txt\tT\tr\r\n", {{" ;A.txt", "T", "r", "T"}}},
        {"two fields", "A.txt\tタイトル\r\n", {{"A.txt", "タイトル", "", "タイトル"}}},
        {"one field shows the file name", "B.txt\r\n", {{"B.txt", "", "", "B.txt"}}},
        {"empty title shows the file name", "B.txt\t\tr\r\n", {{"B.txt", "", "r", "B.txt"}}},
        {"empty lines name no tour", "\r\nA.txt\tT\tr\r\n\r\n", {{"A.txt", "T", "r", "T"}}},
        {"LF line ends and no last end",
         "A.txt\tT1\tr\nB.txt\tT2\tr",
         {{"A.txt", "T1", "r", "T1"}, {"B.txt", "T2", "r", "T2"}}},
    };
    for (const IndexCase& c : cases) {
        SCOPED_TRACE(c.what);
        useIndex(QString::fromUtf8(c.index));
        ASSERT_EQ(naviIndex().size(), qsizetype(c.entries.size() + 1));
        EXPECT_TRUE(naviIndex()[0].fileName.isEmpty() && naviIndex()[0].title.isEmpty());
        for (size_t i = 0; i < c.entries.size(); ++i) {
            const NaviEntry& e = naviIndex()[qsizetype(i + 1)];
            EXPECT_EQ(e.fileName, c.entries[i][0]);
            EXPECT_EQ(e.title, c.entries[i][1]);
            EXPECT_EQ(e.note, c.entries[i][2]);
            EXPECT_EQ(e.listText(), c.entries[i][3]);
        }
    }
}

TEST_F(NaviTest, MissingIndexGivesNoToursAndExistsIsTakenWhenRead)
{
    guidance().loadNaviIndexFrom(folderOf(folder));
    EXPECT_EQ(naviIndex().size(), 1);
    EXPECT_EQ(naviDir(), folderOf(folder));

    writeScript("A.txt", QStringLiteral("1\r\n2\r\n3\r\n"));
    std::filesystem::create_directory(folder.path() / "Dir.txt");
    useIndex(QStringLiteral("A.txt\tT\tr\r\nMissing.txt\tT\tr\r\nDir.txt\tT\tr\r\n"));
    ASSERT_EQ(naviIndex().size(), 4);
    EXPECT_TRUE(naviIndex()[1].exists);
    EXPECT_FALSE(naviIndex()[2].exists);
    EXPECT_FALSE(naviIndex()[3].exists) << "a folder is no script";
}

// --- The player ------------------------------------------------------------

TEST_F(NaviTest, PagesAreThreeLinesOfWhichTwoAreShown)
{
    writeScript("S.txt", QStringLiteral("L1\r\nL2\r\nL3\r\nL4\r\nL5\r\nL6\r\nL7\r\n"));
    NavigationWindow* player = guidance().navigationWindow();
    ASSERT_TRUE(player->setNavigation(QStringLiteral("S.txt")));
    EXPECT_FALSE(player->isVisible()) << "loading a script does not show the player";
    EXPECT_EQ(player->naviPageCount(), 2);
    EXPECT_EQ(player->naviLines().size(), 8);
    EXPECT_TRUE(player->naviLines()[0].isEmpty());

    auto shown = [&] {
        return player->picNav(0)->plainText() + QLatin1Char('/') + player->picNav(1)->plainText() +
               QLatin1Char(' ') + player->lblIndex()->text() +
               (player->cmdAction(0)->isEnabled() ? QStringLiteral(" B") : QStringLiteral(" -")) +
               (player->cmdAction(1)->isEnabled() ? QStringLiteral("N") : QStringLiteral("-"));
    };
    EXPECT_EQ(shown(), QStringLiteral("L1/L2 1/2 -N"));
    QTest::mouseClick(player->cmdAction(1), Qt::LeftButton);
    EXPECT_EQ(shown(), QStringLiteral("L4/L5 2/2 B-"));
    player->cmdAction_Click(1); // Next on the last page does nothing
    EXPECT_EQ(shown(), QStringLiteral("L4/L5 2/2 B-"));
    QTest::mouseClick(player->cmdAction(0), Qt::LeftButton);
    EXPECT_EQ(shown(), QStringLiteral("L1/L2 1/2 -N"));
    player->cmdAction_Click(0); // Back on the first page does nothing
    EXPECT_EQ(shown(), QStringLiteral("L1/L2 1/2 -N"));

    // A new script replaces the old one and starts at page 1.
    player->cmdAction_Click(1);
    writeScript("One.txt", QStringLiteral("a\r\nb\r\nc\r\n"));
    ASSERT_TRUE(player->setNavigation(QStringLiteral("One.txt")));
    EXPECT_EQ(shown(), QStringLiteral("a/b 1/1 --"));

    writeScript("Two.txt", QStringLiteral("x\r\ny\r\n"));
    ASSERT_TRUE(player->setNavigation(QStringLiteral("Two.txt")));
    EXPECT_EQ(shown(), QStringLiteral("x/y 1/0 -N"));
    player->cmdAction_Click(1);
    EXPECT_EQ(shown(), QStringLiteral("x/y 1/0 -N"));

    writeScript("Empty.txt", "");
    ASSERT_TRUE(player->setNavigation(QStringLiteral("Empty.txt")));
    EXPECT_EQ(shown(), QStringLiteral("/ 1/0 -N"));

    // An unreadable script changes nothing.
    EXPECT_FALSE(player->setNavigation(QStringLiteral("Missing.txt")));
    EXPECT_EQ(shown(), QStringLiteral("/ 1/0 -N"));
}

TEST_F(NaviTest, ColourMarkersSwitchTheColourOfWhatFollows)
{
    const QColor black = Qt::black, blue = Qt::blue, red = Qt::red;
    using Pieces = std::vector<std::pair<QString, QColor>>;
    const std::vector<std::pair<QString, Pieces>> cases = {
        {QStringLiteral("a#b\\c&d"), {{"a", black}, {"b", blue}, {"c", red}, {"d", black}}},
        {QStringLiteral("#全部青"), {{"全部青", blue}}},
        {QStringLiteral("plain"), {{"plain", black}}},
        {QStringLiteral("\\赤##青&黒"), {{"赤", red}, {"青", blue}, {"黒", black}}},
        {QStringLiteral("end#"), {{"end", black}}},
        {QString(), {}},
    };
    NaviTextRow row(nullptr);
    for (const auto& [line, expected] : cases) {
        SCOPED_TRACE(line.toStdString());
        row.clear();
        NavigationWindow::printColoredLine(&row, line);
        Pieces got;
        for (const NaviTextRow::Piece& p : row.pieces())
            got.emplace_back(p.text, p.color);
        EXPECT_EQ(got, expected);
    }
}

TEST_F(NaviTest, PlayerSitsAtTheBottomRightAlwaysOnTopAndEnds)
{
    writeScript("S.txt", QStringLiteral("#青い行\r\n\\赤&と黒\r\nメモ\r\n"));
    NavigationWindow* player = guidance().navigationWindow();
    ASSERT_TRUE(player->setNavigation(QStringLiteral("S.txt")));
    player->show();
    EXPECT_TRUE(player->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_GE(player->width(), px(11205));
    EXPECT_EQ(player->height(), px(1785));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect frame = player->frameGeometry();
    EXPECT_NEAR(frame.right() + 1, screen.width() - px(50), 2);
    EXPECT_NEAR(frame.bottom() + 1, screen.height() - px(500), 2);
    // The buttons follow the right edge, "Next" fills up to the indicator.
    EXPECT_EQ(player->cmdAction(3)->geometry().right() + 1, player->width() - px(210));
    EXPECT_LT(player->cmdAction(1)->geometry().right(), player->lblIndex()->x());
    EXPECT_LT(player->lblIndex()->geometry().right(), player->cmdAction(2)->x());

    QTest::mouseClick(player->cmdAction(3), Qt::LeftButton);
    EXPECT_FALSE(guidance().navigationWindowIfExists());
}

// --- The tour list ---------------------------------------------------------

TEST_F(NaviTest, ListShowsTitlesAndRefusesAScriptThatCannotBeRead)
{
    writeScript("A.txt", QStringLiteral("1\r\n2\r\n3\r\n"));
    writeScript("Gone.txt", QStringLiteral("1\r\n2\r\n3\r\n"));
    useIndex(QStringLiteral("; tours\r\nA.txt\tツアーA\tr\r\nMissing.txt\tなし\tr\r\n"
                            "Gone.txt\t\tr\r\n"));
    std::filesystem::remove(folder.path() / "Gone.txt"); // removed after the index was read
    sim().settings.cpuType = 2;
    const std::int16_t mode = runMode;

    NaviListWindow* list = guidance().naviListWindow();
    ASSERT_EQ(list->lstTitle()->count(), 3);
    EXPECT_EQ(list->lstTitle()->item(0)->text(), QStringLiteral("ツアーA"));
    EXPECT_EQ(list->lstTitle()->item(2)->text(), QStringLiteral("Gone.txt"));
    EXPECT_EQ(list->lstTitle()->currentRow(), 0);
    list->show();
    for (int row : {1, 2}) {
        list->lstTitle()->setCurrentRow(row);
        QTest::mouseClick(list->cmdStart(), Qt::LeftButton);
    }
    EXPECT_EQ(refusals, (std::vector<QString>{QStringLiteral("確認|ファイルが見つかりません。"),
                                              QStringLiteral("確認|ファイルが見つかりません。")}));
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(guidance().navigationWindowIfExists());
    EXPECT_EQ(sim().settings.cpuType, 2) << "a refused tour keeps the settings";
    EXPECT_EQ(runMode, mode);

    QTest::mouseClick(list->cmdCancel(), Qt::LeftButton);
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(guidance().naviListWindowIfExists());
}

// The two notes under the buttons (the recommended settings, the screen the
// tours are laid out for) are read whole: each text fits its label inside
// the window, and no text runs into a button, the list or the other note.
TEST_F(NaviTest, ListNotesAreReadWholeUnderTheButtons)
{
    NaviListWindow* list = guidance().naviListWindow();
    list->show();
    const QRect client = list->rect();
    std::vector<std::pair<QString, QRect>> placed; // what the window shows where
    for (QWidget* w :
         {static_cast<QWidget*>(list->lstTitle()), static_cast<QWidget*>(list->cmdCancel()),
          static_cast<QWidget*>(list->cmdStart())})
        placed.emplace_back(w->objectName(), w->geometry());
    for (const char* name : {"lblStartNote", "lblScreenNote"}) {
        SCOPED_TRACE(name);
        auto* note = list->findChild<QLabel*>(QLatin1String(name));
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(note->isVisible());
        EXPECT_TRUE(client.contains(note->geometry()));
        const QFontMetrics metrics(note->font());
        const QSize text(metrics.horizontalAdvance(note->text()), metrics.height());
        EXPECT_LE(text.width(), note->width()) << note->text().toStdString();
        EXPECT_LE(text.height(), note->height() + 2);
        // The text as the centred label paints it.
        QRect shown(QPoint(0, 0), text);
        shown.moveCenter(note->geometry().center());
        for (const auto& [other, where] : placed)
            EXPECT_FALSE(shown.intersects(where)) << "runs into " << other.toStdString();
        placed.emplace_back(note->objectName(), shown);
    }
}

// Bad files open at once: an index line of 10 MB gives its tour with the
// title cut, and little of it is kept; the list shows it and the tour starts.
TEST_F(NaviTest, AnIndexLineOfTenMegabytesGivesItsTourWithTheTitleCut)
{
    writeScript("A.txt", QStringLiteral("1\r\n2\r\n3\r\n"));
    writeScript("B.txt", QStringLiteral("4\r\n5\r\n6\r\n"));
    ScratchFolder::write(folder.path() / "NaviIndex.txt",
                         "A.txt\t" + std::string(10 * 1024 * 1024, 'T') + "\tremark\r\n" +
                             cp932(QStringLiteral("B.txt\tツアーB\tr\r\n")));
    guidance().loadNaviIndexFrom(folderOf(folder));
    ASSERT_EQ(naviIndex().size(), 3);
    const NaviEntry& a = naviIndex()[1];
    EXPECT_EQ(a.fileName, QStringLiteral("A.txt"));
    EXPECT_EQ(a.title, QString(kMaxLineChars - 6, u'T'));
    EXPECT_TRUE(a.note.isEmpty()) << "cut off with the title's end";
    EXPECT_TRUE(a.exists);
    EXPECT_LE(a.fileName.capacity() + a.title.capacity() + a.note.capacity(), 2 * kMaxLineChars);
    EXPECT_EQ(naviIndex()[2].title, QStringLiteral("ツアーB"));

    NaviListWindow* list = guidance().naviListWindow();
    ASSERT_EQ(list->lstTitle()->count(), 2);
    EXPECT_EQ(list->lstTitle()->item(0)->text(), a.title);
    EXPECT_EQ(list->lstTitle()->item(1)->text(), QStringLiteral("ツアーB"));
    list->show();
    QTest::mouseClick(list->cmdStart(), Qt::LeftButton);
    EXPECT_TRUE(refusals.empty());
    ASSERT_TRUE(guidance().navigationWindowIfExists());
    EXPECT_EQ(guidance().navigationWindow()->picNav(0)->plainText(), QStringLiteral("1"));
}

// A script too large to be a tour (100 MB, or more short lines than a tour
// ever has) is refused with a message that names it, and nothing changes; a
// script with a line of 10 MB starts with that line cut.
TEST_F(NaviTest, AScriptTooLargeIsRefusedByNameAndALongLineIsCut)
{
    writeScript("Big.txt", QString());
    std::filesystem::resize_file(folder.path() / "Big.txt", 100 * 1024 * 1024);
    std::string manyLines;
    for (qsizetype i = 0; i <= kScriptLimits.lines; ++i)
        manyLines += "abc\r\n";
    ScratchFolder::write(folder.path() / "Many.txt", manyLines);
    ScratchFolder::write(folder.path() / "Long.txt",
                         "#" + std::string(10 * 1024 * 1024, 'x') + "\r\n2\r\n3\r\n");
    useIndex(QStringLiteral("Big.txt\tBig\tr\r\nMany.txt\tMany\tr\r\nLong.txt\tLong\tr\r\n"));
    sim().settings.cpuType = 2;

    NaviListWindow* list = guidance().naviListWindow();
    list->show();
    for (int row : {0, 1}) {
        list->lstTitle()->setCurrentRow(row);
        QTest::mouseClick(list->cmdStart(), Qt::LeftButton);
    }
    EXPECT_EQ(
        refusals,
        (std::vector<QString>{
            QStringLiteral("確認|ファイル「Big.txt」は大きすぎるため、ツアーとして開けません。"),
            QStringLiteral(
                "確認|ファイル「Many.txt」は大きすぎるため、ツアーとして開けません。")}));
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(guidance().navigationWindowIfExists());
    EXPECT_EQ(sim().settings.cpuType, 2) << "a refused tour keeps the settings";

    list->lstTitle()->setCurrentRow(2);
    QTest::mouseClick(list->cmdStart(), Qt::LeftButton);
    ASSERT_TRUE(guidance().navigationWindowIfExists());
    NavigationWindow* player = guidance().navigationWindow();
    EXPECT_EQ(player->naviPageCount(), 1);
    EXPECT_EQ(player->naviLines().value(1).size(), kMaxLineChars);
    EXPECT_EQ(player->picNav(0)->plainText(), QString(kMaxLineChars - 1, u'x'));
    EXPECT_EQ(player->picNav(0)->pieces().value(0).color, QColor(Qt::blue));
    EXPECT_EQ(player->picNav(1)->plainText(), QStringLiteral("2"));
}

// The index names scripts in its own folder only: an entry naming a path,
// even one that leads back to a script of the folder, is a missing script,
// refused with the message a missing script gets, and nothing changes.
TEST_F(NaviTest, AnIndexEntryNamingAPathIsAMissingScript)
{
    writeScript("A.txt", QStringLiteral("1\r\n2\r\n3\r\n"));
    std::filesystem::create_directory(folder.path() / "sub");
    writeScript("sub/S.txt", QStringLiteral("1\r\n2\r\n3\r\n"));
    const QString folderName = QString::fromStdString(folder.path().filename().string());
    const QStringList paths = {
        QStringLiteral("../../../../etc/passwd"),
        QString::fromStdString((folder.path() / "A.txt").string()), // absolute
        QStringLiteral("sub/S.txt"),
        QStringLiteral("sub\\S.txt"),
        QStringLiteral("../%1/A.txt").arg(folderName),
        QStringLiteral("C:A.txt"),
    };
    QString index;
    for (const QString& path : paths)
        index += path + QStringLiteral("\tT\tr\r\n");
    useIndex(index + QStringLiteral("A.txt\tA\tr\r\n"));
    ASSERT_EQ(naviIndex().size(), paths.size() + 2);
    for (qsizetype i = 0; i < paths.size(); ++i) {
        EXPECT_EQ(naviIndex()[i + 1].fileName, paths[i]);
        EXPECT_FALSE(naviIndex()[i + 1].exists) << paths[i].toStdString();
    }
    EXPECT_TRUE(naviIndex().back().exists);

    sim().settings.cpuType = 2;
    NaviListWindow* list = guidance().naviListWindow();
    list->show();
    for (int row = 0; row < int(paths.size()); ++row) {
        list->lstTitle()->setCurrentRow(row);
        QTest::mouseClick(list->cmdStart(), Qt::LeftButton);
    }
    EXPECT_EQ(refusals, std::vector<QString>(std::size_t(paths.size()),
                                             QStringLiteral("確認|ファイルが見つかりません。")));
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(guidance().navigationWindowIfExists());
    EXPECT_EQ(sim().settings.cpuType, 2) << "a refused tour keeps the settings";

    // The player reads no path either.
    NavigationWindow* player = guidance().navigationWindow();
    for (const QString& path : paths)
        EXPECT_FALSE(player->setNavigation(path)) << path.toStdString();
    EXPECT_TRUE(player->setNavigation(QStringLiteral("A.txt")));
}

// A script without a single page (empty, or one or two lines) would rebuild
// the simulation for a tour showing "1/0": it is refused before anything
// changes, with the message a missing script gets.
TEST_F(NaviTest, AScriptWithoutAPageIsRefusedBeforeTheRebuild)
{
    writeScript("Empty.txt", QString());
    writeScript("One.txt", QStringLiteral("a\r\n"));
    writeScript("Two.txt", QStringLiteral("a\r\nb"));
    useIndex(QStringLiteral("Empty.txt\tE\tr\r\nOne.txt\tO\tr\r\nTwo.txt\tT\tr\r\n"));
    sim().settings.cpuType = 2;
    const std::int16_t mode = runMode;

    NaviListWindow* list = guidance().naviListWindow();
    list->show();
    for (int row : {0, 1, 2}) {
        list->lstTitle()->setCurrentRow(row);
        QTest::mouseClick(list->cmdStart(), Qt::LeftButton);
    }
    EXPECT_EQ(refusals, std::vector<QString>(3, QStringLiteral("確認|ファイルが見つかりません。")));
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(guidance().navigationWindowIfExists());
    EXPECT_EQ(sim().settings.cpuType, 2) << "a refused tour keeps the settings";
    EXPECT_EQ(runMode, mode);
}

// An index that could not be read leaves the list empty with a line in its
// place saying why; an index that was read says nothing, tours or none.
TEST_F(NaviTest, TheListSaysWhyAnIndexGaveNoTours)
{
    const QString unreadable = QStringLiteral(
        "ツアーの一覧ファイル NaviData\\NaviIndex.txt を読み込めないため、\n表示できるツアーがありません。");
    const QString tooLarge = QStringLiteral(
        "ツアーの一覧ファイル NaviData\\NaviIndex.txt は大きすぎるため、\n表示できるツアーがありません。");
    const std::filesystem::path indexFile = folder.path() / "NaviIndex.txt";
    const struct {
        const char* what;
        std::function<void()> make;
        QString message; // empty: none shown
        int tours;
    } cases[] = {
        {"missing", [] {}, unreadable, 0},
        {"a folder in its place", [&] { std::filesystem::create_directory(indexFile); }, unreadable,
         0},
        {"more lines than any list of tours",
         [&] {
             ScratchFolder::write(
                 indexFile,
                 QByteArray("A.txt\tT\tr\r\n").repeated(kIndexLimits.lines + 1).toStdString());
         },
         tooLarge, 0},
        {"comments only", [&] { ScratchFolder::write(indexFile, ";none\r\n"); }, {}, 0},
        {"a tour", [&] { ScratchFolder::write(indexFile, "A.txt\tT\tr\r\n"); }, {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(indexFile);
        c.make();
        guidance().loadNaviIndexFrom(folderOf(folder));
        guidance().destroyNaviListWindow();
        NaviListWindow* list = guidance().naviListWindow();
        list->show();
        QLabel* message = list->lblIndexMessage();
        ASSERT_TRUE(message);
        EXPECT_EQ(message->objectName(), QStringLiteral("lblIndexMessage"));
        EXPECT_EQ(list->lstTitle()->count(), c.tours);
        EXPECT_EQ(message->isVisible(), !c.message.isEmpty());
        if (c.message.isEmpty())
            continue;
        EXPECT_EQ(message->text(), c.message);
        EXPECT_EQ(message->property("text").toString(), c.message);
        // In the list's place, whole.
        EXPECT_TRUE(list->lstTitle()->geometry().contains(message->geometry()));
        EXPECT_GE(message->height(), message->heightForWidth(message->width()));
        QTest::mouseClick(list->cmdStart(), Qt::LeftButton);
        EXPECT_TRUE(refusals.empty());
        EXPECT_FALSE(guidance().navigationWindowIfExists());
    }
}

TEST_F(NaviTest, EmptyListStartsNothing)
{
    useIndex(QStringLiteral(";nothing\r\n"));
    NaviListWindow* list = guidance().naviListWindow();
    list->show();
    EXPECT_EQ(list->lstTitle()->count(), 0);
    QTest::mouseClick(list->cmdStart(), Qt::LeftButton);
    EXPECT_TRUE(refusals.empty());
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(guidance().navigationWindowIfExists());
}

TEST_F(NaviTest, StartForcesTheRecommendedSettingsRestartsAndPlays)
{
    writeScript("A.txt", QStringLiteral("A1\r\nA2\r\nA3\r\nA4\r\nA5\r\nA6\r\n"));
    writeScript("B.txt", QStringLiteral("B1\r\nB2\r\nB3\r\n"));
    useIndex(QStringLiteral("A.txt\tツアーA\tr\r\nB.txt\tツアーB\tr\r\n"));
    loadWindowsWith({0, 0, 0, 0, 0, 0});
    sim().settings.cpuType = 2;
    sim().settings.cascadeMode = 0;
    programWindows().mainWindow()->lblRunMode_Click(1);
    ASSERT_EQ(runMode, 1);

    NaviListWindow* list = guidance().naviListWindow();
    list->show();
    QTest::mouseClick(list->cmdStart(), Qt::LeftButton);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(sim().settings.cpuType, 0);
    EXPECT_EQ(sim().settings.cascadeMode, 1);
    EXPECT_EQ(runMode, 0) << "the restart selects RUN";
    EXPECT_TRUE(startupDone);
    ASSERT_TRUE(guidance().navigationWindowIfExists());
    NavigationWindow* player = guidance().navigationWindow();
    EXPECT_TRUE(player->isVisible());
    player->cmdAction_Click(1);
    EXPECT_EQ(player->lblIndex()->text(), QStringLiteral("2/2"));

    // "to Menu List": the player hides while the list is up; a tour started
    // there replaces the running one from page 1 after a fresh rebuild, with
    // the player at the same place.
    const QRect placed = player->frameGeometry();
    sim().settings.cpuType = 2;
    {
        const auto act = whileModal(list, [&] {
            EXPECT_FALSE(player->isVisible());
            list->lstTitle()->setCurrentRow(1);
            QTest::mouseClick(list->cmdStart(), Qt::LeftButton);
        });
        player->cmdAction_Click(2);
    }
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(sim().settings.cpuType, 0);
    ASSERT_TRUE(guidance().navigationWindowIfExists());
    EXPECT_EQ(guidance().navigationWindow(), player);
    EXPECT_TRUE(player->isVisible());
    EXPECT_EQ(player->frameGeometry(), placed);
    EXPECT_EQ(player->picNav(0)->plainText(), QStringLiteral("B1"));
    EXPECT_EQ(player->lblIndex()->text(), QStringLiteral("1/1"));

    // "Cancel" in the list opened from the player leaves both hidden.
    {
        const auto act =
            whileModal(list, [&] { QTest::mouseClick(list->cmdCancel(), Qt::LeftButton); });
        player->cmdAction_Click(2);
    }
    EXPECT_FALSE(list->isVisible());
    EXPECT_FALSE(player->isVisible());
    EXPECT_TRUE(guidance().navigationWindowIfExists());
}

// --- The tours we ship -----------------------------------------------------

TEST_F(NaviTest, EveryShippedTourIsThereWithWholePages)
{
    const QString dataFolder = QStringLiteral(KORVID_PROGRAM_DIR "/NaviData/");
    guidance().loadNaviIndexFrom(dataFolder);
    ASSERT_GE(naviIndex().size(), 2) << "no tours in " << dataFolder.toStdString();

    NavigationWindow* player = guidance().navigationWindow();
    const int rowWidth = player->picNav(0)->width();
    const QFontMetrics metrics(player->picNav(0)->font());
    for (qsizetype i = 1; i < naviIndex().size(); ++i) {
        const NaviEntry& e = naviIndex()[i];
        SCOPED_TRACE(e.fileName.toStdString());
        EXPECT_FALSE(e.title.isEmpty());
        EXPECT_TRUE(e.exists);
        const SmallTextFile script = readSmallTextFile(naviDir() + e.fileName, kScriptLimits);
        ASSERT_TRUE(script.read());
        const QStringList* lines = &script.lines;
        QFile raw(naviDir() + e.fileName);
        ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
        const QByteArray bytes = raw.readAll();
        EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n")) << "every line ends in CR LF";
        EXPECT_GE(lines->size(), 3);
        EXPECT_EQ(lines->size() % 3, 0) << "a last page without its third line is never shown";
        for (const QString& line : *lines)
            EXPECT_FALSE(line.contains(QChar::ReplacementCharacter)) << "not CP932";
        ASSERT_TRUE(player->setNavigation(e.fileName));
        for (int page = 1; page <= player->naviPageCount(); ++page) {
            // The serial generator is modal: while it is open the player's
            // pages do not move, so the page that opens it says how it closes.
            const QString both = player->picNav(0)->plainText() + player->picNav(1)->plainText();
            if (both.contains(QStringLiteral("SDI")) &&
                both.contains(QStringLiteral("ダブルクリック"))) {
                EXPECT_TRUE(both.contains(QStringLiteral("Start")) &&
                            both.contains(QStringLiteral("閉じ")))
                    << "page " << page << " opens the serial generator without its way out";
            }
            for (int row = 0; row < 2; ++row) {
                const QString text = player->picNav(row)->plainText();
                EXPECT_FALSE(text.trimmed().isEmpty() && row == 0)
                    << "page " << page << " has an empty first line";
                EXPECT_LE(metrics.horizontalAdvance(text), rowWidth)
                    << "page " << page << " row " << row
                    << " runs off the row: " << text.toStdString();
            }
            player->cmdAction_Click(1);
        }
    }
}

// What the tours tell the learner, checked on the engine right after a tour
// start (recommended settings, fresh rebuild): SA 01 Board-1, SA 02 Board-2,
// SA 03 Board-3, SA 04 Board-4, a repeating scan of SA 01 to 04.
TEST_F(NaviTest, TheToursFactsHoldAfterATourStart)
{
    ASSERT_TRUE(startATourAndHoldTheTick());

    Simulator& s = sim();
    auto& m = s.chipMemory;
    steps(8);
    EXPECT_EQ(m[0x580], 0x04);
    EXPECT_TRUE(s.board.scanLedOn);
    EXPECT_EQ(m[0x58E], 0x13) << "BCR, full duplex";
    EXPECT_TRUE(s.board.cascadePlugged);

    // DI switch 0 of Board-1 reaches 102H; a DO word at 082H reaches Board-1.
    s.state.stationDI[4] |= 0x01;
    m[0x82] = 0xFF;
    m[0x83] = 0x00;
    steps(4);
    EXPECT_EQ(m[0x102], 0x01);
    EXPECT_EQ(s.state.boardDO[3], 0x00FF);

    // A DRC mask lets the change show in the status byte and, enabled, in INT0R.
    m[0x502] = 0xFF;
    m[0x503] = 0xFF;
    m[0x587] = 0x01;
    s.state.stationDI[4] ^= 0x02;
    steps(1); // serves SA 01
    EXPECT_EQ(m[0x003], 0x02);
    EXPECT_EQ(m[0x586], 0x01);
    m[0x586] = m[0x587] = 0;

    // Counter C1 of Board-2 through code 01, then cleared by code 09.
    s.state.stationCounters[0] = 5;
    m[0x004] = 0x01;
    steps(4);
    EXPECT_EQ(m[0x184], 0x05);
    EXPECT_EQ(m[0x004], 0x01) << "mode 00 keeps the code";
    m[0x004] = 0x09;
    steps(4);
    EXPECT_EQ(m[0x184], 0x00);
    EXPECT_EQ(m[0x004], 0x00);

    // Serial data A5C3 on Board-2 is read into 484H/485H by code 07.
    s.state.stationSerial[0] = 0xC3;
    s.state.stationSerial[1] = 0xA5;
    s.state.serialPending[0] = true;
    steps(4);
    EXPECT_EQ(m[0x005] & 0x01, 0x01);
    m[0x004] = 0x07;
    steps(4);
    EXPECT_EQ(m[0x484], 0xC3);
    EXPECT_EQ(m[0x485], 0xA5);
    EXPECT_FALSE(s.state.serialPending[0]);
    EXPECT_EQ(m[0x004], 0x00);

    // Cycle-end factor of INT0R.
    m[0x587] = 0x08;
    steps(4);
    EXPECT_EQ(m[0x586], 0x08);
    m[0x586] = m[0x587] = 0;

    // Cable 3 out: SA 04 misses, one CHK1 and one CHK2 event, then no more.
    s.board.cablePlugged[2] = false;
    steps(40);
    EXPECT_EQ(m[0x58A], 0x01);
    EXPECT_EQ(m[0x58C], 0x01);
    EXPECT_EQ(m[0x009] & 0x0C, 0x0C) << "error seen, three or more in a row";
    s.board.cablePlugged[2] = true;
    steps(4);
    EXPECT_EQ(m[0x009], 0x00);

    // SCR 0000 stops the repeating scan at its cycle end; INT1R bit 7 then rises.
    m[0x589] = 0x80;
    m[0x580] = 0x00;
    steps(4);
    EXPECT_FALSE(s.state.scanLoopActive);
    EXPECT_FALSE(s.board.scanLedOn);
    EXPECT_EQ(m[0x582], 0x00);
    EXPECT_EQ(m[0x588], 0x80);
}

// What the tours ask the learner to watch, and when: LED holds, one-cycle
// bits, the area code stepping in SLOW, the halt on a DI change, a wrong rate.
TEST_F(NaviTest, WhatTheToursAskToWatchHappensWhenTheySay)
{
    ASSERT_TRUE(startATourAndHoldTheTick());
    Simulator& s = sim();
    auto& m = s.chipMemory;
    steps(8);

    // Cable 2 out: both CHK LEDs light at the loss and go dark by themselves
    // 5000 steps (about 1.5 s in RUN) later, the cable still out; plugging it
    // back lights neither, and Board-4's MON LED lights again.
    s.board.cablePlugged[1] = false;
    steps(12);
    EXPECT_GT(s.state.chk1LedTimer, 0);
    EXPECT_GT(s.state.chk2LedTimer, 0);
    steps(5000);
    EXPECT_EQ(s.state.chk1LedTimer, 0);
    EXPECT_EQ(s.state.chk2LedTimer, 0);
    EXPECT_EQ(s.state.monLed4Timer, 0) << "Board-4 stopped answering";
    s.board.cablePlugged[1] = true;
    steps(8);
    EXPECT_EQ(s.state.chk1LedTimer, 0);
    EXPECT_EQ(s.state.chk2LedTimer, 0);
    EXPECT_GT(s.state.monLed4Timer, 0);

    // Cable 3 out: SA 04's status reads 7CH; an answer clears it.
    s.board.cablePlugged[2] = false;
    steps(40);
    EXPECT_EQ(m[0x009], 0x7C);
    s.board.cablePlugged[2] = true;
    steps(8);
    EXPECT_EQ(m[0x009], 0x00);

    // The area code moves once per cycle: 21H walks to 26H, back to DI (20H)
    // and on; 31H stops at 00H after 36H.
    const std::vector<int> mode10 = {0x22, 0x23, 0x24, 0x25, 0x26, 0x20, 0x21, 0x22};
    const std::vector<int> mode11 = {0x32, 0x33, 0x34, 0x35, 0x36, 0x00, 0x00};
    for (const auto& [start, expected] : {std::pair{0x21, mode10}, std::pair{0x31, mode11}}) {
        m[0x004] = std::uint8_t(start);
        std::vector<int> seen;
        for (size_t cycle = 0; cycle < expected.size(); ++cycle) {
            steps(4);
            seen.push_back(m[0x004]);
        }
        EXPECT_EQ(seen, expected) << "from " << start;
    }

    // Serial data newly waiting on Board-2: SSR's high byte is 02H for one cycle.
    ASSERT_EQ(m[0x583], 0x00);
    s.state.stationSerial[0] = 0xC3;
    s.state.stationSerial[1] = 0xA5;
    s.state.serialPending[0] = true;
    int waited = 0;
    while (m[0x583] != 0x02 && waited++ < 8)
        s.simulationStep();
    EXPECT_EQ(m[0x583], 0x02);
    steps(4);
    EXPECT_EQ(m[0x583], 0x00);
    m[0x004] = 0x07;
    steps(4);
    EXPECT_FALSE(s.state.serialPending[0]);

    // INT0R 0400H and a counted DI change: the scan halts at the cycle end
    // with SSR 0181H, the MON LEDs go dark; writing 0005H lets it run again.
    m[0x502] = 0xFF;
    m[0x503] = 0xFF;
    m[0x587] = 0x04;
    s.state.stationDI[4] ^= 0x01;
    steps(8);
    EXPECT_EQ(m[0x586], 0x04);
    EXPECT_EQ(m[0x582], 0x81);
    EXPECT_EQ(m[0x583], 0x01);
    steps(2100);
    EXPECT_EQ(m[0x582], 0x81);
    EXPECT_EQ(s.state.monLed1Timer, 0);
    EXPECT_EQ(s.state.monLed4Timer, 0);
    m[0x587] = 0x00;
    m[0x586] &= std::uint8_t(~0x05);
    steps(4);
    EXPECT_GT(s.state.monLed1Timer, 0);

    // BCR 0002H (6 Mbps) with every board at 12 Mbps: nobody answers. Both
    // CHK LEDs light right after SCR 0004H is written (2040 steps, about
    // 0.6 s in RUN) and go dark by themselves about 1.5 s later; C1CR and
    // C2CR each count the four stations once.
    m[0x580] = 0x00;
    steps(8);
    ASSERT_FALSE(s.state.scanLoopActive);
    m[0x58A] = 0x00;
    m[0x58C] = 0x00;
    m[0x58E] = 0x02;
    m[0x580] = 0x04;
    steps(2040);
    EXPECT_EQ(m[0x58A], 0x04);
    EXPECT_EQ(m[0x58C], 0x04);
    EXPECT_EQ(s.state.monLed1Timer, 0);
    EXPECT_GT(s.state.chk1LedTimer, 0);
    EXPECT_GT(s.state.chk2LedTimer, 0);
    steps(5000);
    EXPECT_EQ(s.state.chk1LedTimer, 0);
    EXPECT_EQ(s.state.chk2LedTimer, 0);
    EXPECT_EQ(m[0x58A], 0x04) << "no more events while nobody answers";
}

// The timings the pages give the learner to watch by. In SLOW one step is a
// 300 ms tick, so a DI change shows in SSR's upper byte 1 to 2 s after the
// click and new serial data within 2 s of the SE LED, each for a cycle
// (about a second), wherever in the cycle the click falls. A brief NOISE
// press (up to 140 ms, seven 67-step ticks) costs one answer, however many
// the line would lose later; a longer one loses more.
TEST_F(NaviTest, WhatThePagesAskToWatchComesWhenTheySay)
{
    ASSERT_TRUE(startATourAndHoldTheTick());
    Simulator& s = sim();
    auto& m = s.chipMemory;
    m[0x502] = 0xFF;
    m[0x503] = 0xFF;
    steps(8);

    // The steps (ticks in SLOW) from act, made phase steps into a cycle,
    // until SSR's upper byte reads value, and how many it then keeps it.
    const auto watch = [&](int phase, const std::function<void()>& act, std::uint8_t value) {
        while (m[0x582] != 0x81)
            s.simulationStep();
        steps(phase);
        act();
        int until = 0;
        while (m[0x583] != value && until < 40) {
            s.simulationStep();
            ++until;
        }
        int kept = 0;
        while (m[0x583] == value && kept < 40) {
            s.simulationStep();
            ++kept;
        }
        return std::pair{until, kept};
    };
    for (int phase = 0; phase < 4; ++phase) {
        SCOPED_TRACE(phase);
        const auto [diAfter, diKept] = watch(
            phase, [&] { s.state.stationDI[4] ^= 0x01; }, 0x01);
        EXPECT_GE(diAfter, 4) << "after 0.9 s";
        EXPECT_LE(diAfter, 7) << "by 2.1 s";
        EXPECT_EQ(diKept, 4) << "1.2 s";

        const auto [serialAfter, serialKept] = watch(
            phase, [&] { s.state.serialPending[0] = true; }, 0x02);
        EXPECT_LE(serialAfter, 6) << "by 1.8 s";
        EXPECT_EQ(serialKept, 4);
        m[0x004] = 0x07; // read, so that the next word waits anew
        steps(4);
        ASSERT_FALSE(s.state.serialPending[0]);
    }

    // Every step the line may lose an answer does.
    struct KeepRandom {
        Simulator& s;
        std::function<double()> kept = s.nextRandom;
        ~KeepRandom() { s.nextRandom = kept; }
    } keepRandom{s};
    s.nextRandom = [&s] { return 1.0 / ((20.0 - s.state.scanLastSA) * 13.0); };
    for (int ticks : {1, 2, 7, 8, 20}) {
        SCOPED_TRACE(ticks);
        steps(4 * 67);
        m[0x58A] = 0;
        s.state.noiseHeld = true; // the press, as the NOISE button makes it
        s.state.noiseDelay = 500;
        steps(ticks * 67);
        s.state.noiseHeld = false;
        steps(4 * 67);
        if (ticks <= 7)
            EXPECT_EQ(m[0x58A], 1) << "one lost answer, one CHK1 event";
        else
            EXPECT_GT(m[0x58A], 1);
    }
}

} // namespace
} // namespace korvid::test
