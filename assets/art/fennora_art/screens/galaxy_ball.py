"""Vivadi Roze (game 1): the ball park on an alien planet, the batter, the pitcher and the
pieces of the game's screen.

Everything is placed for the game's fixed points (design points, y up; pictures y down):

- background 1024 × 600 (also the game menu's backdrop): home plate under the batter at
  (216, 186), the pitcher's mound under the boy at (862, 454);
- the boards the game's labels and icons sit on, shown with them (so the park alone is the
  menu's backdrop): a scoreboard 190 × 104 at (854, 288) behind PITCHES and RUNS at (854, 320)
  and (854, 280), the strike board 160 × 46 at (238, 270) with a socket under each strike
  icon (187, 238, 290) and the score plate 244 × 46 at (512, 30);
- alien frames 200 × 190 (centre (216, 186)): the figure stays below the strike icons, the
  bat's sweet spot passes the ball's end point (296, 168) on picture 4 of a swing;
- boy frames 180 × 220 (centre (862, 454)): he faces the batter and keeps left of the time
  meter at x 926; the ball leaves his hand at (798, 463) on picture 9 of the pitch, which is
  when the game throws it (0.7 s); before that he holds it, after it the sprite flies;
- ball 32 × 32, strike icon 38 × 38, question panel 270 × 74, option buttons 150 × 44 (the
  game writes the numbers), time meter glass 36 × 210 with its fill 26 × 204, pause 56 × 56,
  messages 420..480 × 150..170 (they pulse up to 1.33 times).
"""
import math

from .. import emoji as E
from .. import style as S
from ..catalog import add, add_sheet

AB = "Alien_Baseball_Graphics/Alien_baseball_Ingame/"
ANI = "Alien_Baseball_Graphics/Alien_baseball_Animations/"
W, H = 1024, 600

ALIEN_W, ALIEN_H = 200, 190
BOY_W, BOY_H = 180, 220

ALIEN_GREEN = "#7be05a"
ALIEN_DARK = "#4aa63a"
HELMET = "#8a5cf0"
BAT = "#d99a55"
SHIRT = S.SKY
PANTS = "#3b4a9c"
SKIN = "#f2c29b"
CAP = S.RED


def sy(y):
    """Design y (up) to picture y (down)."""
    return H - y


# ---------------------------------------------------------------- the park

def park(c):
    S.space_sky(c, 111, stars=170)
    S.planet(c, 120, 90, 54, S.ORANGE, ring=True, seed=11)
    S.planet(c, 600, 60, 26, S.PINK, seed=12)
    # the stands beyond the outfield wall, with lights
    c.add('<path d="M 0 178 Q 512 120 1024 178 V 232 H 0 Z" fill="%s" stroke="%s" stroke-width="4"/>' % ("#4b3f8f", S.INK))
    for k in range(40):
        x = 14 + k * 26
        y = 170 - 40 * math.sin(math.pi * x / 1024) * 0.9 + (k % 3) * 6
        c.add('<circle cx="%.1f" cy="%.1f" r="7" fill="%s"/>' % (x, y + 22, (S.PINK, S.YELLOW, S.TEAL, S.SKY)[k % 4]))
    for x in (330, 700):
        c.add('<rect x="%d" y="40" width="10" height="110" fill="%s" stroke="%s" stroke-width="3"/>' % (x - 5, S.GREY, S.INK))
        c.add('<rect x="%d" y="22" width="70" height="28" rx="6" fill="#fff6b8" stroke="%s" stroke-width="4"/>' % (x - 35, S.INK))
        c.add('<ellipse cx="%d" cy="36" rx="80" ry="26" fill="#fff6b8" opacity="0.25"/>' % x)
    # outfield wall
    c.add('<rect x="-4" y="222" width="1032" height="26" fill="%s" stroke="%s" stroke-width="4"/>' % ("#2e7d5b", S.INK))
    for x in range(40, 1024, 120):
        c.add('<rect x="%d" y="228" width="60" height="14" rx="4" fill="%s" opacity="0.8"/>' % (x, "#3fa67a"))
    # the grass, striped
    c.add('<rect x="0" y="248" width="1024" height="352" fill="%s"/>' % c.linear([(0, "#5fd35a"), (1, "#3fae4a")]))
    for k in range(7):
        c.add('<path d="M %d 248 L %d 248 L %d 600 L %d 600 Z" fill="white" opacity="0.06"/>' % (
            k * 160, k * 160 + 80, k * 160 - 120, k * 160 - 260))
    # the infield dirt: from home plate to the mound
    c.add('<path d="M 60 540 Q 180 380 560 300 Q 820 250 980 280 L 1000 330 Q 760 330 560 380 Q 300 450 250 590 Z" '
          'fill="%s" stroke="%s" stroke-width="4" opacity="0.95"/>' % ("#e0b27a", S.INK))
    # the mound under the boy's feet
    c.add('<ellipse cx="850" cy="%d" rx="104" ry="24" fill="%s" stroke="%s" stroke-width="4"/>' % (sy(346), "#d49a5e", S.INK))
    c.add('<rect x="830" y="%d" width="40" height="8" rx="2" fill="white" stroke="%s" stroke-width="2"/>' % (sy(346) - 4, S.INK))
    # home plate and the batter's box under the alien
    c.add('<ellipse cx="220" cy="%d" rx="170" ry="44" fill="%s" stroke="%s" stroke-width="4"/>' % (sy(96), "#d49a5e", S.INK))
    c.add('<rect x="140" y="%d" width="150" height="52" fill="none" stroke="white" stroke-width="4" opacity="0.85"/>' % (sy(96) - 26))
    c.add('<path d="M 300 %d l 34 0 l 0 10 l -17 12 l -17 -12 z" fill="white" stroke="%s" stroke-width="3"/>' % (sy(96) - 8, S.INK))


BOARD = "#1d1a40"


def scoreboard(c):
    """Behind PITCHES and RUNS at (854, 320) and (854, 280); drawn centred at (854, 288)."""
    c.add('<rect x="2" y="2" width="184" height="78" rx="12" fill="%s" stroke="%s" stroke-width="4"/>' % (BOARD, S.INK))
    c.add('<rect x="10" y="10" width="168" height="62" rx="8" fill="none" stroke="%s" stroke-width="2" opacity="0.8"/>' % S.YELLOW)
    for x in (26, 154):
        c.add('<rect x="%d" y="80" width="10" height="20" fill="%s" stroke="%s" stroke-width="2"/>' % (x, S.GREY, S.INK))


def strike_board(c):
    """The three strike sockets behind the icons at (187, 238, 290; 270); centred at (238, 270)."""
    c.add('<rect x="2" y="2" width="156" height="42" rx="21" fill="%s" stroke="%s" stroke-width="4"/>' % (BOARD, S.INK))
    for x in (29, 80, 132):
        c.add('<circle cx="%d" cy="23" r="15" fill="#35306a" stroke="%s" stroke-width="2"/>' % (x, S.GREY))


def score_plate(c):
    """Behind "SCORE: %d" at (512, 30)."""
    c.add('<rect x="2" y="2" width="240" height="42" rx="21" fill="%s" stroke="%s" stroke-width="4"/>' % (BOARD, S.INK))


# ---------------------------------------------------------------- the batter

def bat(c, px, py, angle, length=92, ghost=False):
    """The bat held at (px, py) (the hands), pointing at `angle` degrees (0 right, 90 down)."""
    op = ' opacity="0.35"' if ghost else ""
    c.add('<g transform="rotate(%.1f %.1f %.1f)"%s>' % (angle, px, py, op))
    c.add('<path d="M %.1f %.1f L %.1f %.1f Q %.1f %.1f %.1f %.1f L %.1f %.1f Z" fill="%s" stroke="%s" '
          'stroke-width="3.5" stroke-linejoin="round"/>' % (
              px - 8, py - 3.5, px + length - 10, py - 9, px + length + 6, py, px + length - 10, py + 9,
              px - 8, py + 3.5, BAT, S.INK))
    c.add('<rect x="%.1f" y="%.1f" width="10" height="9" rx="2" fill="%s" stroke="%s" stroke-width="2.5"/>' % (
        px - 14, py - 4.5, S.INK, S.INK))
    c.add('</g>')


def alien_body(c, x, y, lean=0.0, squash=1.0, eye="open", look=0.0):
    """The alien's bean body with feet at y, centred on x; lean in degrees."""
    c.add('<g transform="rotate(%.1f %.1f %.1f)">' % (lean, x, y))
    # feet
    for fx in (x - 26, x + 22):
        c.add('<ellipse cx="%.1f" cy="%.1f" rx="20" ry="9" fill="%s" stroke="%s" stroke-width="3.5"/>' % (
            fx, y - 6, "#ff5d93", S.INK))
    top = y - 120 * squash
    c.add('<path d="M %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f Z" fill="%s" '
          'stroke="%s" stroke-width="4"/>' % (
              x - 40, y - 14, x - 60, y - 70 * squash, x - 40, top, x, top,
              x + 42, top, x + 60, y - 70 * squash, x + 40, y - 14,
              c.linear([(0, S.shade(ALIEN_GREEN, 1.15)), (1, ALIEN_DARK)]), S.INK))
    # belly spots
    c.add('<ellipse cx="%.1f" cy="%.1f" rx="20" ry="24" fill="%s" opacity="0.7"/>' % (x + 4, y - 36 * squash, "#b8f59a"))
    # antennae through the helmet
    for ax, tilt in ((x - 14, -18), (x + 16, 18)):
        tipx, tipy = ax + tilt + look * 4, top - 24
        c.add('<path d="M %.1f %.1f Q %.1f %.1f %.1f %.1f" fill="none" stroke="%s" stroke-width="4"/>' % (
            ax, top + 6, ax + tilt * 0.3, top - 12, tipx, tipy, S.INK))
        c.add('<circle cx="%.1f" cy="%.1f" r="6" fill="%s" stroke="%s" stroke-width="3"/>' % (tipx, tipy, S.YELLOW, S.INK))
    # batting helmet with its brim towards the pitcher
    c.add('<path d="M %.1f %.1f Q %.1f %.1f %.1f %.1f L %.1f %.1f Q %.1f %.1f %.1f %.1f Z" fill="%s" stroke="%s" '
          'stroke-width="3.5"/>' % (
              x - 38, top + 26, x - 36, top - 8, x + 4, top - 6, x + 60, top + 20, x + 30, top + 30, x - 38, top + 26,
              HELMET, S.INK))
    c.add('<ellipse cx="%.1f" cy="%.1f" rx="12" ry="5" fill="white" opacity="0.4"/>' % (x - 10, top + 4))
    # the big eye
    ey = top + 40
    ex = x + 8 + look * 4
    if eye == "closed":
        c.add('<path d="M %.1f %.1f q 16 10 32 0" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % (
            ex - 16, ey, S.INK))
    elif eye == "dizzy":
        c.add('<circle cx="%.1f" cy="%.1f" r="17" fill="white" stroke="%s" stroke-width="3.5"/>' % (ex, ey, S.INK))
        c.add('<path d="M %.1f %.1f m -9 0 a 9 9 0 1 1 9 9 a 5 5 0 1 1 -5 -5" fill="none" stroke="%s" stroke-width="3"/>' % (
            ex, ey, S.INK))
    else:
        r = 19 if eye == "wide" else 17
        c.add('<circle cx="%.1f" cy="%.1f" r="%d" fill="white" stroke="%s" stroke-width="3.5"/>' % (ex, ey, r, S.INK))
        c.add('<circle cx="%.1f" cy="%.1f" r="%d" fill="%s"/>' % (ex + 5 + look * 3, ey + 1, 8 if eye == "wide" else 9, S.NAVY))
        c.add('<circle cx="%.1f" cy="%.1f" r="3" fill="white"/>' % (ex + 8 + look * 3, ey - 3))
    # the mouth
    my = ey + 25
    if eye in ("wide", "dizzy"):
        c.add('<ellipse cx="%.1f" cy="%.1f" rx="7" ry="9" fill="%s" stroke="%s" stroke-width="3"/>' % (ex + 6, my, "#7a1f3d", S.INK))
    else:
        c.add('<path d="M %.1f %.1f q 12 12 26 0" fill="none" stroke="%s" stroke-width="3.5" stroke-linecap="round"/>' % (
            ex - 8, my - 4, S.INK))
    c.add('</g>')
    return top


def arm(c, x1, y1, x2, y2, colour, width=11):
    c.add('<path d="M %.1f %.1f L %.1f %.1f" stroke="%s" stroke-width="%.1f" stroke-linecap="round"/>' % (
        x1, y1, x2, y2, S.INK, width + 7))
    c.add('<path d="M %.1f %.1f L %.1f %.1f" stroke="%s" stroke-width="%.1f" stroke-linecap="round"/>' % (
        x1, y1, x2, y2, colour, width))


def alien_frame(pose, i):
    """Picture i (1..16) of the alien's idle, miss or hit animation."""
    def draw(c):
        x, feet = 86, 184
        lean, squash, eye, look = 0.0, 1.0, "open", 0.0
        extras = []
        # loading, the bat rests behind the body, the hands at the back shoulder; from the
        # swing on it is in front
        behind = True
        hands = (40, 100)
        if pose == "idle":
            ph = 2 * math.pi * (i - 1) / 16
            squash = 1.0 + 0.025 * math.sin(ph)
            angle = -100 + 8 * math.sin(ph)      # waggling the bat over the shoulder
            look = math.sin(ph) * 0.6
            eye = "closed" if i in (9, 10) else "open"
        else:
            # picture 1..3 load, 4 is the swing at the ball's height, then the follow-through
            swing = [-100, -92, -80, -20, 20, 40, 52, 58, 60, 60, 60, 60, 60, 60, 60, 60]
            angle = swing[i - 1]
            lean = [0, -4, -6, 8, 10, 10, 8, 6, 4, 3, 2, 1, 0, 0, 0, 0][i - 1]
            if i >= 4:
                behind = False
                hands = (146, 138) if i == 4 else (144, 146)
            if pose == "miss":
                eye = "wide" if i <= 6 else "dizzy"
                if i >= 7:
                    lean = 6 * math.sin((i - 7) * 1.2)
                    extras.append("stars")
                if i == 4:
                    extras.append("whoosh")
            else:
                eye = "wide" if i <= 5 else "closed"
                if i in (4, 5):
                    extras.append("pow")
                if i >= 8:
                    # celebrating: the bat raised high
                    angle = -70 - 6 * math.sin(i)
                    hands = (146, 92)
                    squash = 1.04
        if behind:
            bat(c, hands[0], hands[1], angle, length=92)
            arm(c, x - 36, feet - 70 * squash, hands[0], hands[1], ALIEN_DARK, 10)
        top = alien_body(c, x, feet, lean, squash, eye, look)
        if not behind:
            # the arm behind the bat, the bat, then the front arm over it
            arm(c, x + 40, feet - 74 * squash, hands[0], hands[1], ALIEN_DARK, 10)
            if "whoosh" in extras:
                bat(c, hands[0], hands[1], -45, length=58, ghost=True)
                bat(c, hands[0], hands[1], -70, length=58, ghost=True)
            bat(c, hands[0], hands[1], angle, length=58)
            arm(c, x + 44, feet - 60 * squash, hands[0], hands[1], ALIEN_GREEN, 11)
        else:
            arm(c, x - 40, feet - 58 * squash, hands[0] + 4, hands[1] + 6, ALIEN_GREEN, 11)
        c.add('<circle cx="%.1f" cy="%.1f" r="8" fill="%s" stroke="%s" stroke-width="3"/>' % (
            hands[0], hands[1], ALIEN_GREEN, S.INK))
        if "pow" in extras:
            c.add('<polygon points="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (
                S.star_shape(178, 118, 24, 11, 8, 10), S.YELLOW, S.INK))
        if "stars" in extras:
            for k in range(3):
                a = (i - 7) * 0.9 + k * 2.1
                c.add('<polygon points="%s" fill="%s" stroke="%s" stroke-width="2"/>' % (
                    S.star_shape(x + 46 * math.cos(a), top + 20 + 12 * math.sin(a), 9, 4), S.YELLOW, S.INK))
    return draw


# ---------------------------------------------------------------- the pitcher

def boy_body(c, x, feet, lean=0.0, knee=0.0, back_leg=0.0, face="open"):
    """The boy facing left (towards the batter), feet at y around x; returns his shoulders."""
    hip_y = feet - 62
    c.add('<g transform="rotate(%.1f %.1f %.1f)">' % (lean, x, feet))
    # legs: the front (left) one lifts its knee, the back one may kick up
    kx, ky = x - 14 - knee * 16, hip_y + 30 - knee * 24
    fx, fy = x - 20 - knee * 4, feet - 4 - knee * 30
    arm(c, x - 6, hip_y, kx, ky, PANTS, 15)
    arm(c, kx, ky, fx, fy, PANTS, 14)
    c.add('<ellipse cx="%.1f" cy="%.1f" rx="15" ry="7" fill="white" stroke="%s" stroke-width="3"/>' % (fx - 6, fy + 2, S.INK))
    bx, by = x + 14 + back_leg * 26, feet - 4 - back_leg * 36
    arm(c, x + 8, hip_y, bx, by, PANTS, 15)
    c.add('<ellipse cx="%.1f" cy="%.1f" rx="15" ry="7" fill="white" stroke="%s" stroke-width="3"/>' % (bx + 4, by + 2, S.INK))
    # the shirt with his number
    c.add('<path d="M %.1f %.1f Q %.1f %.1f %.1f %.1f L %.1f %.1f Q %.1f %.1f %.1f %.1f Z" fill="%s" stroke="%s" '
          'stroke-width="4"/>' % (
              x - 24, hip_y + 4, x - 30, hip_y - 40, x - 16, hip_y - 58, x + 18, hip_y - 58, x + 32, hip_y - 40,
              x + 24, hip_y + 4, SHIRT, S.INK))
    S.text(c, x + 4, hip_y - 26, "1", 26, fill=S.WHITE, stroke=S.INK, stroke_w=3)
    # the head with the cap's brim towards the batter
    hx, hy = x - 2, hip_y - 86
    c.add('<circle cx="%.1f" cy="%.1f" r="26" fill="%s" stroke="%s" stroke-width="4"/>' % (hx, hy, SKIN, S.INK))
    c.add('<path d="M %.1f %.1f Q %.1f %.1f %.1f %.1f Z" fill="%s" stroke="%s" stroke-width="3.5"/>' % (
        hx - 27, hy - 4, hx, hy - 44, hx + 27, hy - 4, CAP, S.INK))
    c.add('<path d="M %.1f %.1f L %.1f %.1f Q %.1f %.1f %.1f %.1f Z" fill="%s" stroke="%s" stroke-width="3.5"/>' % (
        hx - 20, hy - 8, hx - 50, hy - 2, hx - 42, hy - 12, hx - 18, hy - 14, CAP, S.INK))
    c.add('<circle cx="%.1f" cy="%.1f" r="5" fill="white" stroke="%s" stroke-width="2"/>' % (hx + 6, hy - 22, S.INK))
    if face == "focus":
        c.add('<path d="M %.1f %.1f l 10 3" stroke="%s" stroke-width="3.5" stroke-linecap="round"/>' % (hx - 16, hy + 0, S.INK))
    c.add('<circle cx="%.1f" cy="%.1f" r="4" fill="%s"/>' % (hx - 10, hy + 6, S.INK))
    c.add('<circle cx="%.1f" cy="%.1f" r="4" fill="%s" opacity="0.3"/>' % (hx + 10, hy + 14, S.PINK))
    if face == "shout":
        c.add('<ellipse cx="%.1f" cy="%.1f" rx="5" ry="6" fill="%s" stroke="%s" stroke-width="2.5"/>' % (hx - 12, hy + 16, "#7a1f3d", S.INK))
    else:
        c.add('<path d="M %.1f %.1f q 6 5 12 0" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % (
            hx - 18, hy + 14, S.INK))
    c.add('</g>')
    return hip_y - 50


def glove(c, x, y, with_ball=False):
    c.add('<ellipse cx="%.1f" cy="%.1f" rx="14" ry="16" fill="%s" stroke="%s" stroke-width="3.5"/>' % (x, y, "#b5652e", S.INK))
    c.add('<path d="M %.1f %.1f q 6 -8 12 0" fill="none" stroke="%s" stroke-width="2.5"/>' % (x - 6, y - 4, S.INK))
    if with_ball:
        c.add(E.place("baseball", x - 6, y - 6, 20))


def boy_frame(pose, i):
    """Picture i (1..17) of the boy's idle or pitching animation."""
    def draw(c):
        x, feet = 80, 212
        lean, knee, back_leg, face = 0.0, 0.0, 0.0, "open"
        bob = 0.0
        if pose == "idle":
            ph = 2 * math.pi * (i - 1) / 17
            bob = 1.5 * math.sin(ph)
            throw = (x - 2, 140 + bob)       # both hands at the chest, the ball in the glove
            glove_at = (x - 24, 128 + bob)
            in_glove, in_hand = True, False
        else:
            # 1..4 knee up and hands together, 5..8 the arm back and over, 9 the release
            # (the game throws the ball now), 10..17 the follow-through
            knee = [0.3, 0.6, 0.9, 1.0, 0.8, 0.5, 0.2, 0.0, 0, 0, 0, 0, 0, 0, 0, 0, 0][i - 1]
            lean = -[0, -4, -8, -10, -8, -4, 2, 8, 14, 18, 20, 20, 18, 14, 10, 6, 3][i - 1]
            back_leg = [0, 0, 0, 0, 0, 0, 0, 0.2, 0.5, 0.8, 0.9, 0.9, 0.8, 0.6, 0.4, 0.2, 0.1][i - 1]
            face = "focus" if i <= 8 else ("shout" if i <= 11 else "open")
            shoulder = (x + 8, feet - 112)
            arm_angle = [150, 140, 110, 60, 10, -30, -70, -110, 190, 160, 140, 130, 125, 125, 125, 125, 125][i - 1]
            reach = 58 if i == 9 else 50
            a = math.radians(arm_angle)
            throw = (shoulder[0] + reach * math.cos(a), shoulder[1] + reach * math.sin(a))
            if i == 9:
                throw = (26, 106)  # the release point: the ball sprite starts here
            glove_at = (x - 34 + (8 if i >= 9 else 0), feet - 100 + (16 if i >= 9 else 0))
            in_glove = i <= 2
            in_hand = 3 <= i <= 8
        shoulders = boy_body(c, x, feet + bob, lean, knee, back_leg, face)
        c.add('<g transform="rotate(%.1f %.1f %.1f)">' % (lean, x, feet))
        arm(c, x - 10, shoulders + 10, glove_at[0], glove_at[1], SHIRT, 11)
        glove(c, glove_at[0], glove_at[1], in_glove)
        c.add('</g>')
        sx, sy_ = x + 8, shoulders + 12
        if pose != "idle":
            # the throwing arm is drawn unturned so the release point stays exact; its shoulder
            # turns with the body
            la = math.radians(lean)
            dx, dy = sx - x, sy_ - feet
            sx, sy_ = x + dx * math.cos(la) - dy * math.sin(la), feet + dx * math.sin(la) + dy * math.cos(la)
        arm(c, sx, sy_, throw[0], throw[1], SKIN if pose == "idle" else SHIRT, 10)
        c.add('<circle cx="%.1f" cy="%.1f" r="8" fill="%s" stroke="%s" stroke-width="3"/>' % (throw[0], throw[1], SKIN, S.INK))
        if in_hand:
            c.add(E.place("baseball", throw[0], throw[1] - 4, 22))
        if pose != "idle" and i == 9:
            for k in range(3):
                c.add('<path d="M %.1f %.1f l 26 %d" stroke="white" stroke-width="4" stroke-linecap="round" opacity="0.8"/>' % (
                    throw[0] + 18, throw[1] - 14 + k * 14, -4 + k * 4))
    return draw


# ---------------------------------------------------------------- pieces

def ball(c):
    c.add(E.place("baseball", c.w / 2, c.h / 2, c.w - 2))


def strike_icon(c):
    c.add('<circle cx="19" cy="19" r="18" fill="%s"/>' % c.radial([(0, "#fff6a8", 0.9), (1, "#fff6a8", 0)]))
    c.add(E.place("baseball", 19, 19, 28))


def question_panel(c):
    S.plain_bar(c, S.CREAM, r=20)
    c.add('<rect x="10" y="8" width="%d" height="%d" rx="14" fill="none" stroke="%s" stroke-width="2.5" '
          'stroke-dasharray="8 6" opacity="0.7"/>' % (c.w - 20, c.h - 16, S.ORANGE))


def option_button(pressed):
    def draw(c):
        S.plain_bar(c, S.YELLOW, pressed=pressed)
    return draw


def glass_bar(c):
    w, h = c.w, c.h
    c.add('<rect x="2" y="2" width="%d" height="%d" rx="14" fill="none" stroke="%s" stroke-width="4"/>' % (w - 4, h - 4, S.INK))
    c.add('<rect x="5" y="5" width="%d" height="%d" rx="11" fill="none" stroke="white" stroke-width="2" opacity="0.7"/>' % (
        w - 10, h - 10))
    for k in range(1, 10):
        c.add('<line x1="%d" y1="%.1f" x2="%d" y2="%.1f" stroke="white" stroke-width="2" opacity="0.6"/>' % (
            w - 12, h * k / 10, w - 6, h * k / 10))
    c.add('<rect x="9" y="12" width="5" height="%d" rx="2.5" fill="white" opacity="0.35"/>' % (h - 24))


def bar_fill(c):
    c.add('<rect x="0" y="0" width="%d" height="%d" rx="9" fill="%s"/>' % (
        c.w, c.h, c.linear([(0, S.RED), (0.5, S.ORANGE), (1, S.YELLOW)])))


def pause_button(pressed):
    def glyph(cx, cy, r):
        for dx in (-0.32, 0.12):
            glyph.canvas.add('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="3" fill="white" stroke="%s" '
                             'stroke-width="2.5"/>' % (cx + dx * r, cy - r * 0.42, r * 0.2, r * 0.84, S.INK))

    def draw(c):
        glyph.canvas = c
        S.round_button(c, S.VIOLET, pressed, glyph)
    return draw


def message(words, colour, icons):
    """A pulsing message: big letters on a burst, with an emoji at each side."""
    def draw(c):
        w, h = c.w, c.h
        pts = []
        for k in range(28):
            a = math.pi * 2 * k / 28
            r = 1.0 if k % 2 == 0 else 0.82
            pts.append("%.1f,%.1f" % (w / 2 + (w / 2 - 6) * r * math.cos(a), h / 2 + (h / 2 - 6) * r * math.sin(a)))
        c.add('<polygon points="%s" fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % (
            " ".join(pts), colour, S.INK))
        c.add('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="white" opacity="0.25"/>' % (
            w / 2, h * 0.38, w * 0.36, h * 0.2))
        S.text(c, w / 2, h / 2 + 2, words, h * 0.36, fill=S.WHITE, stroke=S.INK, stroke_w=7, max_w=w * 0.62)
        left, right = icons
        c.add(E.place(left, w * 0.12, h / 2, h * 0.34))
        c.add(E.place(right, w * 0.88, h / 2, h * 0.34))
    return draw


add(AB + "Alien_Baseball_1024x600.png", W, H, park)
add(AB + "AB_scoreboard.png", 190, 104, scoreboard)
add(AB + "AB_strike_board.png", 160, 46, strike_board)
add(AB + "AB_score_plate.png", 244, 46, score_plate)
add(AB + "AB_Alien.png", ALIEN_W, ALIEN_H, alien_frame("idle", 1))
add(AB + "AB_Boy.png", BOY_W, BOY_H, boy_frame("idle", 1))
add(AB + "AB_Ball.png", 32, 32, ball)
add(AB + "AlienBaseball_ball_2.png", 38, 38, strike_icon)
add(AB + "AlienBaseball_Question panel.png", 270, 74, question_panel)
add(AB + "ingame_text_btn_normal.png", 150, 44, option_button(False))
add(AB + "ingame_text_btn_active.png", 150, 44, option_button(True))
add(AB + "AlienBaseball_glass_bar.png", 36, 210, glass_bar)
add(AB + "AlienBaseball_bar_fill.png", 26, 204, bar_fill)
add(AB + "pause_normal.png", 56, 56, pause_button(False))
add(AB + "pause_active.png", 56, 56, pause_button(True))
add(AB + "AlienBaseball_Strike.png", 420, 150, message("STRIKE!", S.SKY, ("baseball", "baseball")))
add(AB + "AlienBaseball_StrikeOut.png", 480, 160, message("HOME RUN!", S.PINK, ("alien", "collision")))
add(AB + "AlienBaseball_Out.png", 380, 150, message("OUT!", S.GREEN, ("glowing-star", "glowing-star")))
add(AB + "AB_fireBall.png", 460, 160, message("FIRE BALL!", S.ORANGE, ("fire", "fire")))
add(AB + "AB_trickBall.png", 460, 160, message("TRICK BALL!", S.VIOLET, ("dizzy", "sparkles")))

for sheet, stem, pose in (("AB_Alien_Idle", "AB_Idle_%d.png", "idle"), ("AB_Alien_Hit", "AB_Hit_%d.png", "hit"),
                          ("AB_Alien_Miss", "AB_Miss_%d.png", "miss")):
    add_sheet(ANI + sheet + ".plist", sheet + ".png",
              [(stem % i, ALIEN_W, ALIEN_H, alien_frame(pose, i)) for i in range(1, 17)], 4)
for sheet, stem, pose in (("AB_Boy_Idle", "AB_Boy_Idle_%d.png", "idle"), ("AB_Boy_Ball", "AB_Boy_Ball_%d.png", "pitch")):
    add_sheet(ANI + sheet + ".plist", sheet + ".png",
              [(stem % i, BOY_W, BOY_H, boy_frame(pose, i)) for i in range(1, 18)], 6)
