#pragma once

// Test access to the beep: which kind of beep was played how often, and
// opening the sound from another folder than the program's.

#include <filesystem>

namespace korvid {

class Services;

long beepProbeSoundFileBeeps(const Services& services);
void beepProbeOpenBeepFrom(Services& services, const std::filesystem::path& folder);
void beepProbeOpenSilentSound(Services& services);
void beepProbeForgetSound(Services& services);

namespace beepProbe {

// Beeps started from BEEP.WAV since the services were made.
inline long soundFileBeeps(const Services& services)
{
    return beepProbeSoundFileBeeps(services);
}
// System beeps since the program started (from any caller).
long systemBeeps();

// openBeep with the sound file looked for in folder instead of the
// program's folder.
inline void openBeepFrom(Services& services, const std::filesystem::path& folder)
{
    beepProbeOpenBeepFrom(services, folder);
}

// Marks the sound ready with a player that has nothing to play, so that
// beeps take the sound-file way (with its yields to pending events) also
// where there is no audio output.
inline void openSilentSound(Services& services)
{
    beepProbeOpenSilentSound(services);
}

// Lets the sound go and marks it not ready: from here on every beep is the
// system beep, as on a machine without the sound file.
inline void forgetSound(Services& services)
{
    beepProbeForgetSound(services);
}

} // namespace beepProbe
} // namespace korvid
