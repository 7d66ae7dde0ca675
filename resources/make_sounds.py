#!/usr/bin/env python3
"""Synthesises the seven clips in sounds/. The clips are committed: run this only to change them."""

import math
import struct
import wave
from pathlib import Path

RATE = 44100
LOUDNESS = 0.14  # the RMS of each clip's loudest tenth of a second; 1 is full scale
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(note):
    """The frequency of a note such as "G5"."""
    return 440 * 2 ** ((SEMITONES[note[0]] - 9) / 12 + int(note[1]) - 4)


def instants(seconds):
    return (i / RATE for i in range(round(seconds * RATE)))


def envelope(t, seconds, attack, release):
    """Rises from silence and returns to it, so that no note clicks."""
    return min(1, t / attack, (seconds - t) / release)


def struck(partials, ring):
    """An instrument that is hit and rings on. A partial is (pitch ratio, level, decay time)."""

    def play(frequency, _seconds):
        return [
            envelope(t, ring, 0.002, ring / 4)
            * sum(
                level * math.exp(-t / decay) * math.sin(math.tau * frequency * ratio * t)
                for ratio, level, decay in partials
            )
            for t in instants(ring)
        ]

    return play


def blown(harmonics, vibrato=0.0, slide=0.0):
    """An instrument that holds its note, sliding into it from `slide` of its pitch below."""

    def play(frequency, seconds):
        samples, phase = [], 0.0
        for t in instants(seconds):
            bend = vibrato * min(1, t / 0.3) * math.sin(math.tau * 6 * t)
            phase += math.tau * frequency * (1 + bend - slide * math.exp(-t / 0.04)) / RATE
            tone = sum(level * math.sin(n * phase) for n, level in enumerate(harmonics, 1))
            samples.append(tone * envelope(t, seconds, 0.015, seconds / 4))
        return samples

    return play


WOOD = struck([(0.4, 0.5, 0.028), (1, 1, 0.03), (1.58, 0.5, 0.016), (2.7, 0.4, 0.006)], 0.16)
MARIMBA = struck([(1, 1, 0.16), (4, 0.3, 0.04), (9.8, 0.08, 0.015)], 0.6)
BELLS = struck([(1, 1, 0.35), (2.76, 0.25, 0.15), (5.4, 0.08, 0.06)], 1.0)
BANJO = struck([(n, 1 / n, 0.22 / math.sqrt(n)) for n in range(1, 9)], 0.6)
DRUM = struck([(1, 1, 0.16), (1.5, 0.5, 0.1), (2, 0.3, 0.06)], 0.6)
WHISTLE = blown([1, 0.06], vibrato=0.015, slide=0.25)
TOY_ORGAN = blown([1, 0, 0.33, 0, 0.2, 0, 0.12])
TRUMPET = blown([1, 0.8, 0.6, 0.45, 0.3, 0.18, 0.1, 0.05], vibrato=0.004, slide=0.02)


def voice(instrument, beat, score, level=1.0):
    """Plays a score such as "C5 -:2 E5+G5:3": a note, a rest of two beats, a chord of three."""
    start = 0.0
    for item in score.split():
        chord, _, beats = item.partition(":")
        seconds = beat * int(beats or 1)
        if chord != "-":
            for note in chord.split("+"):
                yield round(start * RATE), level, instrument(pitch(note), seconds)
        start += seconds


def mix(voices):
    notes = [note for played in voices for note in played]
    clip = [0.0] * max(start + len(samples) for start, _, samples in notes)
    for start, level, samples in notes:
        for i, sample in enumerate(samples, start):
            clip[i] += level * sample
    return clip


def write(name, *voices):
    clip = mix(voices)
    window = RATE // 10
    loudest = max(
        math.sqrt(sum(s * s for s in clip[i : i + window]) / window)
        for i in range(0, len(clip), window // 10)
    )
    clip = [s * LOUDNESS / loudest for s in clip]
    assert max(map(abs, clip)) < 0.95, f"{name} comes too close to clipping"
    with wave.open(str(Path(__file__).parent / "sounds" / name), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(clip)}h", *(round(s * 32767) for s in clip)))


if __name__ == "__main__":
    write("legno.wav", voice(WOOD, 0.16, "G5"))
    write("BENE/bene1.wav", voice(MARIMBA, 0.11, "C5 E5 G5 C6:2 G5 E5+C6"))
    write("BENE/bene2.wav", voice(BELLS, 0.14, "D6 B5 G5 B5 D6 B5+G6"))
    write("BENE/bene3.wav", voice(WHISTLE, 0.12, "A5:2 F5 A5 C6:2 F6:4"))
    write("BENE/bene4.wav", voice(BANJO, 0.09, "G4 G4 B4:2 A4 A4 D5:3 G4+B4+D5+G5"))
    write("BENE/bene5.wav", voice(TOY_ORGAN, 0.07, "F4 G4 A4 C5 F5:2 - C5 F5 - F5+A5:6"))
    write(
        "champ.wav",
        voice(TRUMPET, 0.12, "G4 G4 G4 C5:3 G4 C5 E5 G5:3 E5 G5 F5 E5:2 D5:2 G5:2 C6:10"),
        voice(TRUMPET, 0.12, "-:3 E4+G4:3 -:3 C5+E5:3 -:3 G4+C5:2 G4+B4:4 C5+E5+G5:10", 0.5),
        voice(DRUM, 0.12, "-:3 C3:6 C3:6 G2:2 G2:2 G2 G2 C3", 0.9),
        voice(BELLS, 0.12, "-:21 C6 E6 G6 C7", 0.4),
    )
