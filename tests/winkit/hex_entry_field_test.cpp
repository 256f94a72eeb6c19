// The hexadecimal entry field, in a small dialog with a default and a
// cancel button as the write dialogs have them, driven by real key presses,
// mouse clicks, the clipboard and the input method.

#include "winkit/hex_entry_field.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace korvid {
namespace {

using Variant = HexEntryField::Variant;

class HexEntryFieldTest : public ::testing::Test {
protected:
    void TearDown() override { dialog_.reset(); }

    // A shown, active dialog holding the field with maxLength digits, the
    // field focused with its first digit selected.
    HexEntryField* open(Variant variant, int maxLength, const QString& text)
    {
        dialog_ = std::make_unique<QDialog>();
        field_ = new HexEntryField(dialog_.get(), variant);
        field_->setMaxLength(maxLength);
        field_->setText(text);
        write_ = new QPushButton(QStringLiteral("Write"), dialog_.get());
        write_->move(0, 40);
        write_->setAutoDefault(false);
        write_->setDefault(true);
        QObject::connect(write_, &QPushButton::clicked, [this] { log_ += "write "; });
        QObject::connect(dialog_.get(), &QDialog::rejected, [this] { log_ += "cancel "; });
        dialog_->show();
        QApplication::setActiveWindow(dialog_.get());
        field_->setFocus();
        QApplication::processEvents();
        return field_;
    }

    // Selects one digit as the user's arrow keys would leave it.
    void select(int start) { field_->setSelection(start, 1); }

    void expectSelected(int start, int line)
    {
        SCOPED_TRACE(line);
        EXPECT_EQ(field_->selectionStart(), start);
        EXPECT_EQ(field_->selectedText().size(), 1);
    }

    // A key press carrying text, as a keyboard or keyboard layout sends it.
    void typeText(const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                  int key = Qt::Key_unknown)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(field_, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(field_, &release);
    }

    // Chooses the entry action ("Paste", "Delete") of the field's own
    // context menu, opened with the right mouse button.
    void chooseFromContextMenu(const QString& action)
    {
        const QPoint at = field_->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, field_->mapToGlobal(at));
        QApplication::sendEvent(field_, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        bool chosen = false;
        for (QAction* a : menu->actions()) {
            const QString entry =
                a->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
            if (entry == action && a->isEnabled()) {
                a->trigger();
                chosen = true;
            }
        }
        menu->close();
        EXPECT_TRUE(chosen) << action.toStdString();
        QApplication::processEvents();
    }

    // The x of the boundary before character position k of the text.
    int boundaryX(int k) const
    {
        for (int x = 0; x < field_->width(); ++x) {
            if (field_->cursorPositionAt(QPoint(x, field_->height() / 2)) >= k)
                return x;
        }
        return field_->width() - 1;
    }

    std::unique_ptr<QDialog> dialog_;
    HexEntryField* field_ = nullptr;
    QPushButton* write_ = nullptr;
    std::string log_;
};

TEST_F(HexEntryFieldTest, TypedDigitsOvertypeOneAtATime)
{
    // clang-format off
    const struct {
        const char* name;
        Variant variant;
        int maxLength;
        QString start, typed, text;
        int selected;
    } cases[] = {
        {"four digits", Variant::Base, 4, "0000", "12345", "1235", 3},
        {"two digits keep their case", Variant::Base, 2, "00", "ab", "ab", 1},
        {"register: capitals", Variant::Register, 4, "0000", "b", "B000", 1},
        {"register: two digits", Variant::Register, 2, "00", "fE9", "F9", 1},
        {"placeholder typed over", Variant::Base, 3, "???", "7f", "7f?", 2},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.variant, c.maxLength, c.start);
        expectSelected(0, __LINE__);
        QTest::keyClicks(field_, c.typed);
        EXPECT_EQ(field_->text(), c.text);
        expectSelected(c.selected, __LINE__);
    }
}

TEST_F(HexEntryFieldTest, CaretKeysMoveTheSelectionAndChangeNoDigit)
{
    // clang-format off
    const struct {
        int from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int to;
    } cases[] = {
        {0, Qt::Key_Right, {}, 1},
        {3, Qt::Key_Right, {}, 3},
        {2, Qt::Key_Left, {}, 1},
        {0, Qt::Key_Left, {}, 0},
        {2, Qt::Key_Backspace, {}, 1},
        {0, Qt::Key_Backspace, {}, 0},
        {2, Qt::Key_Backspace, Qt::ControlModifier, 1},
        {2, Qt::Key_Delete, {}, 2},
        {2, Qt::Key_Delete, Qt::ShiftModifier, 2}, // no cut either
        {2, Qt::Key_Up, {}, 2},
        {2, Qt::Key_Down, {}, 2},
        {2, Qt::Key_PageUp, {}, 2},
        {2, Qt::Key_PageDown, {}, 2},
        {1, Qt::Key_Right, Qt::ShiftModifier, 2},
    };
    // clang-format on
    for (const Variant variant : {Variant::Base, Variant::Register}) {
        open(variant, 4, "12AB");
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "key " << c.key << " from " << c.from);
            select(c.from);
            QTest::keyClick(field_, c.key, c.modifiers);
            EXPECT_EQ(field_->text(), "12AB");
            expectSelected(c.to, __LINE__);
        }
        EXPECT_EQ(log_, "");
    }
}

TEST_F(HexEntryFieldTest, NothingButHexadecimalDigitsEntersTheField)
{
    open(Variant::Base, 4, "12AB");
    EXPECT_FALSE(field_->testAttribute(Qt::WA_InputMethodEnabled));

    // Typed: letters past F, blanks, signs, full-width and Japanese
    // characters, control characters.
    const QString typed[] = {
        "g", "G", "z", " ", "-", "+", ".", "Ａ", "１", "あ", "\t", "\x7f", QString(QChar(0x16)),
        "1g"};
    for (const QString& text : typed) {
        SCOPED_TRACE(text.toStdString());
        select(1);
        typeText(text);
        EXPECT_EQ(field_->text(), "12AB");
        expectSelected(1, __LINE__);
    }

    // Keyboard shortcuts that would paste, cut or undo change nothing.
    QApplication::clipboard()->setText("CD");
    select(1);
    QTest::keyClick(field_, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(field_, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(field_, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(field_, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(field_->text(), "12AB");
    expectSelected(1, __LINE__);

    // Pasted: what would enter (as much as the length leaves room for) is
    // refused whole when it holds anything but hex digits.
    const QString pasted[] = {"G1", "Ａ", " 1", "x0", "-12", "\n"};
    for (const QString& text : pasted) {
        SCOPED_TRACE(text.toStdString());
        QApplication::clipboard()->setText(text);
        select(1);
        chooseFromContextMenu("Paste");
        EXPECT_EQ(field_->text(), "12AB");
        select(2);
        QTest::keyClick(field_, Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(field_->text(), "12AB");
        select(0);
        field_->paste();
        EXPECT_EQ(field_->text(), "12AB");
    }

    // The input method's committed text is checked the same way.
    QInputMethodEvent compose;
    compose.setCommitString("ＡＢ");
    select(0);
    QApplication::sendEvent(field_, &compose);
    EXPECT_EQ(field_->text(), "12AB");
}

TEST_F(HexEntryFieldTest, PastedDigitsReplaceTheSelectedOneWithinTheLength)
{
    open(Variant::Base, 4, "0000");
    // clang-format off
    const struct {
        QString clipboard;
        int at;
        QString text;
    } cases[] = {
        {"ef", 1, "0e00"}, // no room for the second digit
        {"1G", 3, "0e01"}, // the part that fits is a digit
    };
    // clang-format on
    for (const auto& c : cases) {
        QApplication::clipboard()->setText(c.clipboard);
        select(c.at);
        chooseFromContextMenu("Paste");
        EXPECT_EQ(field_->text(), c.text);
        expectSelected(std::min(c.at + 1, 3), __LINE__);
    }
    // With the text cut short there is room for more: all of it is checked.
    field_->setSelection(0, 4);
    chooseFromContextMenu("Delete");
    ASSERT_EQ(field_->text(), "");
    QApplication::clipboard()->setText("1G");
    chooseFromContextMenu("Paste");
    EXPECT_EQ(field_->text(), "");
    QApplication::clipboard()->setText("1f");
    chooseFromContextMenu("Paste");
    EXPECT_EQ(field_->text(), "1f");
}

TEST_F(HexEntryFieldTest, EscAndEnterAreTheDialogsAndTheRegisterFieldMovesToTheLastDigitFirst)
{
    // clang-format off
    const struct {
        Variant variant;
        Qt::Key key;
        const char* log;
        int selected;
    } cases[] = {
        {Variant::Base, Qt::Key_Escape, "cancel ", 1},
        {Variant::Base, Qt::Key_Return, "write ", 1},
        {Variant::Base, Qt::Key_Enter, "write ", 1},
        {Variant::Register, Qt::Key_Escape, "pending(3) cancel ", 3},
        {Variant::Register, Qt::Key_Return, "pending(3) write ", 3},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.key << (c.variant == Variant::Base ? " base" : " register"));
        open(c.variant, 4, "12AB");
        log_.clear();
        select(1);
        // An event already waiting runs inside the register field's key
        // handling, after the selection moved and before the button acts.
        QTimer::singleShot(
            0, [this] { log_ += "pending(" + std::to_string(field_->selectionStart()) + ") "; });
        QTest::keyClick(field_, c.key);
        if (c.variant == Variant::Base)
            QApplication::processEvents();
        EXPECT_EQ(log_, std::string(c.log) + (c.variant == Variant::Base ? "pending(1) " : ""));
        EXPECT_EQ(field_->text(), "12AB");
        expectSelected(c.selected, __LINE__);
    }
}

TEST_F(HexEntryFieldTest, AClickInTheRegisterFieldSelectsTheDigitAtTheClick)
{
    open(Variant::Register, 4, "12AB");
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        QTest::mouseClick(field_, Qt::LeftButton, {},
                          QPoint(boundaryX(k) + 1, field_->height() / 2));
        expectSelected(k, __LINE__);
    }
    // Behind the text: the last digit.
    QTest::mouseClick(field_, Qt::LeftButton, {},
                      QPoint(field_->width() - 3, field_->height() / 2));
    expectSelected(3, __LINE__);

    // The base form leaves the text box's own caret.
    open(Variant::Base, 4, "12AB");
    QTest::mouseClick(field_, Qt::LeftButton, {}, QPoint(boundaryX(2) + 1, field_->height() / 2));
    EXPECT_FALSE(field_->hasSelectedText());
    EXPECT_EQ(field_->cursorPosition(), 2);
}

TEST_F(HexEntryFieldTest, FocusAndANewTextSelectTheFirstDigit)
{
    open(Variant::Base, 4, "12AB");
    select(3);
    write_->setFocus();
    ASSERT_FALSE(field_->hasFocus());
    QTest::keyClick(write_, Qt::Key_Backtab, Qt::ShiftModifier); // back into the field
    ASSERT_TRUE(field_->hasFocus());
    expectSelected(0, __LINE__);

    select(2);
    field_->setText("CDEF");
    expectSelected(0, __LINE__);
    // A shorter text than the length selects what there is.
    field_->setMaxLength(2);
    field_->setText("9");
    EXPECT_EQ(field_->text(), "9");
    expectSelected(0, __LINE__);
}

} // namespace
} // namespace korvid
