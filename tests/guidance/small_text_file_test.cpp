// The reader of the small CP932 text files beside the program (tour index,
// tour scripts, hint index): its lines, and the limits that keep a bad file
// from holding the program: a long line is cut, a file over its budget or
// over the largest size is refused, and what is kept stays small.

#include "guidance/small_text_file.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/scratch_folder.h"

namespace korvid {
namespace {

using test::ScratchFolder;

std::string cp932(const QString& text)
{
    QStringEncoder encode("windows-31j");
    return QByteArray(encode(text)).toStdString();
}

class SmallTextFileTest : public ::testing::Test {
protected:
    QString write(const std::string& bytes)
    {
        ScratchFolder::write(file(), bytes);
        return path();
    }
    std::filesystem::path file() const { return folder_.path() / "TEXT.txt"; }
    QString path() const { return QString::fromStdString(file().string()); }

    ScratchFolder folder_{"korvid-text-"};
};

TEST_F(SmallTextFileTest, LinesEndAtCrLfLfOrCrAndALastLineWithoutAnEndCounts)
{
    const struct {
        const char* what;
        std::string bytes;
        QStringList lines;
    } cases[] = {
        {"empty file", "", {}},
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"LF and no last end", "a\nb", {"a", "b"}},
        {"CR alone", "a\rb\r", {"a", "b"}},
        {"empty lines", "\r\n\r\na\r\n", {"", "", "a"}},
        {"CR CR LF", "a\r\r\n", {"a", ""}},
        {"CP932 text",
         cp932(QStringLiteral("ツアー\tタイトル\r\n;注")),
         {QStringLiteral("ツアー\tタイトル"), QStringLiteral(";注")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SmallTextFile text = readSmallTextFile(write(c.bytes), kScriptLimits);
        EXPECT_TRUE(text.read());
        EXPECT_EQ(text.lines, c.lines);
    }
}

TEST_F(SmallTextFileTest, AFileThatIsNoneOrIsGoneIsUnreadable)
{
    EXPECT_EQ(readSmallTextFile(path(), kIndexLimits).status, SmallTextFile::Status::Unreadable);
    std::filesystem::create_directory(file());
    EXPECT_EQ(readSmallTextFile(path(), kIndexLimits).status, SmallTextFile::Status::Unreadable);
}

// A line keeps its first kMaxLineChars characters, whole ones even where
// the cut falls inside a two-byte character; the rest of it is passed over,
// and the next line is read as it stands (a CR LF split between two reads
// of the file included).
TEST_F(SmallTextFileTest, ALongLineIsCutAndTheNextLineStands)
{
    const QString a = QStringLiteral("あ");
    const struct {
        const char* what;
        std::string line;
        QString kept;
    } cases[] = {
        {"one-byte characters", std::string(100000, 'x'), QString(kMaxLineChars, u'x')},
        {"two-byte characters", cp932(a.repeated(5000)), a.repeated(kMaxLineChars)},
        {"one then two-byte", "x" + cp932(a.repeated(5000)),
         QStringLiteral("x") + a.repeated(kMaxLineChars - 1)},
        {"CR LF across two reads", std::string(64 * 1024 - 1, 'x'), QString(kMaxLineChars, u'x')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SmallTextFile text = readSmallTextFile(write(c.line + "\r\nnext\r\n"), kScriptLimits);
        ASSERT_TRUE(text.read());
        ASSERT_EQ(text.lines.size(), 2);
        EXPECT_EQ(text.lines[0], c.kept);
        EXPECT_EQ(text.lines[1], QStringLiteral("next"));
    }
}

// A title line of 10 MB: read at once, and what is kept of it is the cut
// line, in a string no larger than the cut.
TEST_F(SmallTextFileTest, ATenMegabyteLineKeepsOnlyItsCut)
{
    const std::string line(10 * 1024 * 1024, 'T');
    const SmallTextFile text = readSmallTextFile(write("A.txt\t" + line + "\tr\r\n"), kIndexLimits);
    ASSERT_TRUE(text.read());
    ASSERT_EQ(text.lines.size(), 1);
    EXPECT_EQ(text.lines[0].size(), kMaxLineChars);
    EXPECT_LE(text.lines[0].capacity(), kMaxLineChars + 16);
}

// A file over its limits, in lines or in characters, is refused whole.
TEST_F(SmallTextFileTest, AFileOverItsLimitsIsRefused)
{
    const SmallTextLimits small{3, 10};
    const auto lines = [](qsizetype n, const std::string& line) {
        std::string text;
        for (qsizetype i = 0; i < n; ++i)
            text += line + "\r\n";
        return text;
    };
    const struct {
        const char* what;
        std::string bytes;
        SmallTextLimits limits;
        SmallTextFile::Status status;
    } cases[] = {
        {"at both limits", "abcd\r\nefgh\r\nij", small, SmallTextFile::Status::Read},
        {"a line too many", "a\r\nb\r\nc\r\nd", small, SmallTextFile::Status::TooLarge},
        {"empty lines too many", std::string(4, '\n'), small, SmallTextFile::Status::TooLarge},
        {"a character too many", "abcd\r\nefghi\r\njk", small, SmallTextFile::Status::TooLarge},
        {"a cut line counts its cut",
         std::string(100000, 'x'),
         {3, kMaxLineChars - 1},
         SmallTextFile::Status::TooLarge},
        {"index lines", lines(kIndexLimits.lines, "A.BMP\tSCR"), kIndexLimits,
         SmallTextFile::Status::Read},
        {"index lines and one", lines(kIndexLimits.lines + 1, ""), kIndexLimits,
         SmallTextFile::Status::TooLarge},
        {"script lines", lines(kScriptLimits.lines, cp932(QStringLiteral("#青い行"))),
         kScriptLimits, SmallTextFile::Status::Read},
        {"script lines and one", lines(kScriptLimits.lines + 1, ""), kScriptLimits,
         SmallTextFile::Status::TooLarge},
        {"script characters",
         lines(kScriptLimits.chars / kMaxLineChars + 1, std::string(kMaxLineChars, 'x')),
         kScriptLimits, SmallTextFile::Status::TooLarge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SmallTextFile text = readSmallTextFile(write(c.bytes), c.limits);
        EXPECT_EQ(int(text.status), int(c.status));
        if (c.status != SmallTextFile::Status::Read) {
            EXPECT_TRUE(text.lines.isEmpty());
        }
    }
}

// A file larger than the largest is refused before it is read (the file
// here takes no room on the disk: all of it is a hole).
TEST_F(SmallTextFileTest, AFileLargerThanTheLargestIsRefusedUnread)
{
    write("");
    std::filesystem::resize_file(file(), kMaxFileBytes + 1);
    EXPECT_EQ(readSmallTextFile(path(), kScriptLimits).status, SmallTextFile::Status::TooLarge);
    std::filesystem::resize_file(file(), kMaxFileBytes);
    EXPECT_EQ(readSmallTextFile(path(), kScriptLimits).status, SmallTextFile::Status::Read)
        << "one line of NULs, cut";
}

} // namespace
} // namespace korvid
