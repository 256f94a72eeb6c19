#include "monitor/memory_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QPalette>

#include <array>
#include <cstdint>

#include "platform/qt/platform.h"
#include "core/simulator.h"
#include "winkit/program.h"
#include "winkit/single_window.h"

namespace korvid {

namespace {

struct MemoryWindowDesign {
    const char* objectName;
    const char* caption;
    int leftTwips, topTwips;
    int widthTwips, heightTwips;
    std::uint32_t panelColour;
};

constexpr std::array<MemoryWindowDesign, kMemoryWindowCount> kDesigns{{
    {"frmDumpCDIO", "Memory dump - Control + DI + DO", 10070, 0, 6990, 6225, 0xF0FFFF},
    {"frmDumpC17", "Memory dump - C1～C7", 10950, 1300, 7020, 12375, 0xF6FFE9},
    {"frmDumpDRC", "Memory dump - DRC", 2950, 3250, 6990, 3045, 0xFFF2FF},
}};

std::array<SingleWindow<MemoryWindow>, kMemoryWindowCount> g_memoryWindows;

bool validNumber(int number)
{
    return number >= 0 && number < kMemoryWindowCount;
}

// The holder of window n; the caller has checked n.
SingleWindow<MemoryWindow>& slot(int number)
{
    return g_memoryWindows[static_cast<std::size_t>(number)];
}

} // namespace

MemoryWindow::MemoryWindow(int number, QMdiArea* area) : number_(number)
{
    const MemoryWindowDesign& d = kDesigns[static_cast<std::size_t>(number)];
    setObjectName(QString::fromLatin1(d.objectName));
    setWindowTitle(QString::fromUtf8(d.caption));
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);

    auto* client = new QLabel(this);
    client->setAutoFillBackground(true);
    QPalette pal = client->palette();
    pal.setColor(QPalette::Window, platform::bgrColor(d.panelColour));
    client->setPalette(pal);
    setWidget(client);

    area->addSubWindow(this);
    hide();
    resize(designedSize(number));
    move(fixedPlace(number));
}

MemoryWindow::~MemoryWindow()
{
    if (validNumber(number_))
        slot(number_).forget(this);
}

void MemoryWindow::closeEvent(QCloseEvent* event)
{
    // Gone for every caller from here on, though deleted a little later.
    if (validNumber(number_))
        slot(number_).forget(this);
    QMdiSubWindow::closeEvent(event);
}

void MemoryWindow::refresh()
{
    if (!isVisible())
        return;
    // The dump grid is drawn here once it exists.
}

QPoint MemoryWindow::fixedPlace(int number)
{
    const MemoryWindowDesign& d = kDesigns[static_cast<std::size_t>(number)];
    return {platform::twipsToPixels(d.leftTwips), platform::twipsToPixels(d.topTwips)};
}

QSize MemoryWindow::designedSize(int number)
{
    const MemoryWindowDesign& d = kDesigns[static_cast<std::size_t>(number)];
    return {platform::twipsToPixels(d.widthTwips), platform::twipsToPixels(d.heightTwips)};
}

MemoryWindow* memoryWindow(int number)
{
    if (!validNumber(number))
        return nullptr;
    return slot(number).get([number] { return new MemoryWindow(number, clientArea()); });
}

bool memoryWindowExists(int number)
{
    return validNumber(number) && slot(number).exists();
}

void destroyMemoryWindow(int number)
{
    if (validNumber(number))
        slot(number).destroy();
}

void openMemoryWindow(int number)
{
    MemoryWindow* w = memoryWindow(number);
    if (!w)
        return;
    if (!w->isVisible()) {
        w->move(MemoryWindow::fixedPlace(number));
        w->show();
    }
    w->raise();
    w->setFocus();
    Simulator& s = sim();
    s.forceMemoryRefresh = true;
    refreshAllMemoryWindows();
    s.forceMemoryRefresh = false;
    QApplication::processEvents();
}

void refreshAllMemoryWindows()
{
    for (const auto& one : g_memoryWindows) {
        if (MemoryWindow* w = one.ifExists())
            w->refresh();
    }
}

void setDumpWindowMode(int)
{
    // The windows' layouts per bus type come with their cells.
}

} // namespace korvid
