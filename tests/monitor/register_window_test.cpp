// The register window frmRegister and the register write dialog
// frmEditRegister, driven the way a learner drives them: real double-clicks
// on the register cells, the dialog answered while it is up modally (typed
// values, clicked options and buttons, Esc and Enter), warnings answered in
// the program's own modal dialog, the fade timer's handler run directly.

#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStringList>
#include <QTabBar>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "board/board_test_support.h"
#include "monitor/dump_selector.h"
#include "monitor/memory_read_window.h"
#include "monitor/register_editor.h"
#include "monitor/register_window.h"
#include "platform/qt/platform.h"
#include "winkit/hex_entry_field.h"

#include "monitor_test_support.h"
#include "shell/program_windows.h"

namespace korvid::test {
namespace {

// Tests for the register window and its write dialog, driven against the simulator's chip memory.
// Each register is a little-endian byte pair that the helpers below read and write directly. The
// fixture zeroes the arrays of shown bytes and installs a hook that notes whether the editor is up
// when a register hint is asked for. openDrawnRegisters copies memory into those arrays, so a
// later refreshRegisterWindow marks only bytes changed since then. Write tests open the modal
// editor through doubleClickAndAnswer, act on it while it is up, and then check memory, the popup
// text and the warnings the DialogAnswerer recorded.
const QString kBadValue = "入力された値が不適切であるため、書き込まれません。";
const QString kScanProtect = "スキャン中はライトプロテクト。";
const QString kReadOnly = "このレジスタはリードオンリーです。";
// Expected title of the program's own modal warning; the leading spaces are part of the text
// compared.
const QString kWarningTitle = "   警 告";
// Three distinct mismatch warnings, compared verbatim: RegisterRules expects this one for a 16-bit
// SCR write, kNoStart for an SCR upper-byte write and for BCR writes, and kStop for an SCR
// low-byte write.
const QString kSCRMismatch =
    "ＢＣＲレジスタのフル/ハーフ設定がハードウェア設定と一致していません。\n\n"
    "ハードウェアの設定を変更するか、ＢＣＲの値を変更してください。";
const QString kNoStart = "ＢＣＲレジスタのフル/ハーフ設定がハードウェア設定と一致していません。\n\n"
                         "ハードウェアの設定を変更するか、ＢＣＲの値を変更するまで開始しません。";
const QString kStop = "通信設定がハードウェア設定と一致していません。\n\n"
                      "ハードウェアの設定を変更するか、レジスタの値を変更するまで停止します。";

// Rows count from 1, as the window's cell accessors do (row 0 and row 9 give nullptr), in the
// order of the register addresses SCR 580 to BCR 58E.
enum Row { SCR = 1, SSR, HPR, INT0R, INT1R, C1CR, C2CR, BCR };

// Every register takes two bytes from addr::SCR, so row 1 gives addr::SCR and row 8 (BCR) gives
// addr::SCR + 14.
int registerIndex(int row)
{
    return addr::SCR + 2 * (row - 1);
}

// The low byte sits at the even index and the high byte at the next one; bytes 0x83 and 0x04 read
// back as 0x0483.
std::uint16_t registerValue(int row)
{
    const auto& m = sim().chipMemory;
    const int i = registerIndex(row);
    return static_cast<std::uint16_t>(m[static_cast<std::size_t>(i + 1)] << 8 |
                                      m[static_cast<std::size_t>(i)]);
}

// The inverse of registerValue. It changes memory only; the window shows the value after
// refreshRegisterWindow or openDrawnRegisters.
void setRegister(int row, std::uint16_t value)
{
    auto& m = sim().chipMemory;
    const int i = registerIndex(row);
    m[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value & 0xFF);
    m[static_cast<std::size_t>(i + 1)] = static_cast<std::uint8_t>(value >> 8);
}

class RegisterWindowTest : public MonitorTest {
protected:
    // Each test starts with a fresh monitor from the base fixture, and with every shown byte at
    // zero.
    void SetUp() override
    {
        MonitorTest::SetUp();
        sim().regHighShown.fill(0);
        sim().regLowShown.fill(0);
        // The prefix test (rfind at position 0) matches any register hint request.
        // registerEditorIfExists is checked first, so the hook never creates the editor.
        host().onAsk = [this](const std::string& ask) {
            if (ask.rfind("showRegisterHint", 0) == 0)
                editorUpAtHint =
                    monitor().registerEditorIfExists() && monitor().registerEditor()->isVisible();
        };
        // Created after the base set-up and destroyed before the base tear-down, so it sees only
        // this test's modal dialogs.
        answerer_ = std::make_unique<DialogAnswerer>();
    }
    void TearDown() override
    {
        answerer_.reset();
        MonitorTest::TearDown();
    }

    // The register window shown at its start-up place, every register as
    // drawn (nothing red).
    RegisterWindow* openDrawnRegisters()
    {
        Simulator& s = sim();
        // Marks every byte as already drawn, so the refresh below finds nothing changed and no
        // cell is red.
        for (int r = 1; r <= kRegisterRows; ++r) {
            s.regLowShown[static_cast<std::size_t>(r)] = s.chipMemory[registerIndex(r)];
            s.regHighShown[static_cast<std::size_t>(r)] = s.chipMemory[registerIndex(r) + 1];
        }
        RegisterWindow* w = monitor().registerWindow();
        // Positions are twips converted by px();
        // TheDialogOpensBelowTheRowOrAboveItNearTheScreensBottom relies on this top of 1100.
        w->move(px(6600), px(1100));
        w->show();
        monitor().refreshRegisterWindow();
        // Lets the shown window lay out and paint before a test inspects or grabs it.
        QApplication::processEvents();
        return w;
    }

    // A user's double-click on a cell.
    static void doubleClick(QWidget* cell)
    {
        // A real double-click arrives as press, release, double-click and release; mouseDClick
        // alone would skip the first click.
        QTest::mousePress(cell, Qt::LeftButton);
        QTest::mouseRelease(cell, Qt::LeftButton);
        QTest::mouseDClick(cell, Qt::LeftButton);
        QTest::mouseRelease(cell, Qt::LeftButton);
    }

    // Double-clicks the cell; while the write dialog is up (modal and
    // active) act runs on it, and the dialog is cancelled afterwards when act
    // left it open. Returns whether the dialog came up.
    bool doubleClickAndAnswer(QWidget* cell, const std::function<void(RegisterEditor&)>& act = {})
    {
        // The editor is looked up lazily through registerEditorIfExists, because it may exist only
        // after the double-click.
        return answerWriteDialog<RegisterEditor>(
            [this] { return monitor().registerEditorIfExists(); }, [&] { doubleClick(cell); }, act);
    }

    // half 0 selects the upper hex cell and any other value the low one.
    RegisterCell* valueCell(int row, int half)
    {
        RegisterWindow* w = monitor().registerWindow();
        return half == 0 ? w->lblValH(row) : w->lblValL(row);
    }

    // Double-clicks the hex cell of the row's byte half (0 upper, 1 low),
    // chooses the access (0 16-bit, 1 8-bit) with a click, types text and
    // presses "Write"; beforeWrite runs just before the click.
    void writeThroughDialog(int row, int half, int access, const QString& text,
                            const std::function<void()>& beforeWrite = {})
    {
        // Hides a popup left from an earlier step so popupText afterwards reflects this write
        // only; popupIfExists creates no popup.
        if (MessagePopup* popup = programWindows().services().popupIfExists())
            popup->hide();
        const bool opened = doubleClickAndAnswer(valueCell(row, half), [&](RegisterEditor& e) {
            QRadioButton* option = e.opnAccess(access);
            // Clicks only when the option is not yet checked; the assertion then confirms the
            // access really chosen.
            if (!option->isChecked())
                QTest::mouseClick(option, Qt::LeftButton);
            // A failed assertion returns from the lambda only, and the still-open dialog is then
            // cancelled by doubleClickAndAnswer.
            ASSERT_TRUE(option->isChecked());
            // Typed characters replace the digits from the cursor onward (typing "ab" over "1234"
            // gives "AB34"), so a full-length text replaces the whole value.
            QTest::keyClicks(e.txtWriteData(), text);
            if (beforeWrite)
                beforeWrite();
            // cmdAction(0) is "Write"; the dialog closes whether the write is taken or refused.
            QTest::mouseClick(e.cmdAction(0), Qt::LeftButton);
            EXPECT_FALSE(e.isVisible());
        });
        // Without the dialog, none of the caller's checks on memory or popups mean anything.
        ASSERT_TRUE(opened);
    }

    // The hex and binary cells of one byte must agree on red; a disagreement is reported, and the
    // hex cell's state is returned.
    bool rowRed(int row, bool upper)
    {
        RegisterWindow* w = monitor().registerWindow();
        RegisterCell* hex = upper ? w->lblValH(row) : w->lblValL(row);
        RegisterCell* bin = upper ? w->lblBinH(row) : w->lblBinL(row);
        EXPECT_EQ(hex->isRed(), bin->isRed()) << "row " << row << (upper ? " upper" : " low");
        return hex->isRed();
    }

    // Returns the dialogs the answerer recorded, in the form RegisterRules compares against
    // expected warnings.
    std::vector<SeenDialog> dialogsSeen() { return answerer_->take(); }

    // Set by the onAsk hook: true when the editor was already visible at the moment the hint was
    // asked for.
    bool editorUpAtHint = false;

private:
    std::unique_ptr<DialogAnswerer> answerer_;
};

// ---------------------------------------------------------------------------
// The window

TEST_F(RegisterWindowTest, TheWindowAsDesigned)
{
    MainWindow* main = programWindows().mainWindow();
    RegisterWindow* w = monitor().registerWindow();
    EXPECT_EQ(w->objectName(), "frmRegister");
    EXPECT_EQ(w->windowTitle(), "Register Window");
    EXPECT_TRUE(w->isWindow());
    EXPECT_EQ(w->parentWidget(), main); // owned by the main window
    EXPECT_FALSE(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(w->isVisible());
    // All sizes and positions below are twips passed through px(), so they hold at any screen
    // scale.
    EXPECT_EQ(w->size(), QSize(px(3390), px(2325)));
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(Qt::white));

    EXPECT_EQ(w->findChild<QLabel*>(name("lblVal", 0))->text(), "Val.");
    EXPECT_EQ(w->findChild<QLabel*>(name("lblVal", 0))->pos(), QPoint(px(60), px(60)));
    EXPECT_EQ(w->findChild<QLabel*>(name("lblReg", 0))->text(), "Reg.");
    EXPECT_EQ(w->findChild<QLabel*>(name("lblReg", 0))->pos(), QPoint(px(645), px(60)));
    EXPECT_EQ(w->findChild<QLabel*>(name("lblBin", 0))->text(), "15---------7-------0");
    EXPECT_EQ(w->findChild<QLabel*>(name("lblBin", 0))->pos(), QPoint(px(1230), px(60)));

    const char* names[] = {"SCR", "SSR", "HPR", "INT0R", "INT1R", "C1CR", "C2CR", "BCR"};
    // INT0R's name serves as the reference centre against which every row's name is checked.
    const int nameCentre = w->lblReg(INT0R)->geometry().center().x();
    for (int r = 1; r <= kRegisterRows; ++r) {
        SCOPED_TRACE(r);
        // Rows lie 255 twips apart from 315: row 1 at 315, row 8 at 2100.
        const int top = px(315 + 255 * (r - 1));
        EXPECT_EQ(w->findChild<RegisterCell*>(name("lblValH", r)), w->lblValH(r));
        EXPECT_EQ(w->findChild<RegisterCell*>(name("lblValL", r)), w->lblValL(r));
        EXPECT_EQ(w->findChild<RegisterCell*>(name("lblBinH", r)), w->lblBinH(r));
        EXPECT_EQ(w->findChild<RegisterCell*>(name("lblBinL", r)), w->lblBinL(r));
        EXPECT_EQ(w->findChild<QLabel*>(name("lblReg", r)), w->lblReg(r));
        EXPECT_EQ(w->lblValH(r)->pos(), QPoint(px(60), top));
        EXPECT_EQ(w->lblValL(r)->pos(), QPoint(px(285), top));
        EXPECT_EQ(w->lblBinH(r)->pos(), QPoint(px(1230), top));
        EXPECT_EQ(w->lblBinL(r)->pos(), QPoint(px(2385), top));
        EXPECT_EQ(w->lblValH(r)->text(), "00");
        EXPECT_EQ(w->lblValL(r)->text(), "00");
        EXPECT_EQ(w->lblBinH(r)->text(), " 0000_0000");
        EXPECT_EQ(w->lblBinL(r)->text(), "0000_0000");
        EXPECT_EQ(w->lblReg(r)->text(), names[r - 1]);
        EXPECT_EQ(w->lblReg(r)->y(), top);
        // Centred in the name column, which starts at 600 twips.
        EXPECT_NEAR(w->lblReg(r)->geometry().center().x(), nameCentre, 1);
        EXPECT_GE(w->lblReg(r)->x(), px(600));
        EXPECT_LE(w->lblReg(r)->x(), px(720));
        for (QWidget* cell :
             {static_cast<QWidget*>(w->lblValH(r)), static_cast<QWidget*>(w->lblValL(r)),
              static_cast<QWidget*>(w->lblBinH(r)), static_cast<QWidget*>(w->lblBinL(r))}) {
            EXPECT_EQ(cursorKind(cell), CursorKind::DoubleClick);
            // No cell carries a countdown tag before anything changed.
            EXPECT_EQ(tagOf(cell), "");
            EXPECT_FALSE(cell->autoFillBackground()); // transparent
            // Every cell lies inside the window.
            EXPECT_LE(cell->geometry().right(), w->width());
            EXPECT_LE(cell->geometry().bottom(), w->height());
        }
        EXPECT_EQ(cursorKind(w->lblReg(r)), CursorKind::Arrow);
    }
    // Rows outside 1 to 8 have no cells.
    EXPECT_EQ(w->lblValH(0), nullptr);
    EXPECT_EQ(w->lblBinL(9), nullptr);
    // The binary cells stand apart from each other.
    EXPECT_LT(w->lblBinH(1)->geometry().right(), w->lblBinL(1)->x());

    EXPECT_EQ(w->findChild<QTimer*>("timRegister"), w->timRegister());
    EXPECT_EQ(w->timRegister()->parent(), w);
    // The fade timer runs at one second from creation, even while the window is still hidden.
    EXPECT_EQ(w->timRegister()->interval(), 1000);
    EXPECT_TRUE(w->timRegister()->isActive());
}

TEST_F(RegisterWindowTest, ByteToBinaryAndRegisterAddress)
{
    const struct {
        std::uint8_t byte;
        const char* text;
    } bits[] = {{0x5C, "0101_1100"}, {0x00, "0000_0000"}, {0xFF, "1111_1111"},
                {0x80, "1000_0000"}, {0x01, "0000_0001"}, {0x10, "0001_0000"}};
    // Each byte is split into two groups of four bits with an underscore, most significant bit
    // first.
    for (const auto& b : bits)
        EXPECT_EQ(byteToBinary(b.byte), b.text) << int(b.byte);

    const struct {
        const char* name;
        const char* address;
    } names[] = {{"SCR", "580"},   {"SSR", "582"},  {"HPR", "584"},  {"INT0R", "586"},
                 {"INT1R", "588"}, {"C1CR", "58A"}, {"C2CR", "58C"}, {"BCR", "58E"},
                 {"scr", ""},      {" SCR", ""},    {"", ""},        {"INT2R", ""}};
    // Only the exact upper-case names map to addresses; lower case, a leading space, an empty name
    // or an unknown register give an empty address.
    for (const auto& n : names)
        EXPECT_EQ(registerAddress(n.name), n.address) << n.name;
}

TEST_F(RegisterWindowTest, ChangedBytesTurnRedAndFadeAtTheFourthTick)
{
    RegisterWindow* w = openDrawnRegisters();
    Simulator& s = sim();
    setRegister(SCR, 0x0004);
    setRegister(SSR, 0x0483); // the engine's step counter and cycle summary
    setRegister(BCR, 0x0113);
    // Taken as drawn, so of BCR only the upper byte (00 to 01) counts as changed.
    s.regLowShown[BCR] = 0x13;
    monitor().refreshRegisterWindow();

    // Every row is rewritten; only the changed bytes are marked.
    EXPECT_EQ(w->lblValL(SCR)->text(), "04");
    EXPECT_EQ(w->lblBinL(SCR)->text(), "0000_0100");
    EXPECT_TRUE(rowRed(SCR, false));
    EXPECT_FALSE(rowRed(SCR, true));
    // "4" starts the countdown; an unchanged byte has an empty tag.
    EXPECT_EQ(tagOf(w->lblValL(SCR)), "4");
    EXPECT_EQ(tagOf(w->lblValH(SCR)), "");
    EXPECT_EQ(tagOf(w->lblBinL(SCR)), ""); // only the hex cells carry tags
    EXPECT_EQ(w->lblValH(SSR)->text(), "04");
    EXPECT_EQ(w->lblBinH(SSR)->text(), " 0000_0100");
    EXPECT_TRUE(rowRed(SSR, true));
    // SSR's low byte: shown, never marked, never taken as drawn.
    EXPECT_EQ(w->lblValL(SSR)->text(), "83");
    EXPECT_EQ(w->lblBinL(SSR)->text(), "1000_0011");
    EXPECT_FALSE(rowRed(SSR, false));
    EXPECT_EQ(tagOf(w->lblValL(SSR)), "");
    // The low byte of SSR is not recorded as drawn, while its upper byte is, so every refresh
    // compares the low byte against zero again without marking it.
    EXPECT_EQ(s.regLowShown[SSR], 0x00);
    EXPECT_EQ(s.regHighShown[SSR], 0x04);
    EXPECT_TRUE(rowRed(BCR, true));
    EXPECT_FALSE(rowRed(BCR, false));
    EXPECT_EQ(w->lblValL(BCR)->text(), "13");

    // Three ticks: still red; the fourth turns them black.
    for (int tick = 1; tick <= 3; ++tick) {
        // The handler is called directly instead of waiting for the timer; after tick n the tag
        // reads 4 - n.
        w->timRegister_Timer();
        EXPECT_EQ(tagOf(w->lblValL(SCR)), QString::number(4 - tick));
        EXPECT_TRUE(rowRed(SCR, false));
    }
    // A byte that changes again while red starts again at "4".
    setRegister(SSR, 0x0584);
    monitor().refreshRegisterWindow();
    EXPECT_EQ(tagOf(w->lblValH(SSR)), "4");
    w->timRegister_Timer();
    // SCR's fourth tick: tag "0" and black again, while SSR, restarted, stands at "3".
    EXPECT_EQ(tagOf(w->lblValL(SCR)), "0");
    EXPECT_FALSE(rowRed(SCR, false));
    EXPECT_FALSE(rowRed(BCR, true));
    EXPECT_TRUE(rowRed(SSR, true));
    EXPECT_EQ(tagOf(w->lblValH(SSR)), "3");
    // A tag at "0" stays "0"; the count never goes below it.
    w->timRegister_Timer(); // nothing more to count down
    EXPECT_EQ(tagOf(w->lblValL(SCR)), "0");

    // An unchanged refresh marks nothing new.
    monitor().refreshRegisterWindow();
    EXPECT_FALSE(rowRed(SCR, false));
}

// Records which cells of the register window paint.
class CellPaints : public QObject {
public:
    // The filter is installed on the application, so it sees paint events of every widget; the
    // destructor removes it so it cannot outlive the test.
    explicit CellPaints(const QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    ~CellPaints() override { qApp->removeEventFilter(this); }

    // The painted widgets of the register window, by name, since the last take.
    QStringList take()
    {
        // Delivers pending paint events first so they count towards this take.
        QApplication::processEvents();
        QStringList names = painted_;
        painted_.clear();
        // Sorted so the comparison does not depend on the order in which cells paint.
        names.sort();
        return names;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only widgets whose top-level window is the watched register window are recorded.
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_)
            painted_.append(watched->objectName());
        // Returning false lets every paint proceed as usual.
        return false;
    }

private:
    const QWidget* window_;
    QStringList painted_;
};

TEST_F(RegisterWindowTest, ARefreshRepaintsTheCellsOfChangedBytesOnly)
{
    RegisterWindow* w = openDrawnRegisters();
    CellPaints paints(w);
    // Discards the paints caused by opening the window.
    paints.take();

    monitor().refreshRegisterWindow(); // nothing changed
    EXPECT_EQ(paints.take(), QStringList());

    setRegister(SSR, 0x0083); // the low byte: new text, never red
    monitor().refreshRegisterWindow();
    // Names carry the row number; SSR is row 2, and both its low cells repaint for the new text.
    EXPECT_EQ(paints.take(), (QStringList{"lblBinL(2)", "lblValL(2)"}));

    setRegister(INT0R, 0x0800); // the upper byte: new text and red
    monitor().refreshRegisterWindow();
    // INT0R is row 4; its upper cells repaint once for new text and red together.
    EXPECT_EQ(paints.take(), (QStringList{"lblBinH(4)", "lblValH(4)"}));
    monitor().refreshRegisterWindow();
    EXPECT_EQ(paints.take(), QStringList());

    // The countdown repaints nothing until the byte turns black.
    for (int tick = 1; tick <= 3; ++tick) {
        // The countdown changes only the tag, so ticks one to three repaint nothing.
        w->timRegister_Timer();
        EXPECT_EQ(paints.take(), QStringList()) << tick;
    }
    // The fourth tick turns the byte black, which repaints its two cells.
    w->timRegister_Timer();
    EXPECT_EQ(paints.take(), (QStringList{"lblBinH(4)", "lblValH(4)"}));
    EXPECT_FALSE(rowRed(INT0R, true));
}

// The cells look exactly as transparent labels that size themselves look on
// the window's white, in black and in red.
TEST_F(RegisterWindowTest, CellsLookAsTransparentLabelsOnTheWindow)
{
    RegisterWindow* w = openDrawnRegisters();
    // SCR's bytes change and are drawn red, while BCR stays black, so both colours are compared.
    setRegister(SCR, 0x5C04);
    setRegister(SSR, 0x0483);
    monitor().refreshRegisterWindow();
    QApplication::processEvents();

    // A white reference widget with a plain label set up as an auto-sizing, transparent label
    // would be.
    QWidget ground;
    ground.setAutoFillBackground(true);
    QPalette white = ground.palette();
    white.setColor(QPalette::Window, Qt::white);
    ground.setPalette(white);
    ground.resize(w->size());
    auto* label = new QLabel(&ground);
    label->setFont(platform::windowsFont(platform::kMsGothic, 9.75));
    label->setTextFormat(Qt::PlainText);
    label->setIndent(0);
    label->setMargin(0);
    for (const int row : {int(SCR), int(SSR), int(BCR)}) {
        for (RegisterCell* cell :
             {w->lblValH(row), w->lblValL(row), w->lblBinH(row), w->lblBinL(row)}) {
            SCOPED_TRACE(cell->objectName().toStdString());
            // The label takes the cell's text and sizes itself to it; the sizes must then match
            // exactly.
            platform::setAutoSizedText(label, cell->text());
            label->move(cell->pos());
            QPalette pal = label->palette();
            // cell->colour() is in blue-green-red order and goes through platform::bgrColor like
            // any such value.
            pal.setColor(QPalette::WindowText, platform::bgrColor(cell->colour()));
            label->setPalette(pal);
            EXPECT_EQ(label->size(), cell->size());
            // Both areas are grabbed and converted to RGB32 so the images compare pixel for pixel
            // regardless of their source format.
            const auto shown = [](QWidget* on, QRect rect) {
                return on->grab(rect).toImage().convertToFormat(QImage::Format_RGB32);
            };
            EXPECT_EQ(shown(w, cell->geometry()), shown(&ground, label->geometry()));
        }
    }
    // Confirms that red and black cells were both among those compared.
    EXPECT_TRUE(w->lblValH(SCR)->isRed()); // both colours seen
    EXPECT_FALSE(w->lblValH(BCR)->isRed());
}

TEST_F(RegisterWindowTest, AHiddenWindowKeepsItsRowsAndMarksWhatChangedWhenShownAgain)
{
    RegisterWindow* w = openDrawnRegisters();
    w->hide();
    setRegister(INT0R, 0x0800);
    // A refresh of the hidden window changes neither the cell text nor the byte recorded as shown.
    monitor().refreshRegisterWindow();
    EXPECT_EQ(w->lblValH(INT0R)->text(), "00");
    EXPECT_EQ(sim().regHighShown[INT0R], 0x00);
    w->show();
    // Once shown again, the pending change is drawn and marked as if it had just happened.
    monitor().refreshRegisterWindow();
    EXPECT_EQ(w->lblValH(INT0R)->text(), "08");
    EXPECT_TRUE(rowRed(INT0R, true));
}

TEST_F(RegisterWindowTest, ThePowerOnBCRIsNotMarked)
{
    Simulator& s = sim();
    // Set before opening, so these values are taken as drawn.
    setRegister(BCR, 0x0003);
    setRegister(HPR, 0x1010);
    RegisterWindow* w = openDrawnRegisters();
    s.settings.transferMode[0] = 0; // full duplex
    // resetRegisters redraws the window itself: BCR's new power-on low byte 13 is not marked,
    // while HPR, going from 1010 to 0000, turns red in both bytes.
    s.resetRegisters();
    EXPECT_EQ(w->lblValL(BCR)->text(), "13");
    EXPECT_FALSE(rowRed(BCR, false));
    EXPECT_EQ(w->lblValL(HPR)->text(), "00");
    EXPECT_TRUE(rowRed(HPR, false));
    EXPECT_TRUE(rowRed(HPR, true));
}

// ---------------------------------------------------------------------------
// Opening the write dialog

TEST_F(RegisterWindowTest, SSRAndBCRWhileScanningAreRefusedBeforeTheDialog)
{
    RegisterWindow* w = openDrawnRegisters();
    // Every cell of SSR, hex or binary, refuses with the read-only popup.
    for (QWidget* cell :
         {static_cast<QWidget*>(w->lblValH(SSR)), static_cast<QWidget*>(w->lblValL(SSR)),
          static_cast<QWidget*>(w->lblBinH(SSR)), static_cast<QWidget*>(w->lblBinL(SSR))}) {
        SCOPED_TRACE(cell->objectName().toStdString());
        programWindows().services().popup()->hide();
        EXPECT_FALSE(doubleClickAndAnswer(cell));
        EXPECT_EQ(popupText(), kReadOnly);
    }
    // Both a repeating scan and a single cycle lock BCR before the dialog can open.
    for (const bool once : {false, true}) {
        SCOPED_TRACE(once ? "single cycle" : "repeating scan");
        sim().state.scanLoopActive = !once;
        sim().state.scanOnceActive = once;
        programWindows().services().popup()->hide();
        EXPECT_FALSE(doubleClickAndAnswer(w->lblBinL(BCR)));
        EXPECT_EQ(popupText(), kScanProtect);
    }
    // A refusal before the dialog asks for no hint.
    EXPECT_TRUE(asks().empty());

    sim().state.scanLoopActive = false;
    sim().state.scanOnceActive = false;
    programWindows().services().popup()->hide();
    HintWindow* hint = guidanceWindows().hintWindow();
    // The hint window needs its data loaded and must be visible for the hint page to be selected.
    hint->initHint(QStringLiteral(KORVID_PROGRAM_DIR "/HintData"));
    hint->show();
    EXPECT_TRUE(doubleClickAndAnswer(w->lblBinL(BCR)));
    EXPECT_EQ(popupText(), "");
    // Opening the dialog asks for exactly one hint page: that of the clicked register.
    EXPECT_EQ(asks(), std::vector<std::string>{"showRegisterHint BCR"});
    EXPECT_FALSE(editorUpAtHint); // the hint page is chosen before the dialog shows
    EXPECT_EQ(hint->tabHint()->tabText(hint->tabHint()->currentIndex()).trimmed(), "BCR");
}

TEST_F(RegisterWindowTest, TheDialogShowsTheHostAddressOfTheRegisterOrByte)
{
    // clang-format off
    const struct {
        const char* name;
        int cpuType, row, half, access;
        std::uint16_t value;
        QString address, bits, text;
        bool upperRed, lowRed;
    } cases[] = {
        {"16-bit little, SCR", 0, SCR, 1, 0, 0x0004, "580H SCR 15-0", "bit 15-0", "0004", true, true},
        {"16-bit big, INT1R", 2, INT1R, 0, 0, 0xABCD, "588H INT1R 15-0", "bit 15-0", "ABCD", true, true},
        {"8-bit little, SCR upper", 1, SCR, 0, 1, 0x1204, "581H SCR 15-8", "bit 15-8", "12", true, false},
        {"8-bit big, SCR upper", 3, SCR, 0, 1, 0x1204, "580H SCR 15-8", "bit 15-8", "12", true, false},
        {"8-bit little, BCR lower", 1, BCR, 1, 1, 0x0513, "58EH BCR 7-0", "bit 7-0", "13", false, true},
        {"8-bit big, BCR lower", 3, BCR, 1, 1, 0x0513, "58FH BCR 7-0", "bit 7-0", "13", false, true},
        {"16-bit little, 8-bit access to C2CR lower", 0, C2CR, 1, 1, 0x00FE, "58CH C2CR 7-0", "bit 7-0",
         "FE", false, true},
        {"16-bit big, 8-bit access to HPR upper", 2, HPR, 0, 1, 0x1011, "584H HPR 15-8", "bit 15-8", "10",
         true, false},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Even CPU types have a 16-bit bus, odd ones an 8-bit bus; 0 and 1 are little-endian, 2
        // and 3 big-endian, as the case names show.
        sim().settings.cpuType = static_cast<std::int16_t>(c.cpuType);
        setRegister(c.row, c.value);
        RegisterWindow* w = openDrawnRegisters();
        // On an 8-bit bus the 16-bit option is disabled, and the 8-bit one is chosen at start.
        const bool wordBus = c.cpuType % 2 == 0;
        const bool opened = doubleClickAndAnswer(valueCell(c.row, c.half), [&](RegisterEditor& e) {
            EXPECT_EQ(e.objectName(), "frmEditRegister");
            EXPECT_EQ(e.windowTitle(), "Register Write");
            EXPECT_EQ(e.windowModality(), Qt::ApplicationModal);
            EXPECT_EQ(e.parentWidget(), programWindows().mainWindow());
            EXPECT_FALSE(e.windowFlags() & Qt::WindowCloseButtonHint);
            EXPECT_EQ(e.size(), QSize(px(3000), px(2115)));
            EXPECT_EQ(e.piIndex, c.row);
            EXPECT_EQ(e.piHL, c.half);
            EXPECT_EQ(e.piAdress, registerIndex(c.row));
            EXPECT_EQ(e.psRegName, w->lblReg(c.row)->text());
            EXPECT_EQ(e.opnAccess(0)->isEnabled(), wordBus);
            EXPECT_EQ(e.opnAccess(wordBus ? 0 : 1)->isChecked(), true);
            // The access is switched by a click only when the dialog's default differs from the
            // case.
            if (c.access != e.piMode)
                QTest::mouseClick(e.opnAccess(c.access), Qt::LeftButton);
            EXPECT_EQ(e.piMode, c.access);
            EXPECT_EQ(e.label1()->text(), "Address");
            // For a byte access the address depends on the byte order: SCR's upper byte is 581H
            // little-endian but 580H big-endian.
            EXPECT_EQ(e.lblAdr()->text(), c.address);
            EXPECT_EQ(e.lblBitInd()->text(), c.bits);
            HexEntryField* field = e.txtWriteData();
            EXPECT_EQ(field->variant(), HexEntryField::Variant::Register);
            EXPECT_EQ(field->text(), c.text);
            // A 16-bit access takes four digits in a wider field, a byte access two in a narrower
            // one.
            EXPECT_EQ(field->maxLength(), c.access == 0 ? 4 : 2);
            EXPECT_EQ(field->geometry(), c.access == 0
                                             ? QRect(px(2220), px(540), px(610), px(330))
                                             : QRect(px(2490), px(540), px(370), px(330)));
            EXPECT_TRUE(field->hasFocus());
            EXPECT_EQ(field->selectionStart(), 0);
            // The field opens with its first digit selected, so typing starts over it.
            EXPECT_EQ(field->selectedText().size(), 1);
            // The edited cells red, without a countdown.
            EXPECT_EQ(rowRed(c.row, true), c.upperRed);
            EXPECT_EQ(rowRed(c.row, false), c.lowRed);
            // The edited bytes are red but carry no tag, so the fade timer leaves them alone while
            // the dialog is up.
            EXPECT_EQ(tagOf(w->lblValH(c.row)), "");
            EXPECT_EQ(tagOf(w->lblValL(c.row)), "");
        });
        EXPECT_TRUE(opened);
        // Cancel: the row black again, nothing written.
        EXPECT_FALSE(rowRed(c.row, true) || rowRed(c.row, false));
        EXPECT_EQ(registerValue(c.row), c.value);
        // Hidden so the next case opens the window at its start place again.
        w->hide();
    }
}

TEST_F(RegisterWindowTest, TheAccessOptionsAndTheDialogsElements)
{
    setRegister(INT0R, 0x1234);
    RegisterWindow* w = openDrawnRegisters();
    EXPECT_TRUE(doubleClickAndAnswer(w->lblBinL(INT0R), [&](RegisterEditor& e) {
        EXPECT_EQ(e.fraAccess()->title(), "Access");
        EXPECT_EQ(e.fraAccess()->geometry(), QRect(px(120), px(480), px(1215), px(1005)));
        EXPECT_EQ(e.opnAccess(0)->text(), "1&6 bit");
        EXPECT_EQ(e.opnAccess(1)->text(), " &8 bit");
        EXPECT_EQ(e.label1()->geometry(), QRect(0, px(150), px(1095), px(285)));
        EXPECT_EQ(e.lblAdr()->geometry(), QRect(px(1110), px(150), px(1845), px(285)));
        EXPECT_EQ(e.lblAdr()->palette().color(QPalette::Window), platform::bgrColor(0xC0FFFF));
        EXPECT_EQ(e.lblBitInd()->geometry(), QRect(px(1530), px(900), px(1335), px(225)));
        EXPECT_EQ(e.cmdAction(0)->text(), "Write");
        EXPECT_TRUE(e.cmdAction(0)->isDefault());
        EXPECT_TRUE(e.cmdAction(0)->font().bold());
        EXPECT_EQ(e.cmdAction(1)->text(), "Cancel");

        EXPECT_EQ(e.opnAccess(0)->shortcut(), QKeySequence(Qt::ALT | Qt::Key_6));
        EXPECT_EQ(e.opnAccess(1)->shortcut(), QKeySequence(Qt::ALT | Qt::Key_8));

        // The low byte alone, then the whole register again.
        QTest::mouseClick(e.opnAccess(1), Qt::LeftButton);
        EXPECT_TRUE(e.opnAccess(1)->isChecked());
        EXPECT_EQ(e.txtWriteData()->text(), "34");
        EXPECT_EQ(e.lblAdr()->text(), "586H INT0R 7-0");
        EXPECT_TRUE(e.txtWriteData()->hasFocus());
        EXPECT_FALSE(rowRed(INT0R, true));
        EXPECT_TRUE(rowRed(INT0R, false));
        QTest::mouseClick(e.opnAccess(0), Qt::LeftButton);
        EXPECT_TRUE(e.opnAccess(0)->isChecked());
        EXPECT_EQ(e.txtWriteData()->text(), "1234");
        EXPECT_TRUE(rowRed(INT0R, true) && rowRed(INT0R, false));
        // Typed letters become capitals.
        QTest::keyClicks(e.txtWriteData(), "ab");
        EXPECT_EQ(e.txtWriteData()->text(), "AB34");
    }));
    EXPECT_EQ(asks(), std::vector<std::string>{"showRegisterHint INT0R"});
}

TEST_F(RegisterWindowTest, TheDialogOpensBelowTheRowOrAboveItNearTheScreensBottom)
{
    RegisterWindow* w = openDrawnRegisters();
    const int screenHeight = QGuiApplication::primaryScreen()->geometry().height();
    // The window's start-up top, and a top close enough to the screen's bottom to push the dialog
    // above the row.
    for (const int windowTop : {px(1100), screenHeight - px(2500)}) {
        SCOPED_TRACE(windowTop);
        w->move(px(6600), windowTop);
        QApplication::processEvents();
        RegisterCell* cell = w->lblValL(C1CR);
        // The cell's top in screen twips: its y inside the window plus the window frame's y.
        const double topTwips =
            platform::pixelsToTwips(cell->y()) + platform::pixelsToTwips(w->frameGeometry().y());
        // The dialog's top is expected 700 twips below the cell's top.
        int expectedTop = px(topTwips + 700);
        // When that top passes 2700 twips above the screen's bottom, the dialog is expected above
        // the cell: height plus 300 twips higher.
        const bool above = expectedTop > screenHeight - px(2700);
        EXPECT_EQ(above, windowTop != px(1100));
        QPoint at;
        int height = 0;
        EXPECT_TRUE(doubleClickAndAnswer(cell, [&](RegisterEditor& e) {
            at = e.frameGeometry().topLeft();
            height = e.frameGeometry().height();
        }));
        if (above)
            expectedTop = expectedTop - height - px(300);
        // Horizontally the dialog sits 500 twips right of the window's frame.
        EXPECT_EQ(at, QPoint(w->frameGeometry().x() + px(500), expectedTop));
    }
}

// ---------------------------------------------------------------------------
// Writing

struct RuleCase {
    // One write through the dialog: before is set directly, typed is entered with the chosen
    // access, after is the register's expected value.
    const char* name;
    int row, half, access; // half 0 upper, 1 lower; access 0 16-bit, 1 8-bit
    std::uint16_t before;
    QString typed;
    std::uint16_t after;
    // The expected popup text and modal warning text; an empty string means none is shown.
    QString refusal, warning;
    bool loop, once;             // scan flags when "Write" is clicked
    std::uint8_t bcrLow, jumper; // BCR's low byte (other rows), duplexJumper
};

TEST_F(RegisterWindowTest, RegisterRules)
{
    // L and O mark the running-scan and single-cycle flags in the table; _ marks a flag left off.
    const bool L = true, O = true, _ = false;
    // clang-format off
    const RuleCase cases[] = {
        // SCR, 16-bit
        {"SCR: a running scan takes a new last SA", SCR, 1, 0, 0x0004, "0008", 0x0008, "", "", L, _, 0x13, 0x10},
        {"SCR: a running scan refuses a single cycle", SCR, 1, 0, 0x0004, "0100", 0x0004, kBadValue, "", L, _, 0x13, 0x10},
        {"SCR: both bytes at once", SCR, 1, 0, 0x0000, "0404", 0x0000, kBadValue, "", _, _, 0x13, 0x10},
        {"SCR: full duplex, SA 1 to 4", SCR, 1, 0, 0x0000, "0004", 0x0004, "", "", _, _, 0x13, 0x10},
        {"SCR: full duplex refuses SA 1 alone", SCR, 1, 0, 0x0000, "0001", 0x0000, kBadValue, "", _, _, 0x13, 0x10},
        {"SCR: full duplex refuses a single cycle of SA 1", SCR, 1, 0, 0x0000, "0100", 0x0000, kBadValue, "", _, _, 0x13, 0x10},
        {"SCR: full duplex refuses 41H (SA 1 after the mask)", SCR, 1, 0, 0x0000, "0041", 0x0000, kBadValue, "", _, _, 0x13, 0x10},
        {"SCR: half duplex allows SA 1 alone", SCR, 1, 0, 0x0000, "0001", 0x0001, "", "", _, _, 0x03, 0x00},
        {"SCR: a single cycle refuses a value", SCR, 1, 0, 0x0300, "0004", 0x0300, kBadValue, "", _, O, 0x13, 0x10},
        {"SCR: a single cycle takes zero", SCR, 1, 0, 0x0300, "0000", 0x0000, "", "", _, O, 0x13, 0x10},
        {"SCR: six bits a byte", SCR, 1, 0, 0x0000, "00FF", 0x003F, "", "", _, _, 0x13, 0x10},
        {"SCR: mismatch, word", SCR, 1, 0, 0x0000, "0004", 0x0000, "", kSCRMismatch, _, _, 0x03, 0x10},
        {"SCR: a refusal comes before the mismatch", SCR, 1, 0, 0x0000, "0404", 0x0000, kBadValue, "", _, _, 0x03, 0x10},
        // SCR, 8-bit
        {"SCR upper: a running scan refuses", SCR, 0, 1, 0x0004, "04", 0x0004, kBadValue, "", L, _, 0x13, 0x10},
        {"SCR upper: a single cycle refuses", SCR, 0, 1, 0x0300, "02", 0x0300, kBadValue, "", _, O, 0x13, 0x10},
        {"SCR upper: a single cycle", SCR, 0, 1, 0x0000, "C2", 0x0200, "", "", _, _, 0x13, 0x10},
        {"SCR upper: full duplex refuses 41H", SCR, 0, 1, 0x0000, "41", 0x0000, kBadValue, "", _, _, 0x13, 0x10},
        {"SCR upper: mismatch", SCR, 0, 1, 0x0000, "04", 0x0000, "", kNoStart, _, _, 0x13, 0x00},
        {"SCR lower: a running scan takes it", SCR, 1, 1, 0x0004, "08", 0x0008, "", "", L, _, 0x13, 0x10},
        {"SCR lower: a running scan stops with zero", SCR, 1, 1, 0x0004, "00", 0x0000, "", "", L, _, 0x13, 0x10},
        {"SCR lower: a single cycle refuses", SCR, 1, 1, 0x0300, "05", 0x0300, kBadValue, "", _, O, 0x13, 0x10},
        {"SCR lower: full duplex refuses SA 1", SCR, 1, 1, 0x0000, "01", 0x0000, kBadValue, "", _, _, 0x13, 0x10},
        {"SCR lower: mismatch", SCR, 1, 1, 0x0000, "04", 0x0000, "", kStop, _, _, 0x03, 0x10},
        // HPR: only the enables
        {"HPR: full read buffer kept", HPR, 1, 0, 0x0011, "0000", 0x0001, "", "", _, _, 0x13, 0x10},
        {"HPR: enables only", HPR, 1, 0, 0x0101, "FFFF", 0x1111, "", "", _, _, 0x13, 0x10},
        {"HPR: no enable bit", HPR, 1, 0, 0x1010, "EFEF", 0x0000, "", "", _, _, 0x13, 0x10},
        {"HPR upper", HPR, 0, 1, 0x0101, "FF", 0x1101, "", "", _, _, 0x13, 0x10},
        {"HPR lower", HPR, 1, 1, 0x1101, "00", 0x1101, "", "", _, _, 0x13, 0x10},
        // INT0R, INT1R: enables written, factors cleared by ones
        {"INT0R: ones clear factors", INT0R, 1, 0, 0x0007, "0005", 0x0002, "", "", _, _, 0x13, 0x10},
        {"INT0R: enables as written", INT0R, 1, 0, 0xFF0F, "8100", 0x810F, "", "", _, _, 0x13, 0x10},
        {"INT0R upper", INT0R, 0, 1, 0x0307, "0F", 0x0F07, "", "", _, _, 0x13, 0x10},
        {"INT0R lower", INT0R, 1, 1, 0x0307, "03", 0x0304, "", "", _, _, 0x13, 0x10},
        {"INT1R: FFFFH", INT1R, 1, 0, 0x00FF, "FFFF", 0xF800, "", "", _, _, 0x13, 0x10},
        {"INT1R upper", INT1R, 0, 1, 0x0018, "FF", 0xF818, "", "", _, _, 0x13, 0x10},
        {"INT1R lower", INT1R, 1, 1, 0x8018, "08", 0x8010, "", "", _, _, 0x13, 0x10},
        // C1CR, C2CR
        {"C1CR: bit 0 clears", C1CR, 1, 0, 0x0009, "0001", 0x0000, "", "", _, _, 0x13, 0x10},
        {"C1CR: bit 1 does not", C1CR, 1, 0, 0x0009, "0002", 0x0009, "", "", _, _, 0x13, 0x10},
        {"C1CR: the upper byte is ignored", C1CR, 1, 0, 0x0509, "FF01", 0x0500, "", "", _, _, 0x13, 0x10},
        {"C1CR upper: nothing", C1CR, 0, 1, 0x0009, "FF", 0x0009, "", "", _, _, 0x13, 0x10},
        {"C2CR lower", C2CR, 1, 1, 0x00FE, "03", 0x0000, "", "", _, _, 0x13, 0x10},
        {"C2CR lower, bit 0 clear", C2CR, 1, 1, 0x00FE, "FE", 0x00FE, "", "", _, _, 0x13, 0x10},
        // BCR
        {"BCR: masks", BCR, 1, 0, 0x0013, "FFFF", 0x0713, "", "", _, _, 0, 0x10},
        {"BCR: mismatch written and warned", BCR, 1, 0, 0x0013, "0002", 0x0002, "", kNoStart, _, _, 0, 0x10},
        {"BCR: half duplex agrees", BCR, 1, 0, 0x0013, "0003", 0x0003, "", "", _, _, 0, 0x00},
        {"BCR: a scan started meanwhile", BCR, 1, 0, 0x0013, "0002", 0x0013, kScanProtect, "", L, _, 0, 0x10},
        {"BCR: a single cycle started meanwhile", BCR, 1, 1, 0x0013, "02", 0x0013, kScanProtect, "", _, O, 0, 0x10},
        {"BCR upper: no duplex check", BCR, 0, 1, 0x0003, "FF", 0x0703, "", "", _, _, 0, 0x10},
        {"BCR lower: agrees", BCR, 1, 1, 0x0003, "13", 0x0013, "", "", _, _, 0, 0x10},
        {"BCR lower: masked", BCR, 1, 1, 0x0013, "F2", 0x0012, "", "", _, _, 0, 0x10},
        {"BCR lower: mismatch warned", BCR, 1, 1, 0x0013, "02", 0x0002, "", kNoStart, _, _, 0, 0x10},
    };
    // clang-format on
    Simulator& s = sim();
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from zeroed memory and a fresh engine state, so only its own bytes are
        // set.
        s.chipMemory.fill(0);
        s.state = EngineState{};
        // BCR's low byte and the jumper decide the duplex agreement: 13 with jumper 10 agrees, 03
        // with 10 mismatches, and 03 with 00 is half duplex.
        s.chipMemory[addr::BCR] = c.bcrLow;
        s.state.duplexJumper = c.jumper;
        setRegister(c.row, c.before);
        openDrawnRegisters();
        // The scan flags are set only just before "Write", so the dialog opened unhindered and the
        // write itself must check them, as the BCR cases refused with kScanProtect show.
        writeThroughDialog(c.row, c.half, c.access, c.typed, [&] {
            s.state.scanLoopActive = c.loop;
            s.state.scanOnceActive = c.once;
        });
        // Example: INT0R at 0007 written with 0005 clears factor bits 0 and 2 and keeps bit 1,
        // leaving 0002.
        EXPECT_EQ(registerValue(c.row), c.after) << std::hex << registerValue(c.row);
        EXPECT_EQ(popupText(), c.refusal);
        if (!c.refusal.isEmpty()) {
            // At the dialog's corner, after the dialog hid.
            EXPECT_EQ(programWindows().services().popupIfExists()->parentWidget(),
                      monitor().registerEditor());
        }
        const std::vector<SeenDialog> seen = dialogsSeen();
        if (c.warning.isEmpty()) {
            // The message after << is evaluated only when the check fails, and then seen is not
            // empty, so front() is valid.
            EXPECT_TRUE(seen.empty()) << seen.front();
        } else {
            EXPECT_EQ(seen, (std::vector<SeenDialog>{{kWarningTitle, c.warning, false}}));
        }
        // The edited row is black at once; nothing else of the chip changed.
        EXPECT_FALSE(rowRed(c.row, true) || rowRed(c.row, false));
        for (int i = 0; i < kChipMemorySize; ++i) {
            // Skips both bytes of the edited register (i & ~1 gives the even index) and BCR's low
            // byte, which every case sets.
            if ((i & ~1) == registerIndex(c.row) || i == addr::BCR)
                continue;
            // ASSERT stops at the first stray byte instead of reporting every byte after it.
            ASSERT_EQ(s.chipMemory[static_cast<std::size_t>(i)], 0) << std::hex << i;
        }
        // A write to any other register must leave BCR's low byte as the case set it.
        if (c.row != BCR) {
            EXPECT_EQ(s.chipMemory[addr::BCR], c.bcrLow);
        }
        // Hidden so the next case's openDrawnRegisters starts from the start place.
        monitor().registerWindow()->hide();
    }
}

TEST_F(RegisterWindowTest, InterruptWritesRedrawTheLampWhenTheyReachTheFactors)
{
    Simulator& s = sim();
    const struct {
        const char* name;
        int row, half, access;
        std::uint16_t before;
        QString typed;
        std::int16_t lamp; // intLedShown afterwards; 0: not redrawn
    } cases[] = {
        {"INT0R word clears all", INT0R, 1, 0, 0x0005, "0005", 1},
        {"INT0R word leaves a factor", INT0R, 1, 0, 0x0007, "0005", 2},
        {"INT0R upper: no redraw", INT0R, 0, 1, 0x0005, "00", 0},
        {"INT1R lower", INT1R, 1, 1, 0x0008, "00", 3},
        {"INT1R upper: no redraw", INT1R, 0, 1, 0x0008, "00", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        s.chipMemory.fill(0);
        s.state = EngineState{}; // intLedShown 0: the next redraw always draws
        setRegister(c.row, c.before);
        openDrawnRegisters();
        writeThroughDialog(c.row, c.half, c.access, c.typed);
        // Only writes that reach the interrupt factors, the whole word or the low byte, redraw the
        // lamp; upper-byte writes leave intLedShown at 0.
        EXPECT_EQ(s.state.intLedShown, c.lamp);
    }
}

TEST_F(RegisterWindowTest, AWrittenRegisterIsBlackAtOnceWhileOtherChangesStayRed)
{
    RegisterWindow* w = openDrawnRegisters();
    sim().state.duplexJumper = 0x10;
    sim().chipMemory[addr::BCR] = 0x13;
    // BCR drawn as 13, agreeing with jumper 10, so the SCR write raises no mismatch warning.
    sim().regLowShown[BCR] = 0x13;
    writeThroughDialog(SCR, 1, 0, "0004", [] {
        setRegister(INT1R, 0x0800); // the engine meanwhile
    });
    EXPECT_EQ(registerValue(SCR), 0x0004);
    EXPECT_EQ(w->lblValL(SCR)->text(), "04");
    EXPECT_FALSE(rowRed(SCR, false));
    // The written byte is black at once, yet its countdown still ran from "4".
    EXPECT_EQ(tagOf(w->lblValL(SCR)), "4"); // counted down all the same
    // The engine's change during the dialog is marked as usual.
    EXPECT_TRUE(rowRed(INT1R, true));
}

TEST_F(RegisterWindowTest, EnterWritesAndEscCancels)
{
    sim().chipMemory[addr::BCR] = 0x13;
    sim().state.duplexJumper = 0x10;
    RegisterWindow* w = openDrawnRegisters();
    EXPECT_TRUE(doubleClickAndAnswer(w->lblValL(SCR), [](RegisterEditor& e) {
        QTest::keyClicks(e.txtWriteData(), "0006");
        // Esc closes the dialog without writing the typed value.
        QTest::keyClick(e.txtWriteData(), Qt::Key_Escape);
        EXPECT_FALSE(e.isVisible());
    }));
    EXPECT_EQ(registerValue(SCR), 0x0000);
    EXPECT_FALSE(rowRed(SCR, true) || rowRed(SCR, false));

    EXPECT_TRUE(doubleClickAndAnswer(w->lblValL(SCR), [](RegisterEditor& e) {
        EXPECT_EQ(e.txtWriteData()->text(), "0000"); // the value read at activation
        QTest::keyClicks(e.txtWriteData(), "0006");
        // Enter triggers the default "Write" button.
        QTest::keyClick(e.txtWriteData(), Qt::Key_Return);
        EXPECT_FALSE(e.isVisible());
    }));
    EXPECT_EQ(registerValue(SCR), 0x0006);
}

TEST_F(RegisterWindowTest, AShortenedTextReadsAsItsLeadingDigits)
{
    RegisterWindow* w = openDrawnRegisters();
    setRegister(INT0R, 0x00FF);
    EXPECT_TRUE(doubleClickAndAnswer(w->lblValL(INT0R), [](RegisterEditor& e) {
        HexEntryField* field = e.txtWriteData();
        // Empties the field so a single typed letter is all the dialog reads.
        field->selectAll();
        field->del();
        // The lower-case letter is shown as a capital.
        QTest::keyClick(field, 'a');
        ASSERT_EQ(field->text(), "A");
        QTest::mouseClick(e.cmdAction(0), Qt::LeftButton);
    }));
    // Upper "A" = 0AH, low missing = 00H: no factor cleared.
    EXPECT_EQ(registerValue(INT0R), 0x0AFF);
}

TEST_F(RegisterWindowTest, AnHPRWriteSetsTheShownReadDialogBackToItsStart)
{
    Simulator& s = sim();
    s.settings.cpuType = 1; // the read dialog works on 8-bit buses
    // The byte the memory read window reads back at 590H.
    s.chipMemory[0x590] = 0x5A;
    monitor().dumpSelector()->show();
    // cmdAREA(3) of the dump selector opens the memory read window.
    QTest::mouseClick(monitor().dumpSelector()->cmdAREA(3), Qt::LeftButton);
    MemoryReadWindow* reader = monitor().memoryReadWindow();
    ASSERT_TRUE(reader->isVisible());
    openDrawnRegisters();

    const struct {
        const char* name;
        std::uint16_t before;
        int half;
        QString typed;
        bool readerShown;
        bool startedAgain;
    } cases[] = {
        {"the read side's byte changes", 0x0011, 1, "00", true, true},
        {"only the write side changes", 0x0010, 0, "10", true, false},
        {"the read side's byte written unchanged", 0x0010, 1, "10", true, false},
        {"the dialog hidden", 0x0000, 1, "10", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // HPR cleared first so every case starts from a successful read of 590H.
        setRegister(HPR, 0x0000);
        reader->show();
        QTest::keyClicks(reader->txtAddress(), "590");
        QTest::mouseClick(reader->cmdAction(0), Qt::LeftButton);
        ASSERT_EQ(reader->lblAdr()->text(), "590H");
        // Each case decides whether the read window is shown during the write.
        reader->setVisible(c.readerShown);
        setRegister(HPR, c.before);
        // Discards earlier hint requests, so the check below sees only this write's request.
        asks();
        writeThroughDialog(HPR, c.half, 1, c.typed);
        EXPECT_EQ(asks(), std::vector<std::string>{"showRegisterHint HPR"});
        EXPECT_EQ(reader->lblAdr()->text(), c.startedAgain ? "???H" : "590H");
        EXPECT_EQ(reader->lblData()->text(), c.startedAgain ? "??" : "5A");
        EXPECT_EQ(reader->lblGuide()->text().isEmpty(), c.startedAgain);
    }
}

// A learner starts a scan of SAs 1 to 4 from the register window, watches
// the registers change and fade, widens it to SA 8 and stops it again.
TEST_F(RegisterWindowTest, ALearnerStartsTunesAndStopsAScan)
{
    Simulator& s = sim();
    s.resetRegisters(); // full duplex, BCR 0013H
    RegisterWindow* w = openDrawnRegisters();
    // SLOW: one step a tick, then the refresh.
    MainWindow* main = programWindows().mainWindow();
    // Run mode 2 is SLOW; stopping the tick timer leaves every step to the explicit tick() calls.
    main->lblRunMode_Click(2);
    main->timTick()->stop();
    const auto tick = [&] { main->timTick_Timer(); };

    // Writing last SA 4 into SCR starts the repeating scan, which the first tick shows in SSR.
    writeThroughDialog(SCR, 1, 0, "0004");
    EXPECT_EQ(popupText(), "");
    tick();
    EXPECT_TRUE(s.state.scanLoopActive);
    EXPECT_EQ(registerValue(SSR), 0x0082); // scanning, SA 2 next
    // The engine's step counter in SSR's low byte is shown but never red.
    EXPECT_EQ(w->lblValL(SSR)->text(), "82");
    EXPECT_FALSE(rowRed(SSR, false));
    // A cycle without answers: the missed-answer summary and the check
    // counts turn red, and fade.
    for (int i = 0; i < 4; ++i)
        tick();
    EXPECT_EQ(registerValue(SSR), 0x0482); // the next cycle under way
    EXPECT_TRUE(rowRed(SSR, true));
    EXPECT_EQ(w->lblValL(C1CR)->text(), "04");
    EXPECT_TRUE(rowRed(C1CR, false));
    // Four fade ticks turn the marked bytes black again.
    for (int i = 0; i < 4; ++i)
        w->timRegister_Timer();
    EXPECT_FALSE(rowRed(SSR, true));
    EXPECT_FALSE(rowRed(C1CR, false));

    // BCR is locked while the scan runs.
    programWindows().services().popup()->hide();
    EXPECT_FALSE(doubleClickAndAnswer(w->lblValL(BCR)));
    EXPECT_EQ(popupText(), kScanProtect);

    // Widened to SA 8 at the end of the running cycle.
    writeThroughDialog(SCR, 1, 1, "08");
    for (int i = 0; i < 4; ++i)
        tick();
    EXPECT_EQ(s.state.scanLastSA, 8);

    // Stopped at the end of the running cycle.
    writeThroughDialog(SCR, 1, 0, "0000");
    // Eight ticks leave time for the running cycle to end and the scan to stop.
    for (int i = 0; i < 8; ++i)
        tick();
    EXPECT_FALSE(s.state.scanLoopActive);
    // With the scan stopped, the step counter in SSR's low byte is back to zero.
    EXPECT_EQ(registerValue(SSR) & 0xFF, 0x00);
}

} // namespace
} // namespace korvid::test
