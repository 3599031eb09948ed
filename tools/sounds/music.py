"""The game's music. All pieces loop, but for the ending and the jingle."""

from .instruments import (bass, brush, celesta, clarinet, cymbal, electric_piano, flute, guitar, harp, hat, horn, kick,
                          marimba, piano, pizzicato, short_strings, snare, strings, timpani, vibraphone, woodblock)
from .score import Score

PIECES = {}


def piece(make):
    PIECES[make.__name__] = make
    return make


@piece
def title():
    """The detective's theme: a slow swing in D minor."""
    s = Score(96, """Dm6 | Dm6 | Gm7 | Gm7 | Em7b5 | A7 | Dm | A7 |
                     Dm | D7 | Gm7 | C7 | Fmaj7 Bbmaj7 | Em7b5 A7 | Dm6 | Em7b5 A7""", swing=0.64)
    s.melody(vibraphone, 0.6, """
        r:.5 A4 D5 E5 F5:1.5 E5:.5 | D5:1 A4:.5 B4:2.5 | r:.5 Bb4 D5 F5 A5:1.5 G5:.5 | F5:1 D5:.5 Bb4:2.5 |
        r:.5 G4 Bb4 D5 G5:1 F5:.5 E5 | C#5:1 E5:.5 A4:1.5 Bb4:.5 C#5 | D5:1.5 F5:.5 E5 D5 A4:1""", pan=-0.2)
    s.melody(clarinet, 0.6, """
        r:2 G#4:.5 A4 C#5 E5 | F5:.5 A4 D5 E5 F5:1.5 A5:.5 | F#5:1 D5:.5 C5:2 r:.5 | r:.5 Bb4 D5 F5 Bb5:1.5 A5:.5 |
        G5:1 E5:.5 Bb4:2 r:.5 | A4:.5 C5 E5:1 D5:.5 F5 A5:1 | G5:1 E5:.5 D5 C#5:1 E5 | D5:3 r:1""", 0.2, first_bar=7)
    s.melody(vibraphone, 0.35, "r:2 F5:.5 A5 B5 D6 | Bb5:1 G5 E5 C#5", pan=-0.2, first_bar=14)
    s.figure(piano, 0.2, "F3", "x:1 r:1.5 x:.5 r:1 | r:1 x:.5 r:1 x:1 r:.5", pan=0.35)
    s.figure(bass, 0.48, "A1", "1 3 5 < | 1 5 8 5", bars=range(12))
    s.figure(bass, 0.48, "A1", "1 5 1 <", bars=range(12, 16))
    s.drum(brush, 0.16, "r X r X", pan=-0.3)
    s.drum(hat, 0.11, "X X:.5 x X:1 X:.5 x", pan=0.4)
    return s.loop()


@piece
def case_list():
    """The office in the morning: a light bossa nova in F."""
    s = Score(108, """Fmaj7 | Fmaj7 | Gm7 | C7 | Am7 | Dm7 | Gm7 | C7 |
                      Bbmaj7 | Bbm6 | Am7 | D7 | Gm7 | C7 | F6 | Gm7 C7""")
    s.melody(flute, 0.6, """
        r:1 C5:.5 F5 A5:1 G5:.5 E5 | F5:1.5 C5:2 r:.5 | r:1 D5:.5 F5 Bb5:1 A5:.5 F5 | G5:1.5 E5:2 r:.5 |
        r:.5 E5 G5 A5 C6:1.5 A5:.5 | F5:1 E5:.5 D5:1.5 A4:1 | Bb4:.5 D5 F5 A5:1.5 G5:1 | G5:2 r:2 |
        r:1 D5:.5 F5 A5:1.5 F5:.5 | G5:1.5 F5:.5 Db5:2 | r:1 C5:.5 E5 G5:1.5 E5:.5 | F#5:1.5 D5:.5 A4:2 |
        Bb4:1 D5:.5 F5:1.5 D5:1 | E5:1 G5:.5 Bb4:1.5 E5:1 | F5:3 r:1""", pan=0.15)
    for bar, fill in [(7, "r:2 E5:.5 C5 Bb4 G4"), (15, "D5:.5 Bb4 G4:1 Bb4:.5 G4 E4:1")]:
        s.melody(vibraphone, 0.35, fill, pan=-0.4, first_bar=bar)
    s.figure(guitar, 0.22, "G3", "x:1 x:1 r:.5 x:1 x:.5 | r:.5 x:1.5 x:1 x:1", pan=-0.35)
    s.figure(bass, 0.5, "A1", "1:1.5 5:.5 5:1.5 1:.5", bars=range(15))
    s.figure(bass, 0.5, "A1", "1:1.5 1:.5 1:1.5 5:.5", bars=[15])
    s.pad(strings, 0.06, "A3", pan=0.4, bars=range(8, 16))
    s.drum(hat, 0.08, "X:.5 x X x X x X x", pan=0.4)
    s.drum(woodblock, 0.1, "X:1.5 X X:1 | r:1 X:1.5 X", pan=-0.2)
    return s.loop()


@piece
def story():
    """People tell what happened: a wistful waltz between G major and E minor."""
    s = Score(100, """G | Bm | C | G | Am | Em | Am7 | D | G | B7 | Em | C | G | D7 | G | G |
                      Em | Bm | C | G | Am | B7 | Em | A7 | C | Cm6 | Dsus | D7""", beats=3)
    s.melody(piano, 0.7, """
        B4 D5 G5 | F#5:2 D5:1 | E5:1.5 D5:.5 C5:1 | D5:3 | C5 E5 A5 | G5:2 E5:1 | C5:1.5 B4:.5 A4:1 | A4:3 |
        B4 D5 G5 | A5:2 F#5:1 | G5:1.5 F#5:.5 E5:1 | E5:2 C5:1 | B4:1 D5:1.5 B4:.5 | A4:1 C5 F#4 | G4:3""", pan=0.1)
    s.melody(clarinet, 0.45, """
        r:1 G4 A4 | B4:2 E5:1 | D5:2 B4:1 | C5:1 E5:1.5 C5:.5 | B4:3 | A4 C5 E5 | D#5:2 B4:1 | G5:1.5 F#5:.5 E5:1 |
        C#5:3 | E5:1.5 D5:.5 C5:1 | Eb5:1.5 C5:.5 A4:1 | G4:2 A4:1 | F#4:2 r:1""", pan=0.25, first_bar=15)
    s.figure(piano, 0.34, "E2", "1:3", pan=-0.2)
    s.figure(piano, 0.16, "G3", "r x x", pan=-0.2, bars=range(16))
    s.figure(harp, 0.24, "E3", "1:.5 5 8 10 8 5", pan=-0.4, bars=range(16, 28))
    s.pad(strings, 0.06, "G3", pan=0.4, bars=range(8, 28))
    return s.loop(wet=0.4)


@piece
def crime_scene():
    """An empty room that keeps a secret: slow harp and far bells in A minor."""
    s = Score(72, """Am | Am6 | Fmaj7 | Esus E | Am | Am6 | Dm7 | E7 |
                     Fmaj7 | Em7 | Dm7 | Am | Bm7b5 | Fmaj7 | Esus | E7""")
    s.melody(celesta, 0.42, """
        r:2 E5:1 A5 | B5:1.5 C6:.5 F#5:2 | r:1 A5 E5 C5 | B4:4 | r:2 E5:1 A5 | C6:1.5 B5:.5 F#5:2 |
        F5:1 A5 D6:1.5 C6:.5 | B5:2 G#5""", pan=0.3)
    s.melody(flute, 0.36, """
        r:1 C5 E5:2 | D5:1.5 B4:.5 G4:2 | r:1 A4 C5 F5 | E5:3 r:1 | r:1 D5 F5:1.5 D5:.5 | C5:2 A4 | B4:3 A4:1 |
        G#4:3 r:1""", pan=0.15, first_bar=8)
    s.figure(harp, 0.34, "D3", "1:.5 5 8 10:1 8:.5 5:1 | 1:.5 5 10:1 8 5", pan=-0.35)
    s.figure(bass, 0.5, "A1", "1:3.5 1:.5 | 1:4")
    s.pad(strings, 0.08, "G3", pan=0.2)
    s.drum(brush, 0.06, "r:3 X:1 | r:4", pan=0.5)
    return s.loop(wet=0.55)


@piece
def thinking():
    """Putting two and two together: marimba and tiptoeing strings in E minor."""
    s = Score(100, """Em | Em | Cmaj7 | Cmaj7 | Am7 | Am7 | Bsus | B7 |
                      Em | G | Am7 | D7 | Gmaj7 | Cmaj7 | F#m7b5 | B7""")
    s.melody(pizzicato, 0.6, """
        r:1 B4:.5 r E5 r F#5 G5 | F#5:.5 E5 r B4 r:2 | r:1 C5:.5 r E5 r G5 B5 | A5:.5 G5 r E5 r:2 |
        r:1 A4:.5 r C5 r E5 G5 | F#5:.5 E5 r C5 r:1 E5 | F#5:1 E5 B4 r | D#5:.5 r F#5 r A5 r:1.5""", pan=0.3)
    s.melody(vibraphone, 0.42, """
        G5:1.5 F#5:.5 E5:1 B4 | D5:3 B4:1 | C5:1.5 E5:.5 A5:1 G5 | F#5:3 D5:1 |
        B5:1.5 A5:.5 F#5:1 D5 | E5:3 G5:1 | A5:1.5 E5:.5 C5:1 E5 | D#5:2 B4""", pan=0.25, first_bar=8)
    s.figure(marimba, 0.3, "E3", "1:.5 5 8 5 10 5 8 5", pan=-0.35)
    s.figure(bass, 0.42, "A1", "1:1 r:.5 1:.5 r:1 5:1 | 1:1 r:2 5:1")
    s.pad(electric_piano, 0.08, "G3", pan=0.1)
    s.drum(woodblock, 0.07, "r X r x", pan=0.5)
    s.drum(hat, 0.06, "r:.5 X r X r X r X", pan=-0.5, bars=range(8, 16))
    return s.loop()


@piece
def timed_search():
    """The clock runs: a ticking chase in C minor."""
    s = Score(138, """Cm | Cm | Ab | G | Cm | Cm | Ab | G7 | Fm | Cm | Dm7b5 | G7 | Fm | Cm | Ab | G |
                      Ab | Bb | Gsus | G7""")
    s.melody(marimba, 0.6, """
        C5:.5 r Eb5 G5 r F#5 G5 r | Eb5:.5 r C5 r G4:2 | C5:.5 r Eb5 Ab5 r G5 Ab5 r | G5:.5 r D5 r B4:2 |
        C5:.5 r Eb5 G5 r F#5 G5 r | C6:.5 r G5 r Eb5:2 | Ab5:.5 G5 F5 Eb5 C5:1 Eb5 | D5:.5 F5 D5 B4 G4:2""", pan=0.25)
    s.melody(clarinet, 0.5, """
        Ab4:1.5 C5:.5 F5:2 | Eb5:1.5 D5:.5 C5:2 | D5:1.5 F5:.5 Ab5:2 | G5:1.5 F5:.5 D5:2 |
        C5:1.5 F5:.5 Ab5:2 | G5:1.5 Eb5:.5 C5:2 | Eb5:1 C5 Ab4 C5 | B4:3 r:1 |
        C5:3 Eb5:1 | D5:3 F5:1 | G5:4 | F5:1 D5 B4 r""", pan=0.2, first_bar=8)
    s.figure(pizzicato, 0.34, "F3", "1:.5 5 3 5 1 5 3 5", pan=-0.4)
    s.figure(bass, 0.42, "G1", "1:.5 r 1 1 r 1 5 1")
    s.pad(strings, 0.08, "G3", pan=0.3, bars=range(8, 20))
    s.figure(lambda *_: woodblock(1250), 0.13, "C4", "1 r 1 r", pan=0.5)
    s.drum(woodblock, 0.13, "r X r X", pan=-0.5)
    s.drum(kick, 0.28, "X:2 X")
    s.drum(hat, 0.08, "X:.5 x:.25 x " * 4, pan=0.3, bars=range(8, 20))
    return s.loop(wet=0.22)


@piece
def battle():
    """Face to face with the suspect: driving strings and a horn call in G minor."""
    s = Score(144, """Gm | Gm | Eb | F | Gm | Gm | Eb | D | Gm | Bb | Cm | D | Gm | Eb | Cm D | Gm |
                      Eb | F | Dm | Gm | Cm | Eb | Dsus | D7""")
    call = """G4:1.5 D5:2 C5:.5 | Bb4:1 A4:.5 Bb4 G4:2 | G4:1.5 Eb5:2 D5:.5 | C5:1 Bb4:.5 C5 A4:2 |
              G4:1.5 D5:2 F5:.5 | G5:1.5 F5:.5 D5:2 | Eb5:1 D5:.5 C5 Bb4:1 G4 | A4:3 r:1 |
              G4:1.5 Bb4 D5:1 | F5:3 D5:1 | Eb5:1.5 D5 C5:1 | D5:2 F#5 |
              G5:1.5 D5 Bb4:1 | Eb5:1.5 Bb4 G4:1 | C5:1 Eb5 D5 F#4 | G4:3 r:1"""
    s.melody(horn, 0.7, call, pan=0.15)
    answer = """Bb4:2 Eb5:1 G5 | F5:3 C5:1 | D5:2 F5:1 A5 | G5:3 D5:1 |
                Eb5:2 G5:1 C6 | Bb5:2 G5 | A5:2 G5 | F#5:2 A5:1 r"""
    s.melody(flute, 0.5, answer, pan=0.25, first_bar=16)
    s.melody(horn, 0.35, answer, pan=-0.1, first_bar=16, octave=-1)
    s.figure(short_strings, 0.3, "D3", "1:.5 1 5 1 1 8 1 5", pan=-0.4)
    s.figure(piano, 0.17, "Bb3", "x:.5 r:1 x:.5 r:1 x:.5 r", pan=0.4)
    s.figure(bass, 0.42, "G1", "1:.5 1 1 1 1 1 1 5")
    s.pad(strings, 0.09, "G3", pan=0.3, bars=range(8, 24))
    s.figure(timpani, 0.45, "F2", "1:4", bars=range(0, 24, 4))
    s.figure(timpani, 0.35, "F2", "r:2 1:.5 1 1 1", bars=[7, 15, 23])
    s.drum(kick, 0.28, "X:1.5 X x:1")
    s.drum(snare, 0.17, "r X r X | r X r X:.5 x", pan=-0.1)
    s.drum(hat, 0.08, "X:.5 x X x X x X x", pan=0.4)
    s.drum(cymbal, 0.1, "X:4", pan=-0.3, bars=[0, 8, 16])
    return s.loop(wet=0.25)


@piece
def ending():
    """The detective's theme, at peace in D major. The credits last as long as it does."""
    s = Score(88, "D | Bm7 | Gmaj7 | Em7 A7 | D | D7 | Gmaj7 | Gm6 | F#m7 | Bm7 | Em7 | A7 | G Gm6 | D")
    s.melody(piano, 0.7, """
        r:.5 A4 D5 E5 F#5:1.5 E5:.5 | D5:1 A4:.5 B4:2.5 | r:.5 B4 D5 F#5 A5:1.5 G5:.5 | G5:1 E5:.5 D5 C#5:1 E5""")
    s.melody(flute, 0.55, """
        F#5:.5 A4 D5 E5 F#5:1.5 A5:.5 | F#5:1 D5:.5 C5:2.5 | r:.5 B4 D5 G5 B5:1.5 A5:.5 | G5:1 E5:.5 Bb4:2.5 |
        A4:.5 C#5 E5:1 A5:1.5 E5:.5 | F#5:1.5 D5:.5 B4:2 | G5:1.5 F#5:.5 E5:1 B4 | C#5:1 E5 A5 G5 |
        D5:2 E5 | D5:4""", pan=0.2, first_bar=4)
    s.figure(harp, 0.3, "D3", "1:.5 5 8 10 1 5 8 5", pan=-0.35, bars=range(13))
    s.melody(harp, 0.3, "D3:.25 A3 D4 F#4 A4 D5 F#5 A5 D6:2", pan=-0.35, first_bar=13)
    s.figure(bass, 0.5, "A1", "1:2 1", bars=range(4, 13))
    s.figure(bass, 0.5, "A1", "1:4", bars=[13])
    s.pad(strings, 0.11, "F#3", pan=0.3, bars=range(2, 14))
    s.drum(brush, 0.09, "r X r X", pan=0.4, bars=range(4, 12))
    return s.once(ring=2, wet=0.45)


@piece
def case_closed():
    """The jingle of a solved case: the theme's first notes as a fanfare."""
    s = Score(132, "D G | Bb C | D")
    fanfare = "A4:.5 D5 E5 F#5 G5:1.5 D5:.5 | F5:1.5 D5:.5 E5:1 G5 | F#5:4"
    s.melody(horn, 0.7, fanfare)
    s.melody(celesta, 0.25, fanfare, pan=0.4, octave=1)
    s.pad(short_strings, 0.18, "A3", pan=-0.3)
    s.figure(timpani, 0.45, "F2", "1:2 1 | 1:2 1:1 1:.5 1 | 1:4")
    s.drum(cymbal, 0.13, "X:4", bars=[2])
    return s.once(ring=1.2)
