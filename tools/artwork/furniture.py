"""View 1 of the eleven pieces of furniture, seen from above.

The build makes views 2 to 4 by turning these drawings, so every corner
pixel is key blue (each turn brings another corner to the bottom left,
where the palette looks for the see-through colour). Pieces that stand
against a wall have the wall behind their top edge in view 1, drawn as a
heavy black back.
"""

from canvas import Canvas, K, S, G, B, W


def _blank(w, h):
    return Canvas(w, h, B)


def _box(c, x0, y0, x1, y1, fill=W, edge=K):
    c.fill_rect(x0, y0, x1, y1, fill)
    c.rect(x0, y0, x1, y1, edge)


def _round_corners(c, x0, y0, x1, y1, colour=B):
    for x, y in ((x0, y0), (x1, y0), (x0, y1), (x1, y1)):
        c.set(x, y, colour)


def _grain(c, x0, y0, x1, y1, seed, gap=14, colour=G):
    """Grain strokes along x, placed by a fixed little generator so that the
    wood looks hand-drawn yet comes out the same on every build. Only white
    pixels are touched, so outlines and details drawn earlier stay clean."""
    state = seed * 7919 + 1
    for y in range(y0, y1 + 1, 2):
        state = (state * 1103515245 + 12345) & 0x7fffffff
        x = x0 + (state >> 8) % gap
        while x <= x1:
            state = (state * 1103515245 + 12345) & 0x7fffffff
            length = 3 + (state >> 16) % 6
            for i in range(length):
                if x + i <= x1 and c.get(x + i, y) == W:
                    c.set(x + i, y, colour)
            x += length + gap // 2 + (state >> 4) % gap


def _sprite(c, text, x, y):
    c.blit(Canvas.from_text(text), x, y)


# Everything standing on a piece is drawn as seen from straight above, so
# that the turned views read as well as the first: a candle, a cup or a
# flask from above is a circle.

CANDLE = '''
~~~~~-~~~~~
~~-~~~~~-~~
~~~~###~~~~
~~~#---#~~~
~~#-...-#~~
-~#-.#.-#~-
~~#-...-#~~
~~~#---#~~~
~~~~###~~~~
~~-~~~~~-~~
~~~~~-~~~~~
'''

BOTTLE = '''
~###~
#---#
#-+-#
#---#
~###~
'''

JAR = '''
~#####~
#.....#
#.-+-.#
#.+#+.#
#.-+-.#
#.....#
~#####~
'''

BOOK = '''
~#####~#####~
#.....#.....#
#.+++.#.+++.#
#.....#.....#
#.+++.#.+++.#
#.....#.....#
#.++..#.+++.#
#.....#.....#
~#####~#####~
'''


def _stones(c, x0, y0, x1, y1, course=6, length=14, colour=G):
    """Mortar lines of stone courses laid in running bond, drawn over silver."""
    for i, y in enumerate(range(y0, y1 + 1, course)):
        if y > y0:
            c.hline(x0, x1, y, colour)
        shift = (length // 2) * (i % 2)
        for x in range(x0 + shift + length // 3, x1, length):
            c.vline(x, y + 1, min(y + course - 1, y1), colour)


# --- 94 x 62 ---------------------------------------------------------------

def _candle(c, cx, cy):
    """A small candle from above: a white stub ringed in black, its flame
    a tiny dark dot in the middle."""
    c.ellipse(cx - 3, cy - 3, cx + 3, cy + 3, outline=K, fill=W)
    c.set(cx, cy, K)


def _step(c, x0, y0, x1, y1, tread):
    """One level of the dais: a flat tread inside a black edge, its rise
    lit on the sides towards the light (top and left) and in shade on the
    others, so that the nested levels read as steps."""
    _box(c, x0, y0, x1, y1, fill=tread)
    c.hline(x0 + 1, x1 - 1, y0 + 1, W)
    c.vline(x0 + 1, y0 + 1, y1 - 1, W)
    c.hline(x0 + 1, x1 - 1, y1 - 1, K)
    c.vline(x1 - 1, y0 + 1, y1 - 1, K)


def _cross(c, cx, y0, y1):
    """The altar cross lying on the cloth between y0 and y1: a black cross
    with equal arms, so that no turned view stands it on its head, with a
    light edge so it stands off the cloth."""
    cy = (y0 + y1) // 2
    arm = (y1 - y0) // 3
    c.fill_rect(cx - 2, cy - arm - 1, cx + 2, cy + arm + 1, S)
    c.fill_rect(cx - arm - 1, cy - 2, cx + arm + 1, cy + 2, S)
    c.fill_rect(cx - 1, cy - arm, cx + 1, cy + arm, K)
    c.fill_rect(cx - arm, cy - 1, cx + arm, cy + 1, K)


def altar():
    c = _blank(94, 62)
    # the dais: three levels, each stepping up from the one around it
    _step(c, 1, 1, 92, 60, G)
    _round_corners(c, 1, 1, 92, 60)
    _step(c, 6, 6, 87, 55, S)
    _step(c, 11, 11, 82, 50, W)
    # the altar block, its shadow falling on the dais
    c.fill_rect(19, 15, 77, 45, G)
    _box(c, 16, 13, 75, 42, fill=S)
    c.rect(18, 15, 73, 40, G)
    # the cloth laid on it, hanging over the front edge with a fringe
    _box(c, 37, 13, 55, 47)
    c.vline(39, 14, 46, S)
    c.vline(53, 14, 46, S)
    for x in (43, 46, 49):
        c.vline(x, 43, 46, S)                         # folds where it hangs
    c.hline(38, 54, 42, K)
    for x in range(38, 55, 2):
        c.set(x, 48, K)
    # the cross on the cloth, a small candle on the block either side of it
    _cross(c, 46, 17, 39)
    _candle(c, 31, 27)
    _candle(c, 61, 27)
    return c


def _retort(c, x, y):
    """A retort: round belly at (x, y), its neck running down to the right
    into a small receiving flask."""
    for i in range(22):                            # the neck, column by column
        top = y - 7 + (i * 8) // 21
        c.set(x + 4 + i, top, K)
        c.vline(x + 4 + i, top + 1, top + 2, W)
        c.set(x + 4 + i, top + 3, K)
    c.ellipse(x - 8, y - 7, x + 8, y + 7, outline=K, fill=W)
    c.ellipse(x - 6, y, x + 6, y + 5, fill=G)
    c.ellipse(x - 8, y - 7, x + 8, y + 7, outline=K)
    c.set(x - 4, y - 4, S)
    c.set(x - 3, y - 5, S)
    c.ellipse(x + 24, y + 1, x + 32, y + 9, outline=K, fill=W)
    c.fill_rect(x + 25, y + 6, x + 31, y + 8, G)
    c.ellipse(x + 24, y + 1, x + 32, y + 9, outline=K)
    c.hline(x + 25, x + 25, y + 2, W)


def _flask(c, cx, cy, r, neck):
    """A glass flask from above: the liquid seen through its round belly,
    a glint of light, and the neck rising towards the eye as a ring."""
    c.ellipse(cx - r, cy - r, cx + r, cy + r, outline=K, fill=G)
    c.ellipse(cx - r + 1, cy - r + 1, cx + r - 1, cy + r - 1, outline=S)
    c.ellipse(cx - neck, cy - neck, cx + neck, cy + neck, outline=K, fill=W)
    c.set(cx - r + 2, cy - 2, W)
    c.set(cx - r + 2, cy - 3, W)
    c.set(cx - r + 3, cy - r + 3, W)


def alchemie():
    c = _blank(94, 62)
    # a shelf board against the back with bottles and jars on it
    _box(c, 4, 1, 89, 12, fill=S)
    _round_corners(c, 4, 1, 89, 12)
    for i, x in enumerate(range(8, 86, 7)):
        if i in (4, 9):
            _sprite(c, JAR, x - 1, 3)
        elif i % 3 != 2:
            _sprite(c, BOTTLE, x, 4)
    # the work top, three wide boards
    _box(c, 1, 13, 92, 60)
    _round_corners(c, 1, 13, 92, 60)
    for y in (29, 45):
        c.hline(2, 91, y, G)
    c.hline(2, 91, 59, S)
    # glassware: a flask on its tripod ring, a retort, a wide flask, a rack of tubes
    _flask(c, 14, 26, 8, 2)
    _retort(c, 40, 36)
    _flask(c, 39, 52, 5, 2)
    c.fill_rect(70, 17, 89, 25, S)                 # the rack of test tubes
    c.rect(70, 17, 89, 25, K)
    for x in (74, 80, 86):
        c.ellipse(x - 2, 19, x + 2, 23, outline=K, fill=G)
        c.set(x - 1, 20, W)
    # a mortar with its pestle and the book of recipes
    c.ellipse(8, 46, 20, 56, outline=K, fill=S)
    c.ellipse(10, 48, 18, 54, outline=G, fill=G)
    c.line(14, 51, 23, 44, K)
    c.line(15, 51, 24, 44, K)
    _sprite(c, BOOK, 54, 48)
    c.line(72, 56, 84, 50, K)                     # a quill
    c.line(76, 53, 83, 48, G)
    c.line(77, 54, 85, 49, G)
    return c


def _roller(c, x0, y0, x1, y1):
    """A wooden roller lying across the frame, shaded as a cylinder, with
    rope wound round it."""
    _box(c, x0, y0, x1, y1)
    c.vline(x0 + 1, y0 + 1, y1 - 1, S)
    c.vline(x1 - 1, y0 + 1, y1 - 1, G)
    c.vline(x1 - 2, y0 + 1, y1 - 1, S)
    for y in range(y0 + 14, y1 - 12, 3):
        c.line(x0 + 1, y + 1, x1 - 1, y - 1, K)


def _strap(c, x, y0, y1):
    """A leather strap across the bed with its buckle."""
    c.fill_rect(x, y0, x + 3, y1, K)
    c.vline(x + 1, y0 + 1, y1 - 1, G)
    c.rect(x - 1, (y0 + y1) // 2 - 2, x + 4, (y0 + y1) // 2 + 2, K)
    c.fill_rect(x, (y0 + y1) // 2 - 1, x + 3, (y0 + y1) // 2 + 1, S)
    c.vline(x + 2, (y0 + y1) // 2 - 1, (y0 + y1) // 2 + 1, K)


def folterbank():
    c = _blank(94, 62)
    # the bed of boards between the two side rails
    _box(c, 8, 19, 80, 42)
    for x in range(17, 80, 9):
        c.vline(x, 20, 41, G)
    _grain(c, 9, 21, 79, 41, seed=5, gap=30, colour=S)
    for y0 in (13, 42):
        _box(c, 2, y0, 84, y0 + 6)
        c.hline(3, 83, y0 + 5, S)
        _grain(c, 3, y0 + 2, 83, y0 + 4, seed=y0, gap=20, colour=S)
    for x0, y0 in ((2, 11), (2, 43), (78, 11), (78, 43)):
        c.fill_rect(x0, y0, x0 + 6, y0 + 7, K)       # the posts
        c.rect(x0 + 2, y0 + 2, x0 + 4, y0 + 5, G)
    # rollers at both ends with the ropes to the shackles
    _roller(c, 10, 7, 17, 54)
    _roller(c, 71, 7, 78, 54)
    for y in (26, 35):
        c.line(18, y, 24, y, K)
        c.line(65, y, 70, y, K)
        c.ellipse(24, y - 2, 28, y + 2, outline=K)
        c.ellipse(61, y - 2, 65, y + 2, outline=K)
    _strap(c, 34, 20, 41)
    _strap(c, 52, 20, 41)
    # the spoked wheel that winds the foot roller
    c.ellipse(77, 17, 92, 44, outline=K, fill=S)
    c.ellipse(79, 19, 90, 42, outline=K, fill=W)
    cx, cy = 84, 30
    for dx, dy in ((0, -10), (0, 10), (-5, 0), (5, 0), (-4, -7), (4, 7), (4, -7), (-4, 7)):
        c.line(cx, cy, cx + dx, cy + dy, K)
    c.ellipse(cx - 2, cy - 2, cx + 2, cy + 2, outline=K, fill=G)
    for dx, dy in ((0, -15), (0, 15)):
        c.fill_rect(cx + dx - 1, cy + dy - 1, cx + dx + 1, cy + dy + 1, K)   # handles
    return c


def _plate(c, x, y):
    c.ellipse(x, y, x + 12, y + 10, outline=K, fill=W)
    c.ellipse(x + 2, y + 2, x + 10, y + 8, outline=S)


def _tankard(c, x, y):
    c.fill_rect(x + 7, y + 2, x + 9, y + 5, K)          # handle
    c.set(x + 8, y + 3, W)
    c.set(x + 8, y + 4, W)
    c.ellipse(x, y, x + 7, y + 7, outline=K, fill=S)
    c.ellipse(x + 2, y + 2, x + 5, y + 5, fill=G)        # ale


def tisch():
    c = _blank(94, 62)
    # benches along both long sides, shorter than the table
    for y0 in (1, 56):
        _box(c, 14, y0, 79, y0 + 4)
        c.hline(15, 78, y0 + 3 if y0 == 1 else y0 + 1, S)
        _grain(c, 15, y0 + 1, 78, y0 + 3, seed=y0, gap=24, colour=S)
    # the top: five planks between two cross boards
    _box(c, 3, 8, 90, 53)
    _round_corners(c, 3, 8, 90, 53)
    for y in (17, 26, 35, 44):
        c.hline(9, 84, y, G)
    _grain(c, 9, 10, 84, 52, seed=7, gap=26, colour=S)
    for x in (8, 85):
        c.vline(x, 9, 52, K)
    c.hline(4, 7, 52, S)
    c.hline(86, 89, 52, S)
    for x, y in ((4, 12), (86, 48), (4, 45), (86, 14)):
        c.set(x + 1, y, K)                             # pegs
    # a meal laid out, off-centre so that the turned views differ
    _plate(c, 16, 13)
    c.ellipse(19, 16, 26, 21, outline=K, fill=S)       # a loaf on the plate
    c.line(21, 17, 22, 19, G)
    c.line(23, 17, 24, 19, G)
    _plate(c, 60, 36)
    _tankard(c, 74, 20)
    _tankard(c, 34, 38)
    _sprite(c, CANDLE, 43, 20)
    c.line(60, 14, 68, 14, K)                          # knife
    c.hline(57, 59, 14, G)
    return c


def sarg():
    c = _blank(94, 62)
    # a tapered lid, widest at the shoulders, the head end to the left
    outer = [(2, 21), (22, 3), (91, 12), (91, 49), (22, 58), (2, 40)]
    inner = [(6, 22), (23, 7), (87, 15), (87, 46), (23, 54), (6, 39)]
    c.polygon(outer, outline=K, fill=W)
    c.polygon(inner, fill=S)
    c.polygon([(8, 23), (24, 9), (85, 17), (85, 44), (24, 52), (8, 38)], outline=G, fill=W)
    _grain(c, 10, 19, 83, 43, seed=3, gap=22, colour=S)
    # the raised cross, its arms equal so that no view shows it upside down
    cross = [(34, 27), (43, 27), (43, 19), (49, 19), (49, 27), (58, 27),
             (58, 34), (49, 34), (49, 42), (43, 42), (43, 34), (34, 34)]
    c.polygon(cross, outline=K, fill=W)
    c.hline(35, 42, 33, G)
    c.hline(44, 48, 41, G)
    c.hline(50, 57, 33, G)
    c.vline(48, 20, 26, G)
    c.vline(57, 28, 33, G)
    # nail heads along the rim
    for x, y in ((12, 23), (12, 38), (30, 9), (30, 52), (55, 12), (55, 49), (84, 16), (84, 45)):
        c.set(x, y, K)
    return c


# --- 94 x 30, wall behind the top edge ----------------------------------------

def _wall_case(c):
    """The carcass of a piece against the wall, its back a heavy black band
    along the top edge so that the wall side reads in every turned view."""
    _box(c, 1, 1, 92, 28)
    c.fill_rect(1, 1, 92, 3, K)
    _round_corners(c, 1, 1, 92, 28)


# (width, back end, fill) of the books from left to right; a number alone
# leaves a gap of that width. Neighbouring books share their outline.
BOOKS = [(6, 6, S), (4, 5, W), (7, 7, G), (5, 5, W), (4, 8, S), 11,
         (6, 6, S), (4, 7, W), (5, 5, G), (6, 6, W), (4, 9, S), 8,
         (5, 6, W), (6, 5, G), (4, 8, W)]


def regal():
    c = _blank(94, 30)
    _wall_case(c)
    c.fill_rect(4, 4, 89, 25, G)                     # the dark inside of the case
    for x in (2, 3, 90, 91):
        c.vline(x, 4, 27, S if x in (3, 90) else W)
    c.vline(4, 4, 25, K)
    c.vline(89, 4, 25, K)
    gaps = []
    x = 4
    for book in BOOKS:
        if isinstance(book, int):
            gaps.append(x)
            x += book
            continue
        w, back, fill = book
        _box(c, x, back, x + w, 25, fill=fill)
        band = W if fill == G else K
        c.hline(x + 1, x + w - 1, 22, band)          # bands across the spine
        c.hline(x + 1, x + w - 1, back + 2, band if fill != S else G)
        x += w
    assert x == 89, x
    # a book lying flat in the first gap, a candle stub in the second
    _box(c, gaps[0] + 1, 18, gaps[0] + 10, 25, fill=W)
    c.hline(gaps[0] + 2, gaps[0] + 9, 20, S)
    c.hline(gaps[0] + 2, gaps[0] + 9, 23, S)
    c.ellipse(gaps[1] + 1, 17, gaps[1] + 7, 23, outline=K, fill=W)
    c.ellipse(gaps[1] + 3, 19, gaps[1] + 5, 21, fill=S)
    c.set(gaps[1] + 4, 20, K)
    c.hline(2, 91, 26, K)                            # the shelf's front lip
    c.hline(4, 89, 27, S)
    return c


def _door(c, x0, x1, hinge_left):
    """A panelled cupboard door; the knob sits on the side away from the hinge."""
    _box(c, x0, 11, x1, 25)
    c.rect(x0 + 3, 13, x1 - 3, 23, G)                # the sunk panel
    c.fill_rect(x0 + 4, 14, x1 - 4, 22, S)
    c.hline(x0 + 4, x1 - 4, 14, W)
    c.vline(x0 + 4, 14, 22, W)
    hx = x1 - 2 if hinge_left else x0 + 1
    c.fill_rect(hx, 16, hx + 1, 19, K)
    hinge = x0 if hinge_left else x1
    for y in (13, 22):
        c.vline(hinge, y, y + 1, G)


def schrank():
    """A cupboard against the wall, seen from above and in front: its top
    running back to the wall, the cornice along its front edge, the sides
    in shade, and two panelled doors under the cornice."""
    c = _blank(94, 30)
    _wall_case(c)
    c.fill_rect(2, 4, 91, 8, S)                      # the top, back to the wall
    c.hline(2, 91, 4, G)                             # shadow of the wall on it
    c.hline(1, 92, 9, K)                             # the cornice
    c.hline(2, 91, 10, G)
    for x, tone in ((2, S), (3, G), (90, G), (91, S)):
        c.vline(x, 11, 25, tone)                     # the sides in shade
    c.vline(4, 10, 25, K)
    c.vline(89, 10, 25, K)
    _door(c, 5, 46, hinge_left=True)
    _door(c, 47, 88, hinge_left=False)
    c.hline(2, 91, 26, K)                            # the plinth
    c.hline(3, 90, 27, G)
    for x in (3, 88):
        c.fill_rect(x, 26, x + 2, 28, K)             # feet
    return c


def _flame(c, cx, base, height, width, lean):
    """One tongue of fire rising from `base` towards the top: silver edge,
    white core, narrowing to a point that leans by `lean` pixels."""
    for i in range(height):
        y = base - i
        half = (width * (height - i) + height - 1) // (2 * height)
        x = cx + (lean * i * i) // (height * height)
        c.hline(x - half, x + half, y, S)
        if half >= 2:
            c.hline(x - half + 1, x + half - 1, y, W)


def _log(c, x0, y0, x1, y1):
    _box(c, x0, y0, x1, y1, fill=S)
    c.hline(x0 + 1, x1 - 1, y0 + 1, W)
    for x in range(x0 + 4, x1 - 4, 6):
        c.hline(x, x + 2, y0 + 2 + (x // 6) % 2, G)   # bark
    c.ellipse(x1 - 3, y0, x1 + 1, y1, outline=K, fill=W)   # the sawn end
    c.set(x1 - 1, (y0 + y1) // 2, G)


def kamin():
    c = _blank(94, 30)
    _wall_case(c)
    # the stone surround: courses of blocks either side of the fire
    c.fill_rect(2, 4, 91, 27, S)
    _stones(c, 2, 3, 91, 26, course=6, length=12)
    c.fill_rect(2, 4, 91, 4, G)
    # the firebox, open towards the room, with its hearth slab in front
    _box(c, 24, 3, 69, 22, fill=K)
    c.vline(23, 4, 22, G)
    c.vline(70, 4, 22, G)
    _box(c, 18, 22, 75, 28, fill=W)
    c.hline(19, 74, 27, S)
    for x in (33, 47, 61):
        c.vline(x, 23, 26, S)
    # flames licking back up the chimney, then the logs in front of them
    for cx, height, width, lean in ((31, 9, 7, -2), (38, 14, 9, 2), (46, 11, 8, -3),
                                    (53, 15, 9, 2), (60, 10, 7, 3), (65, 7, 5, -1)):
        _flame(c, cx, 18, height, width, lean)
    _log(c, 27, 16, 49, 19)
    _log(c, 44, 17, 66, 20)
    for x in (26, 30, 39, 52, 58, 67):
        c.set(x, 21, G)                               # embers
    return c


SWORD = '''
~~~#~~~
~~#.#~~
~#...#~
~#.-.#~
~#.-.#~
~#.-.#~
~#.-.#~
~#.-.#~
~#.-.#~
~#.-.#~
~#.-.#~
~#.-.#~
~#...#~
#######
#.....#
#######
~~#+#~~
~~#+#~~
~~#+#~~
~~#+#~~
~~###~~
~#...#~
~~###~~
'''

AXE = '''
~~~~~~###~~~
~~~~##..#~~~
~~~#....#~~~
~~#.....####
~#......#+#~
~#.....-#+#~
#......-#+#~
#......-#+#~
~#.....-#+#~
~#......#+#~
~~#.....####
~~~#....#+#~
~~~~##..#+#~
~~~~~~###+#~
~~~~~~~~#+#~
~~~~~~~~#+#~
~~~~~~~~#+#~
~~~~~~~~#+#~
~~~~~~~~#+#~
~~~~~~~~#+#~
~~~~~~~~#+#~
~~~~~~~~#+#~
~~~~~~~~###~
'''

SPEAR = '''
~~~#~~~
~~#.#~~
~~#.#~~
~#...#~
~#.-.#~
#..-..#
#..-..#
~#.-.#~
~~#.#~~
~~###~~
~~#+#~~
~~#+#~~
~~#+#~~
~~#+#~~
~~#+#~~
~~#+#~~
~~#+#~~
~~#+#~~
~~#+#~~
~~#+#~~
~~#+#~~
~~#+#~~
~~#+#~~
~~###~~
'''

MACE = '''
~~~~#~~~~
~~#####~~
~#.....#~
##.-.-.##
~#.....#~
##.-.-.##
~#.....#~
~~#####~~
~~~~#~~~~
~~~#+#~~~
~~~#+#~~~
~~~#+#~~~
~~~#+#~~~
~~~#+#~~~
~~~#+#~~~
~~~#+#~~~
~~~#+#~~~
~~~#+#~~~
~~~#.#~~~
~~~###~~~
'''


def waffen():
    c = _blank(94, 30)
    _wall_case(c)
    c.fill_rect(2, 4, 91, 27, G)                     # the back board
    c.vline(2, 4, 27, S)
    c.vline(91, 4, 27, S)
    # the two rails of the rack that hold the weapons upright
    for y in (8, 21):
        _box(c, 3, y, 90, y + 3, fill=S)
        c.hline(4, 89, y + 1, W)
    # the weapons, heads towards the wall
    _sprite(c, SPEAR, 5, 3)
    _sprite(c, SWORD, 14, 4)
    _sprite(c, AXE, 22, 3)
    _sprite(c, MACE, 36, 6)
    _sprite(c, SWORD, 47, 5)
    _sprite(c, SPEAR, 56, 3)
    # a round shield hung at the end of the rack
    c.ellipse(66, 4, 89, 27, outline=K, fill=S)
    c.ellipse(68, 6, 87, 25, outline=K, fill=W)
    c.fill_rect(69, 15, 86, 16, S)
    c.fill_rect(77, 7, 78, 24, S)
    c.ellipse(73, 11, 82, 20, outline=K, fill=S)
    c.ellipse(75, 13, 80, 18, fill=W)
    c.fill_rect(77, 15, 78, 16, G)
    for x, y in ((71, 9), (84, 9), (71, 22), (84, 22)):
        c.set(x, y, K)                                # rivets
    c.hline(2, 91, 28, K)
    return c


# --- 30 x 30 -----------------------------------------------------------------

def thron():
    """A throne from above, its high back seen standing over the seat: a
    tall upholstered back between two posts with knobs, its crest rising
    to a point, two solid armrests reaching forward from it, a square
    cushion tufted in a diamond between them, and the feet at the front
    corners."""
    c = _blank(30, 30)
    # the back: a heavy frame round an upholstered panel, its crest pointed
    crest = [(5, 16), (5, 5), (10, 3), (14, 0), (15, 0), (19, 3), (24, 5), (24, 16)]
    c.polygon(crest, outline=K, fill=G)
    c.polygon([(8, 14), (8, 7), (11, 5), (14, 3), (15, 3), (18, 5), (21, 7), (21, 14)], fill=S)
    c.vline(8, 7, 14, W)
    c.line(8, 7, 14, 3, W)
    c.fill_rect(14, 8, 15, 9, K)                       # buttons in the upholstery
    for x, y in ((11, 12), (18, 12), (11, 8), (18, 8), (14, 5), (15, 5)):
        c.set(x, y, G)
    for x0 in (3, 23):
        _box(c, x0, 4, x0 + 3, 16, fill=W)             # the posts with their knobs
        c.vline(x0 + 2, 5, 15, S)
        c.ellipse(x0, 1, x0 + 3, 5, outline=K, fill=W)
        c.set(x0 + 2, 3, S)
    # the armrests, solid bars ending in rounded scrolls at the front
    for x0 in (1, 24):
        _box(c, x0, 12, x0 + 4, 25)
        c.vline(x0 + 3, 13, 22, S)
        c.ellipse(x0, 21, x0 + 4, 26, outline=K, fill=W)
        c.set(x0 + 2, 23, G)
    # the seat: a square cushion in front of the back, tufted in a diamond
    _box(c, 6, 16, 23, 27, fill=S)
    _box(c, 7, 17, 22, 26)
    c.hline(8, 21, 18, G)                              # shadow of the back
    c.polygon([(14, 19), (9, 22), (14, 25), (15, 25), (20, 22), (15, 19)], outline=S)
    c.fill_rect(14, 21, 15, 22, K)
    # the feet at the front corners
    for x0 in (1, 24):
        c.fill_rect(x0 + 1, 27, x0 + 3, 28, K)
    return c


def truhe():
    """A chest from above, front edge down: a square-cornered box whose lid,
    lit and planked lengthwise, meets the darker front of the box at a
    straight seam; iron brackets on all four corners, two hinges on the
    back edge and the lock plate set on the seam, inside the outline."""
    c = _blank(30, 30)
    _box(c, 2, 5, 27, 25, fill=S)                      # the box, its front in shade
    c.fill_rect(3, 6, 26, 19, W)                       # the lid
    for y in (10, 15):
        c.hline(3, 26, y, G)                           # joints between the planks
    c.hline(3, 26, 20, K)                              # the seam under the lid's edge
    c.hline(3, 26, 23, G)                              # a plank of the front
    for x0 in (10, 18):                                # the hinges on the back edge
        c.fill_rect(x0, 5, x0 + 1, 8, K)
    for x0, x1 in ((3, 7), (22, 26)):                  # L-shaped iron corner brackets
        for y0, y1 in ((6, 10), (21, 24)):
            xs = (x0, x0 + 1) if x0 == 3 else (x1 - 1, x1)
            ys = (y0, y0 + 1) if y0 == 6 else (y1 - 1, y1)
            c.fill_rect(x0, ys[0], x1, ys[1], G)
            c.fill_rect(xs[0], y0, xs[1], y1, G)
            c.set(xs[0] + (x0 == 3), ys[0] + (y0 == 6), K)   # its rivet
    _box(c, 12, 18, 17, 24, fill=S)                    # the lock plate
    c.fill_rect(14, 20, 15, 21, K)                     # the keyhole
    c.vline(14, 22, 22, K)
    c.vline(15, 22, 22, K)
    return c


def pictures():
    return {
        'ALTAR1': altar(), 'ALCHEMIE1': alchemie(), 'FOLTERBANK1': folterbank(),
        'TISCH1': tisch(), 'SARG1': sarg(), 'REGAL1': regal(), 'SCHRANK1': schrank(),
        'KAMIN1': kamin(), 'WAFFEN1': waffen(), 'THRON1': thron(), 'TRUHE1': truhe(),
    }
