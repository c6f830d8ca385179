"""The things that sounds are made of. sounds.txt names these functions and sets their arguments.

Pitches are in hertz and times in seconds. A recipe's own level does not matter: each layer is
levelled before it is mixed. Those that are called steady end as they begin, so they can loop.
"""

import numpy as np

import music
from dsp import (RATE, arch, band, clock, contour, fade, mix, noise, phase, reverberate, ring, samples,
                 strike, swept_noise, together, tone, wobble)

# The ringing modes of materials: (ratio to the lowest, weight).
WOOD = ((1, 1), (2.57, 0.5), (4.2, 0.25))
PLASTIC = ((1, 1), (1.6, 0.7), (2.9, 0.4))
GLASS = ((1, 1), (2.32, 0.5), (4.25, 0.2))
METAL = ((1, 1), (1.51, 0.7), (2.14, 0.6), (2.83, 0.35), (3.6, 0.2))

# The first three formants of a small child's vowels; "m" is a closed mouth.
VOWELS = {"a": (1000, 1600, 3300), "e": (650, 2500, 3500), "i": (450, 3000, 3700),
          "o": (620, 1050, 3200), "u": (430, 950, 3100), "m": (320, 480, 1300)}

# General MIDI programs.
INSTRUMENTS = {"celesta": 8, "glockenspiel": 9, "musicbox": 10, "vibraphone": 11, "marimba": 12,
               "xylophone": 13, "pizzicato": 45, "harp": 46,
               "trumpet": 56, "bassoon": 70, "clarinet": 71, "calliope": 82,
               "kalimba": 108, "steeldrum": 114}


def _scatter(rng, seconds, count, grain):
    """Grains of uneven strength at random moments."""
    return mix((start, grain() * rng.uniform(0.25, 1)) for start in rng.uniform(0, seconds, count))


def _near(rng, value, octaves):
    return value * 2 ** rng.uniform(-octaves, octaves)


def _burst(rng, seconds, low, high):
    return noise(rng, seconds, low, high) * strike(seconds)


# Things that are struck.


def knock(rng, pitch=600, seconds=0.16):
    """Wood on wood."""
    return together(ring(pitch, seconds, WOOD), 0.2 * _burst(rng, 0.02, pitch, 4000))


def click(rng, pitch=1300):
    """A plastic button or catch."""
    return together(ring(pitch, 0.06, PLASTIC), 0.3 * _burst(rng, 0.012, 1000, 5000))


def thud(rng, pitch=190, seconds=0.22):
    """Something soft that lands."""
    body = tone(contour(seconds, 1.5 * pitch, pitch, 0.85 * pitch, 0.8 * pitch), (1, 0.35, 0.12))
    return together(body * strike(seconds, 0.004), 0.3 * _burst(rng, 0.08, 200, 1100))


def glass(rng, pitch=1500, seconds=0.9):
    return together(ring(pitch, seconds, GLASS), 0.4 * ring(pitch + 6, seconds, GLASS),
                    0.15 * _burst(rng, 0.01, 2000, 6000))


def metal(rng, pitch=900, seconds=0.35):
    return together(ring(pitch, seconds, METAL), 0.25 * _burst(rng, 0.015, 1500, 6000))


def coin(rng, pitch=2300):
    """A coin that lands and settles."""
    return mix((0.33 * (1 - 0.66 ** hop), 0.7 ** hop * metal(rng, _near(rng, pitch, 0.01), 0.45))
               for hop in range(6))


def bounce(rng, pitch=240, hops=5):
    """A rubber ball."""
    return mix((0.8 * (1 - 0.72 ** hop),
                0.7 ** hop * together(thud(rng, pitch, 0.16), 0.25 * ring(pitch * 3.1, 0.2, GLASS)))
               for hop in range(hops))


def rattle(rng, seconds=0.5, count=40, pitch=1800):
    """Many small hard things: sweets, sprinkles, blocks."""
    return _scatter(rng, seconds, count, lambda: click(rng, _near(rng, pitch, 0.5)))


def jingle(rng, seconds=0.4, count=10, pitch=1600):
    """Loose metal: a trolley's basket, curtain rings, a bracelet."""
    return _scatter(rng, seconds, count, lambda: metal(rng, _near(rng, pitch, 0.4), 0.18))


def ticks(rng, seconds=0.5, rate=20, pitch=1200, rise=1.0):
    """A ratchet or a row of rail joints, in tick and tock. Steady unless it rises."""
    count = round(seconds * rate)
    return mix((tick * seconds / count,
                rng.uniform(0.7, 1) * knock(rng, pitch * rise ** (tick / count) * (1, 0.84)[tick % 2], 0.06))
               for tick in range(count))


def chop(rng, pitch=420):
    """A knife through something soft, down to the board."""
    return mix([(0, 0.25 * noise(rng, 0.09, 1500, 5000) * arch(0.09)), (0.07, knock(rng, pitch, 0.18)),
                (0.07, 0.6 * thud(rng, pitch / 2, 0.12))])


def footstep(rng, pitch=330):
    """Heel, then toe."""
    return mix([(0, thud(rng, pitch, 0.09)), (rng.uniform(0.03, 0.055), 0.4 * knock(rng, pitch * 2.1, 0.06))])


def bang(rng, pitch=300, seconds=0.25):
    """A balloon that bursts."""
    return together(_burst(rng, seconds * 0.6, pitch * 1.5, pitch * 11), 1.5 * thud(rng, pitch, seconds))


# Things that rub, and moving air.


def paper(rng, seconds=0.35, pitch=2400):
    """Crackles over a rustle."""
    crackles = _scatter(rng, seconds, round(110 * seconds),
                        lambda: _burst(rng, 0.014, _near(rng, pitch / 2, 0.7), pitch * 1.6))
    rustle = noise(rng, seconds, pitch / 3, pitch * 1.6) * wobble(rng, seconds, 25) * arch(seconds)
    return fade(together(crackles, 0.35 * rustle), 0.01, seconds / 2)


def cloth(rng, seconds=0.3, pitch=1100):
    return noise(rng, seconds, pitch / 3, pitch * 2) * (0.25 + wobble(rng, seconds, 18)) * arch(seconds)


def crunch(rng, seconds=0.14, pitch=1500):
    """A bite of crust, or a foot in grass."""
    grains = _scatter(rng, seconds, 45, lambda: _burst(rng, 0.02, _near(rng, pitch / 2, 1), pitch * 2.2))
    return fade(grains, 0.004, seconds)


def whoosh(rng, seconds=0.35, start=500, end=1500):
    return swept_noise(rng, contour(seconds, start, end), 0.45) * arch(seconds)


def zipper(rng, seconds=0.25, start=90, end=220, pitch=2400):
    """Teeth or glue letting go at a changing rate: a zip, a sticker, a printer."""
    teeth = np.exp(-0.7 * (phase(contour(seconds, start, end)) % (2 * np.pi)))
    return fade(noise(rng, seconds, pitch / 2, pitch * 1.6) * teeth, 0.02, 0.04)


def creak(rng, seconds=0.35, start=45, end=90, pitch=650):
    """A hinge: wood that sticks and slips."""
    turns = phase(contour(seconds, start, end) * (0.85 + 0.3 * wobble(rng, seconds, 20))) // (2 * np.pi)
    slips = np.diff(turns, prepend=0)
    return np.convolve(slips * arch(seconds), ring(pitch, 0.04, WOOD))


def air(rng, seconds, low=150, high=900, gusts=0.5):
    """Steady wind, ventilation or rushing water, which swells `gusts` times a second."""
    return noise(rng, seconds, low, high) * (0.4 + wobble(rng, seconds, gusts))


def wheels(rng, seconds=0.8, rate=9, pitch=350):
    """Something that rolls. Steady."""
    turning = 0.75 + 0.25 * tone(contour(seconds, rate, rate))
    return noise(rng, seconds, pitch / 2.5, pitch * 1.8) * turning


def motor(rng, seconds, start=110, end=None, putter=0.2):
    """A small engine; `putter` is how much it chugs. Steady unless it is given an end pitch."""
    pitches = contour(seconds, start, end or start) * (0.99 + 0.02 * wobble(rng, seconds, 5))
    hum = tone(pitches, (0.6, 1, 0.7, 0.55, 0.3, 0.25, 0.12, 0.1, 0.05))
    return (hum + 0.2 * noise(rng, seconds, 300, 1600)) * (1 + putter * tone(pitches / 6))


# Toy noises.


def pop(_rng, pitch=500, rise=2.2):
    return tone(contour(0.12, pitch, pitch * rise, pitch * rise), (1, 0.12)) * strike(0.12, 0.003)


def boing(_rng, pitch=260, seconds=0.5, rise=1.5):
    """A spring."""
    t = clock(seconds)
    twang = 1 + 0.22 * np.sin(2 * np.pi * 15 * t) * np.exp(-3 * t / seconds)
    pitches = contour(seconds, pitch, pitch * rise) * twang
    return tone(pitches, (1, 0.45, 0.25, 0.1)) * strike(seconds, 0.006) ** 0.6 * contour(seconds, 1, 1, 0)


def whistle(rng, start=500, end=1100, seconds=0.3):
    """A slide whistle."""
    pitches = np.geomspace(start, end, samples(seconds)) * (1 + 0.012 * tone(contour(seconds, 7, 7)))
    return fade(tone(pitches, (1, 0.08, 0.05)) + 0.07 * swept_noise(rng, pitches, 0.3), 0.03, seconds / 2)


def squeak(rng, pitch=1000, seconds=0.16):
    """A rubber toy."""
    pitches = pitch * contour(seconds, 0.75, 1.1, 1.2, 0.95) * (0.98 + 0.04 * wobble(rng, seconds, 60))
    return tone(pitches, (1, 0.5, 0.25, 0.08)) * np.sqrt(arch(seconds))


def beep(_rng, pitch=1320, seconds=0.12):
    return fade(tone(contour(seconds, pitch, pitch), (1, 0, 0.08)), 0.006, 0.04)


def sparkle(rng, seconds=0.5, pitch=1568, count=8):
    """Tiny bells that climb a pentatonic scale."""
    scale = (0, 2, 5, 7, 9)
    steps = [12 * (note // len(scale)) + scale[note % len(scale)] for note in range(count)]
    return mix((note * seconds / count, rng.uniform(0.5, 1) * ring(pitch * 2 ** (step / 12), 0.45, GLASS[:2]))
               for note, step in enumerate(steps))


def play(_rng, on, notes, step=0.09, ring_out=0.5):
    """A phrase in ABC on an instrument of the sound font; a plain note lasts `step`."""
    sound, seconds = music.perform(f"X:1\nM:none\nL:1/4\nQ:1/4={round(60 / step)}\nK:C\n"
                                   f"%%MIDI program {INSTRUMENTS[on]}\n%%MIDI beat 95 95 95 1\n{notes}\n")
    mellow = band(sound.mean(axis=1), 60, 3200)
    return fade(mellow[:samples(seconds + ring_out)], 0, ring_out)


# Water and food.


def drip(_rng, pitch=700):
    """One bubble: the smaller, the higher and shorter."""
    seconds = 0.02 + 70 / pitch
    return tone(contour(seconds, pitch, 1.9 * pitch)) * strike(seconds, 0.002)


def bubbles(rng, seconds=0.5, count=12, pitch=700):
    return _scatter(rng, seconds, count, lambda: drip(rng, _near(rng, pitch, 0.8)))


def splash(rng, seconds=0.6, pitch=350):
    spray = noise(rng, seconds, 600, 4200) * (0.4 + wobble(rng, seconds, 45)) * strike(seconds, 0.02) ** 0.7
    return together(0.45 * fade(spray, 0, seconds / 3), drip(rng, pitch),
                    0.35 * fade(bubbles(rng, seconds, 30, pitch * 3.5), 0, seconds))


def squish(rng, seconds=0.2, start=1100, end=400):
    """Dough, cream or meat."""
    wet = swept_noise(rng, contour(seconds, start, end), 0.25) * wobble(rng, seconds, 70) ** 2
    return together(fade(wet, 0.01, seconds / 2), 0.3 * bubbles(rng, seconds * 0.7, 5, start))


def slurp(rng, seconds=0.5, start=700, end=1500):
    """Air and drink in a straw."""
    gurgle = swept_noise(rng, contour(seconds, start, end), 0.12) * wobble(rng, seconds, 55) ** 3
    return together(fade(gurgle, 0.05, 0.1), 0.5 * bubbles(rng, seconds * 0.85, 16, start))


def gulp(_rng, pitch=260):
    return tone(pitch * contour(0.15, 1.5, 0.8, 1, 2), (1, 0.4, 0.15)) * arch(0.15)


# Creatures.


def _syllable(rng, vowel, pitches, breath):
    """A sung vowel that starts with `breath` seconds of "h"."""
    seconds = len(pitches) / RATE
    pitches = pitches * (0.988 + 0.024 * wobble(rng, seconds, 40))
    angle = phase(pitches)
    formants = list(zip(VOWELS[vowel], (1, 0.6, 0.25)))
    voiced = sum(np.sin(number * angle) / number ** 0.7 * weight / (1 + ((number * pitches - centre) / 170) ** 2)
                 for number in range(1, 12) for centre, weight in formants)
    voiced = fade(voiced / voiced.std(), 0.015, seconds * 0.6)
    whole = seconds + breath
    whisper = sum(weight * swept_noise(rng, contour(whole, centre, centre), 0.12) for centre, weight in formants)
    return mix([(0, (0.22 if breath else 0.03) * whisper * arch(whole)), (breath, voiced)])


def giggle(rng, pitch=520, vowel="i", count=5, gap=0.135):
    """Hee-hee-hee: syllables that leap up, then tumble down and tire."""
    heights = np.concatenate([[1], np.linspace(1.2, 0.9, count - 1)])
    return mix((beat * gap * (1 + 0.015 * beat),
                0.88 ** beat * _syllable(rng, vowel, pitch * height * contour(gap * 0.7, 1, 1.08, 0.88), 0.035))
               for beat, height in enumerate(heights))


def say(rng, vowel="m", pitch=330, seconds=0.45, end=0.85):
    """One contented or surprised syllable: "mm", "ah", "oh"."""
    return _syllable(rng, vowel, pitch * contour(seconds, 0.92, 1.2, 1.1, end), 0)


def crowd(rng, seconds, phrases=60, pitch=200):
    """People who talk far away in a large hall."""
    def phrase():
        voice = _near(rng, pitch, 0.5)
        return mix((beat * 0.19 + rng.uniform(0, 0.05),
                    _syllable(rng, rng.choice(list("aoum")), _near(rng, voice, 0.15) * contour(0.17, 1.05, 0.95), 0.03))
                   for beat in range(rng.integers(3, 9)))
    return reverberate(rng, _scatter(rng, seconds, phrases, phrase), 2.2, wet=4)


def birds(rng, seconds, songs=10, pitch=3000):
    def song():
        voice, length = _near(rng, pitch, 0.3), rng.uniform(0.05, 0.13)
        shape = rng.uniform(0.75, 1.25, 4)
        return mix((note * length * 1.5, tone(_near(rng, voice, 0.06) * contour(length, *shape), (1, 0.05)) * arch(length))
                   for note in range(rng.integers(2, 7)))
    return reverberate(rng, _scatter(rng, seconds, songs, song), 0.9, wet=0.35)


def gulls(rng, seconds, calls=3):
    def call():
        voice = _near(rng, 1150, 0.15)
        cry = tone(voice * contour(0.3, 0.8, 1.25, 1.1, 0.95, 0.75), (0.7, 1, 0.4, 0.15)) * arch(0.3)
        return mix((0.36 * repeat, 0.75 ** repeat * cry) for repeat in range(rng.integers(2, 5)))
    return reverberate(rng, _scatter(rng, seconds, calls, call), 1.2, wet=0.6)


def surf(rng, seconds, waves=6):
    """Waves that roll in, break and hiss away."""
    def wave(length):
        roll = noise(rng, length, 120, 700) * contour(length, 0, 0.5, 1, 0.4, 0.15, 0.05, 0)
        return roll + 0.45 * noise(rng, length, 900, 3800) * contour(length, 0, 0.05, 0.8, 1, 0.5, 0.2, 0)
    return mix(((index + rng.uniform(0, 0.2)) * seconds / waves, wave(rng.uniform(1.2, 1.6) * seconds / waves))
               for index in range(waves))
