#pragma once

// The message popup, the modal dialog and the beep.

#include <QString>

#include <cstdint>

class QWidget;

namespace korvid {

// The sound file was opened without an error.
extern bool soundReady;

void showMessage(const QString& text);
void showMessageAt(const QString& text, QWidget* window);
// buttons: 1 = "OK" and "ｷｬﾝｾﾙ", anything else "OK" only. Returns 1 OK, 2 ｷｬﾝｾﾙ.
// The message may hold line breaks (CR LF or LF).
std::int16_t showDialog(const QString& message, std::int16_t buttons, const QString& title);

// Opens BEEP.WAV from the program's folder; soundReady tells whether it worked.
void openBeep();
// Plays BEEP.WAV from its start, or the system beep when the sound is not ready.
void playBeep();
// Lets the opened sound go, as when the board window that plays it is
// destroyed at a restart: until the next openBeep, a beep is silent while
// soundReady is set (and still the system beep while it is not).
void closeBeep();

} // namespace korvid
