#pragma once

// A window host for the tests: it writes down every ask one window makes of
// another, in order ("selectHintPage 6"), and hands each on to the host it
// was given (the shell's in the window tests), so the windows behave as they
// would without it; given none, the stand-in answers. The main window, the
// services, the progress text and the restart go to that host unrecorded.

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/stand_in_host.h"

namespace korvid::test {

class RecordingHost : public StandInHost {
public:
    RecordingHost() = default;
    explicit RecordingHost(WindowHost& handOnTo) : handOn_(&handOnTo) {}

    // The asks so far, and none from here on.
    std::vector<std::string> take() { return std::exchange(asks_, {}); }

    // Runs at every ask, as it is made (before it is handed on).
    std::function<void(const std::string& ask)> onAsk;
    // When set, the board window given to whoever asks, instead of the
    // other host's answer.
    std::optional<QWidget*> boardWindowAnswer;

    QWidget* mainFrame() override
    {
        return handOn_ ? handOn_->mainFrame() : StandInHost::mainFrame();
    }
    QWidget* mainFrameIfAny() override
    {
        return handOn_ ? handOn_->mainFrameIfAny() : StandInHost::mainFrameIfAny();
    }
    QMdiArea* clientArea() override
    {
        return handOn_ ? handOn_->clientArea() : StandInHost::clientArea();
    }
    void setToolWindowOpen(Tool which, bool open) override
    {
        if (handOn_)
            handOn_->setToolWindowOpen(which, open);
        else
            StandInHost::setToolWindowOpen(which, open);
    }
    Services& services() override
    {
        return handOn_ ? handOn_->services() : StandInHost::services();
    }
    void showProgress(const QString& message) override
    {
        if (handOn_)
            handOn_->showProgress(message);
        else
            StandInHost::showProgress(message);
    }
    void requestRestart() override
    {
        if (handOn_)
            handOn_->requestRestart();
        else
            StandInHost::requestRestart();
    }

    void relayoutMemoryWindows() override
    {
        record("relayoutMemoryWindows");
        if (handOn_)
            handOn_->relayoutMemoryWindows();
        else
            StandInHost::relayoutMemoryWindows();
    }
    void hideMemoryReadWindow() override
    {
        record("hideMemoryReadWindow");
        if (handOn_)
            handOn_->hideMemoryReadWindow();
        else
            StandInHost::hideMemoryReadWindow();
    }
    QWidget* boardWindow() override
    {
        record("boardWindow");
        if (boardWindowAnswer)
            return *boardWindowAnswer;
        return handOn_ ? handOn_->boardWindow() : StandInHost::boardWindow();
    }
    void hideDumpSelector() override
    {
        record("hideDumpSelector");
        if (handOn_)
            handOn_->hideDumpSelector();
        else
            StandInHost::hideDumpSelector();
    }
    void selectHintPage(int page) override
    {
        record("selectHintPage " + std::to_string(page));
        if (handOn_)
            handOn_->selectHintPage(page);
        else
            StandInHost::selectHintPage(page);
    }
    void showRegisterHint(const QString& name) override
    {
        record("showRegisterHint " + name.toStdString());
        if (handOn_)
            handOn_->showRegisterHint(name);
        else
            StandInHost::showRegisterHint(name);
    }

private:
    void record(std::string ask)
    {
        if (onAsk)
            onAsk(ask);
        asks_.push_back(std::move(ask));
    }

    WindowHost* handOn_ = nullptr;
    std::vector<std::string> asks_;
};

} // namespace korvid::test
