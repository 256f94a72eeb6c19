#pragma once

// Item texts that the board window's selectors and the settings window
// share, exactly as the lists show them.

#include <QString>
#include <QStringList>

namespace korvid {

// Board-4's IOS pin modes 0 to 7.
inline const QStringList& iosModeTexts()
{
    static const QStringList texts{QStringLiteral("0 DI=16bit"),
                                   QStringLiteral("1 DI=12bit DO= 4bit"),
                                   QStringLiteral("2 DI= 8bit DO= 8bit"),
                                   QStringLiteral("3 DI= 4bit DO=12bit"),
                                   QStringLiteral("4 DI= 2bit DO=14bit"),
                                   QStringLiteral("5 DO=16bit"),
                                   QStringLiteral("6 DI= 8bit DO= 4bit & PWM "),
                                   QStringLiteral("7 DI= 4bit DO= 4bit & PWM + Counter")};
    return texts;
}

// Board-4's counter modes 0 to 3.
inline const QStringList& counterModeTexts()
{
    static const QStringList texts{QStringLiteral("0 フリーカウント"),
                                   QStringLiteral("1 内部ゲート1"), QStringLiteral("2 内部ゲート2"),
                                   QStringLiteral("3 外部ゲート")};
    return texts;
}

// The station addresses 1 to 63 as "0x01" to "0x3F" (position = SA - 1).
inline const QStringList& stationAddressTexts()
{
    static const QStringList texts = [] {
        QStringList list;
        for (int sa = 1; sa <= 63; ++sa)
            list.append(QStringLiteral("0x") +
                        QStringLiteral("%1").arg(sa, 2, 16, QLatin1Char('0')).toUpper());
        return list;
    }();
    return texts;
}

} // namespace korvid
