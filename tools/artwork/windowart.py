"""The window artwork: the palette's own thumbnails, the tool-bar glyphs,
the program icon and the About logo. build.py calls files() and writes
each entry under artwork/."""

import bmpfile
import glyphs
import thumbs
import thumbs_sections
import windowart_icon
import windowart_logo
from catalogue import THUMBNAILS
from thumbs_shade import GREYS

# name: (width, height) of the palette's own thumbnails.
THUMBNAIL_SIZES = {name: (w, h) for name, (kind, w, h) in THUMBNAILS.items() if kind == 'drawn'}


def thumbnails():
    drawn = dict(thumbs.pictures())
    drawn.update(thumbs_sections.pictures())
    if set(drawn) != set(THUMBNAIL_SIZES):
        raise SystemExit(f'thumbnails: drawn {sorted(set(drawn) ^ set(THUMBNAIL_SIZES))} differ from the catalogue')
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
