#pragma once

// The one window of a kind. Every window of the program exists at most once,
// is created on first use, and once destroyed is created afresh at its next
// use. The window is held through a QPointer, so one deleted in any other way
// (close with Qt::WA_DeleteOnClose, its owner going) is gone for every caller
// as well.

#include <QPointer>

#include <utility>
#include <vector>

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
    // for every caller, though it may be deleted a little later (if that has
    // not happened when this holder goes, the holder deletes it: the window
    // tells its set when it goes). Another window of the kind (an older one
    // still closing) changes nothing.
    void forget(const W* w)
    {
        if (w == nullptr || window_.data() != w)
            return;
        window_ = nullptr;
        std::erase_if(closing_, [](const QPointer<W>& p) { return p.isNull(); });
        closing_.emplace_back(const_cast<W*>(w));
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

    SingleWindow() = default;
    SingleWindow(const SingleWindow&) = delete;
    SingleWindow& operator=(const SingleWindow&) = delete;
    ~SingleWindow()
    {
        destroy();
        for (QPointer<W>& p : std::exchange(closing_, {}))
            delete p.data();
    }

private:
    QPointer<W> window_;
    std::vector<QPointer<W>> closing_; // forgotten, their deletion pending
};

} // namespace korvid
