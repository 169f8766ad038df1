"""Zidevar Uvuva (game 4): the wall's sky, its bricks, the bomb and clock icons, the blasts
and the dust, drawn for the 600 × 1024 portrait layer (y down in the pictures, y up in the
layer).

The wall stands on the bottom edge, five bricks to a row and 80 points a row; the ninth row's
top is the wall's limit (layer y 720, picture y 304), marked on the sky with a dashed red line
and a warning sign: a tenth row standing ends the round. The top 64 points hold the pause
button and the score on a bar (600 × 64) that new rows come in from behind.

Sizes: background 600 × 1024; bricks (normal, chosen, target) 120 × 80, the size the game
lays its rows out by; bomb and clock icons and their frames 56 × 56 (they ride the target
brick's top left corner); blasts 150 × 150, ten frames each; dust 150 × 110, ten frames;
pause button 64 × 64.
"""
import math

from .. import emoji as E
from .. import style as S
from ..catalog import add, add_sheet

BTW = "BreakTheWall/"
W, H = 600, 1024
BRICK_W, BRICK_H = 120, 80
LIMIT_Y = H - 9 * BRICK_H  # picture y of the wall's limit

TERRACOTTA = "#e8743b"
BRICK_FACE = "#f6b07a"
CHOSEN_FACE = "#a8f07a"


# ---------------------------------------------------------------- background

def sky(c):
    S.space_sky(c, 104, top="#1d2766", bottom="#5a44a8", stars=170)
    S.planet(c, 480, 190, 70, S.PINK, ring=True, seed=4)
    S.planet(c, 90, 430, 34, S.TEAL, seed=5)
    c.add(E.place("alien", 150, 170, 64, rotate=-12))
    # the wall's limit
    c.add('<rect x="0" y="%d" width="600" height="10" fill="%s" opacity="0.25"/>' % (LIMIT_Y - 5, S.RED))
    c.add('<line x1="0" y1="%d" x2="600" y2="%d" stroke="%s" stroke-width="4" stroke-dasharray="18 12"/>' % (
        LIMIT_Y, LIMIT_Y, S.RED))
    c.add('<path d="M 560 %d l 22 38 h -44 z" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (
        LIMIT_Y - 52, S.YELLOW, S.INK))
    S.text(c, 560, LIMIT_Y - 24, "!", 26, fill=S.INK, stroke=None)
    # faint guide of where the rows stand
    for k in range(1, 9):
        y = H - k * BRICK_H
        c.add('<line x1="0" y1="%d" x2="600" y2="%d" stroke="white" stroke-width="1" opacity="0.08"/>' % (y, y))
    # the ground the wall stands on shows only at the very bottom edge
    c.add('<rect y="%d" width="600" height="6" fill="%s"/>' % (H - 6, "#5b5f8a"))


def score_bar(c):
    """The bar along the top that new rows come in from behind: the pause button sits at its
    left end and the game writes the score beside it."""
    fill = c.linear([(0, S.shade(S.NAVY, 1.3)), (1, S.NAVY)])
    c.add('<rect width="600" height="64" fill="%s"/>' % fill)
    c.add('<rect y="58" width="600" height="6" fill="%s"/>' % S.INK)
    for x in range(80, 600, 48):
        c.add('<rect x="%d" y="50" width="30" height="6" rx="2" fill="%s"/>' % (x, S.YELLOW))
    c.add('<rect x="76" y="10" width="190" height="40" rx="12" fill="%s" stroke="%s" stroke-width="2" opacity="0.9"/>' % (
        S.shade(S.SPACE, 0.8), S.shade(S.VIOLET, 1.2)))


# ---------------------------------------------------------------- bricks

def brick_shape(c, face, rim, glow=None):
    if glow:
        c.add('<rect x="2" y="2" width="116" height="76" rx="12" fill="none" stroke="%s" stroke-width="6" opacity="0.9"/>'
              % glow)
    c.add('<rect x="4" y="4" width="112" height="72" rx="10" fill="%s" stroke="%s" stroke-width="4"/>' % (rim, S.INK))
    fill = c.linear([(0, S.shade(face, 1.12)), (0.55, face), (1, S.shade(face, 0.9))])
    c.add('<rect x="11" y="10" width="98" height="58" rx="7" fill="%s"/>' % fill)
    # mortar marks at the rim and a highlight along the top
    for x in (30, 90):
        c.add('<line x1="%d" y1="5" x2="%d" y2="10" stroke="%s" stroke-width="3" opacity="0.55"/>' % (x, x, S.INK))
        c.add('<line x1="%d" y1="68" x2="%d" y2="75" stroke="%s" stroke-width="3" opacity="0.55"/>' % (x, x, S.INK))
    c.add('<rect x="17" y="13" width="86" height="9" rx="4" fill="white" opacity="0.4"/>')


def brick_normal(c):
    brick_shape(c, BRICK_FACE, TERRACOTTA)


def brick_selected(c):
    brick_shape(c, CHOSEN_FACE, S.GREEN, glow="#fff6a8")
    for x, y in ((16, 16), (104, 64)):
        S.sparkle(c, x, y, 7)


def brick_target(c):
    """Gold, with a double rim, so the target stands out; its face is kept clear for a
    five-character number at size 35."""
    brick_shape(c, "#ffe27a", S.GOLD)
    c.add('<rect x="8" y="7" width="104" height="66" rx="9" fill="none" stroke="%s" stroke-width="2" opacity="0.6"/>'
          % S.ORANGE)


# ---------------------------------------------------------------- bomb and clock

def halo(c):
    """A soft light behind an icon, so a dark bomb still shows on the night sky."""
    c.add('<circle cx="28" cy="29" r="27" fill="%s"/>' % c.radial([(0, "#fff6a8", 0.85), (1, "#fff6a8", 0)]))


def bomb_frame(i):
    def draw(c):
        halo(c)
        wobble = (-6, -3, 0, 3, 6, 3, 0)[(i - 1) % 7]
        c.add(E.place("bomb", 28, 30, 48, rotate=wobble))
        r = (5, 8, 11, 8, 6, 10, 12)[(i - 1) % 7]
        S.sparkle(c, 44, 11, r, "#fff6a8")
    return draw


def clock_frame(i):
    def draw(c):
        halo(c)
        swing = 10 * math.sin(2 * math.pi * (i - 1) / 8)
        c.add(E.place("alarm-clock", 28, 29, 48, rotate=swing))
        if i % 2:
            for dx in (-1, 1):
                c.add('<path d="M %.1f 8 q %.1f -4 %.1f -8" fill="none" stroke="%s" stroke-width="3" '
                      'stroke-linecap="round"/>' % (28 + dx * 20, dx * 4, dx * 6, S.YELLOW))
    return draw


# ---------------------------------------------------------------- blasts and dust

def blast_frame(colour, i, n=10):
    """A burst that flashes and spreads out, fading over its ten frames."""
    def draw(c):
        t = (i - 1) / (n - 1)
        cx = cy = 75
        fade = max(0.0, 1.0 - t * 0.95)
        r_out = 26 + 46 * t
        c.add('<polygon points="%s" fill="%s" stroke="%s" stroke-width="3" opacity="%.2f"/>' % (
            S.star_shape(cx, cy, r_out, r_out * 0.55, points=9, rot=t * 20), colour, S.INK, fade))
        c.add('<polygon points="%s" fill="%s" opacity="%.2f"/>' % (
            S.star_shape(cx, cy, r_out * 0.62, r_out * 0.35, points=9, rot=t * 20 + 20), "#fff6a8", fade))
        for k in range(8):
            a = 2 * math.pi * k / 8 + 0.3
            d = 20 + 50 * t
            c.add('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" stroke="%s" stroke-width="2" opacity="%.2f"/>' % (
                cx + d * math.cos(a), cy + d * math.sin(a), max(2.0, 8 - 5 * t), S.shade(colour, 1.2), S.INK, fade))
        if t < 0.5:
            S.sparkle(c, cx, cy, 18 * (1 - t), "white")
    return draw


def dust_frame(i, n=10):
    def draw(c):
        t = (i - 1) / (n - 1)
        fade = max(0.0, 0.95 - t * 0.9)
        for k, (x, y, r) in enumerate(((30, 80, 18), (60, 70, 24), (92, 74, 22), (120, 82, 17), (75, 88, 20))):
            rise = 26 * t * (1 + 0.2 * (k % 2))
            spread = (x - 75) * 0.35 * t
            c.add('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" stroke="%s" stroke-width="2" opacity="%.2f"/>' % (
                x + spread, y - rise, r * (0.7 + 0.6 * t), "#c9b8a6", S.shade("#c9b8a6", 0.6), fade))
    return draw


def pause_button(pressed):
    def glyph(cx, cy, r):
        for dx in (-0.32, 0.12):
            glyph.canvas.add('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="3" fill="white" stroke="%s" '
                             'stroke-width="2.5"/>' % (cx + dx * r, cy - r * 0.42, r * 0.2, r * 0.84, S.INK))

    def draw(c):
        glyph.canvas = c
        S.round_button(c, S.ORANGE, pressed, glyph)
    return draw


add(BTW + "BTW_Breakthewall_bg.png", W, H, sky)
add(BTW + "BTW_score_bar.png", W, 64, score_bar)
add(BTW + "BTW_BreakTheWall_Brick_Normal.png", BRICK_W, BRICK_H, brick_normal)
add(BTW + "BTW_BreakTheWall_Brick_Selected.png", BRICK_W, BRICK_H, brick_selected)
add(BTW + "BTW_breakthewall_brick.png", BRICK_W, BRICK_H, brick_target)
add(BTW + "BTW_pause_normal.png", 64, 64, pause_button(False))
add(BTW + "BTW_pause_active.png", 64, 64, pause_button(True))

# Each icon's own picture is its first frame; the sheets' names keep their own case of
# "special" ("BTW_Bomb_special", "BTW_Time_Special"), as the game names them.
add(BTW + "BTW_Bomb.png", 56, 56, bomb_frame(1))
add(BTW + "BTW_Time.png", 56, 56, clock_frame(1))
add_sheet(BTW + "BTW_Bomb_special.plist", "BTW_Bomb_special.png",
          [("BTW_Bomb_special%d.png" % i, 56, 56, bomb_frame(i)) for i in range(1, 8)], 7)
add_sheet(BTW + "BTW_Time_Special.plist", "BTW_Time_Special.png",
          [("BTW_Time_Special%d.png" % i, 56, 56, clock_frame(i)) for i in range(1, 9)], 8)

add(BTW + "Blast_pink.png", 150, 150, blast_frame(S.PINK, 1))
add(BTW + "Blast_blue.png", 150, 150, blast_frame(S.SKY, 1))
add(BTW + "Dust.png", 150, 110, dust_frame(1))
add_sheet(BTW + "BTW_BlastPink.plist", "BTW_BlastPink.png",
          [("BTW_BlastPink%d.png" % i, 150, 150, blast_frame(S.PINK, i)) for i in range(1, 11)], 5)
add_sheet(BTW + "BTW_BlastBlue.plist", "BTW_BlastBlue.png",
          [("BTW_BlastBlue%d.png" % i, 150, 150, blast_frame(S.SKY, i)) for i in range(1, 11)], 5)
add_sheet(BTW + "BTW_DustAnim.plist", "BTW_DustAnim.png",
          [("BTW_Dust%d.png" % i, 150, 110, dust_frame(i)) for i in range(1, 11)], 5)
