#include "resources/diagram_sheets.h"
#include "resources/picture_scale.h"

#include <QPainter>

// The line interface: transformers, terminators, the driver/receiver and
// the duplex jumper between the line connectors and the chip.

namespace korvid::pictures::diagrams {

Port linePort(QPainter& p, int oy, bool full, bool satellite)
{
    Port port;
    port.aPlus = QPoint(150, oy + 20);
    port.aMinus = QPoint(150, oy + 60);
    port.bPlus = QPoint(150, oy + 100);
    port.bMinus = QPoint(150, oy + 140);
    transformer(p, 150, oy + 20, oy + 60, QStringLiteral("T1"));
    if (full)
        transformer(p, 150, oy + 100, oy + 140, QStringLiteral("T2"));
    // the transformers' type under T1, clear of the half-duplex wire at x = 182
    text(p, QPointF(158.5, oy + 66), QStringLiteral("RWD550-Q"), smallFont(),
         Qt::AlignHCenter | Qt::AlignTop);

    // tall enough that "H/F" stands under the lower triangle
    const QRect box(200, oy + 8, 72, 150);
    const int top1 = oy + 20, top2 = oy + 60, low1 = oy + 100, low2 = oy + 140;
    const Transceiver t = satellite ? transceiver(p, box, top1, top2, low1, low2)
                                    : transceiver(p, box, low1, low2, top1, top2);
    port.rxd = t.r;
    port.txd = t.d;
    port.txe = t.de;
    port.hf = t.hf;
    // T1's secondary to the upper pins; the lower pins to T2, or in half
    // duplex joined to the upper ones
    wire(p, {QPoint(170, top1), QPoint(box.left(), top1)});
    wire(p, {QPoint(170, top2), QPoint(box.left(), top2)});
    if (full) {
        wire(p, {QPoint(170, low1), QPoint(box.left(), low1)});
        wire(p, {QPoint(170, low2), QPoint(box.left(), low2)});
    } else {
        wire(p, {QPoint(box.left(), low1), QPoint(190, low1), QPoint(190, top1)});
        wire(p, {QPoint(box.left(), low2), QPoint(182, low2), QPoint(182, top2)});
        dot(p, QPoint(190, top1));
        dot(p, QPoint(182, top2));
    }
    return port;
}

void pairTerminator(QPainter& p, int x, int yPlus, int yMinus)
{
    resistor(p, QPoint(x, yPlus), QPoint(x, yMinus), 18, 7);
    dot(p, QPoint(x, yPlus));
    dot(p, QPoint(x, yMinus));
    text(p, QPointF(x + 6, (yPlus + yMinus) / 2.0 + 0.5), QStringLiteral("Rt"), labelFont());
}

void captionWithBadge(QPainter& p, const QString& badgeText, int badgeWidth, const QColor& colour)
{
    // The caption and the badge's text on one line, low enough in the
    // badge (its top kept off the frame) that the bold face's glyphs, which
    // stand high in their line box, keep two pixels to its edges.
    const QFont font = japaneseFont(13, true);
    const double textY = 19.5;
    text(p, QPointF(12, textY), QStringLiteral("ライン・インタフェース"), font);
    const QRectF badge(164, 8, badgeWidth, 21);
    p.save();
    p.setPen(QPen(colour, 1.0));
    p.setBrush(kPaper);
    p.drawRect(badge.translated(0.5, 0.5));
    p.restore();
    text(p, QPointF(badge.center().x() + 0.5, textY), badgeText, font,
         Qt::AlignHCenter | Qt::AlignVCenter, colour);
}

void lineInterfaceCaption(QPainter& p, bool full)
{
    captionWithBadge(p, full ? QStringLiteral("全二重") : QStringLiteral("半二重"), 48,
                     full ? kInk : kNoteRed);
}

void duplexJumper(QPainter& p, QPoint hf, int top, bool full)
{
    const int x = hf.x() + 22;
    const QPoint common = jumper(p, x, top, full);
    wire(p, {hf, QPoint(hf.x(), common.y()), common - QPoint(3, 0)});
    wire(p, {QPoint(x + 4, top), QPoint(x + 14, top)});
    ground(p, QPoint(x + 14, top), 4);
    wire(p, {QPoint(x + 4, top + 20), QPoint(x + 14, top + 20)});
    vccBelow(p, QPoint(x + 14, top + 20), 6); // "VCC" below the cap's corner
    text(p, QPointF(x + 26, common.y() + 0.5),
         full ? QStringLiteral("JMP-F") : QStringLiteral("JMP-H"), latinFont(11, true),
         Qt::AlignLeft | Qt::AlignVCenter, full ? kInk : kNoteRed);
}

void satelliteLineInterface(QPainter& p, bool full)
{
    p.fillRect(QRect(0, 0, kCornerW, kCornerH), kPaper);
    // the part of the drawing frame that runs through the corner
    wire(p, {QPoint(3, kCornerH), QPoint(3, 3), QPoint(kCornerW, 3)});

    lineInterfaceCaption(p, full);

    // upper and lower line connectors
    const int in[4] = {52, 66, 80, 94};      // A+, A-, B+, B-
    const int out[4] = {224, 210, 196, 182}; // A+, A-, B+, B- (wired the other way round)
    const int bus[4] = {104, 96, 88, 80};    // the through wires
    const QString names[4] = {QStringLiteral("A+"), QStringLiteral("A−"), QStringLiteral("B+"),
                              QStringLiteral("B−")};
    connector(p, QRect(14, 42, 46, 62), QStringLiteral("IN"),
              {{names[0], in[0]}, {names[1], in[1]}, {names[2], in[2]}, {names[3], in[3]}});
    connector(p, QRect(14, 172, 46, 62), QStringLiteral("OUT"),
              {{names[3], out[3]}, {names[2], out[2]}, {names[1], out[1]}, {names[0], out[0]}});
    for (int i = 0; i < 4; ++i)
        wire(p, {QPoint(60, in[i]), QPoint(bus[i], in[i]), QPoint(bus[i], out[i]),
                 QPoint(60, out[i])});
    text(p, QPointF(14, 114), QStringLiteral("前のボードから"), japaneseFont(10),
         Qt::AlignLeft | Qt::AlignVCenter, kGrey);
    text(p, QPointF(14, 164), QStringLiteral("次のボードへ"), japaneseFont(10),
         Qt::AlignLeft | Qt::AlignVCenter, kGrey);

    const Port port = linePort(p, 40, full, true);
    // pair A to T1, pair B to T2 (pair B runs past unused in half duplex)
    wire(p, {QPoint(bus[0], port.aPlus.y()), port.aPlus});
    dot(p, QPoint(bus[0], port.aPlus.y()));
    wire(p, {QPoint(bus[1], port.aMinus.y()), port.aMinus});
    dot(p, QPoint(bus[1], port.aMinus.y()));
    pairTerminator(p, 126, port.aPlus.y(), port.aMinus.y());
    if (full) {
        wire(p, {QPoint(bus[2], port.bPlus.y()), port.bPlus});
        dot(p, QPoint(bus[2], port.bPlus.y()));
        wire(p, {QPoint(bus[3], port.bMinus.y()), port.bMinus});
        dot(p, QPoint(bus[3], port.bMinus.y()));
        pairTerminator(p, 126, port.bPlus.y(), port.bMinus.y());
    } else {
        text(p, QPointF(112, 160), QStringLiteral("B線は未使用"), japaneseFont(11),
             Qt::AlignLeft | Qt::AlignVCenter, kNoteRed);
    }

    // exits to the chip
    wire(p, {port.rxd, QPoint(kCornerW, kRxdY)});
    wire(p, {port.txd, QPoint(kCornerW, kTxdY)});
    wire(p, {port.txe, QPoint(kCornerW, kTxeY)});
    text(p, QPointF(296, kRxdY - 2), QStringLiteral("RXD"), smallFont(),
         Qt::AlignHCenter | Qt::AlignBottom);
    text(p, QPointF(296, kTxdY - 2), QStringLiteral("TXD"), smallFont(),
         Qt::AlignHCenter | Qt::AlignBottom);
    text(p, QPointF(296, kTxeY - 2), QStringLiteral("TXE"), smallFont(),
         Qt::AlignHCenter | Qt::AlignBottom);

    // the duplex jumper on the driver/receiver's H/F pin
    duplexJumper(p, port.hf, 206, full);
}

QImage paintOverlay(qreal ratio)
{
    QImage image = blankPicture(kHalfDuplexOverlaySize, ratio, kPaper, QImage::Format_RGB32);
    image.fill(kPaper);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    satelliteLineInterface(p, false);
    return image;
}

} // namespace korvid::pictures::diagrams
