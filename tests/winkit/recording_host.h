#pragma once

// A window host for the tests: it writes down every ask one window makes of
// another, in order ("selectHintPage 6"), and hands each on to the host that
// was installed before it (the shell's in the window tests, the kit's
// stand-in where none was), so the windows behave as they would without it.
// It installs itself for its lifetime. The main window, the engine's drawing,
// the progress text and the restart go to the earlier host unrecorded.

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "winkit/window_host.h"

namespace korvid::test {

class RecordingHost : public WindowHost {
public:
    RecordingHost() : earlier_(windowHost()) { setWindowHost(this); }
    ~RecordingHost() override { setWindowHost(&earlier_); }
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;

    // The asks so far, and none from here on.
    std::vector<std::string> take() { return std::exchange(asks_, {}); }

    // Runs at every ask, as it is made (before it is handed on).
    std::function<void(const std::string& ask)> onAsk;
    // When set, the board window given to whoever asks, instead of the
    // earlier host's answer.
    std::optional<QWidget*> boardWindowAnswer;

    QWidget* mainFrame() override { return earlier_.mainFrame(); }
    bool mainFrameExists() override { return earlier_.mainFrameExists(); }
    QMdiArea* clientArea() override { return earlier_.clientArea(); }
    QLabel* toolLabel(Tool which) override { return earlier_.toolLabel(which); }
    SimulatorView& engineView() override { return earlier_.engineView(); }
    void showProgress(const QString& message) override { earlier_.showProgress(message); }
    void requestRestart() override { earlier_.requestRestart(); }

    void relayoutMemoryWindows() override
    {
        record("relayoutMemoryWindows");
        earlier_.relayoutMemoryWindows();
    }
    void hideMemoryReadWindow() override
    {
        record("hideMemoryReadWindow");
        earlier_.hideMemoryReadWindow();
    }
    void resetMemoryReadWindow() override
    {
        record("resetMemoryReadWindow");
        earlier_.resetMemoryReadWindow();
    }
    QWidget* boardWindow() override
    {
        record("boardWindow");
        return boardWindowAnswer ? *boardWindowAnswer : earlier_.boardWindow();
    }
    void hideDumpSelector() override
    {
        record("hideDumpSelector");
        earlier_.hideDumpSelector();
    }
    void selectHintPage(int page) override
    {
        record("selectHintPage " + std::to_string(page));
        earlier_.selectHintPage(page);
    }
    void showRegisterHint(const QString& name) override
    {
        record("showRegisterHint " + name.toStdString());
        earlier_.showRegisterHint(name);
    }

private:
    void record(std::string ask)
    {
        if (onAsk)
            onAsk(ask);
        asks_.push_back(std::move(ask));
    }

    WindowHost& earlier_;
    std::vector<std::string> asks_;
};

} // namespace korvid::test
