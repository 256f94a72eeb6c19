// The memory dump windows frmDumpCDIO, frmDumpC17 and frmDumpDRC driven the
// way a learner drives them: real mouse moves and double-clicks on the
// cells, the view buttons and the window selector, with the chip memory
// changed by hand in between and the fade timer's handler run directly.

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>

#include <array>
#include <cstdint>

#include "monitor/dump_selector.h"
#include "platform/qt/platform.h"
#include "winkit/bus_types.h"
#include "winkit/cursors.h"
#include "winkit/window_parts.h"

#include "monitor_test_support.h"
#include "shell/program_windows.h"

namespace korvid::test {
namespace {

// Builds the object name a control-array member carries, the array name with its index in
// brackets, so cells and labels can be looked up with findChild; for example ("lblData", 5) gives
// "lblData(5)".
QString name(const char* array, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

// Keeps only the low byte and writes it as two upper-case hex digits with a leading zero, so 0x05
// gives "05" and 0x1AB gives "AB", as the hex cells show a byte.
QString hex2(int value)
{
    return QStringLiteral("%1").arg(value & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

// Compares the cursor with cursor picture `image` pixel by pixel after converting both to ARGB32;
// a shape cursor such as the arrow fails at once because only a bitmap cursor can match.
bool showsCursorPicture(const QCursor& cursor, int image)
{
    return cursor.shape() == Qt::BitmapCursor &&
           cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32) ==
               cursorPicture(image).toImage().convertToFormat(QImage::Format_ARGB32);
}

// A different value for every chip memory index of the three windows.
std::uint8_t pattern(int index)
{
    // Works modulo 256, where 37 * 256 adds nothing, so the index / 256 term keeps index i and i +
    // 256 apart; index 0 gives 0x0B, 1 gives 0x30 and 256 gives 0x0C.
    return static_cast<std::uint8_t>(index * 37 + 11 + index / 256);
}

void fillPattern()
{
    // Covers every chip memory index below addr::SCR, enough for all three windows' ranges.
    for (int i = 0; i < addr::SCR; ++i)
        sim().chipMemory[static_cast<std::size_t>(i)] = pattern(i);
}

using MemoryWindowTest = MonitorTest;

// ---------------------------------------------------------------------------
// The family

TEST_F(MemoryWindowTest, TheThreeWindowsAsDesigned)
{
    // What one window must look like when first made; every Twips value is turned into pixels with
    // px before it is compared.
    struct Family {
        const char* name;
        const char* caption;
        int rows;
        const char* firstRow;
        const char* lastRow;
        std::vector<const char*> areas;
        int separators;
        std::uint32_t colour;
        int leftTwips, topTwips, panelTopTwips, panelHeightTwips;
    };
    // clang-format off
    const Family family[] = {
        {"frmDumpCDIO", "Memory dump - Control + DI + DO", 24, "00x", "17x", {"コントロール", "DO", "DI"}, 2,
         0xF0FFFF, 10070, 0, 540, 5355},
        {"frmDumpC17", "Memory dump - C1～C7", 56, "18x", "4Fx",
         {"C1", "C2", "C3", "C4", "C5", "C6", "C7"}, 6, 0xF6FFE9, 10950, 1300, 510, 11535},
        {"frmDumpDRC", "Memory dump - DRC", 8, "50x", "57x", {"DRC"}, 0, 0xFFF2FF, 2950, 3250, 540,
         2175},
    };
    // clang-format on
    const QString ruler[16] = {"-0", ".", ".", ".", ".", ".", ".", ".",
                               "8",  ".", ".", ".", ".", ".", ".", "F"};
    // The family rows must stand in the same order as the window indices monitor() uses.
    for (int n = 0; n < kMemoryWindowCount; ++n) {
        const Family& f = family[n];
        SCOPED_TRACE(f.name);
        // memoryWindow(n) hands back a hidden, newly made window when none exists yet, so every
        // check below sees the first layout.
        MemoryWindow* w = monitor().memoryWindow(n);
        EXPECT_EQ(w->objectName(), f.name);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(f.caption));
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(w->mdiArea(), programWindows().host().clientArea());
        // Created with the word layout: 240 twips right of its place.
        EXPECT_EQ(w->property("tag").toString(), "W");
        EXPECT_EQ(w->piMode, 1);
        // The word layout puts the window 240 twips right of its place, so frmDumpCDIO starts at
        // 10070 + 240 = 10310 twips.
        EXPECT_EQ(w->pos(), QPoint(px(f.leftTwips + 240), px(f.topTwips)));

        auto* hex = w->findChild<DumpGrid*>("Picture1");
        auto* ascii = w->findChild<DumpGrid*>("Picture2");
        ASSERT_TRUE(hex && ascii);
        EXPECT_EQ(hex, w->picture1());
        // Sixteen cells per row, so frmDumpCDIO's 24 rows give 384 cells in each panel.
        EXPECT_EQ(hex->cellCount(), 16 * f.rows);
        EXPECT_EQ(ascii->cellCount(), 16 * f.rows);
        EXPECT_EQ(hex->geometry(),
                  QRect(px(300), px(f.panelTopTwips), px(4545), px(f.panelHeightTwips)));
        EXPECT_EQ(ascii->geometry(),
                  QRect(px(4890), px(f.panelTopTwips), px(2085), px(f.panelHeightTwips)));
        EXPECT_EQ(hex->background(), platform::bgrColor(f.colour));
        EXPECT_EQ(ascii->background(), platform::bgrColor(f.colour));
        // Checks the first cell and the last one, 16 * rows - 1; nothing has been drawn yet, so
        // each shows a zero byte in black with no fade count.
        for (const int i : {0, 16 * f.rows - 1}) {
            EXPECT_EQ(hex->caption(i), "00");
            EXPECT_EQ(ascii->caption(i), ".");
            EXPECT_EQ(hex->tag(i), "");
            EXPECT_EQ(hex->colour(i), 0u);
            EXPECT_EQ(hex->cellRect(i).size(), QSize(px(210), px(195)));
            EXPECT_EQ(ascii->cellRect(i).size(), QSize(px(105), px(195)));
        }
        // Rows start 555 twips into the panel and are 195 twips high, so cell 16, the first of the
        // second row, has its top at 750 twips.
        EXPECT_EQ(hex->cellRect(16).top(), px(555 + 195));
        // Cell 17 is row 1, column 1; ASCII columns are 105 twips wide from 165, so its left edge
        // is at 270 twips.
        EXPECT_EQ(ascii->cellRect(17).left(), px(165 + 105));
        EXPECT_TRUE(showsCursorPicture(hex->cellCursor(), 2));
        EXPECT_TRUE(showsCursorPicture(ascii->cellCursor(), 2));
        // Every cell has a widget of that name with that cursor.
        for (const char* array : {"lblData", "lblASC"}) {
            for (const int i : {0, 16 * f.rows - 1}) {
                const auto* cell = w->findChild<QWidget*>(name(array, i));
                ASSERT_NE(cell, nullptr) << array << i;
                EXPECT_TRUE(showsCursorPicture(cell->cursor(), 2));
            }
            // The index one past the last cell must have no widget, so each array has exactly one
            // widget per cell.
            EXPECT_EQ(w->findChild<QWidget*>(name(array, 16 * f.rows)), nullptr);
        }

        EXPECT_EQ(w->findChild<QLabel*>("lblTitle")->text(), "adr.");
        EXPECT_EQ(w->findChild<QLabel*>("Label1")->text(), "Ascii Dump");
        ASSERT_EQ(w->findChild<QLabel*>(name("lblAdr", 0)), w->lblAdr(0));
        EXPECT_EQ(w->lblAdr(0)->text(), f.firstRow);
        EXPECT_EQ(w->lblAdr(f.rows - 1)->text(), f.lastRow);
        // lblAdr answers nullptr past the last row rather than a label of another window.
        EXPECT_EQ(w->lblAdr(f.rows), nullptr);
        EXPECT_EQ(w->lblAdr(0)->parentWidget(), hex);
        for (int c = 0; c < 16; ++c) {
            EXPECT_EQ(w->findChild<QLabel*>(name("lblOff", c))->parentWidget(), hex);
            // The second half of lblOff, indices 16 to 31, is the ruler above the ASCII panel, not
            // the hex headers.
            EXPECT_EQ(w->findChild<QLabel*>(name("lblOff", 16 + c))->text(), ruler[c]);
        }
        // Runs one step past the last area so that the missing picInd at that index proves there
        // are no extra area markers.
        for (std::size_t k = 0; k <= f.areas.size(); ++k) {
            QWidget* area = w->findChild<QWidget*>(name("picInd", static_cast<int>(k)));
            if (k == f.areas.size()) {
                EXPECT_EQ(area, nullptr);
                break;
            }
            ASSERT_NE(area, nullptr);
            EXPECT_EQ(area->toolTip(), QString::fromUtf8(f.areas[k]));
            EXPECT_LT(area->x() + area->width(), hex->x()); // at the left edge
            // Each area covers 8 rows, 8 * 195 = 1560 twips, so area 1 starts 555 + 1560 = 2115
            // twips below the hex panel's top.
            EXPECT_EQ(area->y(), hex->y() + px(555 + 195 * 8 * static_cast<int>(k)));
        }
        // The separators lie on the area boundaries, j + 1 blocks down; the extra index must have
        // no line, as with the areas.
        for (int j = 0; j <= f.separators; ++j) {
            QWidget* line = w->findChild<QWidget*>(name("Line1", j));
            if (j == f.separators) {
                EXPECT_EQ(line, nullptr);
                break;
            }
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->palette().color(QPalette::Window), platform::bgrColor(0x808080));
            EXPECT_EQ(line->y(), hex->y() + px(555 + 195 * 8 * (j + 1)));
            EXPECT_EQ(line->x(), hex->x());
            EXPECT_EQ(line->x() + line->width(), ascii->x() + ascii->width()); // across both panels
        }
        for (int k = 0; k < 7; ++k) {
            EXPECT_EQ(w->findChild<QWidget*>(name("linLow", k)), w->linLow(k));
            EXPECT_EQ(w->findChild<QWidget*>(name("linHigh", k)), w->linHigh(k));
        }
        EXPECT_EQ(w->linLow(0)->geometry(), QRect(px(540), px(300) - 1, px(2340) - px(540), 2));
        EXPECT_EQ(w->linHigh(0)->geometry(), QRect(px(2520), px(300) - 1, px(4320) - px(2520), 2));

        EXPECT_EQ(w->findChild<QLabel*>("lblCPUType"), w->lblCPUType());
        EXPECT_EQ(w->lblCPUType()->pos(), QPoint(px(2250), px(180)));
        EXPECT_TRUE(w->lblCPUType()->font().bold());
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(w->findChild<QPushButton*>(name("cmbBit", i)), w->cmbBit(i));
            EXPECT_EQ(w->cmbBit(i)->pos(), QPoint(px(i == 0 ? 570 : 1320), px(30)));
        }
        EXPECT_EQ(w->chkTopMost()->objectName(), "chkTopMost");
        EXPECT_EQ(w->chkTopMost()->text(), "常に手前に表示");
        EXPECT_FALSE(w->chkTopMost()->isChecked());
        EXPECT_EQ(w->lblPointAddress()->text(), " Pointing Address = ---- ------ : --");
        EXPECT_EQ(w->lblPointSA()->text(), " Pointing SA = --- ----");
        // The pointing lines below the panels, inside the window.
        EXPECT_GT(w->lblPointAddress()->y(), hex->y() + hex->height());
        // The pointing lines must fit inside the client area, and the ASCII panel must not run
        // past its right side.
        EXPECT_LE(w->lblPointSA()->geometry().bottom(), w->client()->height());
        EXPECT_LE(ascii->geometry().right(), w->client()->width());

        EXPECT_EQ(w->findChild<QTimer*>("timColor"), w->timColor());
        EXPECT_EQ(w->timColor()->parent(), w);
        // The fade timer runs from creation with a one-second period; the tests call its handler
        // directly instead of waiting for it.
        EXPECT_EQ(w->timColor()->interval(), 1000);
        EXPECT_TRUE(w->timColor()->isActive());
    }
}

TEST_F(MemoryWindowTest, TheTitleBarCloseDestroysAndTheNextUseCreatesAfresh)
{
    // Bus type 1 opens the window in the byte view, tag "B"; the top-most box is then checked so
    // the test can see that the new window does not inherit it.
    MemoryWindow* w = openDrawn(1, 1);
    ASSERT_EQ(w->property("tag").toString(), "B");
    w->chkTopMost()->setChecked(true);
    QPointer<MemoryWindow> old = w;
    // Closing through the title bar removes the window from the set at once; the object itself
    // goes only through a deferred delete.
    w->close();
    EXPECT_FALSE(monitor().memoryWindowIfExists(1));
    // Runs the pending deferred deletes so the QPointer can show the old window is really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    // Asking for the window again makes a fresh one, hidden, in the word layout and with the box
    // unchecked.
    MemoryWindow* fresh = monitor().memoryWindow(1);
    EXPECT_FALSE(fresh->isVisible());
    EXPECT_EQ(fresh->property("tag").toString(), "W");
    EXPECT_FALSE(fresh->chkTopMost()->isChecked());
}

TEST_F(MemoryWindowTest, ActivationHidesTheWindowSelector)
{
    // The selector the main window's tool label opens: the program's.
    useProgramWindows();
    MemoryWindow* drc = openDrawn(2, 0);
    openDrawn(0, 0);
    // The main window's memory tool label is what opens the window selector, so this test uses the
    // program's set rather than the fixture's.
    programWindows().mainWindow()->lblMemoryWindow_Click();
    ASSERT_TRUE(monitor().dumpSelectorShown());
    // Activating a memory window's sub-window is enough to hide the selector; no click on the
    // selector is needed.
    programWindows().host().clientArea()->setActiveSubWindow(drc);
    EXPECT_FALSE(monitor().dumpSelectorShown());
}

// ---------------------------------------------------------------------------
// Cell addressing

TEST_F(MemoryWindowTest, CellsShowTheChipAsTheHostCPUSeesItOnEveryBusType)
{
    fillPattern();
    for (int n = 0; n < kMemoryWindowCount; ++n)
        openDrawn(n, 0);
    for (int cpuType = 0; cpuType < 4; ++cpuType) {
        SCOPED_TRACE(cpuType);
        sim().settings.cpuType = static_cast<std::int16_t>(cpuType);
        // Mode -1 lays every window out again for the bus type now set and redraws it, as happens
        // when a new bus type is committed.
        monitor().setDumpWindowMode(-1); // as a committed bus type does
        const bool big = isBigEndianBus(cpuType);
        for (int n = 0; n < kMemoryWindowCount; ++n) {
            MemoryWindow* w = monitor().memoryWindow(n);
            const int base = w->baseAddress();
            for (int i = 0; i < hexCells(n)->cellCount(); ++i) {
                // On a little-endian bus each row runs from column F on the left down to 0, and on
                // a big-endian bus from 0 up to F; for example, cell 0 of frmDumpCDIO on bus type
                // 0 is address 00FH.
                const int expected = base + 16 * (i / 16) + (big ? i % 16 : 15 - i % 16);
                const int address = w->cellAddress(i);
                ASSERT_EQ(address, expected) << "window " << n << " cell " << i;
                // On a big-endian bus a cell shows the chip byte at address ^ 1, swapping the two
                // bytes of every word, so address 000H shows index 001H.
                const int index = big ? address ^ 1 : address;
                ASSERT_EQ(hexCells(n)->caption(i), hex2(pattern(index))) << "cell " << i;
                // dataLabelIndex is the reverse mapping: from a chip index's offset in the
                // window's range back to the cell that shows it.
                ASSERT_EQ(w->dataLabelIndex(index - base), i);
                const std::uint8_t b = pattern(index);
                // Only 0x20 to 0x7E show as characters; every other byte shows a dot.
                ASSERT_EQ(asciiCells(n)->caption(i),
                          b >= 0x20 && b < 0x7F ? QString(QChar(b)) : ".");
            }
        }
    }

    // The examples: CPU address and the chip memory index its cell shows.
    // clang-format off
    const struct {
        // For example, bus type 3, window 1, cell 1 is column 1 of the first row at 180H, so
        // address 181H, and big-endian shows index 180H.
        int cpuType, window, cell, address, index;
    } examples[] = {
        {0, 0, 0, 0x00F, 0x00F}, // little-endian: F down to 0 from the left
        {0, 0, 15, 0x000, 0x000},  {1, 0, 0, 0x00F, 0x00F},
        {2, 0, 0, 0x000, 0x001}, // big-endian: 0 up to F, bit 0 turned over
        {3, 1, 1, 0x181, 0x180},   {0, 2, 112, 0x57F, 0x57F},
        {2, 2, 127, 0x57F, 0x57E},
    };
    // clang-format on
    for (const auto& e : examples) {
        SCOPED_TRACE(e.cell);
        sim().settings.cpuType = static_cast<std::int16_t>(e.cpuType);
        monitor().setDumpWindowMode(-1);
        MemoryWindow* w = monitor().memoryWindow(e.window);
        EXPECT_EQ(w->cellAddress(e.cell), e.address);
        EXPECT_EQ(hexCells(e.window)->caption(e.cell), hex2(pattern(e.index)));
        EXPECT_EQ(w->dataLabelIndex(e.index - w->baseAddress()), e.cell);
    }
}

TEST_F(MemoryWindowTest, PointingLinesFollowTheMouse)
{
    Simulator& s = sim();
    // A distinct byte for each case's chip index, so the value after the colon proves which index
    // the line read.
    s.chipMemory[0x00F] = 0x5A;
    s.chipMemory[0x102] = 0x3F;
    s.chipMemory[0x57E] = 0xC4;
    s.chipMemory[0x180] = 0x07;
    // clang-format off
    const struct {
        const char* name;
        int cpuType, window;
        bool ascii;
        int cell;
        QString address, sa;
    } cases[] = {
        {"leftmost little-endian", 0, 0, false, 0, " Pointing Address = 00FH (  15) : 5A",
         " Pointing SA = 07H  ( 7)"},
        {"ASCII cell of 102H", 0, 0, true, 16 * 16 + 13, " Pointing Address = 102H ( 258) : 3F",
         " Pointing SA = 01H  ( 1)"},
        {"last DRC cell", 2, 2, false, 127, " Pointing Address = 57FH (1407) : C4",
         " Pointing SA = 3FH  (63)"},
        {"big-endian 181H", 3, 1, false, 1, " Pointing Address = 181H ( 385) : 07",
         " Pointing SA = 00H  ( 0)"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryWindow* w = openDrawn(c.window, c.cpuType);
        DumpGrid* panel = c.ascii ? w->picture2() : w->picture1();
        moveTo(panel, centre(panel, c.cell));
        EXPECT_EQ(w->lblPointAddress()->text(), c.address);
        EXPECT_EQ(w->lblPointSA()->text(), c.sa);
        EXPECT_TRUE(showsCursorPicture(panel->cursor(), 2));
        // The panel's ground between and beside the cells gives the
        // placeholders back, and the arrow.
        moveTo(panel, QPoint(2, 2));
        EXPECT_EQ(w->lblPointAddress()->text(), " Pointing Address = ---- ------ : --");
        EXPECT_EQ(w->lblPointSA()->text(), " Pointing SA = --- ----");
        EXPECT_EQ(panel->cursor().shape(), Qt::ArrowCursor);
    }
    // Over a row caption the mouse reaches the panel too.
    MemoryWindow* w = monitor().memoryWindow(0);
    // First point at a cell, so that the pointing lines hold real text before the move onto the
    // caption.
    moveTo(w->picture1(), centre(w->picture1(), 5));
    // The row caption is a child of the hex panel; the move over it must still reach the panel and
    // clear the lines.
    moveTo(w->picture1(), w->lblAdr(3)->geometry().center());
    EXPECT_EQ(w->lblPointSA()->text(), " Pointing SA = --- ----");
}

// ---------------------------------------------------------------------------
// Layouts

const std::array<int, 16> kByteColumns = {510,  765,  1020, 1275, 1530, 1785, 2040, 2295,
                                          2610, 2865, 3120, 3375, 3630, 3885, 4140, 4395};
// Word columns come in pairs 210 twips apart, one cell's width, so the two bytes of a word touch
// (510 then 720); byte columns are 255 apart with a further 60-twip gap before column 8.
const std::array<int, 16> kWordColumns = {510,  720,  990,  1200, 1470, 1680, 1950, 2160,
                                          2490, 2700, 2970, 3180, 3450, 3660, 3930, 4140};

// The sixteen hex column headers, left to right, as the window shows them.
QStringList headers(const MemoryWindow* w)
{
    QStringList texts;
    for (int c = 0; c < 16; ++c)
        texts << w->lblOff(c)->text();
    return texts;
}

// Checks the whole column layout of one view and the window widths that go with it, for either
// byte order.
void expectView(const MemoryWindow* w, bool wordView, bool bigEndian)
{
    SCOPED_TRACE(wordView ? "word view" : "byte view");
    const std::array<int, 16>& columns = wordView ? kWordColumns : kByteColumns;
    EXPECT_EQ(w->property("tag").toString(), wordView ? "W" : "B");
    QStringList expected;
    for (int c = 0; c < 16; ++c) {
        EXPECT_EQ(w->picture1()->columnLeft(c), px(columns[static_cast<std::size_t>(c)])) << c;
        EXPECT_EQ(w->lblOff(c)->x(), px(columns[static_cast<std::size_t>(c)])) << c;
        // In the word view the second byte of each word is marked with ',' instead of '-';
        // little-endian word headers therefore begin "-F", ",E".
        const QChar mark = !wordView || c % 2 == 0 ? '-' : ',';
        expected << QString(mark) + QString::number(bigEndian ? c : 15 - c, 16).toUpper();
        // The cells of every row stand under their header, their widgets
        // on them.
        EXPECT_EQ(w->picture1()->cellRect(16 * 5 + c).left(), w->lblOff(c)->x());
        for (const DumpGrid* panel : {w->picture1(), w->picture2()}) {
            const char* array = panel == w->picture1() ? "lblData" : "lblASC";
            const auto* cell = w->findChild<QWidget*>(name(array, 16 * 5 + c));
            ASSERT_NE(cell, nullptr);
            // Compares in window coordinates, because the cell widgets and the panel's cell
            // rectangles have different parents.
            EXPECT_EQ(QRect(cell->mapTo(w, QPoint()), cell->size()),
                      panel->cellRect(16 * 5 + c).translated(panel->mapTo(w, QPoint())));
        }
    }
    EXPECT_EQ(headers(w), expected);
    // The byte view makes the hex panel 240 twips wider, moves the ASCII panel 270 twips right and
    // makes the client 240 twips wider, always 90 twips less than the window width listed.
    EXPECT_EQ(w->picture1()->width(), px(wordView ? 4545 : 4785));
    EXPECT_EQ(w->picture2()->x(), px(wordView ? 4890 : 5160));
    EXPECT_EQ(w->client()->width(), px((wordView ? 7110 : 7350) - 90));
    if (wordView) {
        // The two bytes of a word touch.
        for (int c = 0; c < 16; c += 2)
            EXPECT_EQ(w->picture1()->cellRect(c).right() + 1,
                      w->picture1()->cellRect(c + 1).left());
    }
}

TEST_F(MemoryWindowTest, EachBusTypeGetsItsViewHeadersAndWedges)
{
    for (int cpuType = 0; cpuType < 4; ++cpuType) {
        SCOPED_TRACE(cpuType);
        // Destroying the window first makes every bus type a first opening, at the place that bus
        // type gives.
        monitor().destroyMemoryWindow(0);
        MemoryWindow* w = openDrawn(0, cpuType);
        const bool big = isBigEndianBus(cpuType);
        // Only an eight-bit bus gets the byte view; both 16-bit buses keep the word view with
        // piMode 1.
        const bool word = !isEightBitBus(cpuType);
        EXPECT_EQ(w->piMode, word ? 1 : 0);
        expectView(w, word, big);
        EXPECT_EQ(w->lblCPUType()->text(), busTypeText(cpuType));
        // The first opening: at its place on a 16-bit bus, 240 twips to the
        // left of it in the byte view of an 8-bit bus.
        EXPECT_EQ(w->pos(), QPoint(px(word ? 10070 : 9830), 0));
        for (int k = 1; k <= 6; ++k) {
            const int low1 = big ? 1980 : 540 + 60 * k, low2 = big ? 2340 - 60 * k : 960;
            const int high1 = big ? 3960 : 2520 + 60 * k, high2 = big ? 4320 - 60 * k : 2940;
            const int top = px(300 - 15 * k) - 1;
            EXPECT_EQ(w->linLow(k)->geometry(), QRect(px(low1), top, px(low2) - px(low1), 2)) << k;
            EXPECT_EQ(w->linHigh(k)->geometry(), QRect(px(high1), top, px(high2) - px(high1), 2))
                << k;
        }
    }
}

TEST_F(MemoryWindowTest, ViewButtonsMoveTheWindowAndSelectingItAgainResetsTheView)
{
    MemoryWindow* w = openDrawn(0, 0);
    const QPoint place(px(10070), 0);
    ASSERT_EQ(w->pos(), place);
    const QRect frame = w->geometry();

    // The first view button selects the byte view, with headers in little-endian order for bus
    // type 0.
    QTest::mouseClick(w->cmbBit(0), Qt::LeftButton);
    EXPECT_EQ(w->piMode, 0);
    expectView(w, false, false);
    EXPECT_EQ(headers(w).mid(0, 3), (QStringList{"-F", "-E", "-D"}));
    // 240 twips to the left and 240 wider: the right edge stays.
    EXPECT_EQ(w->pos(), place - QPoint(px(240), 0));
    EXPECT_EQ(w->geometry().right(), frame.right());

    // Choosing the view that is already shown neither moves nor widens the window again.
    QTest::mouseClick(w->cmbBit(0), Qt::LeftButton); // again: nothing moves
    EXPECT_EQ(w->pos(), place - QPoint(px(240), 0));

    QTest::mouseClick(w->cmbBit(1), Qt::LeftButton);
    EXPECT_EQ(w->piMode, 1);
    expectView(w, true, false);
    EXPECT_EQ(w->pos(), place);

    QTest::mouseClick(w->cmbBit(0), Qt::LeftButton);
    // Choosing the window from the selector puts back the view of the bus type, word for bus type
    // 0, whatever button was pressed.
    monitor().dumpSelector()->cmdAREA_Click(0); // reselected from the selector
    EXPECT_EQ(w->piMode, 1);
    expectView(w, true, false);
    EXPECT_EQ(headers(w).mid(0, 4), (QStringList{"-F", ",E", "-D", ",C"}));
    EXPECT_EQ(w->pos(), place);
}

TEST_F(MemoryWindowTest, ReopenedOnAnEightBitBusItComesBackAtItsPlace)
{
    MemoryWindow* w = openDrawn(0, 1);
    EXPECT_EQ(w->pos().x(), px(9830));
    // Area button 4 closes all the memory windows by hiding them; a hidden window keeps its byte
    // view tag "B".
    monitor().dumpSelector()->cmdAREA_Click(4); // "Window All Close"
    ASSERT_FALSE(w->isVisible());
    EXPECT_EQ(w->property("tag").toString(), "B");
    monitor().dumpSelector()->cmdAREA_Click(0);
    EXPECT_TRUE(w->isVisible());
    // Coming back from the selector, the window stands at its place, 10070 twips, although the bus
    // is still eight-bit.
    EXPECT_EQ(w->pos().x(), px(10070));
    expectView(w, false, false);
    // Opening a window that is already shown leaves it where it is.
    monitor().openMemoryWindow(0); // already shown: stays
    EXPECT_EQ(w->pos().x(), px(10070));
}

TEST_F(MemoryWindowTest, AHiddenWindowKeepsItsLayoutUntilItOpens)
{
    MemoryWindow* w = openDrawn(2, 0);
    w->hide();
    sim().settings.cpuType = 3;
    monitor().setDumpWindowMode(-1);
    // While the window is hidden, a new bus type changes piMode at once but leaves the columns,
    // headers and bus label as they were.
    EXPECT_EQ(w->piMode, 0);    // the view follows
    expectView(w, true, false); // the layout waits
    EXPECT_EQ(w->lblCPUType()->text(), busTypeText(0));
    // Only opening the window brings its layout and label up to date with bus type 3.
    monitor().openMemoryWindow(2);
    expectView(w, false, true);
    EXPECT_EQ(w->lblCPUType()->text(), busTypeText(3));
}

// ---------------------------------------------------------------------------
// Changed bytes

TEST_F(MemoryWindowTest, ChangedBytesTurnRedAndFadeAfterFiveTicks)
{
    Simulator& s = sim();
    MemoryWindow* w = openDrawn(0, 0);
    DumpGrid* hex = w->picture1();
    DumpGrid* ascii = w->picture2();
    // Offset 105H falls in row 16, and little-endian puts column 5 at position 15 - 5 = 10, which
    // is cell 266.
    const int cell = w->dataLabelIndex(0x105);
    ASSERT_EQ(cell, 16 * 16 + 10);

    s.chipMemory[0x105] = 0x41;
    monitor().refreshAllMemoryWindows();
    EXPECT_EQ(hex->caption(cell), "41");
    EXPECT_EQ(ascii->caption(cell), "A");
    // Colour 0x0000FF is the red that isRed reports, set on both panels.
    EXPECT_EQ(hex->colour(cell), 0x0000FFu);
    EXPECT_EQ(ascii->colour(cell), 0x0000FFu);
    // The tag counts the fade ticks still to run; a change starts it at 5.
    EXPECT_EQ(hex->tag(cell), "5");
    // The drawn value goes into chipMemoryShown, so the next refresh compares against it and does
    // not mark the byte again.
    EXPECT_EQ(s.chipMemoryShown[0x105], 0x41);
    for (int i = 0; i < hex->cellCount(); ++i) {
        if (i != cell) {
            ASSERT_FALSE(hex->isRed(i) || ascii->isRed(i) || !hex->tag(i).isEmpty()) << i;
        }
    }

    // Ticks 1 to 4 count the tag down to 1 and leave both cells red.
    for (int tick = 1; tick <= 4; ++tick) {
        w->timColor_Timer();
        EXPECT_EQ(hex->tag(cell), QString::number(5 - tick));
        EXPECT_TRUE(hex->isRed(cell) && ascii->isRed(cell));
    }
    // The fifth tick reaches 0 and turns both cells black again.
    w->timColor_Timer();
    EXPECT_EQ(hex->tag(cell), "0");
    EXPECT_EQ(hex->colour(cell), 0u);
    EXPECT_EQ(ascii->colour(cell), 0u);
    // A tick on a cell already at 0 leaves it at 0.
    w->timColor_Timer();
    EXPECT_EQ(hex->tag(cell), "0");

    // A byte that changes again while red starts again at five.
    s.chipMemory[0x105] = 0x42;
    monitor().refreshAllMemoryWindows();
    w->timColor_Timer();
    w->timColor_Timer();
    // The byte changes again after two ticks, at tag 3; the refresh starts the count again at 5.
    s.chipMemory[0x105] = 0x43;
    monitor().refreshAllMemoryWindows();
    EXPECT_EQ(hex->tag(cell), "5");

    // A redraw in full keeps unchanged bytes black and marks a changed one.
    for (int tick = 0; tick < 5; ++tick)
        w->timColor_Timer();
    s.chipMemory[0x00F] = 0x99;
    // A full redraw compares with chipMemoryShown as well: 105H has not changed since it was drawn
    // and stays black, while 00FH, in cell 0 on a little-endian bus, turns red with a full count.
    monitor().setDumpWindowMode(-1);
    EXPECT_FALSE(hex->isRed(cell));
    EXPECT_EQ(hex->caption(cell), "43");
    EXPECT_TRUE(hex->isRed(0));
    EXPECT_EQ(hex->tag(0), "5");
    // The forced-refresh flag is false after the full redraw.
    EXPECT_FALSE(s.forceMemoryRefresh);
}

TEST_F(MemoryWindowTest, AsciiCellsShowPrintableCharactersOnly)
{
    const struct {
        std::uint8_t byte;
        QString shown;
    } cases[] = {{0x41, "A"}, {0x20, " "}, {0x7E, "~"}, {0x7F, "."}, {0x1F, "."},
                 {0x00, "."}, {0x80, "."}, {0xFF, "."}, {0x30, "0"}};
    MemoryWindow* w = openDrawn(2, 2);
    for (const auto& c : cases) {
        // Writing another byte first (xor with 0x5A always differs) makes each case a real change
        // that the second refresh draws, whatever the previous case left.
        sim().chipMemory[0x500] = static_cast<std::uint8_t>(c.byte ^ 0x5A);
        monitor().refreshAllMemoryWindows();
        sim().chipMemory[0x500] = c.byte;
        monitor().refreshAllMemoryWindows();
        // Bus type 2 is big-endian, so the ASCII cell for offset 0, index 500H, is found through
        // dataLabelIndex and not by position.
        EXPECT_EQ(w->picture2()->caption(w->dataLabelIndex(0)), c.shown) << int(c.byte);
    }
}

TEST_F(MemoryWindowTest, OnlyTheChangedCellsArePainted)
{
    MemoryWindow* w = openDrawn(1, 0);
    // Lets the first painting of the window finish, so the count below covers only the refresh.
    QApplication::processEvents();
    sim().chipMemory[0x3A7] = 0xEE;
    monitor().refreshAllMemoryWindows();
    QApplication::processEvents();
    EXPECT_EQ(w->picture1()->cellsPaintedLast(), 1);
    EXPECT_EQ(w->picture2()->cellsPaintedLast(), 1);

    // Two cells in each of two distant rows: two bands, four cells.
    sim().chipMemory[0x180] = 1;
    // 180H and 181H lie in the first row of frmDumpC17 and 4F0H and 4F1H in its last, so two
    // separate bands of two cells each are painted.
    sim().chipMemory[0x181] = 1;
    sim().chipMemory[0x4F0] = 1;
    sim().chipMemory[0x4F1] = 1;
    monitor().refreshAllMemoryWindows();
    QApplication::processEvents();
    EXPECT_EQ(w->picture1()->cellsPaintedLast(), 4);

    // An unchanged refresh asks for no painting at all.
    const int before = w->picture1()->cellsPaintedLast();
    monitor().refreshAllMemoryWindows();
    QApplication::processEvents();
    // With nothing changed, no paint event runs, and the count keeps the value of the last
    // painting.
    EXPECT_EQ(w->picture1()->cellsPaintedLast(), before);
}

TEST_F(MemoryWindowTest, AHiddenWindowShowsWhatChangedMeanwhileRedWhenReopened)
{
    Simulator& s = sim();
    MemoryWindow* w = openDrawn(0, 0);
    DumpGrid* hex = w->picture1();
    // The first change is marked while the window is shown; it should go on fading while the
    // window is hidden.
    s.chipMemory[0x001] = 0x11; // marked while shown
    monitor().refreshAllMemoryWindows();
    const int marked = w->dataLabelIndex(0x001);
    monitor().dumpSelector()->cmdAREA_Click(4);
    ASSERT_FALSE(w->isVisible());

    // The engine writes DI data while the window is hidden.
    s.chipMemory[0x102] = 0x12;
    s.chipMemory[0x103] = 0x34;
    // While the window is hidden a refresh draws nothing and leaves chipMemoryShown as it was, so
    // the changes are still pending.
    monitor().refreshAllMemoryWindows();
    const int di = w->dataLabelIndex(0x102);
    EXPECT_EQ(hex->caption(di), "00");
    EXPECT_EQ(s.chipMemoryShown[0x102], 0x00);
    // Its timer keeps running.
    w->timColor_Timer();
    // The hidden window's timer still runs its handler: the earlier mark goes from 5 to 4.
    EXPECT_EQ(hex->tag(marked), "4");

    // Opening the window again draws the pending bytes red with a full fade count and stores them
    // as shown.
    monitor().dumpSelector()->cmdAREA_Click(0);
    EXPECT_EQ(hex->caption(di), "12");
    EXPECT_EQ(hex->caption(w->dataLabelIndex(0x103)), "34");
    EXPECT_TRUE(hex->isRed(di) && hex->isRed(w->dataLabelIndex(0x103)));
    EXPECT_EQ(hex->tag(di), "5");
    EXPECT_EQ(s.chipMemoryShown[0x102], 0x12);
}

// ---------------------------------------------------------------------------
// Double-clicks

TEST_F(MemoryWindowTest, DoubleClickRulesWhileScanning)
{
    // The refusal shown when a double-click on the upper byte of the control word is refused
    // during a scan.
    const QString controlWord = "スキャン中、コントロールワードの上位バイトはライトプロテクト";
    // The refusal shown when a DI or C1～C7 byte is double-clicked during a scan.
    const QString protect = "スキャン中はライトプロテクト";
    // clang-format off
    const struct {
        const char* name;
        int cpuType, window;
        bool ascii;
        int cell;
        bool scanning;
        // An empty text means no refusal is expected and the write dialog must open.
        QString refusal; // empty: the write dialog opens
        bool hintPage;
    } cases[] = {
        {"8-bit control, even column", 1, 0, false, 0, true, controlWord, false},
        {"8-bit control, last even column", 3, 0, false, 126, true, controlWord, false},
        {"8-bit control, odd column", 1, 0, false, 1, true, "", true},
        {"8-bit DO row", 1, 0, false, 130, true, "", false},
        {"8-bit DI row", 1, 0, false, 256, true, protect, false},
        {"8-bit last DI cell", 3, 0, false, 383, true, protect, false},
        {"16-bit DI row", 0, 0, false, 300, true, protect, false},
        {"16-bit control, even column", 0, 0, false, 0, true, "", true},
        {"8-bit C1～C7", 1, 1, false, 0, true, protect, false},
        {"16-bit C1～C7", 2, 1, false, 895, true, protect, false},
        {"8-bit DRC", 1, 2, false, 10, true, "", false},
        {"8-bit control ASCII", 1, 0, true, 0, true, "", false},
        {"8-bit DI ASCII", 1, 0, true, 256, true, "", false},
        {"8-bit C1～C7 ASCII", 1, 1, true, 0, true, "", false},
        {"not scanning, control", 1, 0, false, 0, false, "", true},
        {"not scanning, DI", 1, 0, false, 256, false, "", false},
        {"not scanning, C1～C7", 1, 1, false, 0, false, "", false},
    };
    // clang-format on
    guidanceWindows().hintWindow()->initHint(QStringLiteral(KORVID_PROGRAM_DIR "/HintData"));
    // The cases need hint page 6, so the hint data must hold more than six pages.
    ASSERT_GT(guidanceWindows().hintWindow()->pageCount(), 6);
    guidanceWindows().hintWindow()->show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryWindow* w = openDrawn(c.window, c.cpuType);
        // Hides any popup left by the previous case, so popupText shows only what this case
        // raises.
        if (MessagePopup* popup = programWindows().services().popupIfExists())
            popup->hide();
        // Draws off the asks recorded so far, so the check below sees only this double-click's
        // asks.
        asks();
        guidanceWindows().hintWindow()->tabHint()->setCurrentIndex(0);
        setScanning(c.scanning);
        DumpGrid* panel = c.ascii ? w->picture2() : w->picture1();
        // Scanning is read from the board's scan LED, set just before the double-click.
        const bool opened = doubleClickAndAnswer(panel, c.cell);
        EXPECT_EQ(opened, c.refusal.isEmpty());
        EXPECT_EQ(popupText(), c.refusal);
        EXPECT_EQ(asks(), c.hintPage ? std::vector<std::string>{"selectHintPage 6"}
                                     : std::vector<std::string>{});
        EXPECT_EQ(guidanceWindows().hintWindow()->tabHint()->currentIndex(), c.hintPage ? 6 : 0);
        // Hides the window so the next case's openDrawn starts from an unshown window.
        w->hide();
    }

    // No hint page while the hint window is closed: the ask changes nothing.
    guidanceWindows().hintWindow()->tabHint()->setCurrentIndex(2);
    // With the hint window hidden, the ask for page 6 is still recorded, but the page tab stays on
    // 2.
    guidanceWindows().hintWindow()->hide();
    setScanning(false);
    asks();
    openDrawn(0, 0);
    // Cell 3 is a control byte with no scan running, so the dialog opens.
    EXPECT_TRUE(doubleClickAndAnswer(hexCells(0), 3));
    EXPECT_EQ(asks(), std::vector<std::string>{"selectHintPage 6"});
    EXPECT_EQ(guidanceWindows().hintWindow()->tabHint()->currentIndex(), 2);
}

TEST_F(MemoryWindowTest, TheWriteDialogStandsOneCellBelowTheRow)
{
    // clang-format off
    const struct {
        const char* name;
        int window;
        bool ascii;
        int cell;
        bool nearTheBottom;
    } cases[] = {
        {"hex cell", 0, false, 37, false},
        {"ASCII cell", 0, true, 37, false},
        {"last row of C1～C7", 1, false, 16 * 55 + 4, true},
    };
    // clang-format on
    const int screenHeight = QGuiApplication::primaryScreen()->geometry().height();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryWindow* w = openDrawn(c.window, 0);
        DumpGrid* panel = c.ascii ? w->picture2() : w->picture1();
        const QRect cell = panel->cellRect(c.cell);
        // The dialog is placed in screen coordinates, so the cell's corner is mapped to the global
        // coordinate system.
        const QPoint corner = panel->mapToGlobal(cell.topLeft());
        QPoint at;
        int height = 0;
        ASSERT_TRUE(doubleClickAndAnswer(panel, c.cell, [&](MemoryEditor& editor) {
            at = editor.pos();
            height = editor.frameGeometry().height();
        }));
        // The dialog's top is two cell heights below the cell's top, one row below the row that
        // was double-clicked.
        int top = corner.y() + 2 * cell.height();
        // Near the screen's bottom means that top is lower than 2700 twips above the screen's
        // bottom; only the last row of C1～C7 is that low here.
        ASSERT_EQ(top > screenHeight - px(2700), c.nearTheBottom);
        if (c.nearTheBottom)
            top -= height + px(200);
        EXPECT_EQ(at, QPoint(corner.x(), top));
        w->hide();
    }
}

} // namespace
} // namespace korvid::test
