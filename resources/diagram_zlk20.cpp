#include "resources/diagram_sheets.h"

#include <QPainter>

#include <vector>

// ZLK20's own parts (Board-4): its IOS modes, the use of each of its
// sixteen I/O pins in each mode, the pins drawn so, the PWM motor drive
// and the counter of modes 6 and 7, and the IOS mode switches.

namespace korvid::pictures::diagrams {

// Board-4's IOS modes as its list shows them, and the use of each I/O pin:
// character 16 - i of the pattern for pin i, "I" input, "O" output, "*"
// taken by the PWM outputs (pins 12-15) or the counter (pins 4-7).
const char* const kIosItems[8] = {"0 DI=16bit",
                                  "1 DI=12bit DO= 4bit",
                                  "2 DI= 8bit DO= 8bit",
                                  "3 DI= 4bit DO=12bit",
                                  "4 DI= 2bit DO=14bit",
                                  "5 DO=16bit",
                                  "6 DI= 8bit DO= 4bit & PWM ",
                                  "7 DI= 4bit DO= 4bit & PWM + Counter"};
namespace {

const char* const kIosPatterns[8] = {"IIIIIIIIIIIIIIII", "OOOOIIIIIIIIIIII", "OOOOOOOOIIIIIIII",
                                     "OOOOOOOOOOOOIIII", "OOOOOOOOOOOOOOII", "OOOOOOOOOOOOOOOO",
                                     "****OOOOIIIIIIII", "****OOOO****IIII"};

char pinUse(int ios, int pin)
{
    return kIosPatterns[ios][15 - pin];
}

} // namespace

// The diagram's name for the use of a pin: the DI or DO bit it carries (in
// mode 7 bits 0 to 11 of the DI word hold the counter, so the four inputs
// carry bits 12 to 15), the PWM outputs on IO12-IO15, the counter's inputs
// on IO4-IO7.
QString pinRole(int ios, int pin)
{
    const char use = pinUse(ios, pin);
    if (use == 'I')
        return QStringLiteral("DI%1").arg(ios == 7 ? 12 + pin : pin);
    if (use == 'O')
        return QStringLiteral("DO%1").arg(pin);
    if (ios >= 6 && pin >= 12) {
        static const char* const names[4] = {"CWON", "CCWON", "CW-Pulse", "CCW-Pulse"};
        return QString::fromLatin1(names[pin - 12]);
    }
    if (ios == 7 && pin >= 4 && pin <= 7) {
        static const char* const names[4] = {"IN", "CLR", "CM0", "CM1"};
        return QString::fromLatin1(names[pin - 4]);
    }
    return {};
}

// Board-4's sixteen I/O pins, each used as its IOS mode says.
constexpr int kIoTop = 96;

void board4Pio(QPainter& p, int ios)
{
    const QRect& chip = kSatChip;
    const bool pwm = ios >= 6;
    for (int i = 0; i < 16; ++i) {
        const int y = kIoTop + 26 * i;
        const QPoint end = pin(p, chip, Side::Right, y, QStringLiteral("IO%1").arg(i));
        const char use = pinUse(ios, i);
        const QString role = pinRole(ios, i);
        if (use == 'I') {
            toggleSwitch(p, QPoint(620, y), QPoint(644, y));
            wire(p, {end, QPoint(620, y)});
            wire(p, {QPoint(644, y), QPoint(656, y)});
            vcc(p, QPoint(656, y), 6);
        } else if (use == 'O') {
            resistor(p, end, QPoint(630, y), 14, 6);
            led(p, QPoint(630, y), QPoint(656, y), kLedGreen);
            ground(p, QPoint(656, y), 0);
        } else if (pwm && i >= 12) {
            wire(p, {end, QPoint(676, y)});
        } else if (ios == 7 && i >= 4 && i <= 7) {
            // the push switches' grounds and the mode switches' supplies
            // stand apart, so that a ground never meets the VCC below it
            if (i <= 5) {
                wire(p, {end, QPoint(612, y)});
                pushSwitch(p, QPoint(612, y), QPoint(648, y));
                wire(p, {QPoint(648, y), QPoint(656, y)});
                ground(p, QPoint(656, y), 0);
            } else {
                toggleSwitch(p, QPoint(620, y), QPoint(644, y));
                wire(p, {end, QPoint(620, y)});
                wire(p, {QPoint(644, y), QPoint(676, y)});
                vcc(p, QPoint(676, y), 6);
            }
        } else {
            noConnect(p, end);
        }
        // the pin's use above its wire, clear of the resistor below it
        text(p, QPointF(603, y - 4), role, smallFont(), Qt::AlignLeft | Qt::AlignBottom,
             use == 'I' || use == 'O' ? kInk : kNoteRed);
    }

    // a legend of the pin uses, clear of the LEDs and of the frame
    const QFont jp = japaneseFont(12);
    {
        const int x = 676; // in line with the PWM drive below it
        int y = 300;
        text(p, QPointF(x, y), QStringLiteral("I/O ピンの用途"), japaneseFont(12, true));
        std::vector<QString> lines = {QStringLiteral("DI：入力（ON で 1）"),
                                      QStringLiteral("DO：出力（1 で点灯）")};
        if (pwm)
            lines.push_back(QStringLiteral("PWM 出力：IO12〜15"));
        if (ios == 7) {
            lines.push_back(QStringLiteral("カウンタ：IO4〜7"));
            lines.push_back(QStringLiteral("IO0〜3 は DI12〜15"));
        }
        for (const QString& line : lines) {
            y += 16;
            text(p, QPointF(x, y), line, japaneseFont(11));
        }
    }
    if (pwm) {
        // the PWM motor drive on IO12-IO15
        const QRect drive(676, kIoTop + 26 * 12 - 12, 70, 26 * 3 + 24);
        p.save();
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(kPaper);
        p.drawRect(QRectF(drive).translated(0.5, 0.5));
        p.restore();
        text(p, QPointF(drive.center().x() + 0.5, drive.top() + 14), QStringLiteral("PWM"),
             latinFont(12, true), Qt::AlignHCenter | Qt::AlignVCenter);
        text(p, QPointF(drive.center().x() + 0.5, drive.top() + 32), QStringLiteral("モータ"), jp,
             Qt::AlignHCenter | Qt::AlignVCenter);
        text(p, QPointF(drive.center().x() + 0.5, drive.top() + 48), QStringLiteral("ドライブ"), jp,
             Qt::AlignHCenter | Qt::AlignVCenter);
        text(p, QPointF(drive.center().x() + 0.5, drive.top() + 64), QStringLiteral("回路"), jp,
             Qt::AlignHCenter | Qt::AlignVCenter);
        const QPoint motor(772, drive.center().y());
        wire(p, {QPoint(drive.right() + 1, motor.y() - 10), QPoint(motor.x(), motor.y() - 10),
                 QPoint(motor.x(), motor.y() - 13)});
        wire(p, {QPoint(drive.right() + 1, motor.y() + 10), QPoint(motor.x(), motor.y() + 10),
                 QPoint(motor.x(), motor.y() + 13)});
        p.save();
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(kPaper);
        p.drawEllipse(centre(motor), 12.0, 12.0);
        p.restore();
        text(p, centre(motor), QStringLiteral("M"), latinFont(13, true),
             Qt::AlignHCenter | Qt::AlignVCenter);
        text(p, QPointF(drive.center().x() + 0.5, drive.bottom() + 6),
             ios == 6 ? QStringLiteral("一方向のみ回転") : QStringLiteral("正転・逆転"),
             japaneseFont(11), Qt::AlignHCenter | Qt::AlignTop, kGrey);
    }
    if (ios == 7) {
        // the counter's pins IO4-IO7 in a box that ends above IO8's label,
        // its caption inside the top right corner, the notes beside it
        const int top = kIoTop + 26 * 4;
        const QRect box(598, top - 19, 110, 26 * 3 + 29);
        dashedRect(p, box, kBoardGreen);
        text(p, QPointF(box.right() - 4, box.top() + 9), QStringLiteral("Counter"), labelFont(),
             Qt::AlignRight | Qt::AlignVCenter, kBoardGreen);
        const int x = box.right() + 8;
        text(p, QPointF(x, top + 4), QStringLiteral("12bit"), labelFont());
        text(p, QPointF(x, top + 20), QStringLiteral("カウンタ"), jp);
        text(p, QPointF(x, top + 44), QStringLiteral("カウンタ値は"), japaneseFont(11),
             Qt::AlignLeft | Qt::AlignVCenter, kNoteRed);
        text(p, QPointF(x, top + 58), QStringLiteral("DI0〜DI11"), smallFont(),
             Qt::AlignLeft | Qt::AlignVCenter, kNoteRed);
    }
}

// ZLK20's IOS0-IOS2 on the chip's top edge: DIP switches to VCC, set to
// the mode.
void iosInputs(QPainter& p, int ios)
{
    const QRect& chip = kSatChip;
    const int rail = 23; // low enough that "VCC" above it keeps clear of the frame
    for (int k = 0; k < 3; ++k) {
        const int x = 440 + 30 * k;
        const QPoint end = pin(p, chip, Side::Top, x, QStringLiteral("IOS%1").arg(k));
        toggleSwitch(p, QPoint(x, rail), end, (ios >> k) & 1);
        dot(p, QPoint(x, rail));
        text(p, QPointF(x + 9, 33), (ios >> k) & 1 ? QStringLiteral("H") : QStringLiteral("L"),
             smallFont(), Qt::AlignLeft | Qt::AlignVCenter, kNoteRed);
    }
    wire(p, {QPoint(420, rail), QPoint(500, rail)});
    vcc(p, QPoint(420, rail), 2); // short, to keep "VCC" off the frame too
    dot(p, QPoint(440, rail));
    text(p, QPointF(396, rail), QStringLiteral("IOS"), labelFont(),
         Qt::AlignRight | Qt::AlignVCenter);
    text(p, QPointF(396, rail + 16), QStringLiteral("モード %1").arg(ios), japaneseFont(11),
         Qt::AlignRight | Qt::AlignVCenter, kNoteRed);
}

} // namespace korvid::pictures::diagrams
