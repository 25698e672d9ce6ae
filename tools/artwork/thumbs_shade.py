"""Drawing in sixteen grey levels for the palette thumbnails.

Level 0 is black and level 15 white; the colour table gives level i the
grey 17 * i. Shapes are described by masks (canvases of 0 and 1) so that a
piece drawn once can be turned before it is lit: the light always falls
from the top left of the screen, whichever way the piece faces.
"""

import math

from canvas import Canvas

WHITE = 15
GREYS = [(17 * i, 17 * i, 17 * i) for i in range(16)]

# Light from the upper left, a little above the page.
_LIGHT = (-1.0, -1.0, 1.5)
_LN = math.sqrt(sum(v * v for v in _LIGHT))
LIGHT = tuple(v / _LN for v in _LIGHT)


def clamp(v, lo=0, hi=15):
    return max(lo, min(hi, v))


def rnd(v):
    """Rounds halves up, the same on every platform."""
    return int(math.floor(v + 0.5))


def mask(w, h):
    return Canvas(w, h, 0)


def mask_of(canvas, test):
    m = mask(canvas.width, canvas.height)
    for y in range(canvas.height):
        for x in range(canvas.width):
            if test(canvas.px[y][x]):
                m.px[y][x] = 1
    return m


def union(*masks):
    m = masks[0].copy()
    for o in masks[1:]:
        for y in range(m.height):
            for x in range(m.width):
                if o.px[y][x]:
                    m.px[y][x] = 1
    return m


def minus(a, b):
    m = a.copy()
    for y in range(m.height):
        for x in range(m.width):
            if b.px[y][x]:
                m.px[y][x] = 0
    return m


def _to_bits(m):
    return [int(''.join('1' if v else '0' for v in reversed(row)), 2) for row in m.px]


def _from_bits(bits, w, h):
    m = mask(w, h)
    for y, b in enumerate(bits):
        s = bin(b)[2:].zfill(w)[::-1][:w]
        m.px[y] = [1 if ch == '1' else 0 for ch in s]
    return m


def grow(m, r=1):
    """Dilates a mask by r pixels (8-neighbourhood)."""
    w, h = m.width, m.height
    full = (1 << w) - 1
    bits = _to_bits(m)
    for _ in range(r):
        rows = [(b | (b << 1) | (b >> 1)) & full for b in bits]
        bits = [rows[y] | (rows[y - 1] if y > 0 else 0) | (rows[y + 1] if y + 1 < h else 0)
                for y in range(h)]
    return _from_bits(bits, w, h)


def shrink(m, r=1):
    """Erodes a mask by r pixels; beyond the canvas counts as outside."""
    w, h = m.width, m.height
    full = (1 << w) - 1
    bits = _to_bits(m)
    for _ in range(r):
        rows = [b & (b << 1) & (b >> 1) & full for b in bits]
        bits = [rows[y] & (rows[y - 1] if y > 0 else 0) & (rows[y + 1] if y + 1 < h else 0)
                for y in range(h)]
    return _from_bits(bits, w, h)


def cells(m):
    for y in range(m.height):
        row = m.px[y]
        for x in range(m.width):
            if row[x]:
                yield x, y


def distance(m, border_inside=False):
    """Chamfer distance of every mask pixel to the nearest pixel outside the
    mask (1 for the edge pixels); 0 outside. Beyond the canvas counts as
    outside unless border_inside."""
    w, h = m.width, m.height
    big = 1e9
    d = [[(big if m.px[y][x] else 0.0) for x in range(w)] for y in range(h)]
    edge = big if border_inside else 0.0
    r2 = math.sqrt(2)

    def at(x, y):
        if 0 <= x < w and 0 <= y < h:
            return d[y][x]
        return edge

    for y in range(h):
        for x in range(w):
            if d[y][x]:
                d[y][x] = min(d[y][x], at(x - 1, y) + 1, at(x, y - 1) + 1,
                              at(x - 1, y - 1) + r2, at(x + 1, y - 1) + r2)
    for y in range(h - 1, -1, -1):
        for x in range(w - 1, -1, -1):
            if d[y][x]:
                d[y][x] = min(d[y][x], at(x + 1, y) + 1, at(x, y + 1) + 1,
                              at(x + 1, y + 1) + r2, at(x - 1, y + 1) + r2)
    return d


def heights(m, width, profile='bevel', border_inside=False):
    d = distance(m, border_inside)
    out = []
    for row in d:
        line = []
        for v in row:
            if v <= 0:
                line.append(0.0)
                continue
            t = min(v - 0.5, width) / width
            if profile == 'bevel':
                hgt = t * width
            elif profile == 'dome':
                hgt = math.sqrt(max(0.0, 1 - (1 - t) ** 2)) * width
            else:  # pillow: soft round shoulders
                hgt = (1 - (1 - t) ** 2) * width
            line.append(hgt)
        out.append(line)
    return out


def lighting(hf, x, y, scale=1.0):
    """Light falling on the height field at (x, y), 0 .. 1; a flat surface
    gives LIGHT[2]."""
    h = len(hf)
    w = len(hf[0])

    def at(i, j):
        i = min(max(i, 0), w - 1)
        j = min(max(j, 0), h - 1)
        return hf[j][i]

    gx = (at(x + 1, y) - at(x - 1, y)) / 2 * scale
    gy = (at(x, y + 1) - at(x, y - 1)) / 2 * scale
    n = (-gx, -gy, 1.0)
    nl = math.sqrt(n[0] ** 2 + n[1] ** 2 + 1)
    return max(0.0, (n[0] * LIGHT[0] + n[1] * LIGHT[1] + n[2] * LIGHT[2]) / nl)


def bbox(m, margin=0):
    ys = [y for y in range(m.height) if any(m.px[y])]
    if not ys:
        return None
    xs = [x for x in range(m.width) if any(m.px[y][x] for y in ys)]
    return (max(0, xs[0] - margin), max(0, ys[0] - margin),
            min(m.width - 1, xs[-1] + margin), min(m.height - 1, ys[-1] + margin))


def emboss(c, m, base, width=3, gain=9.0, profile='bevel', lo=0, hi=15,
           texture=None, border_inside=False, scale=1.0):
    """Fills the mask with level `base`, raised by `width` pixels along its
    edges and lit from the upper left. texture: optional canvas of level
    offsets added after lighting."""
    box = bbox(m, 1)
    if box is None:
        return
    x0, y0, x1, y1 = box
    if border_inside or (x0, y0, x1, y1) == (0, 0, m.width - 1, m.height - 1):
        sub, x0, y0 = m, 0, 0
    else:
        sub = mask(x1 - x0 + 1, y1 - y0 + 1)
        for y in range(y0, y1 + 1):
            sub.px[y - y0] = m.px[y][x0:x1 + 1]
    hf = heights(sub, width, profile, border_inside)
    for x, y in cells(sub):
        v = base + gain * (lighting(hf, x, y, scale) - LIGHT[2])
        if texture is not None:
            v += texture.px[y + y0][x + x0]
        c.px[y + y0][x + x0] = clamp(rnd(v), lo, hi)


def fill(c, m, level):
    for x, y in cells(m):
        c.px[y][x] = level


def edge(m, diagonal=False):
    """The mask pixels that touch the outside."""
    e = mask(m.width, m.height)
    nbrs = [(1, 0), (-1, 0), (0, 1), (0, -1)]
    if diagonal:
        nbrs += [(1, 1), (-1, -1), (1, -1), (-1, 1)]
    for x, y in cells(m):
        for dx, dy in nbrs:
            if not (m.inside(x + dx, y + dy) and m.px[y + dy][x + dx]):
                e.px[y][x] = 1
                break
    return e


def outline(c, m, level, diagonal=False, inner=True):
    """A one-pixel ring: inside the mask along its edge (inner) or just
    outside it."""
    if inner:
        ring = edge(m, diagonal)
    else:
        ring = minus(grow(m) if diagonal else _grow4(m), m)
    fill(c, ring, level)


def _grow4(m):
    g = m.copy()
    for x, y in cells(m):
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            g.set(x + dx, y + dy, 1)
    return g


def shifted(m, dx, dy):
    s = mask(m.width, m.height)
    for x, y in cells(m):
        s.set(x + dx, y + dy, 1)
    return s


def shadow(c, m, steps=((1, 1, 11), (2, 2, 13)), only_above=12):
    """A soft drop shadow to the lower right of the mask: each step is
    (dx, dy, level); a pixel only ever gets darker, and pixels darker than
    only_above (already drawn shapes) are left alone."""
    for dx, dy, level in reversed(steps):
        s = shifted(m, dx, dy)
        for x, y in cells(s):
            if not m.px[y][x] and c.px[y][x] >= only_above and c.px[y][x] > level:
                c.px[y][x] = level


def noise(w, h, seed, amp=1):
    """A fixed pattern of small level offsets in -amp .. amp."""
    t = Canvas(w, h, 0)
    state = seed * 2654435761 % 4294967296 or 1
    for y in range(h):
        for x in range(w):
            state = (state * 1103515245 + 12345) % 2147483648
            t.px[y][x] = (state >> 16) % (2 * amp + 1) - amp
    return t


class Rng:
    """A small linear congruential generator, so drawings never depend on
    the library's random module."""

    def __init__(self, seed):
        self.state = (seed * 2654435761 + 1) % 2147483648

    def random(self):
        self.state = (self.state * 1103515245 + 12345) % 2147483648
        return (self.state >> 8) / float(1 << 23)

    def uniform(self, a, b):
        return a + (b - a) * self.random()

    def int(self, a, b):
        return a + int(self.random() * (b - a + 1))


def polygon_mask(w, h, points):
    m = mask(w, h)
    m.polygon(points, outline=1, fill=1)
    return m


def ellipse_mask(w, h, x0, y0, x1, y1):
    m = mask(w, h)
    m.ellipse(x0, y0, x1, y1, outline=1, fill=1)
    return m


def rect_mask(w, h, x0, y0, x1, y1):
    m = mask(w, h)
    m.fill_rect(x0, y0, x1, y1, 1)
    return m


def points_mask(w, h, points):
    m = mask(w, h)
    for x, y in points:
        m.set(x, y, 1)
    return m


def text_mask(w, h, x, y, rows):
    """A mask from rows of '#' and '.', placed at (x, y)."""
    m = mask(w, h)
    for j, row in enumerate(rows):
        for i, ch in enumerate(row):
            if ch == '#':
                m.set(x + i, y + j, 1)
    return m


def thick_line(w, h, x0, y0, x1, y1, r):
    """Mask of a line with round ends, radius r (float)."""
    m = mask(w, h)
    dx, dy = x1 - x0, y1 - y0
    ll = dx * dx + dy * dy or 1
    for y in range(h):
        for x in range(w):
            t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / ll))
            px, py = x0 + t * dx, y0 + t * dy
            if (x - px) ** 2 + (y - py) ** 2 <= r * r:
                m.px[y][x] = 1
    return m


def stretched(c, w, h):
    """Nearest-neighbour scaling as the palette shows some thumbnails."""
    out = Canvas(w, h)
    for y in range(h):
        for x in range(w):
            out.px[y][x] = c.px[y * c.height // h][x * c.width // w]
    return out


def along(w, h, p0, p1, profile):
    """Mask of a shape built along the axis p0 -> p1: profile is a list of
    (t, half width) with t from 0 at p0 to 1 at p1."""
    (x0, y0), (x1, y1) = p0, p1
    dx, dy = x1 - x0, y1 - y0
    ln = math.hypot(dx, dy)
    px, py = -dy / ln, dx / ln
    left = [(x0 + t * dx + hw * px, y0 + t * dy + hw * py) for t, hw in profile]
    right = [(x0 + t * dx - hw * px, y0 + t * dy - hw * py) for t, hw in reversed(profile)]
    return fpoly_mask(w, h, left + right)


def fpoly_mask(w, h, pts):
    """Mask of the pixels whose centres (integer coordinates) lie inside
    the polygon of float points (even-odd rule)."""
    m = mask(w, h)
    n = len(pts)
    for y in range(h):
        xs = []
        for i in range(n):
            (ax, ay), (bx, by) = pts[i], pts[(i + 1) % n]
            if (ay <= y < by) or (by <= y < ay):
                xs.append(ax + (y - ay) * (bx - ax) / (by - ay))
        xs.sort()
        for a, b in zip(xs[0::2], xs[1::2]):
            for x in range(max(0, math.ceil(a - 1e-9)), min(w - 1, math.floor(b + 1e-9)) + 1):
                m.px[y][x] = 1
    return m


def side_of(p0, p1, x, y):
    """Positive on the left of the axis p0 -> p1 (screen coordinates)."""
    (x0, y0), (x1, y1) = p0, p1
    return (x1 - x0) * (y - y0) - (y1 - y0) * (x - x0)
