#include "resources/board_parts.h"

#include <QHash>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>

namespace korvid::pictures::parts {

// ---------------------------------------------------------------- canvas

QPixmap cached(const QString& key, const std::function<QPixmap(qreal ratio)>& draw)
{
    static auto* cache = new QHash<QString, QPixmap>();
    const qreal ratio = screenPixelRatio();
    const QString ratioKey = key + QStringLiteral("@") + QString::number(ratio);
    auto it = cache->constFind(ratioKey);
    if (it != cache->constEnd())
        return *it;
    QPixmap picture = draw(ratio);
    cache->insert(ratioKey, picture);
    return picture;
}

QString sizeKey(const char* what, QSize size)
{
    return QStringLiteral("%1:%2x%3").arg(QLatin1String(what)).arg(size.width()).arg(size.height());
}

void addList(QList<NamedPicture>& into, const char* name, const ImageList& list)
{
    for (int n = 1; n <= list.count(); ++n)
        into.append({QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(n), list.picture(n)});
}

// ---------------------------------------------------------------- shading

void frameRect(QPainter& p, const QRect& r, const QColor& c)
{
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), c);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), c);
    p.fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), c);
    p.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), c);
}

void roundedBody(QPainter& p, const QRectF& r, double radius, const QBrush& fill,
                 const QColor& outline)
{
    p.save();
    p.setPen(outline.isValid() ? QPen(outline, 1.0) : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.restore();
}

QLinearGradient vertical(const QRectF& r, std::initializer_list<std::pair<double, QColor>> stops)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    for (const auto& [at, colour] : stops)
        g.setColorAt(at, colour);
    return g;
}

QLinearGradient horizontal(const QRectF& r, std::initializer_list<std::pair<double, QColor>> stops)
{
    QLinearGradient g(r.topLeft(), r.topRight());
    for (const auto& [at, colour] : stops)
        g.setColorAt(at, colour);
    return g;
}

void shadedDisc(QPainter& p, QPointF centre, double radius, const QColor& colour,
                const QColor& outline, double shine)
{
    QRadialGradient g(centre, radius, centre - QPointF(radius * 0.4, radius * 0.45));
    g.setColorAt(0.0, colour.lighter(static_cast<int>(100 + 70 * shine)));
    g.setColorAt(0.55, colour);
    g.setColorAt(1.0, colour.darker(150));
    p.save();
    p.setPen(outline.isValid() ? QPen(outline, 1.0) : QPen(Qt::NoPen));
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

void pixelText(QPainter& p, QPoint topLeft, const QString& text, const QColor& colour)
{
    static const QHash<QChar, std::array<const char*, 5>> glyphs = {
        {QLatin1Char('O'), {".#.", "#.#", "#.#", "#.#", ".#."}},
        {QLatin1Char('N'), {"#..#", "##.#", "#.##", "#..#", "#..#"}},
        {QLatin1Char('0'), {"###", "#.#", "#.#", "#.#", "###"}},
        {QLatin1Char('1'), {".#.", "##.", ".#.", ".#.", "###"}},
        {QLatin1Char('2'), {"##.", "..#", ".#.", "#..", "###"}},
        {QLatin1Char('3'), {"##.", "..#", ".#.", "..#", "##."}},
    };
    int x = topLeft.x();
    for (const QChar ch : text) {
        const auto it = glyphs.constFind(ch);
        if (it == glyphs.constEnd()) {
            x += 3;
            continue;
        }
        int width = 0;
        for (int row = 0; row < 5; ++row) {
            const char* line = (*it)[row];
            for (int col = 0; line[col] != '\0'; ++col) {
                if (line[col] == '#')
                    p.fillRect(QRect(x + col, topLeft.y() + row, 1, 1), colour);
                width = std::max(width, col + 1);
            }
        }
        x += width + 1;
    }
}

int pixelTextWidth(const QString& text)
{
    int width = 0;
    for (const QChar ch : text)
        width += (ch == QLatin1Char('N') ? 4 : 3) + 1;
    return std::max(0, width - 1);
}

// ---------------------------------------------------------------- pins

void goldPin(QPainter& p, const QRect& r)
{
    p.fillRect(r, kGold);
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), kGoldLight);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), kGoldLight);
    if (r.width() > 2)
        p.fillRect(QRect(r.left() + 1, r.bottom(), r.width() - 1, 1), kGoldDark);
    if (r.height() > 2)
        p.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 1), kGoldDark);
}

void silverLead(QPainter& p, const QRect& r, bool upright)
{
    const QRectF f(r);
    p.fillRect(r, upright ? horizontal(f, {{0.0, kPinLight}, {1.0, kPinDark}})
                          : vertical(f, {{0.0, kPinLight}, {1.0, kPinDark}}));
}

void pinHousing(QPainter& p, const QRect& r)
{
    p.fillRect(r, QColor(0x2C, 0x2C, 0x2E));
    frameRect(p, r, QColor(0x08, 0x08, 0x08));
    p.fillRect(QRect(r.left() + 1, r.top() + 1, r.width() - 2, 1), QColor(0x48, 0x48, 0x4C));
    const int pin = r.width() >= 7 ? 3 : 2;
    goldPin(p, QRect(r.left() + (r.width() - pin) / 2, r.top() + (r.height() - pin) / 2, pin, pin));
}

void jumperCap(QPainter& p, const QRect& r)
{
    p.fillRect(r, QColor(0x0C, 0x0C, 0x0C));
    frameRect(p, r, QColor(0x8A, 0x8A, 0x8A));
    // the shine of the cap's top face and its grip slot
    p.fillRect(QRect(r.left() + 1, r.top() + 1, r.width() - 2, 2), QColor(0x4A, 0x4A, 0x4E));
    p.fillRect(QRect(r.left() + 1, r.top() + 1, 1, r.height() - 2), QColor(0x30, 0x30, 0x34));
    if (r.height() >= 14 && r.width() >= 5)
        p.fillRect(QRect(r.left() + r.width() / 2, r.top() + 4, 1, r.height() - 8),
                   QColor(0x3A, 0x3A, 0x3E));
}

void pinPairRow(QPainter& p, const QRect& area, int pairs, int value, bool bitLabels)
{
    const int margin = 1;
    const int housing = std::clamp((area.width() - 2 * margin + 1) / pairs - 1, 4, 9);
    const int pitch = pairs > 1 ? (area.width() - 2 * margin - housing) / (pairs - 1) : 0;
    const int used = (pairs - 1) * pitch + housing;
    const int left = area.left() + (area.width() - used) / 2;

    int top = area.top();
    if (bitLabels && area.height() >= 2 * housing + 12) {
        for (int col = 0; col < pairs; ++col) {
            const QString label = QString::number(pairs - 1 - col);
            const int x = left + col * pitch + (housing - pixelTextWidth(label)) / 2;
            pixelText(p, QPoint(x, top + 1), label, Qt::white);
        }
        top += 7;
    }
    const int rows = area.bottom() + 1 - top;
    const int gap = std::max(2, (rows - 2 * housing) / 3);
    const int upper = top + (rows - 2 * housing - gap) / 2;
    const int lower = upper + housing + gap;

    for (int col = 0; col < pairs; ++col) {
        const int x = left + col * pitch;
        const bool set = ((value >> (pairs - 1 - col)) & 1) != 0;
        pinHousing(p, QRect(x, upper, housing, housing));
        pinHousing(p, QRect(x, lower, housing, housing));
        if (set)
            jumperCap(p, QRect(x, upper - 1, housing, lower + housing - upper + 2));
    }
}

// ---------------------------------------------------------------- chips

QLinearGradient packageGradient(const QRectF& body)
{
    return vertical(body, {{0.0, kChipTop}, {0.12, kChipBlack}, {1.0, kChipBottom}});
}

void chipBody(QPainter& p, const QRect& body, double radius)
{
    roundedBody(p, body, radius, packageGradient(body), QColor(0x00, 0x00, 0x00));
}

void pinRow(QPainter& p, int from, int to, int pitch, int pinWidth, const QRect& strip,
            bool upright)
{
    for (int at = from; at + pinWidth <= to; at += pitch) {
        if (upright)
            silverLead(p, QRect(at, strip.top(), pinWidth, strip.height()), true);
        else
            silverLead(p, QRect(strip.left(), at, strip.width(), pinWidth), false);
    }
}

// ---------------------------------------------------------------- cables

void strokeCable(QPainter& p, const QPainterPath& path, double width)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kCableOutline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(kCableBody, width - 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(kCableShine, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path.translated(-0.8, -0.8));
    p.restore();
}

void ribbon(QPainter& p, const QRect& band)
{
    p.fillRect(band, QColor(0x5C, 0x5E, 0x62));
    for (int y = band.top() + 1, wire = 0; y + 1 < band.bottom(); y += 2, ++wire) {
        const QColor colour = wire == 0 ? QColor(0xC8, 0x2C, 0x2C) : QColor(0xC4, 0xC8, 0xCC);
        p.fillRect(QRect(band.left(), y, band.width(), 1), colour);
        p.fillRect(QRect(band.left(), y + 1, band.width(), 1), colour.darker(125));
    }
    QLinearGradient arch(band.topLeft(), band.topRight());
    arch.setColorAt(0.0, QColor(0, 0, 0, 90));
    arch.setColorAt(0.45, QColor(255, 255, 255, 50));
    arch.setColorAt(1.0, QColor(0, 0, 0, 90));
    p.fillRect(band, arch);
}

void ribbonPlug(QPainter& p, const QRect& r)
{
    p.fillRect(r,
               horizontal(r, {{0.0, QColor(0x50, 0x50, 0x54)}, {1.0, QColor(0x1C, 0x1C, 0x1E)}}));
    frameRect(p, r, QColor(0x06, 0x06, 0x06));
    const bool upright = r.height() > r.width();
    if (upright)
        p.fillRect(QRect(r.left() + r.width() / 2, r.top() + 2, 1, r.height() - 4),
                   QColor(0x70, 0x70, 0x74));
    else
        p.fillRect(QRect(r.left() + 2, r.top() + r.height() / 2, r.width() - 4, 1),
                   QColor(0x70, 0x70, 0x74));
}

} // namespace korvid::pictures::parts

namespace korvid::pictures {

QList<NamedPicture> paintBoardPictures(qreal ratio)
{
    QList<NamedPicture> all;
    parts::addSwitchPictures(all, ratio);
    parts::addLampPictures(all, ratio);
    parts::addCablePictures(all, ratio);
    parts::addMotorPictures(all, ratio);
    parts::addComponentPictures(all, ratio);
    return all;
}

} // namespace korvid::pictures
