"""The palette's own thumbnails of the board sections, in sixteen grey levels.

The palette shows them shrunk to a third or less by dropping pixels, so
every line is three or four pixels wide and every shape large and plainly
shaded; a one-pixel detail would simply vanish or flicker. Where a stamp
lays its pieces out in section_shapes.py, its thumbnail draws that same
layout, so the two show the same thing.
"""

import math

from canvas import Canvas
from section_shapes import (BUSH, DEKO2_FAN, DEKO2_FAN_DARK, DEKO2_MID, DEKO2_RING, OUTLAND_BOULDERS,
                            OUTLAND_BUSHES, OUTLAND_POST, chaos_rock, chaos_rubble, deko2_centre,
                            deko2_fan, deko2_rays)
from thumbs_shade import (WHITE, Rng, cells, clamp, distance, emboss, fill, fpoly_mask,
                          grow, mask, minus, rect_mask, ellipse_mask, shadow, shrink, thick_line,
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
    """The stamp's cave: a ring of tumbled rock round an open floor with its
    grid, pillars of rock standing on the floor, rubble by the walls."""
    w, h = 254, 222
    c = Canvas(w, h, 14)
    grid(c, 9)
    rock = mask(w, h)
    for y in range(h):
        for x in range(w):
            rock.px[y][x] = 1 if chaos_rock(x, y) else 0
    shadow(c, rock, steps=((2, 2, 10), (4, 4, 12)))
    for pts, dark in chaos_rubble(w, h):
        lump = grow(fpoly_mask(w, h, pts))
        emboss(c, lump, 7 if dark else 11, width=2, gain=14, profile='dome', lo=3)
        outline_thick(c, lump, 1, 1)
    # Big stones packed into the rock, black joints between them; those by
    # the floor catch the light, the deeper ones lie in the dark.
    rng = Rng(12)
    seeds = [(x + rng.uniform(-5, 5), y + rng.uniform(-5, 5))
             for y in range(-6, h + 7, 15) for x in range(-6 + (y // 15 % 2) * 9, w + 7, 18)]
    owner = [[min(range(len(seeds)), key=lambda i: (seeds[i][0] - x) ** 2 + (seeds[i][1] - y) ** 2)
              if rock.px[y][x] else -1 for x in range(w)] for y in range(h)]
    joints = mask(w, h)
    for x, y in cells(rock):
        o = owner[y][x]
        if any(0 <= x + dx < w and 0 <= y + dy < h and owner[y + dy][x + dx] not in (o, -1)
               for dx, dy in ((1, 0), (0, 1), (1, 1))):
            joints.px[y][x] = 1
    depth = distance(rock, border_inside=True)
    tone = mask(w, h)
    for x, y in cells(rock):
        sx, sy = seeds[owner[y][x]]
        reach = depth[min(h - 1, max(0, int(sy)))][min(w - 1, max(0, int(sx)))]
        tone.px[y][x] = (2 if reach < 16 else -1 if reach < 34 else -4) + owner[y][x] % 3 - 1
    emboss(c, minus(rock, grow(joints)), 9, width=5, gain=16, profile='dome', lo=2, hi=15,
           texture=tone, border_inside=True)
    fill(c, grow(joints), 1)
    fill(c, minus(grow(rock, 2), rock), 1)
    return c


# --- outland --------------------------------------------------------------------

def outland():
    """The stamp's open ground with its grid, bushes, boulders and grass
    inside the railed frame with its corner posts. The palette gives this
    thumbnail the chaos' height, so the piece lies across its middle with
    the palette's white above and below it, in its own proportions."""
    w, h = 254, 158
    c = Canvas(w, h, 14)
    grid(c, 10, width=3)
    rng = Rng(91)
    taken = mask(w, h)
    bushes, leaves = mask(w, h), mask(w, h)
    rows = BUSH.strip('\n').splitlines()
    for bx, by, flip in OUTLAND_BUSHES:
        for j, row in enumerate(rows):
            for i, ch in enumerate(reversed(row) if flip else row):
                if ch != '~':
                    bushes.set(bx + i, by + j, 1)
                if ch == '#':
                    leaves.set(bx + i, by + j, 1)
    bushes = grow(bushes)
    boulders = [(grow(fpoly_mask(w, h, pts)), light) for pts, light in OUTLAND_BOULDERS]
    for m in [bushes] + [m for m, _ in boulders]:
        taken = union(taken, grow(m, 3))
    # Grass tufts: short strokes fanning out of a point, on the open ground.
    placed = 0
    for _ in range(400):
        x, y = rng.int(14, w - 16), rng.int(16, h - 12)
        if placed == 30 or any(taken.px[y + dy][x + dx] for dx in (-6, 0, 6) for dy in (-9, 0, 2)):
            continue
        for bx, tx, ty in ((-2, -5, -5), (0, 0, -8), (2, 5, -5)):
            fill(c, thick_line(w, h, x + bx, y, x + tx, y + ty, 1.0), 8)
        taken = union(taken, rect_mask(w, h, x - 12, y - 14, x + 12, y + 6))
        placed += 1
    # Bushes: leafy clumps, the leaves parted by dark lines.
    shadow(c, bushes, steps=((2, 2, 11), (3, 3, 12)))
    emboss(c, bushes, 10, width=5, gain=14, profile='dome', lo=4, hi=15)
    fill(c, leaves, 3)
    outline_thick(c, bushes, 1, 2)
    for m, light in boulders:
        shadow(c, m, steps=((1, 1, 11), (2, 2, 12)))
        emboss(c, m, 12 if light else 8, width=3, gain=14, profile='dome', lo=3)
        outline_thick(c, m, 1, 2)
    # The rail: black outside, grey inside, and a black post in each corner.
    frame(c, 1, 4)
    fill(c, band(rect_mask(w, h, 4, 4, w - 5, h - 5), 2), 8)
    # Posts half as big again as the stamp's, so they stay when shrunk.
    post = OUTLAND_POST * 3 // 2
    for x0, y0 in ((0, 0), (w - post, 0), (0, h - post), (w - post, h - post)):
        fill(c, rect_mask(w, h, x0, y0, x0 + post - 1, y0 + post - 1), 1)
        emboss(c, rect_mask(w, h, x0 + 3, y0 + 3, x0 + post - 4, y0 + post - 4), 9, width=2, gain=12)
    framed = Canvas(w, 222, WHITE)
    top = (framed.height - h) // 2
    for y in range(h):
        framed.px[top + y] = c.px[y][:]
    return framed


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
    """The stamp's mosaic rose: eight rays lit on one side, a ring of
    alternating stones round them, fans of small stones in the corners and
    the grid across the floor."""
    w = h = 126
    c = Canvas(w, h, 14)
    grid(c, 10, width=3)
    inner, outer = DEKO2_RING
    # The corner fans: square stones in rows, ground showing between them.
    for y in range(h):
        for x in range(w):
            cr = deko2_fan(x, y, w, h)
            if cr < DEKO2_FAN and x % 6 < 4 and y % 6 < 4:
                c.px[y][x] = 5 if cr < DEKO2_FAN_DARK else 9
    disc = ellipse_mask(w, h, 1, 1, w - 2, h - 2)
    fill(c, disc, 15)
    grid(c, 12, width=3, within=disc)
    # The ring: dark and light stones by turns.
    ring = minus(ellipse_mask(w, h, 62 - outer, 62 - outer, 63 + outer, 63 + outer),
                 ellipse_mask(w, h, 62 - inner, 62 - inner, 63 + inner, 63 + inner))
    for x, y in cells(ring):
        a = math.atan2(y - DEKO2_MID, x - DEKO2_MID)
        turn = (a + math.pi) / (2 * math.pi) * 24
        c.px[y][x] = 15 if turn % 1 < 0.16 else 6 if int(turn) % 2 else 11
    fill(c, band(disc, 2), 1)
    fill(c, band(ellipse_mask(w, h, 62 - inner, 62 - inner, 63 + inner, 63 + inner), 2), 1)
    # The rose.
    centre = deko2_centre()
    for tip, left, right, long_ray in deko2_rays():
        halves = [fpoly_mask(w, h, [tip, left, centre]), fpoly_mask(w, h, [tip, right, centre])]
        fill(c, halves[0], 15 if long_ray else 11)
        fill(c, halves[1], 8)
        ray = union(*halves)
        fill(c, minus(grow(ray), shrink(ray)), 1)
        fill(c, thick_line(w, h, *centre, *tip, 0.6), 1)
    hub = ellipse_mask(w, h, 53, 53, 72, 72)
    fill(c, hub, 15)
    outline_thick(c, hub, 1, 2)
    core = ellipse_mask(w, h, 58, 58, 67, 67)
    emboss(c, core, 8, width=2, gain=10, profile='dome')
    outline_thick(c, core, 1, 2)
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
