#include "guidance/navi_list.h"

#include <QPalette>
#include <QPointer>

#include "platform/qt/platform.h"

namespace korvid {

namespace {

QPointer<NaviListWindow> g_naviListWindow;

} // namespace

NaviListWindow::NaviListWindow()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmNaviList"));
    setWindowTitle(QStringLiteral("Navigator List"));
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, platform::bgrColor(0xC0FFFF));
    setPalette(pal);
    setFixedSize(platform::twipsToPixels(8985), platform::twipsToPixels(2940));
}

NaviListWindow::~NaviListWindow()
{
    if (g_naviListWindow == this)
        g_naviListWindow = nullptr;
}

NaviListWindow* naviListWindow()
{
    if (!g_naviListWindow)
        g_naviListWindow = new NaviListWindow;
    return g_naviListWindow;
}

bool naviListWindowExists()
{
    return !g_naviListWindow.isNull();
}

bool naviListWindowShown()
{
    return g_naviListWindow && g_naviListWindow->isVisible();
}

void destroyNaviListWindow()
{
    if (NaviListWindow* w = g_naviListWindow) {
        g_naviListWindow = nullptr;
        w->hide();
        delete w;
    }
}

} // namespace korvid
