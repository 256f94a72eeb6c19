#include "board/hard_window.h"

#include <QMdiArea>
#include <QPalette>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cstdint>

#include "platform/qt/platform.h"
#include "core/simulator.h"
#include "winkit/program.h"
#include "winkit/services.h"
#include "winkit/single_window.h"

namespace korvid {

namespace {

SingleWindow<HardWindow> g_hardWindow;

constexpr int kClientHeightTwips = 12420;
constexpr int kWideTwips = 13330;
constexpr int kNarrowTwips = 7890;

} // namespace

HardWindow::HardWindow(QMdiArea* area)
{
    setObjectName(QStringLiteral("frmHard"));
    setWindowTitle(QStringLiteral("HardWare"));
    // Fixed single border, no control box, no minimise or maximise button.
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setOption(QMdiSubWindow::RubberBandResize, false);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("frmHardClient"));
    client->setAutoFillBackground(true);
    QPalette pal = client->palette();
    pal.setColor(QPalette::Window, platform::bgrColor(0xC0C0C0));
    client->setPalette(pal);
    client->setMinimumSize(0, 0);
    setWidget(client);
    area->addSubWindow(this);

    applyBoardDefaults();
    setFormWidth();
}

HardWindow::~HardWindow()
{
    g_hardWindow.forget(this);
}

void HardWindow::setFormWidth()
{
    hide();
    const Simulator& s = sim();
    int widthTwips = kNarrowTwips;
    if (s.board.cascadePlugged || s.settings.board4IOS > 5)
        widthTwips = kWideTwips;
    const int frame = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
    const int title = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    resize(platform::twipsToPixels(widthTwips),
           platform::twipsToPixels(kClientHeightTwips) + title + 2 * frame);
    show();
    chkSADup();
}

// Until the drawn boards exist, loading applies the settings record straight
// to the line state the engine reads: cables, cascade, duplex jumpers and the
// station addresses (list positions become SAs).
void HardWindow::applyBoardDefaults()
{
    Simulator& s = sim();
    s.board.cablePlugged.fill(false);
    s.board.cable0Connector = 0;
    s.board.cascadePlugged = false;
    if (s.settings.cableConnection == 1)
        s.board.cablePlugged.fill(true);
    if (s.settings.cascadeMode == 1)
        s.board.cascadePlugged = true;
    s.state.duplexJumper = s.settings.transferMode[0] == 1 ? 0x00 : 0x10;
    for (auto& sa : s.settings.stationAddress)
        sa = static_cast<std::int16_t>(std::clamp<int>(sa, 0, 62) + 1);
}

void HardWindow::chkSADup()
{
    // The duplicate station-address warning arrives with the SA switches.
}

void HardWindow::setScanLed(bool) {}
void HardWindow::setChkLed(int, bool) {}
void HardWindow::setMonLed(int, bool) {}
void HardWindow::setSeLedOff(int) {}
void HardWindow::setInterruptLamp(int, bool) {}
void HardWindow::showSatelliteDO(int) {}
void HardWindow::showBoard4Outputs() {}

HardWindow* hardWindow()
{
    return g_hardWindow.get([] {
        return new HardWindow(clientArea());
    });
}

bool hardWindowExists()
{
    return g_hardWindow.exists();
}

void destroyHardWindow()
{
    // The beep's sound goes with the window.
    if (g_hardWindow.exists()) {
        g_hardWindow.destroy();
        closeBeep();
    }
}

} // namespace korvid
