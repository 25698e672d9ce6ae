"""Shapes that a stamp picture and its palette thumbnail share, so that the
two always show the same thing: the stamp draws them in its five colours,
the thumbnail shades them in its sixteen greys."""

import math


# --- the stone slab: a doorway bricked up, upright (18 x 30) -----------------

def slab_blocks():
    """(x0, y0, x1, y1) of each dressed block: four courses laid in bond
    inside a two-pixel outline."""
    blocks = []
    for i, (y0, y1) in enumerate(((2, 7), (9, 13), (15, 20), (22, 27))):
        joints = (2, 9, 16) if i % 2 == 0 else (2, 6, 12, 16)
        for x0, x1 in zip(joints, joints[1:]):
            blocks.append((x0, y0, x1 - 2 if x1 < 16 else 15, y1))
    return blocks


# --- the secret door, drawn for the left side (30 x 30) ----------------------

WALL = (0, 0, 8, 29)
HIDDEN_DOOR = (1, 5, 8, 24)

# A bold S beside the wall.
LETTER_S = [
    '.########.',
    '##########',
    '###....###',
    '###.......',
    '###.......',
    '#########.',
    '.#########',
    '.......###',
    '.......###',
    '###....###',
    '##########',
    '.########.',
]


def wall_joints():
    """The joints between the blocks of the wall, in courses of five rows."""
    for y in range(4, 30, 5):
        for x in range(WALL[2] + 1):
            yield x, y
        for yy in range(y - 4, y):
            yield (4 if y // 5 % 2 else 1), yy


def door_dashes():
    """The dashed outline of the hidden door: three pixels on, one off."""
    x0, y0, x1, y1 = HIDDEN_DOOR
    ring = ([(x0, y) for y in range(y1, y0, -1)] + [(x, y0) for x in range(x0, x1)]
            + [(x1, y) for y in range(y0, y1 + 1)] + [(x, y1) for x in range(x1 - 1, x0, -1)])
    return [p for i, p in enumerate(ring) if i % 4 < 3]


# --- the spear trap (30 x 30) -------------------------------------------------

# A steel point standing up out of its slot, lit on its left face
# ('+' the face in shadow).
SPEAR_POINT = [
    '...#...',
    '...#...',
    '..#.#..',
    '..#.#..',
    '.#..+#.',
    '.#..+#.',
    '#...++#',
    '#######',
    '#######',
]

# (top, left edges) of each row of points on the floor plate.
SPEAR_ROWS = ((2, (3, 12, 21)), (11, (7, 16)), (20, (3, 12, 21)))


def spear_points():
    """(x, y, character of SPEAR_POINT) of every pixel of every point."""
    for top, lefts in SPEAR_ROWS:
        for left in lefts:
            for dy, row in enumerate(SPEAR_POINT):
                for dx in range(row.index('#'), row.rindex('#') + 1):
                    yield left + dx, top + dy, row[dx]


# --- the fire burst (30 x 30) -------------------------------------------------

def flame(cx, base, r, tip_x, tip_y, bend):
    """Membership of one flame tongue: round at the bottom (centre cx,
    base, radius r), drawn up into a tip at (tip_x, tip_y) along a bow of
    `bend` pixels."""
    def member(x, y):
        if y >= base:
            return (x - cx) ** 2 + (y - base) ** 2 <= r * r
        if y < tip_y:
            return False
        t = (y - tip_y) / (base - tip_y)
        half = max(0.8, r * t ** 0.9)
        mid = tip_x + (cx - tip_x) * t + 2 * bend * math.sin(t * math.pi) * (1 - t)
        return abs(x - mid) <= half
    return member


def any_of(*members):
    return lambda x, y: any(m(x, y) for m in members)


# Three layers, dark to white-hot: the tongues, their middles, the heart.
FLAME_LAYERS = (
    any_of(flame(14.5, 20, 7.5, 14, 0, 3), flame(6.5, 23, 5.5, 3, 4, 2.5),
           flame(22.5, 23, 5.5, 26, 3, -2.5), flame(10, 24, 4.5, 8, 11, 1.5),
           flame(19, 24, 4.5, 21, 10, -1.5)),
    any_of(flame(14.5, 22, 5, 14, 7, 2.5), flame(7, 25, 3, 5, 13, 1.5),
           flame(22, 25, 3, 24, 12, -1.5)),
    flame(14.5, 24, 3, 15, 14, -1.5),
)


# --- the crypt: the door of a tomb (30 x 30) ----------------------------------

ARCH_CENTRE = (14.5, 16.0)
ARCH_INNER, ARCH_OUTER = 7.0, 12.5
ARCH_STONES = 7                       # an odd number, so a keystone crowns it

# A small skull carved on the keystone ('o' bone, '+' its shade, '#' the
# dark of the eyes and the outline, '.' left as it is).
CRYPT_SKULL = [
    '..######..',
    '.#oooooo#.',
    '#oooooooo#',
    '#o##oo##o#',
    '#o##oo##o#',
    '#ooo##ooo+',
    '.#+oooo+#.',
    '..#o##o#..',
    '...####...',
]
CRYPT_SKULL_AT = (10, 0)

# (top row, bottom row, first and last column) of each step going down
# into the tomb, nearest first: each further one is narrower and darker.
CRYPT_STEPS = ((25, 28, 8, 21), (22, 24, 9, 20))

# A coffin standing upright in the dark at the foot of the steps, so that
# the way down plainly leads into a tomb ('o' lid, '+' its shadowed side,
# '#' the cross; the dark around it is its outline).
CRYPT_COFFIN = [
    '...ooo+...',
    '..oo#oo+..',
    '.o#####o+.',
    '.ooo#ooo+.',
    '.ooo#ooo+.',
    '..oo#oo+..',
    '..oo#oo+..',
    '..ooooo+..',
    '...ooo+...',
    '...ooo+...',
    '....o+....',
]
CRYPT_COFFIN_AT = (10, 11)


def in_arch(x, y):
    """The ring of arch stones and the jambs below it."""
    cx, cy = ARCH_CENTRE
    d = math.hypot(x - cx, y - cy)
    return (ARCH_INNER <= d <= ARCH_OUTER and y <= cy + 0.5) or (y > cy and (3 <= x <= 7 or 22 <= x <= 26))


def in_opening(x, y):
    cx, cy = ARCH_CENTRE
    return (math.hypot(x - cx, y - cy) < ARCH_INNER and y <= cy) or (y > cy and 8 <= x <= 21)


def walling_joints():
    """The joints of the dark walling the tomb is built into."""
    for y in range(3, 30, 5):
        for x in range(30):
            yield x, y
        for x in range(2 + (y // 5 % 2) * 4, 30, 8):
            for yy in range(y - 4, y):
                yield x, yy


def arch_joints():
    """The joints between the arch stones, radiating from the centre, and
    between the blocks of the jambs."""
    cx, cy = ARCH_CENTRE
    for i in range(ARCH_STONES + 1):
        a = math.pi * i / ARCH_STONES
        for r10 in range(int(ARCH_INNER * 10), int(ARCH_OUTER * 10) + 1):
            yield int(round(cx - r10 / 10 * math.cos(a))), int(round(cy - r10 / 10 * math.sin(a)))
    for y in range(int(cy) + 4, 30, 4):
        for x in list(range(3, 8)) + list(range(22, 27)):
            yield x, y


# --- the ogres' round tokens (30 x 30) ---------------------------------------

TOKEN = 30


def face_rows(face_map, patch=''):
    """The 30 rows of a token face map ('#' black, '-' silver, '+' grey,
    '.' white, '~' outside the token). A map whose rows are 15 pixels wide
    is the left half of a symmetric face and is mirrored. `patch` holds
    lines 'y: row' that replace single rows (half or whole): head gear, or
    the flaws that keep an otherwise mirrored face from looking stiff."""
    def whole(row):
        return row + row[::-1] if len(row) == TOKEN // 2 else row
    rows = [whole(r.strip()) for r in face_map.splitlines() if r.strip()]
    for line in filter(str.strip, patch.splitlines()):
        y, row = line.split(':')
        rows[int(y)] = whole(row.strip())
    if len(rows) != TOKEN or any(len(r) != TOKEN for r in rows):
        raise ValueError(f'a token map must be {TOKEN} x {TOKEN}')
    return rows


# Every rank of ogre has the same huge, fat, dim face in dark grey skin, lit
# from the upper left: a bald dome, a heavy brow over tiny dull eyes set close
# together, big round ears standing out sideways, a broad flat nose, jowls
# filling the token's lower half, and an underbite: a jutting silver lower lip
# with two short teeth poking up from it, two rows tall so that they are not
# the orc's tusks. The lip has no black line under it, so that it does not
# read as a row of teeth. A wart on the right cheek, a double chin below.
OGRE = '''
~~~~~~~~~~~########~~~~~~~~~~~
~~~~~~~~##############~~~~~~~~
~~~~~~~################~~~~~~~
~~~~~#####-..---++++#####~~~~~
~~~~####-...----++++++####~~~~
~~~####+-...-----++++++####~~~
~~~####+-..------++++++####~~~
~~#####++-------+++++++#####~~
~##.--##+-...-++----++##-++##~
~#.-++-#+-----++-----+#-++--#~
~#-+##+#++####-+####++#+##+-#~
#--+#++#+++#-#-+#-#+++#++#+--#
#-+++-+#--++++.-++++++#+-+++-#
##+--++#--+++-.-+++.++#++--+##
##+++##---++-..--++#+++##+++##
###+-..--++-...---++++--+++###
##+-..--+++##---+##++---++++##
#+-----+++++++++++++++--+++++#
#++---++++..++++++..+++++++++#
~#+--+++##..######..##++++++#~
~#+--+#-----..------+++#++++#~
~#+--+#+------------+++#++++#~
~~#+-++++++++++++++++++++++#~~
~~~#++++--...------++-++++#~~~
~~~#++++---.---------+++++#~~~
~~~~#+-++++++++++++++++++#~~~~
~~~~~#+--..------+++++++#~~~~~
~~~~~~~#+-------++++++#~~~~~~~
~~~~~~~~#++++++++++++#~~~~~~~~
~~~~~~~~~~~########~~~~~~~~~~~
'''

# The officer: a plain steel helmet with a ridge, lit from the upper left,
# a band of rivets and a white brim standing out over the ears.
OFFIZIER_HELM = '''
2: ~~~~~~~####-...#+++####~~~~~~~
3: ~~~~~####-..--.#+++++####~~~~~
4: ~~~~###-.-----.#+++++++###~~~~
5: ~~~###--------.#++++++++###~~~
6: ~~~###+-#--#--#--#--#-++###~~~
7: ~~##...............-----++##~~
8: ~##.--##################-++##~
'''

# The commander: a black iron helmet with a white crest of feathers running
# over the crown and a riveted silver rim. Dark, so that at real size it
# stands apart from the officer's light steel; nose guard and cheek plates
# were lost at that size, so it has none.
BEFEHLSHABER_HELM = '''
0: ~~~~~~~~~~~##.--.##~~~~~~~~~~~
1: ~~~~~~~~#####-..-#####~~~~~~~~
2: ~~~~~~~#--###.--.###--#~~~~~~~
3: ~~~~~#--#####-..-#####--#~~~~~
4: ~~~~#-#######.--.#######-#~~~~
5: ~~~#-########-..-########-#~~~
6: ~~~#-########.--.########-#~~~
7: ~~#-#########-..-#########-#~~
8: ~#-#--#--#--#----#--#--#--#-#~
'''

# The chief: a jewelled crown of five points.
KRONE = '''
1: ~~~~~~~~######.-######~~~~~~~~
2: ~~~~~~~#.#####.-#####+#~~~~~~~
3: ~~~~~###.-#.-#.-#-+#-+###~~~~~
4: ~~~~####.-#.-..---+#-+####~~~~
5: ~~~#####......------++#####~~~
6: ~~~#####-.-#--##--#-++#####~~~
7: ~~##########################~~
'''
