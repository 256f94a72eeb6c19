// The board window's layout: in every pin mode of Board-4, with all cables,
// the cascade and the interrupt lamp shown, each caption and frame title
// stands clear of every other element, each frame and caption keeps off its
// panel's edges, and the cascade ribbon fills its picture.

#include <QGroupBox>
#include <QImage>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "board_test_support.h"
#include "core/simulator.h"
#include "shell/program_windows.h"

namespace korvid::test {
namespace {

struct Placed {
    QWidget* widget;
    QRect rect; // in the window's client area
    bool text;  // a caption or a frame's title
    std::string what;
};

class BoardLayoutTest : public BoardTest {
protected:
    // Every shown element of the board window, captions and frame titles
    // marked as texts.
    std::vector<Placed> shownElements()
    {
        QWidget* client = el("picBoard", 0)->parentWidget();
        std::vector<Placed> all;
        for (QWidget* w : client->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(boardWindows().hardWindow()) || w->objectName().isEmpty())
                continue;
            const QRect rect(w->mapTo(client, QPoint(0, 0)), w->size());
            const std::string name = w->objectName().toStdString();
            if (qobject_cast<BoardCaption*>(w)) {
                all.push_back(
                    {w, rect, true,
                     name + " \"" + qobject_cast<BoardCaption*>(w)->text().toStdString() + "\""});
            } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
                QStyleOptionGroupBox option;
                option.initFrom(box);
                option.text = box->title();
                option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
                option.textAlignment = box->alignment();
                const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                                 QStyle::SC_GroupBoxLabel, box);
                all.push_back({w, title.translated(rect.topLeft()), true,
                               name + " title \"" + box->title().toStdString() + "\""});
            } else if (qobject_cast<BoardPicture*>(w)) {
                all.push_back({w, rect, false, name});
            }
        }
        return all;
    }

    // The panel an element lies on, or none.
    QWidget* panelOf(QWidget* w)
    {
        for (QWidget* p = w->parentWidget(); p != nullptr; p = p->parentWidget())
            if (p->objectName().startsWith(QLatin1String("picBoard(")))
                return p;
        return nullptr;
    }

    static bool related(const QWidget* a, const QWidget* b)
    {
        return a->isAncestorOf(b) || b->isAncestorOf(a);
    }
};

TEST_F(BoardLayoutTest, CaptionsAndFramesStandClearInEveryPinMode)
{
    Simulator& s = sim();
    s.settings.cableConnection = 1;
    s.settings.cascadeMode = 1;
    s.settings.stationAddress = {0, 2, 3};
    for (int mode = 0; mode <= 7; ++mode) {
        SCOPED_TRACE("pin mode " + std::to_string(mode));
        s.settings.board4IOS = static_cast<std::int16_t>(mode);
        HardWindow* board = loadBoard();
        board->setInterruptLamp(4, true);
        const std::vector<Placed> all = shownElements();
        ASSERT_GT(all.size(), 100u);
        QWidget* client = el("picBoard", 0)->parentWidget();
        for (const Placed& a : all) {
            // texts and frames keep two pixels off their panel's edges
            if (QWidget* panel = panelOf(a.widget)) {
                const QRect inside =
                    QRect(panel->mapTo(client, QPoint(0, 0)), panel->size()).adjusted(2, 2, -2, -2);
                const QRect whole =
                    qobject_cast<QGroupBox*>(a.widget)
                        ? QRect(a.widget->mapTo(client, QPoint(0, 0)), a.widget->size())
                        : a.rect;
                if (a.text && !inside.contains(whole))
                    ADD_FAILURE() << a.what << " reaches its panel's edge";
            }
            if (!a.text)
                continue;
            // and clear of every other element
            for (const Placed& b : all) {
                if (&a == &b || related(a.widget, b.widget) || (b.text && &b < &a))
                    continue;
                if (a.rect.intersects(b.rect))
                    ADD_FAILURE() << a.what << " runs into " << b.what;
            }
        }
    }
}

// What an element draws (a lamp's glow included) as a mask in the window's
// client area: the pixels it paints at least faintly.
QImage inkOf(QWidget* w, QWidget* client)
{
    QImage drawn(w->size(), QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    w->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
    QImage mask(client->size(), QImage::Format_ARGB32);
    mask.fill(Qt::transparent);
    const QPoint at = w->mapTo(client, QPoint(0, 0));
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (qAlpha(drawn.pixel(x, y)) >= 16 && mask.rect().contains(at + QPoint(x, y)))
                mask.setPixel(at + QPoint(x, y), qRgba(0, 0, 0, 255));
    return mask;
}

// The room between two inks: the fewest pixels between a pixel of one and
// a pixel of the other, across or diagonally (0: they touch or overlap).
int roomBetween(const QImage& a, const QImage& b)
{
    std::vector<QPoint> inA, inB;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (qAlpha(a.pixel(x, y)) != 0)
                inA.emplace_back(x, y);
            if (qAlpha(b.pixel(x, y)) != 0)
                inB.emplace_back(x, y);
        }
    int room = std::max(a.width(), a.height());
    for (const QPoint& p : inA)
        for (const QPoint& q : inB)
            room = std::min(room, std::max(std::abs(p.x() - q.x()), std::abs(p.y() - q.y())) - 1);
    return std::max(room, 0);
}

// Elements close beside each other leave room between what they draw: the
// interrupt lamp, lit in both halves with its glow, keeps 4 pixels from the
// "Chk2" caption before it and from the RESET switch after it.
TEST_F(BoardLayoutTest, CloseNeighboursLeaveRoomBetweenTheirInk)
{
    HardWindow* board = loadBoard();
    board->setInterruptLamp(4, true);
    QWidget* client = el("picBoard", 0)->parentWidget();
    const struct {
        const char* a;
        const char* b;
        int room;
    } cases[] = {
        {"lblChk(1)", "picInt", 4},
        {"picInt", "picReset(0)", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " and " + c.b);
        QWidget* a = el(c.a);
        QWidget* b = el(c.b);
        ASSERT_TRUE(shown(a) && shown(b));
        EXPECT_GE(roomBetween(inkOf(a, client), inkOf(b, client)), c.room);
    }
}

// Every satellite's chip name stands centred below its chip.
TEST_F(BoardLayoutTest, ChipNamesStandBelowTheirChips)
{
    sim().settings.cascadeMode = 1;
    loadBoard();
    // chip picture d and its name label: Board-2, Board-3, Board-1, Board-4
    for (const auto& [chip, label] : {std::pair{1, 1}, {2, 2}, {3, 3}, {4, 4}}) {
        SCOPED_TRACE(chip);
        const QWidget* picture = el("picZLK", chip);
        const QWidget* caption = el("lblBoardName", label);
        ASSERT_EQ(picture->parentWidget(), caption->parentWidget());
        EXPECT_GE(caption->y(), picture->geometry().bottom() + 1);
        EXPECT_LE(caption->y(), picture->geometry().bottom() + 6);
        EXPECT_LE(std::abs(caption->geometry().center().x() - picture->geometry().center().x()), 3);
    }
}

// The ribbon between Board-2 and Board-3 fills its 54 x 90 picture.
TEST_F(BoardLayoutTest, CascadeRibbonFillsItsPicture)
{
    sim().settings.cascadeMode = 1;
    loadBoard();
    QWidget* bridge = el("picBridge");
    ASSERT_TRUE(shown(bridge));
    EXPECT_EQ(bridge->size(), QSize(54, 90));
    QImage drawn(bridge->size(), QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    bridge->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
    QRect opaque;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (qAlpha(drawn.pixel(x, y)) > 0)
                opaque |= QRect(x, y, 1, 1);
    EXPECT_GE(opaque.width(), 52);
    EXPECT_GE(opaque.height(), 86);
}

} // namespace
} // namespace korvid::test
