#!/usr/bin/env python3
"""Writes data/BEEP.WAV: the program's beep, a short tone made here.

80 ms of a 1 kHz tone with its octave mixed in, 16-bit mono PCM at
22050 Hz, with 5 ms fades at both ends so it starts and stops without a
click. The output is the same byte for byte at every run.

Usage: python3 tools/make_beep.py [output path]
"""

import math
import struct
import sys
import wave
from pathlib import Path

RATE = 22050
DURATION_S = 0.080
FADE_S = 0.005
TONE_HZ = 1000.0
AMPLITUDE = 0.45  # of full scale


def samples():
    count = int(RATE * DURATION_S)
    fade = int(RATE * FADE_S)
    for n in range(count):
        t = n / RATE
        value = 0.8 * math.sin(2 * math.pi * TONE_HZ * t) + 0.2 * math.sin(2 * math.pi * 2 * TONE_HZ * t)
        gain = 1.0
        if n < fade:
            gain = n / fade
        elif n >= count - fade:
            gain = (count - 1 - n) / fade
        yield int(round(32767 * AMPLITUDE * gain * value))


def main():
    default = Path(__file__).resolve().parent.parent / "data" / "BEEP.WAV"
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else default
    out.parent.mkdir(parents=True, exist_ok=True)
    frames = b"".join(struct.pack("<h", s) for s in samples())
    with wave.open(str(out), "wb") as wav:
        wav.setnchannels(1)
        wav.setsampwidth(2)
        wav.setframerate(RATE)
        wav.writeframes(frames)
    print(f"{out}: {len(frames) // 2} samples, {out.stat().st_size} bytes")


if __name__ == "__main__":
    main()
