// The names other programs read the windows by: every element is found by
// its window's and its own object name (array elements as "name(i)") and
// read through Qt properties only: a caption's `text`, a state text's `tag`
// (a QString), an image-list picture's `picture` (an int), a tooltip.

#include <QApplication>
#include <QTabBar>
#include <QVariant>
#include <QWidget>

#include <gtest/gtest.h>

#include "guidance/hint_window.h"
#include "monitor/memory_window.h"
#include "shell/program_windows.h"
#include "shell/version_window.h"
#include "shell_test_support.h"
#include "winkit/dialog.h"
#include "winkit/services.h"

namespace korvid::test {
namespace {

// One row of the contract: the window's object name, the element's object name, the property read
// from it, and the value expected. Both the value's type and its value must match.
struct Read {
    const char* window;
    const char* element; // empty: the window itself
    const char* property;
    QVariant expected;
};

// Scans every widget the application holds and returns the first whose object name matches, or
// nullptr when none does.
QWidget* windowNamed(const QString& name)
{
    for (QWidget* w : QApplication::allWidgets()) {
        if (w->objectName() == name)
            return w;
    }
    return nullptr;
}

// The four jumper pictures share this one tooltip text.
const QString kJumperTip = QStringLiteral("Full／Half 切替ジャンパ・スイッチ");

// Several rows read one element twice through different properties, as lblData(0)'s text and tag.
// The literal's type sets the expected type: 32 expects an int, QString() expects a QString-typed
// tag that is empty, not an invalid variant.
const Read kReads[] = {
    {"frmMDI", "lblRunMode(0)", "text", QStringLiteral(" RUN ")},
    {"frmMDI", "lblRunMode(1)", "text", QStringLiteral("STOP")},
    {"frmMDI", "lblRunMode(2)", "text", QStringLiteral("SLOW")},
    {"frmMDI", "lblRunMode(3)", "text", QStringLiteral("1-Time")},
    {"frmVersion", "Label1(0)", "text", QStringLiteral("Korvid")},
    {"frmVersion", "Label1(1)", "text", QStringLiteral("Korvid")},
    {"frmVersion", "Label2(0)", "text", QStringLiteral("Vantornet 体験シミュレーター")},
    {"frmVersion", "Label2(6)", "text", QStringLiteral("警告！")},
    {"frmVersion", "Label2(10)", "text",
     QStringLiteral("実システムと、速度や詳細動作において異なる場合があります。")},
    {"frmVersion", "Picture1(0)", "width", 32},
    {"frmVersion", "Picture1(1)", "width", 32},
    {"frmVersion", "lblProcess(0)", "visible", false},
    {"frmVersion", "lblProcess(1)", "visible", false},
    {"frmDialog", "cmdAction(0)", "text", QStringLiteral("OK")},
    {"frmDialog", "cmdAction(1)", "text", QStringLiteral("ｷｬﾝｾﾙ")},
    {"frmHard", "fraCounter(0)", "title", QStringLiteral("16bit Counter")},
    {"frmHard", "fraCounter(1)", "title", QStringLiteral("16bit Counter")},
    {"frmHard", "fraCounter(4)", "title", QStringLiteral("Counter")},
    {"frmHard", "picJumper(0)", "toolTip", kJumperTip},
    {"frmHard", "picJumper(1)", "toolTip", kJumperTip},
    {"frmHard", "picJumper(2)", "toolTip", kJumperTip},
    {"frmHard", "picJumper(3)", "toolTip", kJumperTip},
    {"frmHard", "picJumper(3)", "picture", 1},
    {"frmHard", "lblHF(3)", "text", QStringLiteral("JMP-F")},
    {"frmHard", "lblClock(0)", "text", QStringLiteral("48MHz")},
    {"frmHard", "lblPWMTitle(2)", "text", QStringLiteral("CW-Pulse")},
    {"frmHard", "picBoard(2)", "tag", QString()},
    {"frmHard", "picBoard(4)", "tag", QString()},
    {"frmHard", "picPI(64)", "tag", QStringLiteral("I0")},
    {"frmDumpCDIO", "lblData(0)", "text", QStringLiteral("41")},
    {"frmDumpCDIO", "lblData(0)", "tag", QStringLiteral("5")},
    {"frmDumpCDIO", "lblData(1)", "text", QStringLiteral("00")},
    {"frmDumpCDIO", "lblData(1)", "tag", QString()},
    {"frmDumpCDIO", "lblASC(0)", "text", QStringLiteral("A")},
    {"frmDumpCDIO", "lblASC(383)", "text", QStringLiteral(".")},
    {"frmMessage", "lblMessage", "text", QStringLiteral("名前で読む")},
    {"frmMessage", "", "tag", QStringLiteral("2")},
    {"frmHint", "picHint", "picture", 3},
};

class NamingContractTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // The windows must be open before the table is read, since windowNamed finds only existing
        // widgets.
        shownMainWindow();
        loadWindowsWith({0, 0, 0, 1, 0, 0}); // the Control+DI+DO window open
        sim().chipMemory[0x00F] = 'A';       // the top-left cell on a little-endian bus
        // Pushes the byte written above into the memory windows, so that lblData(0) reads "41",
        // the hex of 'A', and lblASC(0) reads "A".
        monitorWindows().refreshAllMemoryWindows();
        programWindows().showVersionWindow();
        // Opened only so that frmDialog and its cmdAction buttons exist for the table.
        programWindows().services().dialog();
        programWindows().services().showMessage(QStringLiteral("名前で読む"));
        HintWindow* hint = guidanceWindows().hintWindow();
        hint->initHint(QStringLiteral(KORVID_PROGRAM_DIR "/HintData"));
        // The row for picHint expects picture 3 with this tab chosen.
        hint->tabHint()->setCurrentIndex(2);
    }
};

TEST_F(NamingContractTest, EveryElementReadsByItsNameAndProperties)
{
    // A missing element does not stop the loop, so one run reports every broken name at once;
    // SCOPED_TRACE tags each failure with its row.
    for (const Read& r : kReads) {
        SCOPED_TRACE(std::string(r.window) + " " + r.element + " " + r.property);
        QWidget* window = windowNamed(QString::fromLatin1(r.window));
        // A window that is not found leaves element null as well, so it is reported as "not
        // found". An empty element name reads the window's own property.
        QWidget* element = window == nullptr || *r.element == '\0'
                               ? window
                               : window->findChild<QWidget*>(QString::fromLatin1(r.element));
        if (element == nullptr) {
            ADD_FAILURE() << "not found";
            continue;
        }
        const QVariant value = element->property(r.property);
        // Checked apart from the value because QVariant equality compares numbers by value across
        // numeric types. This check makes a picture stored as another type fail.
        EXPECT_EQ(value.metaType(), r.expected.metaType());
        EXPECT_EQ(value, r.expected);
    }
}

// A board caption's text is a declared property that can be written too,
// as a label's.
TEST_F(NamingContractTest, ABoardCaptionTakesItsTextThroughTheProperty)
{
    QWidget* board = windowNamed(QStringLiteral("frmHard"));
    ASSERT_NE(board, nullptr);
    QWidget* caption = board->findChild<QWidget*>(QStringLiteral("lblHF(0)"));
    ASSERT_NE(caption, nullptr);
    // Width before the longer text, to show that the caption widens to fit what it is given.
    const int narrow = caption->width();
    // setProperty returns true only for a property the class declares. Writing an undeclared name
    // would add a dynamic property and return false.
    EXPECT_TRUE(caption->setProperty("text", QStringLiteral("JMP-F JMP-F")));
    EXPECT_EQ(caption->property("text"), QVariant(QStringLiteral("JMP-F JMP-F")));
    EXPECT_GT(caption->width(), narrow);
}

} // namespace
} // namespace korvid::test
