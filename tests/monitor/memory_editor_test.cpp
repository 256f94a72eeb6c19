// The memory write dialog frmEditMemory, opened by real double-clicks on the
// dump windows' cells and answered while it is up modally: typed values,
// clicked options and buttons, Esc and Enter.

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/qt/platform.h"
#include "winkit/bus_types.h"
#include "winkit/hex_entry_field.h"
#include "winkit/window_parts.h"

#include "monitor_test_support.h"
#include "shell/program_windows.h"

namespace korvid::test {
namespace {

// Drives the memory write dialog through real double-clicks on the dump windows' hex cells,
// answers it from a callback while it is up modally, and checks what it shows and what its writes
// leave in sim().chipMemory, in HPR's upper byte and in the engine's two write buffers. The
// fixture turns a CPU address into a cell index with cellOf, which depends on the bus byte order,
// and writeThroughDialog picks the width, types and presses Write. Most cases reset memory or
// engine state, open a window drawn for one CPU type with openDrawn, and write. The cases cover
// marking, control-word protection while scanning, and bytes parked by hazard protection.
constexpr int kHprHigh = addr::HPR + 1;
// The popup texts compared with popupText(): the first for a refused write to the control word's
// upper byte while scanning, the second for a byte parked in the write temporary buffer.
const QString kProtectMessage = "スキャン中、コントロールワードの上位バイトはライトプロテクト。";
const QString kParkedMessage = "ハザードプロテクト中。ライトテンポラリバッファへ書き込みました。";

using Bytes = std::vector<std::pair<int, std::uint8_t>>;

class MemoryEditorTest : public MonitorTest {
protected:
    // The hex cell of window n that shows CPU address a on the current bus.
    int cellOf(int n, int cpuAddress)
    {
        // The offset from the window's first address; its row is offset / 16 and the column within
        // that row is offset % 16.
        const int offset = cpuAddress - monitor().memoryWindow(n)->baseAddress();
        const int column = offset % 16;
        // A little-endian bus mirrors each row of 16 cells, a big-endian one keeps it. For
        // example, on a little-endian bus with base 0, address 0x010 gives offset 16 and column 0,
        // so the cell is 16 + 15 - 0 = 31, the right cell of its pair; 0x00F gives cell 0.
        return 16 * (offset / 16) + (isBigEndianBus(sim().settings.cpuType) ? column : 15 - column);
    }

    // Double-clicks the hex cell of CPU address a in window n, chooses the
    // access width (0 16-bit, 1 8-bit) with a click, types text and presses
    // "Write".
    void writeThroughDialog(int n, int cpuAddress, int access, const QString& text)
    {
        // A popup left up by an earlier write is hidden before the dialog opens; popupIfExists
        // gives null when no popup was made yet.
        if (MessagePopup* popup = programWindows().services().popupIfExists())
            popup->hide();
        const bool opened =
            doubleClickAndAnswer(hexCells(n), cellOf(n, cpuAddress), [&](MemoryEditor& e) {
                // The answer runs while the dialog is modal, so every check on it happens inside
                // this callback.
                QRadioButton* option = e.opnAccess(access);
                // A click on an option already checked would change nothing. The assert below
                // fails for an option a click cannot check, such as the disabled 16-bit option on
                // an 8-bit bus.
                if (!option->isChecked())
                    QTest::mouseClick(option, Qt::LeftButton);
                ASSERT_TRUE(option->isChecked());
                QTest::keyClicks(e.txtWriteData(), text);
                // Button 0 is "Write"; pressing it both writes and hides the dialog.
                QTest::mouseClick(e.cmdAction(0), Qt::LeftButton);
                EXPECT_FALSE(e.isVisible());
            });
        // A double-click that brings up no dialog fails here, not later as a write that silently
        // did not happen.
        ASSERT_TRUE(opened);
    }

    static void expectBytes(const Bytes& bytes)
    {
        // Only the listed chipMemory indices are checked; WriteRules checks the rest of the memory
        // itself.
        for (const auto& [index, value] : bytes)
            EXPECT_EQ(sim().chipMemory[static_cast<std::size_t>(index)], value)
                << std::hex << index;
    }
};

TEST_F(MemoryEditorTest, OpensWithTheCellsAddressAndValueForTheBus)
{
    // clang-format off
    const struct {
        const char* name;
        // cpuType 0 and 2 are 16-bit buses and 1 and 3 8-bit ones; 0 and 1 are little-endian and 2
        // and 3 big-endian.
        int cpuType, window, cell;
        Bytes memory;
        QString address, value;
        bool wordAccess;
        std::vector<int> red; // marked cells of the pair
    } cases[] = {
        {"16-bit little-endian", 0, 0, 0, {{0x00E, 0x34}, {0x00F, 0x12}}, "00E", "1234", true, {0, 1}},
        {"16-bit big-endian", 2, 0, 1, {{0x000, 0x34}, {0x001, 0x12}}, "000", "1234", true, {0, 1}},
        {"8-bit little-endian", 1, 0, 1, {{0x00E, 0x3C}, {0x00F, 0x12}}, "00E", "3C", false, {1}},
        {"8-bit big-endian", 3, 1, 0, {{0x180, 0x11}, {0x181, 0xAB}}, "180", "AB", false, {0}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [index, value] : c.memory)
            sim().chipMemory[static_cast<std::size_t>(index)] = value;
        // Memory is filled before the window opens, so the window draws these bytes and the dialog
        // reads them when it opens.
        MemoryWindow* w = openDrawn(c.window, c.cpuType);
        const bool opened = doubleClickAndAnswer(w->picture1(), c.cell, [&](MemoryEditor& e) {
            EXPECT_EQ(e.objectName(), "frmEditMemory");
            EXPECT_EQ(e.windowTitle(), "Memory Write");
            EXPECT_EQ(e.windowModality(), Qt::ApplicationModal);
            EXPECT_EQ(e.size(), QSize(px(3000), px(2115)));
            EXPECT_EQ(e.label1()->text(), "Address");
            EXPECT_EQ(e.lblAdr()->text(), c.address);
            EXPECT_EQ(e.label1()->palette().color(QPalette::Window), platform::bgrColor(0xC0FFFF));
            EXPECT_EQ(e.fraAccess()->title(), "Access");
            EXPECT_EQ(e.opnAccess(0)->text(), "1&6 bit");
            EXPECT_EQ(e.opnAccess(1)->text(), " &8 bit");
            EXPECT_EQ(e.opnAccess(0)->isEnabled(), c.wordAccess);
            EXPECT_EQ(e.opnAccess(0)->isChecked(), c.wordAccess);
            EXPECT_EQ(e.opnAccess(1)->isChecked(), !c.wordAccess);
            HexEntryField* field = e.txtWriteData();
            EXPECT_EQ(field->objectName(), "txtWriteData");
            EXPECT_EQ(field->text(), c.value);
            // Four hex digits for a word, two for a byte.
            EXPECT_EQ(field->maxLength(), c.wordAccess ? 4 : 2);
            EXPECT_EQ(field->geometry(), c.wordAccess ? QRect(px(2220), px(540), px(610), px(330))
                                                      : QRect(px(2490), px(540), px(370), px(330)));
            EXPECT_EQ(e.lblBitInd()->text(), c.wordAccess ? "bit 15----0" : "bit 7--0");
            EXPECT_TRUE(field->hasFocus());
            // Only the first digit is selected on opening, so typing starts at the left of the
            // value shown.
            EXPECT_EQ(field->selectionStart(), 0);
            EXPECT_EQ(field->selectedText().size(), 1);
            EXPECT_EQ(e.cmdAction(0)->text(), "Write");
            EXPECT_TRUE(e.cmdAction(0)->isDefault());
            EXPECT_TRUE(e.cmdAction(0)->font().bold());
            EXPECT_EQ(e.cmdAction(1)->text(), "Cancel");
            EXPECT_EQ(e.pfOwnerForm, w);
            EXPECT_EQ(e.piBaseAddress, w->baseAddress());
            // Clearing bit 0 gives the pair's left cell; for example, cell 1 gives 0, and cells 0
            // and 1 are checked.
            const int first = c.cell & ~1;
            for (const int i : {first, first + 1}) {
                const bool red = std::find(c.red.begin(), c.red.end(), i) != c.red.end();
                EXPECT_EQ(w->picture1()->isRed(i), red) << i;
                // An empty tag marks a cell red while the dialog is open; after a write the tag
                // holds a countdown, as AWriteIsShownRedAtOnce shows with "5".
                EXPECT_EQ(w->picture1()->tag(i), ""); // marked without a countdown
            }
        });
        EXPECT_TRUE(opened);
        // Cancel turned the pair black again.
        EXPECT_FALSE(w->picture1()->isRed(c.cell & ~1) || w->picture1()->isRed((c.cell & ~1) + 1));
        // Hidden, so the next case opens the window again for its own CPU type.
        w->hide();
    }
}

TEST_F(MemoryEditorTest, TheAccessOptionsSwitchWidthValueAndMarking)
{
    sim().chipMemory[0x010] = 0xCD;
    sim().chipMemory[0x011] = 0xAB;
    MemoryWindow* w = openDrawn(0, 0);
    const int cell = cellOf(0, 0x010); // the low byte: the pair's right cell
    ASSERT_EQ(cell % 2, 1);
    EXPECT_TRUE(doubleClickAndAnswer(w->picture1(), cell, [&](MemoryEditor& e) {
        // Switching to 8-bit on the low byte's cell keeps the address 010 and shows only that
        // byte, CD, marking its cell alone.
        QTest::mouseClick(e.opnAccess(1), Qt::LeftButton);
        EXPECT_EQ(e.txtWriteData()->text(), "CD");
        EXPECT_EQ(e.lblAdr()->text(), "010");
        EXPECT_EQ(e.txtWriteData()->maxLength(), 2);
        EXPECT_TRUE(e.txtWriteData()->hasFocus());
        EXPECT_FALSE(w->picture1()->isRed(cell - 1));
        EXPECT_TRUE(w->picture1()->isRed(cell));

        // The options' access keys.
        EXPECT_EQ(e.opnAccess(0)->shortcut(), QKeySequence(Qt::ALT | Qt::Key_6));
        EXPECT_EQ(e.opnAccess(1)->shortcut(), QKeySequence(Qt::ALT | Qt::Key_8));
        // Back to 16-bit, the field shows the whole word ABCD with the high byte first, and both
        // cells of the pair are marked again.
        QTest::mouseClick(e.opnAccess(0), Qt::LeftButton);
        EXPECT_TRUE(e.opnAccess(0)->isChecked());
        EXPECT_TRUE(e.txtWriteData()->hasFocus());
        EXPECT_EQ(e.txtWriteData()->text(), "ABCD");
        EXPECT_EQ(e.lblAdr()->text(), "010");
        EXPECT_TRUE(w->picture1()->isRed(cell - 1) && w->picture1()->isRed(cell));
    }));
}

TEST_F(MemoryEditorTest, WriteRules)
{
    // clang-format off
    const struct {
        const char* name;
        int cpuType;
        bool scanning;
        int window, address, access;
        // The bytes set before the write and the bytes expected after it are chipMemory indices.
        // On a big-endian bus a CPU address reaches the index with its low bit flipped: the 500H
        // case lands at 0x501, and CPU address 0 hits the protected upper byte at 0x001.
        Bytes before;
        // In HPR's upper byte, 0x10 is the protect enable and 0x01 the busy bit. Parking sets
        // 0x01, a word write clears it, and a byte write drops every bit but 0x10, as 0xF1 turning
        // into 0x10 shows.
        std::uint8_t hprHigh;
        QString typed;
        Bytes after;
        std::uint8_t hprAfter;
        QString message;
    } cases[] = {
        {"word, control upper byte differs while scanning", 0, true, 0, 0x000, 0, {{0x001, 0x05}}, 0x00,
         "1234", {{0x000, 0x34}, {0x001, 0x05}}, 0x00, kProtectMessage},
        {"word, control upper byte typed as stored", 0, true, 0, 0x000, 0, {{0x001, 0x05}}, 0x00,
         "0534", {{0x000, 0x34}, {0x001, 0x05}}, 0x00, ""},
        {"word, control word, no scan", 0, false, 0, 0x000, 0, {{0x001, 0x05}}, 0x00, "1234",
         {{0x000, 0x34}, {0x001, 0x12}}, 0x00, ""},
        {"word, DO while scanning", 2, true, 0, 0x080, 0, {}, 0x00, "1234",
         {{0x080, 0x34}, {0x081, 0x12}}, 0x00, ""},
        {"word, lower-case digits", 0, false, 2, 0x57E, 0, {}, 0x00, "beef",
         {{0x57E, 0xEF}, {0x57F, 0xBE}}, 0x00, ""},
        {"word never parks and clears the busy bit", 0, false, 0, 0x100, 0, {}, 0x11, "1234",
         {{0x100, 0x34}, {0x101, 0x12}}, 0x10, ""},
        {"byte, control upper byte while scanning", 0, true, 0, 0x001, 1, {{0x001, 0x05}}, 0x00, "12",
         {{0x001, 0x05}}, 0x00, kProtectMessage},
        {"byte, control upper byte unchanged while scanning", 0, true, 0, 0x001, 1, {{0x001, 0x05}},
         0x00, "05", {{0x001, 0x05}}, 0x00, ""},
        {"byte, control lower byte while scanning", 0, true, 0, 0x000, 1, {}, 0x00, "12",
         {{0x000, 0x12}}, 0x00, ""},
        {"byte, big-endian control upper byte while scanning", 2, true, 0, 0x000, 1, {{0x001, 0x05}},
         0x00, "12", {{0x001, 0x05}, {0x000, 0x00}}, 0x00, kProtectMessage},
        {"byte on a 16-bit bus never parks", 0, false, 0, 0x101, 1, {}, 0x10, "12", {{0x101, 0x12}},
         0x10, ""},
        {"8-bit bus, written directly", 1, false, 0, 0x101, 1, {}, 0x00, "12", {{0x101, 0x12}}, 0x00,
         ""},
        {"8-bit bus, protect on: parked", 1, false, 0, 0x101, 1, {}, 0x10, "12", {{0x101, 0x00}}, 0x11,
         kParkedMessage},
        {"8-bit bus, 4FFH parked", 1, false, 1, 0x4FF, 1, {}, 0x10, "12", {{0x4FF, 0x00}}, 0x11,
         kParkedMessage},
        {"8-bit bus, 07FH outside the range", 1, false, 0, 0x07F, 1, {}, 0x10, "12", {{0x07F, 0x12}},
         0x10, ""},
        {"8-bit bus, 500H outside the range", 3, false, 2, 0x500, 1, {}, 0x10, "12", {{0x501, 0x12}},
         0x10, ""},
        {"HPR's upper byte keeps only its enable bit", 0, false, 0, 0x100, 1, {}, 0xF1, "12",
         {{0x100, 0x12}}, 0x10, ""},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Simulator& s = sim();
        s.chipMemory.fill(0);
        // Each case starts from zeroed memory and a fresh engine state, so one case's parked byte
        // cannot carry over into the next.
        s.state = EngineState{};
        for (const auto& [index, value] : c.before)
            s.chipMemory[static_cast<std::size_t>(index)] = value;
        s.chipMemory[kHprHigh] = c.hprHigh;
        // A busy bit that is already set stands for a byte parked before, so the high buffer is
        // marked full to match it.
        if (c.hprHigh & 1)
            s.state.writeBufHighFull = true; // a byte parked before
        // 0x77 is never typed, so a parked write shows by replacing it with the typed 0x12.
        s.state.writeBufHigh = 0x77;
        openDrawn(c.window, c.cpuType);
        setScanning(c.scanning);
        writeThroughDialog(c.window, c.address, c.access, c.typed);
        expectBytes(c.after);
        EXPECT_EQ(s.chipMemory[kHprHigh], c.hprAfter);
        // Only the parked message means a byte was parked; the low buffer is never filled by these
        // cases.
        const bool parked = c.message == kParkedMessage;
        EXPECT_EQ(s.state.writeBufHighFull, parked);
        EXPECT_FALSE(s.state.writeBufLowFull);
        if (parked) {
            EXPECT_EQ(s.state.writeBufHigh, 0x12);
        }
        EXPECT_EQ(popupText(), c.message);
        if (!c.message.isEmpty()) {
            // At the dialog's corner, after the dialog hid.
            EXPECT_FALSE(monitor().memoryEditor()->isVisible());
            // The popup belongs to the dialog, which is already hidden when the popup is shown.
            EXPECT_EQ(programWindows().services().popupIfExists()->parentWidget(),
                      monitor().memoryEditor());
        }
        // No byte but the named ones changed.
        for (int i = 0; i < addr::SCR; ++i) {
            // Bytes in the case's before list count as named too, since they hold their set values
            // and not 0.
            const bool named = std::any_of(c.after.begin(), c.after.end(),
                                           [i](const auto& b) { return b.first == i; }) ||
                               std::any_of(c.before.begin(), c.before.end(),
                                           [i](const auto& b) { return b.first == i; });
            if (!named) {
                ASSERT_EQ(s.chipMemory[static_cast<std::size_t>(i)], 0) << std::hex << i;
            }
        }
        monitor().memoryWindow(c.window)->hide();
    }
}

TEST_F(MemoryEditorTest, AWriteIsShownRedAtOnce)
{
    MemoryWindow* w = openDrawn(0, 0);
    writeThroughDialog(0, 0x084, 0, "BEEF");
    const int high = w->dataLabelIndex(0x085);
    const int low = w->dataLabelIndex(0x084);
    EXPECT_EQ(w->picture1()->caption(high), "BE");
    EXPECT_EQ(w->picture1()->caption(low), "EF");
    EXPECT_TRUE(w->picture1()->isRed(high) && w->picture1()->isRed(low));
    EXPECT_EQ(w->picture1()->tag(high), "5");
}

TEST_F(MemoryEditorTest, HazardProtectParksAndFlushesOnAnEightBitBus)
{
    Simulator& s = sim();
    struct Step {
        int window, address;
        QString typed;
        bool parked;
    };
    // clang-format off
    const struct {
        const char* name;
        int cpuType;
        std::vector<Step> steps;
        // HPR's upper byte set before step k + 1 (0xFF: as the steps left it)
        std::vector<std::uint8_t> hprBetween;
        Bytes after;
    } cases[] = {
        {"parked high byte joins the next write of its word", 1,
         {{0, 0x101, "12", true}, {0, 0x100, "34", false}}, {0xFF}, {{0x100, 0x34}, {0x101, 0x12}}},
        {"parked byte lands in the word of the second write", 1,
         {{0, 0x101, "12", true}, {1, 0x201, "34", false}}, {0xFF},
         {{0x201, 0x12}, {0x101, 0x00}, {0x200, 0x00}}},
        {"big-endian: the cell of 100H fills the high half", 3,
         {{0, 0x100, "12", true}, {0, 0x101, "34", false}}, {0xFF}, {{0x101, 0x12}, {0x100, 0x34}}},
        // After a Center-Board reset (busy bit cleared, the buffer kept) and
        // protection switched on again, a second byte is parked beside the
        // first and the next write flushes both.
        {"two parked halves flush together", 1,
         {{0, 0x101, "12", true}, {1, 0x200, "34", true}, {1, 0x300, "56", false}}, {0x10, 0xFF},
         {{0x300, 0x34}, {0x301, 0x12}, {0x101, 0x00}, {0x200, 0x00}}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        s.chipMemory.fill(0);
        s.state = EngineState{};
        // Protection is on from the start of every case, so the first byte written in each case is
        // parked.
        s.chipMemory[kHprHigh] = 0x10;
        for (std::size_t k = 0; k < c.steps.size(); ++k) {
            const Step& step = c.steps[k];
            SCOPED_TRACE(k);
            if (k > 0 && c.hprBetween[k - 1] != 0xFF)
                s.chipMemory[kHprHigh] = c.hprBetween[k - 1];
            openDrawn(step.window, c.cpuType);
            writeThroughDialog(step.window, step.address, 1, step.typed);
            EXPECT_EQ(popupText(), step.parked ? kParkedMessage : QString());
            // The busy bit is set exactly while a byte waits in the buffer, and is cleared by the
            // write that flushes it.
            EXPECT_EQ(s.chipMemory[kHprHigh], step.parked ? 0x11 : 0x10);
        }
        expectBytes(c.after);
        EXPECT_FALSE(s.state.writeBufHighFull || s.state.writeBufLowFull);
    }
}

TEST_F(MemoryEditorTest, AWordWriteDiscardsAParkedByte)
{
    Simulator& s = sim();
    s.chipMemory[kHprHigh] = 0x10;
    openDrawn(0, 1);
    writeThroughDialog(0, 0x101, 1, "12");
    ASSERT_TRUE(s.state.writeBufHighFull);
    // The bus type turns 16-bit; the next write is a word.
    s.settings.cpuType = 0;
    // The dump windows are set up again for the 16-bit bus before window 1 is opened and written
    // as a word.
    monitor().setDumpWindowMode(-1);
    monitor().openMemoryWindow(1);
    writeThroughDialog(1, 0x200, 0, "5678");
    // The parked 0x12 never reaches 0x101 or the word: a word write drops it, clears the busy bit
    // and shows no message.
    expectBytes({{0x200, 0x78}, {0x201, 0x56}, {0x101, 0x00}});
    EXPECT_FALSE(s.state.writeBufHighFull);
    EXPECT_EQ(s.chipMemory[kHprHigh], 0x10);
    EXPECT_EQ(popupText(), "");
}

TEST_F(MemoryEditorTest, CancelEscAndEnter)
{
    Simulator& s = sim();
    s.chipMemory[0x102] = 0x22;
    // The busy bit is set and a low byte of 0x44 waits in the buffer. Cancel and Esc must leave
    // all three, and the cell's marking, as they were.
    s.chipMemory[kHprHigh] = 0x11;
    s.state.writeBufLowFull = true;
    s.state.writeBufLow = 0x44;
    MemoryWindow* w = openDrawn(0, 1);
    const int cell = w->dataLabelIndex(0x102);
    const auto unchanged = [&] {
        EXPECT_EQ(s.chipMemory[0x102], 0x22);
        EXPECT_EQ(s.chipMemory[kHprHigh], 0x11);
        EXPECT_TRUE(s.state.writeBufLowFull);
        // cell ^ 1 is the other cell of the same pair.
        EXPECT_FALSE(w->picture1()->isRed(cell) || w->picture1()->isRed(cell ^ 1));
    };

    EXPECT_TRUE(doubleClickAndAnswer(w->picture1(), cell, [&](MemoryEditor& e) {
        QTest::keyClicks(e.txtWriteData(), "99");
        // Button 1 is "Cancel".
        QTest::mouseClick(e.cmdAction(1), Qt::LeftButton);
        EXPECT_FALSE(e.isVisible());
    }));
    unchanged();

    EXPECT_TRUE(doubleClickAndAnswer(w->picture1(), cell, [&](MemoryEditor& e) {
        QTest::keyClicks(e.txtWriteData(), "99");
        QTest::keyClick(e.txtWriteData(), Qt::Key_Escape);
        EXPECT_FALSE(e.isVisible());
    }));
    unchanged();

    // Enter writes: the busy bit is set, so the byte is written and the
    // parked low byte joins it.
    EXPECT_TRUE(doubleClickAndAnswer(w->picture1(), cell, [&](MemoryEditor& e) {
        EXPECT_EQ(e.txtWriteData()->text(), "22"); // the value read at activation
        QTest::keyClicks(e.txtWriteData(), "99");
        QTest::keyClick(e.txtWriteData(), Qt::Key_Return);
        EXPECT_FALSE(e.isVisible());
    }));
    // The typed 99 does not survive: the parked low byte 0x44 takes its place, the buffer empties
    // and the busy bit clears.
    EXPECT_EQ(s.chipMemory[0x102], 0x44);
    EXPECT_FALSE(s.state.writeBufLowFull);
    EXPECT_EQ(s.chipMemory[kHprHigh], 0x10);
}

TEST_F(MemoryEditorTest, AShortenedTextReadsAsItsLeadingDigits)
{
    openDrawn(0, 0);
    const bool opened = doubleClickAndAnswer(hexCells(0), cellOf(0, 0x090), [](MemoryEditor& e) {
        HexEntryField* field = e.txtWriteData();
        // What the mouse and the context menu can do: select all, delete,
        // then a digit typed into the empty field.
        field->selectAll();
        field->del();
        QTest::keyClick(field, 'A');
        ASSERT_EQ(field->text(), "A");
        QTest::mouseClick(e.cmdAction(0), Qt::LeftButton);
    });
    ASSERT_TRUE(opened);
    // After the field is cut down to the single digit "A", the 16-bit write stores 0x0A in the
    // high byte at 0x091 and 0x00 in the low byte at 0x090.
    expectBytes({{0x090, 0x00}, {0x091, 0x0A}});
}

} // namespace
} // namespace korvid::test
