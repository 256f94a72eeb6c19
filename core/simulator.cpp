#include "core/simulator.h"

#include <chrono>
#include <ctime>
#include <random>

namespace korvid {

namespace {

// The default generator: one engine for the whole program, so that the
// random memory contents and the noise model share one sequence.
std::mt19937_64& defaultEngine()
{
    static std::mt19937_64 engine{0};
    return engine;
}

// The local date and time as the number yyyymmddhhmmss.
std::uint64_t localTimeStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<std::uint64_t>(local.tm_year + 1900) * 10000000000ULL +
           static_cast<std::uint64_t>(local.tm_mon + 1) * 100000000ULL +
           static_cast<std::uint64_t>(local.tm_mday) * 1000000ULL +
           static_cast<std::uint64_t>(local.tm_hour) * 10000ULL +
           static_cast<std::uint64_t>(local.tm_min) * 100ULL +
           static_cast<std::uint64_t>(local.tm_sec);
}

} // namespace

Simulator::Simulator()
    : seedRandom([](std::uint64_t seed) { defaultEngine().seed(seed); }), nextRandom([] {
          // 53 random bits scaled into [0, 1): never reaches 1.
          return static_cast<double>(defaultEngine()() >> 11) * 0x1.0p-53;
      })
{
}

void Simulator::resetSimulationState()
{
    EngineState& s = state;
    s.intLedShown = 0;
    s.intLedState = 0;
    s.chk1LedTimer = 0;
    s.chk2LedTimer = 0;
    s.monLed1Timer = 0;
    s.monLed4Timer = 0;
    s.cycleDIChanged = false;
    s.cycleSerialWaiting = false;
    s.cycleNoAnswer = false;
    s.cycleChk1 = false;
    s.cycleChk2 = false;
    s.writeBufHighFull = false;
    s.writeBufLowFull = false;
    s.writeBufHigh = 0;
    s.writeBufLow = 0;
    s.boardDO.fill(0);
    s.board4DO = 0;
    s.board4DOLow = 0;
    s.boardDOClear.fill(false);
    s.board4IOClear = false;
    s.boardReset.fill(false);
    s.board4Reset = false;
    s.serialPending.fill(false);
    s.stationSerial.fill(0);
    s.stationDI.fill(0);
    s.stationCounters.fill(0);
    s.noiseHeld = false;
    s.noiseDelay = 0;
    s.serialStation = 0;
    s.motorBeltFrame = 0;
    s.motorArrowFrame = 0;
    s.motorDirection = 0;
    // The scan flags and counters, the per-step values, the noise counter and
    // its SA, and duplexJumper keep their values: a running scan goes on.
    // The read temporary buffer keeps its bytes too.
}

void Simulator::clearMemory()
{
    chipMemory.fill(0);
    chipMemoryShown.fill(0);
    forceMemoryRefresh = true;
    view_->refreshAllMemoryWindows();
    forceMemoryRefresh = false;
}

void Simulator::randomizeMemory()
{
    seedRandom(localTimeStamp());
    for (int i = 0; i < addr::SCR; ++i) {
        const int byte = static_cast<int>(nextRandom() * 256.0);
        // A replaced generator could step outside [0, 1); keep to a byte.
        chipMemory[i] = static_cast<std::uint8_t>(byte < 0 ? 0 : (byte > 255 ? 255 : byte));
    }
}

void Simulator::resetRegisters()
{
    for (int i = addr::SCR; i <= 0x58D; ++i)
        chipMemory[i] = 0;
    const char ident[] = "ZLK30 ";
    for (int i = 0; i < 6; ++i)
        chipMemory[addr::ident + i] = static_cast<std::uint8_t>(ident[i]);
    chipMemory[addr::BCR + 1] = 0;
    if (settings.transferMode[0] != 0) {
        state.duplexJumper = 0x00;
        chipMemory[addr::BCR] = 0x03;
    } else {
        state.duplexJumper = 0x10;
        chipMemory[addr::BCR] = 0x13;
    }
    // The power-on BCR is not a change the register window should mark.
    regLowShown[8] = chipMemory[addr::BCR];
    view_->refreshRegisterWindow();
}

} // namespace korvid
