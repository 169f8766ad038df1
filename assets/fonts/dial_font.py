#!/usr/bin/env python3
"""Derives the digit font of the wheels and cells from DSEG14 Classic Bold.

DSEG's point has no width: it is drawn over the digit before it, as on a real display.
A label or wheel that shows only "." would then be a sliver at its left edge. The derived
font gives the point an advance of its own, centres it there and draws it twice as large,
so a lone point reads as a point. Its small letters are drawn as its capitals: DSEG's small
"r" looks like a "P" to a child, and "Score 50" should read SCORE 50.

DSEG is under the SIL OFL 1.1 with the Reserved Font Name "DSEG", so the modified font
carries a name of its own ("Fennora Dial").

    dial_font.py SOURCE.ttf DEST.ttf

Needs fontTools (Debian: python3-fonttools). When the Python that runs the pipeline cannot
import it, this script runs itself again under the system's Python, which can.
"""
import os
import subprocess
import sys

FAMILY = "Fennora Dial"
POINT_SCALE = 2.0
# Space on either side of the enlarged point, in font units (a digit is 816 wide).
POINT_BEARING = 90
SYSTEM_PYTHON = "/usr/bin/python3"


def derive(src, dest):
    from fontTools.ttLib import TTFont

    # No fresh time stamp, so the file has the same bytes on every run.
    font = TTFont(src, recalcTimestamp=False)
    name = font.getBestCmap()[ord(".")]
    glyph = font["glyf"][name]
    coords = glyph.coordinates
    cx = (glyph.xMin + glyph.xMax) / 2
    # Grown about its bottom centre, then moved right so it starts at the bearing.
    width = (glyph.xMax - glyph.xMin) * POINT_SCALE
    for i, (x, y) in enumerate(coords):
        coords[i] = (round((x - cx) * POINT_SCALE + POINT_BEARING + width / 2),
                     round((y - glyph.yMin) * POINT_SCALE + glyph.yMin))
    glyph.recalcBounds(font["glyf"])
    font["hmtx"][name] = (round(width + 2 * POINT_BEARING), glyph.xMin)

    for table in font["cmap"].tables:
        if not table.isUnicode():
            continue
        for small in range(ord("a"), ord("z") + 1):
            capital = table.cmap.get(small - 32)
            if capital is not None:
                table.cmap[small] = capital

    style = "Bold"
    full = FAMILY + " " + style
    for rec in font["name"].names:
        if rec.nameID in (1, 16):
            rec.string = FAMILY
        elif rec.nameID in (3, 4, 18):
            rec.string = full
        elif rec.nameID == 6:
            rec.string = FAMILY.replace(" ", "") + "-" + style
    tmp = dest + ".part"
    font.save(tmp)
    os.replace(tmp, dest)


def main():
    if len(sys.argv) != 3:
        print("usage: dial_font.py SOURCE.ttf DEST.ttf", file=sys.stderr)
        return 2
    try:
        import fontTools  # noqa: F401
    except ImportError:
        if os.path.realpath(sys.executable) != os.path.realpath(SYSTEM_PYTHON) and os.path.exists(SYSTEM_PYTHON):
            return subprocess.call([SYSTEM_PYTHON, os.path.abspath(__file__)] + sys.argv[1:])
        print("fonts: fontTools is missing (install python3-fonttools; run scripts/setup.sh)", file=sys.stderr)
        return 1
    os.makedirs(os.path.dirname(os.path.abspath(sys.argv[2])), exist_ok=True)
    derive(sys.argv[1], sys.argv[2])
    return 0


if __name__ == "__main__":
    sys.exit(main())
