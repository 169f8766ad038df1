"""Review pages beside the resource folder: every picture as a thumbnail over its path."""
import glob
import os
import struct
import subprocess
import urllib.parse

from .style import esc, FONT_FAMILY

COLS = 8
CELL_W, CELL_H = 300, 250
THUMB_W, THUMB_H = 280, 180
PER_PAGE = COLS * 7


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return struct.unpack(">II", head[16:24])


def _label(path):
    # two lines at most, cut at slashes, so long paths stay readable
    if len(path) <= 44:
        return [path]
    cut = path.rfind("/", 0, 44)
    if cut <= 0:
        cut = 44
    rest = path[cut:]
    return [path[:cut], rest if len(rest) <= 44 else "…" + rest[-43:]]


def write(out, paths, changed):
    folder = os.path.dirname(out)
    pages = [paths[i:i + PER_PAGE] for i in range(0, len(paths), PER_PAGE)]
    names = [os.path.join(folder, "contact-sheet-%d.png" % (n + 1)) for n in range(len(pages))]
    if not changed and all(os.path.exists(n) for n in names):
        return
    for stale in glob.glob(os.path.join(folder, "contact-sheet-*.png")):
        if stale not in names:
            os.remove(stale)
    rel = os.path.relpath(out, folder)
    for n, page in enumerate(pages):
        rows = (len(page) + COLS - 1) // COLS
        w, h = COLS * CELL_W, rows * CELL_H + 50
        parts = ['<rect width="%d" height="%d" fill="#f3f1fa"/>' % (w, h),
                 '<text x="20" y="34" font-family="%s" font-weight="bold" font-size="24" fill="#2a2566">'
                 'Fennora pictures, page %d of %d</text>' % (FONT_FAMILY, n + 1, len(pages))]
        for i, path in enumerate(page):
            x = (i % COLS) * CELL_W + 10
            y = (i // COLS) * CELL_H + 50
            pw, ph = png_size(os.path.join(out, path))
            s = min(THUMB_W / pw, THUMB_H / ph, 1.0)
            tw, th = pw * s, ph * s
            tx, ty = x + (THUMB_W - tw) / 2, y + (THUMB_H - th) / 2
            parts.append('<rect x="%d" y="%d" width="%d" height="%d" fill="url(#chk)" stroke="#c9c5e0"/>' % (
                x, y, THUMB_W, THUMB_H))
            href = esc(urllib.parse.quote(os.path.join(rel, path)))
            parts.append('<image x="%.1f" y="%.1f" width="%.1f" height="%.1f" xlink:href="%s" '
                         'preserveAspectRatio="none"/>' % (tx, ty, tw, th, href))
            for k, line in enumerate(_label(path) + ["%d × %d" % (pw, ph)]):
                parts.append('<text x="%d" y="%d" font-family="Liberation Sans" font-size="12" fill="#2a2566">%s</text>'
                             % (x, y + THUMB_H + 16 + 14 * k, esc(line)))
        svg = ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
               'width="%d" height="%d"><defs><pattern id="chk" width="16" height="16" patternUnits="userSpaceOnUse">'
               '<rect width="16" height="16" fill="#ffffff"/><rect width="8" height="8" fill="#dcdcdc"/>'
               '<rect x="8" y="8" width="8" height="8" fill="#dcdcdc"/></pattern></defs>%s</svg>'
               % (w, h, "".join(parts)))
        svg_path = names[n][:-4] + ".svg"
        with open(svg_path, "w", encoding="utf-8") as f:
            f.write(svg)
        subprocess.run(["rsvg-convert", "-o", names[n], svg_path], check=True)
        os.remove(svg_path)
    print("art: contact sheet written (%d pages) beside %s" % (len(pages), out), flush=True)
