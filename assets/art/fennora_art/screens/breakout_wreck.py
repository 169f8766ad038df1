"""Ririzuro Zozaz (game 5): the wrecked ship, its control panel and the panel's pieces.

The panel picture uses the screen's own coordinates (1024 × 600, drawn at the centre), so
every socket, window and well sits exactly where the game puts its lamps, labels and bars:

- progress lamp sockets at the twenty progress points, numbered 1..20 (a lit lamp covers
  its number): up the left edge, across the top, down the right edge;
- the hand scanner on the left (x 190..332, y 168..362 in screen points, y up), the glow
  line sweeps over it; two result lamp sockets above it at (201, 397) and (323, 397);
- the score window around (250, 472);
- the question screen: four dividend cells at x 593, 644, 694, 751 (y 347), a divide sign
  and the divisor cell at (593, 265), an equals sign and four dial wheels at x 594..747
  (y 180), each 46 × 96 with arrows that show it turns up and down;
- the health well (heart) at x 844 and the timer well (stopwatch) at x 879, both filling
  upwards from y 164 and y 135.

Sizes: background and panel 1024 × 600; progress, moving and special lamps 40 × 40; result
lamps 46 × 46; glow line 150 × 18; wheel hit area 48 × 96 (drawn invisible); health bar
and frame 26 × 296, timer bar and frame 26 × 326; pause button 64 × 64.
"""
from .. import emoji as E
from .. import style as S
from ..catalog import add

UD = "Unlocking_Doors/"
W, H = 1024, 600

PROGRESS = [(51.5, 176), (50.5, 255), (50.5, 334), (50.5, 412), (50.5, 490),
            (134.5, 553), (217.5, 553), (302.5, 553), (386.5, 553), (471.5, 553),
            (554.5, 553), (638.5, 553), (722.5, 553), (807.5, 553), (890.5, 553),
            (970.5, 490), (970.5, 412), (970.5, 334), (970.5, 255), (971.5, 176)]
CELLS = [(593, 346), (644, 347), (694, 347), (751, 348)]
DIVISOR = (593, 265)
WHEELS = [(594, 180), (645, 180), (696, 180), (747, 180)]
RESULT_LAMPS = [(201, 397), (323, 397)]
SCORE = (250, 472)
SCANNER = (190, 168, 332, 362)  # left, bottom, right, top
HEALTH = (844, 164, 296)  # x, bottom, height
TIMER = (879, 135, 326)
BAR_W = 26

METAL = "#6f7598"
METAL_DARK = "#4a4f72"
LCD = "#12303a"
LCD_EDGE = "#0b1d24"


def sy(y):
    """Screen y (up) to picture y (down)."""
    return H - y


# ---------------------------------------------------------------- background

def wrecked_ship(c):
    """Inside the wreck: a dim bulkhead with the big round exit hatch that the round opens."""
    c.add('<rect width="1024" height="600" fill="%s"/>' % c.linear([(0, "#2b2550"), (1, "#413763")]))
    # wall plates with rivets
    for row in range(4):
        for col in range(6):
            x, y = col * 176 - (row % 2) * 88, row * 150
            c.add('<rect x="%d" y="%d" width="172" height="146" rx="10" fill="%s" stroke="%s" stroke-width="3" opacity="0.9"/>'
                  % (x + 2, y + 2, S.shade("#3f3a6b", 0.92 + 0.06 * ((row + col) % 3)), S.INK))
            for bx, by in ((x + 14, y + 14), (x + 160, y + 14), (x + 14, y + 134), (x + 160, y + 134)):
                c.add('<circle cx="%d" cy="%d" r="4" fill="%s"/>' % (bx, by, "#6d6799"))
    # a porthole with stars on each side
    for px in (150, 874):
        c.add('<circle cx="%d" cy="160" r="74" fill="%s" stroke="%s" stroke-width="6"/>' % (px, METAL, S.INK))
        clip = c.clip('<circle cx="%d" cy="160" r="58"/>' % px)
        c.add('<g clip-path="%s">' % clip)
        S.space_sky(c, 500 + px, px - 60, 100, 120, 120, stars=30, nebula=True)
        c.add('</g><circle cx="%d" cy="160" r="58" fill="none" stroke="%s" stroke-width="4"/>' % (px, S.INK))
        c.add('<path d="M %d 128 q 16 -14 34 -8" fill="none" stroke="white" stroke-width="5" stroke-linecap="round" opacity="0.55"/>' % (px - 30))
    # the exit hatch in the middle
    c.add('<circle cx="512" cy="300" r="232" fill="%s" stroke="%s" stroke-width="8"/>' % (METAL_DARK, S.INK))
    c.add('<circle cx="512" cy="300" r="200" fill="%s" stroke="%s" stroke-width="6"/>' % (
        c.radial([(0, "#a2a8cc", 1), (0.8, METAL, 1), (1, METAL_DARK, 1)], cx=0.4, cy=0.35, r=0.7), S.INK))
    for k in range(12):
        import math
        a = math.pi * k / 6
        c.add('<circle cx="%.1f" cy="%.1f" r="9" fill="%s" stroke="%s" stroke-width="3"/>' % (
            512 + 216 * math.cos(a), 300 + 216 * math.sin(a), "#c9cde6", S.INK))
    # hazard ring and a wheel lock
    c.add('<circle cx="512" cy="300" r="150" fill="none" stroke="%s" stroke-width="22"/>' % S.YELLOW)
    c.add('<circle cx="512" cy="300" r="150" fill="none" stroke="%s" stroke-width="22" stroke-dasharray="26 26"/>' % S.INK)
    c.add('<circle cx="512" cy="300" r="100" fill="%s" stroke="%s" stroke-width="6"/>' % ("#8b91b8", S.INK))
    for k in range(3):
        c.add('<rect x="502" y="205" width="20" height="190" rx="10" fill="%s" stroke="%s" stroke-width="4" transform="rotate(%d 512 300)"/>'
              % (S.ORANGE, S.INK, 60 * k + 15))
    c.add('<circle cx="512" cy="300" r="34" fill="%s" stroke="%s" stroke-width="5"/>' % (S.GREEN, S.INK))
    # Open already: when the round is won the panel slides away and shows the way out.
    c.add(E.place("unlocked", 512, 300, 44))
    # a big EXIT sign over the hatch
    c.add('<rect x="432" y="22" width="160" height="52" rx="12" fill="%s" stroke="%s" stroke-width="5"/>' % (S.GREEN, S.INK))
    S.text(c, 512, 48, "EXIT", 34, fill=S.WHITE, stroke=S.INK, stroke_w=5)
    # the wreck: a crack, loose wires and a spark
    c.add('<path d="M 760 420 l 40 30 l -14 30 l 46 36 l -8 30 l 40 40" fill="none" stroke="%s" stroke-width="7" stroke-linejoin="round"/>' % S.INK)
    c.add('<path d="M 60 600 C 70 520 130 540 120 470 S 180 430 170 380" fill="none" stroke="%s" stroke-width="8" stroke-linecap="round"/>' % S.RED)
    c.add('<path d="M 90 600 C 100 540 150 560 150 500" fill="none" stroke="%s" stroke-width="8" stroke-linecap="round"/>' % S.SKY)
    c.add(E.place("high-voltage", 176, 372, 46))
    c.add(E.place("collision", 930, 470, 90))
    c.add('<rect y="560" width="1024" height="40" fill="%s"/>' % "#2a2448")
    for x in range(-20, 1024, 60):
        c.add('<polygon points="%d,600 %d,560 %d,560 %d,600" fill="%s" opacity="0.8"/>' % (x, x + 30, x + 60, x + 30, S.YELLOW))


# ---------------------------------------------------------------- panel

def _window(c, x, y, w, h, r=8, fill=LCD):
    """A dark display window centred at screen point (x, y)."""
    c.add('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="%s" stroke="%s" stroke-width="4"/>' % (
        x - w / 2, sy(y) - h / 2, w, h, r, fill, S.INK))
    c.add('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="white" opacity="0.07"/>' % (
        x - w / 2 + 4, sy(y) - h / 2 + 4, w - 8, h * 0.3, r * 0.6))


def _socket(c, x, y, r, number=None):
    c.add('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" stroke="%s" stroke-width="4"/>' % (
        x, sy(y), r + 5, "#c9cde6", S.INK))
    c.add('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" stroke="%s" stroke-width="2"/>' % (
        x, sy(y), r, "#26233f", S.INK))
    if number is not None:
        S.text(c, x, sy(y), str(number), 17, fill="#8d88b8", stroke=None)


def _plate(c, x0, y0, x1, y1, colour=METAL, r=22):
    """A raised metal plate between screen points (x0, y0) and (x1, y1)."""
    c.add('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%d" fill="%s"/>' % (
        x0 + 3, sy(y1) + 7, x1 - x0, y1 - y0, r, S.INK))
    fill = c.linear([(0, S.shade(colour, 1.25)), (0.5, colour), (1, S.shade(colour, 0.8))])
    c.add('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%d" fill="%s" stroke="%s" stroke-width="4"/>' % (
        x0, sy(y1), x1 - x0, y1 - y0, r, fill, S.INK))


def _bolts(c, points):
    for x, y in points:
        c.add('<circle cx="%.1f" cy="%.1f" r="6" fill="#d7daee" stroke="%s" stroke-width="2.5"/>' % (x, sy(y), S.INK))
        c.add('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="2"/>' % (x - 3.5, sy(y) + 3.5, x + 3.5, sy(y) - 3.5, S.INK))


def _arrow(c, x, y, up, colour="#ffd23f"):
    d = -1 if up else 1
    c.add('<polygon points="%.1f,%.1f %.1f,%.1f %.1f,%.1f" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>' % (
        x - 11, sy(y) - 5 * d, x + 11, sy(y) - 5 * d, x, sy(y) + 8 * d, colour, S.INK))


def control_panel(c):
    # the frame of lamps: a thick hull rail up the left, over the top, down the right
    rail = "M 20 590 L 20 80 Q 20 20 80 20 L 944 20 Q 1004 20 1004 80 L 1004 590 L 924 590 L 924 100 L 100 100 L 100 590 Z"
    c.add('<path d="%s" fill="%s" transform="translate(3 7)"/>' % (rail, S.INK))
    c.add('<path d="%s" fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % (
        rail, c.linear([(0, "#8f95bd"), (1, METAL_DARK)], 0, 0, 1, 0), S.INK))
    for i, (x, y) in enumerate(PROGRESS):
        _socket(c, x, y, 19, i + 1)
    _bolts(c, ((40, 560), (984, 560), (40, 120), (984, 120)))
    for i in range(4, 20, 5):
        # the special questions' sockets wear a red ring
        x, y = PROGRESS[i]
        c.add('<circle cx="%.1f" cy="%.1f" r="25" fill="none" stroke="%s" stroke-width="4"/>' % (x, sy(y), S.RED))

    # the console in the middle, a little dented
    _plate(c, 116, 104, 908, 514, METAL)
    c.add('<path d="M 116 430 L 150 470 L 190 455" fill="none" stroke="%s" stroke-width="4" opacity="0.8"/>' % S.INK)
    _bolts(c, ((134, 122), (890, 122), (134, 496), (890, 496)))
    # hazard stripes along the console's foot
    clip = c.clip('<rect x="170" y="%d" width="340" height="18" rx="6"/>' % sy(122))
    c.add('<g clip-path="%s"><rect x="170" y="%d" width="340" height="18" fill="%s"/>' % (clip, sy(122), S.YELLOW))
    for x in range(150, 520, 28):
        c.add('<polygon points="%d,%d %d,%d %d,%d %d,%d" fill="%s"/>' % (
            x, sy(104), x + 14, sy(104), x + 28, sy(122), x + 14, sy(122), S.INK))
    c.add('</g><rect x="170" y="%d" width="340" height="18" rx="6" fill="none" stroke="%s" stroke-width="3"/>' % (sy(122), S.INK))

    # score window
    _window(c, SCORE[0], SCORE[1], 250, 50)
    # result lamps and the scanner below them
    for x, y in RESULT_LAMPS:
        _socket(c, x, y, 20)
    c.add('<rect x="236" y="%d" width="52" height="10" rx="5" fill="%s" stroke="%s" stroke-width="2"/>' % (
        sy(397) - 5, "#26233f", S.INK))
    l, b, r, t = SCANNER
    c.add('<rect x="%d" y="%d" width="%d" height="%d" rx="18" fill="%s" stroke="%s" stroke-width="5"/>' % (
        l - 8, sy(t) - 8, r - l + 16, t - b + 16, "#3b3f63", S.INK))
    glass = c.linear([(0, "#2fd6e8", 0.9), (1, "#1a6f95", 0.95)])
    c.add('<rect x="%d" y="%d" width="%d" height="%d" rx="12" fill="%s" stroke="%s" stroke-width="3"/>' % (
        l, sy(t), r - l, t - b, glass, S.INK))
    for gy in range(b + 14, t, 18):
        c.add('<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="white" stroke-width="1.5" opacity="0.22"/>' % (
            l + 8, sy(gy), r - 8, sy(gy)))
    c.add(E.place("hand-with-fingers-splayed", (l + r) / 2, sy((b + t) / 2), 112, opacity=0.8))
    c.add('<path d="M %d %d q 30 -6 50 10" fill="none" stroke="white" stroke-width="6" stroke-linecap="round" opacity="0.5"/>'
          % (l + 14, sy(t) + 22))
    S.text(c, (l + r) / 2, sy(b) + 27, "HOLD", 22, fill=S.YELLOW, stroke=S.INK, stroke_w=5)

    # the question screen: dividend, divide by the divisor, equals the wheels
    c.add('<rect x="520" y="%d" width="270" height="300" rx="20" fill="%s" stroke="%s" stroke-width="5"/>' % (
        sy(400), LCD_EDGE, S.INK))
    c.add('<rect x="530" y="%d" width="250" height="280" rx="14" fill="%s"/>' % (sy(390), LCD))
    for x, y in CELLS:
        _window(c, x, y, 46, 58, 6, "#08161b")
    _window(c, DIVISOR[0], DIVISOR[1], 46, 58, 6, "#08161b")
    S.text(c, 549, sy(265), "\u00f7", 64, fill=S.SKY, stroke=S.INK, stroke_w=4)
    S.text(c, 549, sy(180), "=", 64, fill=S.SKY, stroke=S.INK, stroke_w=4)
    c.add('<line x1="570" y1="%d" x2="776" y2="%d" stroke="%s" stroke-width="3" stroke-dasharray="6 6" opacity="0.7"/>' % (
        sy(306), sy(306), S.SKY))
    for x, y in WHEELS:
        # a dial drum: ribbed edges, a bright window in the middle, arrows for up and down
        c.add('<rect x="%d" y="%d" width="46" height="96" rx="10" fill="%s" stroke="%s" stroke-width="3"/>' % (
            x - 23, sy(y) - 48, c.linear([(0, "#6c7196"), (0.5, "#e9ebf7"), (1, "#6c7196")]), S.INK))
        for ry in range(-40, 44, 8):
            if -16 <= ry <= 16:
                continue
            c.add('<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="%s" stroke-width="1.5" opacity="0.45"/>' % (
                x - 20, sy(y) + ry, x + 20, sy(y) + ry, S.INK))
        c.add('<rect x="%d" y="%d" width="38" height="30" rx="5" fill="#fff8e8" stroke="%s" stroke-width="2.5"/>' % (
            x - 19, sy(y) - 15, S.INK))
        _arrow(c, x, y + 36, True)
        _arrow(c, x, y - 36, False)
    c.add(E.place("locked", 655, sy(452), 52))

    # health (heart) and time (stopwatch) wells
    for (x, bottom, height), icon in ((HEALTH, "red-heart"), (TIMER, "stopwatch")):
        c.add('<rect x="%.1f" y="%.1f" width="%d" height="%d" rx="10" fill="#1d1a33" stroke="%s" stroke-width="4"/>' % (
            x - BAR_W / 2 - 4, sy(bottom + height) - 4, BAR_W + 8, height + 8, S.INK))
    c.add(E.place("red-heart", HEALTH[0], sy(HEALTH[1] + HEALTH[2] + 22), 30))
    c.add(E.place("stopwatch", TIMER[0], sy(TIMER[1] + TIMER[2] + 22), 30))
    # a loose wire and a spark: the ship is a wreck
    c.add('<path d="M 420 %d C 440 %d 470 %d 452 %d" fill="none" stroke="%s" stroke-width="7" stroke-linecap="round"/>' % (
        sy(514), sy(470), sy(470), sy(430), S.RED))
    c.add(E.place("high-voltage", 452, sy(420), 34))
    c.add(E.place("nut-and-bolt", 420, sy(150), 40, rotate=20))


# ---------------------------------------------------------------- lamps, bars, line, button

def lamp(colour):
    def draw(c):
        w = c.w
        c.add('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (
            w / 2, w / 2, w / 2, c.radial([(0, colour, 0.7), (1, colour, 0.0)])))
        c.add('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" stroke="%s" stroke-width="2.5"/>' % (
            w / 2, w / 2, w * 0.36, c.radial([(0, S.shade(colour, 1.7), 1), (0.6, colour, 1), (1, S.shade(colour, 0.7), 1)],
                                             cx=0.4, cy=0.35, r=0.7), S.INK))
        c.add('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="white" opacity="0.7"/>' % (
            w * 0.42, w * 0.36, w * 0.12, w * 0.07))
    return draw


def bar(colour, solid):
    def draw(c):
        w, h = c.w, c.h
        if solid:
            c.add('<rect x="3" y="3" width="%d" height="%d" rx="8" fill="%s"/>' % (
                w - 6, h - 6, c.linear([(0, S.shade(colour, 1.3)), (0.5, colour), (1, S.shade(colour, 0.75))], 0, 0, 1, 0)))
            c.add('<rect x="7" y="6" width="5" height="%d" rx="2.5" fill="white" opacity="0.45"/>' % (h - 12))
        else:
            c.add('<rect x="1.5" y="1.5" width="%d" height="%d" rx="9" fill="none" stroke="%s" stroke-width="3"/>' % (
                w - 3, h - 3, S.shade(colour, 1.35)))
            for k in range(1, 10):
                c.add('<line x1="2" y1="%.1f" x2="8" y2="%.1f" stroke="%s" stroke-width="2" opacity="0.8"/>' % (
                    h * k / 10, h * k / 10, S.shade(colour, 1.35)))
    return draw


def glow_line(c):
    c.add('<rect x="0" y="3" width="150" height="12" rx="6" fill="%s" filter="%s"/>' % ("#7ff6ff", c.blur(3)))
    c.add('<rect x="4" y="7" width="142" height="4" rx="2" fill="white"/>')


def pause_button(pressed):
    def glyph(cx, cy, r):
        for dx in (-0.32, 0.12):
            c_ = glyph.canvas
            c_.add('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="3" fill="white" stroke="%s" stroke-width="2.5"/>' % (
                cx + dx * r, cy - r * 0.42, r * 0.2, r * 0.84, S.INK))

    def draw(c):
        glyph.canvas = c
        S.round_button(c, S.SKY, pressed, glyph)
    return draw


add(UD + "UD_background.png", W, H, wrecked_ship)
add(UD + "UD_ InGamePanel.png", W, H, control_panel)
add(UD + "UD_Glow_line_xml.png", 150, 18, glow_line)
add(UD + "UD_Light.png", 40, 40, lamp(S.YELLOW))
add(UD + "UD_Red_light.png", 40, 40, lamp(S.RED))
add(UD + "UD_Red_light_small.png", 46, 46, lamp(S.RED))
add(UD + "UD_Green_light_small.png", 46, 46, lamp(S.GREEN))
add(UD + "UD_numberBtn.png", 48, 96, lambda c: c.add('<rect width="48" height="96" rx="10" fill="white" opacity="0.25"/>'))
add(UD + "UD_green_solid_line.png", BAR_W, TIMER[2], bar(S.GREEN, True))
add(UD + "UD_line_green.png", BAR_W, TIMER[2], bar(S.GREEN, False))
add(UD + "UD_red_solid_line.png", BAR_W, HEALTH[2], bar(S.RED, True))
add(UD + "UD_line_red.png", BAR_W, HEALTH[2], bar(S.RED, False))
add(UD + "UD_btn_pause_IDLE.png", 64, 64, pause_button(False))
add(UD + "UD_btn_pause_ACTIVE.png", 64, 64, pause_button(True))
