#!/usr/bin/python3
"""Writes the seed corpus of the bitmap reader's fuzz targets into a folder:
small crafted files for the reader's corners, files written by other
programs (ImageMagick, Pillow, netpbm, each where installed) and the shared
conformance corpus.

    tools/fuzz/seeds.py build/fuzz/seeds [path/to/bmpsuite]
"""

import pathlib
import shutil
import struct
import subprocess
import sys
import tempfile


def bitmap(width, height, bits, table=(), pixels=b"", header_size=40, compression=0,
           colours_used=None, image_size=None, masks=None):
    """A bitmap file laid out field by field, the fields free to contradict."""
    core = header_size == 12
    entry = 3 if core else 4
    stride = (width * bits + 31) // 32 * 4
    if core:
        info = struct.pack("<IHhHH", 12, width, height, 1, bits)
    else:
        info = struct.pack("<IiiHHIIiiII", header_size, width, height, 1, bits, compression,
                           stride * abs(height) if image_size is None else image_size, 2835, 2835,
                           len(table) if colours_used is None else colours_used, 0)
        if masks and header_size >= 52:
            info += struct.pack("<III", *masks)
        info += bytes(max(0, header_size - len(info)))
        if masks and header_size == 40:
            info += struct.pack("<III", *masks)
    colours = b"".join(bytes((b, g, r)) + (b"" if core else b"\0") for r, g, b in table)
    offset = 14 + len(info) + len(colours)
    return b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset) + info + colours + pixels


def grey(n):
    return [(i * 255 // max(1, n - 1),) * 3 for i in range(n)]


CRAFTED = {
    "pal1-topdown": bitmap(40, -3, 1, grey(2), bytes(range(24))),
    "pal1-wide": bitmap(4096, 1, 1, grey(2), b"\xa5" * 512),
    "pal4-core": bitmap(5, 2, 4, grey(16), bytes(range(8)), header_size=12),
    "pal8-long-table": bitmap(4, 2, 8, grey(300), bytes(range(8))),
    "pal8-short-table": bitmap(4, 2, 8, grey(3), bytes([0, 1, 2, 7] * 2)),
    "pal8-header-124": bitmap(3, 2, 8, grey(256), bytes(range(8)), header_size=124),
    "pal8-header-1000": bitmap(3, 2, 8, grey(4), bytes(range(8)), header_size=1000),
    "pal8-image-size-short": bitmap(4, 4, 8, grey(4), bytes(range(16)), image_size=6),
    "pal8-pixels-cut": bitmap(4, 4, 8, grey(4), bytes(range(5))),
    "pal8-table-beyond-file": bitmap(1, 1, 8, grey(2), b"\0\0\0\0", colours_used=0xFFFFFF),
    "rgb16-bitfields-in-header": bitmap(3, 2, 16, (), bytes(range(16)), header_size=56, compression=3,
                                        masks=(0xF800, 0x07E0, 0x001F)),
    "rgb24-colour-list": bitmap(2, 2, 24, grey(3), bytes(range(16))),
    "rgb24-long-colour-list": bitmap(1, 1, 24, grey(300), b"\1\2\3\0"),
    "rgb32-bitfields": bitmap(2, -2, 32, (), bytes(range(16)), compression=3,
                              masks=(0xFF0000, 0x00FF00, 0x0000FF)),
    # Run-length data: every escape, runs and deltas past the row's end and
    # the top, odd absolute runs, data after the end and data cut short.
    "rle8-escapes": bitmap(5, 4, 8, grey(8), bytes([2, 1, 0, 3, 4, 5, 6, 0, 0, 0, 0, 2, 1, 1, 9, 2,
                                                    0, 0, 0, 4, 1, 2, 3, 4, 0, 1, 7, 7]),
                           compression=1, image_size=28),
    "rle8-delta-past-top": bitmap(3, 2, 8, grey(4), bytes([1, 1, 0, 2, 255, 255, 3, 2]), compression=1,
                                  image_size=8),
    "rle8-cut-in-run": bitmap(6, 3, 8, grey(4), bytes([0, 5, 1, 2]), compression=1, image_size=0),
    "rle4-escapes": bitmap(7, 3, 4, grey(16), bytes([9, 0x12, 0, 0, 0, 5, 0x34, 0x56, 0x70, 0, 0, 2, 3, 0,
                                                     0, 3, 0xAB, 0xC0, 0, 1]), compression=2, image_size=20),
    "rle4-topdown": bitmap(4, -2, 4, grey(16), bytes([4, 0x12, 0, 1]), compression=2, image_size=4),
}


def write_ppm(path, colours):
    """A 9 x 6 picture of at most that many colours, a source of the other
    programs' files (netpbm refuses to write fewer bits than colours need)."""
    palette = [(i * 255 // (colours - 1), i * 37 % 256, 255 - i * 255 // (colours - 1)) for i in range(colours)]
    pixels = bytes(v for y in range(6) for x in range(9) for v in palette[(x * 3 + y * 5) % colours])
    path.write_bytes(b"P6\n9 6\n255\n" + pixels)


# How each program is asked for each form; the name says what it writes.
IMAGEMAGICK = {
    "im-bmp3-1": "+dither -colors 2 -compress none BMP3:",
    "im-bmp3-4": "+dither -colors 16 -compress none BMP3:",
    "im-bmp3-8": "+dither -colors 256 -compress none BMP3:",
    "im-bmp3-24": "-type truecolor BMP3:",
    "im-bmp3-32": "-alpha set -define bmp3:alpha=true BMP3:",
    "im-bmp2-8": "+dither -colors 256 BMP2:",
    "im-bmp2-24": "-type truecolor BMP2:",
    "im-bmp-8": "+dither -colors 256 -compress none BMP:",
    "im-bmp-32": "-alpha set BMP:",
    "im-bmp-565": "-define bmp:subtype=RGB565 BMP:",
    "im-bmp3-8-rle": "+dither -colors 256 -compress RLE BMP3:",
    "im-bmp-8-rle": "+dither -colors 256 -compress RLE BMP:",
    "im-bmp3-8-rle-16-colours": "+dither -colors 16 -compress RLE BMP3:",
}
PILLOW = {"pil-1": "1", "pil-L": "L", "pil-P": "P", "pil-RGB": "RGB"}
NETPBM = {"netpbm-win-1": (2, "-windows -bpp=1"), "netpbm-win-4": (16, "-windows -bpp=4"),
          "netpbm-win-8": (256, "-windows -bpp=8"), "netpbm-os2-24": (256, "-os2 -bpp=24")}


def written_by_others(out, work):
    source = work / "source.ppm"
    write_ppm(source, 256)
    made = 0
    if shutil.which("convert"):
        for name, arguments in IMAGEMAGICK.items():
            made += subprocess.run(["convert", str(source), *arguments.split()[:-1],
                                    arguments.split()[-1] + str(out / (name + ".bmp"))]).returncode == 0
    pillow = ("import sys; from PIL import Image\n"
              "for mode, path in zip(sys.argv[2::2], sys.argv[3::2]):\n"
              "    Image.open(sys.argv[1]).convert(mode).save(path, 'BMP')\n")
    pairs = [str(a) for name, mode in PILLOW.items() for a in (mode, out / (name + ".bmp"))]
    if subprocess.run(["/usr/bin/python3", "-c", pillow, str(source), *pairs], stderr=subprocess.DEVNULL).returncode == 0:
        made += len(PILLOW)
    if shutil.which("ppmtobmp"):
        for name, (colours, arguments) in NETPBM.items():
            few = work / f"source-{colours}.ppm"
            write_ppm(few, colours)
            written = subprocess.run(["ppmtobmp", *arguments.split(), str(few)], capture_output=True)
            if written.returncode == 0:
                (out / (name + ".bmp")).write_bytes(written.stdout)
                made += 1
    return made


def main():
    out = pathlib.Path(sys.argv[1])
    suite = pathlib.Path(sys.argv[2] if len(sys.argv) > 2 else pathlib.Path(__file__).resolve().parents[3] / "shared/bmpsuite")
    out.mkdir(parents=True, exist_ok=True)
    for name, data in CRAFTED.items():
        (out / ("crafted-" + name + ".bmp")).write_bytes(data)
    with tempfile.TemporaryDirectory() as work:
        others = written_by_others(out, pathlib.Path(work))
    corpus = sorted(suite.glob("*/*.bmp"))
    for f in corpus:
        shutil.copyfile(f, out / (f.parent.name + "-" + f.name))
    print(f"{out}: {len(CRAFTED)} crafted, {others} written by other programs, {len(corpus)} from {suite}")


if __name__ == "__main__":
    main()
