#!/usr/bin/env python3
"""The artwork tool (tools/artwork/build.py) on a copy of the pictures with
one fault each: it names the fault, exits 1 and writes nothing; the
untouched copy passes and comes out byte for byte the same.

    python3 artwork_tool_test.py SOURCE_DIR
"""

import os
import shutil
import subprocess
import sys
import tempfile

SOURCE = os.path.abspath(sys.argv[1])
sys.path.insert(0, os.path.join(SOURCE, 'tools', 'artwork'))
from bmpfile import decode, encode  # noqa: E402

WHITE, RED, KEY_BLUE = 15, 9, 12


def copy_tree(into):
    shutil.copytree(os.path.join(SOURCE, 'tools', 'artwork'), os.path.join(into, 'tools', 'artwork'),
                    ignore=shutil.ignore_patterns('__pycache__'))
    for part in ('pictures', 'thumbnails'):
        shutil.copytree(os.path.join(SOURCE, 'artwork', part), os.path.join(into, 'artwork', part))
    shutil.copy(os.path.join(SOURCE, 'artwork', 'catalogue.txt'), os.path.join(into, 'artwork'))


def snapshot(root):
    out = {}
    for part in ('pictures', 'thumbnails'):
        folder = os.path.join(root, 'artwork', part)
        for name in os.listdir(folder):
            with open(os.path.join(folder, name), 'rb') as f:
                out[f'{part}/{name}'] = f.read()
    return out


def path(root, relative):
    return os.path.join(root, 'artwork', relative)


def set_pixel(root, relative, x, y, value):
    with open(path(root, relative), 'rb') as f:
        width, _, _, palette, rows = decode(f.read())
    rows[y][x] = value
    with open(path(root, relative), 'wb') as f:
        f.write(encode(width, rows, 4, palette))


def stray(root):
    shutil.copy(path(root, 'pictures/Z2.bmp'), path(root, 'pictures/EXTRA.bmp'))


def resolution_set(root):
    with open(path(root, 'pictures/GOBLIN.bmp'), 'rb') as f:
        blob = bytearray(f.read())
    blob[38] = 1  # the horizontal resolution, which the stored format leaves 0
    with open(path(root, 'pictures/GOBLIN.bmp'), 'wb') as f:
        f.write(bytes(blob))


# (what is broken, how, a word the report must hold)
FAULTS = [
    ('a colour outside the five in a picture with turned views',
     lambda r: set_pixel(r, 'pictures/ALTAR1.bmp', 40, 30, RED), 'ALTAR1: colours outside'),
    ('key blue in a picture without it', lambda r: set_pixel(r, 'pictures/SCHLAGFALLE.bmp', 15, 15, KEY_BLUE),
     'SCHLAGFALLE: key blue not allowed'),
    ('the bottom-left pixel of an entry not key blue',
     lambda r: set_pixel(r, 'pictures/ENTERL.bmp', 0, 29, WHITE), 'ENTERL: the bottom-left pixel'),
    ('a picture of the wrong size', lambda r: shutil.copy(path(r, 'pictures/A.bmp'), path(r, 'pictures/Z2.bmp')),
     'Z2: 32 x 32'),
    ('two pictures drawn alike', lambda r: shutil.copy(path(r, 'pictures/Z2.bmp'), path(r, 'pictures/Z3.bmp')),
     'Z3 is drawn exactly like Z2'),
    ('a picture missing', lambda r: os.remove(path(r, 'pictures/GRUFT.bmp')), 'pictures/GRUFT.bmp: cannot be read'),
    ('a picture no row asks for', stray, 'pictures/EXTRA.bmp: no row'),
    ('a header field the stored format leaves 0', resolution_set, 'GOBLIN.bmp: not stored'),
    ('a drawn thumbnail of the wrong size',
     lambda r: shutil.copy(path(r, 'thumbnails/TUER1.bmp'), path(r, 'thumbnails/BLOCK.bmp')),
     'thumbnail BLOCK: 18 x 38'),
]


def run(root, *args):
    return subprocess.run([sys.executable, os.path.join(root, 'tools', 'artwork', 'build.py'), *args],
                          capture_output=True, text=True)


def main():
    failures = []
    with tempfile.TemporaryDirectory() as root:
        copy_tree(root)
        before = snapshot(root)
        for args in ([], ['--check']):
            result = run(root, *args)
            if result.returncode != 0 or snapshot(root) != before:
                failures.append(f'the untouched pictures with {args}: {result.stderr}')

        # A turned view edited by hand: the check names it, a build makes it again.
        set_pixel(root, 'pictures/ALTAR2.bmp', 5, 5, WHITE)
        result = run(root, '--check')
        if result.returncode != 1 or 'ALTAR2: not ALTAR1 turned 1' not in result.stderr:
            failures.append(f'an edited turned view passed the check: {result.stderr}')
        if run(root).returncode != 0 or snapshot(root) != before:
            failures.append('a build did not make the edited turned view again')

    for what, breaks, report in FAULTS:
        with tempfile.TemporaryDirectory() as root:
            copy_tree(root)
            breaks(root)
            # A turned view out of date shows whether anything was written.
            set_pixel(root, 'pictures/SARG2.bmp', 5, 5, WHITE)
            broken = snapshot(root)
            for args in ([], ['--check']):
                result = run(root, *args)
                if result.returncode != 1 or report not in result.stderr:
                    failures.append(f'{what}, {args}: exit {result.returncode}, report {result.stderr!r}')
                if snapshot(root) != broken:
                    failures.append(f'{what}, {args}: files were written although a check failed')

    for failure in failures:
        print('FAIL:', failure)
    print(f'{len(FAULTS)} faults tried, {len(failures)} failures')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
