#pragma once

// The hexadecimal entry field of every dialog that takes a value in hex: an
// overtype field that always keeps exactly one digit selected, so that a
// typed digit replaces the selected one and the selection moves on to the
// next. It holds a fixed number of digits (its maximum length) and never
// grows or shrinks through the keyboard:
//   - Right moves the selection right, Left and Backspace move it left;
//     Delete, Up, Down, Page Up and Page Down do nothing;
//   - only 0-9, a-f and A-F enter the field: every other character, typed,
//     pasted or dropped, stays out (a paste or drop holding one is refused
//     whole, as far as the length leaves room for it);
//   - control characters are dropped too, so Ctrl+V, Ctrl+X and the like
//     change nothing from the keyboard;
//   - the input method is off.
// Esc and Enter are left to the dialog (its Cancel and default buttons).
//
// The register variant adds: typed letters become capitals; Esc and Enter
// first put the selection on the last digit and let pending events run; a
// mouse click selects the digit at the click (the last one behind the text).
//
// Other text-box behaviour stays: Home and End, a selection made with the
// mouse, and the context menu's cut and delete (which can shorten the text;
// the dialogs read a short text as its leading digits).

#include <QLineEdit>

namespace korvid {

class HexEntryField : public QLineEdit {
    Q_OBJECT

public:
    enum class Variant { Base, Register };

    explicit HexEntryField(QWidget* parent = nullptr, Variant variant = Variant::Base);

    Variant variant() const { return variant_; }

    // Replaces the text as the program does: the first digit is selected
    // afterwards. Any text may be set this way (a placeholder such as "???"
    // too); QLineEdit::setText would have the text checked as an edit.
    void setText(const QString& text);

    // The handlers, also for the owning dialog to call.
    void txtWriteData_GotFocus();
    void txtWriteData_Change();
    void txtWriteData_Click(); // register variant

    // A character the field takes: one of 0-9, a-f, A-F.
    static bool acceptedCharacter(QChar c);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Selection start (or the caret where nothing is selected).
    int selectionOrCaret() const;
    void selectDigit(int start);
    int lastDigit() const;

    friend class HexEntryValidator;

    Variant variant_;
    // The text as it last changed; set while the program sets the text.
    QString lastText_;
    bool programText_ = false;
};

} // namespace korvid
