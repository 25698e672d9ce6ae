"""Board sections: large pieces that bring their own stretch of board.

A section is stamped one pixel inside a square, so its pixel (0, 0) is the
first interior pixel of that square and the board's grid continues inside
it at the same 32-pixel pitch: the two-pixel lines fall on the columns and
rows 32k - 2 and 32k - 1. The lines round the outside are the board's own.
"""

import math

from canvas import Canvas, K, S, G, W
from pieces import Rng, stones, scatter, rock, region
from section_shapes import (BUSH, DEKO2_FAN, DEKO2_FAN_DARK, DEKO2_MID, DEKO2_RING, OUTLAND_BOULDERS,
                            OUTLAND_BUSHES, OUTLAND_POST, chaos_rock, chaos_rubble, deko2_centre, deko2_fan,
                            deko2_rays, outland_posts, wave)

PITCH = 32


def grid_lines(size):
    """Pixel positions of the grid lines inside a section of this size."""
    return {p for k in range(1, (size + 2) // PITCH) for p in (PITCH * k - 2, PITCH * k - 1)}


def on_grid(x, y, w, h):
    return x in grid_lines(w) or y in grid_lines(h)


def draw_grid(c, keep=lambda x, y: True, colour=S):
    """Draw the grid lines where keep(x, y) allows it."""
    xs, ys = grid_lines(c.width), grid_lines(c.height)
    for y in range(c.height):
        for x in range(c.width):
            if (x in xs or y in ys) and keep(x, y):
                c.set(x, y, colour)


def outline_region(c, member, colour=K, width=1):
    """Ring the outside of a region with a line of the given width."""
    w, h = c.width, c.height
    inside = [[member(x, y) for x in range(w)] for y in range(h)]
    for _ in range(width):
        ring = []
        for y in range(h):
            for x in range(w):
                if inside[y][x]:
                    continue
                for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)):
                    if 0 <= nx < w and 0 <= ny < h and inside[ny][nx]:
                        ring.append((x, y))
                        break
        for x, y in ring:
            c.set(x, y, colour)
            inside[y][x] = True


def tufts(c, rng, count, free, marks):
    """Scatter small marks where free(x, y) holds for their whole box."""
    placed = 0
    tries = 0
    while placed < count and tries < count * 40:
        tries += 1
        mark = marks[rng.below(len(marks))]
        mh, mw = len(mark), len(mark[0])
        x, y = rng.below(c.width - mw), rng.below(c.height - mh)
        if not all(free(x + dx, y + dy) for dy in range(-1, mh + 1) for dx in range(-1, mw + 1)):
            continue
        for dy, row in enumerate(mark):
            for dx, ch in enumerate(row):
                if ch != '.':
                    c.set(x + dx, y + dy, {'#': K, '+': G, '-': S}[ch])
        placed += 1


GRASS = [
    ['+.+.+', '.+++.', '..+..'],
    ['+...+', '.+.+.', '..+..'],
    ['.+.', '+++', '.+.'],
    ['+.+', '.+.'],
]
PEBBLES = [
    ['.++.', '+--+', '.++.'],
    ['++', '++'],
    ['.+.', '+-+', '.+.'],
]


# --- chaos: a cave of irregular rock -------------------------------------

def chaos():
    w, h = 254, 222
    c = Canvas(w, h, W)
    rng = Rng(1234)
    seeds = scatter(rng, -4, -4, w + 4, h + 4, 11)

    def depth(i):
        # Stones near the cave floor catch the light; deeper ones are dark.
        x, y = seeds[i]
        if any(not chaos_rock(x + dx, y + dy) for dx in (-10, 0, 10) for dy in (-10, 0, 10)):
            return (S, S, G, W)[i % 4]
        if any(not chaos_rock(x + dx, y + dy) for dx in (-22, 0, 22) for dy in (-22, 0, 22)):
            return (G, S, G)[i % 3]
        return (G, K, G, G)[i % 4]
    tones = [depth(i) for i in range(len(seeds))]
    stones(c, seeds, tones, chaos_rock)
    outline_region(c, chaos_rock, K, 1)
    # Rubble spilled from the walls and lying about the floor.
    for pts, dark in chaos_rubble(w, h):
        rock(c, pts, G if dark else S)

    def keep(x, y):
        return c.get(x, y) == W
    draw_grid(c, keep)
    return c


# --- outland: open ground inside a frame -----------------------------------

def outland():
    w, h = 254, 158
    c = Canvas(w, h, W)
    rng = Rng(4242)

    def free(x, y):
        return (6 <= x < w - 6 and 6 <= y < h - 6 and not on_grid(x, y, w, h)
                and c.get(x, y) == W)
    # Bushes seen from above: leafy clumps, lit from the top left.
    for bx, by, flip in OUTLAND_BUSHES:
        bush = Canvas.from_text(BUSH)
        if flip:
            bush = bush.mirrored()
        c.blit(bush, bx, by)
    # A few boulders.
    for pts, light in OUTLAND_BOULDERS:
        rock(c, pts, S if light else G)
    tufts(c, rng, 70, free, GRASS)
    tufts(c, rng, 30, free, PEBBLES)
    draw_grid(c, lambda x, y: c.get(x, y) == W)
    # The frame: a black rail with a grey inner edge and corner posts.
    c.rect(0, 0, w - 1, h - 1, K)
    c.rect(1, 1, w - 2, h - 2, K)
    c.rect(2, 2, w - 3, h - 3, G)
    for x0, y0 in outland_posts(w, h):
        c.fill_rect(x0, y0, x0 + OUTLAND_POST - 1, y0 + OUTLAND_POST - 1, K)
        c.fill_rect(x0 + 2, y0 + 2, x0 + OUTLAND_POST - 3, y0 + OUTLAND_POST - 3, G)
        c.hline(x0 + 2, x0 + OUTLAND_POST - 3, y0 + 2, S)
    return c


# --- schlucht: a ravine running through the floor -------------------------

def schlucht():
    w, h = 126, 158
    c = Canvas(w, h, W)

    def centre(y):
        return 60 + wave(y / h * 2 * math.pi, ((22, 1, 0.3), (6, 2, 1.2), (2, 5, 0.5)))

    def half(y):
        return 15 + wave(y / h * 2 * math.pi, ((3, 3, 0.9), (2, 7, 2.0)))

    def ravine(x, y):
        return abs(x - centre(y)) < half(y)

    def rim(x, y):
        return abs(x - centre(y)) < half(y) + 6 + wave(y * 0.4, ((1.5, 1, x * 0.1),))

    rng = Rng(77)
    seeds = scatter(rng, -4, -4, w + 4, h + 4, 7)
    stones(c, seeds, [S, G, S, W, S, G], lambda x, y: rim(x, y) and not ravine(x, y))
    outline_region(c, lambda x, y: rim(x, y), K, 1)
    # The drop: cliff faces falling away in bands into black depth.
    for y in range(h):
        m, hw = centre(y), half(y)
        for x in range(w):
            d = hw - abs(x - m)
            if d <= 0:
                continue
            left = x < m
            if d < 1:
                c.set(x, y, K)
            elif d < 4:
                c.set(x, y, S if left else G)
            elif d < 7:
                c.set(x, y, G if left else K)
            else:
                c.set(x, y, K)
    # Strata lines across the cliff faces.
    for y in range(3, h, 7):
        m, hw = centre(y), half(y)
        for x0 in (int(m - hw) + 1, int(m + hw) - 6):
            for x in range(x0, x0 + 5):
                if ravine(x, y) and c.get(x, y) in (S, G):
                    c.set(x, y, K if c.get(x, y) == G else G)

    def keep(x, y):
        return c.get(x, y) == W
    draw_grid(c, keep)
    return c


# --- decorated floors ------------------------------------------------------

def tile_diamond(c, x0, y0):
    """A square of floor with an inlaid diamond."""
    mid = 14.5
    for y in range(30):
        for x in range(30):
            d = abs(x - mid) + abs(y - mid)
            if d <= 4:
                c.set(x0 + x, y0 + y, K if d > 3 else S)
            elif d <= 12:
                c.set(x0 + x, y0 + y, K if d > 11 else (G if (x + y) % 2 == 0 and d > 7 else W))
            elif d <= 13:
                c.set(x0 + x, y0 + y, W)
    c.rect(x0 + 1, y0 + 1, x0 + 28, y0 + 28, G)
    for x, y in ((2, 2), (27, 2), (2, 27), (27, 27)):
        c.fill_rect(x0 + x - 1, y0 + y - 1, x0 + x, y0 + y, K)


def tile_rosette(c, x0, y0):
    """A square of floor with a four-petalled rosette."""
    c.fill_rect(x0, y0, x0 + 29, y0 + 29, S)
    c.rect(x0 + 1, y0 + 1, x0 + 28, y0 + 28, G)
    for dx, dy in ((0, -1), (0, 1), (-1, 0), (1, 0)):
        px, py = 14.5 + dx * 6.5, 14.5 + dy * 6.5

        def petal(x, y, px=px, py=py, dx=dx):
            ex, ey = (x - px), (y - py)
            if dx:
                return (ex / 6.5) ** 2 + (ey / 4) ** 2 <= 1
            return (ex / 4) ** 2 + (ey / 6.5) ** 2 <= 1
        region(c, lambda x, y, p=petal: p(x - x0, y - y0), K, W, x0, y0, x0 + 29, y0 + 29)
    c.ellipse(x0 + 11, y0 + 11, x0 + 18, y0 + 18, outline=K, fill=G)
    c.fill_rect(x0 + 14, y0 + 14, x0 + 15, y0 + 15, W)
    for x, y in ((4, 4), (25, 4), (4, 25), (25, 25)):
        c.fill_rect(x0 + x - 1, y0 + y - 1, x0 + x, y0 + y, K)


def deko1():
    c = Canvas(126, 158, W)
    for row in range(5):
        for col in range(4):
            (tile_diamond if (row + col) % 2 == 0 else tile_rosette)(c, col * PITCH, row * PITCH)
    draw_grid(c)
    return c


def deko2():
    """A mosaic rose inlaid across four by four squares."""
    w = h = 126
    c = Canvas(w, h, W)
    inner, outer = DEKO2_RING
    # Quarter fans in the corners, of small stones with white joints.
    for y in range(h):
        for x in range(w):
            r = math.hypot(x - DEKO2_MID, y - DEKO2_MID)
            if r >= outer + 1:
                cr = deko2_fan(x, y, w, h)
                if cr < DEKO2_FAN and x % 3 and y % 3:
                    c.set(x, y, G if cr < DEKO2_FAN_DARK else S)
            elif inner <= r < outer:
                # The ring: alternating dark and light stones.
                a = math.atan2(y - DEKO2_MID, x - DEKO2_MID)
                sector = int((a + math.pi) / (2 * math.pi) * 48)
                c.set(x, y, G if sector % 2 else S)
                if int(((a + math.pi) / (2 * math.pi) * 48) * 4) % 4 == 0:
                    c.set(x, y, W)
    c.ellipse(1, 1, 124, 124, outline=K)
    c.ellipse(9, 9, 116, 116, outline=K)
    c.ellipse(11, 11, 114, 114, outline=G)
    # The rose: four long and four short rays, each lit on one side.
    centre = deko2_centre()
    for tip, left, right, long_ray in deko2_rays():
        for side, tone in ((left, W if long_ray else S), (right, G)):
            c.polygon([tip, side, centre], outline=K, fill=tone)
            c.polygon([tip, side, centre], outline=K)
    c.ellipse(54, 54, 71, 71, outline=K, fill=W)
    c.ellipse(59, 59, 66, 66, outline=K, fill=G)
    draw_grid(c, lambda x, y: c.get(x, y) != K)
    return c


def teppich():
    """A knotted carpet with fringes, a patterned border and a medallion."""
    w = h = 126
    c = Canvas(w, h, W)
    top, bottom = 6, 119       # the carpet body; the fringes lie outside it
    left, right = 3, 122
    c.fill_rect(left, top, right, bottom, G)
    c.rect(left, top, right, bottom, K)
    # Fringes.
    for x in range(left + 1, right, 2):
        c.vline(x, 0, top - 1, G)
        c.vline(x, bottom + 1, h - 1, G)
        c.set(x, 0, K)
        c.set(x, h - 1, K)
    # Border band: a running zigzag between two lines.
    b0, b1 = 4, 13
    c.rect(left + b0, top + b0, right - b0, bottom - b0, K)
    c.rect(left + b1, top + b1, right - b1, bottom - b1, K)
    for y in range(top + b0 + 1, bottom - b0):
        for x in range(left + b0 + 1, right - b0):
            inner = (left + b1 <= x <= right - b1) and (top + b1 <= y <= bottom - b1)
            if inner:
                continue
            along = x if (y < top + b1 or y > bottom - b1) else y
            across = (y - top - b0) if y < top + b1 else (bottom - b0 - y) if y > bottom - b1 \
                else (x - left - b0) if x < left + b1 else (right - b0 - x)
            zig = abs((along % 8) - 4)
            c.set(x, y, W if abs(across - 2 - zig) <= 0 else (S if across < 2 + zig else G))
    # Field: a diamond lattice.
    f0x, f1x, f0y, f1y = left + b1 + 1, right - b1 - 1, top + b1 + 1, bottom - b1 - 1
    for y in range(f0y, f1y + 1):
        for x in range(f0x, f1x + 1):
            u, v = (x + y) % 12, (x - y) % 12
            c.set(x, y, S if u == 0 or v == 0 else G)
    # Central medallion and corner pieces.
    mid = 62.5

    def lozenge(cx, cy, r):
        return lambda x, y: abs(x - cx) + abs(y - cy) <= r
    region(c, lozenge(mid, mid, 30), K, W)
    region(c, lozenge(mid, mid, 24), K, S)
    region(c, lozenge(mid, mid, 16), K, G)
    region(c, lozenge(mid, mid, 8), K, W)
    for cx, cy in ((f0x, f0y), (f1x, f0y), (f0x, f1y), (f1x, f1y)):
        region(c, lozenge(cx, cy, 10), K, S, f0x, f0y, f1x, f1y)
        region(c, lozenge(cx, cy, 5), K, W, f0x, f0y, f1x, f1y)
    # The squares show through as slightly worn lines in the pile.
    draw_grid(c, lambda x, y: c.get(x, y) != K)
    return c


def pictures():
    return {
        'CHAOS': chaos(),
        'OUTLAND': outland(),
        'SCHLUCHT': schlucht(),
        'DEKO1': deko1(),
        'TEPPICH': teppich(),
        'DEKO2': deko2(),
    }
