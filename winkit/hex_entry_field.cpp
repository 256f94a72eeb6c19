#include "winkit/hex_entry_field.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QValidator>

#include <algorithm>

namespace korvid {

namespace {

// Every hexadecimal digit in both cases ("6" and "0" stand twice).
const QString& acceptedCharacters()
{
    static const QString chars = QStringLiteral("012345676890abcdefABCDEF");
    return chars;
}

// What the user's edit put into the text: the part of after that is not
// the common beginning and end of before and after.
QStringView insertedPart(const QString& before, const QString& after)
{
    qsizetype head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head])
        ++head;
    qsizetype tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    return QStringView(after).mid(head, after.size() - head - tail);
}

} // namespace

// Refuses every change of the text but the program's own that would bring
// anything but hexadecimal digits into the field, whatever way it comes
// (typing, paste, drop, undo, input method): the text box then leaves its
// text as it was. Texts the program sets through setText are not checked,
// so a dialog may show a placeholder such as "???".
class HexEntryValidator : public QValidator {
public:
    explicit HexEntryValidator(HexEntryField* field) : QValidator(field), field_(field) {}

    State validate(QString& input, int&) const override
    {
        if (field_->programText_)
            return Acceptable;
        const QStringView inserted = insertedPart(field_->lastText_, input);
        for (const QChar c : inserted) {
            if (!HexEntryField::acceptedCharacter(c))
                return Invalid;
        }
        return Acceptable;
    }

private:
    HexEntryField* field_;
};

HexEntryField::HexEntryField(QWidget* parent, Variant variant)
    : QLineEdit(parent), variant_(variant)
{
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setValidator(new HexEntryValidator(this));
    connect(this, &QLineEdit::textChanged, this, [this] {
        lastText_ = text();
        txtWriteData_Change();
    });
}

bool HexEntryField::acceptedCharacter(QChar c)
{
    return acceptedCharacters().contains(c);
}

void HexEntryField::setText(const QString& text)
{
    programText_ = true;
    QLineEdit::setText(text);
    programText_ = false;
    lastText_ = this->text();
    // A new text puts the caret at its start, so the first digit is selected.
    selectDigit(0);
}

int HexEntryField::selectionOrCaret() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

int HexEntryField::lastDigit() const
{
    return std::max(0, maxLength() - 1);
}

void HexEntryField::selectDigit(int start)
{
    // A text made shorter with the mouse has fewer digits to select.
    const int length = static_cast<int>(text().size());
    start = std::clamp(start, 0, length);
    setSelection(start, start < length ? 1 : 0);
}

void HexEntryField::txtWriteData_GotFocus()
{
    selectDigit(0);
}

void HexEntryField::txtWriteData_Change()
{
    selectDigit(std::min(selectionOrCaret(), lastDigit()));
}

void HexEntryField::txtWriteData_Click()
{
    txtWriteData_Change();
}

void HexEntryField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Back from the field's own context menu the field never lost its focus
    // to another control: the selection stays.
    if (event->reason() != Qt::PopupFocusReason)
        txtWriteData_GotFocus();
}

void HexEntryField::keyPressEvent(QKeyEvent* event)
{
    const int start = selectionOrCaret();
    switch (event->key()) {
    case Qt::Key_Right:
        selectDigit(start < lastDigit() ? start + 1 : start);
        event->accept();
        return;
    case Qt::Key_Left:
    case Qt::Key_Backspace: // moves, deletes nothing
        selectDigit(start > 0 ? start - 1 : start);
        event->accept();
        return;
    case Qt::Key_Delete:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: event->accept(); return;
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (variant_ == Variant::Register) {
            selectDigit(static_cast<int>(text().size()) - 1);
            QPointer<HexEntryField> self(this);
            QApplication::processEvents();
            if (!self)
                return;
        }
        // The dialog's Cancel or default button acts.
        event->ignore();
        return;
    default: break;
    }

    const QString typed = event->text();
    if (typed.isEmpty()) {
        QLineEdit::keyPressEvent(event); // Home, End, Tab and the like
        return;
    }
    // A character that is no hexadecimal digit is dropped; so is every
    // control character (Backspace's, Ctrl+V's, Ctrl+X's).
    const bool shortcut =
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
    const bool accepted = !shortcut && std::all_of(typed.begin(), typed.end(),
                                                   [](QChar c) { return acceptedCharacter(c); });
    if (!accepted) {
        event->accept();
        return;
    }
    if (variant_ == Variant::Register && typed != typed.toUpper()) {
        QKeyEvent upper(event->type(), event->key(), event->modifiers(), typed.toUpper(),
                        event->isAutoRepeat(), static_cast<ushort>(event->count()));
        QLineEdit::keyPressEvent(&upper);
        event->setAccepted(upper.isAccepted());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void HexEntryField::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (variant_ == Variant::Register && event->button() == Qt::LeftButton)
        txtWriteData_Click();
}

} // namespace korvid
