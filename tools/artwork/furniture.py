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


SKULL = '''
~~#####~~
~#.....#~
#.......#
#.##.##.#
#.##.##.#
~#..#..#~
~~#.#.#~~
~~#####~~
'''

CHALICE = '''
#~~~~~~~~#
#........#
#.......+#
~#.....+#~
~~##.+##~~
~~~~##~~~~
~~~~##~~~~
~~~~##~~~~
~~######~~
'''

FLASK = '''
~~~~###~~~~
~~~~#.#~~~~
~~~~#.#~~~~
~~~~#.#~~~~
~~~##.##~~~
~~#.....#~~
~#.......#~
#.........#
#+++++++++#
#+++.+++++#
#+++++.+++#
~#+++++++#~
~~#+++++#~~
~~~#####~~~
'''

CONICAL_FLASK = '''
~~~###~~~
~~~#.#~~~
~~~#.#~~~
~~#...#~~
~~#...#~~
~#.....#~
~#+++++#~
#+++.+++#
#+++++++#
#########
'''

BOTTLE = '''
~###~
~#.#~
#...#
#+++#
#+++#
#+++#
#####
'''

JAR = '''
#######
#.....#
#+++++#
#+++++#
#######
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

def altar():
    c = _blank(94, 62)
    # the stone dais, with two steps down to the front (bottom) edge
    _box(c, 1, 1, 92, 60, fill=S)
    _round_corners(c, 1, 1, 92, 60)
    _stones(c, 2, 1, 91, 47, course=7, length=16)
    for y in (48, 54):
        c.hline(2, 91, y, K)
        c.hline(2, 91, y + 1, W)
    c.fill_rect(2, 56, 91, 59, S)
    for x in range(8, 90, 13):
        c.vline(x, 50, 53, G)
        c.vline(x + 6, 56, 59, G)
    c.vline(92, 49, 59, K)
    # the altar block: a heavy slab with a bevelled rim
    _box(c, 12, 6, 81, 43)
    c.rect(14, 8, 79, 41, S)
    c.hline(13, 80, 42, G)
    c.vline(80, 7, 42, G)
    # the cloth laid across it, hanging over front and back
    _box(c, 40, 3, 53, 45)
    c.rect(42, 5, 51, 43, S)
    for x in range(41, 53, 2):
        c.set(x, 46, K)                              # fringe
    _sprite(c, CHALICE, 42, 17)
    # candles in the back corners, a skull and an open book
    _candle(c, 20, 14)
    _candle(c, 73, 14)
    _sprite(c, SKULL, 20, 26)
    _sprite(c, BOOK, 59, 27)
    return c


def _retort(c, x, y):
    """A retort: round belly at (x, y) and the long neck bent down to the right."""
    c.ellipse(x - 7, y - 6, x + 7, y + 6, outline=K, fill=W)
    c.ellipse(x - 5, y, x + 5, y + 5, fill=G)
    c.ellipse(x - 7, y - 6, x + 7, y + 6, outline=K)
    for i in range(3):
        c.line(x + 3, y - 5 - i + 2, x + 22, y - 3 - i + 3, [K, W, K][i])
    c.line(x + 22, y + 2, x + 22, y - 1, K)
    c.set(x + 23, y + 1, K)


def _burner(c, x, y):
    """A little spirit lamp with its flame under a flask."""
    c.fill_rect(x - 4, y + 4, x + 4, y + 7, K)
    c.fill_rect(x - 3, y + 5, x + 3, y + 6, S)
    c.vline(x, y, y + 3, K)
    c.set(x - 1, y + 1, K)
    c.set(x + 1, y + 2, K)


def alchemie():
    c = _blank(94, 62)
    # a shelf board against the back with bottles and jars on it
    _box(c, 4, 1, 89, 12, fill=S)
    _round_corners(c, 4, 1, 89, 12)
    for i, x in enumerate(range(8, 86, 7)):
        if i in (4, 9):
            _sprite(c, JAR, x - 1, 6)
        elif i % 3 != 2:
            _sprite(c, BOTTLE, x, 4)
    # the work top, three wide boards
    _box(c, 1, 13, 92, 60)
    _round_corners(c, 1, 13, 92, 60)
    for y in (29, 45):
        c.hline(2, 91, y, G)
    _grain(c, 2, 15, 91, 59, seed=11, gap=28, colour=S)
    c.hline(2, 91, 59, S)
    # glassware: a flask over a lamp, a retort, a conical flask, tubes
    _sprite(c, FLASK, 8, 23)
    _burner(c, 13, 37)
    c.set(12, 19, K)                               # bubbles rising
    c.set(14, 17, K)
    c.set(11, 15, K)
    _retort(c, 37, 36)
    _sprite(c, CONICAL_FLASK, 66, 32)
    for i, x in enumerate(range(77, 89, 3)):       # a rack of test tubes
        c.rect(x, 22, x + 2, 35 - (i % 2) * 2, K)
        c.fill_rect(x + 1, 30 - (i % 2) * 2, x + 1, 34 - (i % 2) * 2, G)
        c.set(x + 1, 23, W)
    c.fill_rect(75, 28, 90, 29, K)
    c.fill_rect(75, 36, 90, 37, K)
    # a mortar with its pestle and the book of recipes
    c.ellipse(8, 46, 20, 56, outline=K, fill=S)
    c.ellipse(10, 48, 18, 54, outline=G, fill=G)
    c.line(14, 51, 23, 44, K)
    c.line(15, 51, 24, 44, K)
    _sprite(c, BOOK, 48, 47)
    c.line(66, 52, 78, 49, K)                     # a quill
    c.line(70, 50, 77, 47, G)
    return c


def folterbank():
    c = _blank(94, 62)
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


def _candle(c, x, y):
    """A candle in its dish, seen from above: a ring with a lit wick."""
    c.ellipse(x - 3, y - 3, x + 3, y + 3, outline=K, fill=S)
    c.ellipse(x - 1, y - 1, x + 1, y + 1, fill=W)
    c.set(x, y, K)
    for dx, dy in ((0, -5), (0, 5), (-5, 0), (5, 0)):
        c.set(x + dx, y + dy, K)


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
    c.line(19, 17, 25, 20, G)                          # a bone on the plate
    c.set(18, 16, G)
    c.set(26, 21, G)
    _plate(c, 60, 36)
    _tankard(c, 74, 20)
    _tankard(c, 34, 38)
    _candle(c, 47, 26)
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
    # the raised cross, its long arm along the lid
    cross = [(30, 27), (38, 27), (38, 19), (44, 19), (44, 27), (78, 27),
             (78, 34), (44, 34), (44, 42), (38, 42), (38, 34), (30, 34)]
    c.polygon(cross, outline=K, fill=W)
    c.line(31, 33, 37, 33, G)
    c.line(39, 41, 43, 41, G)
    c.line(45, 33, 77, 33, G)
    c.vline(43, 20, 26, G)
    c.vline(77, 28, 33, G)
    # nail heads along the rim
    for x, y in ((12, 23), (12, 38), (30, 9), (30, 52), (55, 12), (55, 49), (84, 16), (84, 45)):
        c.set(x, y, K)
    return c


# --- 94 x 30, wall behind the top edge ----------------------------------------

def regal():
    c = _blank(94, 30)
    return c


def schrank():
    c = _blank(94, 30)
    return c


def kamin():
    c = _blank(94, 30)
    return c


def waffen():
    c = _blank(94, 30)
    return c


# --- 30 x 30 -----------------------------------------------------------------

def thron():
    c = _blank(30, 30)
    return c


def truhe():
    c = _blank(30, 30)
    return c


def pictures():
    return {
        'ALTAR1': altar(), 'ALCHEMIE1': alchemie(), 'FOLTERBANK1': folterbank(),
        'TISCH1': tisch(), 'SARG1': sarg(), 'REGAL1': regal(), 'SCHRANK1': schrank(),
        'KAMIN1': kamin(), 'WAFFEN1': waffen(), 'THRON1': thron(), 'TRUHE1': truhe(),
    }
