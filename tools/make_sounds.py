#!/usr/bin/python3
"""Synthesises the game's music and effects into content/sounds/.

    tools/make_sounds.py [NAME...]      every sound, or only the named ones

Needs python3-numpy and sox. The same script always gives the same files.
"""

import subprocess
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from sounds import effects, music, signal

OUTPUT = Path(__file__).resolve().parent.parent / "content" / "sounds"
OGG_QUALITY = 3


def encode(samples, path):
    """Writes mono (n) or stereo (n x 2) samples as Ogg Vorbis."""
    path.parent.mkdir(parents=True, exist_ok=True)
    raw = ["-t", "f32", "-r", str(signal.RATE), "-c", str(samples.ndim), "-"]
    ogg = ["-C", str(OGG_QUALITY), "--comment", "", str(path)]
    subprocess.run(["sox", "-R", *raw, *ogg], input=samples.astype("<f4").tobytes(), check=True)


def main(names):
    sounds = {name: ("music", make) for name, make in music.PIECES.items()}
    sounds |= {name: ("effects", make) for name, make in effects.EFFECTS.items()}
    if unknown := set(names) - set(sounds):
        sys.exit(f"no such sound: {', '.join(sorted(unknown))}")
    for name in names or sounds:
        folder, make = sounds[name]
        signal.seed(name)
        samples = make()
        encode(samples, OUTPUT / folder / f"{name}.ogg")
        print(f"{folder}/{name}.ogg  {len(samples) / signal.RATE:.2f} s")


if __name__ == "__main__":
    main(sys.argv[1:])
