#include "guidance/default_window.h"

#include <QLabel>
#include <QCloseEvent>
#include <QEvent>
#include <QPalette>

#include "platform/qt/platform.h"
#include "winkit/program.h"
#include "winkit/cursors.h"
#include "winkit/single_window.h"

namespace korvid {

namespace {

SingleWindow<DefaultWindow> g_defaultWindow;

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
    g_defaultWindow.forget(this);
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
    g_defaultWindow.forget(this);
    if (mainFrameExists())
        toolLabel(Tool::Default)->setCursor(clickCursor());
    event->accept();
}

DefaultWindow* defaultWindow()
{
    return g_defaultWindow.get([] { return new DefaultWindow; });
}

bool defaultWindowExists()
{
    return g_defaultWindow.exists();
}

bool defaultWindowShown()
{
    return g_defaultWindow.shown();
}

void destroyDefaultWindow()
{
    g_defaultWindow.destroy();
}

} // namespace korvid
