"""The two mode cursors, written as standard monochrome Windows cursor files."""

import struct

# '#' black, '.' white, '~' transparent, '^' inverted (screen colour inverted).
CROSS = '''
~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
~~~~#~~~~~~~~~~#~~~~~~~~~~~#~~~~
~~~~~##~~~~~~~~#~~~~~~~~~##~~~~~
~~~~~~##~~~~~~~#~~~~~~~~##~~~~~~
~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
~~~~~~~~~~~~~~###~~~~~~~~~~~~~~~
~~~~~~~~~~~~~~###~~~~~~~~~~~~~~~
~~~~~~~~~#~~~~~~~~~~~#~~~~~~~~~~
~~~~~~~~~##~~~~~~~~~##~~~~~~~~~~
~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
~~~~~~~~###~~~~~~~~~~###~~~~~~~~
~~~~###~###~~~~#~~~~~###~####~~~
~~~~~~~~###~~~~~~~~~~###~~~~~~~~
~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
~~~~~~~~~##~~~~~~~~~##~~~~~~~~~~
~~~~~~~~~#~~~~~~~~~~~#~~~~~~~~~~
~~~~~~~~~~~~~~###~~~~~~~~~~~~~~~
~~~~~~~~~~~~~~###~~~~~~~~~~~~~~~
~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
~~~~~~##~~~~~~~#~~~~~~~~##~~~~~~
~~~~~##~~~~~~~~#~~~~~~~~~##~~~~~
~~~~#~~~~~~~~~~#~~~~~~~~~~~#~~~~
~~~~~~~~~~~~~~~#~~~~~~~~~~~~~~~~
~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
'''

EMPTYCURSOR = '\n'.join(['#' * 32] + ['#' + '.' * 30 + '#'] * 30 + ['#' * 32])

CURSORS = {'CROSS': (CROSS, (15, 15)), 'EMPTYCURSOR': (EMPTYCURSOR, (1, 1))}


def rows_of(text):
    rows = [r.strip() for r in text.strip('\n').splitlines() if r.strip()]
    assert len(rows) == 32 and all(len(r) == 32 for r in rows)
    return rows


def encode_cur(text, hotspot):
    """A .cur file: one 32 x 32 image, a 1-bit XOR bitmap and its AND mask."""
    rows = rows_of(text)
    # (AND, XOR) per pixel: black 0/0, white 0/1, transparent 1/0, inverted 1/1.
    bits = {'#': (0, 0), '.': (0, 1), '~': (1, 0), '^': (1, 1)}

    def plane(which):
        out = bytearray()
        for row in reversed(rows):
            v = 0
            for ch in row:
                v = (v << 1) | bits[ch][which]
            out += struct.pack('>I', v)
        return bytes(out)

    xor, mask = plane(1), plane(0)
    info = struct.pack('<IiiHHIIiiII', 40, 32, 64, 1, 1, 0, len(xor) + len(mask), 0, 0, 2, 0)
    table = bytes((0, 0, 0, 0, 255, 255, 255, 0))
    image = info + table + xor + mask
    directory = struct.pack('<HHH', 0, 2, 1)
    entry = struct.pack('<BBBBHHII', 32, 32, 2, 0, hotspot[0], hotspot[1], len(image), 6 + 16)
    return directory + entry + image


def files():
    return {f'{name}.cur': encode_cur(text, hot) for name, (text, hot) in CURSORS.items()}
