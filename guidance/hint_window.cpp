#include "guidance/hint_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>

#include "platform/qt/platform.h"
#include "winkit/program.h"
#include "winkit/cursors.h"
#include "winkit/single_window.h"

namespace korvid {

namespace {

SingleWindow<HintWindow> g_hintWindow;

} // namespace

HintWindow::HintWindow(QMdiArea* area)
{
    setObjectName(QStringLiteral("frmHint"));
    setWindowTitle(QStringLiteral("Register Hint"));
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWidget(new QLabel(this));
    area->addSubWindow(this);
    hide();
    resize(platform::twipsToPixels(6420), platform::twipsToPixels(7005));
    move(platform::twipsToPixels(12645), platform::twipsToPixels(7140));
}

HintWindow::~HintWindow()
{
    g_hintWindow.forget(this);
}

void HintWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    hide();
    if (mainFrameExists())
        toolLabel(Tool::RegisterHint)->setCursor(clickCursor());
}

HintWindow* hintWindow()
{
    return g_hintWindow.get([] { return new HintWindow(clientArea()); });
}

bool hintWindowExists()
{
    return g_hintWindow.exists();
}

bool hintWindowShown()
{
    return g_hintWindow.shown();
}

void destroyHintWindow()
{
    g_hintWindow.destroy();
}

// The pages come with the hint window's content.
void selectHintPage(int) {}
void showRegisterHint(const QString&) {}

} // namespace korvid
