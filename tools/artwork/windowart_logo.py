"""The About window's logo: the title in bold orange letters with a brown
rim and a brown bevel, a grey drop shadow, on white. 200 x 70, 8 bits per
pixel with a colour table of its own.

The window draws it with white as the transparent colour, so the outer
edge of every shape is hard (no pixel blends into the white); smoothing is
used only inside the lettering, where it cannot leave a pale fringe.
"""

import math

from canvas import inside_polygon
from thumbs_shade import LIGHT

W, H = 200, 70
WHITE = (255, 255, 255)
SS = 4                       # samples per pixel along each axis

CAP = 12                     # top of the capitals
XH = 23                      # top of the small letters
BASE = 50                    # the baseline
STEM = 6.0                   # vertical strokes
BAR = 5.0                    # horizontal strokes


# --- letter shapes: each a test of a point (x, y) relative to the letter's left edge

def _rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x < x1 and y0 <= y < y1


def _ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1


def _ring(cx, cy, rx, ry, sx=STEM, sy=BAR):
    outer = _ellipse(cx, cy, rx, ry)
    inner = _ellipse(cx, cy, rx - sx, ry - sy)
    return lambda x, y: outer(x, y) and not inner(x, y)


def _poly(points):
    return lambda x, y: inside_polygon(points, x, y)


def _any(*tests):
    return lambda x, y: any(t(x, y) for t in tests)


def _glyph_T():
    return 19, _any(_rect(0, CAP, 19, CAP + BAR), _rect(6.5, CAP, 12.5, BASE))


def _glyph_o():
    return 16, _ring(8, (XH + BASE) / 2, 8, (BASE - XH) / 2)


def _glyph_r():
    return 12, _any(_rect(0, XH, STEM, BASE),
                    _poly([(STEM, XH + 3), (9, XH), (12, XH), (12, XH + BAR), (9.5, XH + BAR),
                           (STEM, XH + 8.5)]))


def _glyph_v():
    return 16, _poly([(0, XH), (5.6, XH), (8, XH + 17.5), (10.4, XH), (16, XH),
                      (10.9, BASE), (5.1, BASE)])


def _glyph_a():
    # Two storeys: an arch over the stem, a bowl tucked under it.
    arch = _ring(7.5, XH + 8, 7.5, 8)
    bowl = _ring(7.0, BASE - 7.5, 7.0, 7.5, sx=5.5, sy=4.5)
    return 15, _any(lambda x, y: arch(x, y) and y <= XH + 8 and (x > 4 or y < XH + 5),
                    lambda x, y: bowl(x, y) and x < 10, _rect(9, XH + 6, 15, BASE))


def _glyph_n():
    arch = _ring(7.5, XH + 8, 7.5, 8)
    return 15, _any(_rect(0, XH, STEM, BASE), _rect(15 - STEM, XH + 8, 15, BASE),
                    lambda x, y: arch(x, y) and y <= XH + 8)


def _glyph_e():
    mid = (XH + BASE) / 2
    ring = _ring(8, mid, 8, (BASE - XH) / 2)
    cut = _rect(8.5, mid + 2.5, 17, mid + 7.5)
    return 16, _any(lambda x, y: ring(x, y) and not cut(x, y), _rect(1, mid - 2.5, 15, mid + 2.0))


def _glyph_l():
    return 6, _rect(0, CAP, STEM, BASE)


def _glyph_dash():
    return 10, _rect(0, 33, 10, 38)


def _glyph_E():
    return 15, _any(_rect(0, CAP, STEM, BASE), _rect(0, CAP, 15, CAP + BAR),
                    _rect(0, 28.5, 13, 33.5), _rect(0, BASE - BAR, 15, BASE))


def _glyph_d():
    mid = (XH + BASE) / 2
    bowl = _ring(7.5, mid, 7.5, (BASE - XH) / 2, sx=5.5, sy=BAR)
    return 15, _any(lambda x, y: bowl(x, y) and x < 10, _rect(9, CAP, 15, BASE))


def _glyph_i():
    return 6, _any(_rect(0, XH, STEM, BASE), _ellipse(3, CAP + 3.5, 3.2, 3.5))


def _glyph_t():
    return 11, _any(_rect(2, 16, 2 + STEM, BASE), _rect(0, XH, 11, XH + BAR))


GLYPHS = {'T': _glyph_T, 'o': _glyph_o, 'r': _glyph_r, 'v': _glyph_v, 'a': _glyph_a,
          'n': _glyph_n, 'e': _glyph_e, 'l': _glyph_l, '-': _glyph_dash, 'E': _glyph_E,
          'd': _glyph_d, 'i': _glyph_i, 't': _glyph_t}
TITLE = 'Torvanel-Edit'
SPACING = 2.2
SQUEEZE = 0.88           # the letters drawn a little narrower than designed
RIM = 1.6                    # the brown rim round each letter
EXTRUDE = 2                  # depth of the brown bevel to the lower right
SHADOW = (4, 4)


def _layout():
    shapes = []
    for ch in TITLE:
        w, test = GLYPHS[ch]()
        shapes.append((w * SQUEEZE, (lambda t: lambda x, y: t(x / SQUEEZE, y))(test)))
    total = sum(w for w, _ in shapes) + SPACING * (len(shapes) - 1)
    x = (W - total - SHADOW[0] - EXTRUDE) / 2.0
    placed = []
    for w, test in shapes:
        placed.append((x, w, test))
        x += w + SPACING
    return placed


def _face_coverage(placed):
    """Fraction of each pixel covered by the letters' faces."""
    cov = [[0.0] * W for _ in range(H)]
    step = 1.0 / SS
    for x0, w, test in placed:
        for y in range(CAP - 2, BASE + 2):
            for x in range(int(x0) - 2, int(x0 + w) + 3):
                if not 0 <= x < W:
                    continue
                n = 0
                for sy in range(SS):
                    for sx in range(SS):
                        if test(x + (sx + 0.5) * step - x0, y + (sy + 0.5) * step):
                            n += 1
                cov[y][x] = max(cov[y][x], n / (SS * SS))
    return cov


def _dilate(binary, r):
    out = [[False] * W for _ in range(H)]
    ir = int(math.ceil(r))
    offs = [(dx, dy) for dy in range(-ir, ir + 1) for dx in range(-ir, ir + 1) if dx * dx + dy * dy <= r * r]
    for y in range(H):
        for x in range(W):
            if binary[y][x]:
                for dx, dy in offs:
                    if 0 <= x + dx < W and 0 <= y + dy < H:
                        out[y + dy][x + dx] = True
    return out


def _shift(binary, dx, dy):
    out = [[False] * W for _ in range(H)]
    for y in range(H):
        for x in range(W):
            if binary[y][x] and 0 <= x + dx < W and 0 <= y + dy < H:
                out[y + dy][x + dx] = True
    return out


def _mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def render():
    """Rows of RGB triples."""
    placed = _layout()
    cov = _face_coverage(placed)
    face = [[v >= 0.5 for v in row] for row in cov]
    rimmed = _dilate(face, RIM)
    body = [row[:] for row in rimmed]
    for k in range(1, EXTRUDE + 1):
        s = _shift(rimmed, k, k)
        body = [[a or b for a, b in zip(r1, r2)] for r1, r2 in zip(body, s)]
    shadow = _shift(body, *SHADOW)
    shadow_core = _shift(body, SHADOW[0] - 1, SHADOW[1] - 1)

    # Light on the faces: a rounded bevel from the distance to the rim.
    dist = _distance(face)
    rows = []
    for y in range(H):
        row = []
        for x in range(W):
            if face[y][x] or cov[y][x] > 0:
                # Upper letters pale orange, running to deep orange at the foot.
                t = (y - CAP) / float(BASE - CAP)
                base = _mix((255, 206, 96), (236, 112, 12), max(0.0, min(1.0, t)))
                light = _bevel_light(dist, x, y)
                if light > 0:
                    base = _mix(base, (255, 244, 200), light)
                else:
                    base = _mix(base, (150, 62, 8), -light)
                rim = (112, 52, 14)
                colour = _mix(rim, base, cov[y][x]) if rimmed[y][x] else base
            elif rimmed[y][x]:
                colour = (112, 52, 14)
            elif body[y][x]:
                # The bevel below and right of the rim, darker with depth.
                colour = (78, 36, 10)
            elif shadow_core[y][x] and shadow[y][x]:
                colour = (132, 132, 132)
            elif shadow[y][x] or shadow_core[y][x]:
                colour = (168, 168, 168)
            else:
                colour = WHITE
            row.append(tuple(int(round(v)) for v in colour))
        rows.append(row)
    return rows


def _distance(binary):
    big = 1e9
    d = [[big if binary[y][x] else 0.0 for x in range(W)] for y in range(H)]
    r2 = math.sqrt(2)
    for y in range(H):
        for x in range(W):
            if d[y][x]:
                best = d[y][x]
                for dx, dy, c in ((-1, 0, 1), (0, -1, 1), (-1, -1, r2), (1, -1, r2)):
                    xx, yy = x + dx, y + dy
                    v = d[yy][xx] if 0 <= xx < W and 0 <= yy < H else 0.0
                    best = min(best, v + c)
                d[y][x] = best
    for y in range(H - 1, -1, -1):
        for x in range(W - 1, -1, -1):
            if d[y][x]:
                best = d[y][x]
                for dx, dy, c in ((1, 0, 1), (0, 1, 1), (1, 1, r2), (-1, 1, r2)):
                    xx, yy = x + dx, y + dy
                    v = d[yy][xx] if 0 <= xx < W and 0 <= yy < H else 0.0
                    best = min(best, v + c)
                d[y][x] = best
    return d


def _bevel_light(dist, x, y):
    """-1 .. 1: how much a face pixel near the letter's edge turns towards
    the light (upper left) or away from it."""
    def h0(i, j):
        if 0 <= i < W and 0 <= j < H:
            return min(dist[j][i], 3.0)
        return 0.0

    def h(i, j):
        # Softened, so curved edges do not light up pixel by pixel.
        return sum(h0(i + a, j + b) for a in (-1, 0, 1) for b in (-1, 0, 1)) / 9.0
    gx = (h(x + 1, y) - h(x - 1, y)) / 2
    gy = (h(x, y + 1) - h(x, y - 1)) / 2
    n = (-gx, -gy, 1.0)
    ln = math.sqrt(n[0] ** 2 + n[1] ** 2 + 1)
    v = (n[0] * LIGHT[0] + n[1] * LIGHT[1] + n[2] * LIGHT[2]) / ln - LIGHT[2]
    return max(-1.0, min(1.0, v * 1.6))


def quantise(rows, limit=256):
    """A colour table of at most `limit` entries (white first) and the rows
    as indices. Median cut over the non-white colours."""
    counts = {}
    for row in rows:
        for c in row:
            if c != WHITE:
                counts[c] = counts.get(c, 0) + 1
    colours = sorted(counts)
    boxes = [colours] if colours else []
    while len(boxes) < limit - 1:
        # Split the box with the widest channel range (ties: most pixels).
        best, best_key = None, None
        for i, box in enumerate(boxes):
            if len(box) < 2:
                continue
            ranges = [max(c[k] for c in box) - min(c[k] for c in box) for k in range(3)]
            key = (max(ranges), sum(counts[c] for c in box))
            if best_key is None or key > best_key:
                best, best_key = i, key
        if best is None:
            break
        box = boxes.pop(best)
        ranges = [max(c[k] for c in box) - min(c[k] for c in box) for k in range(3)]
        ch = ranges.index(max(ranges))
        box.sort(key=lambda c: (c[ch], c))
        half = len(box) // 2
        boxes += [box[:half], box[half:]]
    palette = [WHITE]
    index = {WHITE: 0}
    for box in sorted(boxes):
        n = sum(counts[c] for c in box)
        avg = tuple(int(round(sum(c[k] * counts[c] for c in box) / n)) for k in range(3))
        if avg == WHITE:
            avg = (254, 254, 254)
        palette.append(avg)
        for c in box:
            index[c] = len(palette) - 1
    out = [[index[c] for c in row] for row in rows]
    palette += [(0, 0, 0)] * (256 - len(palette))
    return palette, out
