"""Zozav Ezozi (game 6): the space shop, its alien shopkeeper, the two display containers,
the goods, the timer, the cash register and the number pad.

Screen points (1024 × 600, y up) the pictures are drawn around:

- the back wall (also the game menu's backdrop): shelves of goods, a round window on space,
  two rails the containers come down on, the "SPACE SHOP" sign;
- the front: a counter whose top edge is at y 290; everything above it is clear, so the
  back wall and the alien (at (480, 345), z 0, between the two) show through; on its front
  the number pad's tray (x 100..370, y 110..262), the MONEY plate at (508, 205) and the
  bezel behind the time display and its bar (x 104..396, y 274..346);
- containers 220 × 210 at x 240 and 790, resting at y 503: a dark glass case with the item
  at (−15, +15) from the centre and a price strip on the inner side below it (the price tags
  are drawn at (274, 422) and (754, 422)); the caption at (+5, +10) / (−5, +10);
- the time display 270 × 60 with its top left corner at (120, 340); the time bar 250 × 40
  anchored at its left middle at (111, 338): its strip (rows 22..36) lies in the display's
  slot at y 322..336;
- the cash register 290 × 190 centred at (845, 310), its screen tilted 5° clockwise around
  (900, 366): the mode caption at (887, 377), the answer from (857, 361);
- number keys 58 × 42, Esc 80 × 42 at (725, 192), Enter 110 × 48 at (767, 137), each in a
  normal and a glowing state; the pause button 64 × 64;
- the alien 220 × 240 and its three sheets (idle 16, happy 15, angry 16 frames of the same
  size); the goods 120 × 120.

The 1280 × 800 backgrounds are the same drawings scaled, for a screen of that width.
"""
import math

from .. import emoji as E
from .. import style as S
from ..catalog import add, add_sheet

SS = "SpaceShop/"
W, H = 1024, 600
COUNTER_TOP = 290
WOOD = "#c98a4b"
WOOD_DARK = "#9a6332"
GLASS = "#173a63"
LCD = "#b9f5a8"
LCD_INK = "#163f28"


def sy(y):
    """Screen y (up) to picture y (down)."""
    return H - y


# ---------------------------------------------------------------- back wall

def back_wall(c):
    # a violet wall with soft stripes
    c.add('<rect width="1024" height="600" fill="%s"/>' % c.linear([(0, "#4b3a8f"), (1, "#6a4fb0")]))
    for x in range(0, 1024, 64):
        c.add('<rect x="%d" y="0" width="32" height="600" fill="white" opacity="0.04"/>' % x)
    # the round window on space behind the shopkeeper
    c.add('<circle cx="480" cy="230" r="150" fill="%s" stroke="%s" stroke-width="10"/>' % (S.GREY, S.INK))
    clip = c.clip('<circle cx="480" cy="230" r="132"/>')
    c.add('<g clip-path="%s">' % clip)
    S.space_sky(c, 606, 340, 90, 290, 290, stars=70, nebula=True)
    S.planet(c, 560, 170, 46, S.ORANGE, ring=True, seed=61)
    S.planet(c, 400, 300, 22, S.SKY, seed=62)
    c.add('</g><circle cx="480" cy="230" r="132" fill="none" stroke="%s" stroke-width="5"/>' % S.INK)
    for k in range(8):
        a = math.pi * k / 4
        c.add('<circle cx="%.1f" cy="%.1f" r="6" fill="#e3e5f3" stroke="%s" stroke-width="2.5"/>' % (
            480 + 141 * math.cos(a), 230 + 141 * math.sin(a), S.INK))
    # shelves with goods on both sides
    for x0, goods in ((20, ("teddy-bear", "kite", "yo-yo", "rocket", "balloon", "video-game")),
                      (650, ("puzzle-piece", "gem-stone", "ringed-planet", "teddy-bear", "rocket", "kite"))):
        for row in range(2):
            y = 250 + row * 110
            c.add('<rect x="%d" y="%d" width="354" height="16" rx="5" fill="%s" stroke="%s" stroke-width="4"/>' % (
                x0, y, WOOD, S.INK))
            for i in range(3):
                c.add(E.place(goods[row * 3 + i], x0 + 60 + i * 118, y - 34, 60))
    # rails the containers come down on
    for x in (240, 790):
        for dx in (-96, 96):
            c.add('<rect x="%d" y="0" width="10" height="%d" fill="%s" stroke="%s" stroke-width="3"/>' % (
                x + dx - 5, sy(COUNTER_TOP) + 10, "#8f95bd", S.INK))
    # the shop's sign
    c.add('<rect x="382" y="16" width="196" height="54" rx="14" fill="%s" stroke="%s" stroke-width="5"/>' % (S.PINK, S.INK))
    S.text(c, 480, 43, "SPACE SHOP", 30, fill=S.YELLOW, stroke=S.INK, stroke_w=5, max_w=176)
    # the floor behind the counter, for the menu screens that show this wall alone
    c.add('<rect y="%d" width="1024" height="%d" fill="%s"/>' % (sy(COUNTER_TOP) + 30, COUNTER_TOP - 30, "#3a2f6b"))
    c.add('<rect y="%d" width="1024" height="8" fill="%s"/>' % (sy(COUNTER_TOP) + 30, S.INK))
    c.add(E.place("shopping-cart", 130, 500, 110))
    c.add(E.place("money-bag", 900, 505, 96))
    c.add(E.place("coin", 830, 540, 44))


# ---------------------------------------------------------------- front: counter and trays

def counter(c):
    top = sy(COUNTER_TOP)
    # the counter's top and its front
    c.add('<rect x="-10" y="%d" width="1044" height="26" rx="10" fill="%s" stroke="%s" stroke-width="5"/>' % (
        top, S.shade(WOOD, 1.15), S.INK))
    c.add('<rect x="0" y="%d" width="1024" height="%d" fill="%s" stroke="%s" stroke-width="5"/>' % (
        top + 24, 600 - top, c.linear([(0, WOOD), (1, WOOD_DARK)]), S.INK))
    for x in range(60, 1024, 140):
        c.add('<line x1="%d" y1="%d" x2="%d" y2="600" stroke="%s" stroke-width="3" opacity="0.35"/>' % (
            x, top + 30, x, WOOD_DARK))
    # the time display's bezel
    c.add('<rect x="104" y="%d" width="292" height="72" rx="14" fill="%s" stroke="%s" stroke-width="4"/>' % (
        sy(346), "#5b5f8a", S.INK))
    c.add('<rect x="108" y="%d" width="20" height="14" rx="4" fill="#0d1b2a"/>' % sy(336))
    # the number pad's tray
    c.add('<rect x="96" y="%d" width="282" height="160" rx="18" fill="%s" stroke="%s" stroke-width="5"/>' % (
        sy(266), "#3b3f63", S.INK))
    c.add('<rect x="104" y="%d" width="266" height="144" rx="14" fill="%s"/>' % (sy(258), "#4a4f7a"))
    # the MONEY plate
    c.add('<rect x="418" y="%d" width="180" height="100" rx="18" fill="%s" stroke="%s" stroke-width="5"/>' % (
        sy(258), S.NAVY, S.INK))
    c.add('<rect x="426" y="%d" width="164" height="40" rx="10" fill="white" opacity="0.06"/>' % sy(250))
    c.add(E.place("coin", 440, sy(186), 30))
    c.add(E.place("coin", 578, sy(186), 30))
    # the tray under the Esc and Enter keys
    c.add('<rect x="676" y="%d" width="162" height="118" rx="16" fill="%s" stroke="%s" stroke-width="5"/>' % (
        sy(222), "#3b3f63", S.INK))
    c.add(E.place("dollar-banknote", 910, sy(150), 70, rotate=-12))
    # the shop's pink trim under the counter top, and goods waiting below
    c.add('<rect x="0" y="%d" width="1024" height="12" fill="%s" opacity="0.85"/>' % (top + 26, S.PINK))
    for x in range(0, 1024, 48):
        c.add('<circle cx="%d" cy="%d" r="3" fill="white" opacity="0.7"/>' % (x + 24, top + 32))
    c.add('<rect x="0" y="%d" width="1024" height="14" fill="%s" opacity="0.6"/>' % (sy(26), WOOD_DARK))
    for x, icon, size in ((60, "package", 64), (430, "wrapped-gift", 56), (600, "shopping-bags", 62),
                          (975, "wrapped-gift", 50)):
        c.add(E.place(icon, x, sy(60), size))


def scaled(draw, sx, sy_):
    def render(c):
        c.add('<g transform="scale(%.4f %.4f)">' % (sx, sy_))
        draw(c)
        c.add("</g>")
    return render


# ---------------------------------------------------------------- containers and goods

def container(tag_dx):
    def draw(c):
        w, h = c.w, c.h
        c.add('<rect x="4" y="4" width="%d" height="%d" rx="18" fill="%s" stroke="%s" stroke-width="5"/>' % (
            w - 8, h - 8, c.linear([(0, "#aab0d6"), (1, "#6f7598")]), S.INK))
        c.add('<rect x="16" y="16" width="%d" height="%d" rx="12" fill="%s" stroke="%s" stroke-width="3"/>' % (
            w - 32, 146, c.linear([(0, "#24507f"), (1, GLASS)]), S.INK))
        c.add('<path d="M 30 30 L 70 30 L 30 90 Z" fill="white" opacity="0.12"/>')
        # the price strip on the inner side
        cx = w / 2 + tag_dx
        c.add('<rect x="%.1f" y="168" width="124" height="34" rx="10" fill="%s" stroke="%s" stroke-width="3"/>' % (
            cx - 62, "#0d1b2a", S.INK))
        c.add(E.place("coin", w / 2 - tag_dx * 1.45, 185, 26))
        for bx in (14, w - 14):
            c.add('<circle cx="%d" cy="%d" r="5" fill="#e3e5f3" stroke="%s" stroke-width="2"/>' % (bx, h - 14, S.INK))
    return draw


def good(icon):
    def draw(c):
        c.add('<ellipse cx="60" cy="108" rx="38" ry="7" fill="black" opacity="0.25"/>')
        c.add(E.place(icon, 60, 58, 100))
    return draw


ITEMS = {"Cap1": "billed-cap", "Football1": "soccer-ball", "HeadPhone1": "headphone",
         "Helicopter1": "helicopter", "Robot1": "robot", "Shoes1": "running-shoe",
         "Skateboard1": "skateboard", "SunGlasses1": "sunglasses", "ToyCar1": "automobile",
         "ToyGun1": "water-pistol"}


# ---------------------------------------------------------------- time, register

def timer_display(c):
    c.add('<rect x="2" y="2" width="266" height="56" rx="12" fill="%s" stroke="%s" stroke-width="4"/>' % (
        "#2d3150", S.INK))
    # the bar's slot (screen y 322..336)
    c.add('<rect x="0" y="4" width="250" height="14" rx="6" fill="#0d1b2a"/>')
    c.add(E.place("stopwatch", 246, 38, 30))
    S.text(c, 120, 39, "TIME", 22, fill=S.YELLOW, stroke=S.INK, stroke_w=4)


def timer_bar(c):
    c.add('<rect x="0" y="22" width="250" height="14" rx="6" fill="%s"/>' % c.linear(
        [(0, S.shade(S.GREEN, 1.3)), (1, S.shade(S.GREEN, 0.8))], 0, 0, 0, 1))
    c.add('<rect x="4" y="24" width="242" height="4" rx="2" fill="white" opacity="0.45"/>')


def register(c):
    w, h = c.w, c.h
    # body
    c.add('<path d="M 10 %d L 30 80 L 260 80 L 280 %d Z" fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % (
        h - 6, h - 6, c.linear([(0, S.PINK), (1, S.shade(S.PINK, 0.7))]), S.INK))
    for i in range(4):
        for j in range(2):
            c.add('<rect x="%d" y="%d" width="34" height="18" rx="5" fill="%s" stroke="%s" stroke-width="2.5"/>' % (
                60 + i * 44, 100 + j * 26, S.CREAM, S.INK))
    c.add('<rect x="20" y="%d" width="250" height="26" rx="6" fill="%s" stroke="%s" stroke-width="3"/>' % (
        h - 40, S.shade(S.PINK, 0.6), S.INK))
    c.add('<rect x="125" y="%d" width="40" height="8" rx="4" fill="%s"/>' % (h - 31, S.INK))
    # the screen, tilted like the labels on it
    c.add('<g transform="rotate(5 200 39)">')
    c.add('<rect x="110" y="2" width="180" height="74" rx="12" fill="%s" stroke="%s" stroke-width="4"/>' % ("#2d3150", S.INK))
    c.add('<rect x="118" y="9" width="164" height="60" rx="8" fill="%s"/>' % LCD)
    c.add('<rect x="122" y="12" width="156" height="14" rx="5" fill="white" opacity="0.25"/>')
    c.add("</g>")
    c.add(E.place("coin", 60, 50, 40))


# ---------------------------------------------------------------- keys

def key(label, colour, glow):
    def draw(c):
        w, h = c.w, c.h
        if glow:
            c.add('<rect x="1" y="1" width="%d" height="%d" rx="12" fill="%s"/>' % (
                w - 2, h - 2, c.radial([(0, "#fff6a8", 1), (1, "#ffd23f", 0.35)])))
        face = S.shade(colour, 1.25) if glow else colour
        S.button(c, "", face, pressed=glow, x=4, y=3, w=w - 8, h=h - 6, radius=10)
        S.text(c, w / 2, h / 2 + (1 if glow else -1), label, h * 0.55, fill=S.INK if colour == S.CREAM else S.WHITE,
               stroke=None if colour == S.CREAM else S.INK, max_w=w - 16)
    return draw


def pause_button(pressed):
    def draw(c):
        def glyph(cx, cy, r):
            for dx in (-0.32, 0.12):
                c.add('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="3" fill="white" stroke="%s" stroke-width="2.5"/>' % (
                    cx + dx * r, cy - r * 0.42, r * 0.2, r * 0.84, S.INK))
        S.round_button(c, S.SKY, pressed, glyph)
    return draw


# ---------------------------------------------------------------- the alien shopkeeper

AW, AH = 220, 240


def alien(c, bob=0.0, blink=False, mood="idle", t=0.0):
    """The shopkeeper: a round green alien with three eyes, antennae and a striped apron.
    mood: idle, happy (arms up, big smile, coins), angry (red, frowning, steam)."""
    body = {"idle": S.GREEN, "happy": S.shade(S.GREEN, 1.08), "angry": "#e46a4f"}[mood]
    dy = bob
    cx = AW / 2 + (math.sin(t * 9) * 4 if mood == "angry" else 0)
    # antennae
    sway = math.sin(t * 2 * math.pi) * 8
    for side in (-1, 1):
        tipx = cx + side * 46 + sway * (1 if mood != "angry" else 0.3)
        c.add('<path d="M %.1f %.1f Q %.1f %.1f %.1f %.1f" fill="none" stroke="%s" stroke-width="5" stroke-linecap="round"/>' % (
            cx + side * 24, 70 + dy, cx + side * 40, 40 + dy, tipx, 22 + dy, S.INK))
        c.add('<circle cx="%.1f" cy="%.1f" r="10" fill="%s" stroke="%s" stroke-width="3.5"/>' % (
            tipx, 22 + dy, S.YELLOW if mood != "angry" else S.RED, S.INK))
    # arms
    if mood == "happy":
        lift = 30 + 18 * abs(math.sin(t * math.pi * 3))
        for side in (-1, 1):
            c.add('<path d="M %.1f %.1f Q %.1f %.1f %.1f %.1f" fill="none" stroke="%s" stroke-width="22" stroke-linecap="round"/>' % (
                cx + side * 60, 150 + dy, cx + side * 92, 120 + dy, cx + side * 96, 150 - lift - 40 + dy, S.INK))
            c.add('<path d="M %.1f %.1f Q %.1f %.1f %.1f %.1f" fill="none" stroke="%s" stroke-width="15" stroke-linecap="round"/>' % (
                cx + side * 60, 150 + dy, cx + side * 92, 120 + dy, cx + side * 96, 150 - lift - 40 + dy, body))
    else:
        for side in (-1, 1):
            fist = 10 if mood == "angry" else 0
            c.add('<path d="M %.1f %.1f Q %.1f %.1f %.1f %.1f" fill="none" stroke="%s" stroke-width="22" stroke-linecap="round"/>' % (
                cx + side * 60, 150 + dy, cx + side * 90, 180 + dy, cx + side * (70 - fist), 206 + dy, S.INK))
            c.add('<path d="M %.1f %.1f Q %.1f %.1f %.1f %.1f" fill="none" stroke="%s" stroke-width="15" stroke-linecap="round"/>' % (
                cx + side * 60, 150 + dy, cx + side * 90, 180 + dy, cx + side * (70 - fist), 206 + dy, body))
    # body and head
    fill = c.radial([(0, S.shade(body, 1.35), 1), (0.7, body, 1), (1, S.shade(body, 0.75), 1)], cx=0.4, cy=0.3, r=0.8)
    c.add('<ellipse cx="%.1f" cy="%.1f" rx="66" ry="62" fill="%s" stroke="%s" stroke-width="5"/>' % (cx, 190 + dy, fill, S.INK))
    c.add('<ellipse cx="%.1f" cy="%.1f" rx="78" ry="62" fill="%s" stroke="%s" stroke-width="5"/>' % (cx, 110 + dy, fill, S.INK))
    # apron
    c.add('<path d="M %.1f %.1f L %.1f %.1f L %.1f %.1f L %.1f %.1f Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (
        cx - 40, 168 + dy, cx + 40, 168 + dy, cx + 52, 240, cx - 52, 240, S.WHITE, S.INK))
    for k in range(3):
        c.add('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="240" stroke="%s" stroke-width="7" opacity="0.8"/>' % (
            cx - 24 + k * 24, 170 + dy, cx - 30 + k * 30, S.SKY))
    # eyes
    for i, ex in enumerate((-38, 0, 38)):
        ey = 92 + dy - (8 if i == 1 else 0)
        if blink:
            c.add('<path d="M %.1f %.1f q 13 8 26 0" fill="none" stroke="%s" stroke-width="4.5" stroke-linecap="round"/>' % (
                cx + ex - 13, ey, S.INK))
            continue
        c.add('<circle cx="%.1f" cy="%.1f" r="15" fill="white" stroke="%s" stroke-width="3.5"/>' % (cx + ex, ey, S.INK))
        if mood == "happy":
            c.add('<path d="M %.1f %.1f q 9 -10 18 0" fill="none" stroke="%s" stroke-width="5" stroke-linecap="round"/>' % (
                cx + ex - 9, ey + 3, S.INK))
        else:
            c.add('<circle cx="%.1f" cy="%.1f" r="7" fill="%s"/>' % (cx + ex + 2, ey + 2, S.INK))
            c.add('<circle cx="%.1f" cy="%.1f" r="2.5" fill="white"/>' % (cx + ex + 4, ey - 1))
        if mood == "angry":
            c.add('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % (
                cx + ex - 16, ey - 24 + (0 if ex <= 0 else 8), cx + ex + 16, ey - 24 + (8 if ex <= 0 else 0), S.INK))
    # mouth
    if mood == "happy":
        c.add('<path d="M %.1f %.1f Q %.1f %.1f %.1f %.1f Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (
            cx - 34, 128 + dy, cx, 172 + dy, cx + 34, 128 + dy, "#8b1d3a", S.INK))
        c.add('<path d="M %.1f %.1f Q %.1f %.1f %.1f %.1f" fill="%s"/>' % (cx - 14, 152 + dy, cx, 162 + dy, cx + 14, 152 + dy, S.PINK))
    elif mood == "angry":
        c.add('<path d="M %.1f %.1f Q %.1f %.1f %.1f %.1f" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % (
            cx - 28, 146 + dy, cx, 126 + dy, cx + 28, 146 + dy, S.INK))
    else:
        c.add('<path d="M %.1f %.1f Q %.1f %.1f %.1f %.1f" fill="none" stroke="%s" stroke-width="5" stroke-linecap="round"/>' % (
            cx - 24, 134 + dy, cx, 150 + dy, cx + 24, 134 + dy, S.INK))
    # the mood's extras
    if mood == "happy":
        for k in range(3):
            a = t * 2 * math.pi + k * 2.1
            c.add(E.place("coin", cx + 84 * math.cos(a), 60 + 24 * math.sin(a), 26))
        c.add(E.place("sparkles", cx - 86, 40 + dy, 30 + 8 * math.sin(t * 10)))
    elif mood == "angry":
        c.add(E.place("anger-symbol", cx + 70, 46 + dy, 34 + 6 * math.sin(t * 12)))
        for side in (-1, 1):
            c.add(E.place("dashing-away", cx + side * 92, 110 + dy - 10 * t, 30, opacity=max(0.2, 1 - t * 0.6)))


def alien_frame(mood, i, n):
    t = i / float(n)

    def draw(c):
        if mood == "idle":
            alien(c, bob=3 * math.sin(t * 2 * math.pi), blink=(i == 9 or i == 10), mood="idle", t=t)
        elif mood == "happy":
            alien(c, bob=-14 * abs(math.sin(t * math.pi * 3)), mood="happy", t=t)
        else:
            alien(c, bob=0, mood="angry", t=t)
    return draw


# ---------------------------------------------------------------- registration

add(SS + "SpaceShop_BgBack1024x600.png", W, H, back_wall)
add(SS + "SpaceShop_Bg1024x600.png", W, H, counter)
add(SS + "SpaceShop_BgBack1280x800.png", 1280, 800, scaled(back_wall, 1.25, 800 / 600))
add(SS + "SpaceShop_Bg1280x800.png", 1280, 800, scaled(counter, 1.25, 800 / 600))
add(SS + "SpaceShop_Alien.png", AW, AH, lambda c: alien(c))
add(SS + "SpaceShop_Container1.png", 220, 210, container(34))
add(SS + "SpaceShop_Container2.png", 220, 210, container(-36))
for name, icon in ITEMS.items():
    add(SS + "Items/SpaceShop_%s.png" % name, 120, 120, good(icon))
add(SS + "SpaceShop_DisplayTimer.png", 270, 60, timer_display)
add(SS + "SpaceShop_Timer.png", 250, 40, timer_bar)
add(SS + "SpaceShop_DisplayAnswer.png", 290, 190, register)
for d in range(10):
    add(SS + "Buttons/SpaceShop_%dNormal.png" % d, 58, 42, key(str(d), S.CREAM, False))
    add(SS + "Buttons/SpaceShop_%dGlow.png" % d, 58, 42, key(str(d), S.CREAM, True))
add(SS + "Buttons/SpaceShop_DotNormal.png", 58, 42, key(".", S.CREAM, False))
add(SS + "Buttons/SpaceShop_DotGlow.png", 58, 42, key(".", S.CREAM, True))
add(SS + "Buttons/SpaceShop_EscNormal.png", 80, 42, key("Esc", S.RED, False))
add(SS + "Buttons/SpaceShop_EscGlow.png", 80, 42, key("Esc", S.RED, True))
add(SS + "Buttons/SpaceShop_EnterNormal.png", 110, 48, key("Enter", S.GREEN, False))
add(SS + "Buttons/SpaceShop_EnterGlow.png", 110, 48, key("Enter", S.GREEN, True))
add("Common_Graphics/pause_normal.png", 64, 64, pause_button(False))
add("Common_Graphics/pause_active.png", 64, 64, pause_button(True))

for mood, count, sheet in (("idle", 16, "Idle"), ("happy", 15, "Happy"), ("angry", 16, "Angry")):
    frames = [("SpaceShop_Alien%s%d.png" % (sheet, i + 1), AW, AH, alien_frame(mood, i, count)) for i in range(count)]
    add_sheet(SS + "Animations/SpaceShop_Alien%s_Anim.plist" % sheet, "SpaceShop_Alien%s_Anim.png" % sheet, frames, 8)
