"""Mixes the sounds of sounds.txt and the ambiences of ambiences.txt from recipes."""

import zlib
from functools import partial

import numpy as np

import dsp
import recipes
from clip import MUSIC_LUFS, SOUND_LUFS, Clip, entries, variant_suffix

CODE = ("sounds", "recipes", "music")
SILENCE_DB = -50


def parse_value(text):
    for kind in (int, float):
        try:
            return kind(text)
        except ValueError:
            pass
    return text


def parse(line, variant=0):
    """Reads `name key=value ...`, taking the variant's own of values written `a|b|c`."""
    name, *settings = line.split()
    pairs = (setting.split("=", 1) for setting in settings)
    return name, {key: parse_value(value.split("|")[variant] if "|" in value else value) for key, value in pairs}


def layer(rng, recipe, at=0, gain=0, attack=0, release=0, **arguments):
    """A recipe at each of its moments, levelled so that `gain` is relative to the other layers."""
    def once():
        sound = dsp.fade(getattr(recipes, recipe)(rng, **arguments), attack, release)
        return sound * dsp.amplitude(gain) / np.sqrt(dsp.power(sound, 0.05).max())
    return dsp.mix((float(start), once()) for start in str(at).split(","))


def synthesise(seed, layers, loop):
    rng = np.random.default_rng(zlib.crc32(seed.encode()))
    sound = dsp.together(*(layer(rng, recipe, **arguments) for recipe, arguments in layers))
    return dsp.fold(sound, loop) if loop else dsp.trim(sound, SILENCE_DB)


def synthesise_stereo(seed, layers, loop):
    """Two takes, each leaning to one side."""
    takes = np.stack([synthesise(seed + side, layers, loop) for side in ("left", "right")], axis=1)
    return takes @ [[1, 0.4], [0.4, 1]]


def table(file, folder, make, lufs, kbps):
    for heading, lines in entries(file):
        identifier, options = parse(heading)
        count, loop = options.get("variants", 1), options.get("loop", 0)
        for index in range(count):
            name = f"{folder}/{identifier}{variant_suffix(index, count)}"
            layers = [parse(line, index) for line in lines]
            yield Clip(name, f"{options} {layers}", CODE, partial(make, name, layers, loop),
                       lufs + options.get("gain", 0), kbps, loops=bool(loop))


def clips():
    yield from table("sounds.txt", "Sound", synthesise, SOUND_LUFS, kbps=64)
    yield from table("ambiences.txt", "Music", synthesise_stereo, MUSIC_LUFS, kbps=56)
