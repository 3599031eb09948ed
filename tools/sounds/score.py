"""A small notation, and the desk that mixes it.

Bars are separated by `|` and their lengths are checked. A note is `F#5:1.5` (pitch, beats), a rest `r:2`; without
`:beats` it is as long as the one before. Chords that share a bar divide it evenly.
"""

import re

import numpy as np

from .signal import count, decibels, edges, in_room, random

LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
CHORDS = {
    "": (0, 4, 7), "m": (0, 3, 7), "sus": (0, 5, 7), "6": (0, 4, 7, 9), "m6": (0, 3, 7, 9),
    "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11), "m7b5": (0, 3, 6, 10),
}
LOUDNESS = -25  # RMS in dB below full scale: music stays behind the effects.
TAIL = 4


def pitch_class(text):
    """Splits `Bbmaj7` or `Bb4` into the semitone above C and the rest."""
    letter, accidental, rest = re.fullmatch(r"([A-G])([#b]?)(.*)", text).groups()
    return LETTERS[letter] + {"#": 1, "b": -1, "": 0}[accidental], rest


def key(name):
    semitone, octave = pitch_class(name)
    return 12 * (int(octave) + 1) + semitone


def hertz(key_number):
    return 440 * 2 ** ((key_number - 69) / 12)


def at_or_above(lowest, semitone):
    return lowest + (semitone - lowest) % 12


def steps(bar, beats):
    """Yields (name, start, length) for what sounds in one bar."""
    start, length = 0, 1
    for word in bar.split():
        name, _, given = word.partition(":")
        length = float(given or length)
        if name != "r":
            yield name, start, length
        start += length
    assert start == beats, f"{start} beats in the bar '{bar.strip()}'"


class Score:
    def __init__(self, tempo, chords, beats=4, swing=0.5):
        self.beat_time, self.beats, self.swing = 60 / tempo, beats, swing
        self.bars = [bar.split() for bar in chords.split("|")]
        self.length = count(self.time(len(self.bars) * beats))
        self.tape = np.zeros((self.length + count(TAIL), 2))

    def time(self, beat):
        whole, part = divmod(beat, 1)
        return (whole + np.interp(part, [0, 0.5, 1], [0, self.swing, 1])) * self.beat_time

    def melody(self, instrument, level, notes, pan=0, first_bar=0, octave=0):
        for index, bar in enumerate(notes.split("|"), first_bar):
            for name, start, length in steps(bar, self.beats):
                self.play(instrument, key(name) + 12 * octave, index * self.beats + start, length, level, pan)

    def figure(self, instrument, level, lowest, pattern, pan=0, bars=None):
        """Repeats a pattern over the chords, no lower than the note `lowest`.

        `1` is the chord's root, `3` its third, `5` its fifth, `8` and `10` the root and the third an octave up,
        `x` the whole chord, and `<` the semitone below the next chord's root.
        """
        for index, name, start, length in self.repeated(pattern, bars):
            beat = index * self.beats + start
            for key_number in self.voice(name, beat, length, key(lowest)):
                self.play(instrument, key_number, beat, length, level, pan)

    def pad(self, instrument, level, lowest, pan=0, bars=None):
        """Holds every chord for as long as it lasts."""
        for index in bars or range(len(self.bars)):
            changes = len(self.bars[index])
            self.figure(instrument, level, lowest, f"x:{self.beats / changes} " * changes, pan, [index])

    def drum(self, instrument, level, pattern, pan=0, bars=None):
        """`X` is a stroke, `x` a soft one."""
        for index, name, start, length in self.repeated(pattern, bars):
            self.play(instrument, key("A5"), index * self.beats + start, length, level * (1 if name == "X" else 0.5), pan)

    def repeated(self, pattern, bars):
        cycle = pattern.split("|")
        for index in bars or range(len(self.bars)):
            for step in steps(cycle[index % len(cycle)], self.beats):
                yield index, *step

    def chord_at(self, beat):
        index, within = divmod(beat, self.beats)
        bar = self.bars[int(index) % len(self.bars)]
        root, kind = pitch_class(bar[int(within * len(bar) / self.beats)])
        return root, CHORDS[kind]

    def voice(self, name, beat, length, lowest):
        root, intervals = self.chord_at(beat)
        if name == "x":
            return [at_or_above(lowest, root + interval) for interval in intervals]
        if name == "<":
            return [at_or_above(lowest, self.chord_at(beat + length)[0]) - 1]
        degrees = {"1": 0, "3": intervals[1], "5": intervals[2], "8": 12, "10": 12 + intervals[1]}
        return [at_or_above(lowest, root) + degrees[name]]

    def play(self, instrument, key_number, beat, length, level, pan):
        """Plays one note as a person would: a little late or soft, and leaning on the beat."""
        start = self.time(beat)
        samples = instrument(hertz(key_number), self.time(beat + length) - start)
        level *= random.uniform(0.88, 1) * (1 if beat % 1 == 0 else 0.88)
        angle = (pan + 1) * np.pi / 4
        place = self.tape[count(start + random.uniform(0.002, 0.01)):][:len(samples)]
        place += np.outer(samples[:len(place)], [level * np.cos(angle), level * np.sin(angle)])

    def mixed(self, wet):
        mix = np.stack([in_room(side, 2.2, wet) for side in self.tape.T], axis=1)
        return mix * decibels(LOUDNESS) / mix[:self.length].std()

    def loop(self, wet=0.3):
        """What still rings at the end sounds under the beginning, so the piece repeats without a seam."""
        mix = self.mixed(wet)
        tail = mix[self.length:]
        mix[:len(tail)] += tail
        return mix[:self.length]

    def once(self, ring, wet=0.3):
        return edges(self.mixed(wet)[:self.length + count(ring)], 0.002, ring)
