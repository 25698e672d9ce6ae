"""Writing and reading the uncompressed Windows bitmaps the artwork is kept in."""

import struct


def encode(width, rows, bpp, palette=None):
    """Bytes of a bitmap with the 40-byte info header, rows stored bottom-up.

    rows: top row first; each row a list of colour-table indices (bpp <= 8)
    or of (r, g, b) triples (bpp == 24). Resolution, colours used and
    important colours are 0; the image size is filled in."""
    height = len(rows)
    stride = (width * bpp + 31) // 32 * 4
    table = b''.join(struct.pack('<BBBB', b, g, r, 0) for (r, g, b) in (palette or []))
    data = bytearray()
    for row in reversed(rows):
        if len(row) != width:
            raise ValueError('row of wrong width')
        line = bytearray()
        if bpp == 24:
            for (r, g, b) in row:
                line += bytes((b, g, r))
        elif bpp == 8:
            line += bytes(row)
        else:
            per_byte = 8 // bpp
            for i in range(0, width, per_byte):
                v = 0
                for j in range(per_byte):
                    idx = row[i + j] if i + j < width else 0
                    v |= idx << (8 - bpp * (j + 1))
                line.append(v)
        line += b'\0' * (stride - len(line))
        data += line
    offset = 14 + 40 + len(table)
    header = struct.pack('<2sIHHI', b'BM', offset + len(data), 0, 0, offset)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, bpp, 0, len(data), 0, 0, 0, 0)
    return header + info + table + bytes(data)


def decode(blob):
    """(width, height, bpp, palette, rows of indices or RGB triples, top row first)
    for the uncompressed files that encode() writes."""
    if blob[:2] != b'BM':
        raise ValueError('not a bitmap')
    offset, = struct.unpack_from('<I', blob, 10)
    size, width, height, planes, bpp, compression = struct.unpack_from('<IiiHHI', blob, 14)
    if compression != 0:
        raise ValueError('compressed bitmap')
    used, = struct.unpack_from('<I', blob, 46)
    ncolours = used or (1 << bpp if bpp <= 8 else 0)
    palette = []
    for i in range(ncolours):
        b, g, r, _ = struct.unpack_from('<BBBB', blob, 14 + size + 4 * i)
        palette.append((r, g, b))
    stride = (width * bpp + 31) // 32 * 4
    rows = []
    for y in range(abs(height)):
        line = blob[offset + y * stride: offset + (y + 1) * stride]
        if bpp == 24:
            row = [(line[3 * x + 2], line[3 * x + 1], line[3 * x]) for x in range(width)]
        elif bpp == 8:
            row = list(line[:width])
        else:
            per_byte = 8 // bpp
            mask = (1 << bpp) - 1
            row = [(line[x // per_byte] >> (8 - bpp * (x % per_byte + 1))) & mask
                   for x in range(width)]
        rows.append(row)
    if height > 0:
        rows.reverse()
    return width, abs(height), bpp, palette, rows
