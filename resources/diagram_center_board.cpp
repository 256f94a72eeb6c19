/*
 * Paints one Center-Board sheet for the duplex mode in f.full and the bus width in f.bus16. The
 * chip body comes first, and each block around it is then wired to the chip through pin(), which
 * draws a stub and returns the stub's outer end for the next wire to start from. The port,
 * terminator, caption and jumper parts come from the line interface functions that the satellite
 * sheets also use. Every coordinate is a fixed pixel, so a block's wires line up only while the
 * neighbouring blocks keep their positions.
 */
#include "resources/diagram_sheets.h"
#include "resources/picture_scale.h"

#include <QPainter>

// The Center-Board's sheets (ZLK30): two line ports with their
// terminators, the duplex jumper, clock and reset, the CPU bus type pins,
// the indicator LEDs and the host CPU bus with the interrupt lamp; one for
// each duplex mode and bus width.

namespace korvid::pictures::diagrams {

namespace {

// Qt's right() and bottom() are left + width − 1 and top + height − 1, so the box spans x 390 to
// 560 and y 40 to 559. The pin stubs start from these edges.
constexpr QRect kCenterChip(390, 40, 171, 520); // right 560, bottom 559

} // namespace

QImage paintCenter(const DiagramFile& f, qreal ratio)
{
    QImage image = blankPicture(kSize, ratio, kPaper, QImage::Format_RGB32);
    image.fill(kPaper);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    frame(p, kSize);
    const QRect& chip = kCenterChip;
    // The body is a filled white box, so it has to be drawn before the pins, whose names are
    // written inside it. 380 is the y of the black name plate.
    chipBody(p, chip, QStringLiteral("ZLK30"), QStringLiteral("Center-Board"), 380);

    lineInterfaceCaption(p, f.full);

    // two line ports, RXD1 and RXD2: the Center-Board is an end of the line,
    // so each has its terminators
    for (int k = 0; k < 2; ++k) {
        // Port 1 starts at y 36 and port 2 at y 226. Each connector box is 144 pixels tall, so the
        // 190 step leaves a gap between the two ports.
        const int oy = 36 + 190 * k;
        const Port port = linePort(p, oy, f.full, false);
        // This box's right edge is x 59, so its pin wires start at x 60, the column the wires
        // below use.
        const QRect box(14, oy + 8, 46, 144);
        connector(p, box, QStringLiteral("RXD%1").arg(k + 1),
                  {{QStringLiteral("A+"), oy + 20},
                   {QStringLiteral("A−"), oy + 60},
                   {QStringLiteral("B+"), oy + 100},
                   {QStringLiteral("B−"), oy + 140}});
        wire(p, {QPoint(60, oy + 20), port.aPlus});
        wire(p, {QPoint(60, oy + 60), port.aMinus});
        pairTerminator(p, 126, oy + 20, oy + 60);
        if (f.full) {
            wire(p, {QPoint(60, oy + 100), port.bPlus});
            wire(p, {QPoint(60, oy + 140), port.bMinus});
            pairTerminator(p, 126, oy + 100, oy + 140);
        } else {
            // In half duplex the B pins get only short stubs to x 72, each closed with a
            // not-connected mark. No transformer, terminator or port wire is drawn for them.
            wire(p, {QPoint(60, oy + 100), QPoint(72, oy + 100)});
            wire(p, {QPoint(60, oy + 140), QPoint(72, oy + 140)});
            noConnect(p, QPoint(72, oy + 100));
            noConnect(p, QPoint(72, oy + 140));
            text(p, QPointF(80, oy + 120), QStringLiteral("B線は未使用"), japaneseFont(11),
                 Qt::AlignLeft | Qt::AlignVCenter, kNoteRed);
        }
        const QString n = QString::number(k + 1);
        // Each pin is placed at the port's own y, so every wire to the chip is horizontal.
        wire(p, {port.txd, pin(p, chip, Side::Left, port.txd.y(), QStringLiteral("TXD") + n)});
        wire(p, {port.txe, pin(p, chip, Side::Left, port.txe.y(), QStringLiteral("TXE") + n)});
        wire(p, {port.rxd, pin(p, chip, Side::Left, port.rxd.y(), QStringLiteral("RXD") + n)});
        text(p, QPointF(330, port.txd.y() - 2), QStringLiteral("TXD") + n, smallFont(),
             Qt::AlignHCenter | Qt::AlignBottom);
        text(p, QPointF(330, port.txe.y() - 2), QStringLiteral("TXE") + n, smallFont(),
             Qt::AlignHCenter | Qt::AlignBottom);
        text(p, QPointF(330, port.rxd.y() - 2), QStringLiteral("RXD") + n, smallFont(),
             Qt::AlignHCenter | Qt::AlignBottom);
        // Only port 1's H/F pin gets a flag. It names the same net as the flag beside the shared
        // jumper, so the two are joined by name and not by a drawn wire.
        if (k == 0) {
            wire(p, {port.hf, port.hf + QPoint(0, 10)});
            netFlag(p, port.hf + QPoint(0, 10), QStringLiteral("H/F"), true);
        }
    }
    // the duplex jumper, common to both ports
    const QPoint hf2(236, 36 + 190 + 159);
    duplexJumper(p, hf2, 392, f.full);
    // y 396 lies on the vertical wire that duplexJumper runs down from hf2, so the dot marks where
    // the H/F flag branches off to the left.
    dot(p, QPoint(236, 396));
    wire(p, {QPoint(236, 396), QPoint(226, 396)});
    netFlag(p, QPoint(226, 396), QStringLiteral("H/F"), false);

    // clock and reset
    const QPoint clk = pin(p, chip, Side::Left, 470, QStringLiteral("CLK"));
    // The oscillator box spans y 459 to 480, so its output at mid height sits level with the CLK
    // pin at y 470, and the wire between them stays straight.
    const QPoint out = oscillator(p, QRect(250, 459, 56, 22), QStringLiteral("48MHz"));
    wire(p, {out, clk});
    const QPoint reset = pin(p, chip, Side::Left, 500, QStringLiteral("#RESET"));
    // #RESET runs to the top of the push switch at x 300, and the switch's lower end at y 528 goes
    // to ground.
    wire(p, {reset, QPoint(300, 500)});
    pushSwitch(p, QPoint(300, 500), QPoint(300, 528));
    ground(p, QPoint(300, 528));
    // 514.5 is the middle of y 500 and y 528, taken at the pixel centre.
    text(p, QPointF(286, 514.5), QStringLiteral("RESET"), labelFont(),
         Qt::AlignRight | Qt::AlignVCenter);

    // the CPU bus type pins
    const QPoint bw = pin(p, chip, Side::Top, 430, QStringLiteral("BW8"));
    const QPoint big = pin(p, chip, Side::Top, 460, QStringLiteral("BIG"));
    // The box's right edge is x 359, so both wires leave it at x 360. They run right and then down
    // to the top pins at x 430 and x 460.
    const QRect cpu(316, 8, 44, 22);
    p.save();
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(kShade);
    // The half-pixel shift puts the one-pixel outline on pixel centres, which keeps it crisp.
    p.drawRect(QRectF(cpu).translated(0.5, 0.5));
    p.restore();
    text(p, QRectF(cpu).center(), QStringLiteral("CPU"), latinFont(10, true),
         Qt::AlignHCenter | Qt::AlignVCenter);
    wire(p, {QPoint(cpu.right() + 1, 20), QPoint(430, 20), bw});
    wire(p, {QPoint(cpu.right() + 1, 12), QPoint(460, 12), big});
    text(p, QPointF(cpu.left() - 4, cpu.center().y() + 0.5), QStringLiteral("接続種別"),
         japaneseFont(11), Qt::AlignRight | Qt::AlignVCenter);
    text(p, QPointF(384, 40),
         f.bus16 ? QStringLiteral("BW8=L：16bit") : QStringLiteral("BW8=H：8bit"), japaneseFont(11),
         Qt::AlignRight | Qt::AlignVCenter, kNoteRed);
    text(p, QPointF(500, 14), QStringLiteral("BIG：L=Little / H=Big"), smallFont(),
         Qt::AlignLeft | Qt::AlignVCenter);

    // indicator LEDs on the bottom edge
    struct Indicator {
        const char* pin;
        const char* caption;
        int x;
        QColor colour;
        bool activeLow;
    };
    // Active-low pins drive a chain toward VCC. The LED runs from y 594 up to the pin, then a
    // resistor and a supply drawn below it. Active-high pins run through a resistor and then an
    // LED down to ground.
    const Indicator indicators[3] = {{"SCAN", "SCAN", 420, kLedGreen, false},
                                     {"#CHK1", "Chk1", 460, kLedRed, true},
                                     {"#CHK2", "Chk2", 500, kLedRed, true}};
    for (const Indicator& ind : indicators) {
        const QPoint end = pin(p, chip, Side::Bottom, ind.x, QString::fromLatin1(ind.pin));
        // the chains end well above the drawing's frame, the VCC under
        // CHK1 and CHK2 included
        if (ind.activeLow) {
            led(p, QPoint(ind.x, 594), end, ind.colour);
            resistor(p, QPoint(ind.x, 594), QPoint(ind.x, 612), 12, 6);
            vccBelow(p, QPoint(ind.x, 612), 2);
        } else {
            resistor(p, end, QPoint(ind.x, 592), 12, 6);
            led(p, QPoint(ind.x, 592), QPoint(ind.x, 610), ind.colour);
            ground(p, QPoint(ind.x, 610), 0);
        }
        if (ind.activeLow)
            text(p, QPointF(ind.x + 7, 603), QString::fromLatin1(ind.caption), smallFont());
        else
            text(p, QPointF(ind.x - 8, 601), QString::fromLatin1(ind.caption), smallFont(),
                 Qt::AlignRight | Qt::AlignVCenter);
    }

    // the host CPU bus
    const QRect host(664, 76, 124, 480);
    p.save();
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kShade);
    p.drawRect(QRectF(host).translated(0.5, 0.5));
    p.restore();
    text(p, QPointF(host.center().x() + 14, host.top() + 14), QStringLiteral("ホスト CPU"),
         japaneseFont(13, true), Qt::AlignHCenter | Qt::AlignVCenter);
    // An unused pin is drawn grey and ends in a not-connected mark. A used pin is wired to the
    // host box's left edge at x 664 and named again just inside it.
    auto bus = [&](int y, const QString& name, bool used) {
        const QPoint end = pin(p, chip, Side::Right, y, name, used ? kInk : kGrey);
        if (!used) {
            noConnect(p, end);
            return;
        }
        wire(p, {end, QPoint(host.left(), y)});
        text(p, QPointF(host.left() + 4, y + 0.5), name, pinFont());
    };
    const int dataTop = 104;
    // Data lines sit 13 pixels apart, D0 at y 104 and D15 at y 299. On the 8-bit sheet only D0 to
    // D7 are wired.
    for (int i = 0; i < 16; ++i)
        bus(dataTop + 13 * i, QStringLiteral("D%1").arg(i), f.bus16 || i < 8);
    const int addressTop = 326;
    // Eleven address lines, A0 to A10 at y 326 to 456, match the 2048-byte label, since 2 to the
    // 11th is 2048.
    for (int i = 0; i < 11; ++i)
        bus(addressTop + 13 * i, QStringLiteral("A%1").arg(i), true);
    bus(478, QStringLiteral("#CS"), true);
    bus(491, QStringLiteral("#RD"), true);
    bus(504, QStringLiteral("#WR"), true);
    bus(528, QStringLiteral("INT0"), true);
    bus(541, QStringLiteral("INT1"), true);
    const QFont jp = japaneseFont(12);
    const int gx = host.left() + 42;
    text(p, QPointF(gx, dataTop + 40), QStringLiteral("データバス"), jp);
    text(p, QPointF(gx, dataTop + 58), f.bus16 ? QStringLiteral("16bit") : QStringLiteral("8bit"),
         latinFont(12, true), Qt::AlignLeft | Qt::AlignVCenter, kNoteRed);
    if (!f.bus16) {
        // 104 + 13 × 11.5 = 253.5, halfway between D8 at 208 and D15 at 299, so the grey note sits
        // centred on the unconnected lines.
        text(p, QPointF(586, dataTop + 13 * 11.5), QStringLiteral("D8〜D15"), smallFont(),
             Qt::AlignLeft | Qt::AlignBottom, kGrey);
        text(p, QPointF(586, dataTop + 13 * 11.5 + 2), QStringLiteral("未接続"), japaneseFont(11),
             Qt::AlignLeft | Qt::AlignTop, kGrey);
    }
    text(p, QPointF(gx, addressTop + 56), QStringLiteral("アドレスバス"), jp);
    text(p, QPointF(gx, addressTop + 74), QStringLiteral("2048 バイト"), jp);
    text(p, QPointF(gx, 491.5), QStringLiteral("制御"), jp);
    text(p, QPointF(gx, 534.5), QStringLiteral("割り込み"), jp);

    // the interrupt lamp on INT0 and INT1
    wire(p, {QPoint(612, 528), QPoint(612, 590)});
    wire(p, {QPoint(628, 541), QPoint(628, 590)});
    dot(p, QPoint(612, 528));
    dot(p, QPoint(628, 541));
    // 620.5 is midway between the pixel centres of the two leads. With a radius of 10 the circle's
    // top is at y 594.5, so its fill, drawn after the leads, covers their last pixels.
    const QPointF lamp(620.5, 604.5);
    wire(p, {QPoint(612, 590), QPoint(612, 597)});
    wire(p, {QPoint(628, 590), QPoint(628, 597)});
    p.save();
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(QColor(0xFF, 0xE0, 0x80));
    p.drawEllipse(lamp, 10.0, 10.0);
    p.drawLine(lamp + QPointF(-7, -7), lamp + QPointF(7, 7));
    p.drawLine(lamp + QPointF(-7, 7), lamp + QPointF(7, -7));
    p.restore();
    text(p, QPointF(636, 606), QStringLiteral("割り込みランプ"), japaneseFont(11));

    // The subtitle is picked first by bus width and then by duplex mode, one of four fixed
    // strings.
    titleBlock(p, QRect(590, 8, 198, 44), QStringLiteral("Center-Board"),
               f.bus16 ? (f.full ? QStringLiteral("ZLK30 — 全二重 / 16bit バス")
                                 : QStringLiteral("ZLK30 — 半二重 / 16bit バス"))
                       : (f.full ? QStringLiteral("ZLK30 — 全二重 / 8bit バス")
                                 : QStringLiteral("ZLK30 — 半二重 / 8bit バス")));
    return image;
}

} // namespace korvid::pictures::diagrams
