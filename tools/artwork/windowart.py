"""The window artwork: the palette's own thumbnails, the tool-bar glyphs,
the program icon and the About logo. build.py calls files() and writes
each entry under artwork/."""

import bmpfile
import glyphs
import thumbs
import thumbs_sections
import windowart_icon
import windowart_logo
from thumbs_shade import GREYS

# name: (width, height) of the palette's own thumbnails.
THUMBNAIL_SIZES = {
    'TUER1': (18, 38), 'TUER2': (38, 18), 'STEIN1': (18, 30), 'STEIN2': (30, 18),
    'GTL': (30, 30), 'GTO': (30, 30), 'GTR': (30, 30), 'GTU': (30, 30),
    'STAIR1': (62, 62), 'STAIR2': (62, 62), 'STAIR3': (62, 62), 'STAIR4': (62, 62),
    'BLOCK': (30, 30), 'BLOCK21': (62, 30), 'BLOCK22': (30, 62),
    'FALLGRUBE': (30, 30), 'SPEER': (30, 30), 'SCHLAGFALLE': (30, 30), 'PFEIL': (30, 30),
    'AB': (30, 30), 'BB': (30, 30), 'CB': (30, 30), 'DB': (30, 30), 'XB': (30, 30),
    'BRUNST': (30, 30), 'LUFT': (30, 30), 'TA': (30, 30), 'TB': (30, 30),
    'FALLBH': (30, 30), 'FALLBV': (30, 30), 'FALLBH2': (30, 30), 'FALLBV2': (30, 30),
    'GRUFT': (30, 30), 'CHAOS': (254, 222), 'OUTLAND': (254, 222),
    'SCHLUCHT': (126, 158), 'DEKO1': (126, 158), 'TEPPICH': (126, 126), 'DEKO2': (126, 126),
    'OGRE': (30, 30), 'OFF': (30, 30), 'OB': (30, 30), 'HE': (30, 30),
}


def thumbnails():
    drawn = dict(thumbs.pictures())
    drawn.update(thumbs_sections.pictures())
    if set(drawn) != set(THUMBNAIL_SIZES):
        raise SystemExit(f'thumbnails: drawn {sorted(set(drawn) ^ set(THUMBNAIL_SIZES))} differ from the list')
    out = {}
    for name, canvas in drawn.items():
        if (canvas.width, canvas.height) != THUMBNAIL_SIZES[name]:
            raise SystemExit(f'thumbnail {name}: {canvas.width} x {canvas.height}, '
                             f'expected {THUMBNAIL_SIZES[name]}')
        if not canvas.colours() <= set(range(16)):
            raise SystemExit(f'thumbnail {name}: level outside 0 .. 15')
        out[f'thumbnails/{name}.bmp'] = bmpfile.encode(canvas.width, canvas.px, 4, GREYS)
    return out


MASK_PALETTE = [(0, 0, 0), (255, 255, 255)]


def glyph_files():
    out = {}
    for stem, canvas in glyphs.glyphs().items():
        rows = [[glyphs.BLACK if v is glyphs.MASKED else v for v in row] for row in canvas.px]
        mask = [[1 if v is glyphs.MASKED else 0 for v in row] for row in canvas.px]
        out[f'glyphs/{stem}.bmp'] = bmpfile.encode(canvas.width, rows, 24)
        out[f'glyphs/{stem}-mask.bmp'] = bmpfile.encode(canvas.width, mask, 1, MASK_PALETTE)
    return out


def logo_file():
    rows = windowart_logo.render()
    palette, indices = windowart_logo.quantise(rows)
    if palette[indices[-1][0]] != (255, 255, 255):
        raise SystemExit('logo: the bottom-left pixel must be white')
    return {'logo/LOGO.bmp': bmpfile.encode(len(rows[0]), indices, 8, palette)}


def files():
    out = {}
    out.update(thumbnails())
    out.update(glyph_files())
    out.update(windowart_icon.files())
    out.update(logo_file())
    return out
