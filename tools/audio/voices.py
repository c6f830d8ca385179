"""Speaks script.txt with the best female voice that Debian has for each language."""

import tempfile
from functools import partial

from scipy import signal

import dsp
from clip import VOICE_LUFS, Clip, entries, run, variant_suffix

SILENCE_DB = -42
RUMBLE_HZ = 90

# Every voice is set a little slower and higher than its own, as one speaks to a small child.


def festival(text, wave):
    manner = """(set! hts_engine_params (append hts_engine_params '(("-r" 0.92) ("-fm" 2.0))))"""
    run("text2wave", "-eval", "(voice_cmu_us_slt_arctic_hts)", "-eval", manner, "-o", wave, stdin=text)


def pico(locale, text, wave):
    marked = f'<volume level="60"><speed level="92"><pitch level="112">{text}</pitch></speed></volume>'
    run("pico2wave", "--lang", locale, "--wave", wave, marked)


def rhvoice(voice, text, wave):
    run("RHVoice-test", "--profile", voice, "--quality", "max", "--rate", 92, "--pitch", 108,
        "--volume", 60, "--output", wave, stdin=text)


SPEAKERS = {
    "en": festival,
    "ru": partial(rhvoice, "elena"),
    "de": partial(pico, "de-DE"),
    "es": partial(pico, "es-ES"),
    "ua": partial(rhvoice, "natalia"),
}


def speak(language, text):
    with tempfile.NamedTemporaryFile(suffix=".wav") as wave:
        SPEAKERS[language](text, wave.name)
        speech = dsp.read(wave.name)
    high_pass = signal.butter(2, RUMBLE_HZ, "highpass", fs=dsp.RATE, output="sos")
    # Levels wait for the voice, so silence at its ends would be felt as a stall.
    return dsp.trim(signal.sosfilt(high_pass, speech), SILENCE_DB)


def clips():
    for prompt, lines in entries("script.txt"):
        for language in SPEAKERS:
            texts = [line.split(maxsplit=1)[1] for line in lines if line.split()[0] == language]
            for index, text in enumerate(texts):
                name = f"Voice/{language}/{prompt}{variant_suffix(index, len(texts))}-{language}"
                yield Clip(name, text, ("voices",), partial(speak, language, text), VOICE_LUFS, kbps=32)
