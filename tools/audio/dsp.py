"""Signals and what is done to them. A signal is an array of samples, or of stereo pairs, at RATE."""

import numpy as np
import soundfile
from scipy import ndimage, signal

RATE = 48000


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of each sample."""
    return np.arange(samples(seconds)) / RATE


def amplitude(level_db):
    return 10 ** (level_db / 20)


def decibels(value):
    return 20 * np.log10(value + 1e-12)


def read(path):
    sound, rate = soundfile.read(path)
    return signal.resample_poly(sound, RATE, rate)


def contour(seconds, *values):
    """A line through evenly spaced values."""
    return np.interp(np.linspace(0, len(values) - 1, samples(seconds)), range(len(values)), values)


def arch(seconds):
    """An envelope that swells and sinks."""
    return np.sin(np.pi * clock(seconds) / seconds) ** 2


def strike(seconds, attack=0.001):
    """An envelope that rises at once and has sunk by 60 dB at its end."""
    t = clock(seconds)
    return np.minimum(t / attack, 1) * amplitude(-60 * t / seconds)


def phase(pitches):
    """The angle of an oscillator, stretched to whole turns so that a steady one loops."""
    turns = np.cumsum(pitches) / RATE
    return 2 * np.pi * turns * max(round(turns[-1]), 1) / turns[-1]


def tone(pitches, harmonics=(1,)):
    angle = phase(pitches)
    return sum(weight * np.sin(number * angle) for number, weight in enumerate(harmonics, 1))


def band(sound, low, high):
    """Filters around a circle, so that steady noise loops. The result has a power of one."""
    hertz = np.maximum(np.fft.rfftfreq(len(sound), 1 / RATE), 1e-3)
    response = 1 / np.sqrt((1 + (low / hertz) ** 4) * (1 + (hertz / high) ** 6))
    filtered = np.fft.irfft(np.fft.rfft(sound) * response, len(sound))
    return filtered / filtered.std()


def high_pass(sound, hertz):
    """Shifts no phase, so the result can be added back to the sound."""
    return signal.sosfiltfilt(signal.butter(1, hertz, "highpass", fs=RATE, output="sos"), sound)


def noise(rng, seconds, low, high):
    return band(rng.standard_normal(samples(seconds)), low, high)


def swept_noise(rng, pitches, width):
    """Noise around a moving pitch; `width` is the band's share of the mean pitch."""
    spread = width * pitches.mean()
    return band(rng.standard_normal(len(pitches)), 1, spread) * np.sin(phase(pitches))


def wobble(rng, seconds, rate):
    """A smooth, looping random curve between 0 and 1 that turns about `rate` times a second."""
    return 0.5 + 0.5 * np.tanh(noise(rng, seconds, rate / 8, rate))


def ring(pitch, seconds, modes):
    """A struck object. Each mode is (ratio to the pitch, weight); higher ones die sooner."""
    t = clock(seconds)
    audible = [(ratio, weight) for ratio, weight in modes if pitch * ratio < 12000]
    return strike(seconds) * sum(
        weight * np.sin(2 * np.pi * pitch * ratio * t) * np.exp(-2 * (ratio - 1) * t / seconds)
        for ratio, weight in audible)


def mix(placed):
    """The sum of (start in seconds, signal) pairs."""
    placed = [(samples(start), sound) for start, sound in placed]
    total = np.zeros(max(start + len(sound) for start, sound in placed))
    for start, sound in placed:
        total[start:start + len(sound)] += sound
    return total


def together(*sounds):
    return mix((0, sound) for sound in sounds)


def fold(sound, seconds):
    """Makes a loop: what rings on past its end is heard over its beginning."""
    loop = np.zeros((samples(seconds),) + sound.shape[1:])
    for start in range(0, len(sound), len(loop)):
        lap = sound[start:start + len(loop)]
        loop[:len(lap)] += lap
    return start_at_rest(loop)


def fade(sound, attack, release):
    t = np.arange(len(sound)) / RATE
    rise = np.minimum(t / attack, 1) if attack else 1
    fall = np.minimum(t[::-1] / release, 1) if release else 1
    return sound * np.sin(rise * np.pi / 2) ** 2 * np.sin(fall * np.pi / 2) ** 2


def power(sound, seconds):
    """The running mean square of a mono signal."""
    return np.abs(ndimage.uniform_filter1d(sound ** 2, samples(seconds), mode="constant"))


def _audible(sound, floor_db):
    level = np.sqrt(power(sound, 0.01))
    return level > level.max() * amplitude(floor_db)


def trim(sound, floor_db):
    """Cuts both ends back to where the sound is within `floor_db` of its loudest moment."""
    heard = np.flatnonzero(_audible(sound, floor_db))
    return fade(sound[heard[0]:heard[-1] + 1], 0.0005, 0.01)


def shorten_pauses(sound, floor_db, seconds):
    """Cuts the middle out of every quiet stretch that is longer than `seconds`."""
    return sound[ndimage.maximum_filter1d(_audible(sound, floor_db), samples(seconds))]


def compress(sound, ratio, range_db):
    """Evens out the moments that are within `range_db` of the loudest."""
    level = decibels(np.sqrt(power(sound, 0.02)))
    excess = np.maximum(level - level.max() + range_db, 0)
    return sound * amplitude(ndimage.uniform_filter1d(excess, samples(0.02)) * (1 / ratio - 1))


def start_at_rest(loop):
    """Turns a loop back by up to 20 ms, to a sample near zero: a codec starts cleanest from there."""
    ending = np.abs(loop[-samples(0.02):])
    return np.roll(loop, len(ending) - ending.reshape(len(ending), -1).sum(axis=1).argmin(), axis=0)


def reverberate(rng, sound, seconds, wet):
    tail = noise(rng, seconds, 200, 3000) * strike(seconds, attack=0.02)
    return together(sound, wet * signal.fftconvolve(sound, tail / np.linalg.norm(tail)))


def loudness(sound):
    """Integrated loudness in LUFS (ITU-R BS.1770). A sound shorter than one block is padded."""
    shelf = [1.53512485958697, -2.69169618940638, 1.19839281085285,
             1, -1.69065929318241, 0.73248077421585]
    high_pass = [1, -2, 1, 1, -1.99004745483398, 0.99007225036621]
    weighted = signal.sosfilt([shelf, high_pass], sound.reshape(len(sound), -1), axis=0)
    block = samples(0.4)
    energy = np.cumsum(np.pad((weighted ** 2).sum(axis=1), (1, max(block - len(sound), 0))))
    blocks = (energy[block:] - energy[:-block])[::block // 4] / block
    blocks = blocks[blocks > 1e-7]
    return 10 * np.log10(blocks[blocks > blocks.mean() / 10].mean()) - 0.691


def limit(sound, ceiling_db):
    """Dips the gain smoothly around each peak that is above the ceiling."""
    window = samples(0.008)
    peaks = np.abs(sound).reshape(len(sound), -1).max(axis=1)
    gain = np.minimum(amplitude(ceiling_db) / (peaks + 1e-12), 1)
    gain = ndimage.minimum_filter1d(gain, window + 1, mode="wrap")
    return (sound.T * ndimage.uniform_filter1d(gain, window, mode="wrap")).T
