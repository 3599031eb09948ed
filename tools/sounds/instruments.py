"""The band. An instrument takes a pitch in hertz and how long the note is held; a drum ignores both."""

import numpy as np

from .signal import clock, dying, edges, glide, layered, noise, phase, random, ringing


def piano(hertz, held):
    life = 1.5 * (262 / hertz) ** 0.5
    partials = [(n * np.sqrt(1 + 0.0003 * n * n), n ** -1.2 * np.exp(-n * hertz / 2200), life / n ** 0.6)
                for n in range(1, 11)]
    strings = sum(level * ringing(hertz * detune, held + 0.25, partials) for detune, level in [(1, 0.8), (1.0012, 0.4)])
    return edges(strings, 0.004, 0.25)


def electric_piano(hertz, held):
    t = clock(held + 0.15)
    angle = 2 * np.pi * hertz * t
    return edges(np.sin(angle + 1.1 * np.exp(-t / 0.35) * np.sin(angle)) * np.exp(-t / 1.3), 0.005, 0.15)


def vibraphone(hertz, held):
    bar = ringing(hertz, held + 0.6, [(1, 1, 1.4), (4, 0.22, 0.25), (10, 0.04, 0.05)])
    return edges(bar * (0.85 + 0.15 * np.cos(2 * np.pi * 4.6 * clock(held + 0.6))), 0.003, 0.6)


def marimba(hertz, held):
    return edges(ringing(hertz, 0.7, [(1, 1, 0.19), (3.98, 0.3, 0.04), (9.2, 0.06, 0.012)]), 0.002, 0.2)


def celesta(hertz, held):
    return edges(ringing(hertz, held + 0.8, [(1, 1, 0.6), (2, 0.2, 0.3), (3, 0.06, 0.15), (5.4, 0.04, 0.05)]), 0.002, 0.7)


def plucked(life, brightness, ring):
    def pluck(hertz, held):
        partials = [(n, np.sin(n * 0.7) / n ** 1.1 * np.exp(-n / brightness) * 1.9, life / n ** 0.8) for n in range(1, 13)]
        return edges(ringing(hertz, held + ring, partials), 0.004, ring)
    return pluck


harp = plucked(life=0.9, brightness=3, ring=1.2)
guitar = plucked(life=0.7, brightness=5, ring=0.12)
pizzicato = plucked(life=0.16, brightness=5, ring=0.3)
bass = plucked(life=0.75, brightness=4, ring=0.07)


def sustained(hertz, seconds, levels, vibrato):
    """A blown or bowed tone with the given harmonics, whose vibrato comes in late."""
    t = clock(seconds)
    waver = vibrato * np.minimum(t / 0.6, 1) * np.sin(2 * np.pi * random.uniform(4.7, 5.4) * t)
    angle = phase(hertz * (1 + waver)) + random.uniform(0, 2 * np.pi)
    return sum(level * np.sin(n * angle) for n, level in enumerate(levels, 1) if n * hertz < 9000) * np.exp(-t / 6)


def clarinet(hertz, held):
    return edges(0.6 * sustained(hertz, held + 0.06, [1, 0.05, 0.38, 0.05, 0.13, 0.02, 0.03], 0.003), 0.04, 0.11)


def flute(hertz, held):
    tone = sustained(hertz, held + 0.06, [1, 0.25, 0.08, 0.02], 0.005) + 0.035 * noise(held + 0.06, hertz, 3 * hertz)
    return edges(0.6 * tone, 0.05, 0.12)


def horn(hertz, held):
    levels = [np.exp(-n * hertz / 1300) / n ** 0.5 for n in range(1, 10)]
    return edges(0.75 * sustained(hertz, held + 0.05, levels, 0.003), 0.035, 0.1)


def bowed(attack, release):
    def bow(hertz, held):
        levels = [np.exp(-n * hertz / 2000) / n for n in range(1, 11)]
        players = sum(sustained(hertz * detune, held + release, levels, 0.003) for detune in (0.997, 1, 1.0035))
        return edges(0.4 * players, attack, release)
    return bow


strings = bowed(attack=0.5, release=0.7)
short_strings = bowed(attack=0.015, release=0.06)


def timpani(hertz, held):
    skin = ringing(hertz, 1.3, [(1, 1, 0.4), (1.5, 0.45, 0.28), (1.98, 0.3, 0.2), (2.44, 0.12, 0.1)])
    return edges(layered((0, skin), (0, 0.4 * dying(noise(0.1, 100, 900), 0.02))), 0.003, 0.4)


def kick(*_):
    return dying(glide(120, 42, 0.22), 0.06)


def snare(*_):
    return dying(noise(0.2, 900, 6000) + 0.4 * glide(210, 170, 0.2), 0.045)


def brush(*_):
    return edges(dying(noise(0.3, 1500, 6500), 0.08), 0.018, 0.05)


def hat(*_):
    return dying(noise(0.09, 6000, 10000), 0.02)


def cymbal(*_):
    return dying(noise(1.8, 4000, 9000), 0.4)


def woodblock(hertz=900, held=0):
    return edges(ringing(hertz, 0.1, [(1, 1, 0.016), (2.6, 0.35, 0.007)]), 0.001, 0.03)
