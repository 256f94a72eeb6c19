#include "resources/diagram_sheets.h"

#include <QPainter>

// ZLK10's own parts (Board-2 and Board-3): the counter inputs, the serial
// input, the cascade link between the two boards, and Board-3's corner,
// which has no line interface.

namespace korvid::pictures::diagrams {

// ZLK10's sixteen-bit counter inputs C1-C6 on the chip's top edge: push
// switches to ground, C1 at the right as the board's counter buttons
// (numbered 0 to 5 from the right).
void counterInputs(QPainter& p)
{
    const QRect& chip = kSatChip;
    const int rail = 14;
    for (int k = 0; k < 6; ++k) {
        const int x = 436 + 24 * k;
        const QPoint end = pin(p, chip, Side::Top, x, QStringLiteral("C%1").arg(6 - k));
        pushSwitch(p, end, QPoint(x, rail));
        dot(p, QPoint(x, rail));
    }
    wire(p, {QPoint(436, rail), QPoint(574, rail), QPoint(574, 20)});
    ground(p, QPoint(574, 20), 0);
    dot(p, QPoint(436, rail));
    text(p, QPointF(418, 18), QStringLiteral("16bit Counter"), labelFont(),
         Qt::AlignRight | Qt::AlignVCenter);
    text(p, QPointF(418, 34), QStringLiteral("C1〜C6 入力"), japaneseFont(11),
         Qt::AlignRight | Qt::AlignVCenter);
}

// Its serial data input and the cascade link to the other ZLK10, on the
// chip's bottom edge.
void zlk10Bottom(QPainter& p, const DiagramFile& f)
{
    const QRect& chip = kSatChip;

    // serial data input, far enough right of the SE LED for its caption
    const int serialX[3] = {492, 506, 520};
    const char* const serialNames[3] = {"SDI", "SCK", "SLD"};
    for (int i = 0; i < 3; ++i) {
        const QPoint end =
            pin(p, chip, Side::Bottom, serialX[i], QString::fromLatin1(serialNames[i]));
        wire(p, {end, QPoint(serialX[i], 580)});
    }
    const QRect serial(484, 580, 48, 24);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kChipBlack);
    p.drawRoundedRect(QRectF(serial), 2, 2);
    p.restore();
    text(p, QRectF(serial).center(), QStringLiteral("SDI"), latinFont(12, true),
         Qt::AlignHCenter | Qt::AlignVCenter, Qt::white);
    text(p, QPointF(serial.left(), serial.bottom() + 4), QStringLiteral("シリアル入力回路"),
         japaneseFont(11), Qt::AlignLeft | Qt::AlignTop);

    // cascade link: CTX sends to the other board, CRX listens to it; NEST
    // is low on Board-2 and high on the cascaded Board-3
    const bool master = f.board == Board::Board2;
    const QPoint ctx = pin(p, chip, Side::Bottom, 538, QStringLiteral("CTX"));
    const QPoint crx = pin(p, chip, Side::Bottom, 552, QStringLiteral("CRX"));
    const QPoint nest = pin(p, chip, Side::Bottom, 566, QStringLiteral("NEST"));
    if (master)
        ground(p, nest, 4);
    else
        vccBelow(p, nest, 4);
    // the level beside the pin's stub, above its ground or supply
    text(p, QPointF(nest.x() + 5, nest.y() - 8), master ? QStringLiteral("L") : QStringLiteral("H"),
         smallFont(), Qt::AlignLeft | Qt::AlignVCenter, kNoteRed);

    // The link wires are named by direction. The cable reverses the order
    // of its wires, so the two boards see them in opposite order.
    const QRect conn(620, 560, 44, 70);
    const int cy[4] = {570, 586, 602, 618};
    const QString down = QStringLiteral("2→3"), up = QStringLiteral("3→2");
    connector(p, conn, QStringLiteral("CASCADE"),
              {{master ? up : down, cy[0]},
               {master ? down : up, cy[1]},
               {QStringLiteral("CLK"), cy[2]},
               {QStringLiteral("GND"), cy[3]}},
              false);
    wire(p, {ctx, QPoint(538, cy[1]), QPoint(620, cy[1])});
    wire(p, {crx, QPoint(552, cy[0]), QPoint(620, cy[0])});
    wire(p, {QPoint(600, cy[2]), QPoint(620, cy[2])});
    text(p, QPointF(598, cy[2] + 0.5), QStringLiteral("CLK"), smallFont(),
         Qt::AlignRight | Qt::AlignVCenter);
    wire(p, {QPoint(606, cy[3]), QPoint(620, cy[3])});
    ground(p, QPoint(606, cy[3]), 0);
    text(p, QPointF(642, conn.top() - 3), QStringLiteral("スレーブ基盤接続コネクタ"),
         japaneseFont(10), Qt::AlignHCenter | Qt::AlignBottom);

    const QRect other(712, 564, 76, 62);
    if (f.nest) {
        // the ribbon cable to the other board
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(kCableBody);
        p.drawRect(QRectF(664, 568, 48, 54));
        p.setPen(QPen(QColor(0xC4, 0xC8, 0xCC), 1.0));
        for (int y = 571; y < 620; y += 4)
            p.drawLine(QPointF(664, y + 0.5), QPointF(712, y + 0.5));
        p.setPen(QPen(QColor(0xC8, 0x2C, 0x2C), 1.0));
        p.drawLine(QPointF(664, 571.5), QPointF(712, 571.5));
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(kPaper);
        p.drawRect(QRectF(other).translated(0.5, 0.5));
        p.restore();
        const QString otherBoard = master ? QStringLiteral("Board-3") : QStringLiteral("Board-2");
        text(p, QPointF(other.center().x() + 0.5, other.top() + 14), otherBoard,
             latinFont(12, true), Qt::AlignHCenter | Qt::AlignVCenter, kBoardGreen);
        text(p, QPointF(other.center().x() + 0.5, other.top() + 31), QStringLiteral("ZLK10"),
             latinFont(11, true), Qt::AlignHCenter | Qt::AlignVCenter);
        text(p, QPointF(other.center().x() + 0.5, other.top() + 48),
             master ? QStringLiteral("NEST=H") : QStringLiteral("NEST=L"), smallFont(),
             Qt::AlignHCenter | Qt::AlignVCenter);
    } else {
        dashedRect(p, other);
        text(p, QPointF(other.center().x() + 0.5, other.top() + 20), QStringLiteral("Board-3"),
             latinFont(12, true), Qt::AlignHCenter | Qt::AlignVCenter, kGrey);
        text(p, QPointF(other.center().x() + 0.5, other.top() + 40), QStringLiteral("未接続"),
             japaneseFont(12), Qt::AlignHCenter | Qt::AlignVCenter, kGrey);
    }
}

// Board-3 has no line interface: its corner tells how it is reached.
void cascadeCorner(QPainter& p)
{
    p.fillRect(QRect(0, 0, kCornerW, kCornerH), kPaper);
    wire(p, {QPoint(3, kCornerH), QPoint(3, 3), QPoint(kCornerW, 3)});
    captionWithBadge(p, QStringLiteral("なし"), 36, kInk);
    const QFont jp = noteFont();
    const char* const lines[] = {
        "Board-3 は回線に直接つながりません。",     "Board-2 の{スレーブ基盤接続コネクタ}から",
        "ケーブルで接続され（{カスケード接続}）、", "Board-2 の{SA＋1} で応答します。",
        "クロックも Board-2 から受け取ります。",    "全二重・半二重の設定には関係しません。",
    };
    int y = 56;
    for (const char* line : lines) {
        drawMarkedText(p, QPointF(16, y), QString::fromUtf8(line), jp);
        y += 22;
    }
}

} // namespace korvid::pictures::diagrams
