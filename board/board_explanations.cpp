#include "board/board_explanations.h"

#include "board/board_element.h"
#include "board/board_layout.h"
#include "board/board_windows.h"
#include "board/diagram_windows.h"
#include "board/hard_window.h"
#include "platform/qt/platform.h"
#include "winkit/window_parts.h"

namespace korvid {

BoardExplanations::BoardExplanations(HardWindow& window, const BoardElements& elements)
    : window_(window), windows_(window.boardWindows()), picSSA_(elements.array<5>("picSSA")),
      picSSB_(elements.array<5>("picSSB"))
{
    onEach(elements.array<5>("picZLK"), &BoardPicture::doubleClicked, &window,
           [this](int d) { picZLK_DblClick(d); });
    QObject::connect(elements.one("picPWM"), &BoardPicture::doubleClicked, &window,
                     [this] { picPWM_DblClick(); });
    onEach(elements.array<10>("picSTB"), &BoardPicture::doubleClicked, &window,
           [this](int i) { picSTB_DblClick(i); });
}

void BoardExplanations::picZLK_DblClick(int index)
{
    windows_.setKAIROZU(index);
}

void BoardExplanations::picPWM_DblClick()
{
    windows_.setKAIROZU(4);
}

void BoardExplanations::picSTB_DblClick(int index)
{
    if (index >= 0 && index < 10)
        openStrobeExplanation(index / 2);
}

// Beside the station's board: to the right of Board-2, Board-1 and Board-4,
// and to the right of the widened window for Board-3. A window already shown
// moves there and changes its picture without coming to the front.
void BoardExplanations::openStrobeExplanation(int station)
{
    struct Offset {
        int top, left;
    };
    static const Offset kPlace[] = {
        {7100, 7900}, {7100, 13300}, {4000, 7900}, {9000, 7900}, {9000, 7900}};
    if (station < 0 || station > 4)
        return;
    const int top = platform::pixelsToTwips(window_.y()) + kPlace[station].top;
    const int left = platform::pixelsToTwips(window_.x()) + kPlace[station].left;
    const bool shown = windows_.strobeWindowShown();
    StrobeWindow* w = windows_.strobeWindow();
    w->move(px(left), px(top));
    showHandshakeDiagram(station);
    if (shown)
        return;
    w->raise();
    w->show();
    w->activateWindow();
}

// Picture 1 + (SSA on) + 2 x (SSB on); Board-1's chip has its own four.
void BoardExplanations::showHandshakeDiagram(int station)
{
    if (station < 0 || station > 4)
        return;
    const QString on = QStringLiteral("1");
    int picture = 1;
    if (picSSA_[station]->tag() == on)
        picture += 1;
    if (picSSB_[station]->tag() == on)
        picture += 2;
    if (station == 2)
        picture += 4;
    if (StrobeWindow* w = windows_.strobeWindowIfExists())
        w->initPicture(picture);
}

} // namespace korvid
