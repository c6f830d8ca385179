"""A clip that the game can ask for, and how a signal becomes its file."""

import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

import numpy as np
import soundfile

import dsp

SOURCES = Path(__file__).resolve().parent
AUDIO = SOURCES.parents[1] / "content" / "Audio"

VOICE_LUFS = -16
SOUND_LUFS = -20
MUSIC_LUFS = -26
CEILING_DB = -3  # Leaves the codec room to overshoot.
MOST_LIMITING_DB = 4  # A click that needs more stays quieter rather than lose its shape.


@dataclass(frozen=True)
class Clip:
    name: str  # The path under content/Audio, without the extension.
    source: str  # The text that it is made from.
    code: tuple[str, ...]  # The modules that decide how that text sounds.
    synthesise: Callable[[], np.ndarray]
    lufs: float
    kbps: int
    loops: bool = False

    @property
    def file(self):
        return AUDIO / f"{self.name}.opus"

    def render(self):
        self.file.parent.mkdir(parents=True, exist_ok=True)
        with tempfile.NamedTemporaryFile(suffix=".wav") as wave:
            soundfile.write(wave.name, master(self.synthesise(), self.lufs), dsp.RATE, "PCM_24")
            # A fixed serial number makes the same sound the same file.
            run("opusenc", "--serial", 1, "--padding", 0, "--bitrate", self.kbps, wave.name, self.file)


def master(sound, lufs):
    headroom = CEILING_DB + MOST_LIMITING_DB - dsp.decibels(np.abs(sound).max())
    return dsp.limit(sound * dsp.amplitude(min(lufs - dsp.loudness(sound), headroom)), CEILING_DB)


def variant_suffix(index, count):
    return f"_{index}" if count > 1 else ""


def entries(table):
    """The (heading, indented lines) of a table, without its comments."""
    found = []
    for line in (SOURCES / table).read_text(encoding="utf-8").splitlines():
        if line.startswith(" "):
            found[-1][1].append(line.strip())
        elif line and not line.startswith("#"):
            found.append((line, []))
    return found


def run(*command, stdin=""):
    """Runs a tool and returns what it printed."""
    done = subprocess.run([str(word) for word in command], input=stdin, encoding="utf-8",
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, check=False)
    if done.returncode:
        raise RuntimeError(f"{command[0]} failed: {done.stdout}")
    return done.stdout
