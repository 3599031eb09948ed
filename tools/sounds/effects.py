"""The game's sound effects, in mono."""

import numpy as np

from .instruments import (celesta, cymbal, electric_piano, harp, horn, kick, marimba, pizzicato, short_strings, snare,
                          timpani, vibraphone, woodblock)
from .score import hertz, key
from .signal import clock, count, decibels, dying, edges, glide, in_room, layered, noise, random, ringing, sine

EFFECTS = {}


def effect(name, peak, make, wet=0.15):
    """Registers an effect that peaks at `peak` dB below full scale and ends where it falls silent."""
    def finished():
        samples = in_room(make(), 0.9, wet) if wet else make()
        samples = samples / np.abs(samples).max()
        end = np.flatnonzero(np.abs(samples) > decibels(-50))[-1]
        return edges(samples[:end], 0.0005, 0.015) * decibels(peak)
    EFFECTS[name] = finished


def notes(instrument, names, gap=0.0, held=0.15):
    """Notes one after another, `gap` seconds apart; a chord without a gap."""
    return layered(*[(index * gap, instrument(hertz(key(name)), held)) for index, name in enumerate(names.split())])


def whoosh(seconds, start, end):
    """Air whose pitch moves from `start` to `end` hertz."""
    place = np.linspace(0, 1, count(seconds))
    air = sum(noise(seconds, centre * 0.7, centre * 1.3) * np.exp(-((place - index / 5) / 0.17) ** 2)
              for index, centre in enumerate(np.geomspace(start, end, 6)))
    return edges(air, seconds * 0.45, seconds * 0.5)


def thud(pitch, seconds):
    body = dying(glide(pitch * 1.8, pitch * 0.6, seconds), seconds / 4)
    return layered((0, body), (0, 0.9 * dying(noise(seconds, 200, 2500), seconds / 9)))


def clang(pitch):
    return edges(ringing(pitch, 0.7, [(1, 1, 0.16), (1.47, 0.6, 0.12), (2.09, 0.5, 0.08), (3.4, 0.3, 0.04)]), 0.001, 0.2)


def shards(number, seconds):
    """Splinters of glass, thinning out."""
    return layered(*[(seconds * (index / number) ** 1.7, (1 - 0.8 * index / number) * clang(random.uniform(1400, 3400)))
                     for index in range(number)]) * 0.3


def crackle(number, seconds):
    return layered(*[(random.uniform(0, seconds), dying(noise(0.04, 1000, 5000), 0.006)) for _ in range(number)])


def blip(pitch):
    return edges(ringing(pitch, 0.055, [(1, 1, 0.05), (2, 0.35, 0.03), (3, 0.18, 0.02)]), 0.005, 0.025)


def heartbeat():
    return layered((0, thud(70, 0.2)), (0.19, 0.7 * thud(60, 0.22)))


def shot(seconds):
    """A bowstring, then the arrow's flight."""
    return layered((0, 0.7 * notes(pizzicato, "D3")), (0.01, whoosh(seconds, 3500, 900)))


def bell_ring():
    return layered(*[(index * 0.045, clang(1180 if index % 2 else 1390)) for index in range(18)])


def birdsong():
    """Three rising calls and a trill."""
    calls = [(0.2 * index, glide(1900, 2900, 0.13)) for index in range(3)]
    trill = [(0.65 + 0.065 * index, glide(3300, 2500, 0.05)) for index in range(9)]
    return layered(*[(start, edges(chirp, 0.01, 0.02)) for start, chirp in calls + trill])


def radio_static():
    return edges(noise(0.3, 700, 3000) * (0.6 + 0.4 * np.sign(np.sin(2 * np.pi * 23 * clock(0.3)))), 0.01, 0.06)


# Menus
effect("decide", -14, lambda: notes(marimba, "A5 E6", 0.055))
effect("decide_large", -12, lambda: layered((0, notes(marimba, "D5 A5 D6", 0.06)), (0.12, 0.5 * notes(celesta, "F#6"))))
effect("game_start", -10, lambda: layered((0, notes(harp, "D4 A4 D5 E5 F5 A5", 0.055)), (0.33, notes(vibraphone, "D5 A5 D6", held=0.6))), 0.35)
effect("back", -15, lambda: notes(marimba, "E5 A4", 0.06))
effect("tick", -21, lambda: woodblock(1300), 0)
effect("tap", -22, lambda: dying(glide(520, 700, 0.08), 0.02), 0)
effect("refuse", -16, lambda: notes(electric_piano, "Bb3 Bb3", 0.13, held=0.01))
effect("menu_open", -18, lambda: layered((0, whoosh(0.2, 700, 2600)), (0.12, 0.5 * notes(marimba, "D6"))))
effect("menu_close", -19, lambda: layered((0, whoosh(0.2, 2600, 700)), (0.12, 0.5 * notes(marimba, "D5"))))
effect("page", -20, lambda: layered((0, whoosh(0.16, 1500, 4500)), (0.1, 0.4 * crackle(3, 0.05))), 0)
effect("notice", -15, lambda: notes(vibraphone, "E5 A5", 0.12))
effect("unlock", -12, lambda: layered((0, woodblock(700)), (0.07, woodblock(1100)), (0.15, 0.6 * notes(celesta, "G5 D6 G6", 0.06))))
effect("new_case", -12, lambda: notes(vibraphone, "D5 F5 A5 E6", 0.1, held=0.3), 0.3)

# Talk
effect("voice_low", -21, lambda: blip(196), 0)
effect("voice_middle", -22, lambda: blip(311), 0)
effect("voice_high", -23, lambda: blip(494), 0)
effect("surprise", -12, lambda: layered((0, notes(pizzicato, "E5 Bb5 E6")), (0, 0.5 * dying(glide(500, 1500, 0.14), 0.08))))
effect("idea", -13, lambda: notes(celesta, "B5 E6 B6", 0.045), 0.3)
effect("puzzled", -15, lambda: notes(pizzicato, "G4 E4 Bb4", 0.13))
effect("shock", -9, lambda: layered((0, notes(timpani, "D2")), (0, 0.6 * notes(short_strings, "D4 G#4 D5 Eb5", held=0.3))), 0.35)
effect("flash", -14, lambda: layered((0, dying(noise(0.5, 2500, 8000), 0.09)), (0, 0.3 * notes(celesta, "A6 E7"))), 0.3)
effect("phone", -17, lambda: layered((0, bell_ring()), (1.15, bell_ring())))
effect("radio", -20, lambda: layered((0, radio_static()), (0.3, 0.5 * edges(sine(1320, 0.08), 0.005, 0.02))), 0)
effect("knock", -12, lambda: layered(*[(start, woodblock(190) + 0.5 * thud(110, 0.1)) for start in (0, 0.19, 0.38)]), 0.3)
effect("footsteps", -17, lambda: layered(*[(0.34 * step, thud(95 + 15 * (step % 2), 0.1)) for step in range(4)]), 0.3)

# The crime scene and its cards
effect("marker", -14, lambda: layered((0, dying(glide(600, 1200, 0.07), 0.03)), (0.05, 0.7 * notes(celesta, "E6", held=0))))
effect("camera_move", -19, lambda: whoosh(0.55, 350, 1300))
effect("shutter", -16, lambda: layered((0, crackle(3, 0.01)), (0, 0.5 * woodblock(1500)), (0.08, crackle(4, 0.02)), (0.08, woodblock(800))))
effect("card_in", -15, lambda: layered((0, whoosh(0.26, 900, 4000)), (0.18, 0.5 * notes(harp, "A5", held=0))))
effect("card_out", -18, lambda: whoosh(0.3, 3500, 700))
effect("card_get", -11, lambda: layered((0, notes(celesta, "D5 F#5 A5 D6", 0.075)), (0.3, 0.7 * notes(vibraphone, "A5 F#6", held=0.4))), 0.3)
effect("card_update", -12, lambda: notes(celesta, "G5 A5 B5 D6 E6 G6", 0.06), 0.35)
effect("time_warning", -15, lambda: notes(electric_piano, "A5 A5", 0.16, held=0.01))
effect("time_up", -11, lambda: layered((0, bell_ring()), (0.8, 2 * notes(timpani, "C2"))))

# Questions
effect("question_in", -11, lambda: layered((0, whoosh(0.35, 500, 3000)), (0.28, notes(timpani, "E2")), (0.28, 0.5 * notes(horn, "E4 B4 E5", held=0.35))), 0.3)
effect("question_out", -17, lambda: whoosh(0.45, 2800, 450), 0.3)
effect("question_appear", -14, lambda: notes(vibraphone, "B4 E5 F#5", 0.08))
effect("question_leave", -16, lambda: notes(harp, "B5 F#5 E5 B4", 0.055))
effect("question_solved", -11, lambda: layered((0, thud(130, 0.16)), (0.06, 0.6 * notes(celesta, "E5 B5 E6", 0.06))))
effect("criminal_revealed", -8, lambda: layered((0, notes(timpani, "G2 G2", 0.16)), (0.32, 1.4 * notes(timpani, "D2")), (0.32, 0.6 * notes(horn, "D3 A3 D4 F4 C#5", held=0.9)), (0.32, 0.4 * cymbal())), 0.4)
effect("gather", -15, lambda: layered((0, whoosh(0.45, 600, 3000)), (0, 0.5 * notes(harp, "E4 A4 B4 E5 A5 B5", 0.06))))
effect("unite", -12, lambda: layered((0, 0.8 * kick()), (0, 0.5 * notes(celesta, "A5 E6 A6")), (0, 0.3 * cymbal())), 0.3)
effect("correct", -10, lambda: layered((0, notes(vibraphone, "G5 C6", 0.11)), (0.22, notes(celesta, "E6 G6 C6", held=0.3))), 0.25)
effect("wrong", -12, lambda: layered((0, notes(horn, "Eb4 A3", held=0.14)), (0.22, notes(horn, "D4 G#3", held=0.45))))
effect("rank", -9, lambda: layered((0, 1.5 * thud(90, 0.3)), (0.08, 0.5 * notes(celesta, "D5 A5 D6 F#6 A6", 0.05, held=0.5))), 0.3)
effect("drum_roll", -15, lambda: layered(*[(0.045 * stroke, (0.3 + stroke / 40) * snare()) for stroke in range(28)]))

# The battle
effect("arrow_touch", -16, lambda: notes(pizzicato, "A4 E5", 0.03))
effect("arrow_set", -15, lambda: layered((0, whoosh(0.16, 1200, 3800)), (0.12, 0.5 * clang(1175))))
effect("arrow_shot", -12, lambda: layered((0, shot(0.2)), (0.12, thud(140, 0.2))))
effect("rival_arrow_set", -15, lambda: layered((0, whoosh(0.18, 500, 1600)), (0.13, 0.5 * clang(415))))
effect("rival_arrow_shot", -12, lambda: layered((0, whoosh(0.2, 1800, 400)), (0.12, thud(85, 0.26))))
effect("guard", -13, lambda: layered((0, clang(620)), (0, 0.7 * thud(160, 0.1))))
effect("no_damage", -15, lambda: layered((0, woodblock(520)), (0.11, 0.5 * woodblock(470)), (0.19, 0.25 * woodblock(440))))
effect("big_arrow_draw", -12, lambda: layered((0, edges(glide(140, 420, 0.35) * 0.4 + whoosh(0.35, 400, 3000), 0.1, 0.05)), (0.3, 0.7 * clang(880))), 0.25)
effect("attack", -9, lambda: layered((0, shot(0.35)), (0.3, 1.4 * thud(100, 0.35)), (0.3, 0.3 * cymbal())), 0.25)
effect("attack_large", -7, lambda: layered((0, shot(0.35)), (0.3, 1.4 * thud(75, 0.6)), (0.3, notes(timpani, "G2")), (0.3, 0.6 * cymbal()), (0.3, 0.4 * notes(horn, "G3 D4 G4", held=0.5))), 0.35)
effect("miss_shot", -13, lambda: shot(0.4))
effect("miss_rebound", -12, lambda: layered((0, clang(740)), (0.03, 0.5 * dying(glide(2100, 700, 0.4), 0.15))))
effect("damage", -10, lambda: layered((0, thud(90, 0.35)), (0.02, 0.35 * notes(electric_piano, "C3 F#3", held=0.2))))
effect("heartbeat", -12, heartbeat, 0)
effect("heart_damage", -11, lambda: layered((0, thud(110, 0.2)), (0, crackle(7, 0.12)), (0.03, shards(4, 0.2))))
effect("heart_impending", -10, lambda: layered((0, crackle(12, 0.25)), (0.03, shards(7, 0.35)), (0, heartbeat()), (0.55, heartbeat())))
effect("heart_crack", -12, lambda: layered((0, crackle(16, 0.35)), (0, 0.3 * clang(2300))), 0.3)
effect("heart_break", -8, lambda: layered((0, thud(70, 0.6)), (0, 0.7 * dying(noise(0.6, 2000, 8000), 0.12)), (0, shards(26, 1.0))), 0.35)
effect("midnight", -10, lambda: layered((0, notes(vibraphone, "G#5 E5 F#5 B4", 0.32, held=0.6)), (1.4, 0.35 * birdsong())), 0.35)
