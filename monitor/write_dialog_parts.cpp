/*
 * Builds the Access frame with its two options, the bit range label and the Write and Cancel
 * buttons on a dialog, placing each from twips, and wires option toggles and button clicks to the
 * caller's callbacks by index. The controls are parented to the dialog or the frame, so Qt owns
 * them; the returned struct only points at them.
 */
#include "monitor/write_dialog_parts.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>

#include "platform/qt/platform.h"
#include "winkit/window_parts.h"

namespace korvid {

namespace {

// Converts with round-half-even, so a place of 45 twips lands on the same pixel in every control.
int px(int twips)
{
    return platform::twipsToPixels(twips);
}

} // namespace

WriteDialogParts buildWriteDialogParts(QWidget* dialog, QWidget* entryField, int frameWidthTwips,
                                       const QFont& font, std::function<void(int)> optionOn,
                                       std::function<void(int)> action)
{
    WriteDialogParts parts;
    parts.fraAccess = new QGroupBox(QStringLiteral("Access"), dialog);
    parts.fraAccess->setObjectName(QStringLiteral("fraAccess"));
    parts.fraAccess->setGeometry(px(120), px(480), px(frameWidthTwips), px(1005));
    const QString options[2] = {QStringLiteral("1&6 bit"), QStringLiteral(" &8 bit")};
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(options[i], parts.fraAccess);
        option->setObjectName(elementName("opnAccess", i));
        option->setGeometry(px(150), px(300 + 270 * i), px(1005), px(285));
        // toggled fires for the option going off as well as for the one going on; passing only the
        // on edge makes one switch call optionOn once.
        QObject::connect(option, &QRadioButton::toggled, dialog, [optionOn, i](bool on) {
            if (on)
                optionOn(i);
        });
        parts.opnAccess[static_cast<std::size_t>(i)] = option;
    }

    parts.lblBitInd = new QLabel(dialog);
    parts.lblBitInd->setObjectName(QStringLiteral("lblBitInd"));
    parts.lblBitInd->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    parts.lblBitInd->setGeometry(px(1530), px(900), px(1335), px(225));

    const QString actions[2] = {QStringLiteral("Write"), QStringLiteral("Cancel")};
    const QRect places[2] = {QRect(px(1530), px(1350), px(1335), px(615)),
                             QRect(px(120), px(1560), px(1335), px(405))};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton(actions[i], dialog);
        button->setObjectName(elementName("cmdAction", i));
        button->setGeometry(places[i]);
        // With autoDefault off, a focused Cancel does not take Enter; Enter goes to the default
        // Write set below.
        button->setAutoDefault(false);
        QObject::connect(button, &QPushButton::clicked, dialog, [action, i] { action(i); });
        parts.cmdAction[static_cast<std::size_t>(i)] = button;
    }
    parts.cmdAction[0]->setFont(platform::boldFont(font));
    parts.cmdAction[0]->setDefault(true);

    // Chains the focus from the entry field through both options to Write, then Cancel.
    QWidget::setTabOrder(entryField, parts.opnAccess[0]);
    QWidget::setTabOrder(parts.opnAccess[0], parts.opnAccess[1]);
    QWidget::setTabOrder(parts.opnAccess[1], parts.cmdAction[0]);
    QWidget::setTabOrder(parts.cmdAction[0], parts.cmdAction[1]);
    return parts;
}

} // namespace korvid
