// The file names the tour index and the hint index may give: a plain name
// of a file in the index's own folder, nothing that leads out of it.

#include "guidance/plain_file_name.h"

#include <gtest/gtest.h>

namespace korvid {
namespace {

TEST(PlainFileName, OnlyANameInTheFolderItselfIsPlain)
{
    const struct {
        const char* name; // UTF-8
        bool plain;
    } cases[] = {
        {"Navi01_Boards.txt", true},
        {"HINT_SCR.BMP", true},
        {"a..b.txt", true}, // dots inside a name lead nowhere
        {".hidden", true},
        {"NOEXT", true},
        {" A.txt", true}, // blanks are part of the name
        {"ヒント.BMP", true},
        {"", false},
        {".", false},
        {"..", false},
        {"...", false},
        {"../../../../etc/passwd", false},
        {"/etc/passwd", false},
        {"sub/A.txt", false},
        {"A.txt/", false},
        {"a\\b.BMP", false}, // the index files come from Windows
        {"..\\A.txt", false},
        {"\\\\server\\share\\A.txt", false},
        {"C:A.txt", false}, // a drive's own current folder
        {"C:\\A.txt", false},
        {"A.txt\x01", false},
        {"A\nB", false},
        {"A\x7F.txt", false},
        {"A\u0080.txt", false}, // the C1 controls, first to last
        {"A\u0085.txt", false}, // next line
        {"A\u009F.txt", false},
        {"A\u00A0.txt", true}, // a no-break space is printable
    };
    for (const auto& c : cases)
        EXPECT_EQ(isPlainFileName(QString::fromUtf8(c.name)), c.plain) << c.name;
    EXPECT_FALSE(isPlainFileName(QStringLiteral("A.txt") + QChar(u'\0') + QStringLiteral("/x")));
}

} // namespace
} // namespace korvid
