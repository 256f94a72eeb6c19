#pragma once

// A pin selector of the board window: a pin picture on a board (or the two
// digit pictures of a station-address switch) with a hidden drop-down list
// beside it, which the selector fills.
//   - A double-click on the pin shows the list (pin_DblClick).
//   - A click on the pin (pin_Click) or on an item of the list (list_Click)
//     hides it again.
//   - The list's loss of the input focus, whichever way it goes, commits the
//     list's position (list_LostFocus): the selector's commit runs, then the
//     list is hidden. A list that never had the focus commits nothing, and a
//     position set by the program (setPosition) commits nothing either.
// While the list is shown its pins show the click cursor, else the
// double-click cursor; a selector may keep its pin's cursor instead.

#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>

class QComboBox;

namespace korvid {

class BoardPicture;

class PinSelector : public QObject {
    Q_OBJECT

public:
    struct Setup {
        QComboBox* list; // hidden, laid out with the board (board_layout.cpp)
        QStringList items;
        QList<BoardPicture*> pins;
        bool cursorFollows = true; // the pins' cursor tells whether the list is open
        // What the list's position stores and draws. A commit that tells
        // other windows or asks the learner hides the list first (close).
        std::function<void()> commit;
    };

    // quiet tells when a loss of the focus is no commit: while the window
    // hides and shows itself.
    PinSelector(Setup setup, std::function<bool()> quiet);
    ~PinSelector() override;

    QComboBox* list() const { return list_; }
    int position() const;
    // The list's position from a stored setting, without a commit. A value
    // outside the list takes the nearest position.
    void setPosition(int value);

    void pin_DblClick();
    void pin_Click();
    void list_Click();
    void list_LostFocus();

    // Hides the list, its pins back to the double-click cursor.
    void close();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setPinCursor(bool listOpen);

    QComboBox* list_ = nullptr;
    QList<BoardPicture*> pins_;
    bool cursorFollows_ = true;
    std::function<void()> commit_;
    std::function<bool()> quiet_;
};

} // namespace korvid
