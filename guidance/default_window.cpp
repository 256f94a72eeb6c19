#include "guidance/default_window.h"

#include <QCloseEvent>
#include <QEvent>
#include <QPalette>
#include <QPointer>

#include "platform/qt/platform.h"
#include "shell/app.h"
#include "shell/cursors.h"
#include "shell/main_window.h"

namespace korvid {

namespace {

QPointer<DefaultWindow> g_defaultWindow;

} // namespace

DefaultWindow::DefaultWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmDefault"));
    setWindowTitle(QStringLiteral("システムデフォルト設定"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(platform::twipsToPixels(8415), platform::twipsToPixels(6135));
}

DefaultWindow::~DefaultWindow()
{
    if (g_defaultWindow == this)
        g_defaultWindow = nullptr;
}

bool DefaultWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        platform::setAlwaysOnTop(this);
    return QWidget::event(event);
}

void DefaultWindow::closeEvent(QCloseEvent* event)
{
    // Gone for every caller from here on, though deleted a little later.
    if (g_defaultWindow == this)
        g_defaultWindow = nullptr;
    if (mainWindowExists())
        mainWindow()->lblDefault()->setCursor(clickCursor());
    event->accept();
}

DefaultWindow* defaultWindow()
{
    if (!g_defaultWindow)
        g_defaultWindow = new DefaultWindow;
    return g_defaultWindow;
}

bool defaultWindowExists()
{
    return !g_defaultWindow.isNull();
}

bool defaultWindowShown()
{
    return g_defaultWindow && g_defaultWindow->isVisible();
}

void destroyDefaultWindow()
{
    if (DefaultWindow* w = g_defaultWindow) {
        g_defaultWindow = nullptr;
        w->hide();
        delete w;
    }
}

} // namespace korvid
