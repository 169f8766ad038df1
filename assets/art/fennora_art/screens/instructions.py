"""How to play: the game menu's instruction pages, one set per game and group.

"Menu/Instructions/Game_%d/InstructImg_%d_%d.png" (game, group, page). Each page is a small
drawn scene of the game with a pointing hand where the child acts, beside (landscape) or
above (portrait) a cream card holding the page number and one or two short sentences.

Sizes: landscape games 760 × 280 (the turned story panel leaves 760 × 280 between its title
line and the PLAY button); portrait games 3, 4 and 8 500 × 440 (the upright panel, 15 points
above its centre, between the line and PLAY). The examples on the pages are real questions
of the game's group with their right answers.
"""
from .. import emoji as E
from .. import style as S
from ..catalog import add

LAND = (760, 280)
PORT = (500, 440)


# ---------------------------------------------------------------- building blocks

def rect(c, x, y, w, h, fill, r=10, stroke=S.INK, sw=3, extra=""):
    c.add('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="%s" stroke="%s" '
          'stroke-width="%.1f" %s/>' % (x, y, w, h, r, fill, stroke, sw, extra))


def words(c, x, y, text, size, fill=S.INK, stroke=None, max_w=None, anchor="middle"):
    return S.text(c, x, y, text, size, fill=fill, stroke=stroke, stroke_w=size * 0.18 if stroke else None,
                  max_w=max_w, anchor=anchor)


def label_box(c, cx, cy, w, h, text, fill=S.CREAM, size=22, colour=S.INK, r=10):
    rect(c, cx - w / 2, cy - h / 2, w, h, fill, r=r)
    words(c, cx, cy, text, size, fill=colour, max_w=w - 10)


def pill(c, cx, cy, w, h, text, colour=S.YELLOW, size=None, text_colour=S.INK):
    """An answer button as the game draws it: a glossy pill with its number."""
    c.add('<g transform="translate(%.1f %.1f)">' % (cx - w / 2, cy - h / 2))
    S.button(c, "", colour, w=w, h=h)
    c.add("</g>")
    words(c, cx, cy - 2, text, size or h * 0.5, fill=text_colour, max_w=w - 16)


def hand(c, x, y, size=54, rotate=0):
    """A pointing finger whose tip is at (x, y)."""
    c.add(E.place("backhand-index-pointing-up", x + size * 0.08, y + size * 0.42, size, rotate=rotate))


def arrow(c, x1, y1, x2, y2, colour=S.YELLOW, bend=0.0, width=6):
    mx, my = (x1 + x2) / 2, (y1 + y2) / 2
    dx, dy = x2 - x1, y2 - y1
    qx, qy = mx - dy * bend, my + dx * bend
    c.add('<path d="M %.1f %.1f Q %.1f %.1f %.1f %.1f" fill="none" stroke="%s" stroke-width="%.1f" '
          'stroke-linecap="round"/>' % (x1, y1, qx, qy, x2, y2, S.INK, width + 4))
    c.add('<path d="M %.1f %.1f Q %.1f %.1f %.1f %.1f" fill="none" stroke="%s" stroke-width="%.1f" '
          'stroke-linecap="round"/>' % (x1, y1, qx, qy, x2, y2, colour, width))
    # head along the last part of the curve
    tx, ty = x2 - qx, y2 - qy
    n = max((tx * tx + ty * ty) ** 0.5, 1e-3)
    tx, ty = tx / n, ty / n
    s = width * 2.6
    p1 = (x2 - tx * s - ty * s * 0.7, y2 - ty * s + tx * s * 0.7)
    p2 = (x2 - tx * s + ty * s * 0.7, y2 - ty * s - tx * s * 0.7)
    c.add('<path d="M %.1f %.1f L %.1f %.1f L %.1f %.1f Z" fill="%s" stroke="%s" stroke-width="3" '
          'stroke-linejoin="round"/>' % (x2 + tx * 3, y2 + ty * 3, p1[0], p1[1], p2[0], p2[1], colour, S.INK))


def mark(c, x, y, right, size=40):
    c.add(E.place("check-mark-button" if right else "cross-mark", x, y, size))


def burst(c, x, y, text, colour=S.YELLOW, size=22, r=34):
    c.add('<polygon points="%s" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (
        S.star_shape(x, y, r, r * 0.72, points=10), colour, S.INK))
    words(c, x, y, text, size, fill=S.INK, max_w=r * 1.6)


def meter(c, x, y, w, h, level, colour=S.GREEN, vertical=False, title=None):
    rect(c, x, y, w, h, S.NAVY, r=min(w, h) / 2)
    if vertical:
        fh = (h - 8) * level
        rect(c, x + 4, y + h - 4 - fh, w - 8, fh, colour, r=(w - 8) / 2, sw=0)
    else:
        rect(c, x + 4, y + 4, (w - 8) * level, h - 8, colour, r=(h - 8) / 2, sw=0)
    if title:
        words(c, x + w / 2, y - 12, title, 14, fill=S.WHITE, stroke=S.INK)


def scene_frame(c, x, y, w, h, seed, sky=True, ground=None):
    """The game's screen in miniature: a rounded window onto its space scenery."""
    clip = c.clip('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="18"/>' % (x, y, w, h))
    c.add('<g clip-path="%s">' % clip)
    if sky:
        S.space_sky(c, seed, x, y, w, h, stars=int(w * h / 1500))
    if ground:
        c.add('<path d="M %.1f %.1f Q %.1f %.1f %.1f %.1f L %.1f %.1f L %.1f %.1f Z" fill="%s" stroke="%s" '
              'stroke-width="4"/>' % (x - 10, y + h * 0.78, x + w / 2, y + h * 0.68, x + w + 10, y + h * 0.78,
                                      x + w + 10, y + h + 10, x - 10, y + h + 10, ground, S.INK))


def end_frame(c, x, y, w, h):
    c.add("</g>")
    rect(c, x, y, w, h, "none", r=18, sw=5)


def card(c, x, y, w, h, page, text):
    rect(c, x, y, w, h, S.CREAM, r=20, sw=4)
    bx, by = x + 30, y + 30
    c.add('<circle cx="%.1f" cy="%.1f" r="20" fill="%s" stroke="%s" stroke-width="3"/>' % (bx, by, S.ORANGE, S.INK))
    words(c, bx, by, str(page), 24, fill=S.WHITE, stroke=S.INK)
    # the text fills the card below and beside the number
    size = 26
    avail_w = w - 32
    avail_h = h - 62 if w < 400 else h - 24
    top = y + 56 if w < 400 else y + 12
    left_pad = 0 if w < 400 else 40
    while size > 12:
        block = S.wrap(text, size, avail_w - left_pad)
        n = len(block.split("\n"))
        if n * size * 1.2 <= avail_h:
            break
        size -= 1
    cy = top + avail_h / 2
    S.text(c, x + left_pad / 2 + w / 2, cy, block, size, fill=S.INK, stroke=None, line_gap=1.2)


def page(path, portrait, seed, number, text, draw):
    """One instruction picture: the scene drawn by draw(c, x, y, w, h) and its card."""
    w, h = PORT if portrait else LAND

    def render(c):
        if portrait:
            sx, sy, sw, sh = 6, 6, w - 12, 296
            scene_frame(c, sx, sy, sw, sh, seed)
            draw(c, sx, sy, sw, sh)
            end_frame(c, sx, sy, sw, sh)
            card(c, 6, sh + 16, w - 12, h - sh - 22, number, text)
        else:
            sx, sy, sw, sh = 6, 6, 476, h - 12
            scene_frame(c, sx, sy, sw, sh, seed)
            draw(c, sx, sy, sw, sh)
            end_frame(c, sx, sy, sw, sh)
            card(c, sx + sw + 12, 6, w - sw - 24, h - 12, number, text)

    add(path, w, h, render)


def pages(game, group, portrait, steps):
    for i, (text, draw) in enumerate(steps, start=1):
        page("Menu/Instructions/Game_%d/InstructImg_%d_%d.png" % (game, group, i), portrait,
             game * 100 + group * 10 + i, i, text, draw)


# ---------------------------------------------------------------- 1 Vivadi Roze (subtraction)

def baseball_field(c, x, y, w, h):
    c.add('<path d="M %.1f %.1f Q %.1f %.1f %.1f %.1f L %.1f %.1f L %.1f %.1f Z" fill="%s" stroke="%s" '
          'stroke-width="4"/>' % (x - 10, y + h * 0.72, x + w / 2, y + h * 0.6, x + w + 10, y + h * 0.72,
                                  x + w + 10, y + h + 10, x - 10, y + h + 10, S.GREEN, S.INK))
    c.add('<path d="M %.1f %.1f L %.1f %.1f L %.1f %.1f L %.1f %.1f Z" fill="#e8b57a" stroke="%s" '
          'stroke-width="3"/>' % (x + w * 0.5, y + h * 0.7, x + w * 0.62, y + h * 0.8, x + w * 0.5, y + h * 0.9,
                                  x + w * 0.38, y + h * 0.8, S.INK))


def bat(c, x, y, angle):
    """A baseball bat with its handle at (x, y), turned by angle degrees."""
    c.add('<g transform="rotate(%.1f %.1f %.1f)"><path d="M %.1f %.1f l 6 0 l 8 -70 q 0 -12 -11 -12 '
          'q -11 0 -11 12 z" fill="#c98a4b" stroke="%s" stroke-width="3" stroke-linejoin="round"/></g>' % (
              angle, x, y, x - 3, y, S.INK))


def ab_1(c, x, y, w, h):
    baseball_field(c, x, y, w, h)
    c.add(E.place("alien", x + w * 0.4, y + h * 0.72, 76))
    bat(c, x + w * 0.4 + 30, y + h * 0.76, 30)
    c.add(E.place("boy", x + w - 70, y + h * 0.7, 70))
    c.add(E.place("baseball", x + w - 110, y + h * 0.66, 26))
    label_box(c, x + w / 2, y + 34, 180, 44, "7.3 - 2.5", size=28)
    # 7.3 - 2.5 as the game can ask it: the answer in slot 2, the other slots 4.8 - 3, 4.8 - 4
    # and 4.8 + 2
    for i, v in enumerate(("1.8", "4.8", "0.8", "6.8")):
        pill(c, x + 72 + i * 110, y + 88, 96, 40, v, S.YELLOW, size=22)
    meter(c, x + w / 2 + 40, y + 122, 180, 16, 0.4, S.ORANGE)
    hand(c, x + 182, y + 106)


def ab_2(c, x, y, w, h):
    baseball_field(c, x, y, w, h)
    c.add(E.place("alien", x + 100, y + h * 0.58, 84))
    bat(c, x + 130, y + h * 0.62, 100)
    c.add(E.place("baseball", x + 196, y + h * 0.45, 28))
    burst(c, x + 110, y + 52, "STRIKE!", S.YELLOW, size=16, r=52)
    mark(c, x + 190, y + 46, True)
    c.add(E.place("alien", x + w - 110, y + h * 0.58, 84))
    bat(c, x + w - 80, y + h * 0.62, -20)
    c.add(E.place("baseball", x + w - 50, y + 40, 28))
    arrow(c, x + w - 80, y + h * 0.5, x + w - 56, y + 60, S.PINK, bend=0.3)
    burst(c, x + w - 130, y + 52, "HOME RUN!", S.PINK, size=14, r=56)
    mark(c, x + w - 200, y + 46, False)
    c.add('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="white" stroke-width="3" stroke-dasharray="8 8"/>' % (
        x + w / 2, y + 20, x + w / 2, y + h - 20))


def ab_3(c, x, y, w, h):
    baseball_field(c, x, y, w, h)
    c.add(E.place("alien", x + 90, y + h * 0.6, 84))
    c.add(E.place("fire", x + w / 2 + 10, y + h * 0.48, 70))
    c.add(E.place("baseball", x + w / 2, y + h * 0.52, 34))
    arrow(c, x + w / 2 + 70, y + h * 0.5, x + 150, y + h * 0.52, S.ORANGE, bend=-0.15)
    burst(c, x + w - 80, y + h * 0.55, "x2", S.YELLOW, size=28, r=40)
    # the fourth pitch, the first fire ball: three pitches thrown, one of them hit
    label_box(c, x + 120, y + 34, 190, 40, "PITCHES: 3/20", size=20)
    label_box(c, x + w - 120, y + 34, 170, 40, "RUNS: 1/10", size=20)


pages(1, 2, False, [
    ("An alien is up to bat. Tap the right answer to the subtraction before the time bar fills up.", ab_1),
    ("Right: the alien misses, a strike! Three strikes and it is out. Wrong or too slow: a home run.", ab_2),
    ("Every fourth pitch is a fire ball or a trick ball: a right answer strikes the batter out at once "
     "for double points. Don't let the aliens get 10 home runs in 20 pitches!", ab_3),
])


# ---------------------------------------------------------------- 2 Zereze Darivur (subtraction, division)

def fish_option(c, cx, cy, text, picked=False):
    fill = S.shade(S.SKY, 1.3) if not picked else S.YELLOW
    c.add('<path d="M %.1f %.1f q 42 -36 84 0 q -42 36 -84 0 z M %.1f %.1f l 20 -16 l 0 32 z" fill="%s" '
          'stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (cx - 52, cy, cx + 32, cy, fill, S.INK))
    c.add('<circle cx="%.1f" cy="%.1f" r="3.5" fill="%s"/>' % (cx - 38, cy - 4, S.INK))
    words(c, cx - 6, cy + 1, text, 19, fill=S.INK, max_w=60)


def ftm_room(c, x, y, w, h):
    c.add('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s" stroke="%s" stroke-width="4"/>' % (
        x - 5, y + h * 0.8, w + 10, h * 0.3, "#8a7fd6", S.INK))


def ftm_1(group):
    # As the game builds them: subtraction options are the answer's digits with the point
    # moved (4.125 -> 4125, 412.5, 41.25); division options lie 1, 4 and 2 away in slots 2-4.
    q, opts = (("6.250 - 2.125", ("4.125", "4125", "412.5", "41.25")) if group == 2
               else ("9.40 / 2.35", ("4", "5", "8", "2")))

    def draw(c, x, y, w, h):
        ftm_room(c, x, y, w, h)
        label_box(c, x + w / 2, y + 34, 220, 44, q, size=26)
        for i, v in enumerate(opts):
            fish_option(c, x + 70 + i * 112, y + 100, v, picked=(i == 0))
        meter(c, x + w / 2 - 100, y + 136, 200, 16, 0.35, S.ORANGE)
        c.add(E.place("sleeping-face", x + w - 80, y + h * 0.74, 70))
        words(c, x + w - 40, y + h * 0.52, "z z", 22, fill=S.WHITE, stroke=S.INK)
        c.add(E.place("girl", x + 50, y + h * 0.76, 60))
        hand(c, x + 66, y + 112)
    return draw


def ftm_2(c, x, y, w, h):
    ftm_room(c, x, y, w, h)
    c.add(E.place("girl", x + 50, y + h * 0.74, 66))
    c.add(E.place("alien-monster", x + w * 0.58, y + h * 0.66, 96))
    arrow(c, x + w * 0.5, y + h * 0.9, x + 110, y + h * 0.9, S.PINK, width=5)
    c.add(E.place("boy", x + w - 50, y + 60, 60))
    c.add(E.place("fish", x + w * 0.78, y + 70, 40, rotate=-20))
    arrow(c, x + w - 80, y + 70, x + w * 0.64, y + h * 0.5, S.SKY, bend=-0.25, width=4)
    hand(c, x + w * 0.6, y + h * 0.7, size=64)


def ftm_3(c, x, y, w, h):
    ftm_room(c, x, y, w, h)
    # the ladder coming down to the children
    lx = x + 70
    for sx in (lx - 18, lx + 18):
        c.add('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="#c98a4b" stroke-width="7"/>' % (sx, y - 5, sx, y + h * 0.55))
    for k in range(6):
        yy = y + 10 + k * h * 0.09
        c.add('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="#c98a4b" stroke-width="5"/>' % (lx - 18, yy, lx + 18, yy))
    arrow(c, lx + 44, y + 30, lx + 44, y + h * 0.5, S.YELLOW, width=5)
    c.add(E.place("girl", x + 70, y + h * 0.74, 62))
    c.add(E.place("boy", x + 130, y + h * 0.74, 62))
    c.add(E.place("alien-monster", x + w - 110, y + h * 0.7, 80))
    c.add(E.place("fish", x + w - 150, y + h * 0.62, 34))
    mark(c, x + w - 60, y + h * 0.42, True)
    words(c, x + w - 130, y + 44, "back to sleep", 20, fill=S.WHITE, stroke=S.INK)


for g in (2, 4):
    pages(2, g, False, [
        ("Pick the fish with the right answer before the time bar fills up.", ftm_1(g)),
        ("The monster wakes up and runs to the girl. Tap the monster to throw it your fish!", ftm_2),
        ("Right fish: it goes back to sleep. Wrong fish: it stays closer to the girl. "
         "The ladder comes down every turn: hold out for 20 turns to save her!", ftm_3),
    ])


# ---------------------------------------------------------------- 3 Dazodiva Ruror (addition, portrait)

def city(c, x, y, w, h):
    base = y + h
    for i, (bw, bh) in enumerate(((60, 50), (46, 74), (70, 40), (52, 62), (64, 48), (50, 70), (60, 44), (56, 58))):
        bx = x + i * (w / 8)
        rect(c, bx, base - bh, bw, bh + 10, S.shade(S.SKY, 0.55 + 0.05 * (i % 3)), r=6)
        for wy in range(int(base - bh + 10), int(base) - 6, 16):
            c.add('<rect x="%.1f" y="%.1f" width="8" height="8" fill="%s"/>' % (bx + 10, wy, S.YELLOW))


def answer_column(c, x, y, values, right=None):
    """The four answer buttons as the game stacks them at the left, top to bottom."""
    for i, v in enumerate(values):
        pill(c, x + 62, y + 60 + i * 46, 104, 38, v, S.GREEN if i == right else S.YELLOW, size=20)


def para_alien(c, cx, cy, size=70):
    """The alien on its parachute, as it floats down in the game."""
    c.add(E.place("parachute", cx, cy - size * 0.35, size * 0.9))
    c.add(E.place("alien", cx, cy + size * 0.25, size * 0.5))


def zone_brackets(c, cx, top, bottom, colour):
    for side in (-1, 1):
        bx = cx + side * 62
        c.add('<path d="M %.1f %.1f L %.1f %.1f L %.1f %.1f L %.1f %.1f" fill="none" stroke="%s" stroke-width="6" '
              'stroke-linecap="round" stroke-linejoin="round"/>' % (
                  bx - side * 12, top, bx, top, bx, bottom, bx - side * 12, bottom, colour))


def ray_gun(c, x, y):
    c.add('<rect x="%.1f" y="%.1f" width="26" height="34" rx="4" fill="#8a90b8" stroke="%s" stroke-width="3"/>' % (
        x - 13, y, S.INK))
    c.add('<circle cx="%.1f" cy="%.1f" r="11" fill="%s" stroke="%s" stroke-width="3"/>' % (x, y, S.VIOLET, S.INK))
    c.add('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="7" stroke-linecap="round"/>' % (
        x, y, x + 16, y - 14, S.SKY))


# 3.4 + 7.0 = 10.4: every wrong button is off by a whole 2, 3 or 4, as in the game.
DI_VALUES = ("10.4", "8.4", "13.4", "6.4")


def di_1(c, x, y, w, h):
    city(c, x, y, w, h)
    c.add(E.place("flying-saucer", x + w - 150, y + 32, 70))
    para_alien(c, x + w - 150, y + 152)
    label_box(c, x + w - 150, y + 74, 120, 30, "3.4 + 7.0", size=20)
    arrow(c, x + w - 60, y + 90, x + w - 60, y + 200, S.PINK, width=5)
    answer_column(c, x, y, DI_VALUES)
    arrow(c, x + 8, y + 250, x + 70, y + 250, S.YELLOW, width=5)


def di_2(c, x, y, w, h):
    city(c, x, y, w, h)
    zone_brackets(c, x + w - 150, y + 104, y + 206, S.RED)
    para_alien(c, x + w - 150, y + 170)
    label_box(c, x + w - 150, y + 90, 120, 30, "3.4 + 7.0", size=20)
    ray_gun(c, x + 176, y + 258)
    c.add('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="10" stroke-linecap="round" '
          'opacity="0.9"/>' % (x + 196, y + 240, x + w - 180, y + 178, S.SKY))
    c.add(E.place("collision", x + w - 176, y + 186, 44))
    answer_column(c, x, y, DI_VALUES, right=0)
    hand(c, x + 118, y + 66, size=46)


def di_3(c, x, y, w, h):
    city(c, x, y, w, h)
    meter(c, x + 30, y + h - 34, w - 60, 22, 0.55, S.GREEN)
    words(c, x + w / 2, y + h - 50, "HEALTH", 15, fill=S.WHITE, stroke=S.INK)
    for bx, icon, name in ((x + 110, "red-heart", "health box"), (x + 260, "bomb", "time bomb")):
        c.add('<circle cx="%.1f" cy="%.1f" r="38" fill="%s" stroke="%s" stroke-width="3" opacity="0.9"/>' % (
            bx, y + 90, S.LAVENDER, S.INK))
        c.add(E.place(icon, bx, y + 90, 54))
        words(c, bx, y + 146, name, 18, fill=S.WHITE, stroke=S.INK)
        arrow(c, bx, y + 160, bx, y + 206, S.YELLOW, width=4)
    para_alien(c, x + w - 80, y + 150, 60)
    arrow(c, x + w - 80, y + 190, x + w - 80, y + 222, S.PINK, width=4)
    mark(c, x + w - 40, y + 200, False, 34)


pages(3, 1, True, [
    ("An alien floats down on its parachute with a sum. Four answers slide in on the left.", di_1),
    ("When the alien is between the brackets (they turn red), tap the right answer: the beam blasts it!", di_2),
    ("Every alien that lands makes the health drain faster. Blast an alien with a health box or a time bomb: "
     "the box heals, the bomb stops the drain. Get through 20 aliens to win!", di_3),
])


# ---------------------------------------------------------------- 4 Zidevar Uvuva (addition, multiplication, portrait)

BRICK = "#e0703a"


def brick(c, cx, cy, w, h, text, colour=BRICK, target=False):
    rect(c, cx - w / 2, cy - h / 2, w, h, S.GOLD if target else colour, r=8)
    c.add('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="2" opacity="0.4"/>' % (
        cx - w / 2 + 6, cy + h / 2 - 6, cx + w / 2 - 6, cy + h / 2 - 6, S.INK))
    words(c, cx, cy, text, 20, fill=S.INK if target else S.WHITE, stroke=None if target else S.INK, max_w=w - 8)


def wall(c, x, y, w, h, rows):
    bw = (w - 20) / 5
    for r in range(rows):
        for k in range(5):
            brick(c, x + 10 + bw / 2 + k * bw, y + h - 22 - r * 34, bw - 4, 30, "", S.shade(BRICK, 0.8))


# Four option bricks and the target brick last, written as the game writes them (each number
# with as many decimals as it has); rows the game can make: 1.25 + 3.5 = 4.75 with the
# distractors 1.25 / 100 and 3.5 / 100, and 0.6 x 10 = 6 with 100 and 6 / 1000.
def btw_row(group):
    return ((["0.035", "1.25", "0.0125", "3.5", "4.75"], (1, 3)) if group == 1
            else (["100", "0.6", "0.006", "10", "6"], (1, 3)))


def btw_1(group):
    values, _ = btw_row(group)
    target = 4

    def draw(c, x, y, w, h):
        wall(c, x, y, w, h, 3)
        bw = (w - 20) / 5
        for k, v in enumerate(values):
            brick(c, x + 10 + bw / 2 + k * bw, y + 70, bw - 4, 40, v, target=(k == target))
        for k in range(5):
            arrow(c, x + 10 + bw / 2 + k * bw, y + 100, x + 10 + bw / 2 + k * bw, y + 140, S.SKY, width=4)
        words(c, x + 10 + bw / 2 + target * bw, y + 30, "target", 20, fill=S.YELLOW, stroke=S.INK)
    return draw


def btw_2(group):
    values, pair = btw_row(group)
    target = 4

    def draw(c, x, y, w, h):
        wall(c, x, y, w, h, 3)
        bw = (w - 20) / 5
        for k, v in enumerate(values):
            cx = x + 10 + bw / 2 + k * bw
            brick(c, cx, y + 110, bw - 4, 40, v, colour=S.GREEN if k in pair else BRICK, target=(k == target))
        hand(c, x + 10 + bw / 2 + pair[0] * bw, y + 134, size=52)
        hand(c, x + 10 + bw / 2 + pair[1] * bw, y + 134, size=52)
        sign = "+" if group == 1 else "x"
        label_box(c, x + w / 2, y + 40, 260, 44, "%s %s %s = %s" % (values[pair[0]], sign, values[pair[1]], values[target]),
                  size=24)
    return draw


def btw_3(c, x, y, w, h):
    wall(c, x, y, w, h, 5)
    bw = (w - 20) / 5
    for k in range(5):
        c.add(E.place("collision", x + 10 + bw / 2 + k * bw, y + h - 200, 56))
    mark(c, x + w - 40, y + h - 200, True, size=36)
    c.add('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="4" stroke-dasharray="10 8"/>' % (
        x + 6, y + 40, x + w - 6, y + 40, S.RED))
    words(c, x + w / 2, y + 24, "too high!", 20, fill=S.WHITE, stroke=S.INK)


for g, op in ((1, "add up to"), (3, "multiply to")):
    pages(4, g, True, [
        ("A row of bricks falls. The gold brick shows the target number.", btw_1(g)),
        ("Tap the two bricks that %s the target before the row lands." % op, btw_2(g)),
        ("A right pair blasts the row away. A wrong pair stays in the wall. "
         "Keep the wall low for 20 rows to win!", btw_3),
    ])


# ---------------------------------------------------------------- 5 Ririzuro Zozaz (division)

def door_panel(c, x, y, w, h):
    rect(c, x + 24, y + 20, w - 48, h - 40, "#5b6b8c", r=18, sw=4)
    rect(c, x + 40, y + 36, w - 80, h - 72, "#3d4866", r=12, sw=3)


def cells(c, cx, cy, text, colour=S.WHITE):
    for i, ch in enumerate(text):
        rect(c, cx + i * 34, cy - 20, 30, 40, S.NAVY, r=6)
        words(c, cx + 15 + i * 34, cy, ch, 24, fill=colour)


def ud_1(c, x, y, w, h):
    door_panel(c, x, y, w, h)
    # A question the game really asks (25.9 / 7 = 3.70), the one the next pages dial.
    cells(c, x + 90, y + 80, "25.9")
    words(c, x + 250, y + 80, "\u00f7", 34, fill=S.WHITE)
    rect(c, x + 276, y + 60, 36, 40, S.NAVY, r=6)
    words(c, x + 294, y + 80, "7", 24, fill=S.WHITE)
    words(c, x + 340, y + 80, "=", 30, fill=S.WHITE)
    cells(c, x + 150, y + 170, "????", S.YELLOW)
    for i in range(8):
        c.add('<circle cx="%.1f" cy="%.1f" r="7" fill="%s" stroke="%s" stroke-width="2"/>' % (
            x + 60 + i * 48, y + 34, S.YELLOW if i < 3 else "#2a3350", S.INK))


def ud_2(c, x, y, w, h):
    door_panel(c, x, y, w, h)
    for i, ch in enumerate("3.70"):
        cx = x + 140 + i * 56
        rect(c, cx - 22, y + 90, 44, 70, S.NAVY, r=8)
        words(c, cx, y + 125, ch, 30, fill=S.RED)
        if i == 1:
            continue
    arrow(c, x + 100, y + 110, x + 100, y + 60, S.GREEN, width=4)
    arrow(c, x + 100, y + 140, x + 100, y + 190, S.ORANGE, width=4)
    hand(c, x + 150, y + 150, size=56)
    words(c, x + 330, y + 196, "swipe up or down", 18, fill=S.WHITE, stroke=S.INK)


def ud_3(c, x, y, w, h):
    door_panel(c, x, y, w, h)
    rect(c, x + 70, y + 60, 120, 150, "#2b5d4f", r=14)
    c.add('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="5" opacity="0.9"/>' % (
        x + 76, y + 130, x + 184, y + 130, S.GREEN))
    c.add(E.place("raised-hand", x + 130, y + 138, 90))
    words(c, x + 130, y + 226, "hold", 20, fill=S.WHITE, stroke=S.INK)
    cells(c, x + 240, y + 90, "3.70", S.RED)
    c.add(E.place("unlocked", x + 310, y + 170, 50))
    c.add('<circle cx="%.1f" cy="%.1f" r="12" fill="%s" stroke="%s" stroke-width="3"/>' % (x + 400, y + 170, S.RED, S.INK))
    words(c, x + 400, y + 200, "x2", 18, fill=S.WHITE, stroke=S.INK)


pages(5, 4, False, [
    ("Work out the division on the door panel to unlock the exit.", ud_1),
    ("Swipe each answer wheel up or down to dial your answer, digits and the point.", ud_2),
    ("Hold your hand on the scanner to try it. A red lamp means a special question: double points "
     "and full health. Open 20 locks in time!", ud_3),
])


# ---------------------------------------------------------------- 6 Zozav Ezozi (subtraction, multiplication)

def shop(c, x, y, w, h):
    """The counter, the shopkeeper behind it and the till's screen, as the game draws them."""
    rect(c, x - 5, y + h * 0.62, w + 10, h * 0.45, "#c98a4b", r=0, sw=4)
    c.add(E.place("alien", x + w / 2 - 4, y + h * 0.5, 90))


def container(c, cx, cy, caption, value, item=None):
    """A display container: dark glass with the item or a caption, the price strip below."""
    rect(c, cx - 60, cy - 58, 120, 116, "#8f95bd", r=12, sw=3)
    rect(c, cx - 52, cy - 50, 104, 70, "#173a63", r=8, sw=2)
    if caption:
        words(c, cx, cy - 15, caption, 14, fill=S.WHITE, max_w=96)
    if item:
        c.add(E.place(item, cx, cy - 15, 50))
    rect(c, cx - 44, cy + 26, 88, 24, "#0d1b2a", r=7, sw=2)
    words(c, cx, cy + 38, value, 17, fill=S.WHITE)


def till(c, cx, cy, caption, typed):
    """The till's green screen: the mode caption and what was typed."""
    c.add('<g transform="rotate(5 %.1f %.1f)">' % (cx, cy))
    rect(c, cx - 70, cy - 28, 140, 56, "#b9f5a8", r=8, sw=3)
    words(c, cx + 2, cy - 12, caption, 14, fill="#163f28")
    words(c, cx - 50, cy + 12, typed, 19, fill="#163f28", anchor="start")
    c.add("</g>")


def ss_1(group):
    def draw(c, x, y, w, h):
        shop(c, x, y, w, h)
        if group == 2:
            container(c, x + 80, y + 72, "AMOUNT PAID", "20.00")
            container(c, x + w - 80, y + 72, None, "12.75", item="racing-car")
            till(c, x + w - 110, y + 200, "BALANCE", "")
            words(c, x + w / 2 - 20, y + 236, "20.00 - 12.75 = ?", 20, fill=S.WHITE, stroke=S.INK)
        else:
            container(c, x + 80, y + 72, None, "2.50", item="soccer-ball")
            container(c, x + w - 80, y + 72, "QUANTITY", "3")
            till(c, x + w - 110, y + 200, "BILL", "")
            words(c, x + w / 2 - 20, y + 236, "2.50 x 3 = ?", 20, fill=S.WHITE, stroke=S.INK)
    return draw


def numpad(c, x, y, lit):
    """The pad as the game lays it out: 1-4, 5-8, then 9 0 and the dot."""
    rows = (("1", "2", "3", "4"), ("5", "6", "7", "8"), ("9", "0", "."))
    for r, row in enumerate(rows):
        for i, k in enumerate(row):
            kx, ky = x + i * 40 + (r == 1) * -12 + (r == 2) * 14, y + r * 36
            rect(c, kx, ky, 36, 30, "#fff6a8" if k == lit else S.CREAM, r=7)
            words(c, kx + 18, ky + 15, k, 18, fill=S.INK)


def ss_2(group):
    # keyed from the last digit: 7.25 shows .25 after three keys, 7.50 shows .50
    answer = ".25" if group == 2 else ".50"
    lit = "2" if group == 2 else "5"

    def draw(c, x, y, w, h):
        shop(c, x, y, w, h)
        c.add(E.place("money-bag", x + 52, y + 40, 50))
        words(c, x + 112, y + 40, "+50", 22, fill=S.GREEN, stroke=S.INK)
        c.add(E.place("coin", x + w - 140, y + 40, 40))
        words(c, x + w - 90, y + 40, "-10", 22, fill=S.RED, stroke=S.INK)
        numpad(c, x + 26, y + 152, lit)
        hand(c, x + 60 + (0 if group == 2 else 4 * 40 - 24), y + 176, size=44)
        till(c, x + w - 110, y + 120, "BALANCE" if group == 2 else "BILL", answer)
        pill(c, x + w - 70, y + 236, 96, 38, "Enter", colour=S.GREEN, text_colour=S.WHITE)
        pill(c, x + w - 170, y + 236, 80, 34, "Esc", colour=S.RED, text_colour=S.WHITE)
    return draw


for g in (2, 3):
    pages(6, g, False, [
        (("An alien shopper pays for a toy. Work out the change: the amount paid minus the price." if g == 2 else
          "An alien shopper buys some of a toy. Work out the bill: the price times the quantity."), ss_1(g)),
        ("Key the answer from its last digit to its first, as in a column sum, and press Enter "
         "(Esc takes back the last key). Right: +50 money, wrong: -10. Serve 20 shoppers in time!", ss_2(g)),
    ])


# ---------------------------------------------------------------- 7 Doded Eroza (addition, division)

def robot(c, cx, cy, digit, lit=False, rot=0):
    """The game's own number robot (toxic_fumes.py), a little smaller, glowing when it is next."""
    from . import toxic_fumes
    index = 10 if digit == "." else int(digit)
    if lit:
        c.add('<circle cx="%.1f" cy="%.1f" r="44" fill="%s"/>' % (
            cx, cy, c.radial([(0, "#fff6a8", 0.9), (0.7, S.YELLOW, 0.4), (1, S.YELLOW, 0)])))
    c.add('<g transform="translate(%.1f %.1f) rotate(%d) scale(0.78) translate(%.1f %.1f)">' % (
        cx, cy, rot, -toxic_fumes.ROBOT_W / 2, -toxic_fumes.ROBOT_H / 2))
    toxic_fumes.robot(index)(c)
    c.add("</g>")


def gas(c, cx, cy, r):
    for dx, dy, k in ((0, 0, 1), (-r * 0.7, 6, 0.7), (r * 0.7, 4, 0.75)):
        c.add('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" opacity="0.55"/>' % (cx + dx, cy + dy, r * k, S.GREEN))


def gm_1(group):
    # Addition is typed from the last digit to the first (12.50 + 03.25 = 15.75: 5, 7, ., 5, 1);
    # division from the first. The screen shows the question and what is typed so far.
    q, typed, nxt = ("12.50 +03.25", "5.75", "1") if group == 1 else ("4.020 / 4", "1.00", "5")

    def draw(c, x, y, w, h):
        label_box(c, x + w / 2 - 70, y + 34, 200, 44, q, size=24)
        if group == 1:
            label_box(c, x + w / 2 + 110, y + 34, 130, 44, "_" + typed, fill="#e8f0ff", size=24, colour="#3264f0")
        else:
            label_box(c, x + w / 2 + 110, y + 34, 130, 44, typed + "_", fill="#e8f0ff", size=24, colour="#3264f0")
        spots = [(60, 120, "1", -10), (140, 200, "7", 15), (230, 130, "3", 5), (320, 205, "0", -20),
                 (400, 120, ".", 10), (310, 110, "9", -5), (90, 210, "5", 20), (420, 205, "4", 0)]
        for sx, sy, d, rot in spots:
            robot(c, x + sx, y + sy, d, lit=(d == nxt), rot=rot)
            if d == nxt:
                hand(c, x + sx + 6, y + sy + 20, size=52)
    return draw


def gm_2(c, x, y, w, h):
    gas(c, x + 120, y + 90, 40)
    gas(c, x + 280, y + 160, 46)
    gas(c, x + 200, y + 210, 30)
    meter(c, x + w - 60, y + 40, 30, h - 80, 0.6, S.GREEN, vertical=True)
    arrow(c, x + w - 100, y + 70, x + w - 100, y + 150, S.YELLOW, width=5)
    mark(c, x + w - 130, y + 110, True, size=34)
    words(c, x + 180, y + 36, "right answer: less gas", 20, fill=S.WHITE, stroke=S.INK)


def gm_3(c, x, y, w, h):
    c.add(E.place("wastebasket", x + w / 2, y + h / 2, 90))
    c.add('<circle cx="%.1f" cy="%.1f" r="60" fill="none" stroke="%s" stroke-width="6" opacity="0.7"/>' % (
        x + w / 2, y + h / 2, S.YELLOW))
    arrow(c, x + 40, y + h / 2 + 40, x + w / 2 - 70, y + h / 2 + 10, S.SKY, bend=-0.2, width=4)
    hand(c, x + w / 2 + 10, y + h / 2 + 20, size=58)
    burst(c, x + w - 80, y + 70, "x2", S.YELLOW, size=28, r=40)
    c.add(E.place("stopwatch", x + 60, y + 60, 52))
    words(c, x + 60, y + 104, "180 s", 18, fill=S.WHITE, stroke=S.INK)


for g in (1, 4):
    pages(7, g, False, [
        (("Tap the number robots to type the sum from its last digit to its first. The dot robot types the point."
          if g == 1 else "Tap the number robots to type the answer, digit by digit. The dot robot types the point."),
         gm_1(g)),
        ("Your answer is checked when it is long enough. Right answers clear the gas and lower the "
         "toxic meter; wrong ones raise it.", gm_2),
        ("Catch the floating bin: your next right answer counts double! Keep going for 180 seconds "
         "before the meter fills up.", gm_3),
    ])


# ---------------------------------------------------------------- 8 Zurira Zurazad (multiplication, portrait)

def star_map(c, x, y, w, h, upto=20):
    pts = []
    for k in range(8):
        t = k / 7
        pts.append((x + w / 2 + (w * 0.3) * (1 if k % 2 else -1) * (0.6 + 0.4 * t), y + h - 30 - t * (h - 70)))
    d = "M %.1f %.1f " % pts[0] + " ".join("L %.1f %.1f" % p for p in pts[1:])
    c.add('<path d="%s" fill="none" stroke="white" stroke-width="3" stroke-dasharray="6 8" opacity="0.8"/>' % d)
    for i, (px, py) in enumerate(pts):
        c.add('<circle cx="%.1f" cy="%.1f" r="9" fill="%s" stroke="%s" stroke-width="3"/>' % (
            px, py, S.GREEN, S.INK))
    return pts


def sr_1(c, x, y, w, h):
    pts = star_map(c, x, y, w, h)
    c.add(E.place("rocket", pts[0][0], pts[0][1] - 10, 50, rotate=-45))
    c.add(E.place("flying-saucer", pts[0][0] + 110, pts[0][1] - 10, 50))
    arrow(c, pts[0][0] + 110, pts[0][1] - 40, x + w - 60, y + 80, S.PINK, bend=0.25, width=4)
    c.add(E.place("ringed-planet", pts[-1][0], pts[-1][1] - 14, 60))
    c.add(E.place("person-raising-hand", pts[-1][0] + 54, pts[-1][1] - 8, 44))


def sr_options(c, x, y, w, values, right=None):
    bw = (w - 40) / 4
    for i, v in enumerate(values):
        pill(c, x + 20 + bw / 2 + i * bw, y, bw - 10, 44, v, S.GREEN if i == right else S.YELLOW, size=20)


def sr_2(c, x, y, w, h):
    pts = star_map(c, x, y, w, h)
    # The question stands beside the next checkpoint; the four answers wait along the top,
    # one right and three near misses (some above, one below), as the game makes them.
    cx, cy = pts[3]
    c.add('<circle cx="%.1f" cy="%.1f" r="16" fill="%s" opacity="0.4"/>' % (cx, cy, S.GREEN))
    label_box(c, cx - 50, cy + 44, 84, 40, "2.5", size=24)
    label_box(c, cx + 50, cy + 44, 84, 40, "3", size=24)
    c.add('<circle cx="%.1f" cy="%.1f" r="15" fill="%s" stroke="%s" stroke-width="3"/>' % (cx, cy + 44, S.YELLOW, S.INK))
    c.add('<path d="M %.1f %.1f l 12 12 M %.1f %.1f l -12 12" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % (
        cx - 6, cy + 38, cx + 6, cy + 38, S.INK))
    sr_options(c, x, y + 30, w, ("8.75", "10.00", "7.50", "5.50"), right=2)
    hand(c, x + 20 + (w - 40) * 5 / 8, y + 38, size=54)


def sr_3(c, x, y, w, h):
    pts = star_map(c, x, y, w, h)
    c.add('<circle cx="%.1f" cy="%.1f" r="22" fill="%s" opacity="0.55"/>' % (pts[3][0], pts[3][1], S.YELLOW))
    c.add(E.place("rocket", pts[2][0], pts[2][1] - 10, 50, rotate=-45))
    arrow(c, pts[2][0], pts[2][1] - 30, pts[3][0], pts[3][1] + 20, S.YELLOW, width=5)
    words(c, pts[3][0] + (70 if pts[3][0] < x + w / 2 else -70), pts[3][1], "boost!", 22, fill=S.YELLOW, stroke=S.INK)
    words(c, x + 90, y + h - 36, "right: fast", 20, fill=S.GREEN, stroke=S.INK)
    words(c, x + w - 90, y + h - 36, "wrong: slow", 20, fill=S.PINK, stroke=S.INK)


def sr_4(c, x, y, w, h):
    pts = star_map(c, x, y, w, h)
    c.add(E.place("ringed-planet", pts[-1][0], pts[-1][1] - 14, 60))
    c.add(E.place("rocket", pts[-2][0], pts[-2][1] - 10, 50, rotate=-45))
    c.add(E.place("flying-saucer", x + w - 70, y + h * 0.55, 46))
    c.add(E.place("trophy", x + 70, y + 60, 56))
    label_box(c, x + w / 2, y + h - 30, 180, 40, "20 checkpoints", size=20)


pages(8, 3, True, [
    ("Your team's rocket races the alien ship across the stars to reach you.", sr_1),
    ("Each checkpoint asks a times question. Tap the right answer of the four.", sr_2),
    ("Right answers make fast hops, wrong ones slow hops. A glowing checkpoint is a boost: "
     "a right answer there is fastest of all!", sr_3),
    ("Reach the 20th checkpoint before the alien ship gets there to win!", sr_4),
])
