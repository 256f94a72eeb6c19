#pragma once

// Answers a modal window from inside its modal loop. The call that brings a
// window up modally returns only once the window has gone, so a test acts on
// the window while it is up: a ModalAnswerer looks at every turn of the
// event loop for the window it was given, and once that window is up (shown
// and the application's active modal window, and, when asked, the active
// window too) the answer runs on it. A test that sets one up before the call
// cannot hang on the window as long as the answer closes it.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

namespace korvid::test {

// Shown as the application's active modal window.
inline bool upModally(const QWidget* window)
{
    return window != nullptr && window->isVisible() && QApplication::activeModalWidget() == window;
}

template <typename Window = QWidget>
class ModalAnswerer {
public:
    // The window looked for: nullptr while there is none.
    using Find = std::function<Window*()>;
    using Answer = std::function<void(Window&)>;
    // Once: the first time the window is up, then no more looking.
    // EveryLook: at every look while it is up (an answer that leaves the
    // window up runs again at the next look, not inside itself).
    enum class Times { Once, EveryLook };
    // Modal: up modally is enough. ModalAndActive: also the active window
    // (keys typed into it reach it).
    enum class Up { Modal, ModalAndActive };

    ModalAnswerer(Find find, Answer answer, Times times = Times::Once, Up up = Up::Modal)
        : find_(std::move(find)), answer_(std::move(answer)), times_(times), up_(up)
    {
        poll_.setInterval(0);
        QObject::connect(&poll_, &QTimer::timeout, [this] { look(); });
        poll_.start();
    }
    ModalAnswerer(const ModalAnswerer&) = delete;
    ModalAnswerer& operator=(const ModalAnswerer&) = delete;

    // How often the answer ran.
    int answers() const { return answers_; }
    // How often the window came up (not up at the look before).
    int openings() const { return openings_; }
    void stop() { poll_.stop(); }

private:
    bool isUp(Window* window) const
    {
        return upModally(window) && (up_ == Up::Modal || window->isActiveWindow());
    }

    void look()
    {
        Window* window = find_();
        if (!isUp(window)) {
            wasUp_ = false;
            return;
        }
        if (busy_)
            return;
        if (!wasUp_) {
            wasUp_ = true;
            ++openings_;
        }
        if (times_ == Times::Once)
            poll_.stop();
        ++answers_;
        busy_ = true;
        answer_(*window);
        busy_ = false;
        // The modal loop may end before the next look sees the window gone.
        if (Window* after = find_(); after == nullptr || !after->isVisible())
            wasUp_ = false;
    }

    Find find_;
    Answer answer_;
    Times times_;
    Up up_;
    QTimer poll_;
    int answers_ = 0;
    int openings_ = 0;
    bool wasUp_ = false;
    bool busy_ = false;
};

} // namespace korvid::test
