#!/usr/bin/env python3
"""Renders every built-in picture, thumbnail, glyph, cursor, icon and logo at
4x with its name below onto one PNG, for reviewing the art at a glance:

    /usr/bin/python3 tools/artwork/contact_sheet.py [out.png]

Needs Pillow (Debian package python3-pil). Key blue shows as blue, so the
see-through parts of a piece stay visible; cursors show transparent pixels
in a light checker and inverted ones in magenta.
"""

import os
import struct
import sys

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from bmpfile import decode  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
ARTWORK = os.path.join(ROOT, 'artwork')
SCALE = 4
MARGIN = 12
LABEL = 14
SHEET_WIDTH = 2400


def bmp_image(path):
    width, height, bpp, palette, rows = decode(open(path, 'rb').read())
    img = Image.new('RGB', (width, height))
    img.putdata([px if bpp == 24 else palette[px] for row in rows for px in row])
    return img


def cur_image(path):
    blob = open(path, 'rb').read()
    offset, = struct.unpack_from('<I', blob, 18)
    xor = blob[offset + 48: offset + 48 + 128]
    mask = blob[offset + 48 + 128: offset + 48 + 256]
    img = Image.new('RGB', (32, 32))
    for y in range(32):
        x_row, = struct.unpack_from('>I', xor, (31 - y) * 4)
        m_row, = struct.unpack_from('>I', mask, (31 - y) * 4)
        for x in range(32):
            a, b = (m_row >> (31 - x)) & 1, (x_row >> (31 - x)) & 1
            checker = (230, 230, 230) if (x + y) % 2 else (250, 250, 250)
            img.putpixel((x, y), [(0, 0, 0), (255, 255, 255), checker, (255, 0, 255)][a * 2 + b])
    return img


def ico_image(path):
    """The first image of an .ico: a 16 x 16 picture at 4 bits per pixel
    with its colour table and AND mask (masked pixels in a light checker)."""
    blob = open(path, 'rb').read()
    offset, = struct.unpack_from('<I', blob, 6 + 12)
    size, width, height2, _, bpp = struct.unpack_from('<IiiHH', blob, offset)
    height = height2 // 2
    if bpp != 4:
        raise ValueError(f'{path}: {bpp} bits per pixel, only 4 is shown')
    palette = [struct.unpack_from('<BBBB', blob, offset + size + 4 * i)[2::-1] for i in range(16)]
    xor_at = offset + size + 16 * 4
    stride = (width * 4 + 31) // 32 * 4
    mask_at = xor_at + stride * height
    mask_stride = (width + 31) // 32 * 4
    img = Image.new('RGB', (width, height))
    for y in range(height):
        line = blob[xor_at + (height - 1 - y) * stride:]
        mline = blob[mask_at + (height - 1 - y) * mask_stride:]
        for x in range(width):
            idx = (line[x // 2] >> (4 if x % 2 == 0 else 0)) & 15
            masked = (mline[x // 8] >> (7 - x % 8)) & 1
            checker = (230, 230, 230) if (x + y) % 2 else (250, 250, 250)
            img.putpixel((x, y), checker if masked else palette[idx])
    return img


def png_image(path):
    img = Image.open(path)
    if img.mode in ('RGBA', 'LA', 'P'):
        img = img.convert('RGBA')
        back = Image.new('RGBA', img.size, (200, 210, 200, 255))
        img = Image.alpha_composite(back, img)
    return img.convert('RGB')


def collect():
    items = []
    for folder, _, files in sorted(os.walk(ARTWORK)):
        for f in sorted(files):
            path = os.path.join(folder, f)
            label = os.path.relpath(path, ARTWORK)
            if label.startswith('pictures' + os.sep):
                label = f[:-4]
            if f.endswith('.bmp'):
                items.append((label, bmp_image(path)))
            elif f.endswith('.cur'):
                items.append((label, cur_image(path)))
            elif f.endswith('.ico'):
                items.append((label, ico_image(path)))
            elif f.endswith('.png'):
                items.append((label, png_image(path)))
    # The named pictures first, the rest after them.
    items.sort(key=lambda item: (os.sep in item[0], item[0].split(os.sep)[0]))
    return items


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, 'build', 'contact-sheet.png')
    font = ImageFont.load_default()
    items = collect()
    placed, x, y, row_h = [], MARGIN, MARGIN, 0
    for label, img in items:
        w, h = img.width * SCALE, img.height * SCALE + LABEL
        w = max(w, 8 * len(label))
        if x + w > SHEET_WIDTH - MARGIN:
            x, y, row_h = MARGIN, y + row_h + MARGIN, 0
        placed.append((x, y, label, img))
        x += w + MARGIN
        row_h = max(row_h, h)
    sheet = Image.new('RGB', (SHEET_WIDTH, y + row_h + MARGIN), (200, 210, 200))
    draw = ImageDraw.Draw(sheet)
    for x, y, label, img in placed:
        sheet.paste(img.resize((img.width * SCALE, img.height * SCALE), Image.NEAREST), (x, y))
        draw.text((x, y + img.height * SCALE + 2), label, fill=(0, 0, 0), font=font)
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    sheet.save(out)
    print(f'{len(items)} pictures on {out}')


if __name__ == '__main__':
    main()
