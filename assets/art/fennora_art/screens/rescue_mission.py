"""Zurira Zurazad (game 8): the star map the rescue ship races the alien ship across, the two
ships and their animations, the checkpoints and their boost glow, the question and option
buttons, drawn for the 600 × 1024 portrait layer (y down in the pictures, y up in the layer).

The background is also the game menu's backdrop. It marks the rescue ship's route through the
20 checkpoints as a faint dotted trail and the alien's course as a faint red one, both ending
at the stranded astronaut's moon at the top, so a child sees the race before it starts.

Sizes: background 600 × 1024; rescue ship and its frames 64 × 84 (nose up: the game turns it
to its heading); alien ship and its frames 84 × 84 (nose up); checkpoint and its glow frames
60 × 60, the empty base sprites 60 × 60 (the game places the question boxes by that width);
question and option buttons 96 × 52; times sign 32 × 32; pause button 64 × 64.
"""
import math

from .. import emoji as E
from .. import style as S
from ..catalog import add, add_sheet

SR = "SR_Graphics/SR_Images/"
AN = "SR_Graphics/SR_Animations/"
W, H = 600, 1024

CHECKPOINTS = [(354, 48), (506, 120), (429, 250), (255, 225), (44, 321), (194, 350), (317, 331), (442, 360),
               (318, 490), (191, 503), (80, 567), (186, 633), (387, 578), (483, 639), (435, 742), (327, 798),
               (129, 773), (36, 827), (119, 895), (240, 903)]
WAYPOINTS = [(301, 29), (434, 77), (528, 213), (346, 239), (106, 223), (113, 366), (268, 331), (403, 339),
             (470, 432), (259, 510), (123, 507), (129, 633), (281, 592), (469, 598), (480, 706), (397, 784),
             (219, 791), (67, 784), (45, 864), (207, 890)]
ALIEN = [((144, 30), (172, 90), (214, 127)), ((214, 127), (343, 240), (302, 399)),
         ((302, 399), (249, 554), (286, 666)), ((286, 666), (348, 780), (314, 887))]


def flip(p):
    return p[0], H - p[1]


def bezier_path(legs):
    """The legs (start, bend, end) as the game flies them, in picture points."""
    d = ""
    for s, b, e in legs:
        c2 = (2 * b[0] - (s[0] + e[0]) / 2, 2 * b[1] - (s[1] + e[1]) / 2)
        (sx, sy), (cx, cy), (ex, ey) = flip(s), flip(c2), flip(e)
        if not d:
            d = "M %.1f %.1f " % (sx, sy)
        d += "C %.1f %.1f %.1f %.1f %.1f %.1f " % (sx, sy, cx, cy, ex, ey)
    return d


# ---------------------------------------------------------------- background

def star_map(c):
    S.space_sky(c, 118, top="#0f1446", bottom="#2b2370", stars=260)
    S.planet(c, 500, 520, 46, S.PINK, ring=True, seed=3)
    S.planet(c, 70, 700, 30, S.TEAL, seed=6)
    S.planet(c, 540, 930, 24, S.ORANGE, seed=7)
    # the moon at the top where the astronaut waits
    c.add('<ellipse cx="300" cy="-120" rx="420" ry="230" fill="%s" stroke="%s" stroke-width="4"/>' % (
        c.radial([(0, "#d9dcf2", 1), (1, "#8f93c0", 1)]), S.INK))
    for x, y, r in ((120, 40, 16), (260, 70, 10), (430, 52, 20), (540, 28, 12)):
        c.add('<ellipse cx="%d" cy="%d" rx="%d" ry="%.1f" fill="#7d80ad" opacity="0.6"/>' % (x, y, r, r * 0.5))
    c.add(E.place("astronaut", 556, 150, 46))
    S.text(c, 556, 188, "SOS", 16, fill=S.YELLOW)
    # the alien's course, faint red dashes, and the ship's route, faint dotted
    c.add('<path d="%s" fill="none" stroke="%s" stroke-width="4" stroke-dasharray="4 14" stroke-linecap="round" '
          'opacity="0.35"/>' % (bezier_path(ALIEN), S.PINK))
    legs, start = [], (239, 24)
    for w, e in zip(WAYPOINTS, CHECKPOINTS):
        legs.append((start, w, e))
        start = e
    c.add('<path d="%s" fill="none" stroke="white" stroke-width="3" stroke-dasharray="1 11" stroke-linecap="round" '
          'opacity="0.45"/>' % bezier_path(legs))
    for i, p in enumerate(CHECKPOINTS):
        x, y = flip(p)
        c.add('<circle cx="%.1f" cy="%.1f" r="7" fill="none" stroke="white" stroke-width="2" opacity="0.35"/>' % (x, y))
    # the launch pad at the bottom
    c.add('<path d="M 150 1024 Q 240 985 330 1024 Z" fill="#4b4f80" stroke="%s" stroke-width="3"/>' % S.INK)


# ---------------------------------------------------------------- rescue ship

def flame(c, cx, top, length, width, colours=("#fff6a8", S.ORANGE, S.RED)):
    outer, mid, inner = colours[2], colours[1], colours[0]
    for col, f in ((outer, 1.0), (mid, 0.72), (inner, 0.42)):
        c.add('<path d="M %.1f %.1f Q %.1f %.1f %.1f %.1f Q %.1f %.1f %.1f %.1f Z" fill="%s"/>' % (
            cx - width * f / 2, top, cx - width * f / 3, top + length * f * 0.7, cx, top + length * f,
            cx + width * f / 3, top + length * f * 0.7, cx + width * f / 2, top, col))


def rocket(c, body=S.WHITE, trim=S.SKY, tilt=0.0, ox=0.0):
    g = '<g transform="translate(%.1f 0) rotate(%.1f 32 40)">' % (ox, tilt)
    c.add(g)
    # fins
    c.add('<path d="M 18 44 L 6 62 L 20 60 Z M 46 44 L 58 62 L 44 60 Z" fill="%s" stroke="%s" stroke-width="2.5" '
          'stroke-linejoin="round"/>' % (S.RED, S.INK))
    # body
    c.add('<path d="M 32 4 C 48 16 48 44 44 60 L 20 60 C 16 44 16 16 32 4 Z" fill="%s" stroke="%s" stroke-width="3"/>'
          % (c.linear([(0, body), (1, S.shade(body, 0.85))], x2=1, y2=0), S.INK))
    c.add('<path d="M 32 4 C 38 9 41 14 43 20 L 21 20 C 23 14 26 9 32 4 Z" fill="%s" stroke="%s" stroke-width="2"/>' % (
        S.RED, S.INK))
    c.add('<circle cx="32" cy="32" r="8" fill="%s" stroke="%s" stroke-width="3"/>' % (trim, S.INK))
    c.add('<circle cx="29.5" cy="29.5" r="2.5" fill="white" opacity="0.8"/>')
    c.add('<rect x="22" y="58" width="20" height="6" rx="2" fill="%s" stroke="%s" stroke-width="2"/>' % (S.GREY, S.INK))
    c.add('</g>')


def ship_still(c):
    rocket(c)


def ship_idle(i):
    def draw(c):
        flame(c, 32, 63, 10 + (0, 3, 5, 3, 1)[i - 1], 14)
        rocket(c)
    return draw


def ship_right(i):
    def draw(c):
        flame(c, 32, 63, 14 + 3 * ((i - 1) % 3), 16)
        rocket(c)
        for k, (x, y) in enumerate(((8, 14), (56, 22), (10, 46), (55, 50))):
            if (k + i) % 2 == 0:
                S.sparkle(c, x, y, 6, "#b6ff9e")
    return draw


def ship_wrong(i):
    def draw(c):
        flame(c, 32, 63, 5 + (i % 2) * 2, 10, ("#ffe0b0", "#d99a6a", "#8f6a5a"))
        tilt = (-7, 0, 7, 0)[i - 1]
        rocket(c, body="#e7e2f0", tilt=tilt)
        for k in range(3):
            x, y = (12, 70, 52)[k], (68 + i * 2 - k * 5) % 84
            c.add('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#9a98b5" stroke="%s" stroke-width="1.5" opacity="0.8"/>' % (
                x, y, 5 + k, S.INK))
        c.add(E.place("dizzy", 52, 10, 18))
    return draw


def ship_boost(i):
    def draw(c):
        flame(c, 32, 63, 18 + 2 * (i % 2), 20, ("#ffffff", S.SKY, S.VIOLET))
        for k, x in enumerate((6, 14, 50, 58)):
            top = 8 + ((i + k) % 4) * 8
            c.add('<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="%s" stroke-width="3" stroke-linecap="round" '
                  'opacity="0.8"/>' % (x, top, x, top + 22, S.YELLOW))
        rocket(c, trim=S.YELLOW)
    return draw


# ---------------------------------------------------------------- alien ship

def saucer(c, lights_on):
    c.add('<ellipse cx="42" cy="50" rx="38" ry="20" fill="%s" stroke="%s" stroke-width="3"/>' % (
        c.linear([(0, "#b58cff"), (1, S.VIOLET)]), S.INK))
    c.add('<path d="M 22 44 Q 42 0 62 44 Z" fill="%s" stroke="%s" stroke-width="3" opacity="0.95"/>' % (
        c.radial([(0, "#e9fbff", 1), (1, "#8fe3ff", 1)]), S.INK))
    c.add(E.place("alien", 42, 33, 26))
    for k, x in enumerate((12, 27, 42, 57, 72)):
        on = (k + lights_on) % 2 == 0
        c.add('<circle cx="%d" cy="%d" r="4.5" fill="%s" stroke="%s" stroke-width="1.5"/>' % (
            x, 55 if k in (0, 4) else 60, S.YELLOW if on else "#6b4ca0", S.INK))
    # a pointed nose so its heading reads
    c.add('<path d="M 36 12 L 42 2 L 48 12 Z" fill="%s" stroke="%s" stroke-width="2"/>' % (S.GREEN, S.INK))


def alien_still(c):
    saucer(c, 0)


def alien_frame(i):
    def draw(c):
        saucer(c, i)
    return draw


# ---------------------------------------------------------------- checkpoints and buttons

def checkpoint(c):
    c.add('<circle cx="30" cy="30" r="17" fill="%s" opacity="0.3"/>' % S.GREEN)
    c.add('<circle cx="30" cy="30" r="12" fill="%s" stroke="%s" stroke-width="3"/>' % (
        c.radial([(0, "#c8ffb8", 1), (1, S.GREEN, 1)]), S.INK))
    c.add('<circle cx="30" cy="30" r="5" fill="white" opacity="0.8"/>')


def glow_frame(i):
    def draw(c):
        t = (0.0, 0.5, 1.0, 0.5, 0.2)[i - 1]
        r = 18 + 10 * t
        c.add('<circle cx="30" cy="30" r="%.1f" fill="%s" opacity="%.2f"/>' % (r, S.YELLOW, 0.35 + 0.3 * t))
        c.add('<polygon points="%s" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>' % (
            S.star_shape(30, 30, 17 + 3 * t, 8, points=5, rot=i * 8), "#ffe27a", S.INK))
        c.add('<circle cx="30" cy="30" r="5" fill="white" opacity="0.9"/>')
        S.sparkle(c, 30 + 16 * math.cos(i * 1.3), 30 + 16 * math.sin(i * 1.3), 5)
    return draw


def empty(c):
    pass


def button(on):
    def draw(c):
        S.plain_bar(c, S.SKY if on else S.VIOLET, x=2, y=2, w=92, h=48, r=18, pressed=on)
    return draw


def times_sign(c):
    c.add('<circle cx="16" cy="16" r="14" fill="%s" stroke="%s" stroke-width="3"/>' % (S.YELLOW, S.INK))
    c.add('<path d="M 10 10 L 22 22 M 22 10 L 10 22" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % S.INK)


def pause_button(pressed):
    def glyph(cx, cy, r):
        for dx in (-0.32, 0.12):
            glyph.canvas.add('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="3" fill="white" stroke="%s" '
                             'stroke-width="2.5"/>' % (cx + dx * r, cy - r * 0.42, r * 0.2, r * 0.84, S.INK))

    def draw(c):
        glyph.canvas = c
        S.round_button(c, S.TEAL, pressed, glyph)
    return draw


add(SR + "SR_bgEmpty.png", W, H, star_map)
add(SR + "SR_EmptySprite.png", 60, 60, empty)
add(SR + "SR_playerShip.png", 64, 84, ship_still)
add(SR + "SR_alienShip.png", 84, 84, alien_still)
add(SR + "SR_checkPointGreen.png", 60, 60, checkpoint)
add(SR + "SR_buttonOff.png", 96, 52, button(False))
add(SR + "SR_buttonOn.png", 96, 52, button(True))
add(SR + "SR_sign_mult.png", 32, 32, times_sign)
add(SR + "SR_pause_normal.png", 64, 64, pause_button(False))
add(SR + "SR_pause_active.png", 64, 64, pause_button(True))

SHIP = AN + "SR_EarthSpaceship/"
add_sheet(SHIP + "animationIdle/SpaceshipIdle.plist", "SpaceshipIdle.png",
          [("SpaceshipIdle_0%d.png" % i, 64, 84, ship_idle(i)) for i in range(1, 6)], 5)
add_sheet(SHIP + "animationWrong/SpaceWrong.plist", "SpaceWrong.png",
          [("wrong_0%d.png" % i, 64, 84, ship_wrong(i)) for i in range(1, 5)], 4)
add_sheet(SHIP + "animationRight/SpaceRight.plist", "SpaceRight.png",
          [("right_0%d.png" % i, 64, 84, ship_right(i)) for i in range(1, 6)], 5)
add_sheet(SHIP + "animationBoost/SpaceshipBoost.plist", "SpaceshipBoost.png",
          [("boost_0%d.png" % i, 64, 84, ship_boost(i)) for i in range(1, 5)], 4)
add_sheet(AN + "SR_SpecialQuestion/SpecialQuestion_anim.plist", "SpecialQuestion_anim.png",
          [("Light_glow_0%d.png" % i, 60, 60, glow_frame(i)) for i in range(1, 6)], 5)
add_sheet(AN + "SR_AlienSpaceship/Alien_SpaceShip_Idle.plist", "Alien_SpaceShip_Idle.png",
          [("Alien_Spaceship_0%d.png" % i, 84, 84, alien_frame(i)) for i in range(1, 5)], 4)
