#include "monitor/register_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPalette>

#include "platform/qt/platform.h"
#include "winkit/program.h"
#include "winkit/cursors.h"
#include "winkit/single_window.h"

namespace korvid {

namespace {

SingleWindow<RegisterWindow> g_registerWindow;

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
    g_registerWindow.forget(this);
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
    g_registerWindow.forget(this);
    if (mainFrameExists())
        toolLabel(Tool::RegisterWindow)->setCursor(clickCursor());
    event->accept();
}

RegisterWindow* registerWindow()
{
    return g_registerWindow.get([] { return new RegisterWindow(mainFrame()); });
}

bool registerWindowExists()
{
    return g_registerWindow.exists();
}

bool registerWindowShown()
{
    return g_registerWindow.shown();
}

void destroyRegisterWindow()
{
    // Closed first, so that its close handling runs (the tool label gets its
    // click cursor back), then deleted at once rather than later.
    if (RegisterWindow* w = g_registerWindow.ifExists()) {
        w->close();
        g_registerWindow.forget(w);
        delete w;
    }
}

void refreshRegisterWindow()
{
    if (RegisterWindow* w = g_registerWindow.ifExists())
        w->refresh();
}

} // namespace korvid
