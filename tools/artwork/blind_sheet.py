#!/usr/bin/env python3
"""Renders the stamp pictures the way a player meets them: at real size on
the board's squares, white and darkened, with a 3x enlargement beside them.

    /usr/bin/python3 tools/artwork/blind_sheet.py OUT.png KEY.txt [DESCRIPTIONS.txt]
        one unlabelled drawing per piece family, numbered in a shuffled
        order; KEY.txt maps the numbers to the names, DESCRIPTIONS.txt
        (default: beside KEY.txt) lists a short description per piece in
        another shuffled order, for a reader who has not seen the names.
        Pages of the sheet small enough to view at 1:1 go beside OUT.png
        (OUT-1.png, OUT-2.png, ...).
    /usr/bin/python3 tools/artwork/blind_sheet.py --names OUT.png NAME...
        the named pictures, labelled, for reviewing a drawing while at work.

Needs Pillow (Debian package python3-pil).
"""

import os
import random
import sys

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from bmpfile import decode  # noqa: E402
from catalogue import CATALOGUE, DRAWINGS, TURNS  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
PICTURES = os.path.join(ROOT, 'artwork', 'pictures')

WHITE, SILVER, GREY, BLACK = (255,) * 3, (192,) * 3, (128,) * 3, (0,) * 3
KEY_BLUE = (0, 0, 255)
PAPER = (236, 236, 236)
ZOOM = 3
GAP = 10
LABEL = 22
PAGE_WIDTH = 1180
PAGE_HEIGHT = 940
# Each round of the blind check takes a new seed, so that a reader who has
# seen an earlier sheet cannot go by the places of the drawings.
SHUFFLE_SEED = 77

# Each drawing of its own in the catalogue that has a description, in the
# catalogue's order: (name, how it is placed on the board, description).
# Placement: 'square' one pixel inside its squares; 'edge' upright across
# the wall line on its left (the 18 pixels wide doors); 'overhang' reaching
# over the wall line on its right (the 35 pixels wide entries and exits,
# placed from the room they open into); 'wall-left' a square beside a wall
# on its left (the secret door, which shows only against a wall).
PLACEMENT_BY_WIDTH = {18: 'edge', 35: 'overhang'}
WALL_LEFT = {'GTL'}
FAMILIES = [(name, 'wall-left' if name in WALL_LEFT else PLACEMENT_BY_WIDTH.get(CATALOGUE[name][0], 'square'),
             description) for name, description in DRAWINGS.items()]

# The pieces with four numbered views (furniture, stairs, tomb): the sheet
# shows one of them, picked with the shuffle, so the turned views are judged
# as well as the first.
VIEWS = {source for name, (source, turns) in TURNS.items() if turns == 3 and name == source[:-1] + '4'}


def picture(name):
    width, height, _, palette, rows = decode(open(os.path.join(PICTURES, name + '.bmp'), 'rb').read())
    img = Image.new('RGB', (width, height))
    img.putdata([palette[px] for row in rows for px in row])
    return img


def board(columns, rows, ground, walls=()):
    """Plain squares: white (or grey) insides, silver grid lines, and black
    wall lines on the given grid columns."""
    img = Image.new('RGB', (32 * columns, 32 * rows), SILVER)
    draw = ImageDraw.Draw(img)
    for r in range(rows):
        for c in range(columns):
            draw.rectangle((32 * c + 1, 32 * r + 1, 32 * c + 30, 32 * r + 30), fill=ground)
    for c in walls:
        draw.rectangle((32 * c - 1, 0, 32 * c, 32 * rows - 1), fill=BLACK)
    return img


def stamp(onto, piece, x, y):
    """Draw with key blue left out, as the map does."""
    mask = Image.new('L', piece.size, 255)
    pixels = piece.load()
    for py in range(piece.height):
        for px in range(piece.width):
            if pixels[px, py] == KEY_BLUE:
                mask.putpixel((px, py), 0)
    onto.paste(piece, (x, y), mask)


def on_board(piece, placement, ground):
    if placement == 'edge':
        # Across the wall line between squares 1 and 2 (the door straddles it).
        img = board(3, 3, ground, walls=(2,))
        stamp(img, piece, 64 - 9, 33)
    elif placement == 'overhang':
        # Reaching over the wall line at column 2 from the square before it.
        img = board(4, 3, ground, walls=(2,))
        stamp(img, piece, 64 - 25, 33)
    else:
        columns = -(-(piece.width + 2) // 32) + 2
        rows = -(-(piece.height + 2) // 32) + 2
        img = board(columns, rows, ground, walls=(1,) if placement == 'wall-left' else ())
        stamp(img, piece, 33, 33)
    return img


def framed(piece, placement, ground):
    """The piece on its squares with half a square of the board around."""
    img = on_board(piece, placement, ground)
    return img.crop((16, 16, img.width - 16, img.height - 16))


def tile(piece, placement):
    """Real size on white and on grey squares, then the white one enlarged."""
    white = framed(piece, placement, WHITE)
    grey = framed(piece, placement, GREY)
    big = white.resize((white.width * ZOOM, white.height * ZOOM), Image.NEAREST)
    img = Image.new('RGB', (white.width + GAP + big.width, big.height), PAPER)
    img.paste(white, (0, 0))
    img.paste(grey, (0, white.height + GAP))
    img.paste(big, (white.width + GAP, 0))
    return img


def font():
    try:
        return ImageFont.truetype('/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf', 16)
    except OSError:
        return ImageFont.load_default()


def pack(cells, width):
    """Rows of (label, image) left to right; returns the placed cells and the height."""
    placed, x, y, row_h = [], GAP, GAP, 0
    for label, img in cells:
        if x + img.width > width - GAP and x > GAP:
            x, y, row_h = GAP, y + row_h + GAP, 0
        placed.append((x, y, label, img))
        x += img.width + 2 * GAP
        row_h = max(row_h, img.height + LABEL)
    return placed, y + row_h + GAP


def render(cells, width):
    placed, height = pack(cells, width)
    sheet = Image.new('RGB', (width, height), PAPER)
    draw = ImageDraw.Draw(sheet)
    f = font()
    for x, y, label, img in placed:
        draw.text((x, y), label, fill=BLACK, font=f)
        sheet.paste(img, (x, y + LABEL))
    return sheet


def pages(cells):
    """Split the cells into sheets no larger than a screen."""
    out, current = [], []
    for cell in cells:
        if current and pack(current + [cell], PAGE_WIDTH)[1] > PAGE_HEIGHT:
            out.append(current)
            current = []
        current.append(cell)
    return out + [current] if current else out


def blind(out, key_path, descriptions_path):
    rng = random.Random(SHUFFLE_SEED)
    families = FAMILIES[:]
    rng.shuffle(families)
    cells, key = [], []
    for number, (first, placement, description) in enumerate(families, 1):
        name = f'{first[:-1]}{rng.randint(1, 4)}' if first in VIEWS else first
        cells.append((str(number), tile(picture(name), placement)))
        key.append(f'{number}\t{name}\t{description}')
    descriptions = [d for _, _, d in FAMILIES]
    rng.shuffle(descriptions)
    for path in (out, key_path, descriptions_path):
        os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    whole = render(cells, PAGE_WIDTH)
    whole.save(out)
    stem, ext = os.path.splitext(out)
    for i, page in enumerate(pages(cells), 1):
        render(page, PAGE_WIDTH).save(f'{stem}-{i}{ext}')
    with open(key_path, 'w', encoding='utf-8') as f:
        f.write('\n'.join(key) + '\n')
    with open(descriptions_path, 'w', encoding='utf-8') as f:
        f.write('\n'.join(f'- {d}' for d in descriptions) + '\n')
    print(f'{len(cells)} drawings on {out} ({len(pages(cells))} pages), key in {key_path}, '
          f'descriptions in {descriptions_path}')


def review(out, names):
    placements = {stem: placement for stem, placement, _ in FAMILIES}
    cells = [(name, tile(picture(name), placements.get(name, 'square'))) for name in names]
    render(cells, PAGE_WIDTH).save(out)
    print(f'{len(cells)} pictures on {out}')


def main(argv):
    if len(argv) >= 3 and argv[0] == '--names':
        review(argv[1], argv[2:])
    elif len(argv) in (2, 3):
        out, key = argv[0], argv[1]
        descriptions = argv[2] if len(argv) == 3 else os.path.join(os.path.dirname(os.path.abspath(key)),
                                                                   'descriptions.txt')
        blind(out, key, descriptions)
    else:
        raise SystemExit(__doc__)


if __name__ == '__main__':
    main(sys.argv[1:])
