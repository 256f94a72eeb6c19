/*
 * Paints one satellite board's circuit-diagram sheet into a QImage. paintSatellite makes the
 * picture and draws the frame, the chip body and the line-side pins. It then calls the left-edge,
 * right-edge, top-edge and bottom-edge helpers, and paints the top-left corner last. The
 * DiagramFile's board picks the chip and board names and decides which pins are wired and which
 * are drawn grey and unconnected. On Board-4, an ios value of 6 or more marks PWM mode, which
 * leaves SSA, SSB and STB2 unused. All positions come from the shared constants kSatChip and the
 * pin rows in diagram_sheets.h.
 */
#include "resources/diagram_sheets.h"
#include "resources/picture_scale.h"

#include <QPainter>

#include <vector>

// The satellite sheets: the chip with the line interface in the top-left
// corner, clock, reset and clear, the station address switches and the
// DIP switches on its left edge, the parallel I/O on its right edge and
// the strobe pins and status LED on its bottom edge; ZLK10's and ZLK20's
// own parts in diagram_zlk10.cpp and diagram_zlk20.cpp.

namespace korvid::pictures::diagrams {

namespace {

// Returns the label for the chip body and the title block; a Board value outside the switch gives
// an empty string.
QString boardName(Board board)
{
    switch (board) {
    case Board::Center: return QStringLiteral("Center-Board");
    case Board::Board2: return QStringLiteral("Board-2");
    case Board::Board3: return QStringLiteral("Board-3");
    case Board::Board1: return QStringLiteral("Board-1");
    case Board::Board4: return QStringLiteral("Board-4");
    }
    return {};
}

// Board-2 and Board-3 both carry a ZLK10, so they share one case.
QString chipName(Board board)
{
    switch (board) {
    case Board::Center: return QStringLiteral("ZLK30");
    case Board::Board2:
    case Board::Board3: return QStringLiteral("ZLK10");
    case Board::Board1: return QStringLiteral("ZLK40");
    case Board::Board4: return QStringLiteral("ZLK20");
    }
    return {};
}

// Left side below the line interface: clock, reset and clear switches, the
// SA rotary switches, the SSA/SSB DIP switches (and BPS pins of ZLK40,
// the BPSS pin of ZLK20), all on the chip's left edge.
void satelliteLeftSide(QPainter& p, const DiagramFile& f)
{
    const QRect& chip = kSatChip;
    // True only for Board-4 in IOS mode 6 or 7; satelliteBottom works out the same flag for
    // itself.
    const bool pwm = f.board == Board::Board4 && f.ios >= 6;

    // clock
    const QPoint clk = pin(p, chip, Side::Left, kClkY, QStringLiteral("CLK"));
    // Board-3 has no oscillator of its own; a labelled wire stub ending in a junction dot at x 300
    // shows its clock arriving from Board-2.
    if (f.board == Board::Board3) {
        wire(p, {QPoint(300, kClkY), clk});
        text(p, QPointF(300, kClkY - 2), QStringLiteral("CLK（Board-2 から）"), japaneseFont(11),
             Qt::AlignLeft | Qt::AlignBottom);
        dot(p, QPoint(300, kClkY));
    } else {
        // Board-1's oscillator is labelled with the single 48MHz frequency; the other boards list
        // three.
        const QString freq =
            f.board == Board::Board1 ? QStringLiteral("48MHz") : QStringLiteral("48/24/12MHz");
        const QPoint out = oscillator(p, QRect(250, kClkY - 11, 56, 22), freq);
        wire(p, {out, clk});
        // Board-2 names the net CLK, the same name as the CLK wire on the cascade connector that
        // zlk10Bottom draws.
        if (f.board == Board::Board2)
            text(p, QPointF(344, kClkY - 2), QStringLiteral("CLK"), smallFont(),
                 Qt::AlignHCenter | Qt::AlignBottom);
    }

    // reset and clear push switches to ground
    const QPoint reset = pin(p, chip, Side::Left, kResetY, QStringLiteral("#RESET"));
    // Each push switch hangs 28 pixels below its own wire end and goes to ground; the reset switch
    // sits at x 214 and the clear switch at x 244, so the two stay apart.
    wire(p, {reset, QPoint(214, kResetY)});
    pushSwitch(p, QPoint(214, kResetY), QPoint(214, kResetY + 28));
    ground(p, QPoint(214, kResetY + 28));
    text(p, QPointF(200, kResetY + 14.5), QStringLiteral("RESET"), labelFont(),
         Qt::AlignRight | Qt::AlignVCenter);
    // Board-4's chip calls its clear pin #IOCLR; every other board uses #DOCLR.
    const QString clearName =
        f.board == Board::Board4 ? QStringLiteral("#IOCLR") : QStringLiteral("#DOCLR");
    const QPoint clr = pin(p, chip, Side::Left, kClrY, clearName);
    wire(p, {clr, QPoint(244, kClrY)});
    pushSwitch(p, QPoint(244, kClrY), QPoint(244, kClrY + 28));
    ground(p, QPoint(244, kClrY + 28));
    text(p, QPointF(252, kClrY + 20.5), QStringLiteral("CLR"), labelFont(),
         Qt::AlignLeft | Qt::AlignVCenter);

    // station address
    for (int i = 0; i < 6; ++i) {
        // On Board-3 all six SA pins are drawn grey and marked no-connect, and the notes below
        // take the place of the switches.
        const QPoint end = pin(p, chip, Side::Left, kSaY[i], QStringLiteral("SA%1").arg(i),
                               f.board == Board::Board3 ? kGrey : kInk);
        if (f.board == Board::Board3)
            noConnect(p, end);
        else
            wire(p, {QPoint(330, kSaY[i]), end});
    }
    if (f.board == Board::Board3) {
        text(p, QPointF(370, 372), QStringLiteral("SA は Board-2 の SA＋1"), japaneseFont(11),
             Qt::AlignRight | Qt::AlignVCenter, kNoteRed);
        text(p, QPointF(370, 388), QStringLiteral("（SA スイッチなし）"), japaneseFont(11),
             Qt::AlignRight | Qt::AlignVCenter, kGrey);
    } else {
        // Draws a rotary switch as a box with a dial and arrow near its left side. Each output's
        // weight is right-aligned on its pin's row, and the title sits left of the box.
        auto rotary = [&](const QRect& r, std::initializer_list<std::pair<QString, int>> outs,
                          const QString& title) {
            p.save();
            p.setPen(QPen(kInk, 1.0));
            p.setBrush(kPaper);
            p.drawRect(QRectF(r).translated(0.5, 0.5));
            const QPointF c(r.left() + 13.5, r.center().y() + 0.5);
            p.drawEllipse(c, 8.0, 8.0);
            p.drawLine(c, c + QPointF(5, -5));
            p.setBrush(kInk);
            p.drawPolygon(QPolygonF(
                {c + QPointF(6.5, -6.5), c + QPointF(2.5, -5.5), c + QPointF(5.5, -2.5)}));
            p.restore();
            for (const auto& [weight, y] : outs)
                text(p, QPointF(r.right() - 3, y + 0.5), weight, smallFont(),
                     Qt::AlignRight | Qt::AlignVCenter);
            text(p, QPointF(r.left() - 5, r.center().y() + 0.5), title, labelFont(),
                 Qt::AlignRight | Qt::AlignVCenter);
        };
        // The low switch spans SA0 to SA3 with weights 1, 2, 4 and 8: its top is 340 - 8 = 332 and
        // its height is 379 - 340 + 17 = 56, so the rows have 8 and 9 pixels of margin. The high
        // switch carries weights 1 and 2 on SA4 and SA5.
        rotary(QRect(290, kSaY[0] - 8, 40, kSaY[3] - kSaY[0] + 17),
               {{QStringLiteral("1"), kSaY[0]},
                {QStringLiteral("2"), kSaY[1]},
                {QStringLiteral("4"), kSaY[2]},
                {QStringLiteral("8"), kSaY[3]}},
               QStringLiteral("SA 下位"));
        rotary(QRect(290, kSaY[4] - 8, 40, kSaY[5] - kSaY[4] + 17),
               {{QStringLiteral("1"), kSaY[4]}, {QStringLiteral("2"), kSaY[5]}},
               QStringLiteral("SA 上位"));
    }

    // DIP switches to VCC: SSA and SSB, ZLK40's BPS0 and BPS1, ZLK20's BPSS
    struct Dip {
        QString name;
        int y;
        bool used;
    };
    // In PWM mode SSA and SSB are listed but unused, so they come out grey and marked no-connect.
    std::vector<Dip> dips = {{QStringLiteral("SSA"), kSsaY, !pwm},
                             {QStringLiteral("SSB"), kSsbY, !pwm}};
    if (f.board == Board::Board1) {
        dips.push_back({QStringLiteral("BPS0"), kBps0Y, true});
        dips.push_back({QStringLiteral("BPS1"), kBps1Y, true});
    } else if (f.board == Board::Board4) {
        dips.push_back({QStringLiteral("BPSS"), kBps0Y, true});
    }
    // Stays 0 only when no switch is wired, because every DIP row lies at y 436 or below it.
    int lastUsed = 0;
    for (const Dip& dip : dips) {
        const QPoint end = pin(p, chip, Side::Left, dip.y, dip.name, dip.used ? kInk : kGrey);
        if (!dip.used) {
            noConnect(p, end);
            continue;
        }
        // Each used switch runs from x 326 to 350 and gets a stub back to the shared rail at x
        // 312.
        toggleSwitch(p, QPoint(326, dip.y), QPoint(350, dip.y));
        wire(p, {QPoint(350, dip.y), end});
        wire(p, {QPoint(312, dip.y), QPoint(326, dip.y)});
        lastUsed = dip.y;
    }
    if (lastUsed != 0) {
        // the switches' rail takes its supply at the bottom, away from the
        // SA switch above
        const int firstUsed = pwm ? kBps0Y : kSsaY;
        wire(p, {QPoint(312, firstUsed), QPoint(312, lastUsed)});
        for (const Dip& dip : dips)
            if (dip.used && dip.y != firstUsed)
                dot(p, QPoint(312, dip.y));
        // The supply enters at the last used row, below the other switches.
        vccBelow(p, QPoint(312, lastUsed), 6);
        text(p, QPointF(304, (firstUsed + lastUsed) / 2.0 + 0.5), QStringLiteral("ON で H"),
             japaneseFont(11), Qt::AlignRight | Qt::AlignVCenter);
    }
    if (pwm)
        text(p, QPointF(376, kSsaY + 6.5), QStringLiteral("PWM モードでは未使用"), japaneseFont(11),
             Qt::AlignRight | Qt::AlignVCenter, kGrey);
}

// DI switches and DO LEDs of ZLK10 and ZLK40: sixteen of each on the chip's
// right edge, DI0-DI15 above DO0-DO15.
constexpr int kDiTop = 74, kDoTop = 292;

// Draws sixteen DI toggle switches at y 74 + 13i (74 to 269) to a VCC rail at x 652. Below them
// come sixteen DO resistor-and-LED pairs at y 292 + 13i (292 to 487) to a ground rail at x 660.
void satellitePio(QPainter& p)
{
    const QRect& chip = kSatChip;
    const int railDi = 652, railDo = 660;
    for (int i = 0; i < 16; ++i) {
        const int y = kDiTop + 13 * i;
        const QPoint end = pin(p, chip, Side::Right, y, QStringLiteral("DI%1").arg(i));
        toggleSwitch(p, QPoint(612, y), QPoint(636, y));
        wire(p, {end, QPoint(612, y)});
        wire(p, {QPoint(636, y), QPoint(railDi, y)});
        dot(p, QPoint(railDi, y));
    }
    // The DI rail starts 4 pixels above DI0 so that its VCC symbol clears the first switch.
    wire(p, {QPoint(railDi, kDiTop - 4), QPoint(railDi, kDiTop + 13 * 15)});
    vcc(p, QPoint(railDi, kDiTop - 4), 4);
    for (int i = 0; i < 16; ++i) {
        const int y = kDoTop + 13 * i;
        const QPoint end = pin(p, chip, Side::Right, y, QStringLiteral("DO%1").arg(i));
        resistor(p, end, QPoint(626, y), 14, 6);
        led(p, QPoint(626, y), QPoint(railDo, y), kLedGreen, false);
        dot(p, QPoint(railDo, y));
    }
    // The DO rail runs 8 pixels past DO15, to y 495, where it meets ground.
    wire(p, {QPoint(railDo, kDoTop), QPoint(railDo, kDoTop + 13 * 15 + 8)});
    ground(p, QPoint(railDo, kDoTop + 13 * 15 + 8), 0);

    const QFont jp = japaneseFont(12);
    text(p, QPointF(670, 150), QStringLiteral("DI 入力"), jp);
    text(p, QPointF(670, 166), QStringLiteral("ディップ・スイッチ"), jp);
    text(p, QPointF(670, 186), QStringLiteral("ON で 1"), jp, Qt::AlignLeft | Qt::AlignVCenter,
         kGrey);
    text(p, QPointF(676, 372), QStringLiteral("DO 出力"), jp);
    text(p, QPointF(676, 388), QStringLiteral("LED（緑）"), jp);
    text(p, QPointF(676, 408), QStringLiteral("1 で点灯"), jp, Qt::AlignLeft | Qt::AlignVCenter,
         kGrey);
    text(p, QPointF(670, 202), QStringLiteral("PIO-Pin Signal"), smallFont(),
         Qt::AlignLeft | Qt::AlignVCenter);
}

// Strobe test pins, the SE or MON LED, ZLK10's serial input and its
// cascade link, on the chip's bottom edge.
void satelliteBottom(QPainter& p, const DiagramFile& f)
{
    const QRect& chip = kSatChip;
    // Board-2 and Board-3 carry the ZLK10, which has the SE LED and the serial and cascade parts.
    const bool zlk10 = f.board == Board::Board2 || f.board == Board::Board3;
    const bool pwm = f.board == Board::Board4 && f.ios >= 6;

    const QPoint stb1 = pin(p, chip, Side::Bottom, 414, QStringLiteral("STB1"));
    wire(p, {stb1, QPoint(414, 552)});
    testPin(p, QPoint(414, 557), QString());
    text(p, QPointF(405, 557.5), QStringLiteral("STB1"), smallFont(),
         Qt::AlignRight | Qt::AlignVCenter);
    // In PWM mode STB2 is unused and is drawn grey and marked no-connect; STB1 is always wired to
    // a test pin.
    const QPoint stb2 = pin(p, chip, Side::Bottom, 434, QStringLiteral("STB2"), pwm ? kGrey : kInk);
    if (pwm) {
        noConnect(p, stb2);
    } else {
        wire(p, {stb2, QPoint(434, 576)});
        testPin(p, QPoint(434, 581), QString());
        text(p, QPointF(425, 581.5), QStringLiteral("STB2"), smallFont(),
             Qt::AlignRight | Qt::AlignVCenter);
    }

    // SE (ZLK10) or #MON: a green LED from VCC, lit while the pin is low
    const QString ledName = zlk10 ? QStringLiteral("SE") : QStringLiteral("#MON");
    const int ledX = 456;
    const QPoint ledPin = pin(p, chip, Side::Bottom, ledX, ledName);
    // The LED runs from the pin down to y 566 and the resistor from 566 to 592; VCC sits below the
    // resistor.
    led(p, QPoint(ledX, 566), ledPin, kLedGreen);
    resistor(p, QPoint(ledX, 566), QPoint(ledX, 592), 14, 6);
    vccBelow(p, QPoint(ledX, 592), 4);
    text(p, QPointF(ledX + 8, 578), zlk10 ? QStringLiteral("SE") : QStringLiteral("MON"),
         labelFont());

    if (zlk10)
        zlk10Bottom(p, f);
}

// Builds the second title-block line. Board-2's text depends on nest, Board-1's on full and
// Board-4's on the IOS mode number; the Center-Board gives an empty string.
QString satelliteConfiguration(const DiagramFile& f)
{
    switch (f.board) {
    case Board::Board2:
        return f.nest ? QStringLiteral("ZLK10 — カスケード接続あり")
                      : QStringLiteral("ZLK10 — カスケード接続なし");
    case Board::Board3: return QStringLiteral("ZLK10 — カスケード接続");
    case Board::Board1:
        return f.full ? QStringLiteral("ZLK40 — 全二重") : QStringLiteral("ZLK40 — 半二重");
    case Board::Board4: return QStringLiteral("ZLK20 — IOS モード %1").arg(f.ios);
    case Board::Center: break;
    }
    return {};
}

} // namespace

QImage paintSatellite(const DiagramFile& f, qreal ratio)
{
    QImage image = blankPicture(kSize, ratio, kPaper, QImage::Format_RGB32);
    image.fill(kPaper);
    QPainter p(&image);
    // Later drawing covers earlier drawing, so the order of the calls below decides what shows
    // where shapes overlap.
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    frame(p, kSize);

    const QRect& chip = kSatChip;
    chipBody(p, chip, chipName(f.board), boardName(f.board), 250);

    // line side of the chip
    const char* const lineNames[3] = {"RXD", "TXD", "TXE"};
    const int lineY[3] = {kRxdY, kTxdY, kTxeY};
    // The line pins RXD, TXD and TXE take their wires from kCornerW, the corner's right edge, at
    // the same rows where the line interface's exits leave the corner. Board-3 has no line
    // interface, so its three line pins are grey and marked no-connect.
    for (int i = 0; i < 3; ++i) {
        const bool none = f.board == Board::Board3;
        const QPoint end = pin(p, chip, Side::Left, lineY[i], QString::fromLatin1(lineNames[i]),
                               none ? kGrey : kInk);
        if (none)
            noConnect(p, end);
        else
            wire(p, {QPoint(kCornerW, lineY[i]), end});
    }
    satelliteLeftSide(p, f);
    // Board-4's I/O pins and its IOS switches depend on its mode; the other boards share the fixed
    // DI/DO layout.
    if (f.board == Board::Board4) {
        board4Pio(p, f.ios);
        iosInputs(p, f.ios);
    } else {
        satellitePio(p);
    }
    if (f.board == Board::Board2 || f.board == Board::Board3)
        counterInputs(p);
    satelliteBottom(p, f);

    // Board-4's title block is 16 pixels taller to fit a third line: its IOS list entry without
    // the mode digit and space, then trimmed. For example, "1 DI=12bit DO= 4bit" becomes "DI=12bit
    // DO= 4bit". f.ios must lie between 0 and 7 to index kIosItems.
    if (f.board == Board::Board4)
        titleBlock(p, QRect(590, 8, 198, 60), boardName(f.board), satelliteConfiguration(f),
                   QString::fromLatin1(kIosItems[f.ios]).mid(2).trimmed());
    else
        titleBlock(p, QRect(590, 8, 198, 44), boardName(f.board), satelliteConfiguration(f));

    // the corner last, so that it owns every pixel there
    if (f.board == Board::Board3)
        cascadeCorner(p);
    else
        satelliteLineInterface(p, f.full);
    return image;
}

} // namespace korvid::pictures::diagrams
