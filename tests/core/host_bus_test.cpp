// The host CPU's side of the chip: bus width and byte order, the scan write
// protect, both sides of hazard protect with their temporary buffers, and
// every register's write rules. One table per family of rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ios>
#include <utility>
#include <vector>

#include "core/host_bus.h"
#include "core/simulator.h"

using namespace korvid;

namespace {

using Bytes = std::vector<std::pair<int, std::uint8_t>>;

// Index of HPR's upper byte, the write side of hazard protect in these tables. 10H there lets an
// 8-bit write park and 01H marks the buffer busy, so a parked write turns 10H into 11H. The low
// byte at addr::HPR is the read side.
constexpr int kHprHigh = addr::HPR + 1;

// Goes through at(), so a table entry with an index outside chip memory throws instead of touching
// a neighbouring byte. The index is a chip index, not a host address, so no byte swap is applied
// here.
std::uint8_t& mem(Simulator& s, int index)
{
    return s.chipMemory.at(static_cast<std::size_t>(index));
}

// Writes the pairs in order, so a later pair for the same index wins over an earlier one.
void poke(Simulator& s, const Bytes& bytes)
{
    for (const auto& [index, value] : bytes)
        mem(s, index) = value;
}

// True when any pair names this index. The all-zero checks use it to skip bytes a case sets or
// expects on purpose.
bool named(const Bytes& bytes, int index)
{
    return std::any_of(bytes.begin(), bytes.end(),
                       [index](const auto& b) { return b.first == index; });
}

// Every byte of the chip below the registers is zero except the named ones.
void expectOnlyNamedBytes(Simulator& s, const Bytes& a, const Bytes& b)
{
    // Stops below SCR because the register bytes, HPR's among them, are set by every case and
    // checked on their own.
    for (int i = 0; i < addr::SCR; ++i) {
        // A byte named in either list is skipped even when only the before list names it, since a
        // kept or overwritten byte is checked by expectBytes.
        if (!named(a, i) && !named(b, i)) {
            // ASSERT returns from this helper at the first stray byte, so a write landing in the
            // wrong place yields one message. The index is printed in hex.
            ASSERT_EQ(mem(s, i), 0) << std::hex << i;
        }
    }
}

// Uses EXPECT rather than ASSERT, so every wrong byte of a case is reported, not only the first.
void expectBytes(Simulator& s, const Bytes& bytes)
{
    for (const auto& [index, value] : bytes)
        EXPECT_EQ(mem(s, index), value) << std::hex << index;
}

} // namespace

// ---------------------------------------------------------------------------
// The bus

TEST(HostBus, WidthAndByteOrderByBusType)
{
    // In this table, types 1 and 3 are 8-bit buses and types 2 and 3 swap the bytes of each word.
    const struct {
        int cpuType;
        bool eightBit, bigEndian;
        // The chip index that host address 100H or 101H reaches. On a big-endian bus the two
        // halves of a word trade places, so host 100H is index 101H.
        int indexOf100, indexOf101;
    } cases[] = {
        {0, false, false, 0x100, 0x101},
        {1, true, false, 0x100, 0x101},
        {2, false, true, 0x101, 0x100},
        {3, true, true, 0x101, 0x100},
    };
    // The same four assertions run for each bus type. SCOPED_TRACE names the type in any failure
    // message.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cpuType);
        EXPECT_EQ(isEightBitBus(c.cpuType), c.eightBit);
        EXPECT_EQ(isBigEndianBus(c.cpuType), c.bigEndian);
        EXPECT_EQ(hostByteIndex(c.cpuType, 0x100), c.indexOf100);
        EXPECT_EQ(hostByteIndex(c.cpuType, 0x101), c.indexOf101);
        // Its own inverse: the host address of an index.
        EXPECT_EQ(hostByteIndex(c.cpuType, hostByteIndex(c.cpuType, 0x57F)), 0x57F);
    }
}

// ---------------------------------------------------------------------------
// Memory writes

namespace {

// Picks hostWriteWord or hostWriteByte in write() below, so one table can hold both access widths.
enum class Width { Word, Byte };

// The write temporary buffer: which halves hold a byte, and the bytes held.
struct Buffer {
    // The high half takes a byte parked at an odd index and the low half one parked at an even
    // index. In the table, parking 12H at 101H gives highFull with 12H. A half's byte means
    // something only while its flag is set.
    bool highFull = false;
    std::uint8_t high = 0;
    bool lowFull = false;
    std::uint8_t low = 0;
};

// No half holds a byte. This is the starting point of most cases and the expected end state after
// any flush or discard.
const Buffer kEmpty{};
// The parked bytes are distinct, 77H high and 66H low, so a table can tell which one landed where.
// Flushing kBoth at 301H must give 300H=66H and 301H=77H.
const Buffer kHigh{true, 0x77, false, 0};
const Buffer kLow{false, 0, true, 0x66};
const Buffer kBoth{true, 0x77, true, 0x66};

// Copies all four fields into the engine state, so a case starts with exactly the buffer it names.
void setBuffer(EngineState& state, const Buffer& b)
{
    state.writeBufHighFull = b.highFull;
    state.writeBufHigh = b.high;
    state.writeBufLowFull = b.lowFull;
    state.writeBufLow = b.low;
}

// Compares the flags always, and a held byte only when its half is expected full. The byte left in
// an emptied half is not part of the expected state.
void expectBuffer(const EngineState& state, const Buffer& b)
{
    EXPECT_EQ(state.writeBufHighFull, b.highFull);
    EXPECT_EQ(state.writeBufLowFull, b.lowFull);
    if (b.highFull) {
        EXPECT_EQ(state.writeBufHigh, b.high);
    }
    if (b.lowFull) {
        EXPECT_EQ(state.writeBufLow, b.low);
    }
}

// Byte writes keep only the low 8 bits of value through the cast. Word writes keep 16 bits.
HostWriteOutcome write(Simulator& s, Width width, int address, int value)
{
    return width == Width::Word ? hostWriteWord(s, address, static_cast<std::uint16_t>(value))
                                : hostWriteByte(s, address, static_cast<std::uint8_t>(value));
}

} // namespace

// One row per write: the bus type, the scan LED, the access width, the starting memory, HPR's
// write byte and the buffer. Each row lists the result, the memory and the buffer expected
// afterwards.
TEST(HostBus, MemoryWrites)
{
    // S marks both a scanning row and a row whose outcome reports a discarded parked byte. _ marks
    // the opposite in either column.
    constexpr bool S = true, _ = false;
    constexpr Width W = Width::Word, B = Width::Byte;
    using R = HostWrite;
    const struct {
        const char* name;
        int cpuType;
        bool scanning; // the scan LED
        Width width;
        int address, value;
        Bytes before;
        // HPR's upper byte before the write. In "HPR's upper byte keeps only its enable", F1H
        // becomes 10H: the busy bit and every other bit but the enable are dropped.
        std::uint8_t hprHigh;
        Buffer buffer;
        Bytes after;
        std::uint8_t hprAfter;
        Buffer bufferAfter;
        HostWrite result;
        // True when the write threw away a byte that was waiting in the buffer. This happens for a
        // word write, or a byte write on a 16-bit bus, that finds a half full.
        bool discarded;
    } cases[] = {
        // clang-format off
        // 16-bit access: the word at the even address, the upper byte of a
        // control word kept while scanning, the buffer emptied.
        {"word: a control word's changed upper byte is kept while scanning", 0, S, W, 0x000, 0x1234,
         {{0x001, 0x05}}, 0x00, kEmpty, {{0x000, 0x34}, {0x001, 0x05}}, 0x00, kEmpty, R::Protected, _},
        {"word: the upper byte typed as stored", 0, S, W, 0x000, 0x0534,
         {{0x001, 0x05}}, 0x00, kEmpty, {{0x000, 0x34}, {0x001, 0x05}}, 0x00, kEmpty, R::Written, _},
        {"word: a control word without a scan", 0, _, W, 0x000, 0x1234,
         {{0x001, 0x05}}, 0x00, kEmpty, {{0x000, 0x34}, {0x001, 0x12}}, 0x00, kEmpty, R::Written, _},
        {"word: the last control word, big-endian", 2, S, W, 0x07E, 0x1234,
         {{0x07F, 0x05}}, 0x00, kEmpty, {{0x07E, 0x34}, {0x07F, 0x05}}, 0x00, kEmpty, R::Protected, _},
        {"word: DO while scanning", 2, S, W, 0x080, 0x1234,
         {}, 0x00, kEmpty, {{0x080, 0x34}, {0x081, 0x12}}, 0x00, kEmpty, R::Written, _},
        {"word: an odd address writes its word", 0, _, W, 0x101, 0xBEEF,
         {}, 0x00, kEmpty, {{0x100, 0xEF}, {0x101, 0xBE}}, 0x00, kEmpty, R::Written, _},
        {"word: a parked byte is discarded", 0, _, W, 0x100, 0x1234,
         {}, 0x11, kHigh, {{0x100, 0x34}, {0x101, 0x12}}, 0x10, kEmpty, R::Written, S},
        {"word: kept upper byte, parked byte discarded", 0, S, W, 0x000, 0x1234,
         {{0x001, 0x05}}, 0x11, kLow, {{0x000, 0x34}, {0x001, 0x05}}, 0x10, kEmpty, R::Protected, S},
        {"word: HPR's upper byte keeps only its enable", 0, _, W, 0x200, 0x0001,
         {}, 0xF1, kEmpty, {{0x200, 0x01}}, 0x10, kEmpty, R::Written, _},

        // 8-bit access on a 16-bit bus: the upper byte of a control word kept
        // while scanning, never parked, the buffer emptied.
        {"byte: a control word's upper byte while scanning", 0, S, B, 0x001, 0x12,
         {{0x001, 0x05}}, 0x00, kEmpty, {{0x001, 0x05}}, 0x00, kEmpty, R::Protected, _},
        {"byte: the upper byte written unchanged", 0, S, B, 0x001, 0x05,
         {{0x001, 0x05}}, 0x00, kEmpty, {{0x001, 0x05}}, 0x00, kEmpty, R::Written, _},
        {"byte: a control byte while scanning", 0, S, B, 0x000, 0x12,
         {}, 0x00, kEmpty, {{0x000, 0x12}}, 0x00, kEmpty, R::Written, _},
        {"byte: big-endian host 000H is the upper byte", 2, S, B, 0x000, 0x12,
         {{0x001, 0x05}}, 0x00, kEmpty, {{0x001, 0x05}, {0x000, 0x00}}, 0x00, kEmpty, R::Protected, _},
        {"byte: big-endian host 001H is the control byte", 2, S, B, 0x001, 0x12,
         {}, 0x00, kEmpty, {{0x000, 0x12}, {0x001, 0x00}}, 0x00, kEmpty, R::Written, _},
        {"byte: 07FH is the last protected byte", 0, S, B, 0x07F, 0x12,
         {}, 0x00, kEmpty, {{0x07F, 0x00}}, 0x00, kEmpty, R::Protected, _},
        {"byte: DO's upper byte while scanning", 0, S, B, 0x081, 0x12,
         {}, 0x00, kEmpty, {{0x081, 0x12}}, 0x00, kEmpty, R::Written, _},
        {"byte: a 16-bit bus never parks", 0, _, B, 0x101, 0x12,
         {}, 0x10, kEmpty, {{0x101, 0x12}}, 0x10, kEmpty, R::Written, _},
        {"byte: a 16-bit bus discards a parked byte", 2, _, B, 0x100, 0x12,
         {}, 0x11, kLow, {{0x101, 0x12}, {0x100, 0x00}}, 0x10, kEmpty, R::Written, S},

        // An 8-bit bus: no upper-byte rule; parked while protect is on and
        // the buffer idle, within DO to C7; otherwise written and flushed.
        {"8-bit: protect off", 1, _, B, 0x101, 0x12,
         {}, 0x00, kEmpty, {{0x101, 0x12}}, 0x00, kEmpty, R::Written, _},
        {"8-bit: a control word's upper byte while scanning", 1, S, B, 0x001, 0x12,
         {{0x001, 0x05}}, 0x00, kEmpty, {{0x001, 0x12}}, 0x00, kEmpty, R::Written, _},
        {"8-bit: parked, odd index", 1, _, B, 0x101, 0x12,
         {}, 0x10, kEmpty, {{0x101, 0x00}}, 0x11, {true, 0x12, false, 0}, R::Parked, _},
        {"8-bit: parked, even index", 1, S, B, 0x100, 0x34,
         {}, 0x10, kEmpty, {{0x100, 0x00}}, 0x11, {false, 0, true, 0x34}, R::Parked, _},
        {"8-bit: 080H is the first parked address", 1, _, B, 0x080, 0x12,
         {}, 0x10, kEmpty, {{0x080, 0x00}}, 0x11, {false, 0, true, 0x12}, R::Parked, _},
        {"8-bit: 4FFH is the last parked address", 1, _, B, 0x4FF, 0x12,
         {}, 0x10, kEmpty, {{0x4FF, 0x00}}, 0x11, {true, 0x12, false, 0}, R::Parked, _},
        {"8-bit: 07FH is written directly", 1, _, B, 0x07F, 0x12,
         {}, 0x10, kEmpty, {{0x07F, 0x12}}, 0x10, kEmpty, R::Written, _},
        {"8-bit: 500H is written directly", 1, _, B, 0x500, 0x12,
         {}, 0x10, kEmpty, {{0x500, 0x12}}, 0x10, kEmpty, R::Written, _},
        {"8-bit big-endian: host 100H parks the high half", 3, _, B, 0x100, 0x12,
         {}, 0x10, kEmpty, {}, 0x11, {true, 0x12, false, 0}, R::Parked, _},
        {"8-bit big-endian: host 500H is index 501H", 3, _, B, 0x500, 0x12,
         {}, 0x10, kEmpty, {{0x501, 0x12}}, 0x10, kEmpty, R::Written, _},
        {"8-bit: parking keeps HPR's other bits", 1, _, B, 0x100, 0x12,
         {}, 0x30, kEmpty, {}, 0x31, {false, 0, true, 0x12}, R::Parked, _},
        {"8-bit: busy: written, the parked high byte joins it", 1, _, B, 0x100, 0x34,
         {}, 0x11, kHigh, {{0x100, 0x34}, {0x101, 0x77}}, 0x10, kEmpty, R::Flushed, _},
        {"8-bit: busy: a parked byte of the same half replaces it", 1, _, B, 0x101, 0x34,
         {}, 0x11, kHigh, {{0x101, 0x77}, {0x100, 0x00}}, 0x10, kEmpty, R::Flushed, _},
        {"8-bit: both halves land in another word", 1, _, B, 0x301, 0x34,
         {}, 0x11, kBoth, {{0x300, 0x66}, {0x301, 0x77}}, 0x10, kEmpty, R::Flushed, _},
        {"8-bit: busy with nothing parked", 1, _, B, 0x100, 0x34,
         {}, 0x11, kEmpty, {{0x100, 0x34}}, 0x10, kEmpty, R::Written, _},
        {"8-bit: protect off flushes too", 1, _, B, 0x200, 0x34,
         {}, 0x00, kLow, {{0x200, 0x66}}, 0x00, kEmpty, R::Flushed, _},
        {"8-bit: outside the range flushes, busy bit clear", 1, _, B, 0x07E, 0x12,
         {}, 0x10, kHigh, {{0x07E, 0x12}, {0x07F, 0x77}}, 0x10, kEmpty, R::Flushed, _},
        {"an address beyond 7FFH wraps", 1, _, B, 0xFFF, 0x12,
         {}, 0x00, kEmpty, {{0x7FF, 0x12}}, 0x00, kEmpty, R::Written, _},
        // clang-format on
    };
    // Each case gets a fresh Simulator, so neither memory nor buffer state carries from one row to
    // the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Simulator s;
        s.settings.cpuType = static_cast<std::int16_t>(c.cpuType);
        s.board.scanLedOn = c.scanning;
        // The register side's flags say nothing here.
        s.state.scanLoopActive = !c.scanning;
        poke(s, c.before);
        // Set after poke, so HPR's write byte is the row's value even if a before list named that
        // index.
        mem(s, kHprHigh) = c.hprHigh;
        mem(s, addr::HPR) = 0x11; // the read side: never touched by a write
        setBuffer(s.state, c.buffer);

        // Only one call is made. The result, the discard flag, memory, both HPR bytes and the
        // buffer are then checked against the row.
        const HostWriteOutcome outcome = write(s, c.width, c.address, c.value);

        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(outcome.discarded, c.discarded);
        expectBytes(s, c.after);
        EXPECT_EQ(mem(s, kHprHigh), c.hprAfter);
        EXPECT_EQ(mem(s, addr::HPR), 0x11);
        expectBuffer(s.state, c.bufferAfter);
        // This check covers only the bytes below the registers. HPR's two bytes are checked just
        // above.
        expectOnlyNamedBytes(s, c.before, c.after);
    }
}

// Byte writes on 8-bit buses, where state carries from one write to the next. A parked byte must
// survive until a later write flushes it into that write's word.
TEST(HostBus, WriteBufferParksAndFlushesAcrossWrites)
{
    struct Step {
        // The hook runs before its step's write. It lets a reset happen between writes without a
        // separate case.
        std::function<void(Simulator&)> first; // done before the write, if set
        int address, value;
        HostWrite result;
        // HPR's upper byte after this step: 11H while a byte waits, 10H after a flush.
        std::uint8_t hprAfter;
    };
    // resetRegisters clears HPR but, per the rows, leaves the buffer's contents alone. Parking is
    // then turned back on, so the next write parks into the other half. In the rows, 101H parks
    // 12H, 200H parks 34H after the reset, and the write to 300H flushes both: 300H=34H, 301H=12H.
    const auto centerBoardReset = [](Simulator& s) {
        s.resetRegisters(); // HPR cleared, the buffer kept
        mem(s, kHprHigh) = 0x10;
    };
    const struct {
        const char* name;
        int cpuType;
        std::vector<Step> steps;
        Bytes after;
    } cases[] = {
        // clang-format off
        {"a parked high byte joins the next write of its word", 1,
         {{{}, 0x101, 0x12, HostWrite::Parked, 0x11}, {{}, 0x100, 0x34, HostWrite::Flushed, 0x10}},
         {{0x100, 0x34}, {0x101, 0x12}}},
        {"a parked byte lands in the word of the second write", 1,
         {{{}, 0x101, 0x12, HostWrite::Parked, 0x11}, {{}, 0x201, 0x34, HostWrite::Flushed, 0x10}},
         {{0x201, 0x12}, {0x101, 0x00}, {0x200, 0x00}}},
        {"big-endian: host 100H fills the high half", 3,
         {{{}, 0x100, 0x12, HostWrite::Parked, 0x11}, {{}, 0x101, 0x34, HostWrite::Flushed, 0x10}},
         {{0x101, 0x12}, {0x100, 0x34}}},
        {"after a Center-Board reset two halves park and flush together", 1,
         {{{}, 0x101, 0x12, HostWrite::Parked, 0x11},
          {centerBoardReset, 0x200, 0x34, HostWrite::Parked, 0x11},
          {{}, 0x300, 0x56, HostWrite::Flushed, 0x10}},
         {{0x300, 0x34}, {0x301, 0x12}, {0x101, 0x00}, {0x200, 0x00}}},
        {"after a flush the next write parks again", 1,
         {{{}, 0x101, 0x12, HostWrite::Parked, 0x11},
          {{}, 0x100, 0x34, HostWrite::Flushed, 0x10},
          {{}, 0x103, 0x56, HostWrite::Parked, 0x11}},
         {{0x100, 0x34}, {0x101, 0x12}, {0x103, 0x00}}},
        // clang-format on
    };
    // Parking starts enabled in each case. Steps then run in order on one Simulator, so the buffer
    // and HPR carry between them.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Simulator s;
        s.settings.cpuType = static_cast<std::int16_t>(c.cpuType);
        mem(s, kHprHigh) = 0x10;
        for (std::size_t k = 0; k < c.steps.size(); ++k) {
            SCOPED_TRACE(k);
            const Step& step = c.steps[k];
            if (step.first)
                step.first(s);
            EXPECT_EQ(hostWriteByte(s, step.address, static_cast<std::uint8_t>(step.value)).result,
                      step.result);
            EXPECT_EQ(mem(s, kHprHigh), step.hprAfter);
        }
        // The final bytes show where flushed data went. In the second row, 12H parked from 101H
        // replaces the 34H written to 201H, because both are high halves; 101H and 200H stay zero.
        expectBytes(s, c.after);
    }
}

// Which chip indexes a running scan guards. Rows vary bus type, index and scan LED.
TEST(HostBus, ScanWriteProtectOfTheDumpWindows)
{
    using P = ScanWriteProtect;
    // The table covers four ranges: control words 000H–07FH, DO from 080H, the areas 100H–4FFH,
    // and DRC from 500H. Index -1 falls in none and gets None.
    const struct {
        int cpuType;
        bool scanning;
        int index;
        ScanWriteProtect expected;
    } cases[] = {
        {1, false, 0x001, P::None},
        {1, false, 0x100, P::None},
        // The upper byte of a control word, on an 8-bit bus only.
        {1, true, 0x001, P::ControlUpperByte},
        {3, true, 0x001, P::ControlUpperByte},
        {1, true, 0x07F, P::ControlUpperByte},
        {1, true, 0x000, P::None},
        {3, true, 0x07E, P::None},
        {0, true, 0x001, P::None},
        {2, true, 0x07F, P::None},
        // DO is open; DI and C1 to C7 are closed on every bus; DRC is open.
        {1, true, 0x080, P::None},
        {0, true, 0x0FF, P::None},
        {0, true, 0x100, P::Area},
        {3, true, 0x17F, P::Area},
        {2, true, 0x180, P::Area},
        {1, true, 0x4FF, P::Area},
        {0, true, 0x500, P::None},
        {3, true, 0x57F, P::None},
        {1, true, -1, P::None},
    };
    // The trace prints bus type, scan state and the index in hex, since many rows differ only in
    // the index.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "cpuType " << c.cpuType << " scanning " << c.scanning
                                        << " index " << std::hex << c.index);
        Simulator s;
        s.settings.cpuType = static_cast<std::int16_t>(c.cpuType);
        s.board.scanLedOn = c.scanning;
        // As in MemoryWrites, only the LED decides. A lookup that used the engine's flags would
        // invert every scanning row.
        s.state.scanLoopActive = !c.scanning; // the engine flags say nothing here
        EXPECT_EQ(scanWriteProtect(s, c.index), c.expected);
    }
}

// ---------------------------------------------------------------------------
// Memory reads

TEST(HostBus, ReadsWithTheReadTemporaryBuffer)
{
    using R = HostRead;
    // One read in a sequence. Memory can be changed before it, to show that a latched value does
    // not follow memory.
    struct Step {
        Bytes first; // memory changed before the read (HPR's low byte is 584H)
        int address;
        // The byte the host should get back for this read.
        std::uint8_t value;
        HostRead source;
        // HPR's low byte after the read. 01H is set when a word has just been latched and cleared
        // when the buffer answers.
        std::uint8_t hprAfter;
    };
    const struct {
        const char* name;
        int cpuType;
        // HPR's low byte at the start: 10H turns read protect on, 00H leaves it off, and F0H shows
        // that the other bits survive.
        std::uint8_t hpr;
        Bytes memory;
        std::vector<Step> steps;
        // In the rows, the first protected read in 080H–4FFH latches the whole word: entry 0 the
        // even byte, entry 1 the odd byte. The next read gets the half matching its own address
        // parity, whatever the address. Reading 101H then 200H returns BBH, then AAH.
        std::array<std::uint8_t, 3> buffer; // afterwards (EEH: untouched)
    } cases[] = {
        // clang-format off
        {"a latched word outlives a change of memory", 1, 0x10, {{0x100, 0xAA}, {0x101, 0xBB}},
         {{{}, 0x101, 0xBB, R::Latched, 0x11}, {{{0x100, 0xCC}}, 0x100, 0xAA, R::FromBuffer, 0x10}},
         {0xAA, 0xBB, 0xEE}},
        {"a full buffer answers any address with its half", 1, 0x10,
         {{0x100, 0xAA}, {0x101, 0xBB}, {0x200, 0x77}},
         {{{}, 0x101, 0xBB, R::Latched, 0x11}, {{}, 0x200, 0xAA, R::FromBuffer, 0x10},
          {{}, 0x200, 0x77, R::Latched, 0x11}},
         {0x77, 0x00, 0xEE}},
        {"a full buffer answers an address outside the areas", 1, 0x10,
         {{0x100, 0xAA}, {0x101, 0xBB}, {0x591, 0x4C}},
         {{{}, 0x100, 0xAA, R::Latched, 0x11}, {{}, 0x591, 0xBB, R::FromBuffer, 0x10},
          {{}, 0x591, 0x4C, R::FromMemory, 0x10}},
         {0xAA, 0xBB, 0xEE}},
        {"protection switched off while full: the buffer still answers", 1, 0x10,
         {{0x100, 0xAA}, {0x101, 0xBB}, {0x301, 0x33}},
         {{{}, 0x101, 0xBB, R::Latched, 0x11}, {{{addr::HPR, 0x01}}, 0x301, 0xBB, R::FromBuffer, 0x00},
          {{}, 0x301, 0x33, R::FromMemory, 0x00}},
         {0xAA, 0xBB, 0xEE}},
        {"outside DO to C7 memory is read directly", 1, 0x10,
         {{0x07F, 0x7F}, {0x500, 0x50}, {0x07E, 0x11}, {0x501, 0x55}},
         {{{}, 0x07F, 0x7F, R::FromMemory, 0x10}, {{}, 0x500, 0x50, R::FromMemory, 0x10}},
         {0xEE, 0xEE, 0xEE}},
        {"080H and 4FFH are the range's ends", 1, 0x10,
         {{0x080, 0x01}, {0x081, 0x02}, {0x4FE, 0x12}, {0x4FF, 0x34}},
         {{{}, 0x080, 0x01, R::Latched, 0x11}, {{}, 0x4FF, 0x02, R::FromBuffer, 0x10},
          {{}, 0x4FF, 0x34, R::Latched, 0x11}, {{}, 0x4FE, 0x12, R::FromBuffer, 0x10}},
         {0x12, 0x34, 0xEE}},
        {"big-endian: host address 100H is index 101H", 3, 0x10, {{0x100, 0xAA}, {0x101, 0xBB}},
         {{{}, 0x100, 0xBB, R::Latched, 0x11}, {{}, 0x101, 0xAA, R::FromBuffer, 0x10}},
         {0xAA, 0xBB, 0xEE}},
        {"protection off", 1, 0x00, {{0x122, 0xA5}, {0x123, 0x5A}},
         {{{}, 0x123, 0x5A, R::FromMemory, 0x00}}, {0xEE, 0xEE, 0xEE}},
        {"protection off, big-endian", 3, 0x00, {{0x122, 0xA5}, {0x123, 0x5A}},
         {{{}, 0x123, 0xA5, R::FromMemory, 0x00}}, {0xEE, 0xEE, 0xEE}},
        {"the other bits of HPR's low byte stay", 1, 0xF0, {{0x100, 0xAA}, {0x101, 0xBB}},
         {{{}, 0x100, 0xAA, R::Latched, 0xF1}, {{}, 0x101, 0xBB, R::FromBuffer, 0xF0}},
         {0xAA, 0xBB, 0xEE}},
        {"7FFH is the last address; beyond it the address wraps", 1, 0x10, {{0x7FF, 0xC9}, {0x000, 0x5A}},
         {{{}, 0x7FF, 0xC9, R::FromMemory, 0x10}, {{}, 0x800, 0x5A, R::FromMemory, 0x10}},
         {0xEE, 0xEE, 0xEE}},
        // clang-format on
    };
    // Each case runs its steps on one Simulator. The read buffer and HPR's low byte carry between
    // steps.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Simulator s;
        s.settings.cpuType = static_cast<std::int16_t>(c.cpuType);
        mem(s, addr::HPR) = c.hpr;
        // Seeded with 11H so the test can show that reads never alter the write side.
        mem(s, kHprHigh) = 0x11; // the write side's byte: never touched here
        poke(s, c.memory);
        // Filled with EEH so an entry the reads never write stays visible. Entry 2 stays EEH in
        // every case.
        s.state.readBuffer = {0xEE, 0xEE, 0xEE};
        for (std::size_t k = 0; k < c.steps.size(); ++k) {
            SCOPED_TRACE(k);
            const Step& step = c.steps[k];
            // Applied before the read. It models the scan engine changing memory between two host
            // reads.
            poke(s, step.first);
            // hostReadByte takes a host address, so the big-endian rows see each word's bytes
            // swapped.
            const HostReadOutcome read = hostReadByte(s, step.address);
            EXPECT_EQ(read.value, step.value);
            EXPECT_EQ(read.source, step.source);
            EXPECT_EQ(mem(s, addr::HPR), step.hprAfter);
            EXPECT_EQ(mem(s, kHprHigh), 0x11);
        }
        // Only the latched bytes may differ from EEH. A FromBuffer read leaves the buffer as it
        // was.
        EXPECT_EQ(s.state.readBuffer, c.buffer);
        // A read changes no memory but HPR's low byte.
        for (int i = 0; i < kChipMemorySize; ++i) {
            // HPR's low byte and the seeded memory are skipped. Their values were checked above or
            // set on purpose.
            if (i == addr::HPR || named(c.memory, i))
                continue;
            bool poked = false;
            for (const Step& step : c.steps)
                poked = poked || named(step.first, i);
            // kHprHigh is skipped because it was set to 11H before the steps. Every other byte
            // must still be zero.
            if (!poked && i != kHprHigh) {
                ASSERT_EQ(mem(s, i), 0) << std::hex << i;
            }
        }
    }
}

// Shows that the read buffer belongs to neither reset. A word latched before both resets still
// answers a read after HPR is set back by hand.
TEST(HostBus, TheReadBufferOutlivesTheEngineReset)
{
    Simulator s;
    s.settings.cpuType = 1;
    mem(s, addr::HPR) = 0x10;
    mem(s, 0x100) = 0x42;
    mem(s, 0x101) = 0x43;
    // Latching 100H fills entry 0 with 42H and entry 1 with 43H.
    ASSERT_EQ(hostReadByte(s, 0x100).source, HostRead::Latched);
    s.resetSimulationState();
    s.resetRegisters(); // HPR cleared: the next read comes from memory
    EXPECT_EQ(s.state.readBuffer[0], 0x42);
    EXPECT_EQ(s.state.readBuffer[1], 0x43);
    // Both read protect and the latched flag go back on by hand, so the next read is served from
    // the kept buffer.
    mem(s, addr::HPR) = 0x11;
    // 201H is odd, so the high half 43H comes back although memory at 201H is zero.
    EXPECT_EQ(hostReadByte(s, 0x201).value, 0x43);
}

// ---------------------------------------------------------------------------
// Register writes

TEST(HostBus, RegistersRefusedBeforeAnyValue)
{
    using F = RegisterRefusal;
    // Refusals based on scan state alone. They are checked for an idle engine, a running scan loop
    // and a single cycle in progress.
    const struct {
        int address;
        F idle, loop, once;
    } cases[] = {
        {addr::SCR, F::None, F::None, F::None},
        {addr::SSR, F::ReadOnly, F::ReadOnly, F::ReadOnly},
        {addr::HPR, F::None, F::None, F::None},
        {addr::INT0R, F::None, F::None, F::None},
        {addr::INT1R, F::None, F::None, F::None},
        {addr::C1CR, F::None, F::None, F::None},
        {addr::C2CR, F::None, F::None, F::None},
        {addr::BCR, F::None, F::ScanProtect, F::ScanProtect},
        {addr::ident, F::None, F::None, F::None},
    };
    // In the table, SSR is refused in all three states and BCR only while a loop or single cycle
    // runs. No other register is refused on state alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.address);
        Simulator s;
        // The LED is on while both engine flags are off. Expecting None for BCR in the idle column
        // proves that the refusal follows the flags, not the LED.
        s.board.scanLedOn = true; // the register side reads the engine's flags
        EXPECT_EQ(registerWriteRefusal(s, c.address), c.idle);
        s.state.scanLoopActive = true;
        EXPECT_EQ(registerWriteRefusal(s, c.address), c.loop);
        s.state.scanLoopActive = false;
        // The loop flag is cleared first, so this column sees the single-cycle flag alone.
        s.state.scanOnceActive = true;
        EXPECT_EQ(registerWriteRefusal(s, c.address), c.once);
    }
}

TEST(HostBus, RegisterWrites)
{
    constexpr bool L = true, O = true, _ = false;
    constexpr RegisterAccess W = RegisterAccess::Word, U = RegisterAccess::Upper,
                             Lo = RegisterAccess::Lower;
    using F = RegisterRefusal;
    using D = DuplexWarning;
    // One register write per row: the word before, the bytes the host sent and the access kind.
    // Each row gives the stored word, refusal, duplex warning and lamp expected.
    const struct {
        const char* name;
        int address;
        RegisterAccess access;
        // The register's word before the write. For BCR rows it also overwrites the bcrLow column.
        std::uint16_t before;
        std::uint8_t upper, low; // as the host wrote them
        std::uint16_t after;
        // The rows show the rules. SCR keeps six bits a byte (FFH becomes 3FH, C2H becomes 02H). A
        // full-duplex BCR, 13H with jumper 10H, refuses SA 1 alone, including 41H, which masks to
        // 01H.
        RegisterRefusal refusal;
        // A warning appears when BCR's 10H bit and duplexJumper disagree, as with 03H against 10H.
        // The kind follows the access: ChangeSetting for a word, NoStart for the upper byte, Stop
        // for the lower. BCR writes warn NoStart.
        DuplexWarning warning;
        bool loop, once;             // the engine's scan flags
        std::uint8_t bcrLow, jumper; // BCR's low byte (other registers), duplexJumper
        std::int16_t lamp = 0;       // the interrupt lamp drawn afterwards; 0: not redrawn
    } cases[] = {
        // clang-format off
        // SCR, 16-bit
        {"SCR: a running scan takes a new last SA", addr::SCR, W, 0x0004, 0x00, 0x08, 0x0008, F::None, D::None, L, _, 0x13, 0x10},
        {"SCR: a running scan refuses a single cycle", addr::SCR, W, 0x0004, 0x01, 0x00, 0x0004, F::BadValue, D::None, L, _, 0x13, 0x10},
        {"SCR: both bytes at once", addr::SCR, W, 0x0000, 0x04, 0x04, 0x0000, F::BadValue, D::None, _, _, 0x13, 0x10},
        {"SCR: full duplex, SA 1 to 4", addr::SCR, W, 0x0000, 0x00, 0x04, 0x0004, F::None, D::None, _, _, 0x13, 0x10},
        {"SCR: full duplex refuses SA 1 alone", addr::SCR, W, 0x0000, 0x00, 0x01, 0x0000, F::BadValue, D::None, _, _, 0x13, 0x10},
        {"SCR: full duplex refuses a single cycle of SA 1", addr::SCR, W, 0x0000, 0x01, 0x00, 0x0000, F::BadValue, D::None, _, _, 0x13, 0x10},
        {"SCR: full duplex refuses 41H (SA 1 after the mask)", addr::SCR, W, 0x0000, 0x00, 0x41, 0x0000, F::BadValue, D::None, _, _, 0x13, 0x10},
        {"SCR: half duplex allows SA 1 alone", addr::SCR, W, 0x0000, 0x00, 0x01, 0x0001, F::None, D::None, _, _, 0x03, 0x00},
        {"SCR: a single cycle refuses a value", addr::SCR, W, 0x0300, 0x00, 0x04, 0x0300, F::BadValue, D::None, _, O, 0x13, 0x10},
        {"SCR: a single cycle takes zero", addr::SCR, W, 0x0300, 0x00, 0x00, 0x0000, F::None, D::None, _, O, 0x13, 0x10},
        {"SCR: six bits a byte", addr::SCR, W, 0x0000, 0x00, 0xFF, 0x003F, F::None, D::None, _, _, 0x13, 0x10},
        {"SCR: a single cycle, six bits", addr::SCR, W, 0x0000, 0xC2, 0x00, 0x0200, F::None, D::None, _, _, 0x13, 0x10},
        {"SCR: mismatch, word", addr::SCR, W, 0x0000, 0x00, 0x04, 0x0000, F::None, D::ChangeSetting, _, _, 0x03, 0x10},
        {"SCR: half duplex set, jumpers on full", addr::SCR, W, 0x0000, 0x00, 0x04, 0x0000, F::None, D::ChangeSetting, _, _, 0x13, 0x00},
        {"SCR: a refusal comes before the mismatch", addr::SCR, W, 0x0000, 0x04, 0x04, 0x0000, F::BadValue, D::None, _, _, 0x03, 0x10},
        // SCR, 8-bit
        {"SCR upper: a running scan refuses", addr::SCR, U, 0x0004, 0x04, 0x00, 0x0004, F::BadValue, D::None, L, _, 0x13, 0x10},
        {"SCR upper: a running scan takes zero", addr::SCR, U, 0x0004, 0x00, 0x00, 0x0004, F::None, D::None, L, _, 0x13, 0x10},
        {"SCR upper: a single cycle refuses", addr::SCR, U, 0x0300, 0x02, 0x00, 0x0300, F::BadValue, D::None, _, O, 0x13, 0x10},
        {"SCR upper: a single cycle, the low byte ignored", addr::SCR, U, 0x0000, 0xC2, 0x05, 0x0200, F::None, D::None, _, _, 0x13, 0x10},
        {"SCR upper: full duplex refuses 41H", addr::SCR, U, 0x0000, 0x41, 0x00, 0x0000, F::BadValue, D::None, _, _, 0x13, 0x10},
        {"SCR upper: mismatch", addr::SCR, U, 0x0000, 0x04, 0x00, 0x0000, F::None, D::NoStart, _, _, 0x13, 0x00},
        {"SCR lower: a running scan takes it", addr::SCR, Lo, 0x0004, 0x00, 0x08, 0x0008, F::None, D::None, L, _, 0x13, 0x10},
        {"SCR lower: a running scan stops with zero", addr::SCR, Lo, 0x0004, 0x00, 0x00, 0x0000, F::None, D::None, L, _, 0x13, 0x10},
        {"SCR lower: a single cycle refuses", addr::SCR, Lo, 0x0300, 0x00, 0x05, 0x0300, F::BadValue, D::None, _, O, 0x13, 0x10},
        {"SCR lower: the upper byte is not looked at", addr::SCR, Lo, 0x0300, 0x07, 0x04, 0x0304, F::None, D::None, _, _, 0x13, 0x10},
        {"SCR lower: full duplex refuses SA 1", addr::SCR, Lo, 0x0000, 0x00, 0x01, 0x0000, F::BadValue, D::None, _, _, 0x13, 0x10},
        {"SCR lower: mismatch", addr::SCR, Lo, 0x0000, 0x00, 0x04, 0x0000, F::None, D::Stop, _, _, 0x03, 0x10},
        // SSR: read-only
        {"SSR: read-only", addr::SSR, W, 0x0482, 0xFF, 0xFF, 0x0482, F::ReadOnly, D::None, _, _, 0x13, 0x10},
        {"SSR lower: read-only", addr::SSR, Lo, 0x0482, 0x00, 0x00, 0x0482, F::ReadOnly, D::None, _, _, 0x13, 0x10},
        // HPR: only the enables
        {"HPR: a full read buffer kept", addr::HPR, W, 0x0011, 0x00, 0x00, 0x0001, F::None, D::None, _, _, 0x13, 0x10},
        {"HPR: enables only", addr::HPR, W, 0x0101, 0xFF, 0xFF, 0x1111, F::None, D::None, _, _, 0x13, 0x10},
        {"HPR: no enable bit", addr::HPR, W, 0x1010, 0xEF, 0xEF, 0x0000, F::None, D::None, _, _, 0x13, 0x10},
        {"HPR upper", addr::HPR, U, 0x0101, 0xFF, 0x00, 0x1101, F::None, D::None, _, _, 0x13, 0x10},
        {"HPR lower", addr::HPR, Lo, 0x1101, 0xFF, 0x00, 0x1101, F::None, D::None, _, _, 0x13, 0x10},
        {"HPR lower, while scanning", addr::HPR, Lo, 0x0000, 0x00, 0x10, 0x0010, F::None, D::None, L, _, 0x13, 0x10},
        // INT0R, INT1R: enables written, factors cleared by ones
        {"INT0R: ones clear factors", addr::INT0R, W, 0x0007, 0x00, 0x05, 0x0002, F::None, D::None, _, _, 0x13, 0x10, 2},
        {"INT0R: all factors cleared", addr::INT0R, W, 0x0005, 0x00, 0x05, 0x0000, F::None, D::None, _, _, 0x13, 0x10, 1},
        {"INT0R: enables as written", addr::INT0R, W, 0xFF0F, 0x81, 0x00, 0x810F, F::None, D::None, _, _, 0x13, 0x10, 2},
        {"INT0R upper: no redraw", addr::INT0R, U, 0x0307, 0x0F, 0xFF, 0x0F07, F::None, D::None, _, _, 0x13, 0x10, 0},
        {"INT0R lower", addr::INT0R, Lo, 0x0307, 0xFF, 0x03, 0x0304, F::None, D::None, _, _, 0x13, 0x10, 2},
        {"INT1R: FFFFH", addr::INT1R, W, 0x00FF, 0xFF, 0xFF, 0xF800, F::None, D::None, _, _, 0x13, 0x10, 1},
        {"INT1R upper: no redraw", addr::INT1R, U, 0x0018, 0xFF, 0x00, 0xF818, F::None, D::None, _, _, 0x13, 0x10, 0},
        {"INT1R lower", addr::INT1R, Lo, 0x8018, 0x00, 0x08, 0x8010, F::None, D::None, _, _, 0x13, 0x10, 3},
        // C1CR, C2CR
        {"C1CR: bit 0 clears", addr::C1CR, W, 0x0009, 0x00, 0x01, 0x0000, F::None, D::None, _, _, 0x13, 0x10},
        {"C1CR: bit 1 does not", addr::C1CR, W, 0x0009, 0x00, 0x02, 0x0009, F::None, D::None, _, _, 0x13, 0x10},
        {"C1CR: the upper byte is ignored", addr::C1CR, W, 0x0509, 0xFF, 0x01, 0x0500, F::None, D::None, _, _, 0x13, 0x10},
        {"C1CR upper: nothing", addr::C1CR, U, 0x0009, 0xFF, 0x01, 0x0009, F::None, D::None, _, _, 0x13, 0x10},
        {"C2CR lower", addr::C2CR, Lo, 0x00FE, 0x00, 0x03, 0x0000, F::None, D::None, _, _, 0x13, 0x10},
        {"C2CR lower, bit 0 clear", addr::C2CR, Lo, 0x00FE, 0x00, 0xFE, 0x00FE, F::None, D::None, _, _, 0x13, 0x10},
        // BCR
        {"BCR: masks", addr::BCR, W, 0x0013, 0xFF, 0xFF, 0x0713, F::None, D::None, _, _, 0, 0x10},
        {"BCR: mismatch written and warned", addr::BCR, W, 0x0013, 0x00, 0x02, 0x0002, F::None, D::NoStart, _, _, 0, 0x10},
        {"BCR: half duplex agrees", addr::BCR, W, 0x0013, 0x00, 0x03, 0x0003, F::None, D::None, _, _, 0, 0x00},
        {"BCR: a scan started meanwhile", addr::BCR, W, 0x0013, 0x00, 0x02, 0x0013, F::ScanProtect, D::None, L, _, 0, 0x10},
        {"BCR upper: a scan running", addr::BCR, U, 0x0013, 0xFF, 0x00, 0x0013, F::ScanProtect, D::None, L, _, 0, 0x10},
        {"BCR lower: a single cycle started meanwhile", addr::BCR, Lo, 0x0013, 0x00, 0x02, 0x0013, F::ScanProtect, D::None, _, O, 0, 0x10},
        {"BCR upper: no duplex check", addr::BCR, U, 0x0003, 0xFF, 0x00, 0x0703, F::None, D::None, _, _, 0, 0x10},
        {"BCR lower: agrees", addr::BCR, Lo, 0x0003, 0xFF, 0x13, 0x0013, F::None, D::None, _, _, 0, 0x10},
        {"BCR lower: masked", addr::BCR, Lo, 0x0013, 0x00, 0xF2, 0x0012, F::None, D::None, _, _, 0, 0x10},
        {"BCR lower: mismatch warned", addr::BCR, Lo, 0x0013, 0x00, 0x02, 0x0002, F::None, D::NoStart, _, _, 0, 0x10},
        // clang-format on
    };
    // Each row runs on a fresh Simulator. The engine state is set before any memory.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Simulator s;
        // The LED is set opposite to the flags, so only the flags can decide.
        s.board.scanLedOn = !(c.loop || c.once); // the register side reads the engine's flags
        s.state.scanLoopActive = c.loop;
        s.state.scanOnceActive = c.once;
        s.state.duplexJumper = c.jumper;
        // BCR's low byte is set before the target's bytes. In BCR rows the before value then
        // replaces it, which is why those rows give bcrLow as 0.
        mem(s, addr::BCR) = c.bcrLow;
        mem(s, c.address) = static_cast<std::uint8_t>(c.before & 0xFF);
        mem(s, c.address + 1) = static_cast<std::uint8_t>(c.before >> 8);

        // Both bytes are always passed. The access kind decides which ones the register looks at:
        // "SCR upper" ignores the low byte 05H.
        const RegisterWriteOutcome outcome = writeRegister(s, c.address, c.access, c.upper, c.low);

        EXPECT_EQ(outcome.refusal, c.refusal);
        EXPECT_EQ(outcome.warning, c.warning);
        // Reassembles the word little-endian from the chip bytes, whatever the bus type.
        EXPECT_EQ(mem(s, c.address) | mem(s, c.address + 1) << 8, c.after);
        // Upper-byte writes to INT0R and INT1R leave the lamp at 0. Writes that reach the factor
        // byte redraw it.
        EXPECT_EQ(s.state.intLedShown, c.lamp);
        // (i & ~1) covers both bytes of the target word. Apart from BCR's low byte, every other
        // byte must stay zero, so a write that spills into a neighbouring register fails.
        for (int i = 0; i < kChipMemorySize; ++i) {
            if ((i & ~1) == c.address || i == addr::BCR)
                continue;
            ASSERT_EQ(mem(s, i), 0) << std::hex << i;
        }
        // Writes to other registers leave BCR's low byte as set, including the duplex bit that the
        // SCR rows compare.
        if (c.address != addr::BCR) {
            EXPECT_EQ(mem(s, addr::BCR), c.bcrLow);
        }
    }
}

TEST(HostBus, AWriteToNoRegisterChangesNothing)
{
    // The list covers ident, SCR's odd byte, a memory index, a negative address and the last
    // index. Each must come back unrefused and unwarned, leaving all memory zero.
    for (const int address : {addr::ident, addr::SCR + 1, 0x000, -2, 0x7FF}) {
        SCOPED_TRACE(address);
        Simulator s;
        const RegisterWriteOutcome outcome =
            writeRegister(s, address, RegisterAccess::Word, 0xFF, 0xFF);
        EXPECT_EQ(outcome.refusal, RegisterRefusal::None);
        EXPECT_EQ(outcome.warning, DuplexWarning::None);
        for (int i = 0; i < kChipMemorySize; ++i) {
            ASSERT_EQ(mem(s, i), 0) << std::hex << i;
        }
    }
}
