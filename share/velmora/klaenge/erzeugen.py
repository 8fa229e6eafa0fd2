#!/usr/bin/env python3
"""Synthesises the session's sounds pop.wav, tink.wav and basso.wav (16-bit mono, 44.1 kHz)
beside this script: python3 erzeugen.py
"""

import math
import os
import struct
import wave

RATE = 44100
SPITZE = 10 ** (-6 / 20)  # peak at -6 dBFS
EINBLENDEN = 0.002  # fade in, against a click at the start
AUSBLENDEN = 0.010  # fade out, against a click at the end
# Silence after each sound. Qt 6.4 closes a sound's stream as soon as it has handed the server the
# last sample, and the server drops what it still holds (at most its buffer, a quarter of a second
# by default): that must be silence, not the end of the sound.
NACHLAUF = 0.3


def pop():
    """A soft pop: a sine falling quickly from 400 to 150 Hz, dying away within 90 ms."""
    dauer = 0.09
    phase = 0.0
    werte = []
    for i in range(int(dauer * RATE)):
        t = i / RATE
        frequenz = 150 + 250 * math.exp(-t / 0.02)
        phase += 2 * math.pi * frequenz / RATE
        werte.append(math.sin(phase) * math.exp(-t / 0.022))
    return werte


def tink():
    """A bright ping: 1800 Hz with a quieter partial at 2.7 kHz, ringing out over 150 ms."""
    dauer = 0.15
    werte = []
    for i in range(int(dauer * RATE)):
        t = i / RATE
        grund = math.sin(2 * math.pi * 1800 * t) * math.exp(-t / 0.04)
        oberton = 0.35 * math.sin(2 * math.pi * 2700 * t) * math.exp(-t / 0.025)
        werte.append(grund + oberton)
    return werte


def basso():
    """A low, dull "nope": 150 Hz sinking a little, with two soft harmonics, over 300 ms."""
    dauer = 0.3
    phase = 0.0
    werte = []
    for i in range(int(dauer * RATE)):
        t = i / RATE
        frequenz = 150 - 12 * t / dauer
        phase += 2 * math.pi * frequenz / RATE
        ton = math.sin(phase) + 0.45 * math.sin(2 * phase) + 0.2 * math.sin(3 * phase)
        werte.append(ton * math.exp(-t / 0.12))
    return werte


def geglaettet(werte):
    """Fades the ends in and out, scales the loudest sample to the peak and adds the silence."""
    ein = int(EINBLENDEN * RATE)
    aus = int(AUSBLENDEN * RATE)
    n = len(werte)
    werte = list(werte)
    for i in range(ein):
        werte[i] *= i / ein
    for i in range(aus):
        werte[n - 1 - i] *= i / aus
    spitze = max(abs(w) for w in werte)
    return [w * SPITZE / spitze for w in werte] + [0.0] * int(NACHLAUF * RATE)


def schreibe(name, werte):
    daten = b"".join(struct.pack("<h", round(w * 32767)) for w in geglaettet(werte))
    with wave.open(name, "wb") as datei:
        datei.setnchannels(1)
        datei.setsampwidth(2)
        datei.setframerate(RATE)
        datei.writeframes(daten)


if __name__ == "__main__":
    os.chdir(os.path.dirname(os.path.abspath(__file__)))
    schreibe("pop.wav", pop())
    schreibe("tink.wav", tink())
    schreibe("basso.wav", basso())
