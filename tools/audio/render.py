"""Renders the clips whose sources changed since rendered.txt was written."""

import argparse
import hashlib
import multiprocessing

import music
import sounds
import voices
from clip import SOURCES

LEDGER = SOURCES / "rendered.txt"
LEDGER_HEADING = "# Written by render: each clip, a digest of its sources and a digest of its file.\n"


def all_clips():
    return [*music.clips(), *sounds.clips(), *voices.clips()]


def digest(data):
    return hashlib.sha256(data).hexdigest()[:8]


def source_digest(clip):
    code = b"".join((SOURCES / f"{module}.py").read_bytes() for module in ("clip", "dsp", *clip.code))
    return digest(clip.source.encode() + code)


def render(clip):
    try:
        clip.render()
    except Exception as error:
        raise RuntimeError(f"cannot render {clip.name}") from error
    return clip.name, (source_digest(clip), digest(clip.file.read_bytes()))


def is_stale(clip, ledger):
    """A file that this program did not write is somebody's recording, and is never stale."""
    if not clip.file.exists():
        return True
    source, file = ledger.get(clip.name, (None, None))
    return file == digest(clip.file.read_bytes()) and source != source_digest(clip)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--jobs", type=int, default=3, help="clips to render at once")
    jobs = parser.parse_args().jobs

    clips = all_clips()
    rows = (line.split() for line in LEDGER.read_text().splitlines()[1:])
    ledger = {name: (source, file) for name, source, file in rows}
    stale = [clip for clip in clips if is_stale(clip, ledger)]
    try:
        with multiprocessing.Pool(jobs) as pool:
            # An error is raised only after the other clips are written, so all of them get noted.
            pending = [pool.apply_async(render, [clip], callback=lambda row: ledger.update([row])) for clip in stale]
            pool.close()
            pool.join()
            for result in pending:
                result.get()
    finally:
        names = sorted(clip.name for clip in clips if clip.name in ledger)
        LEDGER.write_text(LEDGER_HEADING + "".join(f"{name} {' '.join(ledger[name])}\n" for name in names))
    print(f"rendered {len(stale)} of {len(clips)} clips")


if __name__ == "__main__":
    main()
