/*
 * Tests ProfileFile, which loads an INI-style file into an in-memory copy, reads and writes keys
 * in that copy, and saves it back by writing a temporary beside the file and renaming it over the
 * file. The tests cover the lookup rules, the bound on value length and file size, and edits that
 * change only the key line. A step hook is called at each stage of a load or save. Forked children
 * are killed at each step to show the file is always whole, and removeStaleTemporaries clears what
 * such deaths leave behind.
 */
#include "platform/profile_file.h"

#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using korvid::platform::ProfileFile;
using korvid::platform::ProfileLoad;
using korvid::platform::ProfileStep;
using korvid::platform::removeStaleTemporaries;
using korvid::platform::setProfileStepHook;

namespace {

// Each test gets its own scratch folder. readKey and writeKey load afresh on every call, so each
// one acts like a separate run of the program over the same file.
class ProfileFileTest : public ::testing::Test {
protected:
    void put(const std::string& bytes) const { scratch.write(file, bytes); }
    std::string get() const { return scratch.read(file); }
    std::vector<fs::path> entries() const { return scratch.entries(); }
    bool makeFolderReadOnly() const { return scratch.makeReadOnly(); }

    // A key as the program reads one: the file loaded into a copy, the key
    // read from the copy.
    static std::string readKey(const std::string& section, const std::string& key,
                               const std::string& def, const fs::path& from,
                               std::size_t bufferSize = 256)
    {
        // The load result is ignored: a missing or unreadable file leaves an empty copy, so the
        // read returns the default.
        ProfileFile profile;
        profile.load(from);
        return profile.read(section, key, def, bufferSize);
    }
    // A key as the program writes one: the file loaded into a copy, the key
    // written into it and the copy saved over the file.
    static bool writeKey(const std::string& section, const std::string& key,
                         const std::string& value, const fs::path& to)
    {
        ProfileFile profile;
        profile.load(to);
        // The && means save is never called when write refuses, so a refused write leaves the file
        // byte for byte as it was.
        return profile.write(section, key, value) && profile.save(to);
    }

    // Declaration order matters: scratch must be built before dir and file, since dir is taken
    // from it.
    korvid::test::ScratchFolder scratch{"korvid-profile-"};
    fs::path dir = scratch.path();
    fs::path file = dir / "test.ini";
};

struct ReadCase {
    const char* what;
    std::string content;
    const char* section;
    const char* key;
    std::string expected;
};

TEST_F(ProfileFileTest, LookupRules)
{
    // Only the first matching section is searched and the first matching key in it wins. Names
    // match case-insensitively but as whole words, and blanks around names and values are trimmed.
    const ReadCase cases[] = {
        {"plain CRLF", "[INIT]\r\nA=1\r\n", "INIT", "A", "1"},
        {"plain LF, no final line end", "[INIT]\nA=1", "INIT", "A", "1"},
        {"names ignore case", "[init]\nCpuType=2\n", "INIT", "CPUTYPE", "2"},
        {"blanks around names and value", " \t[ INIT ] \n  A \t=  7 x \t\n", "INIT", "A", "7 x"},
        {"empty value is not the default", "[S]\nA=\n", "S", "A", ""},
        {"value keeps further '='", "[S]\nA=x=y\n", "S", "A", "x=y"},
        {"first key wins", "[S]\nA=1\na=2\n", "S", "A", "1"},
        {"first section wins", "[S]\nA=1\n[s]\nA=2\n", "S", "A", "1"},
        {"later duplicate section not searched", "[S]\nB=1\n[S]\nA=2\n", "S", "A", "def"},
        {"key of another section", "[T]\nA=1\n[S]\nB=2\n", "S", "A", "def"},
        {"key before any section", "A=1\n[S]\nB=2\n", "S", "A", "def"},
        {"line without '=' ignored", "[S]\nA\n; A\nA=3\n", "S", "A", "3"},
        {"comment line is no key", "[S]\n;A=1\n", "S", "A", "def"},
        {"key name is whole", "[S]\nAB=1\nA B=2\n", "S", "A", "def"},
        {"section name is whole", "[SS]\nA=1\n[S x]\nA=2\n", "S", "A", "def"},
        {"byte-order mark", "\xEF\xBB\xBF[S]\r\nA=4\r\n", "S", "A", "4"},
        {"missing section", "[T]\nA=1\n", "S", "A", "def"},
        {"empty file", "", "S", "A", "def"},
        {"NUL bytes", std::string("[S]\n\0\0=\0\nA=5\n", 13), "S", "A", "5"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case overwrites the same file, and SCOPED_TRACE names the case that fails.
        put(c.content);
        EXPECT_EQ(readKey(c.section, c.key, "def", file), c.expected);
    }
}

TEST_F(ProfileFileTest, ReadLimitsValueToBufferSize)
{
    const std::string longValue(300, 'v');
    put("[S]\nA=" + longValue + "\n");
    // The value is cut to bufferSize - 1 characters: 300 'v' with the default 256 gives 255, a
    // size of 4 gives "vvv", and a size of 0 gives nothing.
    EXPECT_EQ(readKey("S", "A", "", file), std::string(255, 'v'));
    EXPECT_EQ(readKey("S", "A", "", file, 4), "vvv");
    EXPECT_EQ(readKey("S", "A", "", file, 0), "");
}

TEST_F(ProfileFileTest, HostileFilesReadWithoutCrash)
{
    EXPECT_EQ(readKey("S", "A", "def", dir / "missing.ini"), "def");
    // A folder passed as the file reads like a missing file and gives the default.
    EXPECT_EQ(readKey("S", "A", "def", dir), "def"); // a folder

    // The fixed seed makes the 64 KiB of random bytes the same on every run.
    std::mt19937 gen(7);
    std::string garbage(64 * 1024, '\0');
    for (char& c : garbage)
        c = static_cast<char>(gen());
    // The newline after the garbage makes [S] start its own line.
    put(garbage + "\n[S]\nA=1\n");
    EXPECT_EQ(readKey("S", "A", "def", file), "1");

    // A 2 MiB line with no '=' is skipped. A 2 MiB value for B is still cut to 255 characters.
    const std::string huge(2 * 1024 * 1024, 'x');
    put("[S]\n" + huge + "\nB=" + huge + "\nA=2\n");
    EXPECT_EQ(readKey("S", "A", "def", file), "2");
    EXPECT_EQ(readKey("S", "B", "def", file), std::string(255, 'x'));
}

struct WriteCase {
    const char* what;
    std::string before;
    const char* section;
    const char* key;
    const char* value;
    std::string after;
};

TEST_F(ProfileFileTest, WriteChangesOnlyTheKeyLine)
{
    // The line end of a new line is copied from the first line of the file, or is CRLF for an
    // empty file. A replaced key keeps the file's spelling of its name, while the old blanks
    // around the value are dropped. A new key goes after the section's last key line, before any
    // blank line that follows.
    const WriteCase cases[] = {
        {"empty file gets CRLF", "", "S", "A", "1", "[S]\r\nA=1\r\n"},
        {"replace keeps spelling and every other line",
         "; note\n[S]\nb=2\n  Key = 1 \n\n[T]\nKEY=9\n", "s", "KEY", "5",
         "; note\n[S]\nb=2\nKey=5\n\n[T]\nKEY=9\n"},
        {"new key after the last key line", "[S]\r\nA=1\r\n\r\n[T]\r\nX=1\r\n", "S", "B", "2",
         "[S]\r\nA=1\r\nB=2\r\n\r\n[T]\r\nX=1\r\n"},
        {"new key right after a keyless header", "[S]\n; note\n[T]\n", "S", "A", "1",
         "[S]\nA=1\n; note\n[T]\n"},
        {"new section at the end", "[T]\nX=1\n", "S", "A", "1", "[T]\nX=1\n[S]\nA=1\n"},
        {"missing final line end is added", "[T]\nX=1", "S", "A", "1", "[T]\nX=1\n[S]\nA=1\n"},
        {"last line replaced", "[S]\r\nA=1", "S", "A", "2", "[S]\r\nA=2\r\n"},
        {"byte-order mark kept", "\xEF\xBB\xBF[S]\r\nA=1\r\n", "S", "A", "2",
         "\xEF\xBB\xBF[S]\r\nA=2\r\n"},
        {"first duplicate section and key", "[S]\nA=1\nA=1\n[S]\nA=1\n", "S", "A", "2",
         "[S]\nA=2\nA=1\n[S]\nA=1\n"},
        {"line end taken from the first line", "[T]\r\nX=1\nY=2\n", "S", "A", "1",
         "[T]\r\nX=1\nY=2\n[S]\r\nA=1\r\n"},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.what);
        put(c.before);
        // ASSERT stops at the first refused write, since comparing the file after it would mean
        // nothing.
        ASSERT_TRUE(writeKey(c.section, c.key, c.value, file));
        EXPECT_EQ(get(), c.after);
    }
}

TEST_F(ProfileFileTest, RoundTripThroughNewFile)
{
    const fs::path fresh = dir / "new.ini";
    ASSERT_TRUE(writeKey("INIT", "CPUTYPE", "2", fresh));
    ASSERT_TRUE(writeKey("INIT", "TRANSFER", " 1 ", fresh));
    ASSERT_TRUE(writeKey("OTHER", "CPUTYPE", "3", fresh));
    // Writing an empty value replaces CPUTYPE, found here through different case. The read below
    // gets "" rather than the default.
    ASSERT_TRUE(writeKey("init", "cputype", "", fresh));
    ASSERT_TRUE(writeKey("INIT", "SA-ZLK10", "5", fresh));

    EXPECT_EQ(readKey("INIT", "CPUTYPE", "def", fresh), "");
    // " 1 " was written with its blanks, but reading trims them.
    EXPECT_EQ(readKey("INIT", "TRANSFER", "def", fresh), "1");
    EXPECT_EQ(readKey("OTHER", "CPUTYPE", "def", fresh), "3");
    EXPECT_EQ(readKey("INIT", "SA-ZLK10", "def", fresh), "5");
    // Only new.ini remains, so each save removed or renamed its temporary.
    EXPECT_EQ(entries(), std::vector<fs::path>{"new.ini"}); // no temporary left
}

TEST_F(ProfileFileTest, RefusedWritesLeaveTheFileAlone)
{
    const std::string before = "[S]\nA=1\n";
    put(before);
    // Each of these is refused: a value with a line end that would start a new section, a key
    // containing '=', a section containing ']', and a folder as the target.
    EXPECT_FALSE(writeKey("S", "A", "1\n[X]", file));
    EXPECT_FALSE(writeKey("S", "A=B", "1", file));
    EXPECT_FALSE(writeKey("S]", "A", "1", file));
    EXPECT_FALSE(writeKey("S", "A", "1", dir)); // a folder
    EXPECT_EQ(get(), before);

    const fs::path nowhere = dir / "missing" / "test.ini";
    // Saving does not create a missing parent folder.
    EXPECT_FALSE(writeKey("S", "A", "1", nowhere));
    EXPECT_FALSE(fs::exists(nowhere.parent_path()));
    EXPECT_EQ(entries(), std::vector<fs::path>{"test.ini"});
}

TEST_F(ProfileFileTest, ReadOnlyFolderKeepsOldFile)
{
    const std::string before = "[S]\r\nA=1\r\n";
    put(before);
    // makeReadOnly returns false where folder permissions do not stop writes, so the test is
    // skipped there.
    if (!makeFolderReadOnly())
        GTEST_SKIP() << "folder permissions do not stop writes here (root)";
    EXPECT_FALSE(writeKey("S", "A", "2", file));
    EXPECT_EQ(get(), before);
    // The temporary could not be created in the read-only folder, so nothing is left beside the
    // file.
    EXPECT_EQ(entries(), std::vector<fs::path>{"test.ini"});
}

// What the step hook saw, and the step at which it kills the process.
std::vector<ProfileStep> g_steps;
// These are globals because the hook receives only the step and a path.
ProfileStep g_killAt = ProfileStep::Loaded;
bool g_kill = false;

void recordStep(ProfileStep step, const fs::path&)
{
    // SIGKILL cannot be caught, so the process dies at once with nothing cleaned up, as in a crash
    // or power cut. The step that kills is not recorded.
    if (g_kill && step == g_killAt)
        ::raise(SIGKILL);
    g_steps.push_back(step);
}

// Records the steps of loads and saves while it lives.
struct StepRecorder {
    // Resets the record and disables killing before installing the hook. The destructor removes
    // the hook so later tests run without it.
    StepRecorder()
    {
        g_steps.clear();
        g_kill = false;
        setProfileStepHook(recordStep);
    }
    ~StepRecorder() { setProfileStepHook(nullptr); }
    int count(ProfileStep step) const
    {
        return static_cast<int>(std::count(g_steps.begin(), g_steps.end(), step));
    }
};

// A file over the bound is not read at all; up to the bound it is.
TEST_F(ProfileFileTest, LoadIsBoundedBySize)
{
    // The text is 10 bytes. resize_file pads it with NUL bytes, so the "at the bound" case is 10
    // text bytes plus 54 NULs.
    const std::string text = "[S]\r\nA=1\r\n";
    const struct {
        const char* what;
        std::uintmax_t size; // the text, then NUL bytes up to this size
        std::uintmax_t bound;
        ProfileLoad expected;
    } cases[] = {
        {"below the bound", text.size(), 64, ProfileLoad::Ok},
        {"at the bound", 64, 64, ProfileLoad::Ok},
        {"one byte over", 65, 64, ProfileLoad::TooLarge},
        {"2 MB, no bound", 2u << 20, ProfileFile::kNoLimit, ProfileLoad::Ok},
        {"100 MB over 1 MB", 100u << 20, 1u << 20, ProfileLoad::TooLarge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        put(text);
        fs::resize_file(file, c.size); // sparse: no disk space taken
        ProfileFile profile;
        // This write is checked below to be gone. A load, whether it succeeds or is refused,
        // replaces whatever the copy held before.
        profile.write("S", "B", "2"); // replaced by the load
        EXPECT_EQ(profile.load(file, c.bound), c.expected);
        const bool read = c.expected == ProfileLoad::Ok;
        EXPECT_EQ(profile.read("S", "A", "def"), read ? "1" : "def");
        EXPECT_EQ(profile.read("S", "B", "def"), "def");
        // Loading never changes the file, even when it is too large to read.
        EXPECT_EQ(fs::file_size(file), c.size);
    }

    ProfileFile profile;
    // A missing file and a folder give different results, and a failed load leaves the contents
    // empty.
    EXPECT_EQ(profile.load(dir / "missing.ini"), ProfileLoad::Missing);
    EXPECT_EQ(profile.load(dir), ProfileLoad::Failed);
    EXPECT_EQ(profile.contents(), "");
}

// Many keys written into one copy, the file replaced once; every line the
// writes do not touch stays byte for byte.
TEST_F(ProfileFileTest, SaveWritesTheCopyInOnePiece)
{
    // The last line "A=9" has no line end; the expected output adds CRLF to it.
    put("; comment\r\n[S]\r\nA=1\r\nUNKNOWN = x \r\n\r\n[T]\r\nA=9");
    StepRecorder steps;
    ProfileFile profile;
    ASSERT_EQ(profile.load(file), ProfileLoad::Ok);
    // B and C go after "UNKNOWN = x ", the section's last key line, and before the blank line.
    // Section U does not exist, so it is appended at the end.
    for (const char* key : {"A", "B", "C"})
        ASSERT_TRUE(profile.write("S", key, "5"));
    ASSERT_TRUE(profile.write("U", "A", "7"));
    // The refused write leaves the copy unchanged.
    EXPECT_FALSE(profile.write("S", "D", "1\n[X]"));
    const std::string expected =
        "; comment\r\n[S]\r\nA=5\r\nUNKNOWN = x \r\nB=5\r\nC=5\r\n\r\n[T]\r\nA=9\r\n"
        "[U]\r\nA=7\r\n";
    EXPECT_EQ(profile.contents(), expected);
    ASSERT_TRUE(profile.save(file));
    EXPECT_EQ(get(), expected);
    // One load, one temporary and one rename show that the three key writes reached disk in a
    // single save.
    EXPECT_EQ(steps.count(ProfileStep::Loaded), 1);
    EXPECT_EQ(steps.count(ProfileStep::TempCreated), 1);
    EXPECT_EQ(steps.count(ProfileStep::Renamed), 1);
    EXPECT_EQ(entries(), std::vector<fs::path>{"test.ini"});
}

// The program killed at each step of a save: the file holds the old or the
// new contents whole, and the next start's clean-up leaves the file alone
// and nothing else behind.
TEST_F(ProfileFileTest, AKillAtAnyStepLeavesTheOldOrTheNewFileWhole)
{
    const std::string before = "; mine\r\n[S]\r\nA=1\r\nB=1\r\n";
    const struct {
        ProfileStep step;
        bool renamed;
    } cases[] = {
        {ProfileStep::TempCreated, false}, {ProfileStep::HalfWritten, false},
        {ProfileStep::Written, false},     {ProfileStep::Flushed, false},
        {ProfileStep::Renamed, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        put(before);
        ProfileFile profile;
        ASSERT_EQ(profile.load(file), ProfileLoad::Ok);
        profile.write("S", "A", "2");
        profile.write("S", "B", "2");
        const std::string after = profile.contents();

        // The fork makes the SIGKILL end only the child. The child holds its own copy of the
        // edited profile.
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // The hook is installed only in the child, so the parent's loads and saves are not
            // recorded.
            StepRecorder steps;
            g_kill = true;
            g_killAt = c.step;
            profile.save(file);
            ::_exit(0); // not reached when the step came
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // The child must die by the signal. If the save ended without reaching the chosen step,
        // _exit(0) fails this check.
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WTERMSIG(status), SIGKILL);

        // The file changes only at the rename: old contents before it, new contents from it on.
        EXPECT_EQ(get(), c.renamed ? after : before);
        // A kill before the rename leaves the temporary beside the file.
        EXPECT_EQ(entries().size(), c.renamed ? 1u : 2u); // the temporary, until the next start
        // The return value is the number of temporaries removed.
        EXPECT_EQ(removeStaleTemporaries(file), c.renamed ? 0 : 1);
        EXPECT_EQ(get(), c.renamed ? after : before);
        EXPECT_EQ(entries(), std::vector<fs::path>{"test.ini"});
    }
}

// The clean-up removes only temporaries that saves of this file made and
// that no save still holds.
TEST_F(ProfileFileTest, CleanUpRemovesOnlyOurOwnStaleTemporaries)
{
    put("[S]\nA=1\n");
    // Removal needs the name "." + file name + ".korvid-save." + eight lowercase hex digits, on a
    // regular file that nobody has locked. Each kept entry breaks one of these conditions.
    const std::vector<std::string> kept = {
        ".test.ini.korvid-save.0000beef", // a save under way holds it
        ".test.ini.korvid-save.0000BEEF", // not a name we make
        ".test.ini.korvid-save.beef",      ".test.ini.korvid-save.0000beef~",
        ".test.ini.tmp12345678", // another program's
        ".other.ini.korvid-save.0000beef", "test.ini.korvid-save.0000beef",
    };
    for (const std::string& name : kept)
        scratch.write(dir / name, "x");
    // An exclusive flock on this file stands for a save still under way, which the clean-up must
    // skip.
    const int held = ::open((dir / kept[0]).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    // A folder and a symlink with matching names are kept. The symlink points at test.ini, which
    // must survive.
    fs::create_directory(dir / ".test.ini.korvid-save.00000001");
    fs::create_symlink(dir / "test.ini", dir / ".test.ini.korvid-save.00000002");
    // Only these two are removed, the empty one as well as the non-empty one.
    scratch.write(dir / ".test.ini.korvid-save.12345678", "stale");
    scratch.write(dir / ".test.ini.korvid-save.9abcdef0", "");

    EXPECT_EQ(removeStaleTemporaries(file), 2);
    ::close(held);
    std::vector<fs::path> expected{"test.ini", ".test.ini.korvid-save.00000001",
                                   ".test.ini.korvid-save.00000002"};
    expected.insert(expected.end(), kept.begin(), kept.end());
    std::vector<fs::path> left = entries();
    std::sort(left.begin(), left.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
    EXPECT_EQ(get(), "[S]\nA=1\n");
}

} // namespace
