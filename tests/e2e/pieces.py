"""The built-in pictures as the end-to-end tests look for them on the
screen: read from the artwork folder, with the key blue shown white, and a
furniture picture as the palette's "Auswahl" group shows it."""

import os

from PIL import Image


def artwork(artwork_dir, folder, name):
    return Image.open(os.path.join(artwork_dir, folder, name + ".bmp")).convert("RGB")


def blue_as_white(picture):
    out = picture.copy()
    pixels = out.load()
    for y in range(out.size[1]):
        for x in range(out.size[0]):
            if pixels[x, y] == (0, 0, 255):
                pixels[x, y] = (255, 255, 255)
    return out


def shown_as_palette(picture, box):
    """A furniture picture as its "Auswahl" entry shows it: key blue white,
    stretched to the box by taking the source pixel under each target
    pixel's centre."""
    width, height = picture.size
    source = picture.load()
    out = Image.new("RGB", box)
    target = out.load()
    for y in range(box[1]):
        for x in range(box[0]):
            p = source[(2 * x + 1) * width // (2 * box[0]), (2 * y + 1) * height // (2 * box[1])]
            target[x, y] = (255, 255, 255) if p == (0, 0, 255) else p
    return out
