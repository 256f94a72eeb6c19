#pragma once

// Test access to the beep: which kind of beep was played how often, and
// opening the sound from another folder than the program's.

#include <filesystem>

namespace korvid::beepProbe {

// Beeps started from BEEP.WAV since the program started.
long soundFileBeeps();
// System beeps since the program started (from any caller).
long systemBeeps();

// openBeep with the sound file looked for in folder instead of the
// program's folder.
void openBeepFrom(const std::filesystem::path& folder);

// Marks the sound ready with a player that has nothing to play, so that
// beeps take the sound-file way (with its yields to pending events) also
// where there is no audio output.
void openSilentSound();

} // namespace korvid::beepProbe
