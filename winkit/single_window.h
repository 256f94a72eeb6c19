#pragma once

// The one window of a kind. Every window of the program exists at most once,
// is created on first use, and once destroyed is created afresh at its next
// use. The window is held through a QPointer, so one deleted in any other way
// (close with Qt::WA_DeleteOnClose, its owner going) is gone for every caller
// as well.

#include <QPointer>

namespace korvid {

template <class W>
class SingleWindow {
public:
    // The window; make() creates it when there is none.
    template <class Factory>
    W* get(Factory make)
    {
        if (!window_)
            window_ = make();
        return window_.data();
    }

    W* ifExists() const { return window_.data(); }
    bool exists() const { return !window_.isNull(); }
    bool shown() const { return window_ && window_->isVisible(); }

    // For the window's destructor and close handling: from here on it is gone
    // for every caller, though it may be deleted a little later. Another
    // window of the kind (an older one still closing) changes nothing.
    void forget(const W* w)
    {
        if (window_.data() == w)
            window_ = nullptr;
    }

    // Takes the window out first, so that nothing its hiding or deletion sets
    // off finds it, then hides and deletes it. No close handling runs.
    void destroy()
    {
        if (W* w = window_.data()) {
            window_ = nullptr;
            w->hide();
            delete w;
        }
    }

private:
    QPointer<W> window_;
};

} // namespace korvid
