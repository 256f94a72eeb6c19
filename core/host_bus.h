#pragma once

// The host CPU's side of the center chip: how the Center-Board's CPU reads
// and writes chip memory and writes the registers, with every rule the chip
// applies on that side.
//
//   bus             width and byte order by the settings' cpuType
//   scan protect    while the scan LED is lit, the upper byte of a control
//                   word keeps its value, and the dump windows offer no write
//                   of the DI and C1 to C7 areas (nor of a control word's
//                   upper byte on an 8-bit bus)
//   hazard protect  on an 8-bit bus, HPR's upper byte parks a byte written to
//                   the DO, DI or C1 to C7 areas in the write temporary buffer
//                   until the next byte write; HPR's low byte latches the word
//                   of a byte read there into the read temporary buffer, which
//                   answers the next read. Both buffers live in EngineState.
//   registers       masks, write-one-to-clear factors and counts, the refusals
//                   of SCR and BCR and the duplex warnings
//
// Every operation works on a Simulator and says what it did in a plain
// value; the windows turn that into their texts. Scanning means the scan LED
// on the memory side and the engine's scan flags on the register side.

#include <array>
#include <cstdint>

namespace korvid {

class Simulator;

// ---------------------------------------------------------------------------
// The bus

// Bus types (cpuType): 0 16-bit little-endian, 1 8-bit little-endian,
// 2 16-bit big-endian, 3 8-bit big-endian.
constexpr bool isEightBitBus(int cpuType)
{
    return (cpuType & 1) != 0;
}

constexpr bool isBigEndianBus(int cpuType)
{
    return cpuType == 2 || cpuType == 3;
}

// The chip memory index of the host's byte address (and, the rule being its
// own inverse, the host's byte address of a chip memory index). Chip memory
// keeps a word's low byte at the even index; a big-endian host sees it at the
// odd address.
constexpr int hostByteIndex(int cpuType, int address)
{
    return isBigEndianBus(cpuType) ? address ^ 1 : address;
}

// HPR's bits, in each of its two bytes: the low byte is the read side, the
// upper byte the write side.
namespace hpr {
inline constexpr std::uint8_t enable = 0x10; // hazard protect on
inline constexpr std::uint8_t busy = 0x01;   // a buffer holds a byte (read: full)
} // namespace hpr

// The areas that hazard protect guards: DO, DI and C1 to C7.
inline constexpr int kHazardFirst = 0x080;
inline constexpr int kHazardLast = 0x4FF;

// ---------------------------------------------------------------------------
// Memory writes

enum class HostWrite {
    Written,   // written as asked
    Protected, // scanning: the control word's upper byte kept its value; the
               // rest of the write was made
    Parked,    // held in the write temporary buffer; memory unchanged
    Flushed,   // written, then the parked byte(s) written into its word
};

struct HostWriteOutcome {
    HostWrite result = HostWrite::Written;
    bool discarded = false; // parked bytes were dropped without reaching memory
};

// A 16-bit write at the host's word address (bit 0 ignored): the low byte
// at the even index, the upper byte at the odd one, on either byte order.
// Empties the write temporary buffer, discarding what it holds.
HostWriteOutcome hostWriteWord(Simulator& s, int address, std::uint16_t value);

// An 8-bit write at the host's byte address. On a 16-bit bus it empties the
// write temporary buffer; on an 8-bit bus it parks or flushes.
HostWriteOutcome hostWriteByte(Simulator& s, int address, std::uint8_t value);

// Why the dump windows offer no write of the byte at a chip memory index
// while scanning (the write dialog itself only applies the upper-byte rule).
enum class ScanWriteProtect {
    None,
    ControlUpperByte, // 8-bit bus: the upper byte of a control word
    Area,             // the DI and C1 to C7 areas
};
ScanWriteProtect scanWriteProtect(const Simulator& s, int index);

// ---------------------------------------------------------------------------
// Memory reads

enum class HostRead {
    FromMemory, // read directly
    Latched,    // the word latched into the read temporary buffer, the byte from it
    FromBuffer, // the read temporary buffer's byte of the same half; buffer emptied
};

struct HostReadOutcome {
    std::uint8_t value = 0;
    HostRead source = HostRead::FromMemory;
};

// A byte read at the host's byte address, as an 8-bit bus makes it, with the
// read side of hazard protect.
HostReadOutcome hostReadByte(Simulator& s, int address);

// ---------------------------------------------------------------------------
// Register writes

enum class RegisterAccess {
    Word,  // 16-bit
    Upper, // 8-bit, bits 15-8
    Lower, // 8-bit, bits 7-0
};

enum class RegisterRefusal {
    None,
    ReadOnly,    // SSR
    BadValue,    // an SCR value the chip does not take now
    ScanProtect, // BCR while a scan runs
};

// BCR's full/half-duplex bit disagrees with the boards' duplex jumpers.
enum class DuplexWarning {
    None,
    ChangeSetting, // SCR, 16-bit: not written until either is changed
    NoStart,       // SCR upper byte: not written; BCR: written, no scan starts
    Stop,          // SCR lower byte: not written, the scan stops
};

struct RegisterWriteOutcome {
    RegisterRefusal refusal = RegisterRefusal::None; // refused: nothing written
    DuplexWarning warning = DuplexWarning::None;     // SCR not written; BCR written
};

// Why the register at address (580H to 58EH, even) may not be written at
// all just now: SSR always, BCR while a scan runs.
RegisterRefusal registerWriteRefusal(const Simulator& s, int address);

// Writes the register at address with access; upper and low are the bytes
// the host wrote (the one an 8-bit access does not write is ignored):
//   SCR          six bits a byte; refused values (both bytes at once, a
//                single cycle while one runs, a new single cycle while a
//                repeating scan runs, SA 1 alone in full duplex); nothing
//                written while BCR's full/half-duplex bit disagrees with the
//                boards' jumpers (a warning says so)
//   SSR          read-only
//   HPR          only the enables (bits 12 and 4); the busy/full bits stay
//   INT0R, INT1R enables as written (INT1R bits 15-11 only); a 1 written to a
//                factor clears it, and the interrupt LED follows
//   C1CR, C2CR   a 1 written to bit 0 clears the count; the upper byte takes
//                nothing
//   BCR          refused while a scan runs; masked to 0713H; a duplex
//                mismatch of the low byte is warned about but written
RegisterWriteOutcome writeRegister(Simulator& s, int address, RegisterAccess access,
                                   std::uint8_t upper, std::uint8_t low);

} // namespace korvid
