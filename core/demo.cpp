// A headless run of the simulation core: the recommended installation (all
// cables plugged, Board-3 cascaded, Board-2 at SA 2, Board-1 at SA 1, Board-4
// at SA 4), the power-on registers and a few hundred scan steps, then the
// chip's control, DI and register bytes as the host CPU would read them.

#include "core/simulator.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    korvid::Simulator sim;
    sim.settings.memoryClear = 1;
    sim.settings.stationAddress = {2, 1, 4}; // Board-2, Board-1, Board-4 as SAs
    sim.board.cablePlugged = {true, true, true};
    sim.board.cascadePlugged = true;
    sim.clearMemory();
    sim.resetRegisters();
    sim.chipMemory[korvid::addr::SCR] = 0x04;

    // Some DI switches set on the boards.
    sim.state.stationDI[0] = 0x5A; // Board-2
    sim.state.stationDI[2] = 0x3C; // Board-3
    sim.state.stationDI[4] = 0x81; // Board-1

    const int steps = argc > 1 ? std::atoi(argv[1]) : 400;
    for (int i = 0; i < steps; ++i)
        sim.simulationStep();

    std::printf("Korvid core: %d steps, scan %s\n", steps,
                sim.board.scanLedOn ? "running" : "stopped");
    std::printf("SA  control status  DO    DI\n");
    for (int sa = 1; sa <= 4; ++sa) {
        const auto& m = sim.chipMemory;
        std::printf("%02X  %02X      %02X      %02X%02X  %02X%02X\n", sa, m[2 * sa], m[2 * sa + 1],
                    m[0x81 + 2 * sa], m[0x80 + 2 * sa], m[0x101 + 2 * sa], m[0x100 + 2 * sa]);
    }
    const char* names[] = {"SCR", "SSR", "HPR", "INT0R", "INT1R", "C1CR", "C2CR", "BCR"};
    for (int r = 0; r < 8; ++r)
        std::printf("%-5s %02X%02X\n", names[r], sim.chipMemory[0x581 + 2 * r],
                    sim.chipMemory[0x580 + 2 * r]);
    return 0;
}
