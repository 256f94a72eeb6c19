#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/profile_file.h"
#include "simulator_view.h"

namespace korvid {

// Indexes into chip memory as the host CPU of the Center-Board sees it.
namespace addr {
inline constexpr int control = 0x000;  // even: control byte, odd: status byte
inline constexpr int dataOut = 0x080;  // DO area
inline constexpr int dataIn = 0x100;   // DI area
inline constexpr int counter1 = 0x180; // C1; C2..C7 follow every 80H
inline constexpr int serial = 0x480;   // C7
inline constexpr int drc = 0x500;      // DI change masks
// Each area holds one word for every SA (0 to 63).
inline constexpr int areaSize = 0x80;
// The counter area n (1 to 7): C1 at counter1, each next one an area further
// on; C7 is the serial area.
inline constexpr int counterAreas = 7;
constexpr int counter(int n)
{
    return counter1 + (n - 1) * areaSize;
}
static_assert(counter(counterAreas) == serial);
inline constexpr int SCR = 0x580;
inline constexpr int SSR = 0x582;
inline constexpr int HPR = 0x584;
inline constexpr int INT0R = 0x586;
inline constexpr int INT1R = 0x588;
inline constexpr int C1CR = 0x58A;
inline constexpr int C2CR = 0x58C;
inline constexpr int BCR = 0x58E;
inline constexpr int ident = 0x590; // "ZLK30 "
} // namespace addr

inline constexpr int kChipMemorySize = 2048;

// A settings file larger than this is not read: the program runs on the
// values of a missing file (the real file holds a few hundred bytes).
inline constexpr std::uintmax_t kSettingsFileLimit = 1024 * 1024;

// The start-up choices of the simulated installation, as read from the
// settings file. All 16-bit signed, as the file format stores them.
struct Settings {
    std::int16_t cableConnection = 0;
    std::int16_t memoryClear = 0;
    std::int16_t cpuType = 0;
    std::array<std::int16_t, 5> transferMode{};
    std::array<std::int16_t, 3> stationAddress{}; // Board-2, Board-1, Board-4
    std::array<std::int16_t, 4> boardClock{};     // Center-Board, Board-2/3, Board-1, Board-4
    std::int16_t cascadeMode = 0;
    std::int16_t board4IOS = 0;
    std::int16_t board4CounterMode = 0;
    std::array<std::int16_t, 6> openWindow{}; // 1..5 used

    // Writes the recommended start-up values into this record, and nothing
    // else: no file, no window. The navigator calls it when a tour starts,
    // before it rebuilds the simulation; the settings window's "メーカ推奨値に
    // 戻す" puts the same values into its controls.
    void Mdef_Set();
};

// Scan engine state: flags, counters, LED hold counters, cycle flags and the
// per-station input data that the board window writes.
struct EngineState {
    bool scanLoopActive = false;
    bool scanOnceActive = false;
    std::int16_t scanLastSA = 0;
    std::uint8_t scanSA = 0;
    std::int16_t scanCtrlAddr = 0;
    std::int16_t scanStationSA = 0;
    std::uint8_t scanCode = 0;
    std::uint8_t scanErrFlag = 0;
    std::int16_t answerState = 0; // 0 nobody, 1 Board-2, 2 Board-3, 3 Board-1, 5 Board-4, 6 lost
    std::int16_t answerSA = 0;
    bool answerSerial = false;

    std::int16_t chk1LedTimer = 0;
    std::int16_t chk2LedTimer = 0;
    std::int16_t monLed1Timer = 0;
    std::int16_t monLed4Timer = 0;
    std::int16_t intLedState = 0;
    std::int16_t intLedShown = 0;

    bool cycleDIChanged = false;
    bool cycleSerialWaiting = false;
    bool cycleNoAnswer = false;
    bool cycleChk1 = false;
    bool cycleChk2 = false;

    // The write temporary buffer of hazard protect (host_bus.h): the bytes
    // parked for the odd and the even index of a word.
    bool writeBufHighFull = false;
    bool writeBufLowFull = false;
    std::uint8_t writeBufHigh = 0;
    std::uint8_t writeBufLow = 0;
    // The read temporary buffer of hazard protect: element 0 the byte at the
    // even index of the latched word, element 1 the byte at the odd index
    // (element 2 is not used). Only a latch writes it; it keeps its bytes for
    // the whole run, through resetSimulationState too.
    std::array<std::uint8_t, 3> readBuffer{};

    std::array<std::int32_t, 5> boardDO{}; // by panel number
    std::int32_t board4DO = 0;
    std::uint8_t board4DOLow = 0;
    std::array<bool, 5> boardDOClear{};
    bool board4IOClear = false;
    std::array<bool, 5> boardReset{};
    bool board4Reset = false;

    std::array<std::uint8_t, 10> stationDI{};
    std::array<std::uint8_t, 50> stationCounters{};
    std::array<bool, 4> serialPending{};
    std::array<std::uint8_t, 8> stationSerial{};
    std::int16_t serialStation = 0;

    std::uint8_t duplexJumper = 0;

    bool noiseHeld = false;
    std::int16_t noiseDelay = 0;
    std::int16_t noiseCount = 0;
    std::int16_t noiseSA = 0;

    std::int16_t motorBeltFrame = 0;
    std::int16_t motorArrowFrame = 0;
    std::int16_t motorDirection = 0;
};

// Board-window state that the engine reads and writes. It lives here so the
// engine runs without any window.
struct BoardState {
    std::array<bool, 3> cablePlugged{}; // 0 Center->Board-1, 1 Board-1->Board-2, 2 Board-2->Board-4
    std::int16_t cable0Connector = 0;   // 0 RXD1, 1 RXD2
    bool cascadePlugged = false;        // Board-3 joined to Board-2
    std::array<bool, 5> ssbOn{};        // SSB switch by station index
    bool scanLedOn = false;             // scan LED lit ("1")
};

class Simulator {
public:
    Simulator();

    std::array<std::uint8_t, kChipMemorySize> chipMemory{};
    std::array<std::uint8_t, kChipMemorySize> chipMemoryShown{};
    std::array<std::uint8_t, 9> regHighShown{}; // rows 1..8
    std::array<std::uint8_t, 9> regLowShown{};  // rows 1..8
    bool forceMemoryRefresh = false;

    Settings settings;
    EngineState state;
    BoardState board;

    // Path of the settings file, set by loadSettings.
    std::filesystem::path iniPath;
    // The settings file as last read (or saved): every key is answered from
    // this one copy.
    platform::ProfileFile iniFile;
    // What the last read of the settings file found (TooLarge: the file is
    // over kSettingsFileLimit and was not read).
    platform::ProfileLoad iniLoad = platform::ProfileLoad::Missing;

    // The random generator, replaceable for tests.
    std::function<void(std::uint64_t)> seedRandom;
    std::function<double()> nextRandom; // uniform in [0, 1)

    void setView(SimulatorView* view) { view_ = view ? view : &noView_; }
    SimulatorView* view() const { return view_ == &noView_ ? nullptr : view_; }

    // Power-on state.
    void resetSimulationState();
    void clearMemory();
    void randomizeMemory();
    void resetRegisters();

    // Settings file. loadSettings first removes the temporary files that
    // an interrupted save left, then reads the file once.
    void loadSettings(const std::filesystem::path& programFolder);
    // Reads the file at iniPath once into iniFile (not at all when it is
    // over kSettingsFileLimit); iniLoad tells what it found.
    platform::ProfileLoad readIniFile();
    // A key's value from iniFile, normalised to a number's text; empty when
    // nothing is stored.
    std::string getIniValue(const std::string& section, const std::string& key,
                            const std::string& def) const;
    // Every key of a save written at once: the file is read once, the keys
    // are written into that copy (every other line kept) and the file is
    // replaced in one piece, so it holds either the old or the new values
    // whole. A file too large to read is replaced by the new keys alone; one
    // that cannot be read is left alone. On success iniFile becomes the
    // saved copy. False when the file could not be written.
    bool putIniValues(const std::string& section,
                      const std::vector<std::pair<std::string, std::string>>& values);

    // Scan engine.
    void simulationStep();
    void scanRequest();
    void scanResponse();
    void injectNoise();
    // CHK1 (which 1) or CHK2 (which 2): its error counter up (held at FF),
    // its LED lit for the hold time, the cycle's flag set.
    void raiseChk(int which);
    void advanceAreaCode();
    void raiseCycleInterrupts();
    void showInterruptLed();

private:
    void lightScanLed();
    void darkenScanLed();
    void raiseScanEndFactor();
    void finishCycle();
    void missingAnswer();
    void transferAnswer();

    SimulatorView noView_;
    SimulatorView* view_ = &noView_;
};

// Reads a text by its leading number the way the settings file expects:
// blanks are skipped, then an optional sign, decimal digits with fraction and
// exponent, or &H / &O prefixed hexadecimal / octal digits. No number reads 0.
double numericPrefix(const std::string& text);

// Formats a number read by numericPrefix back as text ("2", "2.5", "-1").
std::string formatNumber(double value);

// numericPrefix rounded half to even into 16 bits; anything outside the
// 16-bit range (or not finite) reads 0.
std::int16_t settingValue(const std::string& text);

} // namespace korvid
