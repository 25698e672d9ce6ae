"""Doors, traps, markers, numbers and the other single pieces of the palette.

Only the base drawings are made here; build.py turns them into the other
sides and positions. Pieces that sit on a grid line are drawn so that their
door part straddles that line wherever the turned views are placed.
"""

import math

from canvas import Canvas, K, S, G, B, W
from shapes import (FLAME_LAYERS, CRYPT_COFFIN, CRYPT_COFFIN_AT, CRYPT_SKULL, CRYPT_SKULL_AT,
                    CRYPT_STEPS, HIDDEN_DOOR, LETTER_S, WALL, arch_joints, door_dashes, in_arch,
                    in_opening, slab_blocks, spear_points, wall_joints, walling_joints)


def _glyphs(glyph_maps):
    """A font from blocks of text rows; the first line of a block is the
    character itself. Rows may differ in width between glyphs."""
    glyphs = {}
    for block in glyph_maps.strip().split('\n\n'):
        lines = [l.strip() for l in block.strip().splitlines()]
        rows = lines[1:]
        if len({len(r) for r in rows}) != 1:
            raise ValueError(f'glyph {lines[0]} has ragged rows')
        glyphs[lines[0][0]] = rows
    return glyphs


# Large bold glyphs for the numbered markers and the circled letters: they
# have to be readable at a glance on a board full of other pieces.
BOLD = _glyphs('''
0
..######..
.########.
###....###
###....###
###....###
###....###
###....###
###....###
###....###
###....###
###....###
###....###
###....###
###....###
.########.
..######..

1
...###..
..####..
.#####..
###.##..
...###..
...###..
...###..
...###..
...###..
...###..
...###..
...###..
...###..
...###..
.#######
.#######

2
..######..
.########.
###....###
###....###
.......###
.......###
......###.
.....###..
....###...
...###....
..###.....
.###......
###.......
###.......
##########
##########

3
..######..
.########.
###....###
.......###
.......###
.......###
...######.
...######.
.......###
.......###
.......###
.......###
###....###
###....###
.########.
..######..

4
......###.
.....####.
.....####.
....#####.
...##.###.
...##.###.
..##..###.
.##...###.
.##...###.
##....###.
##########
##########
......###.
......###.
......###.
......###.

5
##########
##########
###.......
###.......
###.......
########..
#########.
.......###
.......###
.......###
.......###
.......###
###....###
###....###
.########.
..######..

6
...######.
..#######.
.###......
###.......
###.......
###.......
########..
#########.
###....###
###....###
###....###
###....###
###....###
###....###
.########.
..######..

7
##########
##########
.......###
.......###
......###.
......###.
.....###..
.....###..
....###...
....###...
...###....
...###....
...###....
...###....
...###....
...###....

8
..######..
.########.
###....###
###....###
###....###
###....###
.########.
.########.
###....###
###....###
###....###
###....###
###....###
###....###
.########.
..######..

9
..######..
.########.
###....###
###....###
###....###
###....###
###....###
###....###
.#########
..########
.......###
.......###
.......###
......###.
.#######..
.######...

A
...####...
..######..
.###..###.
###....###
###....###
###....###
###....###
###....###
##########
##########
###....###
###....###
###....###
###....###
###....###
###....###

B
########..
#########.
###....###
###....###
###....###
###...###.
########..
########..
###...###.
###....###
###....###
###....###
###....###
###....###
#########.
########..

C
..#######.
.#########
###.....##
###.......
###.......
###.......
###.......
###.......
###.......
###.......
###.......
###.......
###.......
###.....##
.#########
..#######.

D
#######...
########..
###...###.
###....###
###....###
###....###
###....###
###....###
###....###
###....###
###....###
###....###
###....###
###...###.
########..
#######...
''')

# Medium bold capitals that fit inside the star bursts.
MEDIUM = _glyphs('''
A
..####..
.######.
###..###
##....##
##....##
##....##
########
########
##....##
##....##
##....##

B
#######.
########
##....##
##....##
#######.
#######.
##....##
##....##
##....##
########
#######.
''')


def _text_size(string, font, spacing):
    width = sum(len(font[ch][0]) for ch in string) + spacing * (len(string) - 1)
    return width, len(font[string[0]])


def centred_text(c, string, font, spacing=2, colour=K, cx=None, cy=None):
    """Centre a string on (cx, cy), by default the middle of the canvas."""
    w, h = _text_size(string, font, spacing)
    cx = c.width / 2 if cx is None else cx
    cy = c.height / 2 if cy is None else cy
    c.text(int(round(cx - w / 2)), int(round(cy - h / 2)), string, colour, font, spacing)


def key_corners(c, radius=1):
    """Make the corners see-through, cut off diagonally."""
    for y in range(radius):
        for x in range(radius - y):
            for px, py in ((x, y), (c.width - 1 - x, y), (x, c.height - 1 - y),
                           (c.width - 1 - x, c.height - 1 - y)):
                c.set(px, py, B)


def round_rect(c, x0, y0, x1, y1, r, outline=K, fill=None):
    """Rectangle with quarter-circle corners of radius r (pixel centres)."""
    def member(x, y):
        for cx, cy in ((x0 + r, y0 + r), (x1 - r, y0 + r), (x0 + r, y1 - r), (x1 - r, y1 - r)):
            if (x < x0 + r or x > x1 - r) and (y < y0 + r or y > y1 - r):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r + r:
                    return x0 <= x <= x1 and y0 <= y <= y1
        if (x < x0 + r or x > x1 - r) and (y < y0 + r or y > y1 - r):
            return False
        return x0 <= x <= x1 and y0 <= y <= y1

    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            if not member(x, y):
                continue
            edge = not (member(x - 1, y) and member(x + 1, y)
                        and member(x, y - 1) and member(x, y + 1))
            if edge and outline is not None:
                c.set(x, y, outline)
            elif not edge and fill is not None:
                c.set(x, y, fill)


class Rng:
    """A tiny fixed generator so that every build draws the same rubble."""

    def __init__(self, seed):
        self.state = seed & 0x7FFFFFFF

    def next(self):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return self.state >> 8

    def below(self, n):
        return self.next() % n


def scatter(rng, x0, y0, x1, y1, pitch):
    """Points on a jittered grid: even cover without visible rows."""
    points = []
    y = y0
    row = 0
    while y <= y1:
        x = x0 + (pitch // 2 if row % 2 else 0)
        while x <= x1:
            points.append((x + rng.below(pitch // 2 + 1) - pitch // 4,
                           y + rng.below(pitch // 2 + 1) - pitch // 4))
            x += pitch
        y += pitch * 4 // 5
        row += 1
    return points


def region(c, member, outline=None, fill=None, x0=0, y0=0, x1=None, y1=None):
    """Paint the pixels for which member(x, y) holds: those with a
    4-neighbour outside get the outline, the rest the fill."""
    x1 = c.width - 1 if x1 is None else x1
    y1 = c.height - 1 if y1 is None else y1
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            if not member(x, y):
                continue
            edge = not (member(x - 1, y) and member(x + 1, y)
                        and member(x, y - 1) and member(x, y + 1))
            if edge and outline is not None:
                c.set(x, y, outline)
            elif not edge and fill is not None:
                c.set(x, y, fill)


# Facet colours of a stone by its base tone: lit face, middle, shadow side.
FACETS = {W: (W, W, S), S: (W, S, G), G: (S, G, K), K: (G, K, K)}


def stones(c, seeds, tones, inside=None, stretch=(1, 1)):
    """Fill with packed stones: each pixel belongs to its nearest seed, the
    border between two stones is a black line, and each stone is lit from
    the top left: a light facet towards the top left of its seed, a shadow
    facet towards the bottom right. `inside(x, y)` limits the area drawn.
    Returns the stone number of every pixel (-1 outside)."""
    sx, sy = stretch
    w, h = c.width, c.height
    cell = 12
    buckets = {}
    for i, (x, y) in enumerate(seeds):
        buckets.setdefault((x // cell, y // cell), []).append(i)
    owner = [[-1] * w for _ in range(h)]
    for y in range(h):
        for x in range(w):
            if inside and not inside(x, y):
                continue
            best, bi = None, -1
            bx, by = x // cell, y // cell
            for ny in range(by - 2, by + 3):
                for nx in range(bx - 2, bx + 3):
                    for i in buckets.get((nx, ny), ()):
                        px, py = seeds[i]
                        d = sx * (px - x) ** 2 + sy * (py - y) ** 2
                        if best is None or d < best:
                            best, bi = d, i
            owner[y][x] = bi

    def at(x, y):
        return owner[y][x] if 0 <= x < w and 0 <= y < h else -1

    for y in range(h):
        for x in range(w):
            o = owner[y][x]
            if o < 0:
                continue
            if at(x + 1, y) not in (o, -1) or at(x, y + 1) not in (o, -1):
                c.set(x, y, K)
                continue
            if inside and any(0 <= nx < w and 0 <= ny < h and owner[ny][nx] < 0
                              for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1))):
                c.set(x, y, K)
                continue
            tone = tones[o % len(tones)] if isinstance(tones, (list, tuple)) else tones(o)
            lit, mid, dark = FACETS[tone]
            px, py = seeds[o]
            v = (x - px) + (y - py)
            if at(x - 1, y) not in (o, -1) or at(x, y - 1) not in (o, -1) or v <= -3:
                c.set(x, y, lit)
            elif v >= 3:
                c.set(x, y, dark)
            else:
                c.set(x, y, mid)
    return owner


# --- doors --------------------------------------------------------------

def wooden_door():
    c = Canvas(18, 30, W)
    c.rect(0, 0, 17, 29, K)
    # Three planks with their seams and a little grain.
    for x in (6, 11):
        c.vline(x, 1, 28, G)
    for x, y0, y1 in ((3, 3, 8), (2, 12, 15), (4, 17, 20), (8, 3, 6), (9, 11, 17),
                      (8, 20, 23), (14, 9, 13), (13, 16, 19), (15, 25, 27), (3, 25, 27)):
        c.vline(x, y0, y1, S)
    # Strap hinges from the hinge side, each ending in a rounded tip.
    for y in (5, 23):
        c.fill_rect(1, y, 12, y + 1, K)
        c.vline(13, y, y + 1, K)
        c.set(14, y, K)
        c.set(14, y + 1, K)
        c.set(3, y, S)
        c.set(9, y, S)
    # Ring handle on the opening side.
    c.rect(13, 13, 15, 16, K)
    c.set(13, 13, W)
    c.set(15, 13, W)
    c.set(14, 14, W)
    c.set(14, 15, W)
    key_corners(c)
    return c


def iron_door():
    """Double door of dark wood held by iron bands; the leaves meet on the
    grid line, each with its own bands, and a dark gap between them."""
    c = Canvas(18, 30, G)
    c.rect(0, 0, 17, 29, K)
    for x0, x1 in ((1, 7), (10, 16)):
        c.vline(x0, 1, 28, S)                          # lit edge of each leaf
        c.vline((x0 + x1) // 2 + 1, 1, 28, K)          # the seam between its planks
        # Three iron bands with rivets, stopping at the leaf's edge.
        for y in (3, 13, 24):
            c.fill_rect(x0, y, x1, y + 2, K)
            for x in (x0 + 1, x1 - 1):
                c.set(x, y + 1, S)
    c.fill_rect(8, 1, 9, 28, K)                        # the gap where they meet
    c.vline(7, 1, 28, W)
    c.vline(10, 1, 28, W)
    # A ring on each leaf, beside the gap.
    for x in (4, 11):
        c.rect(x, 17, x + 2, 20, K)
        c.set(x + 1, 18, W)
        c.set(x + 1, 19, W)
    key_corners(c)
    return c


def stone_slab():
    """A doorway bricked up with heavy dressed blocks: a bold black outline
    and four courses laid in bond, each block lit on its upper left."""
    c = Canvas(18, 30, K)
    key_corners(c)
    for x0, y0, x1, y1 in slab_blocks():
        c.fill_rect(x0, y0, x1, y1, S)
        c.hline(x0, x1, y0, W)
        c.vline(x0, y0, y1, W)
        c.hline(x0 + 1, x1, y1, G)
        c.vline(x1, y0 + 1, y1, G)
    return c


# --- secret door, entries, exits ------------------------------------------

def secret_door_marker():
    """A stretch of wall along the left side with a door hidden in it,
    outlined in dashes, and a large S beside it in the room."""
    c = Canvas(30, 30, B)
    c.fill_rect(*WALL, S)
    for x, y in wall_joints():
        c.set(x, y, G)
    c.vline(WALL[2] + 1, 0, 29, K)
    c.fill_rect(*HIDDEN_DOOR, W)
    for x, y in door_dashes():
        c.set(x, y, K)
    c.text(15, 9, 'S', K, {'S': LETTER_S}, 0)
    return c


def small_door(c, x0, y0, x1, y1):
    """An upright door of two planks with hinge straps, for the entries."""
    c.fill_rect(x0, y0, x1, y1, W)
    c.rect(x0, y0, x1, y1, K)
    mid = (x0 + x1) // 2
    c.vline(mid, y0 + 1, y1 - 1, G)
    for y in (y0 + 4, y1 - 4):
        c.hline(x0 + 1, x1 - 2, y, K)
    c.set(x1 - 2, (y0 + y1) // 2, K)
    c.set(x1 - 2, (y0 + y1) // 2 + 1, K)
    # Door frame stones above and below, in the wall.
    c.fill_rect(x0 - 1, y0 - 2, x1 + 1, y0 - 1, K)
    c.fill_rect(x0 - 1, y1 + 1, x1 + 1, y1 + 2, K)


def door_with_arrow(inwards):
    """A door in the wall on the right and a bold black arrow: for an entry
    its head touches the door, for an exit its tail leaves the door and
    the head points away."""
    c = Canvas(35, 30, B)
    small_door(c, 21, 3, 29, 26)
    if inwards:
        pts = [(0, 11), (9, 11), (9, 3), (20, 14), (20, 15), (9, 26), (9, 18), (0, 18)]
    else:
        pts = [(20, 11), (11, 11), (11, 3), (0, 14), (0, 15), (11, 26), (11, 18), (20, 18)]
    c.polygon(pts, outline=K, fill=K)
    return c


# --- traps ----------------------------------------------------------------

def pit():
    c = Canvas(30, 30, B)
    round_rect(c, 0, 0, 29, 29, 4, K, S)
    # Rim of dressed stones around the hole.
    rng = Rng(7)
    seeds = scatter(rng, 2, 2, 28, 28, 7)

    def rim(x, y):
        return 1 <= x <= 28 and 1 <= y <= 28 and not (7 <= x <= 22 and 7 <= y <= 22) \
            and c.get(x, y) != B
    stones(c, seeds, [S, W, S, S, W], rim)
    round_rect(c, 0, 0, 29, 29, 4, K)
    # The hole: its far walls in grey, falling away into black.
    c.fill_rect(6, 6, 23, 23, K)
    c.fill_rect(7, 7, 22, 9, G)
    c.fill_rect(7, 7, 9, 22, G)
    c.hline(8, 21, 10, G)
    c.vline(10, 8, 21, G)
    for i in range(7, 11):
        c.set(i, i, K)
    c.hline(7, 22, 7, S)
    c.vline(7, 7, 22, S)
    return c


def spear_trap():
    """A floor plate with rows of slots, a spear point standing up out of
    each."""
    c = Canvas(30, 30, B)
    c.fill_rect(1, 1, 28, 28, S)
    c.rect(1, 1, 28, 28, K)
    c.hline(2, 27, 2, W)
    c.vline(2, 2, 27, W)
    for x, y, ch in spear_points():
        c.set(x, y, {'#': K, '+': G}.get(ch, W))
    return c


def small_arrow():
    c = Canvas(30, 30, B)
    # Shaft
    c.hline(5, 21, 14, K)
    c.hline(5, 21, 15, K)
    # Head
    c.polygon([(20, 10), (27, 14), (27, 15), (20, 19)], outline=K, fill=K)
    c.line(21, 12, 24, 14, S)
    # Fletching: two pairs of feathers slanting back.
    for x in (3, 7):
        c.line(x, 10, x + 3, 13, K)
        c.line(x, 19, x + 3, 16, K)
        c.line(x + 1, 10, x + 4, 13, G)
        c.line(x + 1, 19, x + 4, 16, G)
    c.vline(2, 13, 16, K)
    return c


def rock(c, pts, tone=S):
    """One stone as a polygon, lit along its upper left edges."""
    t = Canvas(c.width, c.height, B)
    t.polygon(pts, outline=K, fill=tone)
    t.polygon(pts, outline=K)
    lit, mid, dark = FACETS[tone]
    for y in range(t.height):
        for x in range(t.width):
            if t.get(x, y) != tone or tone == K:
                continue
            up = t.get(x, y - 1) == K if y > 0 else False
            left = t.get(x - 1, y) == K if x > 0 else False
            down = t.get(x, y + 1) == K if y + 1 < t.height else False
            right = t.get(x + 1, y) == K if x + 1 < t.width else False
            if (up or left) and not (down or right):
                c_tone = lit
            elif (down or right) and not (up or left):
                c_tone = dark
            else:
                c_tone = mid
            t.set(x, y, c_tone)
    c.blit(t, 0, 0)


def falling_block():
    c = Canvas(30, 30, W)
    # Loose rubble knocked off when the block came down.
    for pts, tone in (([(1, 2), (4, 0), (7, 2), (6, 5), (2, 5)], S),
                      ([(23, 1), (27, 0), (29, 3), (26, 5), (23, 4)], G),
                      ([(0, 22), (3, 20), (6, 23), (5, 27), (1, 28)], S),
                      ([(6, 26), (9, 25), (10, 28), (7, 29)], G),
                      ([(25, 24), (28, 22), (29, 27), (26, 29), (23, 28)], S),
                      ([(26, 12), (29, 11), (29, 16), (27, 17)], G),
                      ([(0, 11), (3, 10), (4, 14), (1, 15)], S),
                      ([(14, 26), (18, 25), (19, 28), (15, 29)], W)):
        rock(c, pts, tone)
    # The fallen block in a slight perspective: top face and two sides.
    c.polygon([(7, 5), (22, 5), (25, 8), (25, 24), (10, 24), (7, 21)], outline=K, fill=G)
    c.fill_rect(8, 6, 21, 20, S)
    c.rect(7, 5, 22, 21, K)
    c.line(22, 21, 25, 24, K)
    c.hline(8, 21, 6, W)
    c.vline(8, 6, 20, W)
    # Cracks from the impact.
    c.line(11, 9, 14, 12, K)
    c.line(14, 12, 13, 17, K)
    c.line(14, 12, 19, 13, K)
    c.line(19, 13, 21, 11, K)
    return c


def rubble(width, height, seed, pitch=7):
    """A heap of packed stones covering the whole area: light stones on the
    crown of the heap, darker ones sliding off towards its foot."""
    c = Canvas(width, height, K)
    rng = Rng(seed)
    seeds = scatter(rng, 0, 0, width + 2, height + 2, pitch)
    cx, cy = width / 2 - 3, height / 2 - 3

    def tone(i):
        x, y = seeds[i]
        d = max(abs(x - cx) / (width / 2), abs(y - cy) / (height / 2))
        if d < 0.45:
            return (W, S, W)[i % 3]
        if d < 0.8:
            return (S, S, G, W)[i % 4]
        return (G, S, G)[i % 3]
    stones(c, seeds, tone)
    return c


# --- stairs ---------------------------------------------------------------

def stairway():
    c = Canvas(62, 62, K)
    steps = 9
    # Treads get shallower and narrower going down, and darker.
    ys = [0]
    depth = 9
    for i in range(steps):
        ys.append(ys[-1] + depth)
        depth = max(4, depth - 1)
    scale = 56 / ys[-1]
    ys = [int(round(v * scale)) for v in ys]
    tones = [W, W, W, S, S, S, G, G, G]
    for i in range(steps):
        y0, y1 = ys[i], ys[i + 1] - 1
        inset = 2 + i * 2
        tone = tones[i]
        c.fill_rect(inset, y0, 61 - inset, y1, tone)
        c.hline(inset, 61 - inset, y1, K)
        if tone != W:
            # Worn, lit nosing on the front of each tread.
            c.hline(inset + 1, 60 - inset, y0, W if tone == S else S)
        # The side walls step in with the stair; their courses follow it.
        for x in range(0, inset - 1):
            for y in range(y0, y1 + 1):
                shade = S if i < 6 else G
                c.set(x, y, shade)
                c.set(61 - x, y, shade)
        c.hline(0, inset - 1, y1, G)
        c.hline(62 - inset, 61, y1, G)
        c.vline(inset - 1, y0, y1, K)
        c.vline(62 - inset, y0, y1, K)
    c.fill_rect(0, ys[-1], 61, 61, K)
    c.rect(0, 0, 61, 61, K)
    return c


# --- markers --------------------------------------------------------------

def circled_letter(letter):
    c = Canvas(30, 30, B)
    c.ellipse(0, 0, 29, 29, outline=K, fill=K)
    c.ellipse(2, 2, 27, 27, outline=G, fill=W)
    centred_text(c, letter, BOLD)
    return c


def letter_x():
    c = Canvas(30, 30, B)
    # Thick black strokes with a white halo so the X stands out on any square.
    for y in range(30):
        for x in range(30):
            d = min(abs(x - y), abs(x + y - 29))
            if d <= 2 and 2 <= x <= 27 and 2 <= y <= 27:
                c.set(x, y, K)
            elif d <= 4 and 1 <= x <= 28 and 1 <= y <= 28:
                c.set(x, y, W)
    return c


def number(n):
    c = Canvas(30, 30, W)
    centred_text(c, str(n), BOLD, spacing=2, cy=15)
    return c


def trapdoor():
    """A hatch of planks lying flush in the floor, hinged on the left: the
    flagstones run up to a narrow frame, a dark gap goes round the hatch
    (deepest where the frame casts its shadow), two hinge straps come
    from the left and an iron ring lies flat on the planks, the planks
    showing through it."""
    c = Canvas(30, 30, W)
    # Joints of the floor around the frame.
    for a in (8, 21):
        for b in (0, 1, 2, 27, 28, 29):
            c.set(a, b, S)
            c.set(b, a, S)
    c.rect(3, 3, 26, 26, G)
    # The gap round the hatch, two pixels deep under the top and left edges.
    c.fill_rect(4, 4, 25, 25, K)
    # Planks across the hinges, lit on their left edge, grey seams between.
    c.fill_rect(6, 6, 24, 24, S)
    for x in (10, 15, 20):
        c.vline(x, 6, 24, G)
    for x in (6, 11, 16, 21):
        c.vline(x, 6, 24, W)
    # Hinge straps from the left edge.
    for y in (9, 20):
        c.hline(4, 11, y, K)
        c.set(5, y - 1, K)
        c.set(5, y + 1, K)
    # The iron ring lying on the planks, its shadow beside it.
    c.ellipse(12, 10, 21, 19, outline=K)
    for x, y in ((22, 14), (22, 15), (22, 16), (21, 17), (21, 18), (20, 19), (19, 20),
                 (18, 20), (17, 20), (16, 20)):
        c.set(x, y, G)
    key_corners(c)
    return c


# --- forge ---------------------------------------------------------------

def forge():
    c = Canvas(94, 30, B)
    # Bellows on the left, seen from the side, blowing into the hearth:
    # two boards hinged at the nozzle with pleated leather between them.
    def half(x):
        return 9.0 * (21 - x) / 16

    def leather(x, y):
        back = 4 + (1 if (y // 2) % 2 else 0)
        return back <= x <= 21 and abs(y - 14.5) <= half(x)
    region(c, leather, K, S)
    for y0 in (8, 11, 18, 21):
        c.line(5, y0, 19, 14 if y0 < 15 else 15, G)
    for x in range(5, 22):
        d = half(x)
        top, bottom = int(math.floor(14.5 - d)), int(math.ceil(14.5 + d))
        c.vline(x, top - 1, top, K)
        c.vline(x, bottom, bottom + 1, K)
    # Handles sticking out behind the boards.
    c.line(0, 3, 5, 5, K)
    c.line(0, 4, 5, 6, K)
    c.line(0, 26, 5, 24, K)
    c.line(0, 25, 5, 23, K)
    c.polygon([(21, 13), (27, 14), (27, 15), (21, 16)], outline=K, fill=K)  # nozzle
    # Hearth: a brick box of glowing coals with flames.
    c.fill_rect(26, 1, 58, 28, S)
    c.rect(26, 1, 58, 28, K)
    for y in range(4, 27, 3):
        c.hline(27, 57, y, G)
        off = 0 if (y // 3) % 2 else 3
        for x in range(27 + off, 58, 6):
            c.vline(x, y - 2, y - 1, G)
    c.fill_rect(30, 5, 54, 24, K)
    coals = Rng(5)
    for _ in range(40):
        x, y = 31 + coals.below(23), 6 + coals.below(18)
        c.set(x, y, G)
    flames = [(33, 22), (34, 14), (36, 17), (38, 8), (41, 15), (43, 6), (46, 13),
              (48, 9), (50, 16), (52, 12), (52, 22)]
    c.polygon(flames, outline=S, fill=W)
    inner = [(38, 22), (40, 15), (42, 18), (44, 11), (46, 18), (48, 22)]
    c.polygon(inner, outline=G, fill=S)
    # Anvil on a stump, horn to the left.
    c.fill_rect(70, 19, 81, 28, G)
    c.rect(70, 19, 81, 28, K)
    c.vline(73, 20, 27, K)
    c.vline(78, 21, 27, K)
    c.polygon([(62, 6), (67, 6), (67, 5), (91, 5), (91, 10), (86, 10), (81, 13),
               (81, 16), (84, 19), (68, 19), (71, 16), (71, 13), (67, 10)],
              outline=K, fill=K)
    c.hline(67, 90, 6, G)
    c.hline(64, 66, 7, G)
    return c


def tomb():
    """A grave slab of grey stone seen from above: a bevelled edge, a groove
    all round, a cross towards the head end and "RIP" cut below it. The
    cross has equal arms, so that no turned view stands it on its head."""
    c = Canvas(30, 62, B)
    round_rect(c, 1, 1, 28, 60, 3, K, S)
    # The bevel of the slab's edge, lit from the upper left.
    for y in range(2, 60):
        for x in range(2, 28):
            if c.get(x, y) == S and (x < 4 or y < 4 or x > 25 or y > 57):
                lit = (x < 4 and y <= 57) or (y < 4 and x <= 25)
                c.set(x, y, W if lit else G)
    round_rect(c, 4, 4, 25, 57, 2, G)
    region(c, lambda x, y: 13 <= x <= 16 and 10 <= y <= 31 or 6 <= x <= 23 and 17 <= y <= 20,
           K, W, 5, 5, 24, 56)
    # The letters cut deep: their far side in shadow.
    c.text(8, 40, 'RIP', G)
    c.text(7, 40, 'RIP', K)
    return c


# --- floor marks ---------------------------------------------------------

def grey_arrow():
    c = Canvas(30, 30, W)
    pts = [(1, 14), (13, 2), (13, 9), (27, 9), (27, 20), (13, 20), (13, 27), (1, 15)]
    c.polygon(pts, outline=K, fill=G)
    c.polygon(pts, outline=K)
    # Lit upper edges of the head and the shaft.
    c.line(3, 14, 12, 5, S)
    c.hline(14, 26, 10, S)
    return c


def star_points(cx, cy, radii, n, phase=0.0):
    pts = []
    for i in range(n * len(radii)):
        r = radii[i % len(radii)]
        a = phase + 2 * math.pi * i / (n * len(radii))
        pts.append((int(round(cx + r * math.sin(a))), int(round(cy - r * math.cos(a)))))
    return pts


def fire_burst():
    """Tongues of flame bursting up from the floor."""
    c = Canvas(30, 30, W)
    tongues, middles, heart = FLAME_LAYERS
    region(c, tongues, K, G)
    region(c, middles, None, S)
    region(c, heart, None, W)
    c.fill_rect(0, 28, 29, 29, K)
    return c


def whirlwind():
    """A funnel of wind twisting down to the floor, the gusts wrapping
    round it, streaks of air rushing past and dust at its foot."""
    c = Canvas(30, 30, W)

    def axis(y):
        t = (y - 2) / 24
        return 14.5 + 3.0 * math.sin(t * 3.3) - t, 12.5 - t * 11

    def funnel(x, y):
        if not 2 <= y <= 26:
            return False
        cx, half = axis(y)
        return abs(x - cx) <= max(half, 0.6)
    region(c, funnel, K, S)
    for y in range(3, 26):
        cx, half = axis(y)
        for x in range(int(round(cx - half + 1)), int(round(cx - half / 3))):
            if c.get(x, y) == S:
                c.set(x, y, W)
    for y0 in (4, 9, 14, 19):
        cx, half = axis(y0)
        for i in range(-int(half) + 1, int(half)):
            y = int(round(y0 + 3.2 * (1 - (i / half) ** 2) ** 0.5 - 0.1 * i))
            c.set(int(round(cx + i)), y, K)
    for x0, x1, y in ((1, 4, 10), (0, 3, 15), (25, 28, 8), (26, 29, 13), (22, 26, 19), (3, 7, 21)):
        c.hline(x0, x1, y, G)
    for x, y in ((9, 27), (11, 28), (16, 28), (18, 27), (7, 28), (20, 28)):
        c.set(x, y, G)
    return c


def star_with_letter(letter):
    c = Canvas(30, 30, W)
    pts = star_points(14.5, 14.5, (14.4, 10.5), 8, 0)
    c.polygon(pts, outline=K, fill=S)
    c.polygon(pts, outline=K)
    c.ellipse(5, 5, 24, 24, outline=G, fill=W)
    centred_text(c, letter, MEDIUM, cx=15, cy=15)
    return c


# Upper blade of the double axe; the lower one is its mirror image.
AXE_BLADE = [
    '..................######......',
    '...............############...',
    '..............##############..',
    '.............################.',
    '.............################.',
    '.............################.',
    '.............################.',
    '.............###..######..###.',
    '.............##...######...##.',
    '.............#.....####.....#.',
    '...................####.......',
    '...................####.......',
    '...................####.......',
]


def axe(filled):
    """The double axe either as a solid black silhouette, only its ground
    edges gleaming, or as a bare outline, white all through."""
    c = Canvas(30, 30, W)
    ink = K if filled else W

    def blade(x, y):
        if y > 14:
            y = 29 - y
        return 0 <= x < 30 and 0 <= y < len(AXE_BLADE) and AXE_BLADE[y][x] == '#'

    def haft(x, y):
        return (1 <= x <= 28 and 13 <= y <= 16) or (0 <= x <= 2 and 12 <= y <= 17)

    def socket(x, y):
        return 18 <= x <= 23 and 11 <= y <= 18

    region(c, lambda x, y: blade(x, y) or haft(x, y) or socket(x, y), K, ink)
    if filled:
        # The ground edge: a line one pixel inside the cutting arc.
        bevel = [(x, 1) for x in range(18, 24)] + [(15, 2), (16, 2), (17, 2), (24, 2), (25, 2),
                                                     (26, 2), (14, 3), (27, 3)]
        bevel += [(14, y) for y in range(4, 7)] + [(27, y) for y in range(4, 7)]
        for x, y in bevel:
            c.set(x, y, S)
            c.set(x, 29 - y, S)
    else:
        region(c, socket, K)
        region(c, lambda x, y: haft(x, y) and not socket(x, y), K)
    return c


def crypt():
    """The door of a tomb in dark walling: a round arch whose stones
    radiate from its centre, a skull carved on its keystone, and steps
    going down into the black, lit at the door and fading below, to a
    coffin standing in the dark."""
    c = Canvas(30, 30, G)
    for x, y in walling_joints():
        c.set(x, y, K)
    region(c, in_arch, K, W)
    for x, y in arch_joints():
        c.set(x, y, K)
    region(c, in_opening, K, K)
    for (y0, y1, x0, x1), nose, tread in zip(CRYPT_STEPS, (W, W, S), (S, G, G)):
        c.fill_rect(x0, y0, x1, y1 - 1, tread)
        c.hline(x0, x1, y0, nose)
        c.hline(x0, x1, y1, K)
    for (sx, sy), shape, lit in ((CRYPT_SKULL_AT, CRYPT_SKULL, W), (CRYPT_COFFIN_AT, CRYPT_COFFIN, S)):
        for dy, row in enumerate(shape):
            for dx, ch in enumerate(row):
                if ch != '.':
                    c.set(sx + dx, sy + dy, {'o': lit, '+': G if lit == S else S, '#': K}[ch])
    c.rect(0, 0, 29, 29, K)
    return c


def pictures():
    pics = {
        'TUER1': wooden_door(),
        'DOORO1': iron_door(),
        'STEIN1': stone_slab(),
        'GTL': secret_door_marker(),
        'ENTERL': door_with_arrow(True),
        'EXITL': door_with_arrow(False),
        'FALLGRUBE': pit(),
        'SPEER': spear_trap(),
        'PFEIL': small_arrow(),
        'SCHLAGFALLE': falling_block(),
        'BLOCK': rubble(30, 30, 11),
        'BLOCK21': rubble(62, 30, 23),
        'STAIR1': stairway(),
        'XB': letter_x(),
        'KLAPPEL': trapdoor(),
        'SCHMIEDE1': forge(),
        'RIP1': tomb(),
        'PL': grey_arrow(),
        'BRUNST': fire_burst(),
        'LUFT': whirlwind(),
        'TA': star_with_letter('A'),
        'TB': star_with_letter('B'),
        'FALLBH': axe(True),
        'FALLBH2': axe(False),
        'GRUFT': crypt(),
        'EMPTY': Canvas(30, 30, W),
    }
    for letter in 'ABCD':
        pics[letter + 'B'] = circled_letter(letter)
    for n in range(2, 12):
        pics[f'Z{n}'] = number(n)
    return pics
