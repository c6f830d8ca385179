"""Speaks script.txt with the best female voice that Debian has for each language."""

import tempfile
from functools import partial

import dsp
from clip import VOICE_LUFS, Clip, entries, run, variant_suffix

SILENCE_DB = -42
RUMBLE_HZ = 130
CONSONANTS_HZ = 1500
LONGEST_PAUSE_SECONDS = 0.32


def brighten(speech):
    """Lifts a dull voice's consonants, so that they carry over the music on a small speaker."""
    return speech + 0.6 * dsp.high_pass(speech, CONSONANTS_HZ)


def festival(text, wave):
    pace = """(set! hts_engine_params (append hts_engine_params '(("-r" 0.92))))"""
    run("text2wave", "-eval", "(voice_cmu_us_slt_arctic_hts)", "-eval", pace, "-o", wave, stdin=text)
    return brighten(dsp.read(wave))


def pico(locale, text, wave):
    marked = f'<volume level="60"><speed level="92"><pitch level="112">{text}</pitch></speed></volume>'
    run("pico2wave", "--lang", locale, "--wave", wave, marked)
    return brighten(dsp.read(wave))


def rhvoice(voice, text, wave):
    run("RHVoice-test", "--profile", voice, "--quality", "max", "--rate", 92, "--pitch", 108,
        "--volume", 60, "--output", wave, stdin=text)
    return dsp.read(wave)


# Each is set a little slower than its own pace and, where it can be, higher: as one talks to a child.
SPEAKERS = {
    "en": festival,
    "ru": partial(rhvoice, "elena"),
    "de": partial(pico, "de-DE"),
    "es": partial(pico, "es-ES"),
    "ua": partial(rhvoice, "natalia"),
}


def speak(language, text):
    with tempfile.NamedTemporaryFile(suffix=".wav") as wave:
        speech = dsp.high_pass(SPEAKERS[language](text, wave.name), RUMBLE_HZ)
    # Levels wait for the voice, so silence in it would be felt as a stall.
    speech = dsp.shorten_pauses(dsp.trim(speech, SILENCE_DB), SILENCE_DB, LONGEST_PAUSE_SECONDS)
    return dsp.compress(speech, ratio=2, range_db=9)


def clips():
    for prompt, lines in entries("script.txt"):
        for language in SPEAKERS:
            texts = [line.split(maxsplit=1)[1] for line in lines if line.split()[0] == language]
            for index, text in enumerate(texts):
                name = f"Voice/{language}/{prompt}{variant_suffix(index, len(texts))}-{language}"
                yield Clip(name, text, ("voices",), partial(speak, language, text), VOICE_LUFS, kbps=32)
