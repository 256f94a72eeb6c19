#include "monitor/register_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPalette>
#include <QPointer>

#include "platform/qt/platform.h"
#include "shell/app.h"
#include "shell/cursors.h"
#include "shell/main_window.h"

namespace korvid {

namespace {

QPointer<RegisterWindow> g_registerWindow;

constexpr int kWidthTwips = 3390;
constexpr int kHeightTwips = 2325;

} // namespace

RegisterWindow::RegisterWindow(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmRegister"));
    setWindowTitle(QStringLiteral("Register Window"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setFixedSize(platform::twipsToPixels(kWidthTwips),
                 platform::twipsToPixels(kHeightTwips) - platform::captionHeight());
}

RegisterWindow::~RegisterWindow()
{
    if (g_registerWindow == this)
        g_registerWindow = nullptr;
}

void RegisterWindow::refresh()
{
    if (!isVisible())
        return;
    // The register rows are drawn here once they exist.
}

void RegisterWindow::closeEvent(QCloseEvent* event)
{
    // Gone for every caller from here on, though deleted a little later.
    if (g_registerWindow == this)
        g_registerWindow = nullptr;
    if (mainWindowExists())
        mainWindow()->lblRegisterWindow()->setCursor(clickCursor());
    event->accept();
}

RegisterWindow* registerWindow()
{
    if (!g_registerWindow)
        g_registerWindow = new RegisterWindow(mainWindow());
    return g_registerWindow;
}

bool registerWindowExists()
{
    return !g_registerWindow.isNull();
}

bool registerWindowShown()
{
    return g_registerWindow && g_registerWindow->isVisible();
}

void destroyRegisterWindow()
{
    if (RegisterWindow* w = g_registerWindow) {
        w->close();
        g_registerWindow = nullptr;
        delete w;
    }
}

void refreshRegisterWindow()
{
    if (g_registerWindow)
        g_registerWindow->refresh();
}

} // namespace korvid
