"""The boy and the girl: body, clothes (worn and on the board), head idle sheets, wardrobe room.

Every piece is drawn once in "figure space" (origin at the body picture's centre, y down)
and cut out into its own picture centred on the point where the game puts it, so the
worn pieces line up in the wardrobe and in the room without per-picture tuning.

Sizes (pixels):
  boy   body 200 × 520; top 200 × 150 at (9.5, 52); bottom 160 × 200 at (-9, -99);
        shoes 160 × 60 at (-11.5, -216); head frames 210 × 190 (shown at 1.03) at (15, 205)
  girl  body 220 × 600 (arms and neck; it lies over the top); lower body 120 × 250 at (-13.5, -125);
        top 190 × 150 at (4, 53.5); bottom 170 × 290 at (5.5, -63); shoes 170 × 60 at (-30.5, -230.5);
        head frames 230 × 210 at (11, 197)
  (offsets are from the body centre, y up, as the room and wardrobe place them)
  board items: boy tops 100 × 110, bottoms 90 × 120, shoes 70 × 60; girl tops 120 × 110,
        bottoms 120 × 120, shoes 80 × 60 — tops and bottoms with 16 px clear at both sides,
        because those rows overlap neighbours by (width − step); shoes (step ≥ width) with 6 px
  wardrobe room and its mask 1024 × 600; Confirm / Reset 116 × 56; holder 2 × 2 (invisible)
"""
import math

from .. import emoji as E
from .. import style as S
from ..catalog import add, add_sheet
from .common import button_pair

SKIN = {"boy": "#f0bf98", "girl": "#c68a62"}
HAIR = {"boy": "#5a3a24", "girl": "#2e1d3f"}

# anchor (x, y up from the body centre), picture size
BOY = {"body": ((0, 0), (200, 520)), "top": ((9.5, 52), (200, 150)), "bot": ((-9.05, -99), (160, 200)),
       "shoe": ((-11.5, -216), (160, 60)), "head": ((15, 205), (210, 190))}
GIRL = {"body": ((0, 0), (220, 600)), "lower": ((-13.55, -125), (120, 250)), "top": ((3.95, 53.45), (190, 150)),
        "bot": ((5.5, -63), (170, 290)), "shoe": ((-30.5, -230.47), (170, 60)), "head": ((11, 197), (230, 210))}
# The face's centre in head-frame pixels: as far left of the frame's middle as the game puts the
# frame right of the body's, so the face sits over the body; the frames leave room on both sides
# for the ears, bunches and the nod.
HEAD_CENTRE = {"boy": (90.4, 94), "girl": (104, 104)}
BOARD = {"boy": {"top": (100, 110), "bot": (90, 120), "shoe": (70, 60)},
         "girl": {"top": (120, 110), "bot": (120, 120), "shoe": (80, 60)}}
COUNTS = {"boy": {"top": 6, "bot": 8, "shoe": 5}, "girl": {"top": 6, "bot": 7, "shoe": 5}}

BOY_TOPS = [(S.RED, "star"), (S.SKY, "rocket"), (S.GREEN, "hood"), (S.YELLOW, "stripes"),
            (S.ORANGE, "badge"), (S.VIOLET, "zip")]
GIRL_TOPS = [(S.PINK, "heart"), (S.VIOLET, "collar"), (S.YELLOW, "star"), (S.GREEN, "hood"),
             (S.SKY, "planet"), (S.ORANGE, "zip")]
BOY_BOTS = [("#3d6fd1", "long"), ("#c9a66b", "shorts"), ("#2f2f45", "stripe"), ("#5c8f4a", "cargo"),
            ("#d84a4a", "long"), ("#9aa0b3", "stripe"), (S.ORANGE, "shorts"), ("#2b3a7a", "long")]
GIRL_BOTS = [(S.PINK, "skirt"), ("#4f7fd6", "skirt"), (S.VIOLET, "tutu"), ("#3d6fd1", "long"),
             (S.YELLOW, "shorts"), (S.TEAL, "stars"), ("#d84a4a", "long")]
BOY_SHOES = [(S.RED, "sneaker"), (S.SKY, "sneaker"), ("#8a5a32", "boot"), (S.GREEN, "sneaker"), ("#e8ecf5", "space")]
GIRL_SHOES = [(S.PINK, "sneaker"), (S.VIOLET, "flat"), (S.RED, "boot"), ("#e8ecf5", "space"), (S.YELLOW, "flat")]


def _p(d, fill, stroke=S.INK, sw=3.5, extra=""):
    return '<path d="%s" fill="%s" stroke="%s" stroke-width="%.1f" stroke-linejoin="round" stroke-linecap="round" %s/>' % (
        d, fill, stroke, sw, extra)


# ---------------------------------------------------------------- figure space drawings (y down)

def boy_body():
    s = SKIN["boy"]
    out = []
    # legs and feet
    for x in (-26, 26):
        out.append(_p("M %d 0 h 32 v 212 q 0 10 -16 10 q -16 0 -16 -10 Z" % (x - 16), s))
        out.append('<ellipse cx="%d" cy="224" rx="20" ry="11" fill="%s" stroke="%s" stroke-width="3"/>' % (x + (4 if x > 0 else -4), s, S.INK))
    # arms
    for sx in (-1, 1):
        out.append('<path d="M %d -112 Q %d -50 %d 4" fill="none" stroke="%s" stroke-width="30" stroke-linecap="round"/>' % (
            sx * 50, sx * 68, sx * 66, S.INK))
        out.append('<path d="M %d -112 Q %d -50 %d 4" fill="none" stroke="%s" stroke-width="23" stroke-linecap="round"/>' % (
            sx * 50, sx * 68, sx * 66, s))
        out.append('<circle cx="%d" cy="10" r="15" fill="%s" stroke="%s" stroke-width="3"/>' % (sx * 66, s, S.INK))
    # neck and a plain vest
    out.append(_p("M -14 -150 h 28 v 36 h -28 Z", s))
    out.append(_p("M -54 -118 Q -40 -128 -16 -126 Q 0 -112 16 -126 Q 40 -128 54 -118 L 50 8 Q 0 16 -50 8 Z", "#f4f4fb"))
    out.append(_p("M -48 0 h 96 v 42 q -24 6 -48 0 q -24 6 -48 0 Z", "#b9bfd6"))
    return "".join(out)


def girl_body():
    """Arms from the elbow down and the neck: this picture lies over the girl's top."""
    s = SKIN["girl"]
    out = [_p("M -12 -146 h 24 v 34 h -24 Z", s)]
    for sx in (-1, 1):
        out.append('<path d="M %d -76 Q %d -30 %d 8" fill="none" stroke="%s" stroke-width="26" stroke-linecap="round"/>' % (
            sx * 60, sx * 64, sx * 58, S.INK))
        out.append('<path d="M %d -76 Q %d -30 %d 8" fill="none" stroke="%s" stroke-width="19" stroke-linecap="round"/>' % (
            sx * 60, sx * 64, sx * 58, s))
        out.append('<circle cx="%d" cy="13" r="13" fill="%s" stroke="%s" stroke-width="3"/>' % (sx * 58, s, S.INK))
    return "".join(out)


def girl_lower():
    s = SKIN["girl"]
    out = []
    for x in (-20, 20):
        out.append(_p("M %d -2 h 26 v 220 q 0 8 -13 8 q -13 0 -13 -8 Z" % (x - 13), s))
        out.append('<ellipse cx="%d" cy="228" rx="17" ry="10" fill="%s" stroke="%s" stroke-width="3"/>' % (x + (4 if x > 0 else -4), s, S.INK))
    out.append(_p("M -40 -4 h 80 v 40 q -20 6 -40 0 q -20 6 -40 0 Z", "#d9d2ea"))
    return "".join(out)


def top_shape(kind, colour, deco, c):
    """A shirt from the shoulders (y −122) to the hem (y 10), short sleeves to y −66."""
    dark = S.shade(colour, 0.75)
    if kind == "boy":
        sh, hem, sl = 56, 14, 80
    else:
        sh, hem, sl = 50, 14, 74
    body = ("M %d -122 Q -20 -130 -14 -118 Q 0 -104 14 -118 Q 20 -130 %d -122 L %d -70 L %d -60 L %d %d "
            "Q 0 %d %d %d L %d -60 L %d -70 Z" % (-sh, sh, sl, sh - 6, sh - 4, hem, hem + 8, -sh + 4, hem, -sh + 6, -sl))
    out = [_p(body, c.linear([(0, S.shade(colour, 1.25)), (1, colour)]))]
    out.append(_p("M -14 -118 Q 0 -104 14 -118", "none", sw=4))
    if deco == "stripes":
        for y in (-90, -60, -30, 0):
            out.append('<path d="M %d %d H %d" stroke="white" stroke-width="9" opacity="0.8"/>' % (-sh + 6, y, sh - 6))
    elif deco == "zip":
        out.append('<path d="M 0 -108 V %d" stroke="%s" stroke-width="6" stroke-dasharray="4 3"/>' % (hem + 4, S.INK))
        out.append('<path d="M 0 -108 V %d" stroke="%s" stroke-width="2"/>' % (hem + 4, S.YELLOW))
        out.append(_p("M -30 -40 h 20 v 14 h -20 Z", dark, sw=2.5))
    elif deco == "hood":
        out.append(_p("M -40 -122 Q 0 -100 40 -122 Q 30 -96 0 -94 Q -30 -96 -40 -122 Z", dark, sw=3))
        out.append(_p("M -30 -20 H 30 V 4 H -30 Z", dark, sw=2.5))
    elif deco == "collar":
        out.append(_p("M -18 -120 L 0 -98 L 18 -120 L 26 -104 L 0 -90 L -26 -104 Z", "white", sw=2.5))
        for y in (-70, -45, -20):
            out.append('<circle cx="0" cy="%d" r="4" fill="%s" stroke="%s" stroke-width="1.5"/>' % (y, S.YELLOW, S.INK))
    else:
        icon = {"star": "glowing-star", "rocket": "rocket", "badge": "sparkles", "heart": "sparkling-heart",
                "planet": "ringed-planet"}.get(deco, "star")
        out.append(E.place(icon, 0, -52, 46))
    for x in (-sl + 8, sl - 8):
        out.append('<path d="M %d -72 L %d -62" stroke="%s" stroke-width="4" opacity="0.6"/>' % (x, x + (6 if x < 0 else -6), dark))
    return "".join(out)


def bottom_shape(kind, colour, style):
    """Trousers, shorts or skirts from the waist (y 0) down."""
    dark = S.shade(colour, 0.75)
    out = []
    if kind == "boy":
        legs = ((-26, 1), (26, 1))
        length = {"long": 204, "stripe": 204, "shorts": 92, "cargo": 104}[style]
        out.append(_p("M -50 -6 H 50 L 52 %d H 6 L 0 40 L -6 %d H -52 Z" % (length, length), colour))
        out.append('<path d="M -50 4 H 50" stroke="%s" stroke-width="8"/>' % dark)
        if style == "stripe":
            for x in (-48, 48):
                out.append('<path d="M %d 10 L %d %d" stroke="white" stroke-width="6"/>' % (x + (4 if x < 0 else -4), x + (2 if x < 0 else -2), length - 4))
        if style == "cargo":
            for x in (-34, 34):
                out.append(_p("M %d 50 h 24 v 24 h -24 Z" % (x - 12), dark, sw=2.5))
        if style == "long":
            out.append('<path d="M -30 30 Q -26 40 -18 44 M 30 30 Q 26 40 18 44" stroke="%s" stroke-width="3" fill="none"/>' % dark)
        del legs
    else:
        if style in ("long", "shorts"):
            length = 212 if style == "long" else 70
            out.append(_p("M -44 -4 H 44 L 44 %d H 4 L 0 36 L -4 %d H -44 Z" % (length, length), colour))
            out.append('<path d="M -44 6 H 44" stroke="%s" stroke-width="7"/>' % dark)
        elif style == "tutu":
            pts = " ".join("%.1f,%.1f" % (x, 74 + (12 if i % 2 else 0)) for i, x in enumerate(range(-80, 81, 10)))
            out.append(_p("M -42 -4 H 42 L 80 74 " + "L " + " L ".join(pts.split(" ")[::-1]) + " Z", colour))
            out.append(_p("M -42 -4 H 42 L 62 40 H -62 Z", S.shade(colour, 1.3), sw=2.5))
        else:
            out.append(_p("M -42 -4 H 42 L 72 96 Q 0 112 -72 96 Z", colour))
            out.append('<path d="M -42 6 H 42" stroke="%s" stroke-width="7"/>' % dark)
            if style == "stars":
                for x, y in ((-36, 60), (0, 40), (34, 70), (-8, 84)):
                    out.append('<polygon points="%s" fill="white"/>' % S.star_shape(x, y, 9, 4))
            else:
                out.append('<path d="M -60 84 Q 0 98 60 84" stroke="white" stroke-width="5" fill="none" stroke-dasharray="8 6"/>')
    return "".join(out)


def shoe_shape(kind, colour, style, feet):
    out = []
    dark = S.shade(colour, 0.7)
    for i, fx in enumerate(feet):
        d = -1 if i == 0 else 1
        top = 196 if style in ("boot", "space") else 212
        toe = fx + d * 30
        heel = fx - d * 16
        out.append(_p("M %d %d L %d %d Q %d 214 %d 226 Q %d 240 %d 238 L %d 238 Z" % (
            heel, top, fx + d * 12, top, toe, toe, toe, fx + d * 6, heel, ), colour))
        out.append('<path d="M %d 236 H %d" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % (heel, toe, "white" if style == "sneaker" else dark))
        if style == "sneaker":
            out.append('<path d="M %d 218 l %d -6 M %d 224 l %d -6" stroke="white" stroke-width="3"/>' % (fx, d * 10, fx + d * 4, d * 10))
        if style == "space":
            out.append('<circle cx="%d" cy="%d" r="5" fill="%s" stroke="%s" stroke-width="2"/>' % (fx, top + 14, S.SKY, S.INK))
        if style == "flat":
            out.append('<circle cx="%d" cy="222" r="5" fill="white" stroke="%s" stroke-width="2"/>' % (fx + d * 10, S.INK))
    return "".join(out)


def head_art(c, kind, frame):
    """One idle frame in head-frame pixels: blink, a slow nod and a bobbing antenna or bunches."""
    n = 27 if kind == "boy" else 24
    t = frame / n
    tilt = 3.0 * math.sin(2 * math.pi * t)
    bob = 2.0 * math.sin(4 * math.pi * t)
    blink = frame in ((10, 11, 12) if kind == "boy" else (8, 9, 10))
    closed = frame in ((11,) if kind == "boy" else (9,))
    (cx, cy), r = HEAD_CENTRE[kind], 66 if kind == "boy" else 64
    s = SKIN[kind]
    hair = HAIR[kind]
    out = ['<g transform="rotate(%.2f %.1f %.1f) translate(0 %.2f)">' % (tilt, cx, cy + r, bob)]
    if kind == "boy":
        # A short antenna: in the wardrobe the frame's top edge lies 2 px above the screen's,
        # so the ball stays below y 9 of the frame through every nod, bob and sway.
        sway = 6 * math.sin(2 * math.pi * t * 2)
        out.append('<path d="M %.1f %.1f Q %.1f %.1f %.1f %.1f" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % (
            cx + 20, cy - r + 8, cx + 30 + sway / 2, cy - r - 6, cx + 38 + sway, cy - r - 10, S.INK))
        out.append('<circle cx="%.1f" cy="%.1f" r="7" fill="%s" stroke="%s" stroke-width="3"/>' % (cx + 38 + sway, cy - r - 12, S.YELLOW, S.INK))
    else:
        sway = 6 * math.sin(2 * math.pi * t * 2)
        for sx in (-1, 1):
            out.append('<circle cx="%.1f" cy="%.1f" r="27" fill="%s" stroke="%s" stroke-width="3.5"/>' % (
                cx + sx * (r + 6), cy - 10 + sx * sway * 0.5, hair, S.INK))
            out.append('<circle cx="%.1f" cy="%.1f" r="9" fill="%s" stroke="%s" stroke-width="2.5"/>' % (
                cx + sx * (r - 14), cy - 36, S.PINK, S.INK))
    # ears and face
    for sx in (-1, 1):
        out.append('<circle cx="%.1f" cy="%.1f" r="14" fill="%s" stroke="%s" stroke-width="3.5"/>' % (cx + sx * (r - 4), cy + 8, s, S.INK))
    out.append('<circle cx="%.1f" cy="%.1f" r="%d" fill="%s" stroke="%s" stroke-width="4"/>' % (cx, cy, r, s, S.INK))
    # hair cap
    if kind == "boy":
        out.append(_p("M %.1f %.1f Q %.1f %.1f %.1f %.1f Q %.1f %.1f %.1f %.1f Q %.1f %.1f %.1f %.1f Q %.1f %.1f %.1f %.1f Z" % (
            cx - r + 2, cy - 6, cx - r + 4, cy - r - 6, cx, cy - r - 4, cx + r - 2, cy - r + 2, cx + r - 2, cy - 10,
            cx + 24, cy - 34, cx + 6, cy - 30, cx - 30, cy - 40, cx - r + 2, cy - 6), hair, sw=3.5))
    else:
        out.append(_p("M %.1f %.1f Q %.1f %.1f %.1f %.1f Q %.1f %.1f %.1f %.1f Q %.1f %.1f %.1f %.1f Q %.1f %.1f %.1f %.1f Z" % (
            cx - r + 1, cy + 4, cx - r, cy - r - 10, cx, cy - r - 6, cx + r, cy - r - 10, cx + r - 1, cy + 4,
            cx + 30, cy - 26, cx + 10, cy - 36, cx - 26, cy - 28, cx - r + 1, cy + 4), hair, sw=3.5))
    # eyes
    for sx in (-1, 1):
        ex, ey = cx + sx * 22, cy + 10
        if closed:
            out.append('<path d="M %.1f %.1f q 10 8 20 0" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % (ex - 10, ey, S.INK))
        else:
            ry = 6 if blink else 13
            out.append('<ellipse cx="%.1f" cy="%.1f" rx="10" ry="%d" fill="%s"/>' % (ex, ey, ry, S.INK))
            if not blink:
                out.append('<circle cx="%.1f" cy="%.1f" r="4" fill="white"/>' % (ex + 3, ey - 5))
        out.append('<ellipse cx="%.1f" cy="%.1f" rx="10" ry="6" fill="%s" opacity="0.35"/>' % (cx + sx * 40, cy + 32, S.PINK))
    out.append('<path d="M %.1f %.1f q 16 16 32 0" fill="%s" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % (
        cx - 16, cy + 34, "#ff8a8a", S.INK))
    if kind == "girl":
        out.append('<circle cx="%.1f" cy="%.1f" r="3" fill="%s"/>' % (cx + 30, cy - 2, S.INK))
    out.append("</g>")
    c.add("".join(out))


# ---------------------------------------------------------------- cutting pieces into pictures

def worn(kind, part, art_fn):
    """A picture centred on the part's anchor, showing figure-space art."""
    table = BOY if kind == "boy" else GIRL
    (ax, ay), (pw, ph) = table[part]

    def draw(c):
        c.add('<g transform="translate(%.2f %.2f)">' % (pw / 2 - ax, ph / 2 + ay))
        c.add(art_fn(c))
        c.add("</g>")
    return pw, ph, draw


def board(kind, part, art_fn, bounds, side=16):
    """The same piece, fitted into its board card with `side` pixels clear at each side."""
    bw, bh = BOARD[kind][part]
    x0, y0, x1, y1 = bounds

    def draw(c):
        avail_w, avail_h = bw - 2 * side, bh - 16
        s = min(avail_w / (x1 - x0), avail_h / (y1 - y0))
        c.add('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="6" fill="%s" opacity="0.25"/>' % (bw / 2, bh - 7, avail_w / 2, S.INK))
        c.add('<g transform="translate(%.2f %.2f) scale(%.4f) translate(%.2f %.2f)">' % (
            bw / 2, (bh - 6) / 2, s, -(x0 + x1) / 2, -(y0 + y1) / 2))
        c.add(art_fn(c))
        c.add("</g>")
    return bw, bh, draw


def _register_kind(kind):
    folder = "Room_Assets/Customization/Custom_%s/" % ("Boy" if kind == "boy" else "Girl")
    tops = BOY_TOPS if kind == "boy" else GIRL_TOPS
    bots = BOY_BOTS if kind == "boy" else GIRL_BOTS
    shoes = BOY_SHOES if kind == "boy" else GIRL_SHOES
    feet = (-26, 26) if kind == "boy" else (-20, 20)
    for i, (col, deco) in enumerate(tops, 1):
        fn = (lambda col, deco: lambda c: top_shape(kind, col, deco, c))(col, deco)
        add(folder + "Custom_Body_Parts/Custom_top_0%d.png" % i, *worn(kind, "top", fn))
        add(folder + "Custom_Board_Parts/Custom_top_%d.png" % i, *board(kind, "top", fn, (-82, -132, 82, 26)))
    for i, (col, style) in enumerate(bots, 1):
        fn = (lambda col, style: lambda c: bottom_shape(kind, col, style))(col, style)
        tall = 214 if style in ("long", "stripe") else 120
        add(folder + "Custom_Body_Parts/Custom_bot_0%d.png" % i, *worn(kind, "bot", fn))
        add(folder + "Custom_Board_Parts/Custom_bot_%d.png" % i, *board(kind, "bot", fn, (-82, -8, 82, tall)))
    for i, (col, style) in enumerate(shoes, 1):
        fn = (lambda col, style: lambda c: shoe_shape(kind, col, style, feet))(col, style)
        add(folder + "Custom_Body_Parts/Custom_shoe_0%d.png" % i, *worn(kind, "shoe", fn))
        # On the board the pair stands close together and nearly fills its card: the shoe row's
        # step is at least the card's width, so its cards never overlap.
        pair = (lambda col, style: lambda c: shoe_shape(kind, col, style, (-21, 21)))(col, style)
        add(folder + "Custom_Board_Parts/Custom_shoe_%d.png" % i, *board(kind, "shoe", pair, (-51, 194, 51, 240), side=6))
    if kind == "boy":
        add(folder + "Custom_char.png", *worn(kind, "body", lambda c: boy_body()))
    else:
        add(folder + "Custom_char.png", *worn(kind, "body", lambda c: girl_body()))
        add(folder + "Custom_lower.png", *worn(kind, "lower", lambda c: girl_lower()))


def _head_frame(kind, i):
    def draw(c):
        if kind == "boy":
            c.add('<g transform="scale(%.5f)">' % 1.0)
        else:
            c.add("<g>")
        head_art(c, kind, i)
        c.add("</g>")
    return draw


_register_kind("boy")
_register_kind("girl")

_boy_frames = [("boy_idle__%d.png" % i, 210, 190, _head_frame("boy", i)) for i in range(1, 28)]
_girl_frames = [("girl_idle__%d.png" % i, 230, 210, _head_frame("girl", i)) for i in range(1, 25)]
add_sheet("Room_Assets/Customization/Animations/Boy_Ani_IDLE/boy_head_01.plist", "boy_head_01.png", _boy_frames, 6)
add_sheet("Room_Assets/Customization/Animations/Girl_Ani_IDLE/girl_ani_idle_01.plist", "girl_ani_idle_01.png",
          _girl_frames, 6)
add("Room_Assets/Customization/Animations/Boy_Ani_IDLE/head/boy_idle__1.png", 210, 190, _head_frame("boy", 1))
add("Room_Assets/Customization/Animations/Girl_Ani_IDLE/girl_idle__1.png", 230, 210, _head_frame("girl", 1))


# ---------------------------------------------------------------- wardrobe room

ROWS = ((402, 110), (256, 120), (116, 60))  # design y of each row's items, item height


def wardrobe_room(kind):
    def draw(c):
        accent = S.SKY if kind == "boy" else S.PINK
        S.space_sky(c, 31 if kind == "boy" else 32, stars=120)
        # the planet floats between the stage and the wardrobe, clear of the buttons on the left
        S.planet(c, 404, 456, 25, S.ORANGE, ring=True, seed=9)
        # character's stage on the left
        c.add('<ellipse cx="200" cy="560" rx="150" ry="30" fill="%s" stroke="%s" stroke-width="4"/>' % (accent, S.INK))
        c.add('<ellipse cx="200" cy="552" rx="120" ry="18" fill="white" opacity="0.4"/>')
        spot = c.radial([(0, "#fff6c0", 0.55), (1, "#fff6c0", 0.0)])
        c.add('<path d="M 150 0 L 250 0 L 360 560 L 40 560 Z" fill="%s"/>' % spot)
        # the wardrobe's back wall with three shelves
        c.add('<rect x="476" y="110" width="540" height="480" rx="26" fill="%s" stroke="%s" stroke-width="4"/>' % (
            c.linear([(0, S.shade(accent, 1.6)), (1, S.shade(accent, 1.25))]), S.INK))
        for y, h in ROWS:
            sy = 600 - y + h / 2 + 4
            c.add('<rect x="488" y="%.1f" width="516" height="14" rx="7" fill="#c98a4b" stroke="%s" stroke-width="3"/>' % (sy, S.INK))
    return draw


def wardrobe_mask(kind):
    def draw(c):
        accent = S.SKY if kind == "boy" else S.PINK
        frame = c.linear([(0, S.shade(accent, 1.1)), (1, S.shade(accent, 0.7))])
        c.add('<path d="M 466 96 H 1024 V 600 H 466 Z M 488 124 V 576 H 1004 V 124 Z" fill-rule="evenodd" fill="%s" '
              'stroke="%s" stroke-width="4"/>' % (frame, S.INK))
        c.add('<rect x="600" y="30" width="330" height="72" rx="30" fill="%s" stroke="%s" stroke-width="4"/>' % (S.CREAM, S.INK))
        S.title(c, 765, 66, "Dress up!", 48, max_w=290, glow=False)
        for x in (540, 980):
            c.add(E.place("sparkles", x, 70, 36))
    return draw


add("Room_Assets/Bgs/Customization_Boy.png", 1024, 600, wardrobe_room("boy"))
add("Room_Assets/Bgs/Customization_Girl.png", 1024, 600, wardrobe_room("girl"))
add("Room_Assets/Bgs/Customization_Boy_mask.png", 1024, 600, wardrobe_mask("boy"))
add("Room_Assets/Bgs/Customization_Girl_mask.png", 1024, 600, wardrobe_mask("girl"))
add("Common_Graphics/GameHolder_Blank.png", 2, 2, lambda c: None)
button_pair("Room_Assets/Customization/Custom_confirm.png", "Room_Assets/Customization/Custom_confirm_onstate.png",
            116, 56, "Confirm", S.GREEN)
button_pair("Room_Assets/Customization/Custom_reset.png", "Room_Assets/Customization/Custom_reset_onstate.png",
            116, 56, "Reset", S.ORANGE)
