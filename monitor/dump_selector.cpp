/*
 * Builds the selector's five coloured buttons from the kButtons table and routes each click by
 * index to MonitorWindows: one of the three memory windows, the read dialog, or hiding all monitor
 * windows. Besides its buttons, the selector keeps only references to the simulator, the host and
 * the window set. MonitorWindows is told when the selector is destroyed.
 */
#include "monitor/dump_selector.h"

#include <QFont>
#include <QMdiArea>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

#include <cstdint>

#include "core/simulator.h"
#include "monitor/memory_read_window.h"
#include "monitor/memory_window.h"
#include "monitor/monitor_windows.h"
#include "platform/qt/platform.h"
#include "winkit/bus_types.h"
#include "winkit/services.h"
#include "winkit/window_host.h"
#include "winkit/window_parts.h"

namespace korvid {

namespace {

// One button: its caption, its top and height in twips, and its ground colour as a Windows BGR
// value.
struct AreaButton {
    const char* caption;
    int topTwips, heightTwips;
    std::uint32_t colour;
};

constexpr AreaButton kButtons[5] = {
    {"コントロール+DI+DO", 60, 285, 0xF0FFFF},
    {"C1～C7", 345, 285, 0xF6FFE9},
    {"DRC", 630, 285, 0xFFF2FF},
    {"Memory Read", 930, 285, 0xC0E0FF},
    {"Window All Close", 1230, 315, 0x80C0FF},
};

} // namespace

DumpSelector::DumpSelector(Simulator& sim, WindowHost& host, MonitorWindows& windows,
                           QMdiArea* area)
    : sim_(sim), host_(host), windows_(windows)
{
    setObjectName(QStringLiteral("frmDumpSel"));
    setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);

    auto* client = new QWidget(this);
    client->setAutoFillBackground(true);
    QPalette pal = client->palette();
    pal.setColor(QPalette::Window, platform::bgrColor(0xC0FFFF));
    client->setPalette(pal);
    const QFont font = platform::windowsFont(platform::kMsGothic, 9);
    // All buttons share the left edge px(30) and the width px(1935). The lambda captures i, so
    // each click passes its own index.
    for (int i = 0; i < 5; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(kButtons[i].caption), client);
        b->setObjectName(elementName("cmdAREA", i));
        b->setFont(font);
        b->setGeometry(px(30), px(kButtons[i].topTwips), px(1935), px(kButtons[i].heightTwips));
        QPalette bp = b->palette();
        bp.setColor(QPalette::Button, platform::bgrColor(kButtons[i].colour));
        b->setPalette(bp);
        connect(b, &QPushButton::clicked, this, [this, i] { cmdAREA_Click(i); });
        buttons_[i] = b;
    }
    setWidget(client);
    // The selector is added to the area and then hidden, so it appears only when shown.
    area->addSubWindow(this);
    hide();
    resize(px(2010), px(1575));
}

DumpSelector::~DumpSelector()
{
    // Tells the window set to drop its pointer to this selector.
    windows_.forget(this);
}

QPushButton* DumpSelector::cmdAREA(int index) const
{
    // Indexes outside 0..4 give null.
    return index >= 0 && index < 5 ? buttons_[index] : nullptr;
}

void DumpSelector::cmdAREA_Click(int index)
{
    // The selector hides before every action, unknown indexes included.
    hide();
    switch (index) {
    case 0:
    case 1:
    // The button index is also the memory window number.
    case 2: windows_.openMemoryWindow(index); break;
    case 3: openMemoryReadWindow(); break;
    case 4:
        // Only hidden: the windows keep their state for their next use.
        for (int n = 0; n < kMemoryWindowCount; ++n) {
            // Only windows that already exist are hidden; none is created just to be hidden.
            if (MemoryWindow* w = windows_.memoryWindowIfExists(n))
                w->hide();
        }
        windows_.hideRegisterWindow();
        windows_.hideMemoryReadWindow();
        break;
    default: break;
    }
}

void DumpSelector::openMemoryReadWindow()
{
    // The host reads byte by byte only over an 8-bit bus.
    if (!isEightBitBus(sim_.settings.cpuType)) {
        host_.services().showMessage(QStringLiteral("８ビットバス選択時のみ機能します"));
        return;
    }
    MemoryReadWindow* w = windows_.memoryReadWindow();
    // Over the board window, 1800 twips right of and 2500 below its corner.
    QPoint corner = host_.clientArea()->viewport()->mapToGlobal(QPoint(0, 0));
    // The client area's viewport corner is used when no board window exists.
    if (QWidget* board = host_.boardWindow())
        corner = board->mapToGlobal(QPoint(0, 0));
    // The dialog is moved before show, so it appears at its place.
    w->move(corner + QPoint(px(1800), px(2500)));
    w->show();
    w->raise();
    w->activateWindow();
}

} // namespace korvid
