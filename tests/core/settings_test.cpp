#include "core/simulator.h"

#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using korvid::formatNumber;
using korvid::numericPrefix;
using korvid::settingValue;

namespace {

TEST(NumericPrefix, ReadsTheLeadingNumber)
{
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"", 0},        {"abc", 0},       {"x2", 0},        {"2x", 2},
        {"12abc", 12},  {" 2", 2},        {"\t7", 7},       {"1 2", 12},
        {"1\t2", 12},   {"- 3", -3},      {"+5", 5},        {"-", 0},
        {"--1", 0},     {"1.5", 1.5},     {".5", 0.5},      {"1.2.3", 1.2},
        {"1,5", 1},     {"1e3", 1000},    {"1E+2", 100},    {"2.5e-1", 0.25},
        {"1D2", 100},   {"1d2", 100},     {"1e", 1},        {"1ex", 1},
        {"&H10", 16},   {"&h1f", 31},     {"&H7FFF", 32767}, {"&HFFFF", -1},
        {"&H8000", -32768}, {"&H10000", 65536}, {"&HFFFFFFFF", -1}, {"&H7FFFFFFF", 2147483647},
        {"&H1G", 1},    {"&H", 0},        {"&HZ", 0},       {"&O17", 15},
        {"&o777", 511}, {"&O8", 0},       {"&", 0},         {"& H 1 0", 16},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(numericPrefix(c.text), c.expected) << '"' << c.text << '"';
}

TEST(NumericPrefix, HugeExponentDoesNotCrash)
{
    const double v = numericPrefix("1e99999");
    EXPECT_TRUE(v > 1e300);
    EXPECT_EQ(settingValue("1e99999"), 0);
}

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

TEST(SettingValue, RoundsHalfToEvenAndKeeps16Bits)
{
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        {"2.5", 2},      {"3.5", 4},       {"-2.5", -2},      {"0.5", 0},
        {"1.5", 2},      {"2.4", 2},       {"2.6", 3},        {"", 0},
        {"32767", 32767}, {"-32768", -32768}, {"32767.4", 32767}, {"-32768.5", -32768},
        {"32767.5", 0},  {"40000", 0},     {"-40000", 0},     {"1e30", 0},
        {"99999999999", 0}, {"&HFFFF", -1}, {"&H10000", 0},   {" 2 x", 2},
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
    std::vector<int> load(const std::string& content)
    {
        put(content);
        sim.loadSettings(dir);
        return flat(sim.settings);
    }
    static std::vector<int> zeros() { return flat(korvid::Settings{}); }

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
    const std::vector<int> expected{1, 2, 3, 4, 4, 4, 4, 4, 5, 6, 7, 8, 9, 10, 11,
                                    12, 13, 14, 0, 15, 16, 17, 18, 19};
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(load(c.content), flat(c.expected));
    }
}

TEST_F(SettingsFileTest, MissingFileClearsAnEarlierRecord)
{
    sim.settings.cpuType = 3;
    sim.settings.openWindow[2] = 1;
    sim.state.stationDI[0] = 5; // engine state is reset before the file is read
    sim.state.noiseHeld = true;
    sim.loadSettings(dir);
    EXPECT_EQ(flat(sim.settings), zeros());
    EXPECT_EQ(sim.state.stationDI[0], 0);
    EXPECT_FALSE(sim.state.noiseHeld);
}

TEST_F(SettingsFileTest, BadFilesReadWithoutCrash)
{
    std::mt19937 gen(11);
    std::string garbage(64 * 1024, '\0');
    for (char& c : garbage)
        c = static_cast<char>(gen());
    EXPECT_EQ(load(garbage), zeros());

    korvid::Settings cpu2;
    cpu2.cpuType = 2;
    EXPECT_EQ(load(garbage + "\n[INIT]\nCPUTYPE=2\n"), flat(cpu2));

    const std::string mega(1024 * 1024, '1');
    EXPECT_EQ(load("[INIT]\n" + mega + "\nCPUTYPE=2\n"), flat(cpu2));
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
        {"A", "", "12"}, {"B", "", "0"}, {"C", "", "2.5"}, {"D", "", "16"},
        {"E", "", ""},   {"F", "", "0"}, {"G", "", "1"},  {"MISSING", "", ""}, {"MISSING", "7x", "7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sim.getIniValue("INIT", c.key, c.def), c.expected) << c.key;
}

TEST_F(SettingsFileTest, PutIniValueRoundTrip)
{
    put("; settings\r\n[INIT]\r\nCPUTYPE=3\r\nTRANSFER=0\r\n");
    sim.loadSettings(dir);
    sim.putIniValue("INIT", "TRANSFER", "1");
    sim.putIniValue("INIT", "OPENWINDOW3", "1");
    EXPECT_EQ(sim.getIniValue("INIT", "TRANSFER", ""), "1");
    EXPECT_EQ(get(), "; settings\r\n[INIT]\r\nCPUTYPE=3\r\nTRANSFER=1\r\nOPENWINDOW3=1\r\n");

    fs::remove(ini);
    sim.putIniValue("INIT", "CPUTYPE", "2");
    EXPECT_EQ(sim.getIniValue("INIT", "CPUTYPE", ""), "2");
    sim.loadSettings(dir);
    EXPECT_EQ(sim.settings.cpuType, 2);
}

TEST_F(SettingsFileTest, PutIniValueIntoMissingFolderFailsSilently)
{
    const fs::path missing = dir / "gone";
    sim.loadSettings(missing);
    sim.putIniValue("INIT", "CPUTYPE", "2");
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_EQ(sim.getIniValue("INIT", "CPUTYPE", ""), "");
}

TEST_F(SettingsFileTest, PutIniValueIntoReadOnlyFolderKeepsTheFile)
{
    const std::string before = "[INIT]\r\nCPUTYPE=3\r\n";
    put(before);
    sim.loadSettings(dir);
    if (!scratch.makeReadOnly())
        GTEST_SKIP() << "folder permissions do not stop writes here (root)";
    sim.putIniValue("INIT", "CPUTYPE", "1");
    EXPECT_EQ(get(), before);
    EXPECT_EQ(entries(), std::vector<fs::path>{"Korvid2.INI"});
}

} // namespace
