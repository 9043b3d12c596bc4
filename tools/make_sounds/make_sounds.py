#!/usr/bin/env python3
"""Synthesises the game's short sound effects as mono 16-bit 44.1 kHz WAV files.

Usage: make_sounds.py [output directory]   (default: assets/audio of this repository)
Only the standard library is used, and the output is the same on every run.
"""
import math
import pathlib
import random
import struct
import sys
import wave

RATE = 44100
PEAK = 0.6  # loudest sample as a share of full scale: keeps every effect soft


def note(name):
    """Frequency of a note such as 'C5' or 'F#4' (A4 = 440 Hz)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semitone = steps[name[0]] + (1 if "#" in name else 0)
    octave = int(name[-1])
    return 440.0 * 2 ** ((semitone + 12 * (octave - 4)) / 12)


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def envelope(i, count, attack, decay):
    """Short linear attack, exponential decay, and a linear fade over the last 5 ms."""
    t = i / RATE
    level = min(1.0, t / attack) if attack > 0 else 1.0
    level *= math.exp(-t / decay)
    tail = int(0.005 * RATE)
    if i > count - tail:
        level *= (count - i) / tail
    return level


def tone(freq, seconds, decay, attack=0.004, partials=((1, 1.0),), glide=0.0):
    """A decaying tone made of harmonic partials (ratio, weight); glide bends the pitch per second."""
    count = int(seconds * RATE)
    out = []
    phase = [0.0] * len(partials)
    for i in range(count):
        f = freq * (1 + glide * i / RATE)
        value = 0.0
        for k, (ratio, weight) in enumerate(partials):
            phase[k] += 2 * math.pi * f * ratio / RATE
            value += weight * math.sin(phase[k])
        out.append(value * envelope(i, count, attack, decay))
    return out


def noise_tick(seconds, decay, seed, cutoff=0.15):
    """A soft filtered-noise click (one-pole low-pass), for ratchets and thumps."""
    rng = random.Random(seed)
    count = int(seconds * RATE)
    out, low = [], 0.0
    for i in range(count):
        low += cutoff * (rng.uniform(-1, 1) - low)
        out.append(low * envelope(i, count, 0.001, decay))
    return out


def mix(length, *placed):
    """Adds (start seconds, samples, gain) triples into one buffer of `length` seconds."""
    out = silence(length)
    for start, samples, gain in placed:
        offset = int(start * RATE)
        for i, value in enumerate(samples):
            if offset + i < len(out):
                out[offset + i] += value * gain
    return out


def write(path, samples):
    loudest = max(abs(s) for s in samples) or 1.0
    scale = PEAK * 32767 / loudest
    with wave.open(str(path), "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(b"".join(struct.pack("<h", int(round(s * scale))) for s in samples))


BELL = ((1, 1.0), (2, 0.35), (3, 0.12))
MARIMBA = ((1, 1.0), (4, 0.25))


def coin():
    return mix(0.3, (0.0, tone(note("B5"), 0.1, 0.05, partials=BELL), 0.8),
               (0.06, tone(note("E6"), 0.24, 0.08, partials=BELL), 1.0))


def hit(pitch):
    return tone(note(pitch), 0.18, 0.045, attack=0.002, partials=MARIMBA)


def wall():
    return mix(0.1, (0.0, tone(110, 0.1, 0.025, attack=0.002, glide=-2.0), 1.0),
               (0.0, noise_tick(0.05, 0.01, 7, 0.08), 0.4))


def pot():
    return tone(note("G4"), 0.26, 0.1, attack=0.006, partials=((1, 1.0), (2, 0.2)), glide=1.6)


def slots_start():
    rise = [(i * 0.07, tone(note(n), 0.2, 0.07, partials=BELL), 0.6)
            for i, n in enumerate(("C5", "E5", "G5", "C6"))]
    ratchet = [(0.3 + i * 0.065, noise_tick(0.03, 0.008, i, 0.3), 0.35) for i in range(15)]
    return mix(1.3, *rise, *ratchet)


def slots_reward():
    run = [(i * 0.09, tone(note(n), 0.3, 0.1, partials=BELL), 0.7)
           for i, n in enumerate(("C5", "E5", "G5", "C6", "E6"))]
    chord = [(0.5, tone(note(n), 0.8, 0.3, attack=0.01, partials=BELL), 0.45)
             for n in ("C5", "E5", "G5", "C6")]
    return mix(1.35, *run, *chord)


def spin():
    """A prize wheel ratchet that slows down."""
    ticks, t, gap = [], 0.0, 0.045
    while t < 1.3:
        ticks.append((t, noise_tick(0.03, 0.006, int(t * 1000), 0.35), 0.5))
        ticks.append((t, tone(note("A5"), 0.03, 0.008, attack=0.001), 0.25))
        t += gap
        gap *= 1.07
    return mix(1.4, *ticks)


SOUNDS = {
    "CoinEffect": coin,
    "SlotsStartEffect": slots_start,
    "SlotsRewardEffect": slots_reward,
    "SpinEffect": spin,
    "WallEffect": wall,
    "PotEffect": pot,
    # Variant clips shared by the token and obstacle sounds.
    "hit_1": lambda: hit("E5"),
    "hit_2": lambda: hit("G5"),
    "hit_3": lambda: hit("A5"),
}


def main():
    default = pathlib.Path(__file__).resolve().parents[2] / "assets" / "audio"
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else default
    out.mkdir(parents=True, exist_ok=True)
    for name, make in SOUNDS.items():
        write(out / f"{name}.wav", make())


if __name__ == "__main__":
    main()
