#!/usr/bin/env python3
"""Writes the library's cursors, hatch pattern and background tiles into resources/images/.

The results are checked in, so the build does not need Python. Run it again after a change here.
"""

import math
import random
import struct
from pathlib import Path

OUTPUT = Path(__file__).parent / "images"


def info_header(width, height, bits, colors):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, 0, 0, 0, colors, 0)


def palette_bytes(palette):
    return b"".join(bytes((blue, green, red, 0)) for red, green, blue in palette)


def pixel_bytes(rows, bits):
    """Packs rows of palette indexes bottom-up, each padded to 32 bits."""
    packed = b""
    for row in reversed(rows):
        digits = "".join(format(index, f"0{bits}b") for index in row)
        digits += "0" * (-len(digits) % 32)
        packed += int(digits, 2).to_bytes(len(digits) // 8, "big")
    return packed


def write_bitmap(name, rows, bits, palette):
    head = info_header(len(rows[0]), len(rows), bits, len(palette)) + palette_bytes(palette)
    pixels = pixel_bytes(rows, bits)
    start = 14 + len(head)
    file_header = struct.pack("<2sIII", b"BM", start + len(pixels), 0, start)
    (OUTPUT / name).write_bytes(file_header + head + pixels)


BLACK_AND_WHITE = [(0, 0, 0), (255, 255, 255)]

# Cursors. In a drawing "#" is black, "." white and a blank transparent.

CURSOR_SIDE = 32

HAND = """
     ##
    #..#
    #..#
    #..#
    #..###
    #..#..###
    #..#..#..##
 ## #..#..#..#.#
#..##........#..#
#...#...........#
 #..............#
  #.............#
  #.............#
   #...........#
   #...........#
    #.........#
    #.........#
    ###########
"""

LENS_CENTER = 9


def magnifier(mark):
    """A lens with a handle; mark(dx, dy) tells which of the glass's pixels are black."""

    def ink(x, y):
        dx, dy = x - LENS_CENTER, y - LENS_CENTER
        radius = math.hypot(dx, dy)
        on_handle = radius >= 7 and abs(dx - dy) <= 1 and 0 < dx + dy <= 25
        return on_handle or 6.5 <= radius < 8 or (radius < 6.5 and mark(dx, dy))

    def pixel(x, y):
        if ink(x, y):
            return "#"
        beside_ink = any(ink(x + i, y + j) for i in (-1, 0, 1) for j in (-1, 0, 1))
        return "." if beside_ink else " "  # a white rim shows on dark charts

    return ["".join(pixel(x, y) for x in range(CURSOR_SIDE)) for y in range(CURSOR_SIDE)]


def write_cursor(name, drawing, hot_x, hot_y):
    lines = [line.ljust(CURSOR_SIDE) for line in drawing + [""] * (CURSOR_SIDE - len(drawing))]
    white = [[int(pixel == ".") for pixel in line] for line in lines]
    clear = [[int(pixel == " ") for pixel in line] for line in lines]
    image = info_header(CURSOR_SIDE, 2 * CURSOR_SIDE, 1, 2) + palette_bytes(BLACK_AND_WHITE)
    image += pixel_bytes(white, 1) + pixel_bytes(clear, 1)
    directory = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", CURSOR_SIDE, CURSOR_SIDE, 0, 0, hot_x, hot_y, len(image), 22)
    (OUTPUT / name).write_bytes(directory + entry + image)


# Tiles: noise on a lattice that wraps round, so that they join without a seam, in 16 close shades.

TILE_SIDE = 64
SHADES = 16

# A texture is a list of (lattice cells across, cells down, weight).
PAPER = [(8, 8, 1), (32, 32, 2), (64, 64, 3)]
LINEN = [(64, 4, 1), (4, 64, 1), (64, 64, 1)]
BRUSHED = [(2, 64, 3), (8, 64, 2), (64, 64, 1)]
STONE = [(4, 4, 1), (8, 8, 2), (16, 16, 2), (64, 64, 2)]

# Light tiles carry black text and dark ones white: (colour, texture, spread of the shades).
TILES = {
    "sand": ((226, 218, 198), PAPER, 14),
    "sage": ((208, 224, 204), LINEN, 14),
    "silver": ((204, 208, 220), BRUSHED, 14),
    "mist": ((230, 231, 243), STONE, 10),
    "teal": ((24, 86, 96), LINEN, 14),
    "moss": ((58, 96, 64), STONE, 14),
    "slate": ((88, 92, 100), BRUSHED, 12),
    "forest": ((14, 44, 26), PAPER, 12),
    "midnight": ((18, 24, 50), STONE, 12),
    "snow": ((242, 243, 249), PAPER, 6),
    "ivory": ((247, 244, 233), LINEN, 8),
}


def wrapping_noise(generator, across, down):
    lattice = [[generator.random() * 2 - 1 for _ in range(across)] for _ in range(down)]

    def value(x, y):
        column, u = divmod(x * across / TILE_SIDE, 1)
        row, v = divmod(y * down / TILE_SIDE, 1)
        return sum(
            lattice[(int(row) + j) % down][(int(column) + i) % across] * (u if i else 1 - u) * (v if j else 1 - v)
            for i in (0, 1)
            for j in (0, 1)
        )

    return value


def write_tile(name, color, texture, spread):
    generator = random.Random(name)
    layers = [(wrapping_noise(generator, across, down), weight) for across, down, weight in texture]
    total = sum(weight for _, weight in layers)

    def shade(x, y):
        level = sum(noise(x, y) * weight for noise, weight in layers) / total
        return round((level + 1) / 2 * (SHADES - 1))

    offsets = [round(spread * (2 * index / (SHADES - 1) - 1)) for index in range(SHADES)]
    palette = [tuple(channel + offset for channel in color) for offset in offsets]
    rows = [[shade(x, y) for x in range(TILE_SIDE)] for y in range(TILE_SIDE)]
    write_bitmap(f"{name}.bmp", rows, 4, palette)


def main():
    OUTPUT.mkdir(exist_ok=True)
    write_cursor("hot-spot.cur", HAND.strip("\n").split("\n"), 5, 0)
    plus = magnifier(lambda dx, dy: dx * dy == 0 and abs(dx + dy) <= 3)
    write_cursor("zoom.cur", plus, LENS_CENTER, LENS_CENTER)
    write_cursor("no-zoom.cur", magnifier(lambda dx, dy: dx == -dy), LENS_CENTER, LENS_CENTER)

    # A pattern brush paints the zeros in the text colour.
    hatch = [[int((x + y) % 8 != 0) for x in range(8)] for y in range(8)]
    write_bitmap("hatch.bmp", hatch, 1, BLACK_AND_WHITE)

    for name, recipe in TILES.items():
        write_tile(name, *recipe)


if __name__ == "__main__":
    main()
