#!/usr/bin/env python3
"""Regenerates every built-in picture under artwork/ from the drawing sources
in this folder:  python3 tools/artwork/build.py

The drawing modules hand over the base drawings; turned views, the other
sides of per-side pieces and second positions are made here by exact turns.
Every picture is checked against the catalogue before anything is written.
"""

import importlib
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from bmpfile import encode  # noqa: E402
from canvas import VGA16, K, S, G, B, W  # noqa: E402
from catalogue import CATALOGUE, TURNS, KEY_BOTTOM_LEFT  # noqa: E402
import cursors  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
ARTWORK = os.path.join(ROOT, 'artwork')

# Modules with a pictures() function returning {name: Canvas} of base drawings.
PICTURE_MODULES = ['tiles', 'monsters', 'furniture', 'pieces', 'sections']
# Modules with a files() function returning {relative path under artwork/: bytes}
# for the window artwork (thumbnails, glyphs, icon, logo).
FILE_MODULES = ['windowart']


def load_modules(names, function):
    for name in names:
        try:
            module = importlib.import_module(name)
        except ModuleNotFoundError as e:
            if e.name != name:
                raise
            print(f'note: drawing module {name}.py not there yet', file=sys.stderr)
            continue
        yield name, getattr(module, function)()


def all_pictures():
    pictures = {}
    for module, drawn in load_modules(PICTURE_MODULES, 'pictures'):
        for name, canvas in drawn.items():
            if name not in CATALOGUE or name in TURNS or name in pictures:
                raise SystemExit(f'{module}: {name} is not a base drawing of the catalogue')
            pictures[name] = canvas
    for name, (source, turns) in TURNS.items():
        if source in pictures:
            pictures[name] = pictures[source].rotated(turns)
    return pictures


def check(pictures):
    problems = []
    missing = sorted(set(CATALOGUE) - set(pictures))
    if missing:
        problems.append(f'missing: {" ".join(missing)}')
    for name, canvas in pictures.items():
        w, h, key = CATALOGUE[name]
        if (canvas.width, canvas.height) != (w, h):
            problems.append(f'{name}: {canvas.width} x {canvas.height}, expected {w} x {h}')
            continue
        colours = canvas.colours()
        if not colours <= {K, S, G, B, W}:
            problems.append(f'{name}: colours outside the five')
        if (B in colours) != key:
            problems.append(f'{name}: key blue {"missing" if key else "not allowed"}')
        if name in KEY_BOTTOM_LEFT and canvas.get(0, h - 1) != B:
            problems.append(f'{name}: bottom-left pixel must be key blue')
    seen = {}
    for name, canvas in sorted(pictures.items()):
        other = seen.setdefault(canvas, name)
        if other != name:
            problems.append(f'{name} is drawn exactly like {other}')
    return problems


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(data)


def main():
    pictures = all_pictures()
    problems = check(pictures)
    for p in problems:
        print('problem:', p, file=sys.stderr)

    folder = os.path.join(ARTWORK, 'pictures')
    os.makedirs(folder, exist_ok=True)
    for old in os.listdir(folder):
        if old.endswith('.bmp') and old[:-4] not in pictures:
            os.remove(os.path.join(folder, old))
    for name, canvas in pictures.items():
        write(os.path.join(folder, name + '.bmp'), encode(canvas.width, canvas.px, 4, VGA16))
    for filename, data in cursors.files().items():
        write(os.path.join(ARTWORK, 'cursors', filename), data)
    for _, files in load_modules(FILE_MODULES, 'files'):
        for relative, data in files.items():
            write(os.path.join(ARTWORK, relative), data)
    print(f'{len(pictures)} pictures written to {os.path.relpath(folder, ROOT)}')
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
