"""The palette's own thumbnails of the small pieces, in sixteen grey levels.

They are display-only icons on the palette's white group boxes: white where
the piece has no body, soft shading elsewhere. The board sections live in
thumbs_sections.py.
"""

import math

from canvas import Canvas
from shapes import (BEFEHLSHABER_HELM, CRYPT_COFFIN, CRYPT_COFFIN_AT, CRYPT_SKULL, CRYPT_SKULL_AT,
                    CRYPT_STEPS, FLAME_LAYERS, HIDDEN_DOOR, KRONE, LETTER_S, OFFIZIER_HELM, OGRE, WALL,
                    arch_joints, door_dashes, face_rows, in_arch, in_opening, slab_blocks, spear_points,
                    wall_joints, walling_joints)
from thumbs_shade import (WHITE, along, bbox, cells, clamp, distance, edge, ellipse_mask, emboss,
                          fill, fpoly_mask, grow, mask, minus, noise, outline,
                          points_mask, polygon_mask, rect_mask, rnd, Rng, shadow, shrink, side_of,
                          text_mask, thick_line, union)

# Bold capitals for the circled letters (three-pixel strokes).
BIG = {
    'A': '''
....###....
...#####...
...##.##...
..###.###..
..##...##..
..##...##..
.###...###.
.##.....##.
.#########.
.#########.
###.....###
##.......##
##.......##
##.......##''',
    'B': '''
#######...
########..
###..####.
###...###.
###...###.
###..###..
#######...
########..
###..####.
###...###.
###...###.
###..####.
#########.
########..''',
    'C': '''
...#####..
.########.
.###...###
###.....##
###.......
###.......
###.......
###.......
###.......
###.......
###.....##
.###...###
.########.
...#####..''',
    'D': '''
######....
########..
###..####.
###...###.
###....###
###....###
###....###
###....###
###....###
###....###
###...###.
###..####.
########..
######....''',
}

# Small bold capitals for the star bursts.
SMALL = {
    'A': '''
..###..
.##.##.
.##.##.
##...##
##...##
#######
##...##
##...##
##...##''',
    'B': '''
#####.
##..##
##..##
##..##
#####.
##..##
##..##
##..##
#####.''',
}


def _rows(text):
    return [r for r in text.strip('\n').splitlines() if r]


def blank(w, h):
    return Canvas(w, h, WHITE)


# --- doors and slabs --------------------------------------------------------

def door_upright():
    """A plank door in a stone frame, seen from the front, 18 x 38."""
    w, h = 18, 38
    c = blank(w, h)
    frame = rect_mask(w, h, 0, 0, w - 1, h - 1)
    # Round the top of the frame a little.
    for x, y in ((0, 0), (1, 0), (0, 1), (w - 1, 0), (w - 2, 0), (w - 1, 1)):
        frame.px[y][x] = 0
    emboss(c, frame, 8, width=2, gain=10, texture=noise(w, h, 3, 1))
    leaf = rect_mask(w, h, 3, 3, w - 4, h - 3)
    for x, y in ((3, 3), (w - 4, 3)):
        leaf.px[y][x] = 0
    grain = Canvas(w, h, 0)
    for y in range(h):
        for x in range(w):
            grain.px[y][x] = (1 if (x * 7 + y // 5 * 3) % 11 == 0 else 0) - (1 if (x + y * 3) % 13 == 0 else 0)
    emboss(c, leaf, 11, width=1, gain=-8, texture=grain)
    # Plank joints.
    for x in (7, 11):
        c.vline(x, 4, h - 4, 6)
        c.vline(x + 1, 4, h - 4, 12)
    # Iron bands with rivets.
    for y in (8, h - 10):
        band = rect_mask(w, h, 3, y, w - 4, y + 2)
        emboss(c, band, 4, width=1, gain=8)
        for x in (5, w - 6):
            c.set(x, y + 1, 12)
    # Ring handle.
    ring = minus(ellipse_mask(w, h, 9, 17, 13, 21), ellipse_mask(w, h, 10, 18, 12, 20))
    fill(c, ring, 2)
    c.set(10, 18, 9)
    outline(c, rect_mask(w, h, 3, 3, w - 4, h - 3), 3)
    outline(c, frame, 1)
    return c


def stone_slab(w, h):
    """A doorway bricked up with heavy dressed blocks inside a bold outline,
    laid as on the stamp: courses across the upright slab, along the lying
    one."""
    upright = h > w
    c = blank(w, h)
    body = rect_mask(w, h, 0, 0, w - 1, h - 1)
    for x, y in ((0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1)):
        body.px[y][x] = 0
    fill(c, body, 1)
    for i, (x0, y0, x1, y1) in enumerate(slab_blocks()):
        block = rect_mask(w, h, x0, y0, x1, y1) if upright else rect_mask(w, h, y0, x0, y1, x1)
        emboss(c, block, 10, width=1, gain=9, texture=noise(w, h, 7 + i, 1))
    outline(c, body, 0)
    return c


# --- secret door marker ----------------------------------------------------

def secret_door(turns):
    """A stretch of wall along one side with a door hidden in it, outlined
    in dashes, and a large S beside it, as on the stamp; drawn for the
    left side, turned, then lit, so the light stays on the upper left and
    the S upright."""
    w = h = 30
    parts = (rect_mask(w, h, *WALL), points_mask(w, h, wall_joints()),
             rect_mask(w, h, *HIDDEN_DOOR), points_mask(w, h, door_dashes()))
    wall, joints, door, dashes = (m.rotated(turns) for m in parts)
    # The letter sits in the middle of the room part of the square.
    x0, y0, x1, y1 = bbox(minus(rect_mask(w, h, 0, 0, w - 1, h - 1), grow(wall)))
    letter = text_mask(w, h, (x0 + x1 + 1) // 2 - 5, (y0 + y1 + 1) // 2 - 6, LETTER_S)
    c = blank(w, h)
    shadow(c, wall, steps=((1, 1, 10), (2, 2, 12)))
    emboss(c, wall, 9, width=1, gain=8, texture=noise(w, h, 11, 1))
    fill(c, joints, 6)
    fill(c, door, 14)
    fill(c, dashes, 1)
    fill(c, minus(edge(wall), union(door, dashes)), 3)
    shadow(c, letter, steps=((1, 1, 11), (2, 2, 13)))
    fill(c, letter, 1)
    return c


# --- traps -----------------------------------------------------------------

def pit():
    """A square pit with sloping inner walls and a black floor."""
    w = h = 30
    c = blank(w, h)
    rim = minus(rect_mask(w, h, 1, 1, 28, 28), rect_mask(w, h, 5, 5, 24, 24))
    shadow(c, rect_mask(w, h, 1, 1, 28, 28), steps=((1, 1, 12),))
    emboss(c, rim, 10, width=2, gain=10, texture=noise(w, h, 5, 1))
    a, b = 5, 24          # the opening
    f0, f1 = 11, 18       # the floor, deep down
    walls = [
        ([(a, a), (b, a), (f1, f0), (f0, f0)], 3),   # far wall faces away from the light
        ([(a, a), (f0, f0), (f0, f1), (a, b)], 4),
        ([(b, a), (b, b), (f1, f1), (f1, f0)], 8),
        ([(a, b), (f0, f1), (f1, f1), (b, b)], 9),
    ]
    for pts, level in walls:
        m = polygon_mask(w, h, pts)
        fill(c, m, level)
    # Darker towards the floor.
    for x, y in cells(rect_mask(w, h, a, a, b, b)):
        depth = min(x - a, b - x, y - a, b - y)
        c.px[y][x] = clamp(c.px[y][x] - depth // 2)
    fill(c, rect_mask(w, h, f0, f0, f1, f1), 0)
    # Spikes on the floor catch a little light.
    for x, y in ((12, 13), (15, 12), (17, 15), (13, 16), (16, 17)):
        c.set(x, y, 7)
        c.set(x, y + 1, 3)
    outline(c, rect_mask(w, h, a, a, b, b), 1)
    outline(c, rect_mask(w, h, 1, 1, 28, 28), 2)
    return c


def _axis(p0, p1):
    """Point at t along p0 -> p1, moved `off` pixels to the axis' left."""
    (x0, y0), (x1, y1) = p0, p1
    dx, dy = x1 - x0, y1 - y0
    ln = math.hypot(dx, dy)

    def at(t, off=0.0):
        return (x0 + t * dx + off * dy / ln, y0 + t * dy - off * dx / ln)
    return at


def spear_trap():
    """A floor plate with rows of slots, a steel point standing up out of
    each, as on the stamp."""
    w = h = 30
    c = blank(w, h)
    plate = rect_mask(w, h, 1, 1, 28, 28)
    shadow(c, plate, steps=((1, 1, 11),))
    emboss(c, plate, 10, width=2, gain=9, texture=noise(w, h, 9, 1))
    outline(c, plate, 1)
    for x, y, ch in spear_points():
        c.px[y][x] = {'#': 2, '+': 6}.get(ch, 14)
    return c


def falling_block():
    """A heavy block crashed onto the floor, cracking it and throwing chips."""
    w = h = 30
    c = blank(w, h)
    block = rect_mask(w, h, 8, 6, 21, 19)
    # Cracks spreading over the floor from the impact.
    for pts in (((8, 19), (5, 22), (4, 26), (2, 28)), ((21, 19), (24, 23), (27, 24)),
                ((21, 6), (24, 4), (25, 1)), ((8, 8), (4, 7), (1, 9)),
                ((14, 19), (13, 24), (15, 27))):
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            c.line(x0, y0, x1, y1, 5)
    shadow(c, block, steps=((2, 2, 9), (3, 3, 11), (4, 4, 13)))
    emboss(c, block, 9, width=3, gain=12, texture=noise(w, h, 21, 1))
    outline(c, block, 1)
    for pts in (((3, 13), (5, 12), (6, 14), (4, 15)), ((24, 10), (26, 9), (27, 11), (25, 13)),
                ((9, 24), (11, 23), (12, 25), (10, 26)), ((19, 24), (21, 22), (23, 24), (21, 26)),
                ((26, 16), (28, 16), (27, 18))):
        chip = polygon_mask(w, h, list(pts))
        emboss(c, chip, 9, width=1, gain=9)
        outline(c, chip, 2)
    return c


def arrow_trap():
    """A short arrow in flight: barbed head, shaft, fletched tail."""
    w = h = 30
    c = blank(w, h)
    p0, p1 = (4, 26), (26, 4)
    at = _axis(p0, p1)
    shaft = along(w, h, p0, p1, [(0, 0.9), (0.8, 0.9)])
    head = fpoly_mask(w, h, [at(1.02), at(0.66, 4.2), at(0.72, 0.9), at(0.72, -0.9), at(0.66, -4.2)])
    vanes = union(fpoly_mask(w, h, [at(0.0, 0.5), at(0.06, 4.0), at(0.3, 4.0), at(0.36, 0.5)]),
                  fpoly_mask(w, h, [at(0.0, -0.5), at(0.06, -4.0), at(0.3, -4.0), at(0.36, -0.5)]))
    body = union(shaft, head, vanes)
    shadow(c, body, steps=((2, 2, 12), (3, 3, 13)))
    emboss(c, vanes, 12, width=1, gain=8)
    for x, y in cells(vanes):
        if (x + y) % 3 == 0:
            c.px[y][x] = 9
    outline(c, vanes, 3)
    emboss(c, shaft, 7, width=1, gain=8)
    outline(c, shaft, 2)
    for x, y in cells(head):
        c.px[y][x] = 13 if side_of(p0, p1, x, y) < 0 else 7
    outline(c, head, 2)
    return c


def rock_mask(w, h, cx, cy, r, rng, corners=7):
    pts = []
    turn = rng.uniform(0, 2 * math.pi)
    for i in range(corners):
        a = turn + i * 2 * math.pi / corners + rng.uniform(-0.25, 0.25)
        rr = r * rng.uniform(0.75, 1.05)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a) * 0.85))
    return fpoly_mask(w, h, pts)


def rubble(w, h, seed):
    """A heap of broken stones, lit from the upper left, the lower ones
    lying in front."""
    c = blank(w, h)
    rng = Rng(seed)
    rocks = []
    step = 9.0
    ny = max(1, round((h - 4) / step))
    nx = max(1, round((w - 4) / step))
    for j in range(ny):
        for i in range(nx):
            cx = 3 + (i + 0.5) * (w - 7) / nx + rng.uniform(-1.5, 1.5)
            cy = 3 + (j + 0.5) * (h - 7) / ny + rng.uniform(-1.5, 1.5)
            rocks.append((cx, cy, rng.uniform(5.0, 6.5)))
    for _ in range(nx * ny // 2 + 1):
        rocks.append((rng.uniform(6, w - 7), rng.uniform(6, h - 7), rng.uniform(3.0, 4.2)))
    rocks.sort(key=lambda r: r[1] + r[0] * 0.1)
    heap = mask(w, h)
    masks = []
    for cx, cy, r in rocks:
        m = rock_mask(w, h, cx, cy, r, rng)
        masks.append(m)
        heap = union(heap, m)
    shadow(c, heap, steps=((1, 1, 10), (2, 2, 12)))
    for i, (m, (cx, cy, r)) in enumerate(zip(masks, rocks)):
        base = 9 + (i * 5 % 3) - 1
        emboss(c, m, base, width=max(3, int(r)), gain=16, profile='dome',
               texture=noise(w, h, seed + i, 1), lo=3, hi=14)
        outline(c, m, 1)
    return c


def _base_coords(n, turns, X, Y):
    """The pixel of the unturned drawing that lands on (X, Y) after the
    given number of clockwise quarter turns of an n x n square."""
    x, y = X, Y
    for _ in range(turns % 4):
        x, y = y, n - 1 - x
    return x, y


def _turn_vector(turns, vx, vy):
    for _ in range(turns % 4):
        vx, vy = -vy, vx
    return vx, vy


STAIR_STEPS = [9, 9, 8, 8, 7, 7, 6, 6]
STAIR_TREADS = [14, 13, 11, 10, 8, 7, 5, 3]


def stairs(turns):
    """A stairway going down between two walls, seen from above: each step
    deeper and darker, the walls' inner faces widening with the depth. The
    drawing descends towards the bottom and is turned clockwise; the light
    stays on the upper left."""
    n = 62
    c = blank(n, n)
    bounds = []
    y = 1
    for k, hgt in enumerate(STAIR_STEPS):
        bounds.append((y, y + hgt - 1, k))
        y += hgt

    def face_level(nx, ny, depth):
        nx, ny = _turn_vector(turns, nx, ny)
        return clamp(rnd(8 + 4 * (-nx - ny) * 0.7071 - depth * 4))

    for Y in range(n):
        for X in range(n):
            x, y = _base_coords(n, turns, X, Y)
            if x in (0, n - 1) or y in (0, n - 1):
                v = 0
            else:
                f = rnd(y * 8 / 61)
                depth = y / 61
                if x <= 6 or x >= n - 7:
                    # Wall top: stone blocks at floor level.
                    bx = x if x <= 6 else x - (n - 7)
                    row = (y - 1) // 8
                    joint = (y - 1) % 8 == 7 or (bx == 3 and row % 2 == 0) or bx == 6 * (x >= n - 7)
                    v = 6 if joint else 12 + (1 if (x + row) % 3 == 0 else 0)
                    if x == 6 or x == n - 7:
                        v = 1
                elif x <= 6 + f:
                    v = face_level(1, 0, depth)
                    if (y - 1) % 8 == 7:
                        v = clamp(v - 2)
                elif x >= n - 7 - f:
                    v = face_level(-1, 0, depth)
                    if (y - 1) % 8 == 7:
                        v = clamp(v - 2)
                else:
                    for y0, y1, k in bounds:
                        if y0 <= y <= y1:
                            break
                    v = STAIR_TREADS[k]
                    if y == y1 and k < len(bounds) - 1:
                        v = 0                           # the edge of the step
                    elif y == y1 - 1:
                        v = clamp(v + 1)                # the worn nosing
                    elif y - y0 < 2 and k > 0:
                        v = clamp(v - 3 + (y - y0))     # shadow under the edge
                if x == 7 + f or x == n - 8 - f:
                    v = min(v, 2)
            c.px[Y][X] = v
    return c


# --- remarks ---------------------------------------------------------------

def circled(letter):
    w = h = 30
    c = blank(w, h)
    disc = ellipse_mask(w, h, 0, 0, 28, 28)
    inner = ellipse_mask(w, h, 4, 4, 24, 24)
    ring = minus(disc, inner)
    shadow(c, disc, steps=((1, 1, 11),))
    emboss(c, ring, 7, width=2, gain=11, profile='dome')
    emboss(c, inner, 14, width=2, gain=-8)
    rows = _rows(BIG[letter])
    lw = len(rows[0])
    glyph = text_mask(w, h, (29 - lw) // 2, 8, rows)
    shadow(c, glyph, steps=((1, 1, 11),), only_above=12)
    emboss(c, glyph, 3, width=1, gain=9)
    outline(c, disc, 1)
    outline(c, inner, 3, inner=False)
    return c


def letter_x():
    w = h = 30
    c = blank(w, h)
    x = union(thick_line(w, h, 5, 5, 23, 23, 2.7), thick_line(w, h, 23, 5, 5, 23, 2.7))
    shadow(c, x, steps=((1, 1, 10), (2, 2, 12)))
    emboss(c, x, 5, width=2, gain=11, profile='dome')
    outline(c, x, 1)
    return c


# --- Sildravik traps -------------------------------------------------------

def fire():
    """The tongues of the fire burst, shaded from their dark edges to the
    white-hot heart, rising from a dark floor."""
    w = h = 30
    c = blank(w, h)
    emboss(c, rect_mask(w, h, 0, 27, w - 1, h - 1), 3, width=1, gain=6)
    layers = [mask(w, h) for _ in FLAME_LAYERS]
    for y in range(h - 3):
        for x in range(w):
            for m, member in zip(layers, FLAME_LAYERS):
                if member(x, y):
                    m.px[y][x] = 1
    tongues, middles, heart = layers
    emboss(c, tongues, 7, width=1, gain=6)
    emboss(c, middles, 11, width=2, gain=5)
    emboss(c, heart, 14, width=2, gain=3)
    outline(c, tongues, 2)
    return c


def whirlwind():
    """A funnel of wind, wide at the top, twisting down to a point."""
    w = h = 30
    c = blank(w, h)
    bands = []
    n = 7
    for i in range(n):
        t = i / (n - 1)
        cy = 4 + t * 21
        half = 12.5 - t * 9.5
        cx = 14.5 + 2.5 * math.sin(t * 3.2)
        hh = 2.2 - t * 0.6
        bands.append((cx, cy, half, hh))
    body = mask(w, h)
    for (cx, cy, half, hh) in bands:
        e = ellipse_mask(w, h, rnd(cx - half), rnd(cy - hh), rnd(cx + half), rnd(cy + hh))
        body = union(body, e)
    # Fill between the bands.
    for y in range(h):
        xs = [x for x in range(w) if body.px[y][x]]
        if xs:
            for x in range(xs[0], xs[-1] + 1):
                body.px[y][x] = 1
    shadow(c, body, steps=((2, 1, 12), (3, 2, 13)))
    for x, y in cells(body):
        # Lit like a cylinder from the left.
        row = [i for i in range(w) if body.px[y][i]]
        t = (x - row[0]) / max(1, row[-1] - row[0])
        c.px[y][x] = clamp(rnd(13 - 7 * t))
    # The swirl lines.
    for (cx, cy, half, hh) in bands[1:]:
        for i in range(-int(half), int(half) + 1):
            yy = rnd(cy + hh * 0.9 * math.sqrt(max(0, 1 - (i / half) ** 2)))
            c.set(rnd(cx + i), yy, 3)
    outline(c, body, 2)
    # Streaks of air rushing past, as on the stamp.
    for x0, x1, y in ((1, 4, 10), (0, 3, 15), (25, 28, 8), (26, 29, 13), (3, 7, 21)):
        c.hline(x0, x1, y, 7)
    # Dust whirling around the foot.
    for x, y in ((9, 27), (21, 26), (6, 24), (24, 28), (11, 28)):
        c.set(x, y, 5)
        c.set(x + 1, y, 9)
    return c


def star_burst(letter):
    """A faceted star burst with the letter in a disc at its heart."""
    w = h = 30
    c = blank(w, h)
    cx = cy = 14.5
    k = 4                        # long rays, with shorter ones between
    pts = []
    for i in range(4 * k):
        a = i * math.pi * 2 / (4 * k) - math.pi / 2
        r = (14.6, 7.2, 12.0, 7.2)[i % 4]
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    star = fpoly_mask(w, h, pts)
    shadow(c, star, steps=((1, 1, 11), (2, 2, 13)))
    for x, y in cells(star):
        a = math.atan2(y - cy, x - cx) + math.pi / 2
        seg = a / (2 * math.pi) * (2 * k)
        ray = math.floor(seg + 0.5)
        side = 1 if seg - ray > 0 else -1
        ray_angle = ray * 2 * math.pi / (2 * k) - math.pi / 2
        normal = ray_angle + side * math.pi / 2
        light = math.cos(normal) * -0.7071 + math.sin(normal) * -0.7071
        c.px[y][x] = clamp(rnd(9 + 4.5 * light))
    outline(c, star, 1)
    disc = ellipse_mask(w, h, 8, 8, 21, 21)
    emboss(c, disc, 14, width=1, gain=-6)
    outline(c, disc, 1)
    rows = _rows(SMALL[letter])
    glyph = text_mask(w, h, 15 - (len(rows[0]) + 1) // 2, 10, rows)
    fill(c, glyph, 0)
    return c


# --- Tamberlux -------------------------------------------------------------

def axe(filled):
    """A double-bladed axe on a horizontal haft, blades up and down."""
    w = h = 30
    c = blank(w, h)
    haft = thick_line(w, h, 2, 14.5, 25, 14.5, 1.6)
    blades = mask(w, h)
    hx = 19.5
    for y in range(h):
        for x in range(w):
            dy = abs(y - 14.5) - 3.5         # 0 at the socket
            if 0 <= dy:
                half = 3.0 + 6.0 * (dy / 10.0) ** 2
                reach = 10.8 - 4.5 * ((x - hx) / 9.0) ** 2
                if abs(x - hx) <= half and dy <= reach:
                    blades.px[y][x] = 1
    socket = rect_mask(w, h, 16, 10, 23, 19)
    head = union(blades, socket)
    body = union(head, haft)
    shadow(c, body, steps=((1, 1, 11), (2, 2, 13)))
    if filled:
        emboss(c, haft, 3, width=1, gain=9)
        outline(c, haft, 0)
        emboss(c, head, 3, width=3, gain=12, profile='pillow')
        # The ground edges gleam.
        d = distance(blades)
        for x, y in cells(blades):
            if abs(y - 14.5) > 10 and d[y][x] <= 2.5:
                c.px[y][x] = 12
        outline(c, head, 0)
        emboss(c, socket, 4, width=1, gain=10)
        outline(c, socket, 0)
    else:
        fill(c, haft, WHITE)
        outline(c, haft, 1)
        fill(c, head, WHITE)
        outline(c, head, 1)
        fill(c, minus(edge(shrink(head)), edge(head)), 12)
        outline(c, socket, 1)
        fill(c, shrink(socket), 10)
    return c


def crypt():
    """The door of a tomb in dark walling, as on the stamp: a round arch
    whose stones radiate from its centre, a skull carved on its keystone,
    and steps going down into the black to a coffin standing there."""
    w = h = 30
    c = blank(w, h)
    walling = rect_mask(w, h, 0, 0, w - 1, h - 1)
    emboss(c, walling, 6, width=1, gain=5, texture=noise(w, h, 4, 1))
    fill(c, points_mask(w, h, walling_joints()), 2)
    arch, hole = mask(w, h), mask(w, h)
    for y in range(h):
        for x in range(w):
            arch.px[y][x] = 1 if in_arch(x, y) else 0
            hole.px[y][x] = 1 if in_opening(x, y) else 0
    emboss(c, arch, 11, width=1, gain=8)
    fill(c, points_mask(w, h, arch_joints()), 3)
    fill(c, hole, 0)
    for (y0, y1, x0, x1), nose in zip(CRYPT_STEPS, (15, 11, 7)):
        for y in range(y0, y1):
            c.hline(x0, x1, y, nose - 3 - 2 * (y - y0))
        c.hline(x0, x1, y0, nose)
    for (sx, sy), shape, levels in ((CRYPT_SKULL_AT, CRYPT_SKULL, (14, 10, 1)),
                                    (CRYPT_COFFIN_AT, CRYPT_COFFIN, (11, 7, 1))):
        for level, chars in zip(levels, ('o', '+', '#')):
            fill(c, text_mask(w, h, sx, sy, [''.join('#' if ch in chars else '.' for ch in row)
                                              for row in shape]), level)
    outline(c, walling, 0)
    return c


# --- ogres -------------------------------------------------------------------

OGRE_GEAR = ('', OFFIZIER_HELM, BEFEHLSHABER_HELM, KRONE)
# How much darker than the lit face the stamp's silver and grey come out.
OGRE_SHADE = {'.': 0, '-': 3, '+': 6}


def token_body(rows):
    """The black of the token around the face: every '#' of the face map
    joined to the token's edge."""
    w = h = len(rows)
    body = mask(w, h)
    stack = [(x, y) for y in range(h) for x in range(w)
             if rows[y][x] == '#' and any(not (0 <= x + dx < w and 0 <= y + dy < h)
                                          or rows[y + dy][x + dx] == '~'
                                          for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))]
    while stack:
        x, y = stack.pop()
        if 0 <= x < w and 0 <= y < h and rows[y][x] == '#' and not body.px[y][x]:
            body.px[y][x] = 1
            stack += [(x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)]
    return body


def ogre(rank):
    """The stamp's ogre face modelled in soft greys on a bevelled token, lit
    from the upper left. Rank 0 bare, 1 the brimmed helmet, 2 the crested
    helmet, 3 the crown."""
    w = h = 30
    rows = face_rows(OGRE, OGRE_GEAR[rank])
    c = blank(w, h)
    token = ellipse_mask(w, h, 0, 0, w - 1, h - 1)
    face = minus(token, token_body(rows))
    emboss(c, token, 3, width=2, gain=8, profile='dome')
    emboss(c, face, 14, width=1, gain=5)
    for x, y in cells(face):
        ch = rows[y][x]
        c.px[y][x] = 1 if ch == '#' else clamp(c.px[y][x] - OGRE_SHADE[ch])
    outline(c, token, 1)
    return c


def pictures():
    pics = {
        'TUER1': door_upright(),
        'STEIN1': stone_slab(18, 30),
        'STEIN2': stone_slab(30, 18),
        'FALLGRUBE': pit(),
        'BLOCK': rubble(30, 30, 31),
        'BLOCK21': rubble(62, 30, 32),
        'BLOCK22': rubble(30, 62, 33),
        'SPEER': spear_trap(),
        'SCHLAGFALLE': falling_block(),
        'PFEIL': arrow_trap(),
        'AB': circled('A'), 'BB': circled('B'), 'CB': circled('C'), 'DB': circled('D'),
        'XB': letter_x(),
        'BRUNST': fire(),
        'LUFT': whirlwind(),
        'TA': star_burst('A'), 'TB': star_burst('B'),
        'FALLBH': axe(True), 'FALLBH2': axe(False),
        'GRUFT': crypt(),
        'OGRE': ogre(0), 'OFF': ogre(1), 'OB': ogre(2), 'HE': ogre(3),
    }
    pics['TUER2'] = pics['TUER1'].rotated_cw()
    pics['FALLBV'] = pics['FALLBH'].rotated_cw()
    pics['FALLBV2'] = pics['FALLBH2'].rotated_cw()
    for turns in range(4):
        pics[f'STAIR{turns + 1}'] = stairs(turns)
    for turns, side in enumerate('LORU'):
        pics['GT' + side] = secret_door(turns)
    return pics
