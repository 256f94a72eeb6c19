/*
 * Carries out the host CPU's accesses to chip memory and the registers: word and byte writes, byte
 * reads and register writes. Each returns an outcome value and leaves the wording to the windows.
 * Addresses are first masked into chip memory, and byte accesses are then mapped through
 * hostByteIndex by cpuType. On an 8-bit bus, the write temporary buffer in EngineState works with
 * HPR's upper byte: a byte write into the hazard range parks and sets busy, and the next byte
 * write flushes it. Any word write, and any byte write on a 16-bit bus, empties that buffer. Reads
 * pair HPR's low byte with the read buffer in the same way. Register writes dispatch by address,
 * and SCR and BCR go through helpers that check the scan flags and BCR's duplex bit.
 */
#include "core/host_bus.h"

#include "core/simulator.h"

namespace korvid {

namespace {

// The host's address bus reaches 2 KB: bits above 10 are not decoded.
constexpr int kAddressMask = kChipMemorySize - 1;

// HPR's low byte is the read side and its upper byte the write side, so each path touches only its
// own byte's busy bit.
constexpr int kHprLow = addr::HPR;
constexpr int kHprHigh = addr::HPR + 1;

// BCR's low byte: bit 4 set means full duplex.
constexpr std::uint8_t kFullDuplex = 0x10;

std::uint8_t& at(Simulator& s, int index)
{
    // Every index is masked here, so any address stays inside chipMemory: with the mask 0x7FF,
    // index 0x805 wraps to 0x005.
    return s.chipMemory[static_cast<std::size_t>(index & kAddressMask)];
}

bool inHazardRange(int index)
{
    // Both ends are included: 0x080 and 0x4FF are guarded.
    return index >= kHazardFirst && index <= kHazardLast;
}

// Parked bytes are dropped, and the buffer is no longer busy.
bool emptyWriteBuffer(Simulator& s)
{
    EngineState& state = s.state;
    // What was held is reported, so callers can say the parked bytes were dropped.
    const bool held = state.writeBufHighFull || state.writeBufLowFull;
    state.writeBufHighFull = false;
    state.writeBufLowFull = false;
    // Only the write-side enable survives; busy and every other bit of that byte are cleared.
    at(s, kHprHigh) &= hpr::enable;
    return held;
}

bool scanRunning(const Simulator& s)
{
    return s.state.scanLoopActive || s.state.scanOnceActive;
}

bool duplexMismatch(const Simulator& s)
{
    // duplexJumper holds 0x00 or 0x10, as resetRegisters sets it, so the masked bit is compared
    // directly rather than as a bool.
    return (s.chipMemory[addr::BCR] & kFullDuplex) != s.state.duplexJumper;
}

RegisterWriteOutcome writeSCR(Simulator& s, RegisterAccess access, int upper, int low)
{
    const bool loop = s.state.scanLoopActive;
    const bool once = s.state.scanOnceActive;
    const bool fullDuplex = (s.chipMemory[addr::BCR] & kFullDuplex) != 0;
    // In full duplex a scan of SA 1 alone is not allowed.
    const auto lonelySA = [fullDuplex](int value) { return fullDuplex && (value & 0x3F) == 1; };
    const RegisterWriteOutcome refused{RegisterRefusal::BadValue, DuplexWarning::None};

    switch (access) {
    case RegisterAccess::Word:
        // The value rules are checked before the duplex check, so a bad value is reported as a
        // refusal even when the duplex setting also disagrees.
        if ((low != 0 && upper != 0) || (loop && upper != 0) ||
            (once && (low != 0 || upper != 0)) || lonelySA(upper) || lonelySA(low))
            return refused;
        // On a mismatch neither byte is written; only the warning comes back.
        if (duplexMismatch(s))
            return {RegisterRefusal::None, DuplexWarning::ChangeSetting};
        // Six bits a byte are stored, so writing 0xC5 leaves 0x05.
        at(s, addr::SCR) = static_cast<std::uint8_t>(low & 0x3F);
        at(s, addr::SCR + 1) = static_cast<std::uint8_t>(upper & 0x3F);
        break;
    case RegisterAccess::Upper:
        if (((loop || once) && upper != 0) || lonelySA(upper))
            return refused;
        if (duplexMismatch(s))
            return {RegisterRefusal::None, DuplexWarning::NoStart};
        at(s, addr::SCR + 1) = static_cast<std::uint8_t>(upper & 0x3F);
        break;
    case RegisterAccess::Lower:
        // A repeating scan does not block the low byte; only a running single cycle does.
        if ((once && low != 0) || lonelySA(low))
            return refused;
        if (duplexMismatch(s))
            return {RegisterRefusal::None, DuplexWarning::Stop};
        at(s, addr::SCR) = static_cast<std::uint8_t>(low & 0x3F);
        break;
    }
    return {};
}

RegisterWriteOutcome writeBCR(Simulator& s, RegisterAccess access, int upper, int low)
{
    // The refusal comes before any byte is touched, so a refused write changes nothing.
    if (scanRunning(s))
        return {RegisterRefusal::ScanProtect, DuplexWarning::None};
    // Upper masked to 0x07 and low to 0x13, which together give the 0713H mask.
    if (access != RegisterAccess::Lower)
        at(s, addr::BCR + 1) = static_cast<std::uint8_t>(upper & 0x07);
    if (access != RegisterAccess::Upper) {
        at(s, addr::BCR) = static_cast<std::uint8_t>(low & 0x13);
        // Written all the same; the scan will not start until it agrees.
        if (duplexMismatch(s))
            return {RegisterRefusal::None, DuplexWarning::NoStart};
    }
    return {};
}

} // namespace

// ---------------------------------------------------------------------------
// Memory writes

HostWriteOutcome hostWriteWord(Simulator& s, int address, std::uint16_t value)
{
    // Bit 0 is dropped after masking, so 0x123 writes the word at 0x122. There is no byte swap:
    // the low byte goes to the even index on either byte order.
    const int word = address & kAddressMask & ~1;
    const auto upper = static_cast<std::uint8_t>(value >> 8);
    HostWriteOutcome outcome;
    at(s, word) = static_cast<std::uint8_t>(value & 0xFF);
    // With the scan LED lit, below dataOut the upper byte is kept only if it would change, and the
    // low byte is already written. Rewriting the same upper value counts as Written.
    if (s.board.scanLedOn && word < addr::dataOut && upper != at(s, word + 1))
        outcome.result = HostWrite::Protected; // the control word's upper byte keeps its value
    else
        at(s, word + 1) = upper;
    // The buffer is emptied even when the upper byte was protected.
    outcome.discarded = emptyWriteBuffer(s);
    return outcome;
}

HostWriteOutcome hostWriteByte(Simulator& s, int address, std::uint8_t value)
{
    // The byte order is applied after masking: on a big-endian bus, host address 0x101 reaches
    // index 0x100.
    const int index = hostByteIndex(s.settings.cpuType, address & kAddressMask);
    EngineState& state = s.state;
    HostWriteOutcome outcome;

    if (!isEightBitBus(s.settings.cpuType)) {
        // On a 16-bit bus, an odd index below dataOut is a control word's upper byte, and writing
        // its current value still goes through.
        if (s.board.scanLedOn && index < addr::dataOut && (index & 1) != 0 && value != at(s, index))
            outcome.result = HostWrite::Protected;
        else
            at(s, index) = value;
        outcome.discarded = emptyWriteBuffer(s);
        return outcome;
    }

    // A byte parks only when the enable is set and busy is clear. With HPR's upper byte at 0x10 it
    // parks; at 0x11 it is written and flushes.
    if ((at(s, kHprHigh) & (hpr::enable | hpr::busy)) == hpr::enable && inHazardRange(index)) {
        // Parked in the write temporary buffer instead of written.
        if (index & 1) {
            state.writeBufHigh = value;
            state.writeBufHighFull = true;
        } else {
            state.writeBufLow = value;
            state.writeBufLowFull = true;
        }
        at(s, kHprHigh) |= hpr::busy;
        outcome.result = HostWrite::Parked;
        return outcome;
    }

    // Written; a parked byte joins it in its word, after it.
    at(s, index) = value;
    // Parked bytes land in the word of this write, not where they were addressed. A high byte
    // parked for 0x101 goes to 0x201 when 0x200 is written next. A parked byte of the same half
    // wins because it is written second.
    const int even = index & ~1;
    if (state.writeBufHighFull) {
        at(s, even + 1) = state.writeBufHigh;
        outcome.result = HostWrite::Flushed;
    }
    if (state.writeBufLowFull) {
        at(s, even) = state.writeBufLow;
        outcome.result = HostWrite::Flushed;
    }
    // The parked bytes reached memory, so discarded stays false and the helper's result is not
    // used.
    emptyWriteBuffer(s);
    return outcome;
}

ScanWriteProtect scanWriteProtect(const Simulator& s, int index)
{
    if (!s.board.scanLedOn)
        return ScanWriteProtect::None;
    // The index is a chip index passed in unmasked, so it is range-checked here. The control-byte
    // rule is tested before the area rule.
    if (isEightBitBus(s.settings.cpuType) && index >= 0 && index < addr::dataOut &&
        (index & 1) != 0)
        return ScanWriteProtect::ControlUpperByte;
    if (index >= addr::dataIn && index <= kHazardLast)
        return ScanWriteProtect::Area;
    return ScanWriteProtect::None;
}

// ---------------------------------------------------------------------------
// Memory reads

HostReadOutcome hostReadByte(Simulator& s, int address)
{
    const int index = hostByteIndex(s.settings.cpuType, address & kAddressMask);
    // The half selects the buffer slot: slot 0 holds the even index (the word's low byte), slot 1
    // the odd one.
    const auto half = static_cast<std::size_t>(index & 1);
    auto& buffer = s.state.readBuffer;
    std::uint8_t& hprLow = at(s, kHprLow);
    HostReadOutcome outcome;
    // A latch at 0x100 followed by a read of 0x301 returns the byte 0x101 held at latch time, and
    // busy is cleared.
    if (hprLow & hpr::busy) {
        // Whatever the address: the buffer's byte of the same half.
        outcome.value = buffer[half];
        outcome.source = HostRead::FromBuffer;
        hprLow = static_cast<std::uint8_t>(hprLow & ~hpr::busy);
    } else if (!(hprLow & hpr::enable) || !inHazardRange(index)) {
        outcome.value = at(s, index);
        outcome.source = HostRead::FromMemory;
    } else {
        // The whole word is latched; the byte asked for is answered.
        const int even = index & ~1;
        // Both bytes are latched, so the next read of the other half sees the word as it was at
        // this read.
        buffer[0] = at(s, even);
        buffer[1] = at(s, even + 1);
        hprLow = static_cast<std::uint8_t>(hprLow | hpr::busy);
        outcome.value = buffer[half];
        outcome.source = HostRead::Latched;
    }
    return outcome;
}

// ---------------------------------------------------------------------------
// Register writes

RegisterRefusal registerWriteRefusal(const Simulator& s, int address)
{
    // The same scan check as writeBCR, so the windows can refuse before calling.
    if (address == addr::SSR)
        return RegisterRefusal::ReadOnly;
    if (address == addr::BCR && scanRunning(s))
        return RegisterRefusal::ScanProtect;
    return RegisterRefusal::None;
}

RegisterWriteOutcome writeRegister(Simulator& s, int address, RegisterAccess access,
                                   std::uint8_t upper, std::uint8_t low)
{
    // A word access writes both bytes.
    const bool writesUpper = access != RegisterAccess::Lower;
    const bool writesLow = access != RegisterAccess::Upper;
    switch (address) {
    case addr::SCR: return writeSCR(s, access, upper, low);
    case addr::SSR: return {RegisterRefusal::ReadOnly, DuplexWarning::None};
    case addr::HPR: {
        // Only the enables; the full and busy bits keep their values.
        std::uint8_t& hprLow = at(s, addr::HPR);
        std::uint8_t& hprHigh = at(s, addr::HPR + 1);
        if (writesUpper)
            hprHigh = static_cast<std::uint8_t>((upper & hpr::enable) | (hprHigh & hpr::busy));
        if (writesLow)
            hprLow = static_cast<std::uint8_t>((low & hpr::enable) | (hprLow & hpr::busy));
        break;
    }
    case addr::INT0R:
    case addr::INT1R: {
        // Enables as written; a 1 written to a factor clears it.
        const int enableMask = address == addr::INT0R ? 0xFF : 0xF8;
        if (writesUpper)
            at(s, address + 1) = static_cast<std::uint8_t>(upper & enableMask);
        if (writesLow) {
            // Write-one-to-clear: factors 0x0C with 0x04 written leave 0x08, and the interrupt LED
            // is refreshed to match.
            at(s, address) = static_cast<std::uint8_t>(at(s, address) & ~low);
            s.showInterruptLed();
        }
        break;
    }
    case addr::C1CR:
    case addr::C2CR:
        // Bit 0 clears the count; the upper byte takes nothing.
        if (writesLow && (low & 0x01) != 0)
            at(s, address) = 0;
        break;
    case addr::BCR: return writeBCR(s, access, upper, low);
    // An unknown address reports success with nothing written.
    default: break; // not a register
    }
    return {};
}

} // namespace korvid
