"""The program icon: black ground, the short name TV in yellow over EDIT in
red. The 16 x 16 image goes into the .ico, and as PNG beside the larger
ones, which are drawn anew at their own size (not scaled up). The PNGs give
the desktop its icon theme sizes, 16 to 256."""

import struct
import zlib

from canvas import VGA16, inside_polygon

BLACK = (0, 0, 0)
YELLOW = (255, 255, 0)
RED = (255, 0, 0)

# --- the 16 x 16 icon -------------------------------------------------------------

ICON16 = '''
................
...#####.#...#..
.....#...#...#..
.....#...#...#..
.....#...#...#..
.....#....#.#...
.....#.....#....
................
................
..###.##..#.###.
..#...#.#.#..#..
..##..#.#.#..#..
..#...#.#.#..#..
..###.##..#..#..
................
................
'''


def icon16():
    """Rows of VGA16 indices: 0 black, 11 yellow, 9 red."""
    rows = [r for r in ICON16.strip('\n').splitlines()]
    out = []
    for y, row in enumerate(rows):
        colour = 11 if y < 8 else 9
        out.append([colour if ch == '#' else 0 for ch in row])
    return out


def ico_file(rows):
    """A standard .ico with one 16 x 16 image at 4 bits per pixel, the
    16-colour table and an all-zero mask (no transparent pixel)."""
    w = h = 16
    xor = bytearray()
    for row in reversed(rows):
        for i in range(0, w, 2):
            xor.append((row[i] << 4) | row[i + 1])
    and_stride = 4                     # 16 bits, padded to 32
    mask = bytes(and_stride * h)
    table = b''.join(struct.pack('<BBBB', b, g, r, 0) for (r, g, b) in VGA16)
    info = struct.pack('<IiiHHIIiiII', 40, w, 2 * h, 1, 4, 0, len(xor) + len(mask), 0, 0, 0, 0)
    image = info + table + bytes(xor) + mask
    head = struct.pack('<HHH', 0, 1, 1)
    entry = struct.pack('<BBBBHHII', w, h, 16, 0, 1, 4, len(image), 6 + 16)
    return head + entry + image


# --- the larger icons ----------------------------------------------------------------

# Letter shapes in design units on a 32-unit square: (x0, y0, x1, y1)
# rectangles, plus the V's and the D's curves, worked out per size.

def _letters(size):
    """Shapes of the large icon as functions of a point, in pixels of the
    given size; all straight edges fall on whole pixels."""
    k = size / 32.0

    def px(v):
        return round(v * k)

    shapes = []       # (test(x, y), colour)

    def rect(x0, y0, x1, y1, colour):
        a, b, c, d = px(x0), px(y0), px(x1), px(y1)
        shapes.append((lambda x, y: a <= x < c and b <= y < d, colour))

    def poly(points, colour):
        pts = [(v[0] * k, v[1] * k) for v in points]

        shapes.append((lambda x, y: inside_polygon(pts, x, y), colour))

    # T and V, upper half.
    rect(3, 2, 15, 5, YELLOW)
    rect(7.5, 2, 10.5, 14, YELLOW)
    poly([(16.5, 2), (20, 2), (22.75, 10.5), (25.5, 2), (29, 2), (24.5, 14), (21, 14)], YELLOW)
    # E, D, I, T, lower half.
    rect(2, 18, 4, 28, RED)
    rect(2, 18, 8, 20, RED)
    rect(2, 22, 7, 24, RED)
    rect(2, 26, 8, 28, RED)
    # D: a stem and a bowl with cut corners.
    poly([(10, 18), (14, 18), (17, 21), (17, 25), (14, 28), (10, 28)], RED)
    poly([(12, 20), (13.2, 20), (15, 21.8), (15, 24.2), (13.2, 26), (12, 26)], BLACK)
    rect(19, 18, 21, 28, RED)
    rect(23, 18, 30, 20, RED)
    rect(25.5, 18, 27.5, 28, RED)
    return shapes


def icon_rgb(size, samples=4):
    """Rows of RGB triples; edges that do not fall on whole pixels are
    smoothed by sampling each pixel samples x samples times."""
    shapes = _letters(size)
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            acc = [0, 0, 0]
            for sy in range(samples):
                for sx in range(samples):
                    px_, py_ = x + (sx + 0.5) / samples, y + (sy + 0.5) / samples
                    colour = BLACK
                    for test, c in shapes:
                        if test(px_, py_):
                            colour = c
                    for i in range(3):
                        acc[i] += colour[i]
            n = samples * samples
            row.append(tuple(int(round(v / n)) for v in acc))
        rows.append(row)
    return rows


def png(rows):
    """An 8-bit RGB PNG of rows of (r, g, b), written with zlib alone."""
    h, w = len(rows), len(rows[0])
    raw = bytearray()
    for row in rows:
        raw.append(0)
        for r, g, b in row:
            raw += bytes((r, g, b))

    def chunk(kind, data):
        return (struct.pack('>I', len(data)) + kind + data
                + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff))
    header = struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header)
            + chunk(b'IDAT', zlib.compress(bytes(raw), 9)) + chunk(b'IEND', b''))


def files():
    rows16 = icon16()
    out = {'icon/MAINICON.ico': ico_file(rows16),
           'icon/mainicon-16.png': png([[VGA16[i] for i in row] for row in rows16])}
    for size in (24, 32, 48, 64, 128, 256):
        out[f'icon/mainicon-{size}.png'] = png(icon_rgb(size, 4 if size < 256 else 3))
    return out
