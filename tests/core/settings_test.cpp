/*
 * Tests the number helpers numericPrefix, formatNumber and settingValue, and how the simulator
 * reads and saves its Korvid2.INI settings file. Each SettingsFileTest case works in a fresh
 * scratch folder: load writes text there, calls loadSettings and flattens the Settings record into
 * a list of ints for whole-record comparison. StepCounter installs a profile-step hook that
 * records each load, temporary creation and rename into a global list, so a test can count file
 * operations while the counter lives. The last test forks a child that saves in a loop, kills it
 * at random moments, and checks that a fresh simulator still finds one whole save.
 */
#include "core/simulator.h"

#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using korvid::formatNumber;
using korvid::numericPrefix;
using korvid::settingValue;
using korvid::platform::ProfileLoad;
using korvid::platform::ProfileStep;

namespace {

using KeyValues = std::vector<std::pair<std::string, std::string>>;

// The eighteen keys a save of the settings window writes, all with one value.
KeyValues saveOf(const std::string& value)
{
    KeyValues keys;
    for (const char* key :
         {"CABLECONNECTION", "MEMORYCLEAR", "TRANSFER", "CPUTYPE", "SA-ZLK10", "SA-ZLK40",
          "SA-ZLK20", "CLOCK-ZLK10", "CLOCK-ZLK40", "CLOCK-ZLK20", "CASCADE-ZLK10", "IOS-ZLK20",
          "MODE-ZLK20", "OPENWINDOW1", "OPENWINDOW2", "OPENWINDOW3", "OPENWINDOW4", "OPENWINDOW5"})
        keys.emplace_back(key, value);
    // Keys come back in this order, which is the order a save appends them when they are new; the
    // kill test relies on CABLECONNECTION being first.
    return keys;
}

// Counts the loads and saves of profile files while it lives.
std::vector<ProfileStep> g_steps;
// The hook writes to the one global list, so only one counter should live at a time: a second
// would clear the first's tally, and either destructor removes the hook for both.
struct StepCounter {
    StepCounter()
    {
        g_steps.clear();
        korvid::platform::setProfileStepHook(
            [](ProfileStep step, const fs::path&) { g_steps.push_back(step); });
    }
    // Removing the hook keeps later tests in the same binary from recording into g_steps.
    ~StepCounter() { korvid::platform::setProfileStepHook(nullptr); }
    int count(ProfileStep step) const
    {
        return static_cast<int>(std::count(g_steps.begin(), g_steps.end(), step));
    }
};

TEST(NumericPrefix, ReadsTheLeadingNumber)
{
    // The table shows the rules. Blanks and tabs are skipped, even inside a number ("1 2" gives
    // 12, "- 3" gives -3). There is one sign and one decimal point. E or D marks an exponent, and
    // is ignored when no digits follow. &H and &O read hex and octal: up to four hex digits the
    // result is signed 16-bit (&HFFFF gives -1, &H8000 gives -32768), while longer values read as
    // 32-bit (&H10000 gives 65536, &HFFFFFFFF gives -1).
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"", 0},
        {"abc", 0},
        {"x2", 0},
        {"2x", 2},
        {"12abc", 12},
        {" 2", 2},
        {"\t7", 7},
        {"1 2", 12},
        {"1\t2", 12},
        {"- 3", -3},
        {"+5", 5},
        {"-", 0},
        {"--1", 0},
        {"1.5", 1.5},
        {".5", 0.5},
        {"1.2.3", 1.2},
        {"1,5", 1},
        {"1e3", 1000},
        {"1E+2", 100},
        {"2.5e-1", 0.25},
        {"1D2", 100},
        {"1d2", 100},
        {"1e", 1},
        {"1ex", 1},
        {"&H10", 16},
        {"&h1f", 31},
        {"&H7FFF", 32767},
        {"&HFFFF", -1},
        {"&H8000", -32768},
        {"&H10000", 65536},
        {"&HFFFFFFFF", -1},
        {"&H7FFFFFFF", 2147483647},
        {"&H1G", 1},
        {"&H", 0},
        {"&HZ", 0},
        {"&O17", 15},
        {"&o777", 511},
        {"&O8", 0},
        {"&", 0},
        {"& H 1 0", 16},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(numericPrefix(c.text), c.expected) << '"' << c.text << '"';
}

// The value may be infinite; it only has to exceed 1e300, and settingValue must turn it into 0 as
// out of range.
TEST(NumericPrefix, HugeExponentDoesNotCrash)
{
    const double v = numericPrefix("1e99999");
    EXPECT_TRUE(v > 1e300);
    EXPECT_EQ(settingValue("1e99999"), 0);
}

// Whole numbers are written without a decimal point. The loop checks that numericPrefix reads
// every written form back exactly, including exponent forms such as those for 1e30 and 1.5e-7.
TEST(FormatNumber, WritesPlainTextThatReadsBack)
{
    EXPECT_EQ(formatNumber(2), "2");
    EXPECT_EQ(formatNumber(-1), "-1");
    EXPECT_EQ(formatNumber(0), "0");
    EXPECT_EQ(formatNumber(2.5), "2.5");
    EXPECT_EQ(formatNumber(0.25), "0.25");
    for (double v : {0.0, 1.0, -1.0, 2.5, -32768.0, 65536.0, 0.1, -12345.5, 1e30, 1.5e-7})
        EXPECT_DOUBLE_EQ(numericPrefix(formatNumber(v)), v) << formatNumber(v);
}

// Out-of-range results become 0 rather than being clamped. For example, 32767.5 rounds to even
// 32768, which is outside -32768..32767, so it gives 0; -32768.5 rounds to even -32768, which is
// kept.
TEST(SettingValue, RoundsHalfToEvenAndKeeps16Bits)
{
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        {"2.5", 2},         {"3.5", 4},         {"-2.5", -2},       {"0.5", 0},
        {"1.5", 2},         {"2.4", 2},         {"2.6", 3},         {"", 0},
        {"32767", 32767},   {"-32768", -32768}, {"32767.4", 32767}, {"-32768.5", -32768},
        {"32767.5", 0},     {"40000", 0},       {"-40000", 0},      {"1e30", 0},
        {"99999999999", 0}, {"&HFFFF", -1},     {"&H10000", 0},     {" 2 x", 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(settingValue(c.text), c.expected) << '"' << c.text << '"';
}

// A simulator reading Korvid2.INI from a fresh temporary folder.
class SettingsFileTest : public ::testing::Test {
protected:
    void put(const std::string& bytes) const { scratch.write(ini, bytes); }
    std::string get() const { return scratch.read(ini); }
    std::vector<fs::path> entries() const { return scratch.entries(); }
    // Every field of the record in one list, for whole-record comparison.
    static std::vector<int> flat(const korvid::Settings& s)
    {
        std::vector<int> v{s.cableConnection, s.memoryClear, s.cpuType};
        v.insert(v.end(), s.transferMode.begin(), s.transferMode.end());
        v.insert(v.end(), s.stationAddress.begin(), s.stationAddress.end());
        v.insert(v.end(), s.boardClock.begin(), s.boardClock.end());
        v.insert(v.end(), {s.cascadeMode, s.board4IOS, s.board4CounterMode});
        v.insert(v.end(), s.openWindow.begin(), s.openWindow.end());
        return v;
    }
    // sim persists across calls within one test, so each load must rebuild the whole record, not
    // merge into the last one.
    std::vector<int> load(const std::string& content)
    {
        put(content);
        sim.loadSettings(dir);
        return flat(sim.settings);
    }
    // A default-constructed record is what a missing or unreadable file is expected to yield.
    static std::vector<int> zeros() { return flat(korvid::Settings{}); }

    // Members initialise in declaration order, so scratch must come before dir and ini, which are
    // computed from it.
    korvid::test::ScratchFolder scratch{"korvid-settings-"};
    fs::path dir = scratch.path();
    fs::path ini = dir / "Korvid2.INI";
    korvid::Simulator sim;
};

TEST_F(SettingsFileTest, EveryKeyLandsInItsField)
{
    const std::vector<int> got = load(
        "[INIT]\r\n"
        "CABLECONNECTION=1\r\nMEMORYCLEAR=2\r\nCPUTYPE=3\r\nTRANSFER=4\r\n"
        "SA-ZLK10=5\r\nSA-ZLK40=6\r\nSA-ZLK20=7\r\n"
        "CLOCK-ZLK30=8\r\nCLOCK-ZLK10=9\r\nCLOCK-ZLK40=10\r\nCLOCK-ZLK20=11\r\n"
        "CASCADE-ZLK10=12\r\nIOS-ZLK20=13\r\nMODE-ZLK20=14\r\n"
        "OPENWINDOW1=15\r\nOPENWINDOW2=16\r\nOPENWINDOW3=17\r\nOPENWINDOW4=18\r\nOPENWINDOW5=19\r\n");
    // Traced: the single TRANSFER=4 fills all five transferMode slots. SA-ZLK10/40/20 give
    // stationAddress 5, 6, 7. CLOCK-ZLK30/10/40/20 give boardClock 8 to 11. CASCADE, IOS and MODE
    // give 12 to 14. openWindow[0] stays 0 while OPENWINDOW1..5 fill slots 1 to 5.
    const std::vector<int> expected{1, 2,  3,  4,  4,  4,  4, 4,  5,  6,  7,  8,
                                    9, 10, 11, 12, 13, 14, 0, 15, 16, 17, 18, 19};
    EXPECT_EQ(got, expected);
    EXPECT_EQ(sim.iniPath, ini);
}

TEST_F(SettingsFileTest, SingleKeysAndValueTexts)
{
    korvid::Settings transfer;
    transfer.transferMode = {1, 1, 1, 1, 1};
    korvid::Settings window3;
    window3.openWindow[3] = 1;
    korvid::Settings cpu2;
    cpu2.cpuType = 2;
    korvid::Settings ios2;
    ios2.board4IOS = 2;
    korvid::Settings ios4;
    ios4.board4IOS = 4;

    const struct {
        const char* what;
        std::string content;
        // The references bind to the locals above, which outlive the array and the loop.
        const korvid::Settings& expected;
    } cases[] = {
        {"only TRANSFER", "[INIT]\r\nTRANSFER=1\r\n", transfer},
        {"OPENWINDOW3", "[INIT]\nOPENWINDOW3=1\n", window3},
        {"lower-case names", "[init]\ncputype=2\n", cpu2},
        {"blank in front", "[INIT]\nCPUTYPE= 2\n", cpu2},
        {"2x", "[INIT]\nCPUTYPE=2x\n", cpu2},
        {"x2", "[INIT]\nCPUTYPE=x2\n", korvid::Settings{}},
        {"2.5 to even", "[INIT]\nIOS-ZLK20=2.5\n", ios2},
        {"3.5 to even", "[INIT]\nIOS-ZLK20=3.5\n", ios4},
        {"byte-order mark", "\xEF\xBB\xBF[INIT]\r\nCPUTYPE=2\r\n", cpu2},
        {"first duplicate key", "[INIT]\nCPUTYPE=2\nCPUTYPE=3\n", cpu2},
        {"first duplicate section", "[INIT]\nCPUTYPE=2\n[INIT]\nCPUTYPE=3\nTRANSFER=1\n", cpu2},
        {"no section line", "CPUTYPE=2\nTRANSFER=1\n", korvid::Settings{}},
        {"other section", "[OTHER]\nCPUTYPE=2\n", korvid::Settings{}},
        {"empty value", "[INIT]\nCPUTYPE=\n", korvid::Settings{}},
        {"outside 16 bits", "[INIT]\nCPUTYPE=40000\nTRANSFER=-99999999999\nIOS-ZLK20=1e30\n",
         korvid::Settings{}},
        {"empty file", "", korvid::Settings{}},
    };
    // The cases show that section and key names match without regard to case, a leading byte-order
    // mark is skipped, the first duplicate key or section wins, and keys outside [INIT] or before
    // any section line are ignored.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(load(c.content), flat(c.expected));
    }
}

// The recommended start-up values go into the record, every field of it,
// whatever it held; the settings file is neither read again nor written.
TEST_F(SettingsFileTest, MdefSetWritesTheRecommendedRecordAndNothingElse)
{
    put("[INIT]\r\nCPUTYPE=3\r\n");
    sim.loadSettings(dir);
    const std::string before = get();
    korvid::Settings& s = sim.settings;
    s.cableConnection = 0;
    s.memoryClear = 0;
    s.cpuType = 3;
    s.transferMode.fill(1);
    s.stationAddress = {9, 9, 9};
    s.boardClock = {2, 2, 3, 2};
    s.cascadeMode = 0;
    s.board4IOS = 7;
    s.board4CounterMode = 3;
    s.openWindow = {1, 0, 0, 0, 1, 1};

    // The counter is created after loadSettings, so an empty list proves Mdef_Set itself neither
    // reads nor writes a file.
    StepCounter steps;
    s.Mdef_Set();
    EXPECT_EQ(s.cableConnection, 1);
    EXPECT_EQ(s.memoryClear, 1);
    EXPECT_EQ(s.cpuType, 0);
    EXPECT_EQ(s.transferMode, (std::array<std::int16_t, 5>{0, 0, 0, 0, 0}));
    EXPECT_EQ(s.stationAddress, (std::array<std::int16_t, 3>{1, 0, 3}));
    EXPECT_EQ(s.boardClock, (std::array<std::int16_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(s.cascadeMode, 1);
    EXPECT_EQ(s.board4IOS, 5);
    EXPECT_EQ(s.board4CounterMode, 0);
    EXPECT_EQ(s.openWindow[1], 1);
    EXPECT_EQ(s.openWindow[2], 1);
    EXPECT_EQ(s.openWindow[3], 1);
    EXPECT_EQ(s.openWindow[4], 0);
    EXPECT_EQ(s.openWindow[5], 0);
    EXPECT_TRUE(g_steps.empty()) << "no file was read or written";
    EXPECT_EQ(get(), before);
}

TEST_F(SettingsFileTest, MissingFileClearsAnEarlierRecord)
{
    sim.settings.cpuType = 3;
    sim.settings.openWindow[2] = 1;
    // loadSettings also resets engine state, so stationDI and noiseHeld must come back cleared
    // even though no file exists.
    sim.state.stationDI[0] = 5; // engine state is reset before the file is read
    sim.state.noiseHeld = true;
    sim.loadSettings(dir);
    EXPECT_EQ(flat(sim.settings), zeros());
    EXPECT_EQ(sim.state.stationDI[0], 0);
    EXPECT_FALSE(sim.state.noiseHeld);
}

TEST_F(SettingsFileTest, BadFilesReadWithoutCrash)
{
    // The fixed seed makes the garbage the same on every run.
    std::mt19937 gen(11);
    std::string garbage(64 * 1024, '\0');
    for (char& c : garbage)
        c = static_cast<char>(gen());
    EXPECT_EQ(load(garbage), zeros());

    korvid::Settings cpu2;
    cpu2.cpuType = 2;
    // An [INIT] section after 64 KiB of garbage is still found and read.
    EXPECT_EQ(load(garbage + "\n[INIT]\nCPUTYPE=2\n"), flat(cpu2));

    // Lines of nearly a megabyte, the whole file just within the bound.
    const std::string mega(korvid::kSettingsFileLimit - 64, '1');
    EXPECT_EQ(load("[INIT]\n" + mega + "\nCPUTYPE=2\n"), flat(cpu2));
    // Only the first 255 characters of a value are seen, and 255 ones are far outside 16 bits, so
    // settingValue gives 0.
    EXPECT_EQ(load("[INIT]\nCPUTYPE=" + mega + "\n"), zeros()); // 255 digits: far too big
}

TEST_F(SettingsFileTest, GetIniValueNormalisesTheText)
{
    // G: only the first 255 characters of a value are seen.
    put("[INIT]\nA=12abc\nB=abc\nC= 2.50 \nD=&H10\nE=\nF=-0\nG=" + std::string(254, '0') + "12\n");
    sim.loadSettings(dir);
    const struct {
        const char* key;
        const char* def;
        const char* expected;
    } cases[] = {
        {"A", "", "12"}, {"B", "", "0"}, {"C", "", "2.5"},    {"D", "", "16"},        {"E", "", ""},
        {"F", "", "0"},  {"G", "", "1"}, {"MISSING", "", ""}, {"MISSING", "7x", "7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sim.getIniValue("INIT", c.key, c.def), c.expected) << c.key;
}

TEST_F(SettingsFileTest, PutIniValuesRoundTrip)
{
    put("; settings\r\n[INIT]\r\nCPUTYPE=3\r\nTRANSFER=0\r\n");
    sim.loadSettings(dir);
    ASSERT_TRUE(sim.putIniValues("INIT", {{"TRANSFER", "1"}}));
    ASSERT_TRUE(sim.putIniValues("INIT", {{"OPENWINDOW3", "1"}}));
    EXPECT_EQ(sim.getIniValue("INIT", "TRANSFER", ""), "1");
    // An existing key is rewritten in place and a new key is appended at the end of its section;
    // the comment line and CRLF line ends are kept.
    EXPECT_EQ(get(), "; settings\r\n[INIT]\r\nCPUTYPE=3\r\nTRANSFER=1\r\nOPENWINDOW3=1\r\n");

    fs::remove(ini);
    // With the file gone, a save creates it again with just this key.
    ASSERT_TRUE(sim.putIniValues("INIT", {{"CPUTYPE", "2"}}));
    EXPECT_EQ(sim.getIniValue("INIT", "CPUTYPE", ""), "2");
    sim.loadSettings(dir);
    EXPECT_EQ(sim.settings.cpuType, 2);
}

TEST_F(SettingsFileTest, PutIniValuesIntoMissingFolderFails)
{
    const fs::path missing = dir / "gone";
    sim.loadSettings(missing);
    // The save fails without creating the folder, and nothing is cached for getIniValue to return.
    EXPECT_FALSE(sim.putIniValues("INIT", {{"CPUTYPE", "2"}}));
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_EQ(sim.getIniValue("INIT", "CPUTYPE", ""), "");
}

TEST_F(SettingsFileTest, PutIniValuesIntoReadOnlyFolderKeepsTheFile)
{
    const std::string before = "[INIT]\r\nCPUTYPE=3\r\n";
    put(before);
    sim.loadSettings(dir);
    // makeReadOnly returns false where permissions do not block writes, as for root; the test then
    // cannot show a failed save.
    if (!scratch.makeReadOnly())
        GTEST_SKIP() << "folder permissions do not stop writes here (root)";
    EXPECT_FALSE(sim.putIniValues("INIT", {{"CPUTYPE", "1"}}));
    EXPECT_EQ(get(), before);
    // No temporary from the failed save is left beside the file.
    EXPECT_EQ(entries(), std::vector<fs::path>{"Korvid2.INI"});
}

// Start-up reads the file once, after removing what an interrupted save left.
TEST_F(SettingsFileTest, StartUpReadsTheFileOnceAfterCleaningUp)
{
    put("[INIT]\r\nCPUTYPE=2\r\nTRANSFER=1\r\n");
    // This stands for a temporary left by an interrupted save; loading must delete it without
    // reading it.
    scratch.write(dir / ".Korvid2.INI.korvid-save.0badf00d", "[INIT]\r\nCPU");
    StepCounter steps;
    sim.loadSettings(dir);
    EXPECT_EQ(steps.count(ProfileStep::Loaded), 1);
    EXPECT_EQ(sim.iniLoad, ProfileLoad::Ok);
    EXPECT_EQ(sim.settings.cpuType, 2);
    EXPECT_EQ(sim.settings.transferMode[4], 1);
    EXPECT_EQ(entries(), std::vector<fs::path>{"Korvid2.INI"});
}

// A file over 1 MB is not read: the record gets the values of a missing
// file, and the file stays as it is until settings are saved over it.
TEST_F(SettingsFileTest, FileOverTheBoundIsNotReadNorTouched)
{
    const std::string text = "; big\r\n[INIT]\r\nTRANSFER=1\r\n";
    korvid::Settings halfDuplex;
    halfDuplex.transferMode = {1, 1, 1, 1, 1};
    const struct {
        const char* what;
        // resize_file pads with zero bytes and the file may be sparse, so even the 100 MB case is
        // cheap to create.
        std::uintmax_t size; // the text, then NUL bytes
        ProfileLoad expected;
    } cases[] = {
        {"at the bound", korvid::kSettingsFileLimit, ProfileLoad::Ok},
        {"one byte over", korvid::kSettingsFileLimit + 1, ProfileLoad::TooLarge},
        {"100 MB", 100u << 20, ProfileLoad::TooLarge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        put(text);
        fs::resize_file(ini, c.size); // sparse
        sim.settings.cpuType = 3;
        sim.loadSettings(dir);
        EXPECT_EQ(sim.iniLoad, c.expected);
        // A file at the bound is read normally; one byte over gives a default record, and
        // cpuType=3 from before is cleared.
        EXPECT_EQ(flat(sim.settings), c.expected == ProfileLoad::Ok ? flat(halfDuplex) : zeros());
        EXPECT_EQ(fs::file_size(ini), c.size);
        std::ifstream in(ini, std::ios::binary);
        std::string head(text.size(), '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        EXPECT_EQ(head, text);
    }

    // Saving replaces it with the saved keys alone.
    ASSERT_TRUE(sim.putIniValues("INIT", {{"CPUTYPE", "2"}, {"TRANSFER", "0"}}));
    EXPECT_EQ(get(), "[INIT]\r\nCPUTYPE=2\r\nTRANSFER=0\r\n");
    EXPECT_EQ(sim.iniLoad, ProfileLoad::Ok);
    EXPECT_EQ(sim.getIniValue("INIT", "CPUTYPE", ""), "2");
    EXPECT_EQ(entries(), std::vector<fs::path>{"Korvid2.INI"});
}

// A save of many keys reads the file once and replaces it once; comments,
// unknown keys, line order and line ends stay as they were.
TEST_F(SettingsFileTest, PutIniValuesReplacesTheFileOnce)
{
    // The lower-case "cputype = 3 " line tests case-blind matching and how spaces around the
    // equals sign are handled.
    put("; my notes\r\n[INIT]\r\nMEMORYCLEAR=1\r\nMYKEY=abc\r\ncputype = 3 \r\n\r\n[OTHER]\r\nX=1\r\n");
    sim.loadSettings(dir);
    StepCounter steps;
    ASSERT_TRUE(
        sim.putIniValues("INIT", {{"CPUTYPE", "1"}, {"TRANSFER", "1"}, {"MEMORYCLEAR", "1"}}));
    // cputype keeps the file's spelling but loses the spaces. TRANSFER goes after the last INIT
    // key, before the blank line that ends the section.
    EXPECT_EQ(get(),
              "; my notes\r\n[INIT]\r\nMEMORYCLEAR=1\r\nMYKEY=abc\r\ncputype=1\r\nTRANSFER=1\r\n"
              "\r\n[OTHER]\r\nX=1\r\n");
    // One load, one temporary and one rename for three keys: the file is written once to a
    // temporary, which then replaces it.
    EXPECT_EQ(steps.count(ProfileStep::Loaded), 1);
    EXPECT_EQ(steps.count(ProfileStep::TempCreated), 1);
    EXPECT_EQ(steps.count(ProfileStep::Renamed), 1);
    EXPECT_EQ(sim.getIniValue("INIT", "TRANSFER", ""), "1"); // from the saved copy

    // A key that cannot be written stops the save before the file is touched.
    const std::string before = get();
    // The CR LF inside the value would split into new lines and a new section, so the whole save
    // is refused; CPUTYPE, listed first, is not written either.
    EXPECT_FALSE(sim.putIniValues("INIT", {{"CPUTYPE", "2"}, {"TRANSFER", "0\r\n[X]"}}));
    EXPECT_EQ(get(), before);
    EXPECT_EQ(sim.getIniValue("INIT", "CPUTYPE", ""), "1");
    EXPECT_EQ(entries(), std::vector<fs::path>{"Korvid2.INI"});
}

// A program saving over and over, killed at random moments: the next start
// finds the old or the new settings whole, every other line kept, and no
// temporary left.
TEST_F(SettingsFileTest, KilledSavesLeaveTheOldOrTheNewSettingsWhole)
{
    // Notes of some size, so that many kills fall inside a save.
    std::string notes;
    for (int i = 0; i < 2000; ++i)
        notes += "; note " + std::to_string(i) + " of the learner's own, kept by every save\r\n";
    put(notes + "[INIT]\r\nMYKEY=abc\r\n");
    sim.loadSettings(dir);
    const KeyValues saves[] = {saveOf("1"), saveOf("2")};
    std::vector<int> whole[2];
    // The last save made is saves[0], so first holds the file as saveOf("1") leaves it.
    for (int i : {1, 0}) {
        ASSERT_TRUE(sim.putIniValues("INIT", saves[i]));
        sim.loadSettings(dir);
        whole[i] = flat(sim.settings);
    }
    const std::string first = get();
    // Both saves use one-character values, so the two files have the same size, which is what the
    // later size check relies on.
    ASSERT_NE(whole[0], whole[1]);

    std::mt19937 gen(21);
    std::uniform_int_distribution<int> micros(0, 60000);
    int interrupted = 0;
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE(round);
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // The child never returns; it alternates the two saves until the parent kills it.
            for (int n = 1;; ++n)
                sim.putIniValues("INIT", saves[n % 2]);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(micros(gen)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Counts kills that left a temporary beside the file, showing how many interrupted a save
        // mid-write before the next load cleaned up.
        interrupted += entries().size() > 1 ? 1 : 0;

        // A fresh simulator stands in for the next program start.
        korvid::Simulator next;
        next.loadSettings(dir);
        EXPECT_EQ(next.iniLoad, ProfileLoad::Ok);
        const std::vector<int> got = flat(next.settings);
        EXPECT_TRUE(got == whole[0] || got == whole[1]);
        const std::string text = get();
        EXPECT_EQ(text.size(), first.size());
        // rfind at position 0 returning 0 means the text starts with the notes, MYKEY and then the
        // first saved key.
        EXPECT_EQ(text.rfind(notes + "[INIT]\r\nMYKEY=abc\r\nCABLECONNECTION=", 0), 0u);
        EXPECT_EQ(entries(), std::vector<fs::path>{"Korvid2.INI"});
    }
    RecordProperty("killsThatLeftATemporary", interrupted);
}

} // namespace
