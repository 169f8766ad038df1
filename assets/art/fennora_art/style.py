"""The one place where Fennora's look lives: colours, lettering, buttons, panels, space scenery.

Every picture is an SVG built on a Canvas; screens only choose sizes, words and colours.
Lettering is Comic Neue Bold everywhere (fontconfig finds it), fitted to its box with the
font's own advance widths so nothing is clipped.
"""
import math
import random
import xml.sax.saxutils

from . import emoji
from .font_metrics import FontMetrics

FONT_FILE = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf"
FONT_FAMILY = "Comic Neue"
_metrics = None

# Palette: deep space behind, bright sweets in front, one ink for every outline.
INK = "#2a2566"
NAVY = "#1b1846"
SPACE = "#2d2477"
VIOLET = "#6b4ce6"
SKY = "#3cc3f5"
TEAL = "#1fc9a8"
GREEN = "#5fd35a"
YELLOW = "#ffd23f"
ORANGE = "#ff8a3d"
PINK = "#ff5d93"
RED = "#f04a4a"
CREAM = "#fff8e8"
LAVENDER = "#ece8ff"
WHITE = "#ffffff"
GREY = "#a7a9c4"
BRONZE = "#d9853b"
SILVER = "#c9d3e0"
GOLD = "#ffc728"

ROLE_COLOURS = {
    "go": GREEN, "back": SKY, "stop": RED, "plain": VIOLET, "warm": ORANGE,
    "pink": PINK, "teal": TEAL, "gold": YELLOW,
}


def metrics():
    global _metrics
    if _metrics is None:
        _metrics = FontMetrics(FONT_FILE)
    return _metrics


def text_width(text, size):
    return metrics().width(text, size)


def fit_size(lines, size, max_w, max_h=None, line_gap=1.15):
    """The largest size not above `size` at which every line fits max_w (and all fit max_h)."""
    while size > 6:
        widest = max(text_width(line, size) for line in lines)
        tall = size * (1 + line_gap * (len(lines) - 1))
        if widest <= max_w and (max_h is None or tall <= max_h):
            return size
        size -= 1
    return size


def shade(colour, factor):
    """Darker (factor < 1) or lighter (factor > 1, towards white) version of a #rrggbb colour."""
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    if factor <= 1:
        r, g, b = (int(c * factor) for c in (r, g, b))
    else:
        t = min(factor - 1, 1)
        r, g, b = (int(c + (255 - c) * t) for c in (r, g, b))
    return "#%02x%02x%02x" % (r, g, b)


def esc(text):
    return xml.sax.saxutils.escape(text)


class Canvas:
    """One picture: size in pixels (1 design point = 1 pixel), defs, and body parts in order."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.parts = []
        self._ids = 0

    def uid(self, stem):
        self._ids += 1
        return "%s%d" % (stem, self._ids)

    def add(self, svg):
        self.parts.append(svg)
        return self

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        gid = self.uid("g")
        st = "".join('<stop offset="%.3f" stop-color="%s"%s/>' % (
            o, c, ' stop-opacity="%.2f"' % a if a < 1 else "") for o, c, a in _stops(stops))
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, x1, y1, x2, y2, st))
        return "url(#%s)" % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5):
        gid = self.uid("r")
        st = "".join('<stop offset="%.3f" stop-color="%s" stop-opacity="%.2f"/>' % (o, c, a)
                     for o, c, a in _stops(stops))
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>'
                         % (gid, cx, cy, r, st))
        return "url(#%s)" % gid

    def blur(self, sd):
        fid = self.uid("f")
        self.defs.append('<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%">'
                         '<feGaussianBlur stdDeviation="%.2f"/></filter>' % (fid, sd))
        return "url(#%s)" % fid

    def shadow(self, dx=0, dy=4, sd=3, opacity=0.35):
        fid = self.uid("s")
        self.defs.append(
            '<filter id="%s" x="-30%%" y="-30%%" width="160%%" height="160%%">'
            '<feGaussianBlur in="SourceAlpha" stdDeviation="%.2f"/>'
            '<feOffset dx="%.2f" dy="%.2f" result="o"/>'
            '<feComponentTransfer><feFuncA type="linear" slope="%.2f"/></feComponentTransfer>'
            '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
            % (fid, sd, dx, dy, opacity))
        return "url(#%s)" % fid

    def clip(self, shape_svg):
        cid = self.uid("c")
        self.defs.append('<clipPath id="%s">%s</clipPath>' % (cid, shape_svg))
        return "url(#%s)" % cid

    def mask(self, inner_svg):
        mid = self.uid("m")
        self.defs.append('<mask id="%s" maskUnits="userSpaceOnUse" x="0" y="0" width="%d" height="%d">%s</mask>'
                         % (mid, self.w, self.h, inner_svg))
        return "url(#%s)" % mid

    def svg(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                'width="%d" height="%d" viewBox="0 0 %d %d"><defs>%s</defs>%s</svg>'
                % (self.w, self.h, self.w, self.h, "".join(self.defs), "".join(self.parts)))


def _stops(stops):
    out = []
    for s in stops:
        if len(s) == 2:
            out.append((s[0], s[1], 1.0))
        else:
            out.append(s)
    return out


# ---------------------------------------------------------------- lettering

def text(c, x, y, words, size, fill=WHITE, stroke=INK, stroke_w=None, anchor="middle",
         max_w=None, max_h=None, line_gap=1.15, weight="bold", opacity=1.0):
    """Lettering centred (or anchored) at x with its block's visual middle at y; '\n' breaks lines."""
    lines = words.split("\n")
    if max_w:
        size = fit_size(lines, size, max_w, max_h, line_gap)
    if stroke_w is None:
        stroke_w = max(2.0, size * 0.16)
    block = size * line_gap * (len(lines) - 1)
    first = y - block / 2 + size * 0.35
    out = []
    for i, line in enumerate(lines):
        ly = first + i * size * line_gap
        st = ('stroke="%s" stroke-width="%.2f" stroke-linejoin="round" paint-order="stroke" ' % (
            stroke, stroke_w)) if stroke else ""
        out.append('<text x="%.2f" y="%.2f" font-family="%s" font-weight="%s" font-size="%.1f" '
                   'text-anchor="%s" fill="%s" %s%s>%s</text>' % (
                       x, ly, FONT_FAMILY, weight, size, anchor, fill, st,
                       'opacity="%.2f"' % opacity if opacity < 1 else "", esc(line)))
    c.add("".join(out))
    return size


def title(c, x, y, words, size, max_w, max_h=None, colours=(YELLOW, ORANGE), glow=True):
    """A big friendly heading: warm gradient letters, thick ink outline, drop shadow."""
    fill = c.linear([(0, shade(colours[0], 1.35)), (0.55, colours[0]), (1, colours[1])])
    lines = words.split("\n")
    size = fit_size(lines, size, max_w, max_h)
    sh = c.shadow(0, size * 0.07, size * 0.05, 0.45)
    c.add('<g filter="%s">' % sh)
    text(c, x, y, words, size, fill=fill, stroke=INK, stroke_w=size * 0.2)
    c.add("</g>")
    if glow:
        c.add('<g opacity="0.85">%s</g>' % _sparkle(x + text_width(max(lines, key=len), size) / 2 + size * 0.15,
                                                    y - size * 0.45, size * 0.22))
    return size


def _sparkle(x, y, r, colour=WHITE):
    p = []
    for i in range(8):
        a = math.pi * i / 4
        rr = r if i % 2 == 0 else r * 0.32
        p.append("%.2f,%.2f" % (x + rr * math.sin(a), y - rr * math.cos(a)))
    return '<polygon points="%s" fill="%s"/>' % (" ".join(p), colour)


def sparkle(c, x, y, r, colour=WHITE):
    c.add(_sparkle(x, y, r, colour))


def star_shape(cx, cy, r_out, r_in, points=5, rot=0):
    p = []
    for i in range(points * 2):
        a = math.pi * i / points + math.radians(rot)
        rr = r_out if i % 2 == 0 else r_in
        p.append("%.2f,%.2f" % (cx + rr * math.sin(a), cy - rr * math.cos(a)))
    return " ".join(p)


# ---------------------------------------------------------------- buttons and panels

def button(c, words, colour=VIOLET, pressed=False, x=0, y=0, w=None, h=None, size=None,
           icon=None, radius=None, text_colour=WHITE):
    """A glossy pill button filling (x, y, w, h); pressed: darker, pushed down, no lip."""
    w = w if w is not None else c.w
    h = h if h is not None else c.h
    r = radius if radius is not None else min(h / 2, 28)
    lip = max(3.0, h * 0.09)
    o = 2.5  # outline
    face_h = h - lip - o * 2
    push = lip if pressed else 0
    base = shade(colour, 0.72) if pressed else colour
    c.add('<rect x="%.2f" y="%.2f" width="%.2f" height="%.2f" rx="%.2f" fill="%s"/>' % (
        x, y + push, w, h - push, r, INK))
    if not pressed:
        c.add('<rect x="%.2f" y="%.2f" width="%.2f" height="%.2f" rx="%.2f" fill="%s"/>' % (
            x + o, y + o + lip, w - 2 * o, face_h, max(r - o, 1), shade(colour, 0.55)))
    fill = c.linear([(0, shade(base, 1.35)), (0.5, base), (1, shade(base, 0.85))])
    c.add('<rect x="%.2f" y="%.2f" width="%.2f" height="%.2f" rx="%.2f" fill="%s"/>' % (
        x + o, y + o + push, w - 2 * o, face_h, max(r - o, 1), fill))
    if not pressed:
        c.add('<rect x="%.2f" y="%.2f" width="%.2f" height="%.2f" rx="%.2f" fill="white" opacity="0.35"/>' % (
            x + o + r * 0.45, y + o + face_h * 0.1, w - 2 * o - r * 0.9, face_h * 0.32, face_h * 0.16))
    else:
        c.add('<rect x="%.2f" y="%.2f" width="%.2f" height="%.2f" rx="%.2f" fill="black" opacity="0.18"/>' % (
            x + o, y + o + push, w - 2 * o, face_h * 0.22, max(r - o, 1)))
    cy = y + o + push + face_h / 2
    if words:
        avail = w - 2 * o - max(r, 10) * 1.1
        tx = x + w / 2
        if icon:
            isz = face_h * 0.78
            avail -= isz + 4
            tx += (isz + 4) / 2
            c.add(emoji.place(icon, x + o + max(r, 10) * 0.55 + isz / 2, cy, isz))
        text(c, tx, cy, words, size or face_h * 0.56, fill=text_colour, max_w=avail,
             max_h=face_h * 0.9)
    elif icon:
        c.add(emoji.place(icon, x + w / 2, cy, face_h * 0.8))
    return cy


def round_button(c, colour, pressed, glyph_svg_fn, cx=None, cy=None, r=None):
    """A round icon button; glyph_svg_fn(cx, cy, r) draws the symbol on its face."""
    cx = c.w / 2 if cx is None else cx
    r = (min(c.w, c.h) / 2 - 2) if r is None else r
    cy = c.h / 2 if cy is None else cy
    lip = r * 0.12
    push = lip if pressed else 0
    face_r = r - lip / 2 - 2
    base = shade(colour, 0.72) if pressed else colour
    c.add('<circle cx="%.2f" cy="%.2f" r="%.2f" fill="%s"/>' % (cx, cy + push / 2 + lip / 2 - lip / 2, r - (push / 2), INK))
    if not pressed:
        c.add('<circle cx="%.2f" cy="%.2f" r="%.2f" fill="%s"/>' % (cx, cy + lip / 2, face_r, shade(colour, 0.55)))
    fy = cy - lip / 2 + push
    fill = c.radial([(0, shade(base, 1.4), 1), (0.7, base, 1), (1, shade(base, 0.8), 1)], cx=0.4, cy=0.3, r=0.8)
    c.add('<circle cx="%.2f" cy="%.2f" r="%.2f" fill="%s"/>' % (cx, fy, face_r, fill))
    if not pressed:
        c.add('<ellipse cx="%.2f" cy="%.2f" rx="%.2f" ry="%.2f" fill="white" opacity="0.35"/>' % (
            cx, fy - face_r * 0.5, face_r * 0.6, face_r * 0.28))
    glyph_svg_fn(cx, fy, face_r)


def plain_bar(c, colour, x=0, y=0, w=None, h=None, r=None, pressed=False, outline=INK):
    """A label-less bar (the game writes its own caption on it)."""
    w = w if w is not None else c.w
    h = h if h is not None else c.h
    r = r if r is not None else min(h / 2, 24)
    base = shade(colour, 0.75) if pressed else colour
    c.add('<rect x="%.2f" y="%.2f" width="%.2f" height="%.2f" rx="%.2f" fill="%s"/>' % (x, y, w, h, r, outline))
    fill = c.linear([(0, shade(base, 1.3)), (0.6, base), (1, shade(base, 0.85))])
    c.add('<rect x="%.2f" y="%.2f" width="%.2f" height="%.2f" rx="%.2f" fill="%s"/>' % (
        x + 3, y + 3, w - 6, h - 6, max(r - 3, 1), fill))
    if not pressed:
        c.add('<rect x="%.2f" y="%.2f" width="%.2f" height="%.2f" rx="%.2f" fill="white" opacity="0.3"/>' % (
            x + r * 0.6 + 3, y + h * 0.12, w - r * 1.2 - 6, h * 0.26, h * 0.13))


def panel(c, x=0, y=0, w=None, h=None, rim=VIOLET, inner=LAVENDER, r=34, bolts=True, stars=True):
    """A friendly spaceship-hull panel: ink outline, metallic rim, soft light interior."""
    w = w if w is not None else c.w
    h = h if h is not None else c.h
    rim_w = 16
    sh = c.shadow(0, 6, 5, 0.35)
    c.add('<g filter="%s"><rect x="%.2f" y="%.2f" width="%.2f" height="%.2f" rx="%.2f" fill="%s"/></g>' % (
        sh, x + 4, y + 4, w - 8, h - 12, r, INK))
    rimfill = c.linear([(0, shade(rim, 1.3)), (0.5, rim), (1, shade(rim, 0.7))])
    c.add('<rect x="%.2f" y="%.2f" width="%.2f" height="%.2f" rx="%.2f" fill="%s"/>' % (
        x + 8, y + 8, w - 16, h - 20, r - 4, rimfill))
    infill = c.linear([(0, WHITE), (0.35, inner), (1, shade(inner, 0.93))])
    c.add('<rect x="%.2f" y="%.2f" width="%.2f" height="%.2f" rx="%.2f" fill="%s" stroke="%s" stroke-width="3"/>' % (
        x + 8 + rim_w, y + 8 + rim_w, w - 16 - 2 * rim_w, h - 20 - 2 * rim_w, max(r - rim_w, 6), infill, INK))
    if bolts:
        for bx, by in ((x + 22, y + 22), (x + w - 22, y + 22), (x + 22, y + h - 26), (x + w - 22, y + h - 26)):
            c.add('<circle cx="%.1f" cy="%.1f" r="5" fill="%s" stroke="%s" stroke-width="2"/>' % (
                bx, by, shade(rim, 1.5), INK))
    if stars:
        rng = random.Random(int(w * 7 + h))
        for _ in range(5):
            sx = x + 8 + rim_w + rng.uniform(20, w - 2 * rim_w - 40)
            sy = y + 8 + rim_w + rng.uniform(12, 40)
            c.add('<g opacity="0.35">%s</g>' % _sparkle(sx, sy, rng.uniform(4, 8), shade(rim, 1.2)))
    return (x + 8 + rim_w, y + 8 + rim_w, w - 16 - 2 * rim_w, h - 20 - 2 * rim_w)


# ---------------------------------------------------------------- scenery

def space_sky(c, seed, x=0, y=0, w=None, h=None, top=NAVY, bottom=SPACE, stars=140, nebula=True):
    """Night sky with stars, a soft nebula and a couple of far planets."""
    w = w if w is not None else c.w
    h = h if h is not None else c.h
    rng = random.Random(seed)
    c.add('<rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>' % (
        x, y, w, h, c.linear([(0, top), (1, bottom)])))
    if nebula:
        for _ in range(3):
            col = rng.choice([PINK, VIOLET, SKY, TEAL])
            g = c.radial([(0, col, 0.45), (1, col, 0.0)])
            c.add('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s"/>' % (
                x + rng.uniform(0, w), y + rng.uniform(0, h), rng.uniform(w * 0.2, w * 0.45),
                rng.uniform(h * 0.15, h * 0.35), g))
    for _ in range(stars):
        sx, sy = x + rng.uniform(0, w), y + rng.uniform(0, h)
        r = rng.choice([0.8, 1.0, 1.2, 1.6, 2.2])
        c.add('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="white" opacity="%.2f"/>' % (sx, sy, r, rng.uniform(0.5, 1)))
    for _ in range(max(3, stars // 30)):
        c.add(_sparkle(x + rng.uniform(0, w), y + rng.uniform(0, h), rng.uniform(4, 9), "#fffbe0"))


def planet(c, cx, cy, r, colour, ring=False, craters=True, seed=1):
    rng = random.Random(seed)
    body = c.radial([(0, shade(colour, 1.35), 1), (0.65, colour, 1), (1, shade(colour, 0.6), 1)], cx=0.35, cy=0.3, r=0.75)
    if ring:
        c.add('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="none" stroke="%s" stroke-width="%.1f" '
              'opacity="0.9" transform="rotate(-18 %.1f %.1f)"/>' % (cx, cy, r * 1.7, r * 0.45, shade(colour, 1.5),
                                                                     r * 0.16, cx, cy))
    c.add('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" stroke="%s" stroke-width="%.1f"/>' % (
        cx, cy, r, body, INK, max(2, r * 0.05)))
    if craters:
        for _ in range(3):
            a = rng.uniform(0, 2 * math.pi)
            d = rng.uniform(0, r * 0.55)
            c.add('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" opacity="0.5"/>' % (
                cx + d * math.cos(a), cy + d * math.sin(a), r * rng.uniform(0.08, 0.18), shade(colour, 0.75)))
    if ring:
        # the front half of the ring passes over the planet
        c.add('<path d="M %.1f %.1f A %.1f %.1f 0 0 0 %.1f %.1f" fill="none" stroke="%s" stroke-width="%.1f" '
              'transform="rotate(-18 %.1f %.1f)"/>' % (cx - r * 1.7, cy, r * 1.7, r * 0.45, cx + r * 1.7, cy,
                                                       shade(colour, 1.5), r * 0.16, cx, cy))


def glow_outline(c, shape_svg, colour="#fff6a8", width=14, blur=7):
    """A soft halo around a shape (used by the room's object glow pictures)."""
    f = c.blur(blur)
    c.add('<g filter="%s" opacity="0.95"><g fill="none" stroke="%s" stroke-width="%.1f" stroke-linejoin="round">%s</g></g>'
          % (f, colour, width, shape_svg))
    c.add('<g fill="none" stroke="white" stroke-width="%.1f" stroke-linejoin="round" opacity="0.9">%s</g>' % (
        width * 0.3, shape_svg))


def wrap(words, size, max_w):
    """Greedy word wrap of one paragraph at the given size."""
    lines, cur = [], ""
    for word in words.split():
        trial = (cur + " " + word).strip()
        if cur and text_width(trial, size) > max_w:
            lines.append(cur)
            cur = word
        else:
            cur = trial
    if cur:
        lines.append(cur)
    return "\n".join(lines)
