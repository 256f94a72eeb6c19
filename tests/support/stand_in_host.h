#pragma once

// The stand-in window host of the tests: a bare frame of its own with a
// client area (created on first use, not shown), the popup, the dialog and
// the beep of its own, and asks between windows and to the shell that change
// nothing. A window made with it runs alone; the frame goes with the host.

#include <QMdiArea>
#include <QPointer>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>

#include "winkit/services.h"
#include "winkit/window_host.h"

namespace korvid::test {

class StandInHost : public WindowHost {
public:
    StandInHost() : services_(*this) {}
    ~StandInHost() override { delete frame_.data(); }
    StandInHost(const StandInHost&) = delete;
    StandInHost& operator=(const StandInHost&) = delete;

    QWidget* mainFrame() override { return frame(); }
    QWidget* mainFrameIfAny() override { return frame_.data(); }
    QMdiArea* clientArea() override { return frame()->area; }
    void setToolWindowOpen(Tool, bool) override {}
    Services& services() override { return services_; }
    void showProgress(const QString&) override {}
    void requestRestart() override {}

    void relayoutMemoryWindows() override {}
    void hideMemoryReadWindow() override {}
    QWidget* boardWindow() override { return nullptr; }
    void hideDumpSelector() override {}
    void selectHintPage(int) override {}
    void showRegisterHint(const QString&) override {}

private:
    // A plain window whose client area fills it.
    class BareFrame : public QWidget {
    public:
        BareFrame()
        {
            area = new QMdiArea(this);
            auto* layout = new QVBoxLayout(this);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(area);
            resize(1024, 768);
        }
        QMdiArea* area = nullptr;
    };

    BareFrame* frame()
    {
        if (!frame_)
            frame_ = new BareFrame;
        return frame_.data();
    }

    QPointer<BareFrame> frame_;
    Services services_;
};

} // namespace korvid::test
