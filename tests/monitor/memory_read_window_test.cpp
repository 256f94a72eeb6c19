// The memory read dialog frmMemoryRead, the window selector frmDumpSel and
// the memory windows' always-in-front box, driven the way a learner drives
// them: the selector's buttons, typed addresses and the Read and Close
// buttons, the box clicked, other windows activated and shown meanwhile.

#include <QCheckBox>
#include <QLabel>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "board/board_test_support.h"
#include "board/hard_window.h"
#include "monitor/dump_selector.h"
#include "monitor/memory_read_window.h"
#include "monitor/register_window.h"
#include "winkit/beep_probe.h"
#include "winkit/hex_entry_field.h"

#include "monitor_test_support.h"
#include "shell/program_windows.h"

namespace korvid::test {
namespace {

// Drives the memory read dialog, the window selector and the memory windows' always-in-front box
// through the program's own windows. Layout is checked against design sizes, and behaviour against
// the simulator's state. The read tests set the bus type, HPR's low byte, chip memory and
// readBuffer in sim(), type an address and press Read. They then compare the address, data and
// guide labels and the state left behind. The first three strings are the guide texts the cases
// expect for a latched read, an answer from the full buffer and a direct read. The fourth is the
// popup the selector shows on bus types 0 and 2.
const QString kFromBuffer = "リードテンポラリバッファからデータを取得しました。";
const QString kFromMemory = "メモリよりデータを取得しました。";
const QString kLatched = "リードテンポラリバッファにデータを格納しました。";
const QString kEightBitOnly = "８ビットバス選択時のみ機能します";

using Bytes = std::vector<std::pair<int, std::uint8_t>>;

// Writes each index/value pair straight into chip memory. These are chip indices, not host
// addresses, so on the big-endian bus a byte poked at 101H is what host address 100H reads.
void poke(const Bytes& bytes)
{
    for (const auto& [index, value] : bytes)
        sim().chipMemory[static_cast<std::size_t>(index)] = value;
}

// The learner clicks "Memory Window" and then a selector button: the
// program's selector.
void pressSelectorButton(int index)
{
    // Clicks the main window's label only while the selector is hidden, so the helper works
    // whether or not the selector is already up. The ASSERT returns early rather than clicking a
    // button of a hidden selector.
    MainWindow* main = programWindows().mainWindow();
    if (!monitorWindows().dumpSelectorShown())
        QTest::mouseClick(main->lblMemoryWindow(), Qt::LeftButton);
    ASSERT_TRUE(monitorWindows().dumpSelectorShown());
    QTest::mouseClick(monitorWindows().dumpSelector()->cmdAREA(index), Qt::LeftButton);
    // Lets the work queued by the button click run before the caller checks which windows are
    // shown.
    QApplication::processEvents();
}

// The read dialog and the selector as the learner reaches them, through the
// main window's "Memory Window": the program's windows.
class MemoryReadTest : public MonitorTest {
protected:
    void SetUp() override
    {
        // The base setup runs first; only then are the program's windows put in use, so every test
        // below reaches the dialog through the main window.
        MonitorTest::SetUp();
        useProgramWindows();
    }

    // The read dialog opened from the selector on bus type cpuType.
    MemoryReadWindow* openReader(int cpuType)
    {
        // The bus type must be set before the press: the selector refuses button 3 on types 0 and
        // 2, as the eight-bit test shows. EXPECT, not ASSERT, so a refusal still returns the
        // accessor's answer.
        sim().settings.cpuType = static_cast<std::int16_t>(cpuType);
        pressSelectorButton(3);
        EXPECT_TRUE(monitor().memoryReadWindowShown());
        return monitor().memoryReadWindow();
    }

    // Types the address into the field and presses "Read".
    static void read(MemoryReadWindow* reader, const QString& typed)
    {
        QTest::keyClicks(reader->txtAddress(), typed);
        // cmdAction(0) is the Read button; index 1 is Close.
        QTest::mouseClick(reader->cmdAction(0), Qt::LeftButton);
    }

    // Only this byte is changed by the read side; the tests put 0x11 in the byte after it and
    // check that it never moves.
    static std::uint8_t hprLow() { return sim().chipMemory[addr::HPR]; }
};

// ---------------------------------------------------------------------------
// The read dialog

TEST_F(MemoryReadTest, TheDialogAsDesigned)
{
    MemoryReadWindow* r = openReader(1);
    EXPECT_EQ(r->objectName(), "frmMemoryRead");
    EXPECT_EQ(r->windowTitle(), "Memory Read");
    EXPECT_EQ(r->parentWidget(), programWindows().mainWindow());
    EXPECT_TRUE(r->isWindow());
    EXPECT_FALSE(r->isModal());
    // Neither a minimize nor a maximize button is allowed in the title bar.
    EXPECT_FALSE(r->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    // 4995 x 1905 twips with its caption and border.
    EXPECT_EQ(r->size(), QSize(px(4995 - 90), px(1905 - 330)));

    EXPECT_EQ(r->findChild<QLabel*>(name("Label1", 0)), r->label1(0));
    EXPECT_EQ(r->label1(0)->text(), "Address");
    EXPECT_EQ(r->label1(0)->geometry(), QRect(px(60), px(60), px(1875), px(330)));
    EXPECT_EQ(r->label1(0)->palette().color(QPalette::Window), platform::bgrColor(0xC0FFFF));
    EXPECT_EQ(r->label1(1)->text(), "Readed Address");
    EXPECT_EQ(r->label1(1)->palette().color(QPalette::Window), platform::bgrColor(0xFFFFC0));
    HexEntryField* field = r->txtAddress();
    EXPECT_EQ(field->objectName(), "txtAddress");
    EXPECT_EQ(field->variant(), HexEntryField::Variant::Base);
    EXPECT_EQ(field->maxLength(), 3);
    EXPECT_EQ(field->geometry(), QRect(px(1980), px(60), px(465), px(330)));
    EXPECT_FALSE(field->testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_EQ(r->findChild<QPushButton*>(name("cmdAction", 0)), r->cmdAction(0));
    EXPECT_EQ(r->cmdAction(0)->text(), "Read");
    EXPECT_TRUE(r->cmdAction(0)->isDefault());
    EXPECT_TRUE(r->cmdAction(0)->font().bold());
    EXPECT_EQ(r->cmdAction(0)->geometry(), QRect(px(3480), px(30), px(1335), px(615)));
    EXPECT_EQ(r->cmdAction(1)->text(), "Close");
    EXPECT_EQ(r->cmdAction(1)->geometry(), QRect(px(3480), px(660), px(1335), px(405)));
    EXPECT_EQ(r->lblAdr()->geometry(), QRect(px(1980), px(510), px(615), px(285)));
    EXPECT_EQ(r->lblData()->geometry(), QRect(px(2655), px(375), px(645), px(420)));
    EXPECT_TRUE(r->lblData()->font().bold());
    EXPECT_EQ(r->lblData()->palette().color(QPalette::Window), platform::bgrColor(0xFFFFC0));
    EXPECT_EQ(r->lblBitInd()->text(), "bit 7-0");
    EXPECT_EQ(r->lblGuide()->geometry(), QRect(px(120), px(1110), px(4530), px(270)));
    EXPECT_TRUE(r->lblGuide()->font().bold());
    EXPECT_EQ(r->lblGuide()->palette().color(QPalette::Window), platform::bgrColor(0xC0C0FF));
    // Every child must end inside the dialog's width, so no control is clipped at the right edge.
    for (QWidget* w : r->findChildren<QWidget*>())
        EXPECT_LE(w->geometry().right(), r->width()) << w->objectName().toStdString();

    // The start state, with the field ready for the address.
    EXPECT_EQ(r->lblAdr()->text(), "???H");
    EXPECT_EQ(r->lblData()->text(), "??");
    EXPECT_EQ(r->lblGuide()->text(), "");
    // The field starts as three placeholders with the first selected, so the first digit typed
    // replaces it.
    EXPECT_EQ(field->text(), "???");
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(field->selectionStart(), 0);
    EXPECT_EQ(field->selectedText(), "?");
}

TEST_F(MemoryReadTest, HazardProtectOnTheReadSide)
{
    // One Read press: memory changed just before it, the text typed, and the labels and HPR low
    // byte expected after it.
    struct Step {
        Bytes before; // chip memory changed before the read (HPR's low byte is 584H)
        QString typed;
        QString data, guide;
        std::uint8_t hprAfter;
    };
    // clang-format off
    const struct {
        const char* name;
        int cpuType;
        std::uint8_t hpr;
        Bytes memory;
        std::vector<Step> steps;
        std::array<std::uint8_t, 2> buffer; // readBuffer afterwards (EEH: untouched)
    } cases[] = {
        {"a latched word outlives a change of memory", 1, 0x10, {{0x100, 0xAA}, {0x101, 0xBB}},
         {{{}, "101", "BB", kLatched, 0x11}, {{{0x100, 0xCC}}, "100", "AA", kFromBuffer, 0x10}},
         {0xAA, 0xBB}},
        {"a full buffer answers any address with its half", 1, 0x10,
         {{0x100, 0xAA}, {0x101, 0xBB}, {0x200, 0x77}},
         {{{}, "101", "BB", kLatched, 0x11}, {{}, "200", "AA", kFromBuffer, 0x10},
          {{}, "200", "77", kLatched, 0x11}},
         {0x77, 0x00}},
        {"protection switched off while full: the buffer still answers", 1, 0x10,
         {{0x100, 0xAA}, {0x101, 0xBB}, {0x301, 0x33}},
         {{{}, "101", "BB", kLatched, 0x11}, {{{addr::HPR, 0x01}}, "301", "BB", kFromBuffer, 0x00},
          {{}, "301", "33", kFromMemory, 0x00}},
         {0xAA, 0xBB}},
        {"outside the DO to C7 areas memory is read directly", 1, 0x10,
         {{0x07F, 0x7F}, {0x500, 0x50}, {0x07E, 0x11}, {0x501, 0x55}},
         {{{}, "07F", "7F", kFromMemory, 0x10}, {{}, "500", "50", kFromMemory, 0x10}},
         {0xEE, 0xEE}},
        {"080H and 4FFH are the range's ends", 1, 0x10,
         {{0x080, 0x01}, {0x081, 0x02}, {0x4FE, 0x12}, {0x4FF, 0x34}},
         {{{}, "080", "01", kLatched, 0x11}, {{}, "4FF", "02", kFromBuffer, 0x10},
          {{}, "4FF", "34", kLatched, 0x11}, {{}, "4FE", "12", kFromBuffer, 0x10}},
         {0x12, 0x34}},
        {"big-endian: host address 100H is index 101H", 3, 0x10, {{0x100, 0xAA}, {0x101, 0xBB}},
         {{{}, "100", "BB", kLatched, 0x11}, {{}, "101", "AA", kFromBuffer, 0x10}}, {0xAA, 0xBB}},
        {"protection off", 1, 0x00, {{0x122, 0xA5}, {0x123, 0x5A}},
         {{{}, "123", "5A", kFromMemory, 0x00}}, {0xEE, 0xEE}},
        {"protection off, big-endian", 3, 0x00, {{0x122, 0xA5}, {0x123, 0x5A}},
         {{{}, "123", "A5", kFromMemory, 0x00}}, {0xEE, 0xEE}},
        {"the other bits of HPR's low byte stay", 1, 0xF0, {{0x100, 0xAA}, {0x101, 0xBB}},
         {{{}, "100", "AA", kLatched, 0xF1}, {{}, "101", "BB", kFromBuffer, 0xF0}}, {0xAA, 0xBB}},
        {"7FFH, typed in lower case", 1, 0x10, {{0x7FE, 0x9C}, {0x7FF, 0xC9}},
         {{{}, "7fe", "9C", kFromMemory, 0x10}, {{}, "7FF", "C9", kFromMemory, 0x10}}, {0xEE, 0xEE}},
    };
    // clang-format on
    MemoryReadWindow* r = openReader(1);
    // Worked example, first case: HPR low byte 10H, buffer empty, read 101H. That index lies in
    // 080H–4FFH, so the pair 100H/101H is latched as {AA,BB}, BB is shown and bit 0 sets (11H).
    // Reading 100H after memory changed to CC answers AA from the even half and clears bit 0 back
    // to 10H.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Simulator& s = sim();
        // Memory is cleared so each case sees only its own bytes and an untouched address reads
        // 00.
        s.chipMemory.fill(0);
        // The bus type changes after the dialog was opened, so the read consults it at each press,
        // not at opening.
        s.settings.cpuType = static_cast<std::int16_t>(c.cpuType);
        s.chipMemory[addr::HPR] = c.hpr;
        s.chipMemory[addr::HPR + 1] = 0x11; // the write side's byte: never touched here
        poke(c.memory);
        // EEH marks a buffer no read has latched into; the third byte is expected to stay 0 in
        // every case.
        sim().state.readBuffer = {0xEE, 0xEE, 0x00};
        for (std::size_t k = 0; k < c.steps.size(); ++k) {
            const Step& step = c.steps[k];
            SCOPED_TRACE(k);
            // Changing memory before a read shows whether the answer came from memory or from the
            // earlier latched copy.
            poke(step.before);
            read(r, step.typed);
            EXPECT_EQ(r->lblData()->text(), step.data);
            EXPECT_EQ(r->lblGuide()->text(), step.guide);
            // The address label echoes the text exactly as typed, so "7fe" shows as "7feH", not
            // upper case.
            EXPECT_EQ(r->lblAdr()->text(), step.typed + "H"); // as typed
            // After every read the field is back to its placeholders, ready for the next address.
            EXPECT_EQ(r->txtAddress()->text(), "???");
            EXPECT_EQ(hprLow(), step.hprAfter);
            EXPECT_EQ(s.chipMemory[addr::HPR + 1], 0x11);
        }
        // Cases that only read outside the range or with protection off expect EEH here, proving
        // nothing was latched.
        EXPECT_EQ(sim().state.readBuffer[0], c.buffer[0]);
        EXPECT_EQ(sim().state.readBuffer[1], c.buffer[1]);
        EXPECT_EQ(sim().state.readBuffer[2], 0x00);
    }
}

TEST_F(MemoryReadTest, AnInvalidAddressOnlyBeeps)
{
    MemoryReadWindow* r = openReader(1);
    // Primes a full buffer (HPR 11H) so the first read of 590H answers 01 from the even half
    // without touching memory's 5AH.
    sim().chipMemory[0x590] = 0x5A;
    sim().chipMemory[addr::HPR] = 0x11;
    sim().state.readBuffer = {0x01, 0x02, 0x00};
    read(r, "590");
    ASSERT_EQ(r->lblData()->text(), "01"); // from the full buffer, index 590H is even
    // The good read cleared bit 0; setting it again lets every case below prove, through HPR
    // staying 11H, that no read took place.
    sim().chipMemory[addr::HPR] = 0x11;

    const struct {
        const char* name;
        std::function<void(HexEntryField*)> enter;
        QString text; // the field afterwards
    } cases[] = {
        {"800", [](HexEntryField* f) { QTest::keyClicks(f, "800"); }, "800"},
        {"FFF", [](HexEntryField* f) { QTest::keyClicks(f, "fff"); }, "fff"},
        {"the start text", [](HexEntryField*) {}, "???"},
        {"two digits typed", [](HexEntryField* f) { QTest::keyClicks(f, "12"); }, "12?"},
        {"a text shortened with the mouse",
         [](HexEntryField* f) {
             f->selectAll();
             f->del();
             QTest::keyClicks(f, "12");
         },
         "12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The field is reset to its placeholders before each entry so the cases do not build on
        // each other's text.
        r->txtAddress()->setText("???");
        c.enter(r->txtAddress());
        // Focus is moved to Close first, so the focus check below shows the rejected Read hands
        // focus back to the field.
        r->cmdAction(1)->setFocus();
        const long beeps = beepProbe::systemBeeps();
        QTest::mouseClick(r->cmdAction(0), Qt::LeftButton);
        // Exactly one system beep and no popup is the whole answer to a bad address.
        EXPECT_EQ(beepProbe::systemBeeps() - beeps, 1);
        EXPECT_EQ(popupText(), "");
        EXPECT_TRUE(r->txtAddress()->hasFocus());
        // The rejected text stays as entered, lower case included, and every label still shows the
        // earlier 590H read.
        EXPECT_EQ(r->txtAddress()->text(), c.text);
        EXPECT_EQ(r->lblAdr()->text(), "590H");
        EXPECT_EQ(r->lblData()->text(), "01");
        EXPECT_EQ(r->lblGuide()->text(), kFromBuffer);
        EXPECT_EQ(hprLow(), 0x11);
    }
}

TEST_F(MemoryReadTest, ReadWithEnterAndPickADigitWithTheMouse)
{
    // On bus type 3, host address 590H reads index 591H, so 4C can only come from the big-endian
    // mapping.
    MemoryReadWindow* r = openReader(3);
    sim().chipMemory[0x591] = 0x4C; // host address 590H on a big-endian bus
    HexEntryField* field = r->txtAddress();
    QTest::keyClicks(field, "5");
    // The point of the field where a click puts the caret at position.
    const auto caretPoint = [field](int position) {
        const int y = field->height() / 2;
        for (int x = 0; x < field->width(); ++x) {
            if (field->cursorPositionAt(QPoint(x, y)) == position)
                return QPoint(x, y);
        }
        ADD_FAILURE() << "no point for position " << position;
        return QPoint(0, y);
    };
    // A click behind the text selects the last digit.
    QTest::mouseClick(field, Qt::LeftButton, {}, caretPoint(3));
    EXPECT_EQ(field->selectionStart(), 2);
    EXPECT_EQ(field->selectedText().size(), 1);
    // The typed 0 replaces the selected last placeholder: "5?0".
    QTest::keyClicks(field, "0");
    // A click before the second digit selects it.
    QTest::mouseClick(field, Qt::LeftButton, {}, caretPoint(1));
    EXPECT_EQ(field->selectionStart(), 1);
    // The 9 replaces the selected middle placeholder, giving "590".
    QTest::keyClicks(field, "9");
    ASSERT_EQ(field->text(), "590");
    // Return triggers Read because it is the dialog's default button.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(r->lblData()->text(), "4C");
    EXPECT_EQ(r->lblAdr()->text(), "590H");
}

TEST_F(MemoryReadTest, CloseHidesWithTheFieldFocusedAndTheTitleBarCloseDestroys)
{
    MemoryReadWindow* r = openReader(1);
    read(r, "590");
    // Close only hides the dialog; the instance stays and keeps its field as the focus widget for
    // the next showing.
    QTest::mouseClick(r->cmdAction(1), Qt::LeftButton);
    EXPECT_FALSE(r->isVisible());
    EXPECT_TRUE(monitor().memoryReadWindowIfExists());
    EXPECT_EQ(r->focusWidget(), r->txtAddress());
    // The window manager's part: the main window is active again.
    QApplication::setActiveWindow(programWindows().mainWindow());
    // Shown again: as it was left, the field ready.
    EXPECT_EQ(openReader(1), r);
    EXPECT_EQ(r->lblAdr()->text(), "590H");
    EXPECT_TRUE(r->txtAddress()->hasFocus());
    // Esc closes too.
    QTest::keyClick(r->txtAddress(), Qt::Key_Escape);
    EXPECT_FALSE(r->isVisible());
    QApplication::setActiveWindow(programWindows().mainWindow());

    // The title-bar close destroys it; the next one starts afresh. The buffer
    // and HPR stay.
    openReader(1);
    sim().chipMemory[addr::HPR] = 0x10;
    sim().chipMemory[0x100] = 0x42;
    read(r, "100");
    // The read latched {42,00} and set bit 0; both live in the simulator, not the dialog.
    ASSERT_EQ(hprLow(), 0x11);
    QPointer<MemoryReadWindow> old = r;
    // Unlike Close and Esc, close() drops the monitor's reference at once. The object itself is
    // deleted only when deferred deletions are delivered, which the QPointer then shows.
    r->close();
    EXPECT_FALSE(monitor().memoryReadWindowIfExists());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    MemoryReadWindow* fresh = openReader(1);
    EXPECT_EQ(fresh->lblAdr()->text(), "???H");
    EXPECT_EQ(fresh->lblData()->text(), "??");
    EXPECT_EQ(fresh->lblGuide()->text(), "");
    EXPECT_EQ(fresh->txtAddress()->text(), "???");
    // The new dialog starts blank, but HPR's low byte and readBuffer survive the old one's
    // destruction.
    EXPECT_EQ(hprLow(), 0x11);
    EXPECT_EQ(sim().state.readBuffer[0], 0x42);
    read(fresh, "101");
    // 101H is odd, so the full buffer answers with its second half, the 00 latched from 101H
    // above.
    EXPECT_EQ(fresh->lblData()->text(), "00");
    EXPECT_EQ(fresh->lblGuide()->text(), kFromBuffer);
}

// ---------------------------------------------------------------------------
// The window selector

using DumpSelectorTest = MemoryReadTest;

TEST_F(DumpSelectorTest, TheSelectorAsDesigned)
{
    MainWindow* main = programWindows().mainWindow();
    QTest::mouseClick(main->lblMemoryWindow(), Qt::LeftButton);
    DumpSelector* selector = monitor().dumpSelector();
    EXPECT_EQ(selector->objectName(), "frmDumpSel");
    // The selector lives as a frameless child window of the host's client area, not as a top-level
    // window.
    EXPECT_EQ(selector->mdiArea(), programWindows().host().clientArea());
    EXPECT_TRUE(selector->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(selector->size(), QSize(px(2010), px(1575)));
    EXPECT_EQ(selector->widget()->palette().color(QPalette::Window), platform::bgrColor(0xC0FFFF));
    const struct {
        const char* caption;
        int top, height;
        std::uint32_t colour;
    } buttons[] = {
        {"コントロール+DI+DO", 60, 285, 0xF0FFFF},
        {"C1～C7", 345, 285, 0xF6FFE9},
        {"DRC", 630, 285, 0xFFF2FF},
        {"Memory Read", 930, 285, 0xC0E0FF},
        {"Window All Close", 1230, 315, 0x80C0FF},
    };
    // Each of the five buttons is found by its indexed object name, and the accessor must return
    // that same widget.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        QPushButton* b = selector->findChild<QPushButton*>(name("cmdAREA", i));
        ASSERT_EQ(b, selector->cmdAREA(i));
        EXPECT_EQ(b->text(), QString::fromUtf8(buttons[i].caption));
        EXPECT_EQ(b->geometry(),
                  QRect(px(30), px(buttons[i].top), px(1935), px(buttons[i].height)));
        EXPECT_EQ(b->palette().color(QPalette::Button), platform::bgrColor(buttons[i].colour));
    }
}

TEST_F(DumpSelectorTest, TheFirstThreeButtonsOpenTheirMemoryWindow)
{
    // Each memory window button hides the selector and shows its window, creating the window on
    // first use.
    for (int n = 0; n < kMemoryWindowCount; ++n) {
        SCOPED_TRACE(n);
        pressSelectorButton(n);
        EXPECT_FALSE(monitor().dumpSelectorShown());
        ASSERT_TRUE(monitor().memoryWindowIfExists(n));
        EXPECT_TRUE(monitor().memoryWindow(n)->isVisible());
    }
}

TEST_F(DumpSelectorTest, MemoryReadOpensOnlyOnAnEightBitBus)
{
    HardWindow* board = programWindows().board().hardWindow();
    board->move(px(300), px(150));
    board->show();
    // On bus types 0 and 2 the press shows the refusal popup, hides the selector and creates no
    // dialog. The popup is hidden so the next pass sees only its own text.
    for (const int cpuType : {0, 2}) {
        SCOPED_TRACE(cpuType);
        sim().settings.cpuType = static_cast<std::int16_t>(cpuType);
        pressSelectorButton(3);
        EXPECT_EQ(popupText(), kEightBitOnly);
        EXPECT_FALSE(monitor().dumpSelectorShown());
        EXPECT_FALSE(monitor().memoryReadWindowIfExists());
        programWindows().services().popup()->hide();
    }
    for (const int cpuType : {1, 3}) {
        SCOPED_TRACE(cpuType);
        // On bus types 1 and 3 the dialog opens with no popup; hiding it afterwards lets the next
        // pass show it again.
        MemoryReadWindow* r = openReader(cpuType);
        EXPECT_EQ(popupText(), "");
        EXPECT_FALSE(monitor().dumpSelectorShown());
        EXPECT_EQ(r->parentWidget(), programWindows().mainWindow());
        // 1800 twips right of and 2500 twips below the board window's corner.
        EXPECT_EQ(r->pos(), board->mapToGlobal(QPoint(0, 0)) + QPoint(px(1800), px(2500)));
        r->hide();
    }

    // The host names the window to place it from; without a board window
    // it stands as far from the client area's corner: a selector made by a
    // set whose host records the asks and hands them on to the shell's.
    RecordingHost recorded(programWindows().host());
    // With no board window to answer, the dialog is placed by the same offset from the client area
    // viewport's corner. Exactly one "boardWindow" request is recorded.
    recorded.boardWindowAnswer = nullptr;
    MonitorWindows own(sim(), recorded);
    own.dumpSelector()->show();
    QTest::mouseClick(own.dumpSelector()->cmdAREA(3), Qt::LeftButton);
    MemoryReadWindow* r = own.memoryReadWindowIfExists();
    ASSERT_TRUE(r && r->isVisible());
    EXPECT_EQ(recorded.take(), std::vector<std::string>{"boardWindow"});
    EXPECT_EQ(r->pos(),
              programWindows().host().clientArea()->viewport()->mapToGlobal(QPoint(0, 0)) +
                  QPoint(px(1800), px(2500)));
}

TEST_F(DumpSelectorTest, WindowAllCloseHidesEveryMonitorWindowAndNothingElse)
{
    MainWindow* main = programWindows().mainWindow();
    HardWindow* board = programWindows().board().hardWindow();
    // The board and hint windows are shown so the test can prove Window All Close leaves them
    // alone.
    board->show();
    guidanceWindows().hintWindow()->show();
    for (int n = 0; n < kMemoryWindowCount; ++n)
        monitor().openMemoryWindow(n);
    QTest::mouseClick(main->lblRegisterWindow(), Qt::LeftButton);
    ASSERT_TRUE(monitor().registerWindowShown());
    // An arrow cursor on the register label marks the register window as open; after the close-all
    // the label shows the click cursor again.
    ASSERT_EQ(cursorKind(main->lblRegisterWindow()), CursorKind::Arrow);
    MemoryReadWindow* reader = openReader(1);
    read(reader, "123");

    pressSelectorButton(4);
    EXPECT_FALSE(monitor().dumpSelectorShown());
    for (int n = 0; n < kMemoryWindowCount; ++n) {
        // Window All Close hides but never destroys, so each window returns as it was left.
        ASSERT_TRUE(monitor().memoryWindowIfExists(n)) << n; // hidden, not destroyed
        EXPECT_FALSE(monitor().memoryWindow(n)->isVisible()) << n;
    }
    ASSERT_TRUE(monitor().registerWindowIfExists());
    EXPECT_FALSE(monitor().registerWindowShown());
    EXPECT_EQ(cursorKind(main->lblRegisterWindow()), CursorKind::Click);
    ASSERT_TRUE(monitor().memoryReadWindowIfExists());
    EXPECT_FALSE(monitor().memoryReadWindowShown());
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(board->isVisible());
    EXPECT_TRUE(guidanceWindows().hintWindowShown());

    // Each comes back as it was left.
    QTest::mouseClick(main->lblRegisterWindow(), Qt::LeftButton);
    EXPECT_TRUE(monitor().registerWindowShown());
    EXPECT_EQ(openReader(1), reader);
    EXPECT_EQ(reader->lblAdr()->text(), "123H");
}

// ---------------------------------------------------------------------------
// Always in front

// The memory windows among the main window's other child windows: the
// program's windows.
class TopMostTest : public MonitorTest {
protected:
    void SetUp() override
    {
        MonitorTest::SetUp();
        useProgramWindows();
    }

    // Qt keeps a widget's children in stacking order with the topmost last, so a larger index
    // means further in front.
    static QWidget* viewport() { return programWindows().host().clientArea()->viewport(); }
    static int stackIndex(QWidget* w)
    {
        return static_cast<int>(viewport()->children().indexOf(w));
    }
    // The child window the learner sees at a point of the client area.
    static QWidget* windowAt(QPoint at)
    {
        // childAt finds the deepest widget at the point; climbing to the viewport's direct child
        // yields the sub-window drawn there.
        QWidget* w = viewport()->childAt(at);
        while (w && w->parentWidget() != viewport())
            w = w->parentWidget();
        return w;
    }
    static void activate(QMdiSubWindow* w)
    {
        programWindows().host().clientArea()->setActiveSubWindow(w);
        // Activation is applied through the event loop, so events are processed before the
        // stacking order is read.
        QApplication::processEvents();
    }
};

TEST_F(TopMostTest, ATickedWindowStaysAboveTheOtherChildWindowsUntilCleared)
{
    MemoryWindow* cdio = openDrawn(0, 0);
    MemoryWindow* c17 = openDrawn(1, 0);
    MemoryWindow* drc = openDrawn(2, 0);
    // The DRC window over part of the C1～C7 window.
    drc->move(c17->pos() + QPoint(40, 40));
    const QPoint overlap = c17->pos() + QPoint(80, 120);
    activate(c17);
    ASSERT_EQ(windowAt(overlap), c17);

    QTest::mouseClick(drc->chkTopMost(), Qt::LeftButton);
    ASSERT_TRUE(drc->chkTopMost()->isChecked());
    EXPECT_EQ(windowAt(overlap), drc);

    // Another window activated, the selector and the hint window shown, a
    // memory window created afresh: the ticked one stays in front.
    activate(c17);
    // Even with c17 active, the ticked DRC window is still what shows at the overlap.
    EXPECT_EQ(windowAt(overlap), drc);
    EXPECT_EQ(programWindows().host().clientArea()->activeSubWindow(), c17);
    programWindows().mainWindow()->lblMemoryWindow_Click();
    ASSERT_TRUE(monitor().dumpSelectorShown());
    // Showing the selector does not lift it above the ticked window.
    EXPECT_GT(stackIndex(drc), stackIndex(monitor().dumpSelector()));
    monitor().hideDumpSelector();
    guidanceWindows().hintWindow()->show();
    guidanceWindows().hintWindow()->raise();
    EXPECT_GT(stackIndex(drc), stackIndex(guidanceWindows().hintWindow()));
    cdio->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A memory window created afresh after the old one's deferred deletion still stacks below the
    // ticked window.
    monitor().openMemoryWindow(0);
    EXPECT_GT(stackIndex(drc), stackIndex(monitor().memoryWindow(0)));

    // Cleared: back among the others.
    QTest::mouseClick(drc->chkTopMost(), Qt::LeftButton);
    ASSERT_FALSE(drc->chkTopMost()->isChecked());
    activate(c17);
    // Once unticked, activation decides the order again, so c17 comes back over the DRC window.
    EXPECT_EQ(windowAt(overlap), c17);
}

TEST_F(TopMostTest, TickedWindowsKeepTheirOrderAmongThemselves)
{
    MemoryWindow* cdio = openDrawn(0, 0);
    MemoryWindow* c17 = openDrawn(1, 0);
    MemoryWindow* drc = openDrawn(2, 0);
    QTest::mouseClick(c17->chkTopMost(), Qt::LeftButton);
    QTest::mouseClick(drc->chkTopMost(), Qt::LeftButton);
    activate(c17);
    // Activating one ticked window raises it above the other ticked one; it does not break the
    // ticked group's lead.
    EXPECT_GT(stackIndex(c17), stackIndex(drc));
    activate(cdio);
    EXPECT_GT(stackIndex(c17), stackIndex(drc));
    // Activating an unticked window leaves both ticked windows above it, in their own order.
    EXPECT_GT(stackIndex(drc), stackIndex(cdio));
    // A hidden and shown again window keeps its box and its place in front.
    drc->hide();
    // Reopening shows the existing hidden window again; its box stays ticked and it returns above
    // the unticked one.
    monitor().openMemoryWindow(2);
    activate(cdio);
    EXPECT_TRUE(drc->chkTopMost()->isChecked());
    EXPECT_GT(stackIndex(drc), stackIndex(cdio));
}

} // namespace
} // namespace korvid::test
