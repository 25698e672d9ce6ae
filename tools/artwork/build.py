#!/usr/bin/env python3
"""Checks the built-in pictures under artwork/ against artwork/catalogue.txt
and makes the turned views from the pictures they turn:

    python3 tools/artwork/build.py           check, then write the turned views
    python3 tools/artwork/build.py --check   check only, the turned views as well

The committed picture files are the source: every picture the catalogue does
not mark as turned, the palette's drawn thumbnails, the cursors, glyphs, icon
and logo are edited in a pixel editor and kept as they are saved. A turned
view is its source picture turned by exact quarter turns, and is written here
only; the checks say where one differs. Nothing is written while any check
fails, and the exit status is 1 then.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from bmpfile import decode, encode  # noqa: E402
from catalogue import CATALOGUE, KEY_BOTTOM_LEFT, THUMBNAILS, TURNS  # noqa: E402

ARTWORK = os.path.normpath(os.path.join(HERE, '..', '..', 'artwork'))

VGA16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
# The five colours a piece may use: black, silver, grey, key blue, white.
FIVE = {0, 7, 8, 12, 15}
KEY_BLUE = 12


def turned(rows, quarter_turns):
    """The picture turned clockwise: each turn makes the left column the top row."""
    for _ in range(quarter_turns):
        rows = [list(column) for column in zip(*reversed(rows))]
    return rows


def read(relative, problems):
    """(width, height, palette, rows) of a 4-bit picture stored exactly as
    encode() writes it, or None with the reason added to the problems."""
    path = os.path.join(ARTWORK, relative)
    try:
        with open(path, 'rb') as f:
            blob = f.read()
        width, height, bpp, palette, rows = decode(blob)
    except (OSError, ValueError, IndexError) as e:
        problems.append(f'{relative}: cannot be read ({e})')
        return None
    if bpp != 4 or encode(width, rows, 4, palette) != blob:
        problems.append(f'{relative}: not stored as an uncompressed 4-bit bitmap with the plain '
                        'header (resolution, colours used and important colours 0)')
        return None
    return width, height, palette, rows


def check_piece(name, picture, problems):
    width, height, palette, rows = picture
    w, h, key = CATALOGUE[name]
    if (width, height) != (w, h):
        problems.append(f'{name}: {width} x {height}, the catalogue says {w} x {h}')
        return
    if palette != VGA16:
        problems.append(f'{name}: the colour table is not the standard 16-colour one')
    colours = {v for row in rows for v in row}
    if not colours <= FIVE:
        problems.append(f'{name}: colours outside black, silver, grey, key blue and white')
    if (KEY_BLUE in colours) != key:
        problems.append(f'{name}: key blue {"missing" if key else "not allowed"}')
    if name in KEY_BOTTOM_LEFT and rows[-1][0] != KEY_BLUE:
        problems.append(f'{name}: the bottom-left pixel must be key blue')


def pieces(check_only, problems):
    """Every piece picture by name as rows; the turned views made from their sources."""
    drawn = {}
    for name in CATALOGUE:
        if name not in TURNS:
            picture = read(f'pictures/{name}.bmp', problems)
            if picture:
                check_piece(name, picture, problems)
                drawn[name] = picture[3]
    made = {name: turned(drawn[source], turns) for name, (source, turns) in TURNS.items() if source in drawn}
    if check_only:
        for name, rows in made.items():
            stored = read(f'pictures/{name}.bmp', problems)
            if stored and stored[3] != rows:
                problems.append(f'{name}: not {TURNS[name][0]} turned {TURNS[name][1]} quarter turns clockwise')
    for name, rows in made.items():
        check_piece(name, (len(rows[0]), len(rows), VGA16, rows), problems)
    return {**drawn, **made}


def check_alike(pictures, problems):
    seen = {}
    for name, rows in pictures.items():
        other = seen.setdefault(repr(rows), name)
        if other != name:
            problems.append(f'{name} is drawn exactly like {other}')


def check_thumbnails(problems):
    for name, (kind, w, h) in THUMBNAILS.items():
        if kind != 'drawn':
            continue
        picture = read(f'thumbnails/{name}.bmp', problems)
        if not picture:
            continue
        width, height, palette, _ = picture
        if (width, height) != (w, h):
            problems.append(f'thumbnail {name}: {width} x {height}, the catalogue says {w} x {h}')
        if any(r != g or g != b for r, g, b in palette):
            problems.append(f'thumbnail {name}: its colour table is not all greys')


def check_strays(problems):
    """Files no catalogue row asks for, which the build would embed all the same."""
    wanted = {'pictures': set(CATALOGUE),
              'thumbnails': {n for n, (kind, _, _) in THUMBNAILS.items() if kind == 'drawn'}}
    for folder, names in wanted.items():
        for file in sorted(os.listdir(os.path.join(ARTWORK, folder))):
            if not (file.endswith('.bmp') and file[:-4] in names):
                problems.append(f'{folder}/{file}: no row of the catalogue')


def main(argv):
    if argv not in ([], ['--check']):
        raise SystemExit(__doc__)
    check_only = argv == ['--check']
    problems = []
    pictures = pieces(check_only, problems)
    check_alike(pictures, problems)
    check_thumbnails(problems)
    check_strays(problems)
    for p in problems:
        print('problem:', p, file=sys.stderr)
    if problems:
        print('nothing written' if not check_only else 'the artwork check failed', file=sys.stderr)
        return 1
    if not check_only:
        for name in TURNS:
            rows = pictures[name]
            with open(os.path.join(ARTWORK, 'pictures', name + '.bmp'), 'wb') as f:
                f.write(encode(len(rows[0]), rows, 4, VGA16))
    print(f'{len(pictures)} pictures checked, {len(TURNS)} of them turned views'
          + ('' if check_only else ' written'))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
