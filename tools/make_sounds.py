#!/usr/bin/env python3
"""Synthesises the game's sounds as 16-bit mono WAV files. Every run writes the same bytes."""

import argparse
import functools
import math
import random
import struct
import wave
from pathlib import Path

RATE = 22050
FULL_SCALE = 32767
DEFAULT_FOLDER = Path(__file__).resolve().parent.parent / "assets" / "sounds"

# A timbre is a list of partials: (multiple of the pitch, level, decay per second).
ZITHER = ((1, 1.0, 1.9), (2, 0.45, 3.0), (3, 0.22, 4.5), (4, 0.1, 7.0), (5, 0.05, 10.0))
HARP = ((1, 1.0, 2.4), (2, 0.25, 4.5), (3, 0.07, 8.0))
BASS = ((1, 1.0, 1.1), (2, 0.4, 1.8), (3, 0.1, 3.0))
FLUTE = ((1, 1.0, 0.2), (2, 0.16, 0.3), (3, 0.05, 0.5))
BELL = ((1, 1.0, 5.0), (2, 0.25, 8.0), (3.01, 0.1, 13.0))
COIN = ((1, 1.0, 11.0), (2.41, 0.35, 18.0), (3.87, 0.15, 30.0))
WOOD = ((1, 1.0, 60.0), (2.57, 0.3, 120.0))

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

BEAT = 0.8
BEATS_PER_BAR = 4

# One bar a line: the chord from its bass note up, then the melody as note:beats.
# The last bar rests on the dominant, so that it leads back into the first.
SCORE = (
    ("C3 G3 C4 E4", "E5:1 G5:.5 A5:.5 G5:1.5 E5:.5"),
    ("A2 E3 A3 C4", "D5:.5 E5:.5 C5:1 A4:2"),
    ("D3 A3 C4 D4", "D5:1 E5:.5 G5:.5 A5:1 G5:.5 E5:.5"),
    ("G2 D3 G3 D4", "D5:4"),
    ("C3 G3 C4 E4", "E5:1 G5:.5 A5:.5 C6:1.5 A5:.5"),
    ("A2 E3 A3 C4", "G5:.5 A5:.5 E5:1 C5:2"),
    ("G2 D3 G3 D4", "D5:1 E5:.5 D5:.5 G4:1 A4:1"),
    ("C3 G3 C4 E4", "C5:4"),
    ("A2 E3 A3 C4", "A5:1.5 G5:.5 A5:1 C6:1"),
    ("E3 G3 C4 E4", "G5:1.5 E5:.5 G5:2"),
    ("D3 A3 C4 D4", "A5:1 C6:.5 D6:.5 C6:1 A5:1"),
    ("G2 D3 G3 D4", "G5:3 E5:.5 D5:.5"),
    ("C3 G3 C4 E4", "E5:1 G5:.5 A5:.5 G5:1.5 E5:.5"),
    ("A2 E3 A3 C4", "D5:.5 E5:.5 C5:1 A4:1.5 C5:.5"),
    ("D3 A3 C4 D4", "D5:1.5 E5:.5 D5:1 A4:1"),
    ("G2 D3 G3 D4", "G4:3 C5:.5 D5:.5"),
)
FLUTE_BARS = range(8, 12)
ARPEGGIO = (1, 2, 3, 2, 1, 2, 3)
ECHOES = ((0.083, 0.16), (0.191, 0.12), (0.4, 0.14), (0.8, 0.06))


def sample_count(seconds):
    return round(seconds * RATE)


def pitch(note):
    """The frequency of a note such as "A4"."""
    semitones_from_a4 = SEMITONES[note[0]] - SEMITONES["A"] + 12 * (int(note[1]) - 4)
    return 440 * 2 ** (semitones_from_a4 / 12)


def faded(samples, attack, release):
    """Ramps both ends to silence, so that a sound neither starts nor stops with a click."""
    rise, fall, last = sample_count(attack), sample_count(release), len(samples) - 1
    return [value * min(1, i / rise, (last - i) / fall) for i, value in enumerate(samples)]


@functools.lru_cache(maxsize=None)
def tone(frequency, seconds, timbre, attack=0.004):
    def value_at(time):
        phase = math.tau * frequency * time
        return sum(
            level * math.exp(-decay * time) * math.sin(multiple * phase)
            for multiple, level, decay in timbre
        )

    return faded([value_at(i / RATE) for i in range(sample_count(seconds))], attack, seconds / 4)


def rustle(generator, seconds, brightness, decay, attack=0.001):
    """A burst of noise; a brightness near 0 gives a dull thud, near 1 a hiss."""
    samples, smoothed, rumble = [], 0.0, 0.0
    for i in range(sample_count(seconds)):
        smoothed += brightness * (generator.uniform(-1, 1) - smoothed)
        rumble += 0.05 * (smoothed - rumble)
        samples.append((smoothed - rumble) * math.exp(-decay * i / RATE))
    return faded(samples, attack, seconds / 3)


class Track:
    """Sounds mixed on a timeline. In a loop, what rings past the end wraps round to the start."""

    def __init__(self, loop_seconds=0):
        self.loops = loop_seconds > 0
        self.samples = [0.0] * sample_count(loop_seconds)

    def add(self, seconds, sound, level=1.0):
        start = sample_count(seconds)
        if not self.loops:
            self.samples += [0.0] * (start + len(sound) - len(self.samples))
        length = len(self.samples)
        for i, value in enumerate(sound, start):
            self.samples[i % length] += level * value


def click():
    track = Track()
    track.add(0, tone(pitch("G5"), 0.08, WOOD, attack=0.001))
    track.add(0, rustle(random.Random(1), 0.015, 0.6, 250), 0.4)
    return track


def write():
    """A stroke of the pen and a soft drop. It repeats often, so it is short and quiet."""
    track = Track()
    track.add(0, rustle(random.Random(2), 0.08, 0.5, 15, attack=0.02), 0.45)
    track.add(0.03, tone(pitch("E5"), 0.1, WOOD), 0.6)
    track.add(0.07, tone(pitch("A5"), 0.18, BELL), 0.5)
    return track


def notice():
    track = Track()
    track.add(0, tone(pitch("G5"), 0.6, BELL), 0.8)
    track.add(0.14, tone(pitch("C6"), 0.8, BELL))
    return track


def contract():
    """The thump of a seal, then a rising flourish that lands on a chord."""
    track = Track()
    track.add(0, tone(pitch("D3"), 0.15, WOOD, attack=0.002), 2.2)
    track.add(0, rustle(random.Random(3), 0.08, 0.25, 50), 1.5)
    for step, note in enumerate(("C5", "D5", "E5", "G5", "A5")):
        track.add(0.18 + 0.075 * step, tone(pitch(note), 0.4, ZITHER), 0.4)
    for step, note in enumerate(("C4", "G4", "E5", "C6")):
        track.add(0.58 + 0.012 * step, tone(pitch(note), 1.2, ZITHER), 0.45)
    return track


def money():
    """A few coins dropped on one another."""
    track = Track()
    for start, note, level in ((0, "E6", 0.8), (0.06, "A6", 0.7), (0.15, "G6", 0.5), (0.2, "C7", 0.8)):
        track.add(start, tone(pitch(note), 0.4, COIN, attack=0.001), level)
    return track


def typing():
    """Words of uneven length, each ended by the duller space bar and a short pause."""
    generator = random.Random(4)
    strokes, time = [], 0.05
    for letters in (5, 3, 7, 4, 2, 6, 4, 5):
        for _ in range(letters):
            strokes.append((time, generator.uniform(380, 560), generator.uniform(0.55, 1)))
            time += generator.uniform(0.08, 0.15)
        strokes.append((time, 210, 1))
        time += generator.uniform(0.18, 0.36)

    track = Track(loop_seconds=time)
    for start, frequency, level in strokes:
        track.add(start, rustle(generator, 0.035, 0.6, 140), level)
        track.add(start, tone(frequency, 0.05, WOOD, attack=0.001), 0.4 * level)
        track.add(start + 0.05, rustle(generator, 0.02, 0.8, 220), 0.2 * level)
    return track


def add_accompaniment(track, start, chord):
    bar = BEATS_PER_BAR * BEAT
    track.add(start, tone(chord[0], bar, BASS, attack=0.012), 0.5)
    for frequency in chord[2:]:
        track.add(start, tone(frequency, bar + BEAT, FLUTE, attack=BEAT), 0.07)
    for half_beat, voice in enumerate(ARPEGGIO, 1):
        level = 0.2 if half_beat % 2 else 0.26
        track.add(start + half_beat * BEAT / 2, tone(chord[voice], 2 * BEAT, HARP), level)


def add_melody(track, start, melody, with_flute):
    for entry in melody.split():
        note, beats = entry.split(":")
        seconds = float(beats) * BEAT
        track.add(start, tone(pitch(note), seconds + BEAT, ZITHER), 0.5)
        if with_flute:
            track.add(start, tone(pitch(note) / 2, seconds + 0.1, FLUTE, attack=0.09), 0.2)
        start += seconds


def music():
    bar = BEATS_PER_BAR * BEAT
    track = Track(loop_seconds=len(SCORE) * bar)
    for index, (chord, melody) in enumerate(SCORE):
        add_accompaniment(track, index * bar, [pitch(note) for note in chord.split()])
        add_melody(track, index * bar, melody, with_flute=index in FLUTE_BARS)
    dry = list(track.samples)
    for delay, level in ECHOES:
        track.add(delay, dry, level)
    return track


# Each sound with its peak as a share of full scale, which sets the balance between them.
SOUNDS = {
    "click": (click, 0.45),
    "write": (write, 0.25),
    "notice": (notice, 0.5),
    "contract": (contract, 0.6),
    "money": (money, 0.45),
    "typing": (typing, 0.25),
    "music": (music, 0.4),
}


def save(path, samples, peak):
    gain = peak * FULL_SCALE / max(map(abs, samples))
    with wave.open(str(path), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(struct.pack(f"<{len(samples)}h", *(round(gain * v) for v in samples)))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", nargs="?", type=Path, default=DEFAULT_FOLDER)
    folder = parser.parse_args().folder
    folder.mkdir(parents=True, exist_ok=True)
    for name, (make, peak) in SOUNDS.items():
        save(folder / f"{name}.wav", make().samples, peak)


if __name__ == "__main__":
    main()
