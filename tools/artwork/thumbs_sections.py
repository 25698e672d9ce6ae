"""The palette's own thumbnails of the board sections, in sixteen grey levels.

The palette shows them shrunk to a third or less by dropping pixels, so
every line is three or four pixels wide and every shape large and plainly
shaded; a one-pixel detail would simply vanish or flicker.
"""

import math

from canvas import Canvas
from thumbs_shade import (Rng, cells, clamp, distance, emboss, fill, fpoly_mask,
                          grow, mask, minus, rect_mask, ellipse_mask, rnd, shrink, thick_line,
                          union)


def band(m, width):
    """The inner ring of a mask, `width` pixels wide."""
    return minus(m, shrink(m, width))


def outline_thick(c, m, level, width):
    fill(c, band(m, width), level)


def grid(c, level, width=4, x_lines=True, y_lines=True, within=None):
    """Thick grid lines centred on the board's grid lines between squares
    (a piece starts one pixel inside its first square)."""
    w, h = c.width, c.height
    half = width // 2
    for y in range(h):
        for x in range(w):
            on = ((x_lines and any(abs(x - (32 * i - 1.5)) <= half for i in range(1, w // 32 + 1)))
                  or (y_lines and any(abs(y - (32 * i - 1.5)) <= half for i in range(1, h // 32 + 1))))
            if on and (within is None or within.px[y][x]):
                c.px[y][x] = level


def frame(c, level, width=3):
    w, h = c.width, c.height
    fill(c, band(rect_mask(w, h, 0, 0, w - 1, h - 1), width), level)


def blob(w, h, cx, cy, rx, ry, rng, corners=9, jag=0.25):
    pts = []
    turn = rng.uniform(0, 2 * math.pi)
    for i in range(corners):
        a = turn + i * 2 * math.pi / corners + rng.uniform(-0.2, 0.2)
        r = rng.uniform(1 - jag, 1.0)
        pts.append((cx + rx * r * math.cos(a), cy + ry * r * math.sin(a)))
    return fpoly_mask(w, h, pts)


# --- chaos --------------------------------------------------------------------

def chaos():
    """A board section strewn with jagged, tumbled rock formations, a few
    squares of open floor left between them."""
    w, h = 254, 222
    c = Canvas(w, h, 13)
    grid(c, 8)
    rng = Rng(77)
    # Squares left open (column, row), so the floor and its grid show.
    clear = {(1, 0), (2, 0), (3, 1), (0, 2), (5, 2), (6, 2), (2, 3), (3, 3), (4, 4), (7, 4),
             (1, 5), (5, 5), (6, 6), (3, 6), (0, 6), (7, 0)}
    rocks = []
    for j in range(7):
        for i in range(8):
            if (i, j) in clear:
                continue
            for k in range(2):
                cx = 32 * i + 15 + rng.uniform(-8, 8)
                cy = 32 * j + 15 + rng.uniform(-8, 8)
                r = rng.uniform(15, 19) if k == 0 else rng.uniform(9, 12)
                rocks.append((cx, cy, r * rng.uniform(0.9, 1.2), r))
    rocks.sort(key=lambda r: r[1] + r[3] * 0.5)
    for i, (cx, cy, rx, ry) in enumerate(rocks):
        m = blob(w, h, cx, cy, rx, ry, rng, corners=rng.int(5, 8), jag=0.22)
        for dx, dy, level in ((5, 5, 9), (3, 3, 7)):
            for x, y in cells(m):
                if 0 <= x + dx < w and 0 <= y + dy < h and c.px[y + dy][x + dx] > level:
                    c.px[y + dy][x + dx] = level
        emboss(c, m, 8 + (i % 3) - 1, width=max(5, int(ry * 0.8)), gain=18,
               profile='dome', lo=2, hi=15, scale=0.8)
        outline_thick(c, m, 1, 3)
    frame(c, 1, 3)
    return c


# --- outland --------------------------------------------------------------------

def outland():
    """Open ground inside a broad frame: grass tufts, a few stones and bushes."""
    w, h = 254, 222
    c = Canvas(w, h, 13)
    rng = Rng(91)
    # A trodden path winding across the open ground.
    path = mask(w, h)
    pts = [(-10, 150), (50, 140), (110, 110), (160, 118), (210, 84), (270, 70)]
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        path = union(path, thick_line(w, h, x0, y0, x1, y1, 9))
    fill(c, path, 15)
    fill(c, band(path, 3), 11)
    # Grass tufts: bold strokes fanning out of a point.
    for _ in range(46):
        x, y = rng.int(20, w - 24), rng.int(22, h - 20)
        if any(path.px[min(h - 1, max(0, y + dy))][min(w - 1, max(0, x + dx))]
               for dx in (-6, 0, 6) for dy in (-8, 0, 4)):
            continue
        for bx, tx, ty in ((-3, -7, -7), (0, 0, -11), (3, 7, -7)):
            blade = thick_line(w, h, x + bx, y, x + tx, y + ty, 1.4)
            fill(c, blade, 5)
    # Bushes: round, lit clumps.
    for cx, cy, r in ((60, 60, 16), (196, 160, 18), (120, 180, 12), (210, 40, 11)):
        m = blob(w, h, cx, cy, r, r * 0.85, rng, corners=11, jag=0.15)
        for x, y in cells(m):
            if y + 5 < h and x + 5 < w and c.px[y + 5][x + 5] > 9:
                c.px[y + 5][x + 5] = 9
        emboss(c, m, 7, width=int(r * 0.8), gain=14, profile='dome', lo=2, hi=13)
        outline_thick(c, m, 1, 3)
    # Stones.
    for cx, cy, r in ((150, 60, 8), (90, 150, 7), (34, 120, 6), (230, 120, 7), (170, 200, 6)):
        m = blob(w, h, cx, cy, r, r * 0.8, rng, corners=7, jag=0.2)
        for x, y in cells(m):
            if y + 3 < h and x + 3 < w and c.px[y + 3][x + 3] > 9:
                c.px[y + 3][x + 3] = 9
        emboss(c, m, 10, width=4, gain=14, profile='dome', lo=3, hi=15)
        outline_thick(c, m, 1, 2)
    # The frame: a broad bevelled border.
    outer = rect_mask(w, h, 0, 0, w - 1, h - 1)
    inner = rect_mask(w, h, 12, 12, w - 13, h - 13)
    border = minus(outer, inner)
    emboss(c, border, 9, width=5, gain=14, border_inside=False)
    outline_thick(c, outer, 1, 2)
    fill(c, band(grow(inner, 2), 3), 1)
    return c


# --- ravine ---------------------------------------------------------------------

def ravine():
    """A deep ravine cutting through the floor from top to bottom."""
    w, h = 126, 158
    c = Canvas(w, h, 13)
    grid(c, 8)
    rng = Rng(5)
    # The two rims of the gorge, jagged, wandering a little.
    left, right = [], []
    for y in range(-8, h + 9, 9):
        t = y / h
        mid = 63 + 16 * math.sin(t * 3.3)
        half = 23 + 5 * math.sin(t * 5.0 + 1)
        left.append((mid - half + rng.uniform(-4, 4), y))
        right.append((mid + half + rng.uniform(-4, 4), y))
    gorge = fpoly_mask(w, h, left + list(reversed(right)))
    # Deeper towards the middle: black at the bottom of the gorge.
    d = distance(gorge, border_inside=True)
    for x, y in cells(gorge):
        v = d[y][x]
        c.px[y][x] = 0 if v > 12 else 2 if v > 8 else 4 if v > 4 else 6
    # The wall facing the light is lit: the right-hand wall of the gorge.
    for x, y in cells(gorge):
        if d[y][x] <= 8 and x > 63 + 16 * math.sin(y / h * 3.3):
            c.px[y][x] = clamp(c.px[y][x] + 4)
    rim = minus(grow(gorge, 3), gorge)
    fill(c, rim, 1)
    # Loose stones by the edge.
    for cx, cy in ((16, 34), (110, 118), (18, 128), (108, 18)):
        m = blob(w, h, cx, cy, 10, 8, rng, corners=7, jag=0.15)
        emboss(c, m, 9, width=4, gain=14, profile='dome', lo=3)
        outline_thick(c, m, 1, 2)
    frame(c, 1, 3)
    return c


# --- decorated floors -----------------------------------------------------------------

def deko1():
    """Flagstones with an inlaid lattice of diamonds inside a border."""
    w, h = 126, 158
    c = Canvas(w, h, 14)
    # Border band, bevelled.
    outer = rect_mask(w, h, 0, 0, w - 1, h - 1)
    inner = rect_mask(w, h, 10, 10, w - 11, h - 11)
    emboss(c, minus(outer, inner), 9, width=4, gain=12)
    fill(c, band(inner, 3), 2)
    # Diamond lattice inside: diamonds centred on the squares.
    for j in range(5):
        for i in range(4):
            cx, cy = 14.5 + 32 * i, 14.5 + 32 * j
            dm = fpoly_mask(w, h, [(cx, cy - 11), (cx + 11, cy), (cx, cy + 11), (cx - 11, cy)])
            dm = minus(dm, minus(outer, shrink(inner, 3)))
            emboss(c, dm, 8, width=3, gain=13)
            outline_thick(c, dm, 2, 2)
            dot = ellipse_mask(w, h, int(cx) - 3, int(cy) - 3, int(cx) + 4, int(cy) + 4)
            fill(c, dot, 13)
    grid(c, 5, width=3, within=shrink(inner, 3))
    frame(c, 1, 3)
    return c


def carpet():
    """A carpet: fringed ends, a patterned border, a medallion."""
    w = h = 126
    c = Canvas(w, h, 15)
    body = rect_mask(w, h, 10, 4, w - 11, h - 5)
    emboss(c, body, 11, width=3, gain=10)
    # Fringes on the short ends.
    for x in range(10, w - 10, 4):
        for y in list(range(0, 4)) + list(range(h - 4, h)):
            c.px[y][x] = 4
            c.px[y][x + 1] = 8
    # Border band with a zigzag.
    border = minus(rect_mask(w, h, 16, 10, w - 17, h - 11), rect_mask(w, h, 26, 20, w - 27, h - 21))
    fill(c, border, 5)
    zig = mask(w, h)
    for x in range(16, w - 16):
        for y in range(10, h - 10):
            if not border.px[y][x]:
                continue
            # A zigzag running along the band.
            along = x if (y < 20 or y > h - 21) else y
            across = (y - 10) if y < 20 else (h - 11 - y) if y > h - 21 else (x - 16) if x < 26 else (w - 17 - x)
            if abs((along % 10) - 5) * 2 // 1 in (across, across - 1):
                zig.px[y][x] = 1
    fill(c, grow(zig), 12)
    fill(c, band(rect_mask(w, h, 16, 10, w - 17, h - 11), 2), 1)
    fill(c, band(rect_mask(w, h, 26, 20, w - 27, h - 21), 2), 1)
    # Field and medallion.
    field = rect_mask(w, h, 28, 22, w - 29, h - 23)
    fill(c, field, 9)
    med = fpoly_mask(w, h, [(62.5, 30), (92, 62.5), (62.5, 95), (33, 62.5)])
    emboss(c, med, 12, width=4, gain=10)
    outline_thick(c, med, 2, 3)
    core = ellipse_mask(w, h, 53, 53, 72, 72)
    fill(c, core, 4)
    outline_thick(c, core, 1, 2)
    for x, y in ((36, 26), (86, 26), (36, 96), (86, 96)):
        corner = fpoly_mask(w, h, [(x + 1.5, y - 1), (x + 6, y + 3.5), (x + 1.5, y + 8), (x - 3, y + 3.5)])
        fill(c, corner, 13)
    outline_thick(c, body, 1, 2)
    return c


def deko2():
    """A floor of mosaic: a large rosette in a ring inside a border."""
    w = h = 126
    c = Canvas(w, h, 14)
    outer = rect_mask(w, h, 0, 0, w - 1, h - 1)
    inner = rect_mask(w, h, 8, 8, w - 9, h - 9)
    emboss(c, minus(outer, inner), 8, width=4, gain=12)
    # Chequered border tiles.
    for y in range(h):
        for x in range(w):
            if not inner.px[y][x] and ((x // 8) + (y // 8)) % 2 == 0 and 2 < x < w - 3 and 2 < y < h - 3:
                c.px[y][x] = clamp(c.px[y][x] - 4)
    grid(c, 9, width=3, within=inner)
    ring = minus(ellipse_mask(w, h, 14, 14, 111, 111), ellipse_mask(w, h, 24, 24, 101, 101))
    emboss(c, ring, 7, width=4, gain=13, profile='dome')
    outline_thick(c, ring, 1, 2)
    disc = ellipse_mask(w, h, 24, 24, 101, 101)
    fill(c, minus(disc, grow(mask(w, h))), 13)
    # An eight-petalled rosette.
    cx = cy = 62.5
    petals = mask(w, h)
    for k in range(8):
        a = k * math.pi / 4
        tip = (cx + 34 * math.cos(a), cy + 34 * math.sin(a))
        l = (cx + 12 * math.cos(a - 0.55), cy + 12 * math.sin(a - 0.55))
        r = (cx + 12 * math.cos(a + 0.55), cy + 12 * math.sin(a + 0.55))
        petals = union(petals, fpoly_mask(w, h, [(cx, cy), l, tip, r]))
    for x, y in cells(petals):
        # Each petal has a lit and a shaded half.
        a = math.atan2(y - cy, x - cx)
        k = round(a / (math.pi / 4))
        side = a - k * math.pi / 4
        normal = k * math.pi / 4 + (math.pi / 2 if side > 0 else -math.pi / 2)
        light = -(math.cos(normal) + math.sin(normal)) * 0.7071
        c.px[y][x] = clamp(rnd(7 + 4 * light))
    outline_thick(c, petals, 1, 2)
    hub = ellipse_mask(w, h, 55, 55, 70, 70)
    emboss(c, hub, 11, width=3, gain=12, profile='dome')
    outline_thick(c, hub, 1, 2)
    frame(c, 1, 2)
    return c


def pictures():
    return {
        'CHAOS': chaos(),
        'OUTLAND': outland(),
        'SCHLUCHT': ravine(),
        'DEKO1': deko1(),
        'TEPPICH': carpet(),
        'DEKO2': deko2(),
    }
