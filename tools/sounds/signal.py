"""Oscillators, envelopes, filters and a room. A sound is a numpy array of samples; times are in seconds."""

import zlib

import numpy as np

RATE = 44100
random = np.random.RandomState()


def seed(name):
    """Makes a sound's noise depend on its name alone."""
    random.seed(zlib.crc32(name.encode()))


def count(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(count(seconds)) / RATE


def decibels(level):
    return 10 ** (level / 20)


def phase(hertz):
    """The running phase of a pitch that is given for every sample."""
    return 2 * np.pi * np.cumsum(hertz) / RATE


def sine(hertz, seconds):
    return np.sin(2 * np.pi * hertz * clock(seconds))


def glide(start, end, seconds):
    return np.sin(phase(np.geomspace(start, end, count(seconds))))


def ringing(hertz, seconds, partials):
    """A struck or plucked body: each partial is (ratio, level, seconds to fall to 1/e)."""
    t = clock(seconds)
    audible = [p for p in partials if p[0] * hertz < 12000]
    return sum(level * np.sin(2 * np.pi * ratio * hertz * t) * np.exp(-t / life) for ratio, level, life in audible)


def band(samples, low, high):
    """Keeps what lies between two frequencies, with gentle slopes."""
    hertz = np.maximum(np.fft.rfftfreq(len(samples), 1 / RATE), 1e-3)
    response = 1 / np.sqrt((1 + (low / hertz) ** 4) * (1 + (hertz / high) ** 6))
    return np.fft.irfft(np.fft.rfft(samples) * response, len(samples))


def noise(seconds, low, high):
    samples = band(random.standard_normal(count(seconds)), low, high)
    return samples / (3 * samples.std())


def edges(samples, attack, release):
    """Fades a sound in and out, so that neither end clicks."""
    t = np.arange(len(samples)) / RATE
    ramp = np.minimum(np.minimum(t / attack, (t[-1] - t) / release), 1)
    return (samples.T * np.sin(ramp * np.pi / 2) ** 2).T


def dying(samples, life):
    return edges(samples * np.exp(-np.arange(len(samples)) / RATE / life), 0.002, 0.01)


def layered(*layers):
    """Adds mono sounds; each layer is (start, samples)."""
    total = np.zeros(max(count(start) + len(samples) for start, samples in layers))
    for start, samples in layers:
        total[count(start):][:len(samples)] += samples
    return total


def in_room(samples, seconds, wet):
    """Adds the reverberation of a room whose highs die first; the result is longer by `seconds`."""
    t = clock(seconds)
    response = sum(noise(seconds, low, high) * level * np.exp(-7 * t / (seconds * life))
                   for low, high, level, life in [(200, 1500, 0.7, 1), (1500, 6000, 1, 0.55)])
    response = edges(response, 0.025, 0.1)
    response *= wet / np.sqrt(np.sum(response ** 2)) / 2
    response[0] = 1
    length = len(samples) + len(response)
    size = 1 << length.bit_length()
    return np.fft.irfft(np.fft.rfft(samples, size) * np.fft.rfft(response, size), size)[:length]
