#include "guidance/navi_list.h"

#include <QPalette>

#include "platform/qt/platform.h"
#include "winkit/single_window.h"

namespace korvid {

namespace {

SingleWindow<NaviListWindow> g_naviListWindow;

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
    g_naviListWindow.forget(this);
}

NaviListWindow* naviListWindow()
{
    return g_naviListWindow.get([] { return new NaviListWindow; });
}

bool naviListWindowExists()
{
    return g_naviListWindow.exists();
}

bool naviListWindowShown()
{
    return g_naviListWindow.shown();
}

void destroyNaviListWindow()
{
    g_naviListWindow.destroy();
}

} // namespace korvid
