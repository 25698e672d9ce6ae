"""The layout that a board section's stamp and its palette thumbnail share,
so that the thumbnail shows what the stamp lays down: the stamp draws it
in its five colours with one-pixel detail, the thumbnail in bold greys
that survive the palette's shrinking."""

import math

from pieces import Rng


def wave(t, terms):
    """A fixed smooth wobble: a sum of sines (amplitude, frequency, phase)."""
    return sum(a * math.sin(f * t + p) for a, f, p in terms)


# --- chaos: a cave, a ring of rock round an open floor (254 x 222) ----------

CHAOS_CENTRE = (127, 111)
# (x, y, radius across, radius down) of the rock standing up from the floor.
CHAOS_PILLARS = ((70, 80, 15, 12), (178, 140, 17, 14), (150, 58, 9, 10), (96, 160, 8, 7))


def chaos_floor(x, y):
    """The open floor of the cave, a wobbly oval."""
    cx, cy = CHAOS_CENTRE
    dx, dy = (x - cx) / 118, (y - cy) / 100
    r = math.hypot(dx, dy)
    a = math.atan2(dy, dx)
    edge = 0.86 + wave(a, ((0.08, 3, 0.4), (0.05, 5, 1.9), (0.035, 9, 0.7), (0.02, 14, 2.5)))
    return r < edge


def chaos_pillar(x, y):
    for px, py, rx, ry in CHAOS_PILLARS:
        dx, dy = (x - px) / rx, (y - py) / ry
        a = math.atan2(dy, dx)
        if math.hypot(dx, dy) < 1 + wave(a, ((0.15, 3, px), (0.1, 5, py))):
            return True
    return False


def chaos_rock(x, y):
    """Rock: all round the floor, and the pillars on it."""
    return not chaos_floor(x, y) or chaos_pillar(x, y)


def chaos_rubble(w, h):
    """Rubble spilled from the walls and lying about the floor: the corners
    of each lump and whether it is dark (True) or light."""
    lumps = []
    rng = Rng(99)
    for _ in range(60):
        x, y = rng.below(w), rng.below(h)
        if chaos_rock(x, y):
            continue
        near = any(chaos_rock(x + dx, y + dy) for dx in (-12, 0, 12) for dy in (-12, 0, 12))
        if not near and rng.below(4):
            continue
        r = 2 + rng.below(3)
        pts = []
        n = 5 + rng.below(2)
        for i in range(n):
            a = 2 * math.pi * i / n + rng.below(60) / 100
            rr = r + rng.below(2)
            pts.append((int(round(x + rr * math.cos(a))), int(round(y + rr * math.sin(a)))))
        if all(not chaos_rock(px, py) for px, py in pts):
            lumps.append((pts, rng.below(3) == 1))
    return lumps


# --- outland: open ground inside a framed rail (254 x 158) ------------------

# A leafy bush seen from above ('~' lets the ground show).
BUSH = '''
~~~~~~~####~~~~~~~~
~~~~~##----#~###~~~
~~~~#-..---##---#~~
~~###-.----#---+#~~
~#---#----+#.---+#~
#-..--#++++#.--++#~
#-.----#+###--+++#~
#----+++#-----++#~~
~#--++++#---+++#~~~
~~###++#-.--++++#~~
~#---###---++++++#~
#-.---+#----+++++#~
#---+++#+--++++++#~
~#++++#~#+++++++#~~
~~####~~~#######~~~
'''

# (left, top, mirrored) of each bush.
OUTLAND_BUSHES = ((36, 32, False), (192, 102, True), (114, 122, False), (222, 20, True), (14, 112, True))

# The corners of each boulder and whether it is light (True) or dark.
OUTLAND_BOULDERS = (([(150, 36), (157, 33), (162, 38), (158, 44), (151, 43)], True),
                    ([(86, 96), (92, 93), (95, 99), (89, 103)], False),
                    ([(170, 72), (176, 70), (178, 76), (172, 79)], True),
                    ([(30, 74), (36, 72), (39, 77), (34, 81), (29, 79)], True))

# The rail round the edge is three pixels wide, with a square post of
# this size in each corner.
OUTLAND_RAIL = 3
OUTLAND_POST = 8


def outland_posts(w, h):
    """Top-left corners of the four corner posts."""
    return ((0, 0), (w - OUTLAND_POST, 0), (0, h - OUTLAND_POST), (w - OUTLAND_POST, h - OUTLAND_POST))


# --- deko2: a mosaic rose in a ring (126 x 126) ------------------------------

DEKO2_MID = 62.5
# Radii: the inside of the stone ring and its outside; the corner fans of
# small stones reach this far from their corner, the darker part less far.
DEKO2_RING = (53, 60)
DEKO2_FAN, DEKO2_FAN_DARK = 20, 12


def deko2_fan(x, y, w, h):
    """Distance of (x, y) to the nearest corner of the section."""
    return min(math.hypot(x - cx, y - cy) for cx, cy in ((0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1)))


def deko2_rays():
    """The rose's eight rays, the four short ones first so that the long
    ones lie on top: (tip, left corner, right corner, long) in pixels;
    the left half of a ray is its lit side."""
    mid = DEKO2_MID

    def pt(p):
        return int(round(p[0])), int(round(p[1]))
    rays = []
    for i in (1, 3, 5, 7, 0, 2, 4, 6):
        a = 2 * math.pi * i / 8 - math.pi / 2
        long_ray = i % 2 == 0
        r, rin = (51, 13) if long_ray else (37, 11)
        wing = 2 * math.pi / 16
        tip = (mid + r * math.cos(a), mid + r * math.sin(a))
        left = (mid + rin * math.cos(a - wing), mid + rin * math.sin(a - wing))
        right = (mid + rin * math.cos(a + wing), mid + rin * math.sin(a + wing))
        rays.append((pt(tip), pt(left), pt(right), long_ray))
    return rays


def deko2_centre():
    return int(round(DEKO2_MID)), int(round(DEKO2_MID))
