"""Plays the tunes in tunes/, and the sounds' short phrases, on the General MIDI sound font."""

import re
import tempfile
from fractions import Fraction
from functools import partial
from pathlib import Path

import mido

import dsp
from clip import MUSIC_LUFS, SOURCES, Clip, run

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RING_OUT_SECONDS = 3


def perform(abc):
    """Returns the stereo sound, rung out, and the written length in seconds."""
    with tempfile.TemporaryDirectory() as folder:
        score, midi, wave = (Path(folder, name) for name in ("tune.abc", "tune.mid", "tune.wav"))
        score.write_text(abc)
        complaints = run("abc2midi", score, "-o", midi)
        if re.search("Error|Warning", complaints):
            raise ValueError(f"{complaints}\n{abc}")

        # The synthesiser stops with the last message, so a late one lets the last notes ring.
        song = mido.MidiFile(midi)
        seconds = song.length
        tempo = next(message.tempo for message in song if message.type == "set_tempo")
        ticks = round(mido.second2tick(seconds + RING_OUT_SECONDS, song.ticks_per_beat, tempo))
        song.type = 1
        song.add_track().append(mido.Message("note_off", time=ticks))
        song.save(midi)

        run("fluidsynth", "-ni", "-r", dsp.RATE, "-O", "float", "-F", wave, "--chorus", 0,
            "-o", "synth.dynamic-sample-loading=1", SOUND_FONT, midi)
        return dsp.read(wave), seconds


def bar_seconds(abc):
    metre = Fraction(re.search(r"^M:(.+)$", abc, re.MULTILINE)[1])
    beat, per_minute = re.search(r"^Q:(.+)=(\d+)$", abc, re.MULTILINE).groups()
    return float(metre / Fraction(beat) * 60 / int(per_minute))


def play_as_loop(abc):
    sound, seconds = perform(abc)
    bar = bar_seconds(abc)
    return dsp.fold(sound, round(seconds / bar) * bar)


def clips():
    for tune in sorted((SOURCES / "tunes").glob("*.abc")):
        abc = tune.read_text()
        yield Clip(f"Music/{tune.stem}", abc, ("music",), partial(play_as_loop, abc), MUSIC_LUFS,
                   kbps=80, loops=True)
