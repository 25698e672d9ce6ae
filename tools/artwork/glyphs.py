"""The button glyphs: ten 32 x 32 for the main frame's tool bar, two 16 x 16
for the overlay window's, and the 16 x 16 check mark of the OK buttons;
each a 24-bit picture with a one-bit mask (mask white = the button face
shows through; the picture is black there, as the platform's image lists
expect)."""

import math

from canvas import Canvas, inside_polygon

BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
SILVER = (192, 192, 192)
GREY = (128, 128, 128)
DARK = (64, 64, 64)
MASKED = None          # a pixel the button face shows through


def new(size):
    return Canvas(size, size, MASKED)


def line2(c, x0, y0, x1, y1, col, width=2):
    """A Bresenham line thickened across its main direction."""
    steep = abs(y1 - y0) > abs(x1 - x0)
    dx, dy = abs(x1 - x0), -abs(y1 - y0)
    sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
    err = dx + dy
    x, y = x0, y0
    while True:
        for k in range(width):
            c.set(x + (k if steep else 0), y + (0 if steep else k), col)
        if x == x1 and y == y1:
            break
        e2 = 2 * err
        if e2 >= dy:
            err += dy
            x += sx
        if e2 <= dx:
            err += dx
            y += sy


def poly2(c, pts, col, width=2, closed=False):
    seq = list(pts) + ([pts[0]] if closed else [])
    for (x0, y0), (x1, y1) in zip(seq, seq[1:]):
        line2(c, x0, y0, x1, y1, col, width)


def ring(c, x0, y0, x1, y1, col, width=2):
    """An ellipse outline `width` pixels thick, inside the box."""
    for k in range(width):
        c.ellipse(x0 + k, y0 + k, x1 - k, y1 - k, outline=col)


def dots(c, pts, col):
    for x, y in pts:
        c.set(x, y, col)


def block(c, x0, y0, x1, y1, col):
    c.fill_rect(x0, y0, x1, y1, col)


# --- the monster faces ----------------------------------------------------------

def disc():
    """A dark green disc, a touch lighter towards the upper left, with a
    darker rim so it stands off the button face."""
    c = new(32)
    for y in range(32):
        for x in range(32):
            dx, dy = x - 15.5, y - 15.5
            r2 = dx * dx + dy * dy
            if r2 <= 16 * 16:
                t = (-dx - dy) / 22.6               # -1 .. 1, light from the upper left
                g = int(round(104 + 28 * t))
                col = (int(g * 0.22), g, int(g * 0.22))
                if r2 > 15.2 * 15.2:
                    col = (0, 58, 0)
                c.px[y][x] = col
    return c


def face_goblin(c):
    # Very long pointed ears standing out sideways to the rim, slightly up.
    for ear in ([(10, 10), (2, 7), (10, 17)], [(21, 10), (29, 7), (21, 17)]):
        c.polygon(ear, outline=BLACK, fill=BLACK)
    # A small head with a pointed chin.
    poly2(c, [(12, 4), (19, 4), (22, 8), (23, 16), (21, 24), (16, 28), (15, 28), (10, 24), (8, 16),
              (9, 8)], BLACK, 1, closed=True)
    # Big round eyes under slanted brows.
    c.line(10, 7, 14, 9, BLACK)
    c.line(21, 7, 17, 9, BLACK)
    c.ellipse(10, 10, 14, 14, outline=BLACK, fill=BLACK)
    c.ellipse(17, 10, 21, 14, outline=BLACK, fill=BLACK)
    dots(c, [(11, 11), (18, 11)], WHITE)
    # A long hooked nose hanging over the lip.
    poly2(c, [(15, 10), (13, 18), (15, 20), (16, 20), (18, 18), (16, 10)], BLACK, 1)
    # A wide thin grin, small pointed teeth all along it.
    c.polygon([(7, 16), (11, 20), (20, 20), (24, 16), (21, 23), (10, 23)], outline=BLACK, fill=BLACK)
    c.hline(10, 21, 21, WHITE)
    dots(c, [(x, 22) for x in range(10, 22, 2)], WHITE)


def face_ork(c):
    # Pointed ears lying back close along the sides of the head, an inner
    # line in each.
    for ear, inner in (([(8, 9), (4, 2), (3, 11), (7, 18)], (5, 6, 5, 13)),
                       ([(23, 9), (27, 2), (28, 11), (24, 18)], (26, 6, 26, 13))):
        c.polygon(ear, outline=BLACK)
        c.line(*inner, BLACK)
    # A lean face narrowing to the chin.
    poly2(c, [(11, 4), (20, 4), (23, 8), (23, 20), (19, 26), (16, 29), (15, 29), (12, 26), (8, 20),
              (8, 8)], BLACK, 1, closed=True)
    # Angry brows slanting down to the middle over white eyes with black pupils.
    line2(c, 9, 6, 14, 8, BLACK)
    line2(c, 22, 6, 17, 8, BLACK)
    c.ellipse(9, 10, 14, 14, outline=BLACK, fill=WHITE)
    c.ellipse(17, 10, 22, 14, outline=BLACK, fill=WHITE)
    block(c, 12, 11, 13, 12, BLACK)
    block(c, 18, 11, 19, 12, BLACK)
    # Below them a round light pig snout with two round nostrils.
    c.ellipse(10, 15, 21, 21, outline=BLACK, fill=WHITE)
    block(c, 13, 17, 14, 18, BLACK)
    block(c, 17, 17, 18, 18, BLACK)
    # A dark open mouth, a white tusk standing up at either corner.
    block(c, 12, 23, 19, 26, BLACK)
    for x in (10, 19):
        c.polygon([(x, 27), (x, 22), (x + 1, 20), (x + 2, 22), (x + 2, 27)], outline=BLACK, fill=WHITE)


def face_skarvling(c):
    # Big round ears.
    ring(c, 4, 4, 12, 12, BLACK)
    ring(c, 19, 4, 27, 12, BLACK)
    ring(c, 7, 7, 9, 9, BLACK, 1)
    ring(c, 22, 7, 24, 9, BLACK, 1)
    # A head drawn out into a pointed snout.
    poly2(c, [(9, 10), (22, 10), (24, 14), (19, 23), (16, 28), (15, 28), (12, 23), (7, 14)], BLACK, closed=True)
    # Beady eyes.
    block(c, 11, 14, 13, 15, BLACK)
    block(c, 18, 14, 20, 15, BLACK)
    # Nose tip and gnawing teeth.
    block(c, 14, 24, 17, 25, BLACK)
    c.vline(15, 26, 29, BLACK)
    c.vline(16, 26, 29, BLACK)
    # Whiskers.
    c.line(12, 22, 2, 19, BLACK)
    c.line(12, 23, 3, 25, BLACK)
    c.line(19, 22, 29, 19, BLACK)
    c.line(19, 23, 28, 25, BLACK)


def face_skelett(c):
    ring(c, 7, 3, 24, 22, BLACK)
    # The jaw below the cheekbones.
    poly2(c, [(11, 20), (11, 27), (20, 27), (20, 20)], BLACK)
    c.fill_rect(10, 11, 14, 16, BLACK)
    c.fill_rect(17, 11, 21, 16, BLACK)
    for x, y in ((10, 11), (14, 11), (17, 11), (21, 11)):
        c.set(x, y, MASKED)
    # The nose hole.
    c.polygon([(15, 17), (13, 20), (18, 20), (16, 17)], outline=BLACK, fill=BLACK)
    # Teeth.
    c.hline(12, 19, 23, BLACK)
    for x in (13, 15, 17):
        c.vline(x + 1, 21, 26, BLACK)


def face_zombie(c):
    poly2(c, [(11, 4), (20, 4), (24, 9), (24, 20), (20, 27), (11, 27), (7, 21), (7, 9)], BLACK, closed=True)
    # Ragged hair and a stitched scar.
    for x0, x1 in ((10, 9), (14, 13), (17, 18), (21, 22)):
        c.line(x0, 5, x1, 2, BLACK)
    c.line(10, 9, 20, 8, BLACK)
    for x in (12, 15, 18):
        c.vline(x, 7, 10, BLACK)
    # One eye staring wide, the other drooping under a heavy lid.
    ring(c, 9, 11, 14, 16, BLACK, 1)
    block(c, 11, 13, 12, 14, BLACK)
    line2(c, 17, 12, 22, 14, BLACK)
    poly2(c, [(17, 14), (18, 16), (22, 17), (23, 15)], BLACK, 1)
    block(c, 19, 15, 20, 15, BLACK)
    # Two nose slits and the jaw hanging open to one side.
    c.vline(15, 17, 18, BLACK)
    c.vline(17, 17, 18, BLACK)
    poly2(c, [(11, 20), (18, 20), (21, 24), (19, 26), (14, 26), (11, 23)], BLACK, closed=True)
    c.hline(13, 17, 22, BLACK)


def face_mumie(c):
    ring(c, 8, 3, 23, 28, BLACK)
    # Wrappings across the head, a gap left for the eyes.
    for y0, y1 in ((7, 8), (10, 9), (18, 19), (21, 22), (24, 23)):
        c.line(9, y0, 22, y1, BLACK)
    c.line(12, 5, 20, 6, BLACK)
    c.line(11, 26, 20, 27, BLACK)
    c.fill_rect(10, 13, 13, 15, BLACK)
    c.fill_rect(18, 13, 21, 15, BLACK)
    c.line(14, 12, 17, 12, BLACK)
    # A loose end hanging from the side.
    poly2(c, [(22, 19), (26, 23), (27, 28)], BLACK)


def face_chaoskrieger(c):
    # Horns sweeping up out of the helmet.
    c.polygon([(9, 10), (5, 8), (5, 3), (8, 6), (11, 6)], outline=BLACK, fill=BLACK)
    c.polygon([(22, 10), (26, 8), (26, 3), (23, 6), (20, 6)], outline=BLACK, fill=BLACK)
    # The helmet: a dome with cheek guards.
    poly2(c, [(8, 13), (8, 9), (11, 5), (20, 5), (23, 9), (23, 13), (23, 24), (19, 28), (12, 28), (8, 24)],
          BLACK, closed=True)
    # T-shaped visor slit.
    c.fill_rect(10, 13, 21, 15, BLACK)
    c.fill_rect(14, 15, 17, 24, BLACK)
    # A star of eight points on the brow.
    cx, cy = 15, 9
    for dx, dy in ((0, -2), (0, 2), (-2, 0), (2, 0), (-2, -2), (2, -2), (-2, 2), (2, 2)):
        c.line(cx + (dx > 0), cy, cx + (dx > 0) + dx, cy + dy, BLACK)
    # Rivets on the cheek guards.
    dots(c, [(11, 19), (11, 23), (20, 19), (20, 23)], BLACK)


def face_gargoyle(c):
    # Short curved horns and batlike ears.
    c.polygon([(10, 9), (8, 5), (8, 2), (11, 5), (13, 7)], outline=BLACK, fill=BLACK)
    c.polygon([(21, 9), (23, 5), (23, 2), (20, 5), (18, 7)], outline=BLACK, fill=BLACK)
    poly2(c, [(8, 12), (2, 10), (4, 14), (3, 18), (8, 18)], BLACK)
    poly2(c, [(23, 12), (29, 10), (27, 14), (28, 18), (23, 18)], BLACK)
    ring(c, 8, 6, 23, 28, BLACK)
    # A scowling brow over slanted eyes.
    poly2(c, [(10, 11), (15, 14), (16, 14), (21, 11)], BLACK)
    c.polygon([(11, 14), (14, 16), (11, 16)], outline=BLACK, fill=BLACK)
    c.polygon([(20, 14), (17, 16), (20, 16)], outline=BLACK, fill=BLACK)
    # A broad snout.
    c.line(14, 18, 13, 20, BLACK)
    c.line(17, 18, 18, 20, BLACK)
    dots(c, [(14, 20), (17, 20)], BLACK)
    # A wide mouth with fangs.
    c.hline(10, 21, 22, BLACK)
    c.polygon([(11, 23), (13, 23), (12, 26)], outline=BLACK, fill=BLACK)
    c.polygon([(18, 23), (20, 23), (19, 26)], outline=BLACK, fill=BLACK)
    c.hline(14, 17, 25, BLACK)


FACES = [face_goblin, face_ork, face_skarvling, face_skelett, face_zombie,
         face_mumie, face_chaoskrieger, face_gargoyle]


def monster_glyph(face):
    base = disc()
    drawn = new(32)
    face(drawn)
    # The face is a line drawing on the disc: nothing outside it.
    for y in range(32):
        for x in range(32):
            if base.px[y][x] is not MASKED and drawn.px[y][x] is not MASKED:
                base.px[y][x] = drawn.px[y][x]
    return base


# --- the two tools ------------------------------------------------------------------

def eraser():
    """An eraser pen held at a slant, rubbing a white patch clean."""
    c = new(32)
    # The rubbed patch, with a few crumbs.
    c.polygon([(1, 20), (7, 17), (18, 19), (20, 26), (13, 30), (3, 29)], outline=GREY, fill=WHITE)
    dots(c, [(20, 20), (22, 23), (21, 28), (23, 26)], GREY)

    def axis(t, off):
        # From the rubbing tip (t = 0) up to the cap (t = 1), off across.
        x0, y0, x1, y1 = 9.0, 24.0, 28.0, 4.0
        ln = math.hypot(x1 - x0, y1 - y0)
        ux, uy = (x1 - x0) / ln, (y1 - y0) / ln
        return (x0 + t * (x1 - x0) - off * uy, y0 + t * (y1 - y0) + off * ux)

    def quad(t0, t1, half, col):
        pts = [axis(t0, -half), axis(t1, -half), axis(t1, half), axis(t0, half)]
        for y in range(32):
            for x in range(32):
                if inside_polygon(pts, x, y):
                    c.px[y][x] = col

    quad(0.0, 0.24, 3.6, (236, 120, 140))          # the rubber
    quad(0.24, 0.34, 3.9, (200, 200, 210))         # metal ferrule
    quad(0.34, 1.0, 3.6, (40, 90, 200))            # pen body
    quad(0.34, 1.0, 1.2, (110, 160, 240))          # light along the body
    quad(0.0, 0.24, 1.2, (250, 180, 190))
    _outline(c, BLACK)
    return c


def bucket():
    """A teal paint bucket tipping to the right, dark paint running over its
    lip and dripping down."""
    c = new(32)
    teal = (0, 140, 140)
    light = (100, 215, 215)
    dark = (0, 90, 90)
    paint = (40, 44, 48)
    paint_lit = (110, 118, 126)
    tilt = math.radians(38)
    dx, dy = math.sin(tilt), -math.cos(tilt)      # from the bottom towards the mouth
    ax, ay = -dy, dx                              # across, towards the lower right
    bx, by = 10.0, 24.0                           # middle of the bottom
    length = 14.0

    def uv(x, y):
        return (x - bx) * dx + (y - by) * dy, (x - bx) * ax + (y - by) * ay

    def body_colour(v):
        return light if v < -3.0 else teal if v < 2.5 else dark

    for y in range(32):
        for x in range(32):
            u, v = uv(x, y)
            half = 5.5 + 2.2 * u / length
            if 0 <= u <= length and abs(v) <= half:
                c.px[y][x] = body_colour(v)
            if (u / 2.0) ** 2 + (v / 5.5) ** 2 <= 1:
                c.px[y][x] = body_colour(v)
            if 8.4 <= u <= 9.4 and abs(v) <= 7.2:
                c.px[y][x] = dark
    # The open mouth with the paint in it.
    for y in range(32):
        for x in range(32):
            u, v = uv(x, y)
            if ((u - length) / 3.2) ** 2 + (v / 7.8) ** 2 <= 1:
                inner = ((u - length) / 2.0) ** 2 + (v / 6.4) ** 2 <= 1
                c.px[y][x] = paint if inner else light
    # Paint running over the lower lip and dripping.
    lx, ly = bx + length * dx + 7.0 * ax, by + length * dy + 7.0 * ay
    for y in range(int(ly) - 1, 27):
        for x in range(int(lx) - 1, int(lx) + 2):
            c.set(x, y, paint)
    for y in range(32):
        for x in range(32):
            if ((x - lx) / 2.6) ** 2 + ((y - 27.5) / 2.8) ** 2 <= 1:
                c.px[y][x] = paint
    c.vline(int(lx) - 1, int(ly) + 1, 26, paint_lit)
    c.set(int(lx) - 1, 27, paint_lit)
    c.set(17, 7, paint_lit)
    c.set(18, 7, paint_lit)
    # The wire handle arching over the bucket.
    for i in range(0, 81):
        t = math.pi * i / 80
        u, v = 7.5 + 7.5 * math.cos(t), -6.8 - 6.0 * math.sin(t)
        x, y = bx + u * dx + v * ax, by + u * dy + v * ay
        c.set(int(round(x)), int(round(y)), DARK)
    _outline(c, BLACK)
    return c


def _outline(c, col):
    """A one-pixel dark edge around everything drawn, for crispness on the
    button face."""
    edge = []
    for y in range(c.height):
        for x in range(c.width):
            if c.px[y][x] is MASKED:
                continue
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                xx, yy = x + dx, y + dy
                if not c.inside(xx, yy) or c.px[yy][xx] is MASKED:
                    edge.append((x, y))
                    break
    for x, y in edge:
        if c.px[y][x] not in (GREY, DARK):
            c.px[y][x] = col


# --- the overlay window's two glyphs -------------------------------------------------

def raised_panel():
    c = new(16)
    c.fill_rect(1, 3, 14, 12, SILVER)
    c.hline(1, 14, 3, WHITE)
    c.vline(1, 3, 12, WHITE)
    c.hline(2, 13, 4, (223, 223, 223))
    c.vline(2, 4, 11, (223, 223, 223))
    c.hline(2, 13, 11, GREY)
    c.vline(13, 4, 11, GREY)
    c.hline(1, 14, 12, BLACK)
    c.vline(14, 3, 12, BLACK)
    return c


def pin_tool():
    c = new(16)
    # A stamp: round knob, slim neck, broad foot, standing on a line.
    c.ellipse(5, 0, 10, 4, outline=BLACK, fill=BLACK)
    c.fill_rect(7, 4, 8, 8, BLACK)
    c.fill_rect(3, 9, 12, 12, BLACK)
    c.set(3, 9, MASKED)
    c.set(12, 9, MASKED)
    c.hline(1, 14, 14, BLACK)
    # The highlight.
    c.set(6, 1, WHITE)
    c.set(6, 2, WHITE)
    c.vline(7, 5, 7, WHITE)
    c.hline(4, 9, 10, WHITE)
    return c


# --- the OK buttons' glyph -------------------------------------------------------------

def check_mark():
    """A bold green check mark with a dark green edge, lit along its upper
    left side: a short stroke down to the right, a long one up."""
    c = new(16)
    green, lit_green, edge = (0, 150, 0), (90, 210, 90), (0, 60, 0)
    strokes = (((3.0, 8.0), (6.0, 11.0)), ((6.0, 11.0), (13.0, 4.0)))

    def on_stroke(x, y):
        for (x0, y0), (x1, y1) in strokes:
            dx, dy = x1 - x0, y1 - y0
            t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
            if math.hypot(x - x0 - t * dx, y - y0 - t * dy) <= 1.25:
                return True
        return False

    for y in range(16):
        for x in range(16):
            if on_stroke(x, y):
                lit = not on_stroke(x - 1, y) or not on_stroke(x, y - 1)
                shaded = not on_stroke(x + 1, y) or not on_stroke(x, y + 1)
                c.px[y][x] = lit_green if lit and not shaded else green
            elif any(on_stroke(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                c.px[y][x] = edge
    return c


def glyphs():
    """{file stem: canvas of RGB triples or MASKED}"""
    out = {}
    for i, face in enumerate(FACES):
        out[f'tool{i}'] = monster_glyph(face)
    out['tool8'] = eraser()
    out['tool9'] = bucket()
    out['overlay0'] = raised_panel()
    out['overlay1'] = pin_tool()
    out['ok'] = check_mark()
    return out
