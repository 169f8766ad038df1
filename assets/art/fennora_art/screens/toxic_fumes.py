"""Doded Eroza (game 7): the junk planet seen through the cockpit window, the eleven number
robots, the floating bin, smoke and gas, the toxic meter and the dashboard's pieces.

The background and the cockpit use the screen's own coordinates (1024 × 600, drawn at the
centre). The cockpit is a window frame: its dashboard covers the screen below y 175 and the
question console in the middle (x 355..640) rises to y 252, the part the robots keep out of;
in it the question screen (x 400..620, y 70..200) where the labels stand, the slot of the
time bar (right end at x 719, y 55), the clear key's well at (688, 141), the flash lamp's
ring at (883, 113) and the toxic meter's holder at x 926. The top-left corner holds the
score plate (100, 530) and the pause button (30, 560).

Robots (GB_0..GB_10, 84 × 96): a friendly can robot each in its own colour, the character it
types big and dark on a round white face, so a child reads it at a glance at any turn: the 6
and the 9 are underlined (as on a die) so a turned 6 is never read as 9, and the point robot
wears one big dot. Sizes: bin 96 × 104, smoke 1024 × 600, gas puff 64 × 64, glass bar
60 × 300 and fill 48 × 296 (drawn at 0.6 wide), time bar 420 × 22, power-up glow 240 × 150,
clear key 104 × 52, flashes 72 × 72, pause button 52 × 52.
"""
import math

from .. import emoji as E
from .. import style as S
from ..catalog import add, add_data

GB = "GarbageMenace/"
W, H = 1024, 600
ROBOT_W, ROBOT_H = 84, 96
ROBOT_COLOURS = [S.RED, S.ORANGE, S.YELLOW, S.GREEN, S.TEAL, S.SKY, S.VIOLET, S.PINK,
                 "#9b6bff", "#ff9f1c", "#b9c3d6"]
TOXIC = "#7ee04a"
DASH = "#5a5f8f"
DASH_DARK = "#3c4070"
SCREEN = (400, 70, 620, 200)  # left, bottom, right, top
CONSOLE = (355, 640, 252)
DASH_TOP = 175


def sy(y):
    """Screen y (up) to picture y (down)."""
    return H - y


# ---------------------------------------------------------------- background

def junk_planet(c):
    """Outside the window: a smoggy violet sky over hills of rubbish, with a factory puffing."""
    c.add('<rect width="1024" height="600" fill="%s"/>' % c.linear([(0, "#1b1846"), (0.45, "#4a3a96"), (1, "#9a7cc8")]))
    rnd = __import__("random").Random(707)
    for _ in range(90):
        x, y, r = rnd.uniform(0, 1024), rnd.uniform(0, 300), rnd.choice((1, 1.3, 1.8))
        c.add('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="white" opacity="%.2f"/>' % (x, y, r, rnd.uniform(0.4, 0.9)))
    S.planet(c, 800, 110, 46, S.ORANGE, ring=True, seed=7)
    # a sickly green haze low over the land
    c.add('<rect y="200" width="1024" height="260" fill="%s"/>' % c.linear([(0, TOXIC, 0.0), (1, TOXIC, 0.3)]))
    # far hills of rubbish
    c.add('<path d="M 0 330 Q 120 270 250 320 T 520 300 T 780 310 T 1024 290 V 600 H 0 Z" fill="#6f5a8f" stroke="%s" stroke-width="4"/>' % S.INK)
    # the factory with its chimneys, puffing green
    c.add('<rect x="600" y="220" width="150" height="100" rx="6" fill="#8a7fb0" stroke="%s" stroke-width="4"/>' % S.INK)
    for x in (620, 670, 720):
        c.add('<rect x="%d" y="160" width="22" height="70" fill="#a89cc8" stroke="%s" stroke-width="3"/>' % (x, S.INK))
        c.add('<circle cx="%d" cy="146" r="16" fill="%s" opacity="0.7"/>' % (x + 11, TOXIC))
        c.add('<circle cx="%d" cy="122" r="12" fill="%s" opacity="0.5"/>' % (x + 22, TOXIC))
    for k in range(4):
        c.add('<rect x="%d" y="250" width="18" height="20" fill="#fff6b8"/>' % (615 + k * 34))
    # near piles of junk, just above the dashboard
    c.add('<path d="M 0 400 Q 160 330 330 390 Q 470 340 620 400 Q 800 350 1024 390 V 600 H 0 Z" fill="#8f7a62" stroke="%s" stroke-width="5"/>' % S.INK)
    for name, x, y, s, rot in (("wastebasket", 110, 370, 60, -15), ("package", 290, 380, 50, 10),
                               ("canned-food", 450, 372, 44, 30), ("old-key", 540, 395, 36, 0),
                               ("wastebasket", 900, 372, 54, 12), ("battery", 760, 385, 50, 70),
                               ("newspaper", 210, 400, 44, -20), ("bottle-with-popping-cork", 980, 410, 40, 40)):
        if E.exists(name):
            c.add(E.place(name, x, y, s, rotate=rot))
    # the dump goes on below (hidden by the dashboard in play, seen behind the menu screens)
    c.add('<path d="M 0 470 Q 200 430 420 465 Q 640 430 820 470 Q 930 450 1024 465 V 600 H 0 Z" fill="#7a6752" stroke="%s" stroke-width="4"/>' % S.INK)
    for name, x, y, s_, rot in (("teddy-bear", 80, 470, 56, -12), ("wheel", 250, 500, 64, 0), ("wastebasket", 420, 470, 58, 8),
                                ("banana", 560, 520, 46, 40), ("shopping-bags", 690, 480, 58, -6), ("light-bulb", 830, 520, 44, 30),
                                ("canned-food", 960, 490, 46, -20), ("soap", 150, 560, 40, 15), ("package", 360, 565, 48, -8),
                                ("newspaper", 610, 575, 44, 12), ("battery", 900, 575, 44, -60)):
        if E.exists(name):
            c.add(E.place(name, x, y, s_, rotate=rot))
    for x, y, r in ((120, 240, 60), (400, 200, 70), (930, 250, 55), (300, 520, 80), (760, 540, 90)):
        c.add('<circle cx="%d" cy="%d" r="%d" fill="%s"/>' % (x, y, r, c.radial([(0, TOXIC, 0.35), (1, TOXIC, 0)])))


# ---------------------------------------------------------------- cockpit

def _bolt(c, x, y):
    c.add('<circle cx="%.1f" cy="%.1f" r="5.5" fill="#d7daee" stroke="%s" stroke-width="2.5"/>' % (x, y, S.INK))


def cockpit(c):
    metal = c.linear([(0, S.shade(DASH, 1.3)), (0.5, DASH), (1, DASH_DARK)])
    # the window frame: thin top rail and side pillars with rounded inner corners
    frame = ("M 0 0 H 1024 V 600 H 0 Z "
             "M 22 22 Q 22 14 30 14 H 994 Q 1002 14 1002 22 V %d H 22 Z" % sy(DASH_TOP))
    c.add('<path d="%s" fill="%s" fill-rule="evenodd" stroke="%s" stroke-width="5"/>' % (frame, metal, S.INK))
    for x in (40, 984):
        for y in (40, 200, 360):
            _bolt(c, x, y)
    # the dashboard, with the question console rising in the middle
    left, right, top = CONSOLE
    dash = ("M 0 600 V {d} H {l0} Q {l} {d} {l} {d2} V {t2} Q {l} {t} {l2} {t} H {r2} Q {r} {t} {r} {t2} "
            "V {d2} Q {r} {d} {r0} {d} H 1024 V 600 Z").format(
        d=sy(DASH_TOP), l0=left - 18, l=left, d2=sy(DASH_TOP) - 18, t2=sy(top) + 24, t=sy(top),
        l2=left + 24, r2=right - 24, r=right, r0=right + 18)
    c.add('<path d="%s" fill="%s" transform="translate(0 -6)" opacity="0.5"/>' % (dash, S.INK))
    c.add('<path d="%s" fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % (
        dash, c.linear([(0, "#7d82b5"), (0.25, DASH), (1, DASH_DARK)]), S.INK))
    # a warning stripe along the dashboard's edge
    for x0, x1 in ((14, left - 24), (right + 24, 1010)):
        clip = c.clip('<rect x="%d" y="%d" width="%d" height="12" rx="5"/>' % (x0, sy(DASH_TOP) + 10, x1 - x0))
        c.add('<g clip-path="%s"><rect x="%d" y="%d" width="%d" height="12" fill="%s"/>' % (clip, x0, sy(DASH_TOP) + 10, x1 - x0, S.YELLOW))
        for x in range(x0 - 20, x1 + 20, 24):
            c.add('<polygon points="%d,%d %d,%d %d,%d %d,%d" fill="%s"/>' % (
                x, sy(DASH_TOP) + 22, x + 12, sy(DASH_TOP) + 22, x + 24, sy(DASH_TOP) + 10, x + 12, sy(DASH_TOP) + 10, S.INK))
        c.add('</g>')
    # the question screen
    l, b, r, t = SCREEN
    c.add('<rect x="%d" y="%d" width="%d" height="%d" rx="16" fill="#0b1d24" stroke="%s" stroke-width="5"/>' % (
        l - 8, sy(t) - 8, r - l + 16, t - b + 16, S.INK))
    c.add('<rect x="%d" y="%d" width="%d" height="%d" rx="12" fill="%s"/>' % (
        l, sy(t), r - l, t - b, c.linear([(0, "#fffdf4"), (1, "#e9f4e4")])))
    c.add('<rect x="%d" y="%d" width="%d" height="%d" rx="8" fill="white" opacity="0.6"/>' % (l + 8, sy(t) + 6, r - l - 16, 12))
    # the writing line under the typed answer
    c.add('<line x1="430" y1="%d" x2="560" y2="%d" stroke="%s" stroke-width="3" stroke-dasharray="8 6" opacity="0.5"/>' % (
        sy(72), sy(72), "#3264f0"))
    c.add(E.place("pencil", 590, sy(92), 34, rotate=10))
    # above the screen: a gas mask sign
    c.add('<rect x="470" y="%d" width="84" height="36" rx="10" fill="%s" stroke="%s" stroke-width="4"/>' % (sy(244), S.YELLOW, S.INK))
    S.text(c, 512, sy(226), "TYPE!", 22, fill=S.INK, stroke=None)
    for x in (378, 618):
        _bolt(c, x, sy(232))
    # the time bar's slot, a stopwatch at its left end
    c.add('<rect x="292" y="%d" width="432" height="30" rx="15" fill="#1d1a33" stroke="%s" stroke-width="4"/>' % (sy(55) - 15, S.INK))
    c.add(E.place("stopwatch", 272, sy(55), 34))
    # the clear key's well
    c.add('<rect x="630" y="%d" width="116" height="64" rx="18" fill="%s" stroke="%s" stroke-width="4"/>' % (sy(141) - 32, DASH_DARK, S.INK))
    # the flash lamp's ring
    c.add('<circle cx="883" cy="%d" r="44" fill="#1d1a33" stroke="%s" stroke-width="5"/>' % (sy(113), S.INK))
    c.add('<circle cx="883" cy="%d" r="36" fill="#2f2b4f"/>' % sy(113))
    # dials and switches on the left of the dashboard
    for x, v in ((90, 0.3), (190, 0.7)):
        c.add('<circle cx="%d" cy="%d" r="34" fill="%s" stroke="%s" stroke-width="4"/>' % (x, sy(100), S.CREAM, S.INK))
        a = math.pi * (1.2 - 1.4 * v)
        c.add('<line x1="%d" y1="%d" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="5" stroke-linecap="round"/>' % (
            x, sy(100), x + 24 * math.cos(a), sy(100) - 24 * math.sin(a), S.RED))
        c.add('<circle cx="%d" cy="%d" r="6" fill="%s"/>' % (x, sy(100), S.INK))
    for k, col in enumerate((S.GREEN, S.YELLOW, S.RED)):
        c.add('<circle cx="%d" cy="%d" r="10" fill="%s" stroke="%s" stroke-width="3"/>' % (70 + k * 40, sy(40), col, S.INK))
    c.add('<rect x="240" y="%d" width="26" height="50" rx="8" fill="%s" stroke="%s" stroke-width="3"/>' % (sy(130), S.GREY, S.INK))
    c.add('<circle cx="253" cy="%d" r="11" fill="%s" stroke="%s" stroke-width="3"/>' % (sy(134), S.RED, S.INK))
    # on the right: a vent and a few lamps
    for k in range(5):
        c.add('<rect x="770" y="%d" width="60" height="6" rx="3" fill="%s"/>' % (sy(150) + k * 11, DASH_DARK))
    for k, col in enumerate((S.SKY, S.PINK)):
        c.add('<circle cx="%d" cy="%d" r="9" fill="%s" stroke="%s" stroke-width="3"/>' % (960 + k * 0, sy(150 - k * 40), col, S.INK))
    # the toxic meter's holder on the right pillar
    c.add('<rect x="904" y="%d" width="44" height="20" rx="6" fill="%s" stroke="%s" stroke-width="3"/>' % (sy(190), DASH, S.INK))
    c.add(E.place("biohazard", 926, sy(505), 38))
    # the score plate and the pause button's seat in the top-left corner
    c.add('<rect x="6" y="%d" width="200" height="44" rx="14" fill="%s" stroke="%s" stroke-width="4"/>' % (sy(530) - 22, DASH_DARK, S.INK))
    c.add('<rect x="14" y="%d" width="184" height="36" rx="10" fill="%s" stroke="%s" stroke-width="2"/>' % (sy(530) - 18, S.CREAM, S.INK))
    c.add('<circle cx="30" cy="%d" r="30" fill="%s" stroke="%s" stroke-width="4"/>' % (sy(560), DASH_DARK, S.INK))


# ---------------------------------------------------------------- robots

def robot(index):
    colour = ROBOT_COLOURS[index]
    char = "." if index == 10 else str(index)

    def draw(c):
        cx = ROBOT_W / 2
        # antenna
        c.add('<line x1="%.1f" y1="14" x2="%.1f" y2="4" stroke="%s" stroke-width="3"/>' % (cx, cx, S.INK))
        c.add('<circle cx="%.1f" cy="6" r="5" fill="%s" stroke="%s" stroke-width="2"/>' % (cx, S.YELLOW, S.INK))
        # little arms and feet
        for side in (-1, 1):
            c.add('<path d="M %.1f 52 q %.1f 6 %.1f 18" fill="none" stroke="%s" stroke-width="5" stroke-linecap="round"/>' % (
                cx + side * 30, side * 10, side * 4, S.INK))
            c.add('<circle cx="%.1f" cy="72" r="5" fill="%s" stroke="%s" stroke-width="2"/>' % (cx + side * 35, colour, S.INK))
            c.add('<rect x="%.1f" y="86" width="16" height="8" rx="4" fill="%s" stroke="%s" stroke-width="2"/>' % (
                cx + side * 16 - 8, S.GREY, S.INK))
        # the can body with its lid
        body = c.linear([(0, S.shade(colour, 1.3)), (0.45, colour), (1, S.shade(colour, 0.72))], 0, 0, 1, 0)
        c.add('<rect x="12" y="14" width="60" height="76" rx="14" fill="%s" stroke="%s" stroke-width="3.5"/>' % (body, S.INK))
        c.add('<ellipse cx="%.1f" cy="18" rx="28" ry="6" fill="%s" stroke="%s" stroke-width="2.5"/>' % (cx, S.shade(colour, 1.4), S.INK))
        # eyes and a smile on the lid band
        for side in (-1, 1):
            c.add('<circle cx="%.1f" cy="29" r="4.2" fill="white" stroke="%s" stroke-width="2"/>' % (cx + side * 11, S.INK))
            c.add('<circle cx="%.1f" cy="29.6" r="2" fill="%s"/>' % (cx + side * 11 + 0.6, S.INK))
        c.add('<path d="M %.1f 34.5 q 6 4 12 0" fill="none" stroke="%s" stroke-width="2" stroke-linecap="round"/>' % (cx - 6, S.INK))
        # the round white face with the character, big and dark
        c.add('<circle cx="%.1f" cy="62" r="25" fill="white" stroke="%s" stroke-width="3"/>' % (cx, S.INK))
        if char == ".":
            c.add('<circle cx="%.1f" cy="62" r="10" fill="%s"/>' % (cx, S.INK))
        else:
            S.text(c, cx, 61, char, 44, fill=S.INK, stroke=None)
            if char in "69":
                c.add('<rect x="%.1f" y="80" width="20" height="4" rx="2" fill="%s"/>' % (cx - 10, S.INK))
        c.add('<path d="M 18 24 q -2 20 0 40" fill="none" stroke="white" stroke-width="3" stroke-linecap="round" opacity="0.5"/>')
    return draw


# ---------------------------------------------------------------- bin, smoke, gas

def floating_bin(c):
    c.add('<circle cx="48" cy="52" r="46" fill="%s"/>' % c.radial([(0, "#fff6a8", 0.9), (0.6, S.YELLOW, 0.45), (1, S.YELLOW, 0)]))
    c.add(E.place("wastebasket", 48, 54, 70))
    S.sparkle(c, 80, 20, 9)
    S.sparkle(c, 16, 80, 7)
    S.sparkle(c, 84, 84, 6)


def smoke(c):
    """A brown-green haze that thickens over the window; the game fades it in and out."""
    c.add('<rect width="1024" height="600" fill="%s"/>' % c.linear([(0, "#5b6b2a", 0.0), (0.5, "#6d7d33", 0.28), (1, "#4f5a22", 0.5)]))
    for x, y, r in ((150, 300, 130), (420, 220, 150), (700, 330, 140), (900, 180, 120), (300, 480, 110), (640, 470, 120)):
        c.add('<circle cx="%d" cy="%d" r="%d" fill="%s"/>' % (x, y, r, c.radial([(0, "#8a9a40", 0.35), (1, "#8a9a40", 0)])))


def gas_puff(c):
    """One particle of a gas cloud: a soft round puff, white so the emitter's colour tints it."""
    c.add('<circle cx="32" cy="32" r="32" fill="%s"/>' % c.radial([(0, "#ffffff", 0.75), (0.55, "#ffffff", 0.45), (1, "#ffffff", 0)]))


# ---------------------------------------------------------------- meter, bar, glow, keys, flashes

def glass_bar(c):
    c.add('<rect x="3" y="3" width="54" height="294" rx="24" fill="white" opacity="0.12" stroke="%s" stroke-width="5"/>' % S.INK)
    c.add('<rect x="9" y="9" width="42" height="282" rx="19" fill="none" stroke="white" stroke-width="3" opacity="0.7"/>')
    c.add('<rect x="14" y="20" width="8" height="240" rx="4" fill="white" opacity="0.55"/>')
    for k in range(1, 10):
        c.add('<line x1="38" y1="%d" x2="50" y2="%d" stroke="%s" stroke-width="3"/>' % (300 - k * 30, 300 - k * 30, S.INK))


def bar_fill(c):
    c.add('<rect x="2" y="0" width="44" height="296" rx="18" fill="%s"/>' % c.linear([(0, "#d9ff6a"), (0.5, TOXIC), (1, "#2f9a2a")]))
    for x, y, r in ((16, 60, 6), (30, 150, 5), (18, 230, 7), (32, 40, 4)):
        c.add('<circle cx="%d" cy="%d" r="%d" fill="white" opacity="0.5"/>' % (x, y, r))


def time_bar(c):
    c.add('<rect x="1" y="1" width="418" height="20" rx="10" fill="%s" stroke="%s" stroke-width="2"/>' % (
        c.linear([(0, "#ff8a8a"), (0.5, S.RED), (1, "#b82e2e")]), S.INK))
    c.add('<rect x="10" y="4" width="400" height="5" rx="2.5" fill="white" opacity="0.45"/>')


def screen_glow(c):
    c.add('<rect x="8" y="8" width="224" height="134" rx="22" fill="none" stroke="%s" stroke-width="16" filter="%s"/>' % (S.YELLOW, c.blur(5)))
    c.add('<rect x="12" y="12" width="216" height="126" rx="18" fill="none" stroke="#fff6a8" stroke-width="4"/>')
    S.text(c, 196, 26, "x2", 24, fill=S.YELLOW, stroke=S.INK, stroke_w=5)


def clear_key(c):
    S.button(c, "CLEAR", S.ORANGE, False)


def flash(right):
    def draw(c):
        colour = S.GREEN if right else S.RED
        c.add('<circle cx="36" cy="36" r="34" fill="%s"/>' % c.radial([(0, S.shade(colour, 1.6), 1), (0.7, colour, 1), (1, S.shade(colour, 0.7), 1)], cx=0.4, cy=0.35, r=0.7))
        c.add('<circle cx="36" cy="36" r="34" fill="none" stroke="%s" stroke-width="3"/>' % S.INK)
        if right:
            c.add('<path d="M 20 37 L 31 48 L 53 24" fill="none" stroke="white" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>')
        else:
            c.add('<path d="M 23 23 L 49 49 M 49 23 L 23 49" fill="none" stroke="white" stroke-width="8" stroke-linecap="round"/>')
    return draw


def pause_button(pressed):
    def draw(c):
        def glyph(cx, cy, r):
            for dx in (-0.32, 0.12):
                c.add('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="3" fill="white" stroke="%s" stroke-width="2.5"/>' % (
                    cx + dx * r, cy - r * 0.42, r * 0.2, r * 0.84, S.INK))
        S.round_button(c, S.TEAL, pressed, glyph)
    return draw


# The gas cloud's particle description (docs/formats.md): five puffs, one a second, each
# growing for 40 s from 10 to 500 points while it fades; the emitter then removes itself.
SPINNING_PEAS = """fennora-particles 1
# Doded Eroza's gas cloud
texture SpinningPeas.png
total 5
emission 1
duration 5
life 40
life-var 0
start-size 10
start-size-var 4
end-size 500
start-color 0.1 0.9 0.2 1.0
start-color-var 0.05 0.05 0.05 0
end-color 0.2 0.8 0.1 0.15
position-var 100 200
speed 3
speed-var 2
angle 90
angle-var 180
auto-remove yes
"""

add(GB + "GB_BG.png", W, H, junk_planet)
add(GB + "GB_cockpit.png", W, H, cockpit)
for _i in range(11):
    add(GB + "GB_%d.png" % _i, ROBOT_W, ROBOT_H, robot(_i))
add(GB + "GB_GarbageCan_Glow.png", 96, 104, floating_bin)
add(GB + "GB_smoke.png", W, H, smoke)
add(GB + "SpinningPeas.png", 64, 64, gas_puff)
add_data(GB + "SpinningPeas.plist", SPINNING_PEAS)
add(GB + "GB_glass_bar.png", 60, 300, glass_bar)
add(GB + "GB_bar_fill.png", 48, 296, bar_fill)
add(GB + "GB_gbg_lineRed.png", 420, 22, time_bar)
add(GB + "GB_screenGlow.png", 240, 150, screen_glow)
add(GB + "GB_clearBtn.png", 104, 52, clear_key)
add(GB + "GB_correct_circle.png", 72, 72, flash(True))
add(GB + "GB_wrong_circle.png", 72, 72, flash(False))
add(GB + "GB_pause_normal.png", 52, 52, pause_button(False))
add(GB + "GB_pause_active.png", 52, 52, pause_button(True))
