/*
 * Builds the small parts the windows share and reads hexadecimal text. Names follow the
 * array(index) pattern. Buttons and caption boxes become children of the parent they are given,
 * which then owns them. The hex readers stop at the first character that is not a hex digit rather
 * than failing, so mixed input yields the value read up to that point.
 */
#include "winkit/window_parts.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QStringView>

#include "platform/qt/platform.h"

namespace korvid {

QString elementName(const char* array, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

void placeAtScreenBottomRight(QWidget* window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    QSize frame = window->frameGeometry().size();
    // Equal sizes mean the window has no frame yet, so the estimate adds two pixels of width and
    // the caption height plus two.
    if (frame == window->size())
        frame += QSize(2, platform::captionHeight() + 2);
    // Measured from the screen's full geometry, so any taskbar area counts as screen.
    window->move(area.width() - frame.width() - px(50), area.height() - frame.height() - px(500));
}

QPushButton* makeActionButton(QWidget* parent, int index, const QString& caption,
                              const QRect& place, std::function<void(int)> clicked)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(elementName("cmdAction", index));
    button->setGeometry(place);
    button->setAutoDefault(false);
    // The lambda holds its own clicked and index; with parent as the context object, the
    // connection ends when parent is destroyed.
    QObject::connect(button, &QPushButton::clicked, parent,
                     [clicked = std::move(clicked), index] { clicked(index); });
    return button;
}

QString hexByte(int byte)
{
    // Masking keeps only the low 8 bits, so 0x1FF and -1 both give "FF".
    return QStringLiteral("%1").arg(byte & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

int hexDigitValue(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return c.unicode() - '0';
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        return c.unicode() - 'A' + 10;
    if (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        return c.unicode() - 'a' + 10;
    return -1;
}

int hexGroupValue(const QString& text, int at)
{
    int value = 0;
    // mid clamps to the text, so a position near or past the end reads one digit or none; "3G"
    // reads 3.
    for (const QChar c : QStringView(text).mid(at, 2)) {
        const int digit = hexDigitValue(c);
        if (digit < 0)
            break;
        value = value * 16 + digit;
    }
    return value;
}

unsigned leadingHexValue(const QString& text)
{
    unsigned value = 0;
    for (const QChar c : text) {
        const int digit = hexDigitValue(c);
        if (digit < 0)
            break;
        value = value * 16 + static_cast<unsigned>(digit);
        // Stops after the digit that passes 0xFFFFFF, so at most seven digits are read and the
        // value cannot overflow; "12345678" gives 0x1234567.
        if (value > 0xFFFFFF)
            break;
    }
    return value;
}

QLabel* makeCaptionBox(const QString& name, QWidget* parent, unsigned ground)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    // ground is a Windows colour value, converted by platform::bgrColor; auto-fill makes this
    // Window colour paint the label's background.
    pal.setColor(QPalette::Window, platform::bgrColor(ground));
    label->setPalette(pal);
    return label;
}

} // namespace korvid
