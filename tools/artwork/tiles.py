"""The 25 square tiles A to Y, made from their edge table."""

from canvas import Canvas, K, S, W

# letter: (top, bottom, left, right, further black corners)
# Edges: 'k' black (a wall), 's' silver (the plain grid line).
# Corners: tl, tr, bl, br.
EDGES = {
    'A': ('s', 'k', 's', 's', ()),
    'B': ('k', 's', 's', 's', ()),
    'C': ('s', 's', 'k', 's', ()),
    'D': ('s', 's', 's', 'k', ()),
    'E': ('k', 's', 's', 'k', ()),
    'F': ('k', 's', 'k', 's', ()),
    'G': ('s', 'k', 's', 'k', ()),
    'H': ('s', 'k', 'k', 's', ()),
    'I': ('s', 's', 'k', 'k', ()),
    'J': ('k', 'k', 's', 's', ()),
    'K': ('k', 's', 'k', 's', ('br',)),
    'L': ('k', 's', 's', 'k', ('bl',)),
    'M': ('s', 'k', 'k', 's', ('tr',)),
    'N': ('s', 'k', 's', 'k', ('tl',)),
    'O': ('s', 's', 's', 's', ('tr',)),
    'P': ('s', 's', 's', 's', ('br',)),
    'Q': ('s', 's', 's', 's', ('bl',)),
    'R': ('s', 's', 's', 's', ('tl',)),
    'S': ('s', 's', 's', 's', ()),
    'T': ('s', 's', 's', 'k', ('tl', 'bl')),
    'U': ('s', 's', 'k', 's', ('tr', 'br')),
    'V': ('k', 's', 's', 's', ('bl',)),
    'W': ('k', 's', 's', 's', ('br',)),
    'X': ('s', 'k', 's', 's', ('tl',)),
    'Y': ('s', 'k', 's', 's', ('tr',)),
}


def tile(letter):
    top, bottom, left, right, corners = EDGES[letter]
    colour = {'k': K, 's': S}
    c = Canvas(32, 32, W)
    c.hline(1, 30, 0, colour[top])
    c.hline(1, 30, 31, colour[bottom])
    c.vline(0, 1, 30, colour[left])
    c.vline(31, 1, 30, colour[right])
    for name, x, y, a, b in (('tl', 0, 0, top, left), ('tr', 31, 0, top, right),
                             ('bl', 0, 31, bottom, left), ('br', 31, 31, bottom, right)):
        black = 'k' in (a, b) or name in corners
        c.set(x, y, K if black else S)
    return c


def pictures():
    return {letter: tile(letter) for letter in EDGES}
