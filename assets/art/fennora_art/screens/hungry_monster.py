"""Zereze Darivur (game 2): the monster's moon, the sleepy space monster and its four sheets,
the boy, the girl, the rescue ladder, the fish options, the flying fish and the time meter.

Layout (screen points, y up) that the pictures are drawn for:

- background 1024 × 600 (also the game menu's backdrop): the ground's top at y 90, where the
  girl (105, 153) and the monster (951, 209) stand; a rock ledge under the boy (117, 506)
  whose top is at y 431; the rescue ship's belly at the top around x 229, where the ladder
  comes out; the score (812, 30) is written in white on the dark ground;
- monster and every sheet frame 190 × 240 (feet at the frame's bottom): it faces left, where
  it runs; the fish lands at (x − 70, y + 90) from its centre, so the jump frames bring its
  open mouth up to the frame's top-left;
- boy 110 × 150 (the fish leaves his raised right hand, at his right edge), girl 90 × 150;
- ladder 70 × 620 (it slides down 30 points a turn from y 898 to 298, reaching the ground);
- question patch 320 × 96, a dream cloud of the sleeping monster; option fish 140 × 96 with a
  cream belly where the game writes the number at a quarter of the height; flying fish
  120 × 70 (drawn at half size);
- time meter: frame 44 × 186 at (950, 400), fill 28 × 170 growing up from y 317;
- pause button 50 × 50.
"""
import math

from .. import emoji as E
from .. import style as S
from ..catalog import add, add_sheet

ART = "Feed_The_Monster_Graphics/FTM_Art_Assets/"
SHEETS = "Feed_The_Monster_Graphics/FTM_Animations_Sprites/"
W, H = 1024, 600
MW, MH = 190, 240

BODY = "#7ad8b0"
BODY_DARK = "#46a88a"
SPOT = "#b9f0d6"
BELLY = "#e9fff3"
CHEEK = "#ff9ab8"
SOIL = "#6c4fb8"


def sy(y):
    """Screen y (up) to picture y (down)."""
    return H - y


# ---------------------------------------------------------------- background

def moon(c):
    S.space_sky(c, 202, top="#1d1850", bottom="#3d2f86", stars=150)
    # the far planet sits in open sky, away from the fish options and the dream cloud
    S.planet(c, 470, 330, 34, S.ORANGE, ring=True, seed=21)
    # far hills
    c.add('<path d="M 0 470 Q 160 410 330 455 T 700 440 T 1024 430 V 600 H 0 Z" fill="%s" opacity="0.75"/>'
          % S.shade(SOIL, 0.8))
    # the ground the girl and the monster stand on (top at screen y 90)
    top = sy(90)
    c.add('<path d="M 0 %d Q 260 %d 512 %d T 1024 %d V 600 H 0 Z" fill="%s" stroke="%s" stroke-width="5"/>' % (
        top, top - 8, top, top + 2, c.linear([(0, S.shade(SOIL, 1.25)), (1, S.shade(SOIL, 0.8))]), S.INK))
    for x, y, r in ((60, 540, 10), (300, 560, 14), (470, 530, 8), (640, 575, 12), (720, 528, 7), (980, 585, 9),
                    (380, 585, 6), (160, 580, 7)):
        c.add('<ellipse cx="%d" cy="%d" rx="%d" ry="%.1f" fill="%s" opacity="0.8"/>' % (x, y, r, r * 0.55,
                                                                                        S.shade(SOIL, 0.65)))
    # the monster's cosy nest of moss and a pillow, under its home
    c.add('<ellipse cx="951" cy="%d" rx="120" ry="22" fill="%s" stroke="%s" stroke-width="4"/>' % (
        top + 6, "#4f9f6a", S.INK))
    c.add('<ellipse cx="1000" cy="%d" rx="34" ry="16" fill="%s" stroke="%s" stroke-width="3"/>' % (
        top - 6, S.shade(S.PINK, 1.3), S.INK))
    # glowing moon flowers
    for x, col in ((300, S.YELLOW), (560, S.SKY), (700, S.PINK)):
        c.add('<path d="M %d %d q -4 -20 2 -34" fill="none" stroke="%s" stroke-width="4"/>' % (x, top + 4, S.GREEN))
        c.add('<circle cx="%d" cy="%d" r="9" fill="%s" stroke="%s" stroke-width="3"/>' % (x + 2, top - 34, col, S.INK))
    # the rock ledge the boy stands on (top at screen y 431)
    lt = sy(431)
    c.add('<path d="M -10 %d H 188 Q 200 %d 186 %d Q 150 %d 110 %d Q 60 %d 20 %d Q -6 %d -10 %d Z" '
          'fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % (
              lt, lt + 10, lt + 28, lt + 52, lt + 60, lt + 74, lt + 58, lt + 50, lt + 40,
              c.linear([(0, "#9a8fd8"), (1, "#5b4ea6")]), S.INK))
    c.add('<rect x="-10" y="%d" width="196" height="8" rx="4" fill="%s"/>' % (lt, S.shade("#9a8fd8", 1.3)))
    # the rescue ship's belly at the top, where the ladder comes out
    c.add('<ellipse cx="229" cy="-14" rx="120" ry="46" fill="%s" stroke="%s" stroke-width="5"/>' % (
        c.linear([(0, S.SILVER), (1, S.GREY)]), S.INK))
    for k in range(5):
        c.add('<circle cx="%d" cy="16" r="6" fill="%s" stroke="%s" stroke-width="2"/>' % (
            149 + k * 40, S.YELLOW if k % 2 else S.SKY, S.INK))
    c.add('<rect x="201" y="20" width="56" height="14" rx="5" fill="%s" stroke="%s" stroke-width="3"/>' % (
        S.shade(S.GREY, 0.7), S.INK))


add(ART + "feed_bg.png", W, H, moon)


# ---------------------------------------------------------------- the monster

def _zz(c, x, y, t):
    for k in range(3):
        ph = (t + k / 3.0) % 1.0
        S.text(c, x + ph * 26 + k * 4, y - ph * 70, "z", 14 + ph * 12, fill=S.WHITE, stroke=S.INK,
               opacity=max(0.0, 1 - ph * 1.1))


def monster(c, dx=0.0, dy=0.0, sx=1.0, sy_=1.0, rot=0.0, eyes="open", lid=0.0, mouth="smile",
            arms=0.0, step=0.0, look=(-3, 0), extra=None, t=0.0):
    """The monster in its 190 × 240 frame, facing left, feet on the frame's bottom at rest."""
    cx, cy = 92 + dx, 170 + dy
    feet_y = 226 + dy
    g = '<g transform="translate(%.2f %.2f) rotate(%.2f) scale(%.3f %.3f) translate(%.2f %.2f)">' % (
        cx, feet_y, rot, sx, sy_, -cx, -feet_y)
    c.add(g)
    # tail with a tuft
    c.add('<path d="M %.1f %.1f q 34 -4 36 -30" fill="none" stroke="%s" stroke-width="15" stroke-linecap="round"/>'
          % (cx + 50, cy + 30, S.INK))
    c.add('<path d="M %.1f %.1f q 34 -4 36 -30" fill="none" stroke="%s" stroke-width="9" stroke-linecap="round"/>'
          % (cx + 50, cy + 30, BODY))
    c.add('<circle cx="%.1f" cy="%.1f" r="8" fill="%s" stroke="%s" stroke-width="3"/>' % (cx + 86, cy - 2, S.PINK, S.INK))
    # feet
    for k, side in ((0, -1), (1, 1)):
        off = step * (1 if k == 0 else -1)
        lift = max(0.0, -off) * 0.5
        c.add('<ellipse cx="%.1f" cy="%.1f" rx="20" ry="11" fill="%s" stroke="%s" stroke-width="3.5"/>' % (
            cx + side * 26 + off, feet_y - 4 - lift, BODY_DARK, S.INK))
    # back arm
    c.add('<path d="M %.1f %.1f q 18 %.1f 30 %.1f" fill="none" stroke="%s" stroke-width="14" stroke-linecap="round"/>'
          % (cx + 40, cy + 6, 10 - arms * 30, 16 - arms * 44, S.INK))
    c.add('<path d="M %.1f %.1f q 18 %.1f 30 %.1f" fill="none" stroke="%s" stroke-width="8" stroke-linecap="round"/>'
          % (cx + 40, cy + 6, 10 - arms * 30, 16 - arms * 44, BODY_DARK))
    # antennae
    for ax, bend in ((-18, -10), (14, 8)):
        c.add('<path d="M %.1f %.1f q %.1f -22 %.1f -36" fill="none" stroke="%s" stroke-width="4"/>' % (
            cx + ax, cy - 50, bend, bend * 1.4, S.INK))
        c.add('<circle cx="%.1f" cy="%.1f" r="8" fill="%s" stroke="%s" stroke-width="3"/>' % (
            cx + ax + bend * 1.4, cy - 87, S.YELLOW, S.INK))
    # body
    body = c.radial([(0, S.shade(BODY, 1.3), 1), (0.7, BODY, 1), (1, BODY_DARK, 1)], cx=0.38, cy=0.3, r=0.8)
    c.add('<ellipse cx="%.1f" cy="%.1f" rx="64" ry="58" fill="%s" stroke="%s" stroke-width="4.5"/>' % (
        cx, cy, body, S.INK))
    c.add('<ellipse cx="%.1f" cy="%.1f" rx="36" ry="28" fill="%s"/>' % (cx - 6, cy + 22, BELLY))
    for px, py, r in ((34, -30, 7), (48, -4, 5), (40, 22, 6), (-44, -38, 4)):
        c.add('<circle cx="%.1f" cy="%.1f" r="%d" fill="%s"/>' % (cx + px, cy + py, r, SPOT))
    # cheeks
    c.add('<ellipse cx="%.1f" cy="%.1f" rx="9" ry="5" fill="%s" opacity="0.8"/>' % (cx - 50, cy - 2, CHEEK))
    c.add('<ellipse cx="%.1f" cy="%.1f" rx="9" ry="5" fill="%s" opacity="0.8"/>' % (cx - 2, cy - 4, CHEEK))
    # eyes
    for ex, ey, r in ((-34, -22, 15), (-4, -26, 17)):
        x, y = cx + ex, cy + ey
        if eyes == "closed":
            c.add('<path d="M %.1f %.1f q %.1f 9 %.1f 0" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>'
                  % (x - r * 0.7, y + 2, r * 0.7, r * 1.4, S.INK))
            continue
        if eyes == "happy":
            c.add('<path d="M %.1f %.1f q %.1f -12 %.1f 0" fill="none" stroke="%s" stroke-width="4.5" stroke-linecap="round"/>'
                  % (x - r * 0.7, y + 3, r * 0.7, r * 1.4, S.INK))
            continue
        rr = r * (1.15 if eyes == "wide" else 1.0)
        c.add('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="white" stroke="%s" stroke-width="3.5"/>' % (x, y, rr, S.INK))
        pr = rr * (0.42 if eyes == "wide" else 0.55)
        c.add('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (x + look[0], y + look[1], pr, S.INK))
        c.add('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="white"/>' % (x + look[0] - pr * 0.35, y + look[1] - pr * 0.4,
                                                                     pr * 0.35))
        if lid > 0:
            # a sleepy lid coming down over the top of the eye
            c.add('<path d="M %.1f %.1f A %.1f %.1f 0 0 1 %.1f %.1f Z" fill="%s" stroke="%s" stroke-width="3"/>' % (
                x - rr, y - rr + 2 * rr * lid, rr, rr, x + rr, y - rr + 2 * rr * lid, BODY_DARK, S.INK)
                if lid >= 0.5 else
                '<path d="M %.1f %.1f A %.1f %.1f 0 0 1 %.1f %.1f Q %.1f %.1f %.1f %.1f Z" fill="%s" stroke="%s" '
                'stroke-width="3"/>' % (x - rr * 0.95, y - rr * 0.3, rr, rr, x + rr * 0.95, y - rr * 0.3, x,
                                        y - rr * 0.3 + rr * (lid * 2 - 1) * 0.6, x - rr * 0.95, y - rr * 0.3,
                                        BODY_DARK, S.INK))
    # mouth, on the left of the face
    mx, my = cx - 24, cy + 10
    if mouth == "smile":
        c.add('<path d="M %.1f %.1f q 18 16 38 0" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
              % (mx - 19, my, "#8a2f5a", S.INK))
        c.add('<rect x="%.1f" y="%.1f" width="8" height="7" rx="2" fill="white" stroke="%s" stroke-width="2"/>' % (
            mx - 8, my - 1, S.INK))
    elif mouth == "o":
        c.add('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="#8a2f5a" stroke="%s" stroke-width="3.5"/>' % (
            mx, my + 4, 6 + t * 3, 7 + t * 4, S.INK))
    elif mouth == "open":
        c.add('<path d="M %.1f %.1f q 22 30 44 0 z" fill="#8a2f5a" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
              % (mx - 22, my - 2, S.INK))
        c.add('<ellipse cx="%.1f" cy="%.1f" rx="9" ry="5" fill="%s"/>' % (mx - 4, my + 10, S.PINK))
    elif mouth == "chomp":
        c.add('<path d="M %.1f %.1f q 20 8 38 -2" fill="none" stroke="%s" stroke-width="4.5" stroke-linecap="round"/>'
              % (mx - 19, my + 4, S.INK))
        c.add('<ellipse cx="%.1f" cy="%.1f" rx="13" ry="8" fill="%s" opacity="0.9"/>' % (mx - 22, my - 2, CHEEK))
    elif mouth == "wide":
        c.add('<ellipse cx="%.1f" cy="%.1f" rx="26" ry="24" fill="#8a2f5a" stroke="%s" stroke-width="4.5"/>' % (
            mx - 6, my - 10, S.INK))
        c.add('<ellipse cx="%.1f" cy="%.1f" rx="14" ry="8" fill="%s"/>' % (mx - 4, my + 4, S.PINK))
        c.add('<rect x="%.1f" y="%.1f" width="8" height="8" rx="2" fill="white" stroke="%s" stroke-width="2"/>' % (
            mx - 12, my - 35, S.INK))
    # front arm
    # (from low on the side, so a raised arm stays clear of the mouth)
    c.add('<path d="M %.1f %.1f q -18 %.1f -28 %.1f" fill="none" stroke="%s" stroke-width="15" stroke-linecap="round"/>'
          % (cx - 44, cy + 26, 4 - arms * 24, 10 - arms * 36, S.INK))
    c.add('<path d="M %.1f %.1f q -18 %.1f -28 %.1f" fill="none" stroke="%s" stroke-width="9" stroke-linecap="round"/>'
          % (cx - 44, cy + 26, 4 - arms * 24, 10 - arms * 36, BODY))
    c.add("</g>")
    if extra == "zz":
        _zz(c, cx + 30, cy - 70, t)
    elif extra == "wow":
        S.text(c, cx + 58, cy - 82, "!", 34, fill=S.YELLOW, stroke=S.INK)
    elif extra == "dust":
        for k in range(3):
            ph = (t + k / 3.0) % 1.0
            c.add('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" opacity="%.2f"/>' % (
                cx + 70 + ph * 30, feet_y - 6 - ph * 10, 5 + ph * 7, "#d9d2ff", max(0.0, 0.8 - ph * 0.8)))
    elif extra == "hearts":
        for k, (hx, hy) in enumerate(((-40, -88), (20, -100), (60, -70))):
            c.add(E.place("sparkling-heart" if E.exists("sparkling-heart") else "red-heart",
                          cx + hx, cy + hy - t * 12, 22 + k * 3, opacity=0.95))


def sleep_frame(i):
    t = i / 16.0
    b = math.sin(2 * math.pi * t)
    return lambda c: monster(c, sx=1 - 0.025 * b, sy_=1 + 0.045 * b, eyes="closed", mouth="o", extra="zz",
                             t=t)


def wake_frame(i):
    def draw(c):
        if i < 2:
            monster(c, eyes="closed", mouth="o", sy_=1 + 0.02 * i, t=0.3)
        elif i < 4:
            monster(c, eyes="open", lid=0.75 - i / 8.0, mouth="o", sy_=1 + 0.02 * i, t=0.3)
        elif i < 7:
            monster(c, eyes="open", mouth="o", sy_=1.06 + 0.03 * (i - 4), sx=0.97, arms=0.6 + 0.15 * (i - 4),
                    look=(0, -2), t=0.6)
        else:
            hop = (-10, -16, -8, 0)[i - 7]
            monster(c, dy=hop, eyes="wide", mouth="o", arms=0.5, extra="wow", t=1.0, look=(-4, 0))
    return draw


def run_frame(i):
    ph = i / 16.0
    # two strides a loop, so the little feet patter
    s = math.sin(4 * math.pi * ph)
    return lambda c: monster(c, dy=-abs(s) * 10, rot=-6, eyes="open", mouth="open", arms=0.25 * s,
                             step=16 * s, look=(-5, 1), extra="dust", t=ph)


# The fish lands about 1.1 s after the throw: frame 10 of 0.12 s each, so the mouth is open
# and up at the frame's top-left just before (the body tilts back so the mouth faces the fish).
JUMP = [
    dict(dy=6, sy_=0.9, sx=1.06, eyes="open", mouth="smile", look=(-4, -4)),
    dict(dy=8, sy_=0.86, sx=1.08, eyes="open", mouth="open", look=(-4, -5)),
    dict(dy=-20, sy_=1.08, sx=0.95, rot=-4, eyes="wide", mouth="open", arms=0.6, look=(-4, -5)),
    dict(dy=-38, sy_=1.06, rot=-8, eyes="wide", mouth="wide", arms=0.8, look=(-5, -6)),
    dict(dy=-52, rot=-12, eyes="wide", mouth="wide", arms=0.9, look=(-5, -6)),
    dict(dy=-60, rot=-15, eyes="wide", mouth="wide", arms=1.0, look=(-5, -7)),
    dict(dy=-64, rot=-16, eyes="wide", mouth="wide", arms=1.0, look=(-5, -7)),
    dict(dy=-64, rot=-16, eyes="wide", mouth="wide", arms=1.0, look=(-5, -7)),
    dict(dy=-62, rot=-15, eyes="wide", mouth="wide", arms=1.0, look=(-5, -7)),
    dict(dy=-58, rot=-10, eyes="happy", mouth="chomp", arms=0.6),
    dict(dy=-46, rot=-5, eyes="happy", mouth="chomp", arms=0.4),
    dict(dy=-24, eyes="happy", mouth="chomp", arms=0.2),
    dict(dy=4, sy_=0.88, sx=1.08, eyes="happy", mouth="chomp"),
    dict(dy=0, sy_=0.96, eyes="happy", mouth="chomp", extra="hearts", t=0.0),
    dict(dy=-4, eyes="happy", mouth="smile", extra="hearts", t=0.5),
    dict(dy=0, eyes="happy", mouth="smile", extra="hearts", t=1.0),
]


def jump_frame(i):
    pose = dict(JUMP[i])
    # Tilted back, the raised arm reaches further left: the body moves right to keep it in.
    if pose.get("rot", 0) <= -8:
        pose["dx"] = 12
    return lambda c: monster(c, **pose)


def _sheet(name, frames_fn, count):
    frames = [("FTM_Monster_%s_%d.png" % (name, i + 1), MW, MH, frames_fn(i)) for i in range(count)]
    add_sheet(SHEETS + "FTM_Monster_%s.plist" % name, "FTM_Monster_%s.png" % name, frames, 8)


_sheet("Idle", sleep_frame, 16)
_sheet("Wake", wake_frame, 11)
_sheet("Run", run_frame, 16)
_sheet("Jump", jump_frame, 16)
add(ART + "FTM_Monster.png", MW, MH, sleep_frame(0))


# ---------------------------------------------------------------- the children

def _kid(c, cx, top, head, suit, arm_up, hair_bunches=False):
    """A small child figure: emoji head, space suit, legs; arm_up: the right arm raised."""
    hy = top + 34
    body_top = top + 64
    # legs and boots
    for lx in (cx - 12, cx + 12):
        c.add('<rect x="%.1f" y="%.1f" width="14" height="34" rx="6" fill="%s" stroke="%s" stroke-width="3"/>' % (
            lx - 7, body_top + 44, S.shade(suit, 0.7), S.INK))
        c.add('<ellipse cx="%.1f" cy="%.1f" rx="11" ry="6" fill="%s" stroke="%s" stroke-width="3"/>' % (
            lx + 1, body_top + 80, S.WHITE, S.INK))
    # body
    c.add('<rect x="%.1f" y="%.1f" width="44" height="54" rx="16" fill="%s" stroke="%s" stroke-width="3.5"/>' % (
        cx - 22, body_top, suit, S.INK))
    c.add('<circle cx="%.1f" cy="%.1f" r="6" fill="%s" stroke="%s" stroke-width="2"/>' % (cx, body_top + 20, S.YELLOW, S.INK))
    # arms
    c.add('<path d="M %.1f %.1f q -14 14 -12 30" fill="none" stroke="%s" stroke-width="11" stroke-linecap="round"/>' % (
        cx - 20, body_top + 10, S.INK))
    c.add('<path d="M %.1f %.1f q -14 14 -12 30" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % (
        cx - 20, body_top + 10, suit))
    if arm_up:
        path = "M %.1f %.1f q 16 -6 24 -26" % (cx + 20, body_top + 10)
    else:
        path = "M %.1f %.1f q 14 14 12 30" % (cx + 20, body_top + 10)
    c.add('<path d="%s" fill="none" stroke="%s" stroke-width="11" stroke-linecap="round"/>' % (path, S.INK))
    c.add('<path d="%s" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % (path, suit))
    c.add(E.place(head, cx, hy, 66))


def boy(c):
    _kid(c, 48, 4, "boy", S.SKY, True)
    # the fish ready to throw, in his raised right hand (the right edge)
    c.add(E.place("fish", 92, 56, 34, rotate=-20))


def girl(c):
    _kid(c, 45, 4, "girl", S.PINK, True)


add(ART + "FTM_Boy.png", 110, 150, boy)
add(ART + "FTM_Girl.png", 90, 150, girl)


def ladder(c):
    wood = "#d9a05b"
    for x in (12, 58):
        c.add('<rect x="%d" y="0" width="8" height="620" rx="4" fill="%s" stroke="%s" stroke-width="2.5"/>' % (
            x - 4, "#e8d1a0", S.INK))
    for k in range(13):
        y = 22 + k * 48
        c.add('<rect x="8" y="%d" width="54" height="12" rx="5" fill="%s" stroke="%s" stroke-width="3"/>' % (y, wood, S.INK))


add(ART + "FTM_Ladder.png", 70, 620, ladder)


# ---------------------------------------------------------------- question, options, fish

def patch(c):
    sh = c.shadow(0, 4, 3, 0.35)
    cloud = ('<path d="M 40 82 Q 6 80 12 54 Q 4 26 40 22 Q 60 0 100 12 Q 140 -2 180 12 Q 220 0 250 18 '
             'Q 300 14 302 46 Q 316 74 280 84 Q 250 96 210 86 Q 160 96 110 86 Q 70 94 40 82 Z"/>')
    c.add('<g filter="%s"><path fill="%s" stroke="%s" stroke-width="4" d="%s' % (
        sh, S.CREAM, S.INK, cloud.split('d="', 1)[1]))
    c.add('</g>')
    for x, y, r in ((300, 84, 7), (312, 92, 4)):
        c.add('<circle cx="%d" cy="%d" r="%d" fill="%s" stroke="%s" stroke-width="3"/>' % (x, y, r, S.CREAM, S.INK))


add(ART + "FTM_Ques_Patch.png", 320, 96, patch)


def option_fish(c):
    body = c.linear([(0, S.shade(S.ORANGE, 1.35)), (0.6, S.ORANGE), (1, S.shade(S.ORANGE, 0.8))])
    # tail on the right, fins, then the body
    c.add('<path d="M 112 48 L 138 18 Q 130 48 138 78 Z" fill="%s" stroke="%s" stroke-width="3.5" '
          'stroke-linejoin="round"/>' % (S.YELLOW, S.INK))
    c.add('<path d="M 56 10 Q 72 -2 92 12 L 84 18 Z" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
          % (S.YELLOW, S.INK))
    c.add('<ellipse cx="64" cy="49" rx="58" ry="42" fill="%s" stroke="%s" stroke-width="4"/>' % (body, S.INK))
    c.add('<path d="M 96 16 Q 106 48 96 82" fill="none" stroke="%s" stroke-width="3" opacity="0.6"/>' % S.INK)
    # eye and smile at the head (left)
    c.add('<circle cx="26" cy="34" r="9" fill="white" stroke="%s" stroke-width="3"/>' % S.INK)
    c.add('<circle cx="24" cy="35" r="4.5" fill="%s"/>' % S.INK)
    c.add('<path d="M 12 52 q 6 5 12 1" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % S.INK)
    # the belly where the number goes (its middle at a quarter of the height from the bottom)
    c.add('<rect x="26" y="58" width="84" height="28" rx="13" fill="%s" stroke="%s" stroke-width="3"/>' % (S.CREAM, S.INK))
    c.add('<rect x="38" y="16" width="44" height="8" rx="4" fill="white" opacity="0.4"/>')


add(ART + "FTM_Opt_Img.png", 140, 96, option_fish)


def flying_fish(c):
    body = c.linear([(0, "#b8ecff"), (0.6, S.SKY), (1, "#2b8fc7")])
    c.add('<path d="M 14 35 L 0 10 Q 8 35 0 60 Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
          % (S.shade(S.SKY, 0.8), S.INK))
    c.add('<ellipse cx="64" cy="35" rx="50" ry="27" fill="%s" stroke="%s" stroke-width="4"/>' % (body, S.INK))
    c.add('<circle cx="94" cy="28" r="7" fill="white" stroke="%s" stroke-width="3"/>' % S.INK)
    c.add('<circle cx="96" cy="28" r="3.5" fill="%s"/>' % S.INK)
    for x in (48, 62):
        c.add('<path d="M %d 18 q 8 17 0 34" fill="none" stroke="%s" stroke-width="3" opacity="0.55"/>' % (x, S.INK))


add(ART + "FTM_Fish.png", 120, 70, flying_fish)


# ---------------------------------------------------------------- time meter and pause

def meter_bg(c):
    # A glass tube: the fill shows through it from below; bolts at both ends.
    c.add('<rect x="5" y="5" width="34" height="176" rx="15" fill="white" fill-opacity="0.12" stroke="%s" '
          'stroke-width="5"/>' % S.INK)
    c.add('<rect x="10" y="14" width="6" height="150" rx="3" fill="white" opacity="0.45"/>')
    for y in (46, 90, 134):
        c.add('<line x1="26" y1="%d" x2="38" y2="%d" stroke="%s" stroke-width="3"/>' % (y, y, S.INK))


def meter_fill(c):
    c.add('<rect x="0" y="0" width="28" height="170" rx="10" fill="%s"/>' % c.linear(
        [(0, S.RED), (0.45, S.ORANGE), (1, S.YELLOW)]))
    c.add('<rect x="4" y="6" width="6" height="158" rx="3" fill="white" opacity="0.35"/>')


add(ART + "FTM_Meter_BG.png", 44, 186, meter_bg)
add(ART + "FTM_MeterFill.png", 28, 170, meter_fill)


def _pause(pressed):
    def glyph(cx, cy, r):
        for dx in (-r * 0.28, r * 0.28):
            c_ = '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="2" fill="white" stroke="%s" stroke-width="2"/>'
            _pause.c.add(c_ % (cx + dx - r * 0.13, cy - r * 0.42, r * 0.26, r * 0.84, S.INK))

    def draw(c):
        _pause.c = c
        S.round_button(c, S.VIOLET, pressed, glyph)
    return draw


add(ART + "pause_normal.png", 50, 50, _pause(False))
add(ART + "pause_active.png", 50, 50, _pause(True))
