"""The twelve monster tokens: a black disc with a white face on it.

Each face is a text pixel map of the whole 30 x 30 token. The pixels outside
the disc must be '~' in the map, so a map cannot quietly spill over the rim;
the rim ring itself is forced black so that every token keeps a clean round
silhouette however close the face comes to the edge.
"""

from canvas import Canvas, B, K

SIZE = 30


def _disc():
    c = Canvas(SIZE, SIZE, B)
    c.ellipse(0, 0, SIZE - 1, SIZE - 1, outline=K, fill=K)
    return c


def _rim():
    inner = Canvas(SIZE, SIZE, B)
    inner.ellipse(0, 0, SIZE - 1, SIZE - 1, outline=K)
    return {(x, y) for y in range(SIZE) for x in range(SIZE) if inner.get(x, y) == K}


def _mirror_halves(text):
    """A map of 15-pixel rows is the left half of a symmetric face."""
    rows = [r.strip() for r in text.strip('\n').splitlines() if r.strip()]
    if all(len(r) == SIZE // 2 for r in rows):
        rows = [r + r[::-1] for r in rows]
    return '\n'.join(rows)


def token(text, patch=''):
    """The token for a face map; `patch` lists full rows 'y: row' that
    replace rows of a mirrored map, for faces that are almost symmetric."""
    rows = _mirror_halves(text).split('\n')
    for line in patch.strip().splitlines():
        y, row = line.split(':')
        rows[int(y)] = row.strip()
    face = Canvas.from_text('\n'.join(rows))
    if (face.width, face.height) != (SIZE, SIZE):
        raise ValueError('a token map must be 30 x 30')
    c = _disc()
    rim = _rim()
    for y in range(SIZE):
        for x in range(SIZE):
            inside = c.get(x, y) != B
            if inside != (face.get(x, y) != B):
                raise ValueError(f'token map disagrees with the disc at ({x}, {y})')
            if inside and (x, y) not in rim:
                c.set(x, y, face.get(x, y))
    return c


GOBLIN = '''
~~~~~~~~~~~####
~~~~~~~~#######
~~~~~~~########
~~~~~#######...
~~~~######.....
~~~######......
~~~#.####......
~~##..###......
~###.+..#......
~###.++........
~####.++.##....
######.+.###...
#######....##.+
########......+
########......+
########.....#+
########.......
########.#.....
########.#..#.#
~#######.##.#.#
~########.#.###
~#########..###
~~########.....
~~~########....
~~~#########...
~~~~#########..
~~~~~##########
~~~~~~~########
~~~~~~~~#######
~~~~~~~~~~~####
'''


ORK = '''
~~~~~~~~~~~####
~~~~~~~~#######
~~~~~~~########
~~~~~#####.....
~~~~####.......
~~~####........
~~~###.........
~~###..........
~####.##.......
~####..####....
~##.#...######.
###....#####...
####...#.##...+
#####........+.
#####....#..+#.
#####...#.#..++
#####...#..#...
#####...#..####
#####...#..####
~####...#..#.#.
~####..........
~#####.........
~~#####........
~~~#####.......
~~~######......
~~~~######.....
~~~~~##########
~~~~~~~########
~~~~~~~~#######
~~~~~~~~~~~####
'''


SKARVLING = '''
~~~~~~~~~~~####
~~~~~~~~#######
~~~~~~~########
~~~~~########--
~~~~#.#####----
~~~##.###------
~~~##.##+------
~~###..#+------
~#####..+------
~#####++.+++.++
~######........
#######..##...+
#######..##..+.
#######.....+..
#####.-.....+..
#####.-..++++++
#####.-.+....##
#####.-+..-....
#####.-...-..-.
~####.-..-...-.
~#####.-..-..-.
~######.-..-.-.
~~######.-.-.-.
~~~######.-.-..
~~~#######.-.-.
~~~~#######.-..
~~~~~#######.-.
~~~~~~~######..
~~~~~~~~#######
~~~~~~~~~~~####
'''


def pictures():
    return {'GOBLIN': token(GOBLIN), 'ORK': token(ORK),
            'SKARVLING': token(SKARVLING)}
