"""A small pixel canvas for drawing the built-in artwork reproducibly.

Pixels are colour-table indices. For the stamp pictures the table is the
standard 16-colour table and only the five indices below may be used.
Everything is integer arithmetic so that every run gives the same pixels.
"""

# The five colours of the stamp pictures, as indices of the 16-colour table.
K = 0    # black
S = 7    # silver (192, 192, 192)
G = 8    # grey (128, 128, 128)
B = 12   # key blue (0, 0, 255): transparent when stamped
W = 15   # white

VGA16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]

# Characters of text pixel maps.
LEGEND = {'#': K, '-': S, '+': G, '~': B, '.': W}


class Canvas:
    def __init__(self, width, height, fill=W):
        self.width = width
        self.height = height
        self.px = [[fill] * width for _ in range(height)]

    # --- construction -----------------------------------------------------
    @classmethod
    def from_text(cls, text, legend=LEGEND):
        """Rows of characters, one per pixel; blank lines and surrounding
        spaces are ignored, so maps can be indented inside Python code."""
        rows = [r.strip() for r in text.strip('\n').splitlines() if r.strip()]
        c = cls(len(rows[0]), len(rows))
        for y, row in enumerate(rows):
            if len(row) != c.width:
                raise ValueError(f'row {y} has {len(row)} pixels, expected {c.width}')
            for x, ch in enumerate(row):
                c.px[y][x] = legend[ch]
        return c

    def copy(self):
        c = Canvas(self.width, self.height)
        c.px = [row[:] for row in self.px]
        return c

    # --- pixels -----------------------------------------------------------
    def inside(self, x, y):
        return 0 <= x < self.width and 0 <= y < self.height

    def get(self, x, y):
        return self.px[y][x]

    def set(self, x, y, c):
        if self.inside(x, y):
            self.px[y][x] = c

    def hline(self, x0, x1, y, c):
        for x in range(min(x0, x1), max(x0, x1) + 1):
            self.set(x, y, c)

    def vline(self, x, y0, y1, c):
        for y in range(min(y0, y1), max(y0, y1) + 1):
            self.set(x, y, c)

    def line(self, x0, y0, x1, y1, c):
        """Bresenham line, both ends included."""
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.set(x0, y0, c)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def rect(self, x0, y0, x1, y1, c):
        """Outline of the rectangle with corners (x0, y0) and (x1, y1), inclusive."""
        self.hline(x0, x1, y0, c)
        self.hline(x0, x1, y1, c)
        self.vline(x0, y0, y1, c)
        self.vline(x1, y0, y1, c)

    def fill_rect(self, x0, y0, x1, y1, c):
        for y in range(min(y0, y1), max(y0, y1) + 1):
            self.hline(x0, x1, y, c)

    def ellipse(self, x0, y0, x1, y1, outline=None, fill=None):
        """Ellipse inscribed in the box (x0, y0)-(x1, y1), inclusive.

        A pixel belongs to the ellipse when its centre lies inside it; the
        outline is every member pixel with a 4-neighbour outside, which
        gives a closed one-pixel ring without gaps or doubled corners.
        Works for boxes of odd or even size (a 30 x 30 token is centred on
        the point between pixels 14 and 15)."""
        cx2, cy2 = x0 + x1, y0 + y1          # twice the centre
        rx2, ry2 = x1 - x0 + 1, y1 - y0 + 1  # twice the radii

        def member(x, y):
            dx = 2 * x - cx2
            dy = 2 * y - cy2
            return dx * dx * ry2 * ry2 + dy * dy * rx2 * rx2 <= rx2 * rx2 * ry2 * ry2

        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                if not member(x, y):
                    continue
                edge = not (member(x - 1, y) and member(x + 1, y)
                            and member(x, y - 1) and member(x, y + 1))
                if edge and outline is not None:
                    self.set(x, y, outline)
                elif fill is not None:
                    self.set(x, y, fill)

    def polygon(self, points, outline=None, fill=None):
        """Polygon through integer points; filled by pixel centres (even-odd)."""
        if fill is not None:
            ys = [p[1] for p in points]
            for y in range(min(ys), max(ys) + 1):
                xs = []
                n = len(points)
                for i in range(n):
                    (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
                    if (ay <= y < by) or (by <= y < ay):
                        xs.append(ax + (y - ay) * (bx - ax) / (by - ay))
                xs.sort()
                for a, b in zip(xs[0::2], xs[1::2]):
                    for x in range(int(-(-a // 1)), int(b // 1) + 1):
                        self.set(x, y, fill)
        if outline is not None:
            n = len(points)
            for i in range(n):
                (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
                self.line(ax, ay, bx, by, outline)

    def flood(self, x, y, c):
        """Repaint the 4-connected area of the colour at (x, y)."""
        old = self.get(x, y)
        if old == c:
            return
        stack = [(x, y)]
        while stack:
            x, y = stack.pop()
            if self.inside(x, y) and self.px[y][x] == old:
                self.px[y][x] = c
                stack += [(x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)]

    def blit(self, src, x, y, key=B):
        """Copy src with its top-left at (x, y); pixels of `key` are skipped
        (pass key=None to copy everything)."""
        for sy in range(src.height):
            for sx in range(src.width):
                v = src.px[sy][sx]
                if v != key:
                    self.set(x + sx, y + sy, v)

    def text(self, x, y, string, c=K, font=None, spacing=1):
        """Draw text in a bitmap font (default: the 5 x 7 font below)."""
        font = font or FONT5X7
        for ch in string:
            glyph = font[ch]
            for gy, row in enumerate(glyph):
                for gx, bit in enumerate(row):
                    if bit == '#':
                        self.set(x + gx, y + gy, c)
            x += len(glyph[0]) + spacing

    @staticmethod
    def text_width(string, font=None, spacing=1):
        font = font or FONT5X7
        return sum(len(font[ch][0]) for ch in string) + spacing * (len(string) - 1)

    # --- turns ------------------------------------------------------------
    def rotated_cw(self):
        """A quarter turn clockwise: the left column becomes the top row."""
        c = Canvas(self.height, self.width)
        for y in range(self.height):
            for x in range(self.width):
                c.px[x][self.height - 1 - y] = self.px[y][x]
        return c

    def rotated(self, quarter_turns):
        c = self
        for _ in range(quarter_turns % 4):
            c = c.rotated_cw()
        return c if c is not self else self.copy()

    def mirrored(self):
        c = self.copy()
        for row in c.px:
            row.reverse()
        return c

    def flipped(self):
        c = self.copy()
        c.px.reverse()
        return c

    def colours(self):
        return {v for row in self.px for v in row}

    def __eq__(self, other):
        return isinstance(other, Canvas) and self.px == other.px

    def __hash__(self):
        return hash(tuple(tuple(r) for r in self.px))


def inside_polygon(points, x, y):
    """Whether the point (x, y) lies inside the polygon (even-odd rule)."""
    inside = False
    n = len(points)
    for i in range(n):
        (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
        if (ay <= y < by) or (by <= y < ay):
            if x < ax + (y - ay) * (bx - ax) / (by - ay):
                inside = not inside
    return inside


def _font(glyph_maps):
    glyphs = {}
    for block in glyph_maps.strip().split('\n\n'):
        lines = [l.strip() for l in block.strip().splitlines()]
        glyphs[lines[0][0]] = lines[1:]
    return glyphs


# 5 x 7 capitals and digits; '.' is background, '#' ink.
FONT5X7 = _font('''
A
.###.
#...#
#...#
#####
#...#
#...#
#...#

B
####.
#...#
#...#
####.
#...#
#...#
####.

C
.###.
#...#
#....
#....
#....
#...#
.###.

D
####.
#...#
#...#
#...#
#...#
#...#
####.

E
#####
#....
#....
####.
#....
#....
#####

F
#####
#....
#....
####.
#....
#....
#....

G
.###.
#...#
#....
#.###
#...#
#...#
.###.

H
#...#
#...#
#...#
#####
#...#
#...#
#...#

I
.###.
..#..
..#..
..#..
..#..
..#..
.###.

J
..###
...#.
...#.
...#.
#..#.
#..#.
.##..

K
#...#
#..#.
#.#..
##...
#.#..
#..#.
#...#

L
#....
#....
#....
#....
#....
#....
#####

M
#...#
##.##
#.#.#
#.#.#
#...#
#...#
#...#

N
#...#
##..#
#.#.#
#..##
#...#
#...#
#...#

O
.###.
#...#
#...#
#...#
#...#
#...#
.###.

P
####.
#...#
#...#
####.
#....
#....
#....

Q
.###.
#...#
#...#
#...#
#.#.#
#..#.
.##.#

R
####.
#...#
#...#
####.
#.#..
#..#.
#...#

S
.####
#....
#....
.###.
....#
....#
####.

T
#####
..#..
..#..
..#..
..#..
..#..
..#..

U
#...#
#...#
#...#
#...#
#...#
#...#
.###.

V
#...#
#...#
#...#
#...#
#...#
.#.#.
..#..

W
#...#
#...#
#...#
#.#.#
#.#.#
#.#.#
.#.#.

X
#...#
#...#
.#.#.
..#..
.#.#.
#...#
#...#

Y
#...#
#...#
.#.#.
..#..
..#..
..#..
..#..

Z
#####
....#
...#.
..#..
.#...
#....
#####

0
.###.
#...#
#..##
#.#.#
##..#
#...#
.###.

1
..#..
.##..
..#..
..#..
..#..
..#..
.###.

2
.###.
#...#
....#
...#.
..#..
.#...
#####

3
#####
...#.
..#..
...#.
....#
#...#
.###.

4
...#.
..##.
.#.#.
#..#.
#####
...#.
...#.

5
#####
#....
####.
....#
....#
#...#
.###.

6
..##.
.#...
#....
####.
#...#
#...#
.###.

7
#####
....#
...#.
..#..
.#...
.#...
.#...

8
.###.
#...#
#...#
.###.
#...#
#...#
.###.

9
.###.
#...#
#...#
.####
....#
...#.
.##..

-
.....
.....
.....
#####
.....
.....
.....
''')
FONT5X7[' '] = ['...'] * 7
