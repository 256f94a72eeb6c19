// The scan engine: one station address (SA) per step.
//
// The request half starts scan cycles from SCR, runs the LED hold counters
// down, carries the served SA's frame along the plugged cables, applies the
// noise model and finds the board that answers, delivering the DO word to
// every board that recognises its address. The response half moves the
// answering board's data into chip memory, keeps the control and status
// bytes, counts missing answers, advances the SA and raises the interrupt
// factors at the end of a cycle.

#include "core/simulator.h"

#include <chrono>
#include <cmath>

namespace korvid {

namespace {

constexpr std::int16_t kChkLedSteps = 5000;
constexpr std::int16_t kMonLedSteps = 2000;
constexpr std::int16_t kNoiseQuietSteps = 500;
constexpr std::int16_t kAnswerLost = 6;

// A byte of SCR as the engine takes it: the last SA of a cycle, 1 to 63, or 0
// for none. The register write dialog masks both bytes to six bits; a host
// word write through memory does not, so the engine keeps the six bits itself
// and never serves an SA past 63.
inline std::uint8_t scrLastSA(std::uint8_t scrByte)
{
    return static_cast<std::uint8_t>(scrByte & 0x3F);
}

// Panel numbers as answerState carries them.
constexpr std::int16_t kPanelBoard2 = 1;
constexpr std::int16_t kPanelBoard3 = 2;
constexpr std::int16_t kPanelBoard1 = 3;
constexpr std::int16_t kPanelBoard4 = 5;

// Counts a hold counter down and darkens its LED when it runs out.
template <typename Darken>
inline void runDown(std::int16_t& counter, Darken darken)
{
    if (counter != 0) {
        --counter;
        if (counter == 0)
            darken();
    }
}

} // namespace

void Simulator::simulationStep()
{
    scanRequest();
    scanResponse();
}

void Simulator::lightScanLed()
{
    board.scanLedOn = true;
    view_->setScanLed(true);
}

void Simulator::darkenScanLed()
{
    board.scanLedOn = false;
    view_->setScanLed(false);
}

// ---------------------------------------------------------------------------
// Request half

void Simulator::scanRequest()
{
    EngineState& s = state;
    auto& mem = chipMemory;

    // Start of a repeating scan (SCR low byte) and of a single cycle (SCR high
    // byte). Both share scanSA and scanLastSA; the single cycle's bound wins
    // when both start together.
    const auto startCycle = [&](std::uint8_t lastSA) {
        s.scanSA = 1;
        s.scanLastSA = lastSA;
        lightScanLed();
        settings.boardClock[0] = static_cast<std::int16_t>(~mem[addr::BCR] & 3);
        s.cycleDIChanged = false;
        s.cycleSerialWaiting = false;
        s.cycleNoAnswer = false;
    };
    const std::uint8_t loopLastSA = scrLastSA(mem[addr::SCR]);
    const std::uint8_t onceLastSA = scrLastSA(mem[addr::SCR + 1]);
    if (loopLastSA != 0 && !s.scanLoopActive) {
        s.scanLoopActive = true;
        startCycle(loopLastSA);
    }
    if (onceLastSA != 0 && !s.scanOnceActive) {
        s.scanOnceActive = true;
        startCycle(onceLastSA);
    }

    // LED hold counters run in every step, scanning or not.
    runDown(s.chk1LedTimer, [this] { view_->setChkLed(1, false); });
    runDown(s.chk2LedTimer, [this] { view_->setChkLed(2, false); });
    runDown(s.monLed1Timer, [this] { view_->setMonLed(1, false); });
    runDown(s.monLed4Timer, [this] { view_->setMonLed(4, false); });

    // No scan, or halted by interrupt factor 2.
    if ((!s.scanLoopActive && !s.scanOnceActive) || (mem[addr::INT0R] & 0x04) != 0)
        return;

    // Addressing.
    const int sa = s.scanSA;
    s.scanStationSA = static_cast<std::int16_t>(sa);
    s.scanCtrlAddr = static_cast<std::int16_t>(2 * sa);
    s.scanCode = mem[s.scanCtrlAddr] & 0x0F;
    s.scanErrFlag = mem[s.scanCtrlAddr + 1] & 0x04;
    const std::uint8_t doLow = mem[addr::dataOut + 2 * sa];
    const std::uint8_t doHigh = mem[addr::dataOut + 2 * sa + 1];
    const std::int32_t word = doHigh * 256 + doLow;

    // The frame hops along the cables; an unplugged hop carries SA 0, and so
    // does every hop behind it.
    const int atBoard1 = board.cablePlugged[0] ? sa : 0;
    const int atBoard2 = board.cablePlugged[1] ? atBoard1 : 0;
    const int atBoard4 = board.cablePlugged[2] ? atBoard2 : 0;

    s.answerSerial = false;
    injectNoise();

    const std::int16_t centerCode = settings.boardClock[0];
    // One board on the line: reached at its address, not held in reset, on
    // the Center-Board's speed. It takes the DO word (unless its DO-clear
    // button is held) and answers; a second answer in the same step collides.
    const auto serve = [&](int reached, int address, bool reset, std::int16_t code, bool doClear,
                           std::int32_t& store, auto redraw, std::int16_t panel,
                           bool serialWaiting) {
        // No board has SA 0: an unplugged hop reaches nobody.
        if (reached == 0 || reached != address || reset || code != centerCode)
            return;
        if (!doClear && word != store) {
            store = word;
            redraw();
        }
        if (s.answerState == 0) {
            s.answerState = panel;
            s.answerSA = static_cast<std::int16_t>(address);
            s.answerSerial = serialWaiting;
        } else {
            s.answerState = kAnswerLost;
        }
    };

    const auto& sa_ = settings.stationAddress;
    const auto& clk = settings.boardClock;
    serve(
        atBoard1, sa_[1], s.boardReset[3], clk[2], s.boardDOClear[3], s.boardDO[3],
        [this] { view_->showSatelliteDO(3); }, kPanelBoard1, s.serialPending[2]);
    serve(
        atBoard2, sa_[0], s.boardReset[1], clk[1], s.boardDOClear[1], s.boardDO[1],
        [this] { view_->showSatelliteDO(1); }, kPanelBoard2, s.serialPending[0]);
    if (board.cascadePlugged)
        serve(
            atBoard2, sa_[0] + 1, s.boardReset[2], clk[1], s.boardDOClear[2], s.boardDO[2],
            [this] { view_->showSatelliteDO(2); }, kPanelBoard3, s.serialPending[1]);
    serve(
        atBoard4, sa_[2], s.board4Reset, clk[3], s.board4IOClear, s.board4DO,
        [this, doLow] {
            state.board4DOLow = doLow;
            view_->showBoard4Outputs();
        },
        kPanelBoard4, false);

    if (s.answerState == kAnswerLost)
        s.answerState = 0;
}

void Simulator::injectNoise()
{
    EngineState& s = state;
    if (!s.noiseHeld || !board.cablePlugged[1])
        return;

    // A press loses the answer of the step it meets, then leaves the line
    // quiet for the rest of its delay.
    if (s.noiseDelay != 0) {
        if (s.noiseDelay == kNoiseQuietSteps) {
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            seedRandom(static_cast<std::uint64_t>(
                std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
            s.answerState = kAnswerLost;
            s.noiseCount = 0;
        }
        --s.noiseDelay;
        return;
    }

    // After the eleventh random loss the SA of the last one loses its next
    // four answers.
    if (s.noiseCount > 10) {
        if (s.noiseSA == s.scanStationSA) {
            s.answerState = kAnswerLost;
            ++s.noiseCount;
            if (s.noiseCount > 14)
                s.noiseCount = 0;
        }
        return;
    }

    // Random losses, about one in k steps.
    const double k = s.scanLastSA >= 15 ? 13.0 : (20.0 - s.scanLastSA) * 13.0;
    const double r = nextRandom();
    if (std::nearbyint(r * k) == 1.0) {
        s.answerState = kAnswerLost;
        s.noiseSA = s.scanStationSA;
        ++s.noiseCount;
    }
}

// ---------------------------------------------------------------------------
// Response half

void Simulator::scanResponse()
{
    EngineState& s = state;

    if (s.answerState == kPanelBoard1) {
        view_->setMonLed(1, true);
        s.monLed1Timer = kMonLedSteps;
    } else if (s.answerState == kPanelBoard4) {
        view_->setMonLed(4, true);
        s.monLed4Timer = kMonLedSteps;
    }

    if ((!s.scanLoopActive && !s.scanOnceActive) || (chipMemory[addr::INT0R] & 0x04) != 0)
        return;

    if (s.answerState == 0)
        missingAnswer();
    else
        transferAnswer();

    s.answerState = 0;
    finishCycle();
}

void Simulator::missingAnswer()
{
    EngineState& s = state;
    std::uint8_t& status = chipMemory[s.scanCtrlAddr + 1];
    int st = status;
    int count = (st >> 4) & 7;
    if (count < 7) {
        st = (st & 0x71) + 0x10;
        count = (st >> 4) & 7;
        if (count < 7)
            s.cycleNoAnswer = true;
        if (count == 1)
            raiseChk(1);
        if (count == 3)
            raiseChk(2);
    }
    if (count != 0)
        st |= 0x04;
    if (count >= 3)
        st |= 0x08;
    status = static_cast<std::uint8_t>(st);
}

void Simulator::raiseChk(int which)
{
    const bool first = which == 1;
    std::uint8_t& counter = chipMemory[first ? addr::C1CR : addr::C2CR];
    if (counter != 0xFF)
        ++counter;
    view_->setChkLed(which, true);
    (first ? state.chk1LedTimer : state.chk2LedTimer) = kChkLedSteps;
    (first ? state.cycleChk1 : state.cycleChk2) = true;
}

void Simulator::advanceAreaCode()
{
    std::uint8_t& control = chipMemory[state.scanCtrlAddr];
    switch (control & 0x30) {
    case 0x10: control &= 0xC0; break;
    case 0x20:
    case 0x30: control = static_cast<std::uint8_t>(control + 1); break;
    default: break;
    }
}

void Simulator::transferAnswer()
{
    EngineState& s = state;
    auto& mem = chipMemory;
    const int station = s.answerState - 1; // 0 Board-2, 1 Board-3, 2 Board-1, 4 Board-4
    const bool hasData =
        station == 0 || station == 1; // Board-1 and Board-4: no counters, no serial data
    const int code = s.scanCode;
    std::uint8_t& control = mem[s.scanCtrlAddr];

    const bool accepted = board.ssbOn[station] || s.scanErrFlag == 0;
    const auto counterByte = [&](int k, int high) -> std::uint8_t& {
        return s.stationCounters[12 * station + 2 * (k - 1) + high];
    };

    int base = 0;
    std::uint8_t hi = 0;
    std::uint8_t lo = 0;
    bool isDI = false;
    if (code == 0 || code == 8) {
        base = addr::dataIn;
        hi = s.stationDI[2 * station + 1];
        lo = s.stationDI[2 * station];
        isDI = true;
        if (code == 8)
            control &= 0xC0;
        else if (accepted)
            advanceAreaCode();
    } else if (code <= 6) {
        base = addr::counter(code);
        if (hasData) {
            hi = counterByte(code, 1);
            lo = counterByte(code, 0);
        }
        if (code < 6) {
            advanceAreaCode();
        } else {
            switch (control & 0x30) {
            case 0x10:
            case 0x30: control &= 0xC0; break;
            case 0x20: control &= 0xF0; break;
            default: break;
            }
        }
    } else if (code == 7 || code == 15) {
        base = addr::serial;
        if (hasData) {
            hi = s.stationSerial[2 * station + 1];
            lo = s.stationSerial[2 * station];
            view_->setSeLedOff(station);
            s.serialPending[station] = false;
        }
        control &= 0xC0;
    } else { // 9 to 14: clear counter (code - 8)
        base = addr::counter(code - 8);
        if (hasData) {
            counterByte(code - 8, 0) = 0;
            counterByte(code - 8, 1) = 0;
        }
        control &= 0xC0;
    }

    const int a = base + 2 * s.answerSA;
    std::uint8_t lowMask = 0;
    std::uint8_t highMask = 0;
    if (!isDI || accepted) {
        if (mem[a] != lo) {
            if (isDI)
                lowMask = mem[a] ^ lo;
            mem[a] = lo;
        }
        if (mem[a + 1] != hi) {
            if (isDI)
                highMask = mem[a + 1] ^ hi;
            mem[a + 1] = hi;
        }
    }

    std::uint8_t& status = mem[s.scanCtrlAddr + 1];
    std::uint8_t st = 0;
    if (code != 7 && code != 15 && s.answerSerial) {
        if ((status & 0x01) == 0)
            s.cycleSerialWaiting = true;
        st = 0x01;
    }

    if (isDI) {
        const int drc = addr::drc + 2 * s.answerSA;
        if ((lowMask & mem[drc]) != 0 || (highMask & mem[drc + 1]) != 0) {
            st |= 0x02;
            s.cycleDIChanged = true;
            if ((mem[addr::INT0R + 1] & 0x01) != 0) {
                mem[addr::INT0R] |= 0x01;
                showInterruptLed();
            }
        }
    }
    status = st;
}

void Simulator::raiseScanEndFactor()
{
    auto& mem = chipMemory;
    if ((mem[addr::INT0R + 1] & 0x80) != 0)
        mem[addr::INT0R] |= 0x80;
    if ((mem[addr::INT1R + 1] & 0x80) != 0)
        mem[addr::INT1R] |= 0x80;
}

void Simulator::finishCycle()
{
    EngineState& s = state;
    auto& mem = chipMemory;

    const auto summarise = [&] {
        raiseCycleInterrupts();
        mem[addr::SSR + 1] = static_cast<std::uint8_t>((s.cycleDIChanged ? 0x01 : 0) |
                                                       (s.cycleSerialWaiting ? 0x02 : 0) |
                                                       (s.cycleNoAnswer ? 0x04 : 0));
        s.cycleDIChanged = false;
        s.cycleSerialWaiting = false;
        s.cycleNoAnswer = false;
        s.cycleChk1 = false;
        s.cycleChk2 = false;
    };

    if (s.scanOnceActive) {
        if (s.scanSA == s.scanLastSA) {
            s.scanOnceActive = false;
            mem[addr::SCR + 1] = 0;
            mem[addr::SSR] = 0;
            darkenScanLed();
            raiseScanEndFactor();
            summarise();
        } else {
            ++s.scanSA;
            mem[addr::SSR] = static_cast<std::uint8_t>(0x80 | s.scanSA);
        }
    }

    if (s.scanLoopActive) {
        if (s.scanSA == s.scanLastSA) {
            const std::uint8_t lastSA = scrLastSA(mem[addr::SCR]);
            if (lastSA != 0) {
                s.scanSA = 1;
                mem[addr::SSR] = 0x81;
                s.scanLastSA = lastSA;
            } else {
                s.scanLoopActive = false;
                mem[addr::SCR] = 0;
                mem[addr::SSR] = 0;
                // A single cycle still under way serves the SA it has reached
                // (its last) in the next step and ends there; SA 0 is no
                // station's and is never served.
                if (!s.scanOnceActive)
                    s.scanSA = 0;
                darkenScanLed();
                raiseScanEndFactor();
            }
            summarise();
        } else {
            ++s.scanSA;
            mem[addr::SSR] = static_cast<std::uint8_t>(0x80 | s.scanSA);
        }
    }
}

// ---------------------------------------------------------------------------
// Interrupt factors

void Simulator::raiseCycleInterrupts()
{
    const EngineState& s = state;
    auto& mem = chipMemory;
    // Factor 4 only counts when the previous cycle's summary had no DI change.
    const bool serialNew = s.cycleSerialWaiting && (mem[addr::SSR + 1] & 0x01) == 0;

    const auto raise = [&](int reg, std::uint8_t bit, bool condition) {
        if (condition && (mem[reg + 1] & bit) != 0)
            mem[reg] |= bit;
    };
    raise(addr::INT0R, 0x02, s.cycleDIChanged);
    raise(addr::INT0R, 0x04, s.cycleDIChanged);
    raise(addr::INT0R, 0x08, true);
    raise(addr::INT0R, 0x10, serialNew);
    raise(addr::INT0R, 0x20, s.cycleChk1);
    raise(addr::INT0R, 0x40, s.cycleChk2);
    raise(addr::INT1R, 0x08, true);
    raise(addr::INT1R, 0x10, serialNew);
    raise(addr::INT1R, 0x20, s.cycleChk1);
    raise(addr::INT1R, 0x40, s.cycleChk2);

    showInterruptLed();
}

void Simulator::showInterruptLed()
{
    EngineState& s = state;
    s.intLedState = static_cast<std::int16_t>(1 + (chipMemory[addr::INT0R] != 0 ? 1 : 0) +
                                              (chipMemory[addr::INT1R] != 0 ? 2 : 0));
    if (s.intLedState != s.intLedShown) {
        view_->setInterruptLamp(s.intLedState, s.intLedState > 1);
        s.intLedShown = s.intLedState;
    }
}

} // namespace korvid
