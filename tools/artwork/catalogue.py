"""The built-in pictures as artwork/catalogue.txt lists them: their names,
sizes and key-blue use, which are made by turning another (all turns are
clockwise), how the palette shows them and what each drawing shows."""

import os
import re

PATH = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'artwork', 'catalogue.txt')
KEYS = {'no': False, 'yes': True, 'corner': True}
THUMBNAIL_KINDS = ('artwork', 'key-transparent', 'blue-as-white', 'drawn')

CATALOGUE = {}       # name: (width, height, has key blue), in the file's order
TURNS = {}           # turned name: (source name, quarter turns clockwise)
KEY_BOTTOM_LEFT = []  # names whose bottom-left pixel must be key blue
THUMBNAILS = {}      # name: (kind, width, height) of its palette thumbnail
DRAWINGS = {}        # name of a drawing of its own: what it shows


def _size(text):
    match = re.fullmatch(r'([1-9][0-9]*)x([1-9][0-9]*)', text)
    if not match:
        raise ValueError(f'size {text!r} is not WIDTHxHEIGHT')
    return int(match.group(1)), int(match.group(2))


def _turn(text):
    match = re.fullmatch(r'([A-Z0-9]+)\+([123])', text)
    if not match or match.group(1) not in CATALOGUE or match.group(1) in TURNS:
        raise ValueError(f'turned {text!r} names no drawing above, or no 1 to 3 quarter turns')
    return match.group(1), int(match.group(2))


def _thumbnail(text, size):
    kind, _, own = text.partition(':')
    if kind not in THUMBNAIL_KINDS or (own and kind != 'drawn'):
        raise ValueError(f'thumbnail {text!r} is none of {", ".join(THUMBNAIL_KINDS)}')
    return (kind, *(_size(own) if own else size))


def _add(fields):
    if len(fields) != 6:
        raise ValueError('a row has six columns')
    name, size, key, turned, thumbnail, drawing = fields
    if not re.fullmatch(r'[A-Z0-9]{1,12}', name) or name in CATALOGUE:
        raise ValueError(f'name {name!r} is not a new upper-case name of 1 to 12 letters and digits')
    if key not in KEYS:
        raise ValueError(f'key {key!r} is none of {", ".join(KEYS)}')
    w, h = _size(size)
    if turned != '-':
        TURNS[name] = _turn(turned)
    CATALOGUE[name] = (w, h, KEYS[key])
    if key == 'corner':
        KEY_BOTTOM_LEFT.append(name)
    if thumbnail != '-':
        THUMBNAILS[name] = _thumbnail(thumbnail, (w, h))
    if drawing != '-':
        DRAWINGS[name] = drawing


def _read():
    with open(PATH, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            if line.strip() and not line.startswith('#'):
                try:
                    _add(line.strip().split(None, 5))
                except ValueError as e:
                    raise SystemExit(f'{os.path.normpath(PATH)}:{number}: {e}') from None


_read()
