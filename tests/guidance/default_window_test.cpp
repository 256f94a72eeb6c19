// The start-up settings window: its lists, the controls read from the
// settings file, saving (keys, order, values), applying with a restart, the
// recommended values, Mdef_Set beside an open window, and a settings file
// that cannot be written.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "board/board_test_support.h"
#include "board/hard_window.h"
#include "core/simulator.h"
#include "guidance/default_window.h"
#include "platform/profile_file.h"
#include "platform/qt/platform.h"
#include "shell/program_windows.h"
#include "shell/shell_test_support.h"
#include "shell/version_window.h"
#include "support/scratch_folder.h"
#include "winkit/dialog.h"
#include "winkit/window_parts.h"

namespace korvid::test {
namespace {

using KeyValues = std::vector<std::pair<std::string, std::string>>;

// The eighteen keys the window writes, in the order it writes them.
const std::vector<std::string> kSavedKeys = {
    "CABLECONNECTION", "MEMORYCLEAR", "TRANSFER",    "CPUTYPE",     "SA-ZLK10",      "SA-ZLK40",
    "SA-ZLK20",        "CLOCK-ZLK10", "CLOCK-ZLK40", "CLOCK-ZLK20", "CASCADE-ZLK10", "IOS-ZLK20",
    "MODE-ZLK20",      "OPENWINDOW1", "OPENWINDOW2", "OPENWINDOW3", "OPENWINDOW4",   "OPENWINDOW5"};

std::string iniText(const KeyValues& keys)
{
    std::string text = "[INIT]\r\n";
    for (const auto& [key, value] : keys)
        text += key + "=" + value + "\r\n";
    return text;
}

// Every key line of the file's INIT section, in file order.
KeyValues keyLines(const std::string& text)
{
    KeyValues lines;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t eq = line.find('=');
        if (eq != std::string::npos)
            lines.emplace_back(line.substr(0, eq), line.substr(eq + 1));
        at = end + 1;
    }
    return lines;
}

// Counts the reads and saves of profile files while it lives.
std::vector<platform::ProfileStep> g_steps;
struct StepCounter {
    StepCounter()
    {
        g_steps.clear();
        platform::setProfileStepHook([](platform::ProfileStep step, const std::filesystem::path&) {
            g_steps.push_back(step);
        });
    }
    ~StepCounter() { platform::setProfileStepHook(nullptr); }
    int count(platform::ProfileStep step) const
    {
        return static_cast<int>(std::count(g_steps.begin(), g_steps.end(), step));
    }
};

std::string valueOf(const KeyValues& lines, const std::string& key)
{
    for (const auto& [k, v] : lines) {
        if (k == key)
            return v;
    }
    return "(missing)";
}

QStringList items(const QComboBox* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

// What the controls show, one word per control, for comparing whole windows.
struct Shown {
    std::array<bool, 7> chkDef{};
    bool halfDuplex = false;
    int cpuType = 0;
    std::array<int, 3> sa{};    // cmbSA(0), (2), (4)
    std::array<int, 3> clock{}; // cmbClockDEF10, 40, 20
    bool cascade = false;
    int ios = 0;
    int mode = 0;

    bool operator==(const Shown&) const = default;
};

Shown showing(const DefaultWindow* w)
{
    Shown s;
    for (int i = 0; i < 7; ++i)
        s.chkDef[static_cast<std::size_t>(i)] = w->chkDef(i)->isChecked();
    EXPECT_NE(w->optHF(0)->isChecked(), w->optHF(1)->isChecked()) << "exactly one duplex option";
    s.halfDuplex = w->optHF(1)->isChecked();
    s.cpuType = w->cmbCPUType()->currentIndex();
    s.sa = {w->cmbSA(0)->currentIndex(), w->cmbSA(2)->currentIndex(), w->cmbSA(4)->currentIndex()};
    s.clock = {w->cmbClockDEF10()->currentIndex(), w->cmbClockDEF40()->currentIndex(),
               w->cmbClockDEF20()->currentIndex()};
    s.cascade = w->chkCascade()->isChecked();
    s.ios = w->cmbIOS()->currentIndex();
    s.mode = w->cmbMode()->currentIndex();
    return s;
}

std::ostream& operator<<(std::ostream& os, const Shown& s)
{
    os << "chkDef ";
    for (bool b : s.chkDef)
        os << b;
    return os << " half " << s.halfDuplex << " cpu " << s.cpuType << " sa " << s.sa[0] << ","
              << s.sa[1] << "," << s.sa[2] << " clock " << s.clock[0] << "," << s.clock[1] << ","
              << s.clock[2] << " cascade " << s.cascade << " ios " << s.ios << " mode " << s.mode;
}

// The recommended values as the window shows them.
const Shown kRecommendedShown{
    {true, true, true, true, true, false, false}, false, 0, {1, 0, 3}, {0, 0, 0}, true, 5, 0};

// The program's settings window, as the tool strip opens it and as it
// rebuilds the program's simulation. A settings file beside nothing: the
// window reads and writes a scratch file; the program's own settings file is
// never touched. Modal dialogs of showDialog are answered with "OK" and
// recorded.
class DefaultWindowTest : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        savedIniPath_ = sim().iniPath;
        sim().iniPath = ini();
    }
    void TearDown() override
    {
        sim().iniPath = savedIniPath_;
        BoardTest::TearDown();
    }

    std::filesystem::path ini() const { return scratch_.path() / "Korvid2.INI"; }
    void writeIni(const std::string& text) const { ScratchFolder::write(ini(), text); }
    std::string readIni() const { return ScratchFolder::read(ini()); }
    const ScratchFolder& scratch() const { return scratch_; }

    // The settings window as the learner opens it from the tool strip.
    DefaultWindow* openFromToolStrip()
    {
        MainWindow* main = shownMainWindow();
        main->lblDefault_Click();
        EXPECT_TRUE(guidanceWindows().defaultWindowShown());
        return guidanceWindows().defaultWindow();
    }

    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // The lines of the one warning shown since the last look: a "   警 告"
    // dialog with OK only. None unless exactly one dialog was shown.
    QStringList warningLines()
    {
        const std::vector<SeenDialog> seen = dialogsSeen();
        EXPECT_EQ(seen.size(), 1u);
        if (seen.size() != 1)
            return {};
        EXPECT_EQ(seen[0].title, QStringLiteral("   警 告"));
        EXPECT_FALSE(seen[0].withCancel);
        return seen[0].message.split(QLatin1Char('\n'));
    }

private:
    ScratchFolder scratch_{"korvid-default-"};
    std::filesystem::path savedIniPath_;
};

TEST_F(DefaultWindowTest, WindowHasItsFramesListsAndButtons)
{
    writeIni(iniText({{"CABLECONNECTION", "1"},
                      {"SA-ZLK10", "1"},
                      {"SA-ZLK20", "3"},
                      {"IOS-ZLK20", "7"},
                      {"CPUTYPE", "3"},
                      {"OPENWINDOW1", "1"},
                      {"OPENWINDOW3", "1"}}));
    DefaultWindow* w = openFromToolStrip();
    EXPECT_EQ(w->objectName(), QStringLiteral("frmDefault"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("システムデフォルト設定"));
    EXPECT_EQ(w->size(), QSize(px(8415), px(6135)));
    EXPECT_EQ(w->pos(), QPoint(px(4700), px(4000)));
    EXPECT_EQ(w->parentWidget(), nullptr);

    EXPECT_EQ(items(w->cmbCPUType()), QStringList({"16bit-Bus Little", " 8bit-Bus Little",
                                                   "16bit-Bus  Big  ", " 8bit-Bus  Big  "}));
    EXPECT_EQ(items(w->cmbClockDEF10()), QStringList({"48MHz", "24MHz", "12MHz"}));
    EXPECT_EQ(items(w->cmbClockDEF20()), QStringList({"48MHz", "24MHz", "12MHz"}));
    EXPECT_EQ(items(w->cmbClockDEF40()), QStringList({" 12Mbps", "  6Mbps", "  3Mbps", "1.5Mbps"}));
    for (int k : {0, 2, 4}) {
        SCOPED_TRACE(k);
        const QComboBox* sa = w->cmbSA(k);
        ASSERT_EQ(sa->count(), 63);
        EXPECT_EQ(sa->itemText(0), QStringLiteral("0x01"));
        EXPECT_EQ(sa->itemText(9), QStringLiteral("0x0A"));
        EXPECT_EQ(sa->itemText(41), QStringLiteral("0x2A"));
        EXPECT_EQ(sa->itemText(62), QStringLiteral("0x3F"));
        EXPECT_EQ(sa->objectName(), QStringLiteral("cmbSA(%1)").arg(k));
    }
    EXPECT_EQ(w->cmbSA(1), nullptr);
    EXPECT_EQ(w->cmbSA(3), nullptr);
    EXPECT_EQ(items(w->cmbIOS()),
              QStringList({"0 DI=16bit", "1 DI=12bit DO= 4bit", "2 DI= 8bit DO= 8bit",
                           "3 DI= 4bit DO=12bit", "4 DI= 2bit DO=14bit", "5 DO=16bit",
                           "6 DI= 8bit DO= 4bit & PWM ", "7 DI= 4bit DO= 4bit & PWM + Counter"}));
    EXPECT_EQ(items(w->cmbMode()),
              QStringList({"0 フリーカウント", "1 内部ゲート1", "2 内部ゲート2", "3 外部ゲート"}));
    EXPECT_FALSE(w->cmbMode()->isVisibleTo(w));
    for (QComboBox* list : w->findChildren<QComboBox*>())
        EXPECT_FALSE(list->isEditable()) << list->objectName().toStdString();

    // Each check box and option button in the frame the layout gives it.
    struct Placed {
        QAbstractButton* control;
        const char* name;
        const char* caption;
        const char* frame;
    };
    const Placed placed[] = {
        {w->chkDef(0), "chkDef(0)", "通信ケーブルをすべて接続", "立ち上げ時　初期設定と動作"},
        {w->chkDef(1), "chkDef(1)", "メモリ全域00Hクリア実行", "立ち上げ時　初期設定と動作"},
        {w->optHF(0), "optHF(0)", "全2重", "ZLK30 Center-Board"},
        {w->optHF(1), "optHF(1)", "半2重", "ZLK30 Center-Board"},
        {w->chkCascade(), "chkCascade", "No3.カスケード接続", "Board No2 ： ZLK10"},
        {w->chkDef(2), "chkDef(2)", "レジスタ", "立ち上げ時　開く窓"},
        {w->chkDef(3), "chkDef(3)", "レジスタヒント", "立ち上げ時　開く窓"},
        {w->chkDef(4), "chkDef(4)", "コントロール+DI+DO", "メモリウィンドウ"},
        {w->chkDef(5), "chkDef(5)", "C1～C7", "メモリウィンドウ"},
        {w->chkDef(6), "chkDef(6)", "DRC", "メモリウィンドウ"},
    };
    for (const Placed& p : placed) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(p.control->objectName(), QString::fromUtf8(p.name));
        EXPECT_EQ(p.control->text(), QString::fromUtf8(p.caption));
        auto* frame = qobject_cast<QGroupBox*>(p.control->parentWidget());
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->title(), QString::fromUtf8(p.frame));
    }
    const auto frameOf = [](QWidget* list) {
        auto* frame = qobject_cast<QGroupBox*>(list->parentWidget());
        return frame ? frame->title() : QString();
    };
    EXPECT_EQ(frameOf(w->cmbCPUType()), QStringLiteral("ZLK30 Center-Board"));
    EXPECT_EQ(frameOf(w->cmbSA(2)), QStringLiteral("Board No1 ： ZLK40"));
    EXPECT_EQ(frameOf(w->cmbClockDEF40()), QStringLiteral("Board No1 ： ZLK40"));
    EXPECT_EQ(frameOf(w->cmbSA(0)), QStringLiteral("Board No2 ： ZLK10"));
    EXPECT_EQ(frameOf(w->cmbClockDEF10()), QStringLiteral("Board No2 ： ZLK10"));
    EXPECT_EQ(frameOf(w->cmbSA(4)), QStringLiteral("Board No4 ： ZLK20"));
    EXPECT_EQ(frameOf(w->cmbClockDEF20()), QStringLiteral("Board No4 ： ZLK20"));
    EXPECT_EQ(frameOf(w->cmbIOS()), QStringLiteral("Board No4 ： ZLK20"));

    struct Button {
        int index;
        const char* caption;
        int top;
    };
    const Button buttons[] = {{0, "閉じる", 5370},
                              {1, "今すぐ設定", 2490},
                              {2, "設定をファイルに保存", 4320},
                              {3, "メーカ推奨値に戻す", 3540}};
    for (const Button& b : buttons) {
        SCOPED_TRACE(b.caption);
        QPushButton* button = w->cmdAction(b.index);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->objectName(), QStringLiteral("cmdAction(%1)").arg(b.index));
        EXPECT_EQ(button->text(), QString::fromUtf8(b.caption));
        EXPECT_EQ(button->geometry(), QRect(px(5130), px(b.top), px(3195), px(555)));
    }
    QStringList notes;
    for (QLabel* label : w->findChildren<QLabel*>())
        notes << label->text();
    EXPECT_TRUE(notes.contains(QStringLiteral("（※セット状態からリスタートします)")));
    EXPECT_TRUE(notes.contains(QStringLiteral("（※次回立ち上げ時に設定が反映)")));
}

TEST_F(DefaultWindowTest, WithoutAFileAllIsClearedAndSavingWritesTheEighteenKeysInOrder)
{
    ASSERT_FALSE(std::filesystem::exists(ini()));
    DefaultWindow* w = openFromToolStrip();
    EXPECT_EQ(showing(w), Shown{});
    EXPECT_EQ(w->cmbSA(0)->currentText(), QStringLiteral("0x01"));

    click(w->cmdAction(2));
    EXPECT_TRUE(w->isVisible()); // the window stays open
    EXPECT_TRUE(dialogsSeen().empty());
    const std::string text = readIni();
    KeyValues expected;
    for (const std::string& key : kSavedKeys)
        expected.emplace_back(key, "0");
    EXPECT_EQ(text, iniText(expected)); // one section, CRLF, no CLOCK-ZLK30
}

// A hand-edited file: flags count when greater than 0, list values are
// rounded half to even and take the nearest position of their list; saving
// writes back what the window shows.
TEST_F(DefaultWindowTest, HandEditedValuesAreShownAndSavedBackAsTheNearestListPosition)
{
    struct Case {
        const char* key;
        const char* stored;
        const char* savedBack;
    };
    const Case cases[] = {
        {"CABLECONNECTION", "2", "1"}, {"MEMORYCLEAR", "-1", "0"},    {"TRANSFER", "1", "1"},
        {"CPUTYPE", "-3", "0"},        {"SA-ZLK10", "70", "62"},      {"SA-ZLK40", " 5x", "5"},
        {"SA-ZLK20", "&H3F", "62"},    {"CLOCK-ZLK10", "3", "2"},     {"CLOCK-ZLK40", "2.5", "2"},
        {"CLOCK-ZLK20", "abc", "0"},   {"CASCADE-ZLK10", "0.5", "1"}, {"IOS-ZLK20", "3.5", "4"},
        {"MODE-ZLK20", "2", "2"},      {"OPENWINDOW1", "99999", "1"}, {"OPENWINDOW2", "0", "0"},
        {"OPENWINDOW3", "1", "1"},     {"OPENWINDOW4", "", "0"},      {"OPENWINDOW5", "-0.5", "0"},
    };
    KeyValues stored{{"CLOCK-ZLK30", "2"}}; // not the window's: it stays as it is
    for (const Case& c : cases)
        stored.emplace_back(c.key, c.stored);
    writeIni("; learner's notes\r\n" + iniText(stored));

    DefaultWindow* w = openFromToolStrip();
    const Shown expected{{true, false, true, false, true, false, false},
                         true,
                         0,
                         {62, 5, 62},
                         {2, 2, 0},
                         true,
                         4,
                         2};
    EXPECT_EQ(showing(w), expected);
    EXPECT_EQ(w->cmbSA(0)->currentText(), QStringLiteral("0x3F"));
    EXPECT_EQ(w->cmbMode()->currentText(), QStringLiteral("2 内部ゲート2"));

    click(w->cmdAction(2));
    const std::string text = readIni();
    EXPECT_EQ(text.rfind("; learner's notes\r\n[INIT]\r\nCLOCK-ZLK30=2\r\n", 0), 0u) << text;
    const KeyValues lines = keyLines(text);
    ASSERT_EQ(lines.size(), 19u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(valueOf(lines, c.key), c.savedBack);
    }
    // What was saved reads back into the same controls.
    w->close();
    EXPECT_EQ(showing(openFromToolStrip()), expected);
}

TEST_F(DefaultWindowTest, RecommendedValuesGoIntoTheControlsOnly)
{
    writeIni(iniText({{"TRANSFER", "1"},
                      {"CPUTYPE", "3"},
                      {"SA-ZLK10", "9"},
                      {"MODE-ZLK20", "3"},
                      {"OPENWINDOW5", "1"}}));
    const std::string before = readIni();
    Settings& s = sim().settings;
    s.cpuType = 2;
    const Settings record = s;

    DefaultWindow* w = openFromToolStrip();
    const Shown fromFile = showing(w);
    click(w->cmdAction(3));
    EXPECT_EQ(showing(w), kRecommendedShown);
    EXPECT_EQ(w->cmbSA(0)->currentText(), QStringLiteral("0x02"));
    EXPECT_EQ(w->cmbSA(2)->currentText(), QStringLiteral("0x01"));
    EXPECT_EQ(w->cmbSA(4)->currentText(), QStringLiteral("0x04"));
    EXPECT_EQ(w->cmbIOS()->currentText(), QStringLiteral("5 DO=16bit"));

    // "閉じる" hides the window and changes neither the file nor the record;
    // the next opening shows the same window with the recommended values.
    QPointer<DefaultWindow> kept = w;
    click(w->cmdAction(0));
    EXPECT_FALSE(guidanceWindows().defaultWindowShown());
    EXPECT_FALSE(kept.isNull());
    EXPECT_EQ(cursorKind(programWindows().mainWindow()->lblDefault()), CursorKind::Click);
    EXPECT_EQ(readIni(), before);
    EXPECT_EQ(s.cpuType, record.cpuType);
    EXPECT_EQ(s.openWindow, record.openWindow);
    EXPECT_EQ(openFromToolStrip(), kept.data());
    EXPECT_EQ(showing(kept), kRecommendedShown);

    // The title-bar close destroys it: the next one reads the file again.
    kept->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(kept.isNull());
    EXPECT_EQ(showing(openFromToolStrip()), fromFile);
}

// The recommended record itself is the settings record's own (its test is
// with the record's): here, that it needs no settings window, makes none and
// leaves an open one as it is.
TEST_F(DefaultWindowTest, MdefSetLeavesTheSettingsWindowAndTheFileAlone)
{
    writeIni(iniText({{"CPUTYPE", "3"}}));
    const std::string before = readIni();
    Settings& s = sim().settings;
    s.cpuType = 3;

    s.Mdef_Set(); // no window exists
    EXPECT_FALSE(guidanceWindows().defaultWindowIfExists());
    EXPECT_EQ(s.cpuType, 0);
    EXPECT_EQ(readIni(), before);

    // With the window open on other values, its controls stay as they are.
    DefaultWindow* w = openFromToolStrip();
    const Shown fromFile = showing(w);
    ASSERT_NE(fromFile, kRecommendedShown);
    s.Mdef_Set();
    EXPECT_EQ(showing(w), fromFile);
}

// "今すぐ設定": the controls go into the settings record (counter mode 0
// and Center-Board clock 0 whatever they were), the simulation is rebuilt
// from it in RUN, the window hides, and the file is not written.
TEST_F(DefaultWindowTest, ApplyRebuildsTheSimulationFromTheControls)
{
    struct Case {
        const char* name;
        bool recommended;                // "メーカ推奨値に戻す" first
        std::array<std::int16_t, 3> sas; // SAs the rebuilt boards answer at
        std::int16_t cascade;
        std::int16_t transfer;
        std::int16_t ios;
        std::array<std::int16_t, 4> clocks;
        std::array<std::int16_t, 6> openWindow;
    };
    const Case cases[] = {
        {"recommended values", true, {2, 1, 4}, 1, 0, 5, {0, 0, 0, 0}, {0, 1, 1, 1, 0, 0}},
        {"the learner's choices",
         false,
         {0x10, 0x21, 0x3F},
         0,
         1,
         2,
         {0, 2, 3, 1},
         {0, 0, 0, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        destroyAllWindows();
        std::filesystem::remove(ini());
        writeIni(iniText({{"MODE-ZLK20", "2"}, {"CLOCK-ZLK30", "1"}}));
        const std::string before = readIni();
        loadWindowsWith({0, 0, 0, 0, 0, 0});
        MainWindow* main = programWindows().mainWindow();
        main->lblRunMode_Click(1);
        sim().settings.boardClock[0] = 2;
        sim().settings.board4CounterMode = 3;

        DefaultWindow* w = openFromToolStrip();
        ASSERT_EQ(w->cmbMode()->currentIndex(), 2);
        if (c.recommended) {
            click(w->cmdAction(3));
        } else {
            w->chkDef(1)->setChecked(true);
            w->cmbCPUType()->setCurrentIndex(1);
            w->optHF(1)->setChecked(true);
            w->cmbSA(0)->setCurrentIndex(c.sas[0] - 1);
            w->cmbSA(2)->setCurrentIndex(c.sas[1] - 1);
            w->cmbSA(4)->setCurrentIndex(c.sas[2] - 1);
            w->cmbClockDEF10()->setCurrentIndex(c.clocks[1]);
            w->cmbClockDEF40()->setCurrentIndex(c.clocks[2]);
            w->cmbClockDEF20()->setCurrentIndex(c.clocks[3]);
            w->cmbIOS()->setCurrentIndex(c.ios);
            w->chkDef(5)->setChecked(true);
        }
        QPointer<HardWindow> oldBoard = programWindows().board().hardWindow();

        click(w->cmdAction(1));

        const Settings& s = sim().settings;
        EXPECT_TRUE(oldBoard.isNull()); // rebuilt
        ASSERT_TRUE((programWindows().board().hardWindowIfExists() != nullptr));
        EXPECT_EQ(s.stationAddress, c.sas); // the rebuilt boards turned positions into SAs
        EXPECT_EQ(s.cascadeMode, c.cascade);
        EXPECT_EQ(sim().board.cascadePlugged, c.cascade != 0);
        EXPECT_EQ(s.transferMode, (std::array<std::int16_t, 5>{c.transfer, c.transfer, c.transfer,
                                                               c.transfer, c.transfer}));
        EXPECT_EQ(s.board4IOS, c.ios);
        EXPECT_EQ(s.boardClock, c.clocks);
        EXPECT_EQ(s.board4CounterMode, 0);
        EXPECT_EQ(s.openWindow, c.openWindow);
        EXPECT_EQ(s.cpuType, c.recommended ? 0 : 1);
        EXPECT_EQ(s.memoryClear, 1);
        EXPECT_EQ(s.cableConnection, c.recommended ? 1 : 0);
        EXPECT_EQ(sim().board.cablePlugged[0], c.recommended);
        EXPECT_EQ(programWindows()
                      .board()
                      .hardWindow()
                      ->findChild<QComboBox*>(QStringLiteral("cmbIOS"))
                      ->currentIndex(),
                  c.ios);

        EXPECT_EQ(runMode, 0); // RUN
        EXPECT_EQ(main->timTick()->interval(), 20);
        EXPECT_TRUE(startupDone);
        EXPECT_EQ(sim().chipMemory[addr::SCR], 0x04);
        EXPECT_TRUE(guidanceWindows().defaultWindowIfExists());
        EXPECT_FALSE(guidanceWindows().defaultWindowShown());
        EXPECT_EQ(cursorKind(main->lblDefault()), CursorKind::Click);
        EXPECT_EQ(readIni(), before);
        main->timTick()->stop();
    }
}

// A save that cannot write: the program's own dialog says so, the window
// stays open with the learner's choices, and a file already there keeps
// its contents.
TEST_F(DefaultWindowTest, UnwritableSettingsFileIsReportedAndTheChoicesStay)
{
    const std::filesystem::path missingFolder = scratch().path() / "gone" / "Korvid2.INI";
    const std::filesystem::path folderInTheWay = scratch().path() / "folder" / "Korvid2.INI";
    std::filesystem::create_directories(folderInTheWay); // a folder named like the file
    const std::filesystem::path paths[] = {missingFolder, folderInTheWay};

    DefaultWindow* w = openFromToolStrip();
    click(w->cmdAction(3));
    w->chkDef(6)->setChecked(true);
    w->cmbSA(4)->setCurrentIndex(40);
    const Shown choices = showing(w);
    for (const std::filesystem::path& path : paths) {
        SCOPED_TRACE(path.string());
        sim().iniPath = path;
        click(w->cmdAction(2));
        const QStringList lines = warningLines();
        ASSERT_EQ(lines.size(), 4);
        EXPECT_EQ(lines[0], QStringLiteral("設定をファイルに保存できませんでした。"));
        EXPECT_EQ(lines[1], QStringLiteral("保存先：") + QString::fromStdString(path.string()));
        EXPECT_EQ(lines[3], QStringLiteral("画面の設定はそのまま残っています。"));
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(showing(w), choices);
    }
    EXPECT_FALSE(std::filesystem::exists(missingFolder.parent_path()));
    EXPECT_TRUE(std::filesystem::is_directory(folderInTheWay));

    // Once the file can be written, the same choices are saved.
    sim().iniPath = ini();
    click(w->cmdAction(2));
    EXPECT_TRUE(dialogsSeen().empty());
    EXPECT_EQ(valueOf(keyLines(readIni()), "SA-ZLK20"), "40");
    EXPECT_EQ(valueOf(keyLines(readIni()), "OPENWINDOW5"), "1");
}

TEST_F(DefaultWindowTest, ReadOnlySettingsFileOrFolderIsReported)
{
    const std::string before = iniText({{"CPUTYPE", "2"}});
    struct Case {
        const char* name;
        bool folder; // else the file
    };
    for (const Case c : {Case{"read-only file", false}, Case{"read-only folder", true}}) {
        SCOPED_TRACE(c.name);
        std::filesystem::permissions(scratch().path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add);
        if (std::filesystem::exists(ini()))
            std::filesystem::permissions(ini(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add);
        writeIni(before);
        guidanceWindows().destroyDefaultWindow();
        DefaultWindow* w = openFromToolStrip();
        w->cmbCPUType()->setCurrentIndex(3);
        if (c.folder) {
            if (!scratch().makeReadOnly())
                GTEST_SKIP() << "folder permissions do not stop writes here (root)";
        } else {
            std::filesystem::permissions(ini(), std::filesystem::perms::owner_read);
            if (std::ofstream(ini(), std::ios::app))
                GTEST_SKIP() << "file permissions do not stop writes here (root)";
        }
        click(w->cmdAction(2));
        const std::vector<SeenDialog> seen = dialogsSeen();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_TRUE(
            seen[0].message.startsWith(QStringLiteral("設定をファイルに保存できませんでした。")));
        EXPECT_EQ(w->cmbCPUType()->currentIndex(), 3);
        EXPECT_EQ(readIni(), before);
    }
}

// The window reads the file once when it is created; a save reads it once
// more and replaces it once, with every line it does not write kept.
TEST_F(DefaultWindowTest, TheFileIsReadOnceAndSavedInOnePiece)
{
    writeIni("; my notes\r\n[INIT]\r\nCPUTYPE=2\r\nMYKEY=x\r\n\r\n[OTHER]\r\nA=1\r\n");
    StepCounter steps;
    DefaultWindow* w = openFromToolStrip();
    EXPECT_EQ(steps.count(platform::ProfileStep::Loaded), 1);
    EXPECT_EQ(w->cmbCPUType()->currentIndex(), 2);

    w->optHF(1)->setChecked(true);
    click(w->cmdAction(2));
    EXPECT_TRUE(dialogsSeen().empty());
    EXPECT_EQ(steps.count(platform::ProfileStep::Loaded), 2);
    EXPECT_EQ(steps.count(platform::ProfileStep::TempCreated), 1);
    EXPECT_EQ(steps.count(platform::ProfileStep::Renamed), 1);

    std::string expected = "; my notes\r\n[INIT]\r\nCPUTYPE=2\r\nMYKEY=x\r\n";
    for (const std::string& key : kSavedKeys) {
        if (key != "CPUTYPE")
            expected += key + (key == "TRANSFER" ? "=1\r\n" : "=0\r\n");
    }
    expected += "\r\n[OTHER]\r\nA=1\r\n";
    EXPECT_EQ(readIni(), expected);
    EXPECT_EQ(scratch().entries(), std::vector<std::filesystem::path>{"Korvid2.INI"});
}

// A settings file over 1 MB: start-up reads nothing and says so once; the
// window shows the values the program runs on, without a word of its own;
// the file stays as it is until the learner saves over it.
TEST_F(DefaultWindowTest, AFileTooLargeToReadIsLeftAloneUntilSaved)
{
    const std::string head = "; huge\r\n[INIT]\r\nCPUTYPE=2\r\n";
    writeIni(head);
    const std::uintmax_t size = 100u << 20;
    std::filesystem::resize_file(ini(), size); // sparse
    sim().loadSettings(scratch().path());
    ASSERT_EQ(sim().iniLoad, platform::ProfileLoad::TooLarge);
    EXPECT_EQ(sim().settings.cpuType, 0);

    // Start-up ends with its window still in front: the message waits until
    // that window has closed.
    programWindows().showVersionWindow();
    reportSettingsFileTooLarge();
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialogsSeen().empty());
    programWindows().versionWindowIfExists()->Form_Click(); // startupDone: it closes
    for (int i = 0; i < 3; ++i) {                           // the window deleted, then the message
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    const QStringList lines = warningLines();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0],
              QStringLiteral(
                  "設定ファイルが大きすぎるため（1 MB を超えています）、読み込めませんでした。"));
    EXPECT_EQ(lines[1], QStringLiteral("ファイル：") + QString::fromStdString(ini().string()));
    EXPECT_EQ(lines[2], QStringLiteral("初期値で起動しました。ファイルはそのまま残してあります。"));

    DefaultWindow* w = openFromToolStrip();
    EXPECT_EQ(showing(w), Shown{});
    click(w->cmdAction(0));
    EXPECT_TRUE(dialogsSeen().empty());
    EXPECT_EQ(std::filesystem::file_size(ini()), size);
    std::string start(head.size(), '\0');
    std::ifstream(ini(), std::ios::binary)
        .read(start.data(), static_cast<std::streamsize>(start.size()));
    EXPECT_EQ(start, head);

    openFromToolStrip();
    click(w->cmdAction(2));
    EXPECT_TRUE(dialogsSeen().empty());
    KeyValues zeros;
    for (const std::string& key : kSavedKeys)
        zeros.emplace_back(key, "0");
    EXPECT_EQ(readIni(), iniText(zeros));
}

} // namespace
} // namespace korvid::test
