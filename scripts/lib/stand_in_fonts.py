#!/usr/bin/python3
"""Makes the faces that stand in for Arial and Times New Roman in a Wine prefix.

Usage: stand_in_fonts.py FONTS_FOLDER

The Liberation faces have the advance widths of those two, but a different average character width in
their OS/2 table: the mean of all their glyphs, where the Windows faces carry the weighted mean of the
lower-case letters and the space. GDI scales a font that is asked for with a width by that average, so
under Wine every such text came out a quarter narrower than on Windows. The copies made here carry the
weighted mean, and new names, so that they never take the place of the fonts they copy.
"""
import math
import sys
from pathlib import Path

from fontTools.ttLib import TTFont

SOURCE = Path("/usr/share/fonts/truetype/liberation")
STAND_INS = {"Sans": "QGGraphs Sans", "Serif": "QGGraphs Serif"}
STYLES = ("Regular", "Bold", "Italic", "BoldItalic")

# Thousandths of English text that each letter makes up, by the OS/2 table's definition before version 3.
LETTER_WEIGHTS = {
    "a": 64, "b": 14, "c": 27, "d": 35, "e": 100, "f": 20, "g": 14, "h": 42, "i": 63, "j": 3, "k": 6,
    "l": 35, "m": 20, "n": 56, "o": 56, "p": 17, "q": 4, "r": 49, "s": 56, "t": 71, "u": 31, "v": 10,
    "w": 18, "x": 3, "y": 18, "z": 2, " ": 166,
}


def weighted_average_width(font):
    glyphs = font.getBestCmap()
    advances = font["hmtx"]
    total = sum(advances[glyphs[ord(letter)]][0] * weight for letter, weight in LETTER_WEIGHTS.items())
    return math.floor(total / 1000)


def rename(font, family, style):
    subfamily = font["name"].getDebugName(2)
    full = family if style == "Regular" else f"{family} {subfamily}"
    names = {1: family, 3: full, 4: full, 6: f"{family.replace(' ', '')}-{style}"}
    for record in list(font["name"].names):
        if record.nameID in names:
            record.string = names[record.nameID]
        elif record.nameID in (16, 17, 21, 22):
            font["name"].removeNames(nameID=record.nameID)


def main(folder):
    folder.mkdir(parents=True, exist_ok=True)
    for kind, family in STAND_INS.items():
        for style in STYLES:
            font = TTFont(SOURCE / f"Liberation{kind}-{style}.ttf", recalcBBoxes=False, recalcTimestamp=False)
            font["OS/2"].xAvgCharWidth = weighted_average_width(font)
            rename(font, family, style)
            font.save(folder / f"{family.replace(' ', '')}-{style}.ttf")


if __name__ == "__main__":
    main(Path(sys.argv[1]))
