#include "guidance/hint_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QPointer>

#include "platform/qt/platform.h"
#include "shell/app.h"
#include "shell/cursors.h"
#include "shell/main_window.h"

namespace korvid {

namespace {

QPointer<HintWindow> g_hintWindow;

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
    if (g_hintWindow == this)
        g_hintWindow = nullptr;
}

void HintWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    hide();
    if (mainWindowExists())
        mainWindow()->lblRegisterHint()->setCursor(clickCursor());
}

HintWindow* hintWindow()
{
    if (!g_hintWindow)
        g_hintWindow = new HintWindow(mainWindow()->mdiArea());
    return g_hintWindow;
}

bool hintWindowExists()
{
    return !g_hintWindow.isNull();
}

bool hintWindowShown()
{
    return g_hintWindow && g_hintWindow->isVisible();
}

void destroyHintWindow()
{
    if (HintWindow* w = g_hintWindow) {
        g_hintWindow = nullptr;
        w->hide();
        delete w;
    }
}

} // namespace korvid
