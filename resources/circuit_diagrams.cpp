#include "resources/circuit_diagrams.h"
#include "resources/diagram_sheets.h"

#include <QPainter>

// The diagrams are schematics drawn with the circuit symbols at 1:1 pixel
// scale, black on white, in the board window's own names and colours: the
// board names in board green, connectors beige, test pins gold, LEDs green
// or red. All coordinates are whole pixels; wires are drawn through pixel
// centres so they stay crisp. The sheets are painted in diagram_*.cpp.

namespace korvid::pictures::diagrams {

void frame(QPainter& p, QSize size)
{
    p.save();
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(3.5, 3.5, size.width() - 8, size.height() - 8));
    p.restore();
}

void titleBlock(QPainter& p, const QRect& r, const QString& board, const QString& line1,
                const QString& line2)
{
    p.save();
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(kPaper);
    p.drawRect(QRectF(r).translated(0.5, 0.5));
    p.drawLine(QPointF(r.left(), r.top() + 22.5), QPointF(r.right() + 1, r.top() + 22.5));
    p.restore();
    text(p, QPointF(r.left() + 7, r.top() + 12), board, latinFont(15, true),
         Qt::AlignLeft | Qt::AlignVCenter, kBoardGreen);
    text(p, QPointF(r.right() - 6, r.top() + 12), QStringLiteral("回路図"), japaneseFont(14, true),
         Qt::AlignRight | Qt::AlignVCenter);
    text(p, QPointF(r.left() + 7, r.top() + 35), line1, japaneseFont(12),
         Qt::AlignLeft | Qt::AlignVCenter);
    if (!line2.isEmpty())
        text(p, QPointF(r.left() + 7, r.top() + 52), line2, latinFont(11, false, true),
             Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace korvid::pictures::diagrams

namespace korvid::pictures {

QImage paintCircuitDiagram(int n, qreal ratio)
{
    if (n < 0 || n >= circuitDiagramCount())
        return {};
    const DiagramFile& f = *circuitDiagramFile(n);
    if (f.overlay)
        return diagrams::paintOverlay(ratio);
    if (f.board == DiagramBoard::Center)
        return diagrams::paintCenter(f, ratio);
    return diagrams::paintSatellite(f, ratio);
}

QString board4PinRole(int ios, int pin)
{
    if (ios < 0 || ios > 7 || pin < 0 || pin > 15)
        return {};
    return diagrams::pinRole(ios, pin);
}

} // namespace korvid::pictures
