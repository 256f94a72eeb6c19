#include "board/pin_selector.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>

#include <algorithm>

#include "board/board_element.h"
#include "winkit/cursors.h"

namespace korvid {

PinSelector::PinSelector(Setup setup, std::function<bool()> quiet)
    : list_(setup.list), pins_(std::move(setup.pins)), cursorFollows_(setup.cursorFollows),
      commit_(std::move(setup.commit)), quiet_(std::move(quiet))
{
    list_->addItems(setup.items);

    for (BoardPicture* pin : pins_) {
        connect(pin, &BoardPicture::doubleClicked, this, &PinSelector::pin_DblClick);
        connect(pin, &BoardPicture::clicked, this, &PinSelector::pin_Click);
    }
    connect(list_, &QComboBox::activated, this, &PinSelector::list_Click);
    list_->installEventFilter(this);
}

// A list that holds the focus loses it as the window goes: no commit.
PinSelector::~PinSelector()
{
    list_->removeEventFilter(this);
}

int PinSelector::position() const
{
    return std::max(0, list_->currentIndex());
}

void PinSelector::setPosition(int value)
{
    list_->setCurrentIndex(std::clamp(value, 0, std::max(0, list_->count() - 1)));
}

void PinSelector::pin_DblClick()
{
    list_->show();
    list_->raise();
    setPinCursor(true);
}

void PinSelector::pin_Click()
{
    close();
}

void PinSelector::list_Click()
{
    close();
}

void PinSelector::list_LostFocus()
{
    commit_();
    close();
}

// A list that holds the focus gives it up first, which commits it; the
// focus then stays with nobody rather than passing to another open list,
// which would commit that one later without the learner touching it.
void PinSelector::close()
{
    setPinCursor(false);
    if (list_->hasFocus())
        list_->clearFocus();
    list_->hide();
}

void PinSelector::setPinCursor(bool listOpen)
{
    if (!cursorFollows_)
        return;
    const QCursor cursor = listOpen ? clickCursor() : doubleClickCursor();
    for (BoardPicture* pin : pins_)
        pin->setCursor(cursor);
}

// The list loses the focus when the learner leaves it for another control,
// when it hides itself after a choice, or when a click on its pin closes
// it. Its own drop-down opening, another window coming to the front (a
// dialog, the popup) and the window hiding itself to change its width are no
// such loss.
bool PinSelector::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != list_ || event->type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (quiet_() || reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
        return false;
    // While its items are dropped down the focus is with them.
    if (list_->view()->isVisible())
        return false;
    list_LostFocus();
    return false;
}

} // namespace korvid
