"""Dazodiva Ruror (game 3): the city under the alien ships, in the portrait frame.

Every picture is drawn for the 600 × 1024 portrait layer (y up in the game, y down here), at
the points where the game puts it:

- background 600 × 1024 (also the game menu's backdrop): night sky, the ground strip along
  the bottom (layer y 0..130) that carries the health bar at y 20, a ray-gun tower whose
  muzzle is the beam's start (120, 304), pointing at the beam's end (330, 474);
- the HQ building 240 × 260 at (410, 250): an alien that lands (y 250) sinks behind it, its
  roof at y 380 just below the target zone (400..570);
- the mothership 340 × 130 at (300, 837), its hatch at x 420 above the aliens' start (420, 774);
- the parachuting alien 110 × 150 (sheet of 14 frames, "Para_An_%d.png"; the sum hangs above
  its canopy), the beam ring 32 × 32 (8 frames, shown 3×), the blast 200 × 200 (6 frames);
- brackets 40 × 180 centred on the zone at y 480, in green and red;
- health bar 560 × 36 with its fill 544 × 16 (right-anchored at x 552, y 10..26) and a red
  warning glow 600 × 80 behind it; progress bar 250 × 30 with its fill 242 × 18 at (4, 6);
- the answer buttons 150 × 44 (50 apart), the pause button 50 × 50, the box and the bomb 50 × 50.
"""
import math

from .. import emoji as E
from .. import style as S
from ..catalog import add, add_sheet

DI = "DecimalInvader/"
W, H = 600, 1024


def sy(y):
    """Layer y (up) to picture y (down)."""
    return H - y


# ---------------------------------------------------------------- background

def city_night(c):
    S.space_sky(c, 303, stars=240)
    S.planet(c, 520, 150, 46, S.ORANGE, ring=True, seed=3)
    S.planet(c, 70, 420, 26, S.PINK, seed=4)
    # far skyline, dark and lit
    for i, (x, w, h) in enumerate(((0, 70, 210), (64, 56, 260), (116, 80, 180), (190, 60, 300), (246, 74, 230),
                                   (316, 52, 200), (360, 88, 280), (440, 60, 240), (494, 70, 310), (556, 60, 220))):
        top = sy(130 + h)
        c.add('<rect x="%d" y="%d" width="%d" height="%d" fill="%s" stroke="%s" stroke-width="3"/>' % (
            x, top, w, h + 4, S.shade("#3b3f8f", 0.8 + 0.08 * (i % 3)), S.INK))
        for wy in range(int(top) + 14, sy(140), 26):
            for wx in range(x + 10, x + w - 12, 18):
                if (wx * 7 + wy * 3 + i) % 5 < 3:
                    c.add('<rect x="%d" y="%d" width="8" height="10" fill="%s" opacity="0.85"/>' % (wx, wy, S.YELLOW))
    # the ground strip
    c.add('<rect x="0" y="%d" width="600" height="130" fill="%s" stroke="%s" stroke-width="4"/>' % (
        sy(130), c.linear([(0, "#4d9a57"), (1, "#2f6a45")]), S.INK))
    c.add('<rect x="0" y="%d" width="600" height="10" fill="%s" opacity="0.6"/>' % (sy(130) + 2, S.GREEN))
    # the ray-gun tower: its muzzle is where the beam starts
    c.add('<path d="M 70 %d L 92 %d L 148 %d L 170 %d Z" fill="%s" stroke="%s" stroke-width="4"/>' % (
        sy(124), sy(262), sy(262), sy(124), "#8a90b8", S.INK))
    for k in range(3):
        y = sy(150 + 36 * k)
        c.add('<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="%s" stroke-width="3"/>' % (84 + 4 * k, y, 156 - 4 * k, y, S.INK))
    c.add('<circle cx="120" cy="%d" r="26" fill="%s" stroke="%s" stroke-width="4"/>' % (sy(270), S.VIOLET, S.INK))
    angle = math.degrees(math.atan2(474 - 304, 330 - 120))
    c.add('<g transform="rotate(%.1f 120 %d)">' % (-angle, sy(270)))
    c.add('<rect x="112" y="%d" width="56" height="18" rx="6" fill="%s" stroke="%s" stroke-width="4"/>' % (
        sy(270) - 9, S.SKY, S.INK))
    c.add('<rect x="160" y="%d" width="12" height="26" rx="4" fill="%s" stroke="%s" stroke-width="3"/>' % (
        sy(270) - 13, S.YELLOW, S.INK))
    c.add('</g>')
    c.add('<circle cx="120" cy="%d" r="9" fill="%s"/>' % (sy(270), "#7ff6ff"))
    # bushes along the ground
    for x in (30, 230, 560):
        c.add('<ellipse cx="%d" cy="%d" rx="34" ry="18" fill="%s" stroke="%s" stroke-width="3"/>' % (x, sy(128), "#3f8c4e", S.INK))


def building(c):
    """The HQ the aliens try to land on: a tower with a dome and a radar."""
    c.add('<rect x="20" y="60" width="200" height="204" rx="10" fill="%s" stroke="%s" stroke-width="5"/>' % (
        c.linear([(0, "#8fa2e0"), (1, "#5b6bb8")], x2=1, y2=0), S.INK))
    c.add('<path d="M 40 62 Q 120 -6 200 62 Z" fill="%s" stroke="%s" stroke-width="5"/>' % (S.SKY, S.INK))
    c.add('<path d="M 70 44 Q 96 22 128 22" fill="none" stroke="white" stroke-width="6" stroke-linecap="round" opacity="0.6"/>')
    c.add(E.place("satellite-antenna", 196, 34, 50))
    for row in range(5):
        for col in range(4):
            lit = (row * 3 + col) % 4 != 1
            c.add('<rect x="%d" y="%d" width="28" height="22" rx="4" fill="%s" stroke="%s" stroke-width="3"/>' % (
                40 + col * 44, 80 + row * 34, S.YELLOW if lit else "#3a3f78", S.INK))
    c.add('<rect x="96" y="226" width="48" height="38" rx="6" fill="%s" stroke="%s" stroke-width="4"/>' % (S.ORANGE, S.INK))
    c.add('<rect x="0" y="250" width="240" height="10" rx="4" fill="%s" stroke="%s" stroke-width="3"/>' % ("#5a5f86", S.INK))


def mothership(c):
    cx, cy = 170, 74
    c.add('<ellipse cx="%d" cy="%d" rx="110" ry="46" fill="%s" stroke="%s" stroke-width="5"/>' % (
        cx, cy - 18, c.radial([(0, "#bff6ff", 0.95), (1, "#3cc3f5", 0.8)], cx=0.4, cy=0.3, r=0.7), S.INK))
    c.add(E.place("alien", cx - 30, cy - 30, 44))
    c.add(E.place("alien", cx + 34, cy - 28, 38))
    c.add('<ellipse cx="%d" cy="%d" rx="166" ry="40" fill="%s" stroke="%s" stroke-width="5"/>' % (
        cx, cy + 12, c.linear([(0, "#d7dbef"), (0.5, "#9aa1c9"), (1, "#6a6f9c")]), S.INK))
    for k in range(9):
        x = cx - 128 + k * 32
        c.add('<circle cx="%d" cy="%d" r="8" fill="%s" stroke="%s" stroke-width="2.5"/>' % (
            x, cy + 16, (S.YELLOW, S.PINK, S.GREEN)[k % 3], S.INK))
    # the hatch the aliens drop from (x 420 of the layer, 120 right of the centre)
    c.add('<ellipse cx="%d" cy="%d" rx="30" ry="10" fill="%s" stroke="%s" stroke-width="4"/>' % (cx + 120, cy + 42, "#2b2f5c", S.INK))


def para_alien(k):
    """Frame k (0..13): the alien swings under its canopy; it blinks once a cycle."""
    def draw(c):
        swing = 7 * math.sin(2 * math.pi * k / 14)
        c.add('<g transform="rotate(%.2f 55 18)">' % swing)
        c.add('<path d="M 8 54 Q 55 -16 102 54 Q 90 44 79 54 Q 67 42 55 54 Q 43 42 31 54 Q 20 44 8 54 Z" fill="%s" '
              'stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (
                  c.linear([(0, S.PINK), (1, S.shade(S.PINK, 0.8))]), S.INK))
        c.add('<path d="M 31 54 Q 40 14 55 6 Q 70 14 79 54" fill="none" stroke="%s" stroke-width="3"/>' % S.INK)
        for x in (10, 32, 78, 100):
            c.add('<line x1="%d" y1="54" x2="%d" y2="100" stroke="%s" stroke-width="2"/>' % (x, 55 + (x - 55) * 0.25, S.INK))
        c.add(E.place("alien", 55, 116, 58))
        if k == 9:
            # a blink: the eyes shut for a frame
            for ex in (44, 66):
                c.add('<path d="M %d 114 q 6 5 12 0" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % (ex - 6, S.INK))
        c.add('</g>')
    return draw


def beam_ring(k):
    """Frame k (0..7): a bright ring whose sparks turn and pulse."""
    def draw(c):
        r = 10 + 2.5 * math.sin(2 * math.pi * k / 8)
        c.add('<circle cx="16" cy="16" r="%.2f" fill="none" stroke="%s" stroke-width="6" opacity="0.55" filter="%s"/>' % (
            r + 2, "#7ff6ff", c.blur(1.5)))
        c.add('<circle cx="16" cy="16" r="%.2f" fill="none" stroke="white" stroke-width="3"/>' % r)
        for j in range(3):
            a = 2 * math.pi * (j / 3 + k / 8)
            c.add('<circle cx="%.2f" cy="%.2f" r="2.4" fill="%s"/>' % (16 + r * math.cos(a), 16 + r * math.sin(a), S.YELLOW))
    return draw


def blast(k):
    """Frame k (0..5): the burst swells, flashes and fades into sparkles."""
    def draw(c):
        grow = (k + 1) / 6
        fade = 1.0 if k < 4 else (0.7 if k == 4 else 0.35)
        r = 30 + 64 * grow
        pts = []
        for j in range(16):
            a = 2 * math.pi * j / 16 + k * 0.2
            rr = r if j % 2 == 0 else r * 0.62
            pts.append("%.1f,%.1f" % (100 + rr * math.cos(a), 100 + rr * math.sin(a)))
        c.add('<polygon points="%s" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round" opacity="%.2f"/>' % (
            " ".join(pts), S.ORANGE, S.INK, fade))
        c.add('<circle cx="100" cy="100" r="%.1f" fill="%s" opacity="%.2f"/>' % (r * 0.52, S.YELLOW, fade))
        c.add('<circle cx="100" cy="100" r="%.1f" fill="white" opacity="%.2f"/>' % (r * 0.24, fade))
        for j in range(6):
            a = 2 * math.pi * j / 6 + 0.5
            S.sparkle(c, 100 + (r + 8) * math.cos(a), 100 + (r + 8) * math.sin(a), 6 + 2 * grow, S.YELLOW if j % 2 else "white")
    return draw


def bracket(side, colour):
    def draw(c):
        x0, x1 = (34, 8) if side == "left" else (6, 32)
        c.add('<path d="M %d 8 L %d 8 L %d 172 L %d 172" fill="none" stroke="%s" stroke-width="12" stroke-linecap="round" '
              'stroke-linejoin="round"/>' % (x0, x1, x1, x0, S.INK))
        c.add('<path d="M %d 8 L %d 8 L %d 172 L %d 172" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round" '
              'stroke-linejoin="round"/>' % (x0, x1, x1, x0, colour))
    return draw


def health_bar(c):
    c.add('<rect x="2" y="2" width="556" height="32" rx="14" fill="%s" stroke="%s" stroke-width="4"/>' % ("#3a2f5e", S.INK))


def health_fill(c):
    c.add('<rect width="544" height="16" rx="7" fill="%s"/>' % c.linear([(0, S.RED), (0.5, S.YELLOW), (1, S.GREEN)], x2=1, y2=0))
    c.add('<rect x="6" y="2" width="532" height="5" rx="2.5" fill="white" opacity="0.35"/>')


def health_glow(c):
    c.add('<rect x="14" y="14" width="572" height="52" rx="26" fill="%s" filter="%s" opacity="0.9"/>' % (S.RED, c.blur(8)))


def progress_bar(c):
    c.add('<rect x="1" y="1" width="248" height="28" rx="10" fill="%s" stroke="%s" stroke-width="3"/>' % ("#3a2f5e", S.INK))


def progress_fill(c):
    c.add('<rect width="242" height="18" rx="6" fill="%s"/>' % c.linear([(0, S.shade(S.PINK, 1.2)), (1, S.PINK)]))
    for x in range(20, 242, 24):
        c.add(E.place("alien", x, 9, 14, opacity=0.55))


def answer_button(pressed):
    return lambda c: S.plain_bar(c, S.YELLOW, pressed=pressed)


def pause_button(pressed):
    def glyph(cx, cy, r):
        for dx in (-0.32, 0.12):
            glyph.canvas.add('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="3" fill="white" stroke="%s" stroke-width="2.5"/>' % (
                cx + dx * r, cy - r * 0.42, r * 0.2, r * 0.84, S.INK))

    def draw(c):
        glyph.canvas = c
        S.round_button(c, S.SKY, pressed, glyph)
    return draw


def icon_halo(c):
    """A soft yellow halo, so the small icon shows on the night sky."""
    c.add('<circle cx="25" cy="25" r="22" fill="#fff6a8" opacity="0.55" filter="%s"/>' % c.blur(3))


def health_box(c):
    icon_halo(c)
    c.add('<rect x="5" y="11" width="40" height="34" rx="7" fill="white" stroke="%s" stroke-width="3.5"/>' % S.INK)
    c.add('<rect x="17" y="4" width="16" height="9" rx="3" fill="none" stroke="%s" stroke-width="3.5"/>' % S.INK)
    c.add('<path d="M 21 17 h 8 v 8 h 8 v 8 h -8 v 8 h -8 v -8 h -8 v -8 h 8 Z" fill="%s" stroke="%s" stroke-width="2"/>' % (S.RED, S.INK))


def time_bomb(c):
    icon_halo(c)
    c.add(E.place("bomb", 25, 27, 44))
    c.add('<circle cx="21" cy="31" r="10" fill="white" stroke="%s" stroke-width="2.5"/>' % S.INK)
    c.add('<path d="M 21 24 V 31 L 26 33" fill="none" stroke="%s" stroke-width="2.5" stroke-linecap="round"/>' % S.INK)


add(DI + "DI_bg.png", W, H, city_night)
add(DI + "DI_Building.png", 240, 264, building)
add(DI + "DI_decimal_invedar_spaceship.png", 340, 130, mothership)
add(DI + "DI_Para_An_1.png", 110, 150, para_alien(0))
add_sheet(DI + "AlienIdle.plist", "AlienIdle.png", [("Para_An_%d.png" % (k + 1), 110, 150, para_alien(k)) for k in range(14)], 7)
add_sheet(DI + "DI_beam.plist", "DI_beam.png", [("ring_%d.png" % (k + 1), 32, 32, beam_ring(k)) for k in range(8)], 8)
add_sheet(DI + "DI_blast.plist", "DI_blast.png", [("%d.png" % (k + 1), 200, 200, blast(k)) for k in range(6)], 3)
add(DI + "DI_left_brakets.png", 40, 180, bracket("left", S.GREEN))
add(DI + "DI_right_brakets.png", 40, 180, bracket("right", S.GREEN))
add(DI + "DI_left_brakets_red.png", 40, 180, bracket("left", S.RED))
add(DI + "DI_right_brakets_red.png", 40, 180, bracket("right", S.RED))
add(DI + "DI_health_bar.png", 560, 36, health_bar)
add(DI + "DI_botFill.png", 544, 16, health_fill)
add(DI + "DI_helatht_bar_glow_big.png", 600, 80, health_glow)
add(DI + "DI_Spaceship_bar.png", 250, 30, progress_bar)
add(DI + "DI_topFill.png", 242, 18, progress_fill)
add(DI + "DI_ingame_text_btn_normal.png", 150, 44, answer_button(False))
add(DI + "DI_ingame_text_btn_active.png", 150, 44, answer_button(True))
add(DI + "DI_pause_normal.png", 50, 50, pause_button(False))
add(DI + "DI_pause_active.png", 50, 50, pause_button(True))
add(DI + "DI_box.png", 50, 50, health_box)
add(DI + "DI_time_bomb.png", 50, 50, time_bomb)
