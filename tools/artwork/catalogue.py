"""The names, sizes and key-blue use of the 155 built-in pictures, and which
pictures are made by turning another one (all turns are clockwise)."""

FURNITURE_LARGE = ['ALTAR', 'ALCHEMIE', 'FOLTERBANK', 'TISCH', 'SARG']      # 94 x 62
FURNITURE_WALL = ['REGAL', 'SCHRANK', 'KAMIN', 'WAFFEN']                    # 94 x 30
FURNITURE_SMALL = ['THRON', 'TRUHE']                                        # 30 x 30
MONSTERS = ['GOBLIN', 'ORK', 'SKARVLING', 'SKELETT', 'ZOMBIE', 'MUMIE',
            'CHAOSKRIEGER', 'GARGOYLE', 'OGRE', 'OFF', 'OB', 'HE']
SIDES = 'LORU'
TILES = [chr(c) for c in range(ord('A'), ord('Y') + 1)]

# name: (width, height, has key blue)
CATALOGUE = {}
TURNS = {}  # derived name: (source name, quarter turns clockwise)


def _add(name, w, h, key):
    CATALOGUE[name] = (w, h, key)


def _views(stem, w, h, key):
    for v in range(1, 5):
        _add(f'{stem}{v}', *((w, h) if v % 2 else (h, w)), key)
        if v > 1:
            TURNS[f'{stem}{v}'] = (f'{stem}1', v - 1)


def _sides(stem, w, h, key):
    for i, side in enumerate(SIDES):
        _add(stem + side, *((w, h) if i % 2 == 0 else (h, w)), key)
        if i:
            TURNS[stem + side] = (stem + 'L', i)


def _pair(first, second, w, h, key):
    _add(first, w, h, key)
    _add(second, h, w, key)
    TURNS[second] = (first, 1)


for m in MONSTERS:
    _add(m, 30, 30, True)
for stem in FURNITURE_LARGE:
    _views(stem, 94, 62, True)
for stem in FURNITURE_WALL:
    _views(stem, 94, 30, True)
for stem in FURNITURE_SMALL:
    _views(stem, 30, 30, True)
_pair('TUER1', 'TUER2', 18, 30, True)
_pair('DOORO1', 'DOORO2', 18, 30, True)
_pair('STEIN1', 'STEIN2', 18, 30, True)
_sides('GT', 30, 30, True)
_sides('ENTER', 35, 30, True)
_sides('EXIT', 35, 30, True)
for name in ('FALLGRUBE', 'SPEER', 'PFEIL'):
    _add(name, 30, 30, True)
for name in ('SCHLAGFALLE', 'BLOCK'):
    _add(name, 30, 30, False)
_pair('BLOCK21', 'BLOCK22', 62, 30, False)
_views('STAIR', 62, 62, False)
for name in ('AB', 'BB', 'CB', 'DB', 'XB'):
    _add(name, 30, 30, True)
for n in range(2, 12):
    _add(f'Z{n}', 30, 30, False)
_sides('KLAPPE', 30, 30, True)
_pair('SCHMIEDE1', 'SCHMIEDE2', 94, 30, True)
_views('RIP', 30, 62, True)
_sides('P', 30, 30, False)
for name in ('BRUNST', 'LUFT', 'TA', 'TB'):
    _add(name, 30, 30, False)
_pair('FALLBH', 'FALLBV', 30, 30, False)
_pair('FALLBH2', 'FALLBV2', 30, 30, False)
_add('GRUFT', 30, 30, False)
_add('CHAOS', 254, 222, False)
_add('OUTLAND', 254, 158, False)
for name in ('SCHLUCHT', 'DEKO1'):
    _add(name, 126, 158, False)
for name in ('TEPPICH', 'DEKO2'):
    _add(name, 126, 126, False)
for t in TILES:
    _add(t, 32, 32, False)
_add('EMPTY', 30, 30, False)

# Pictures whose bottom-left pixel must be key blue: the palette and the
# rotation preview take their see-through colour from that pixel.
KEY_BOTTOM_LEFT = ([f'{s}{v}' for s in FURNITURE_LARGE + FURNITURE_WALL + FURNITURE_SMALL
                    for v in range(1, 5)]
                   + [stem + side for stem in ('ENTER', 'EXIT') for side in SIDES])

assert len(CATALOGUE) == 155, len(CATALOGUE)
