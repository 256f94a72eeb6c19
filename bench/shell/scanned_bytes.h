#pragma once

// What the RUN tick benchmarks change before a tick: every byte the scan
// serves for the stations SA 1 to 4, by the chip's address map.

#include <cstddef>
#include <cstdint>

#include "core/simulator.h"

namespace korvid::bench {

// The status byte of each station's control word and its words in the DO
// and DI areas, the counter areas C1 to C7 and the DRC area.
inline void changeEveryScannedByte(Simulator& s, std::uint8_t value)
{
    const auto setWord = [&](int area, int sa) {
        s.chipMemory[static_cast<std::size_t>(area + 2 * sa)] = value;
        s.chipMemory[static_cast<std::size_t>(area + 2 * sa + 1)] = value;
    };
    for (int sa = 1; sa <= 4; ++sa) {
        s.chipMemory[static_cast<std::size_t>(addr::control + 2 * sa + 1)] = value; // status
        setWord(addr::dataOut, sa);
        setWord(addr::dataIn, sa);
        for (int n = 1; n <= addr::counterAreas; ++n)
            setWord(addr::counter(n), sa);
        setWord(addr::drc, sa);
    }
}

} // namespace korvid::bench
