#pragma once

// The host CPU's bus types, as the Center-Board's bus-type list names them:
// 0 "16bit-Bus Little", 1 " 8bit-Bus Little", 2 "16bit-Bus  Big  ",
// 3 " 8bit-Bus  Big  ". Odd types are 8-bit buses, types 2 and 3 big-endian
// (isEightBitBus, isBigEndianBus: the core's host bus).

#include <QString>
#include <QStringList>

#include "core/host_bus.h"

namespace korvid {

inline const QStringList& busTypeTexts()
{
    static const QStringList texts{
        QStringLiteral("16bit-Bus Little"), QStringLiteral(" 8bit-Bus Little"),
        QStringLiteral("16bit-Bus  Big  "), QStringLiteral(" 8bit-Bus  Big  ")};
    return texts;
}

// The text of bus type cpuType; a type outside 0 to 3 gives an empty text.
inline QString busTypeText(int cpuType)
{
    return cpuType >= 0 && cpuType < busTypeTexts().size() ? busTypeTexts()[cpuType] : QString();
}

} // namespace korvid
