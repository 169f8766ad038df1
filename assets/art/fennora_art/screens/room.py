"""The home room: a cosy spaceship bedroom with five objects where the room's hot spots are.

Sizes (pixels = design points):
  rooms, blurred room, help screen, glows      1024 × 600 (full screen)
  hot spots  achievements 140 × 170 at (254, 293), settings 120 × 110 at (444, 235),
             TV and leaderboard 180 × 130 at (625, 347) and (440, 365), wardrobe 170 × 320 at (836, 275)
  help / close icons                           84 × 84 (top corners, partly off the edge; the
                                               round face inside keeps 3 px from each edge)
  intro speech bubble                          470 × 150 at (432, 450)
  black patch                                  10 × 10 (the room scales it 150 × 60)
"""
from .. import emoji as E
from .. import style as S
from ..catalog import add
from .common import plain

W, H = 1024, 600
FLOOR_Y = 420  # svg y of the wall/floor seam

# Object boxes in svg coordinates (y down): centre x, centre y, w, h.
OBJECTS = {
    "achievements": (254, 600 - 293, 140, 170),
    "settings": (444, 600 - 235, 120, 110),
    "tv": (625, 600 - 347, 180, 130),
    "wardrobe": (836, 600 - 275, 170, 320),
    "leaderboard": (440, 600 - 365, 180, 130),
}

THEMES = {
    "boy": {"wall": ("#bfe3ff", "#8fb8f2"), "floor": ("#6f7fd6", "#4d58a8"), "accent": S.SKY, "rug": S.TEAL},
    "girl": {"wall": ("#ffd9ef", "#d8b2f2"), "floor": ("#a47ad8", "#7552b0"), "accent": S.PINK, "rug": S.YELLOW},
    "unisex": {"wall": ("#d6dcff", "#b2b4ee"), "floor": ("#8a7fd6", "#5f55a8"), "accent": S.VIOLET, "rug": S.TEAL},
}


def _box(name, pad=0):
    cx, cy, w, h = OBJECTS[name]
    return cx - w / 2 - pad, cy - h / 2 - pad, w + 2 * pad, h + 2 * pad


def shell(c, theme, seed=3):
    """Walls, floor, porthole windows and ceiling lights: the room without its objects."""
    t = THEMES[theme]
    c.add('<rect width="%d" height="%d" fill="%s"/>' % (W, FLOOR_Y, c.linear([(0, t["wall"][0]), (1, t["wall"][1])])))
    # wall panels with rounded seams, like a friendly space-station cabin
    for x in range(0, W, 128):
        c.add('<rect x="%d" y="30" width="120" height="%d" rx="18" fill="white" opacity="0.18"/>' % (x + 4, FLOOR_Y - 50))
    c.add('<rect y="0" width="%d" height="28" fill="%s"/>' % (W, S.shade(t["wall"][1], 0.8)))
    for x in range(40, W, 120):
        c.add('<circle cx="%d" cy="14" r="7" fill="#fff6b8" stroke="%s" stroke-width="2"/>' % (x, S.INK))
    c.add('<rect y="%d" width="%d" height="%d" fill="%s"/>' % (FLOOR_Y, W, H - FLOOR_Y,
                                                              c.linear([(0, t["floor"][0]), (1, t["floor"][1])])))
    c.add('<rect y="%d" width="%d" height="10" fill="%s"/>' % (FLOOR_Y - 4, W, S.INK))
    for x in range(-200, W + 200, 110):
        c.add('<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="white" stroke-width="2" opacity="0.15"/>' % (
            x + 200, FLOOR_Y + 6, x * 1.6 - 100, H))
    # big porthole above the character's corner
    _porthole(c, 150, 112, 78, seed)
    _porthole(c, 722, 96, 44, seed + 5)
    # rug in the middle of the floor
    c.add('<ellipse cx="520" cy="520" rx="250" ry="52" fill="%s" stroke="%s" stroke-width="4"/>' % (t["rug"], S.INK))
    c.add('<ellipse cx="520" cy="520" rx="200" ry="34" fill="none" stroke="white" stroke-width="4" '
          'stroke-dasharray="14 10" opacity="0.7"/>')
    # a few space toys on the floor
    c.add(E.place("rocket", 966, 556, 56, rotate=-20))
    c.add(E.place("ringed-planet", 40, 330, 46))


def _porthole(c, cx, cy, r, seed):
    clip = c.clip('<circle cx="%d" cy="%d" r="%d"/>' % (cx, cy, r))
    c.add('<g clip-path="%s">' % clip)
    S.space_sky(c, seed, cx - r, cy - r, 2 * r, 2 * r, stars=int(r * 0.8))
    S.planet(c, cx + r * 0.35, cy + r * 0.3, r * 0.35, S.ORANGE, ring=True, seed=seed)
    c.add("</g>")
    c.add('<circle cx="%d" cy="%d" r="%d" fill="none" stroke="%s" stroke-width="%d"/>' % (cx, cy, r + 6, "#e8ecff", 14))
    c.add('<circle cx="%d" cy="%d" r="%d" fill="none" stroke="%s" stroke-width="4"/>' % (cx, cy, r + 13, S.INK))
    c.add('<circle cx="%d" cy="%d" r="%d" fill="none" stroke="%s" stroke-width="3"/>' % (cx, cy, r, S.INK))
    for k in range(8):
        import math
        a = k * math.pi / 4
        c.add('<circle cx="%.1f" cy="%.1f" r="3" fill="%s"/>' % (cx + (r + 6) * math.cos(a), cy + (r + 6) * math.sin(a), S.GREY))


def trophy_shelf(c, theme):
    # The character stands over the box's left part (up to x 222 with the girl's bunches),
    # so the shelf and its prizes sit in the right part, where nothing covers them.
    x, y, w, h = _box("achievements")
    left, right = x + 28, x + w + 14
    mid = (left + right) / 2
    for k, sy in enumerate((y + 70, y + h - 8)):
        c.add('<rect x="%.1f" y="%.1f" width="%.1f" height="14" rx="6" fill="#c98a4b" stroke="%s" stroke-width="3"/>' % (
            left, sy, right - left, S.INK))
    c.add(E.place("trophy", mid, y + 34, 62))
    c.add(E.place("1st-place-medal", left + 20, y + 44, 34))
    c.add(E.place("glowing-star", right - 20, y + 46, 32))
    c.add(E.place("sports-medal", left + 22, y + h - 34, 42))
    c.add(E.place("crown", mid, y + h - 28, 38))
    c.add(E.place("3rd-place-medal", right - 22, y + h - 32, 38))


def leaderboard_board(c, theme):
    x, y, w, h = _box("leaderboard")
    c.add('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="16" fill="%s" stroke="%s" stroke-width="4"/>' % (
        x, y, w, h, "#2f6b4f", S.INK))
    c.add('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="10" fill="none" stroke="#c98a4b" stroke-width="6"/>' % (
        x + 5, y + 5, w - 10, h - 10))
    S.text(c, x + w / 2, y + 24, "Top Scores", 22, fill=S.YELLOW, stroke=S.INK, stroke_w=4, max_w=w - 24)
    base = y + h - 14
    for i, (px, ph, col, n) in enumerate(((x + 50, 34, S.SILVER, "2"), (x + 90, 52, S.GOLD, "1"), (x + 130, 24, S.BRONZE, "3"))):
        c.add('<rect x="%.1f" y="%.1f" width="38" height="%d" rx="4" fill="%s" stroke="%s" stroke-width="3"/>' % (
            px - 19, base - ph, ph, col, S.INK))
        S.text(c, px, base - ph / 2 + 1, n, 18, fill=S.INK, stroke=None)
    c.add(E.place("crown", x + 90, base - 64, 26))


def tv_set(c, theme):
    x, y, w, h = _box("tv")
    c.add('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="20" fill="%s" stroke="%s" stroke-width="4"/>' % (
        x, y, w, h, "#3b3f7a", S.INK))
    sx, sy, sw, sh = x + 12, y + 12, w - 24, h - 30
    clip = c.clip('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="12"/>' % (sx, sy, sw, sh))
    c.add('<g clip-path="%s">' % clip)
    S.space_sky(c, 11, sx, sy, sw, sh, stars=40, nebula=True)
    S.planet(c, sx + sw - 30, sy + 26, 18, S.TEAL, seed=4)
    c.add(E.place("rocket", sx + 40, sy + sh / 2 + 4, 50, rotate=10))
    S.text(c, sx + sw / 2 + 22, sy + sh / 2 + 8, "PLAY!", 30, fill=S.YELLOW, stroke=S.INK, stroke_w=5)
    c.add("</g>")
    c.add('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="12" fill="none" stroke="%s" stroke-width="3"/>' % (
        sx, sy, sw, sh, S.INK))
    c.add('<circle cx="%.1f" cy="%.1f" r="4" fill="%s"/>' % (x + w / 2, y + h - 9, S.GREEN))
    # antenna: it is a space TV after all
    c.add('<path d="M %.1f %.1f l -26 -34 M %.1f %.1f l 26 -34" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % (
        x + w / 2, y, x + w / 2, y, S.INK))
    c.add('<circle cx="%.1f" cy="%.1f" r="7" fill="%s" stroke="%s" stroke-width="3"/>' % (x + w / 2 - 26, y - 34, S.PINK, S.INK))
    c.add('<circle cx="%.1f" cy="%.1f" r="7" fill="%s" stroke="%s" stroke-width="3"/>' % (x + w / 2 + 26, y - 34, S.YELLOW, S.INK))


def settings_console(c, theme):
    x, y, w, h = _box("settings")
    c.add('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="18" fill="%s" stroke="%s" stroke-width="4"/>' % (
        x + 6, y + 22, w - 12, h - 24, "#e4e8f5", S.INK))
    c.add('<rect x="%.1f" y="%.1f" width="%.1f" height="30" rx="10" fill="%s" stroke="%s" stroke-width="3"/>' % (
        x + 18, y + 32, w - 36, S.NAVY, S.INK))
    for k, col in enumerate((S.GREEN, S.YELLOW, S.PINK)):
        c.add('<rect x="%.1f" y="%.1f" width="%d" height="8" rx="4" fill="%s"/>' % (x + 26, y + 38 + k * 8, 20 + 18 * k, col))
    c.add(E.place("gear", x + w / 2 - 22, y + h - 24, 40))
    c.add(E.place("speaker-high-volume", x + w / 2 + 24, y + h - 24, 36))
    c.add(E.place("gear", x + w - 18, y + 18, 34, rotate=20))


def wardrobe(c, theme):
    x, y, w, h = _box("wardrobe")
    t = THEMES[theme]
    c.add('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="40" fill="%s" stroke="%s" stroke-width="4"/>' % (
        x, y, w, h, c.linear([(0, S.shade(t["accent"], 1.4)), (1, t["accent"])]), S.INK))
    c.add('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="4"/>' % (
        x + w / 2, y + 16, x + w / 2, y + h - 16, S.INK))
    for dx in (-12, 12):
        c.add('<rect x="%.1f" y="%.1f" width="6" height="40" rx="3" fill="%s" stroke="%s" stroke-width="2"/>' % (
            x + w / 2 + dx - 3, y + h / 2 - 20, S.YELLOW, S.INK))
    c.add('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="34" fill="white" opacity="0.5" stroke="%s" stroke-width="3"/>' % (
        x + w / 2, y + 56, w / 2 - 20, S.INK))
    c.add(E.place("t-shirt", x + w / 4 + 4, y + h / 2 + 70, 52))
    c.add(E.place("dress", x + 3 * w / 4 - 4, y + h / 2 + 70, 52))
    c.add(E.place("coat", x + w / 2, y + 56, 46))
    c.add('<rect x="%.1f" y="%.1f" width="%.1f" height="12" rx="6" fill="%s"/>' % (x + 14, y + h - 6, w - 28, S.INK))


def objects(c, theme):
    trophy_shelf(c, theme)
    leaderboard_board(c, theme)
    tv_set(c, theme)
    settings_console(c, theme)
    wardrobe(c, theme)


def home(theme):
    def draw(c):
        shell(c, theme)
        objects(c, theme)
    return draw


def blurred(c):
    f = c.blur(6)
    c.add('<g filter="%s">' % f)
    shell(c, "unisex")
    objects(c, "unisex")
    c.add("</g>")
    c.add('<rect width="%d" height="%d" fill="%s" opacity="0.35"/>' % (W, H, S.NAVY))


def help_screen(c):
    blurred(c)
    c.add('<rect width="%d" height="%d" fill="%s" opacity="0.25"/>' % (W, H, S.NAVY))
    S.title(c, 512, 48, "How your room works", 46, max_w=700)
    notes = {
        "achievements": ("Trophies", "your awards", 0, 120),
        "leaderboard": ("Top Scores", "who did best", -10, -95),
        "tv": ("Play games", "and take tests", 40, -95),
        "settings": ("Settings", "sound & credits", 0, 112),
        "wardrobe": ("Dress up", "new clothes!", -10, 205),
    }
    for name, (head, sub, dx, dy) in notes.items():
        x, y, w, h = _box(name, 6)
        c.add('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="18" fill="white" opacity="0.25" '
              'stroke="%s" stroke-width="5" stroke-dasharray="14 8"/>' % (x, y, w, h, S.YELLOW))
        cx, cy = x + w / 2 + dx, y + h / 2 + dy
        bw = max(S.text_width(head, 26), S.text_width(sub, 18)) + 34
        c.add('<rect x="%.1f" y="%.1f" width="%.1f" height="64" rx="20" fill="%s" stroke="%s" stroke-width="3"/>' % (
            cx - bw / 2, cy - 32, bw, S.CREAM, S.INK))
        S.text(c, cx, cy - 10, head, 26, fill=S.ORANGE, stroke=S.INK, stroke_w=4)
        S.text(c, cx, cy + 18, sub, 18, fill=S.INK, stroke=None)
    c.add('<rect x="312" y="540" width="400" height="46" rx="23" fill="%s" stroke="%s" stroke-width="3"/>' % (S.GREEN, S.INK))
    S.text(c, 512, 563, "Tap anywhere to start!", 28, fill=S.WHITE, max_w=380)


def intro_speech(c):
    w, h = c.w, c.h
    c.add('<path d="M 40 8 H %d Q %d 8 %d 40 V %d Q %d %d %d %d H 140 L 60 %d L 90 %d H 40 Q 8 %d 8 %d V 40 Q 8 8 40 8 Z" '
          'fill="%s" stroke="%s" stroke-width="4"/>' % (
              w - 40, w - 8, w - 8, h - 52, w - 8, h - 20, w - 40, h - 20, h - 2, h - 20, h - 20, h - 52,
              S.WHITE, S.INK))
    c.add(E.place("waving-hand", 60, 66, 60))
    mid = 100 + (w - 120) / 2
    S.text(c, mid, 44, "Welcome to your space room!", 28, fill=S.VIOLET, stroke=None, max_w=w - 130)
    # the help button itself, small, in the sentence, so the child knows which one to tap
    size, before, after = 22, "Tap the", "button to see what"
    gap, icon = 6, 30
    line = S.text_width(before, size) + S.text_width(after, size) + icon + 2 * gap
    x0 = mid - line / 2
    S.text(c, x0, 80, before, size, fill=S.INK, stroke=None, anchor="start")
    ix = x0 + S.text_width(before, size) + gap + icon / 2
    c.add('<circle cx="%.1f" cy="80" r="%.1f" fill="%s" stroke="%s" stroke-width="2.5"/>' % (ix, icon / 2, S.ORANGE, S.INK))
    S.text(c, ix, 81, "?", 22, fill=S.WHITE, stroke=S.INK, stroke_w=3)
    S.text(c, ix + icon / 2 + gap, 80, after, size, fill=S.INK, stroke=None, anchor="start")
    S.text(c, mid, 106, "everything does.", size, fill=S.INK, stroke=None)


# The corner icons' pictures stand 10 points past the screen's top (and the close one 10 past
# its left), so the round face sits a little low and small in them and is never cut off.
CORNER_CY, CORNER_R = 45, 31


def help_icon(pressed):
    def draw(c):
        def glyph(cx, cy, r):
            S.text(c, cx, cy + 2, "?", r * 1.3, fill=S.WHITE, stroke=S.INK, stroke_w=5)
        S.round_button(c, S.ORANGE, pressed, glyph, cy=CORNER_CY, r=CORNER_R)
    return draw


def close_icon(pressed):
    def draw(c):
        def glyph(cx, cy, r):
            d = r * 0.42
            c.add('<path d="M %.1f %.1f L %.1f %.1f M %.1f %.1f L %.1f %.1f" stroke="%s" stroke-width="%.1f" '
                  'stroke-linecap="round"/>' % (cx - d, cy - d, cx + d, cy + d, cx + d, cy - d, cx - d, cy + d, S.INK, r * 0.42))
            c.add('<path d="M %.1f %.1f L %.1f %.1f M %.1f %.1f L %.1f %.1f" stroke="white" stroke-width="%.1f" '
                  'stroke-linecap="round"/>' % (cx - d, cy - d, cx + d, cy + d, cx + d, cy - d, cx - d, cy + d, r * 0.22))
        S.round_button(c, S.RED, pressed, glyph, cx=CORNER_CY - 1, cy=CORNER_CY, r=CORNER_R)
    return draw


def glow(name):
    """Halo around one object; the room shows it at vertical scale 0.94 about the middle."""
    def draw(c):
        x, y, w, h = _box(name, 10)
        c.add('<g transform="translate(0 300) scale(1 %.6f) translate(0 -300)">' % (1 / 0.94))
        S.glow_outline(c, '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="26"/>' % (x, y, w, h),
                       colour="#fff38a", width=18, blur=8)
        for sx, sy in ((x + 6, y + 8), (x + w - 4, y + h * 0.4), (x + w * 0.3, y + h - 2)):
            S.sparkle(c, sx, sy, 12, "#fffbe0")
        c.add("</g>")
    return draw


add("Room_Assets/Bgs/MALE_homeScreen.png", W, H, home("boy"))
add("Room_Assets/Bgs/FEMALE_homeScreen.png", W, H, home("girl"))
add("Room_Assets/Bgs/UNISEX_blurScreen.png", W, H, blurred)
add("Room_Assets/Bgs/UNISEX_helpScreen.png", W, H, help_screen)
add("Room_Assets/room_IntroSpeech.png", 470, 150, intro_speech)
add("Room_Assets/room_Help_icon_up.png", 84, 84, help_icon(False))
add("Room_Assets/room_Help_icon_down.png", 84, 84, help_icon(True))
add("Room_Assets/room_Close_icon_up.png", 84, 84, close_icon(False))
add("Room_Assets/room_Close_icon_down.png", 84, 84, close_icon(True))
add("black_patch_small.PNG", 10, 10, lambda c: c.add('<rect width="10" height="10" fill="black"/>'))
for pic, obj in (("btn_main_achive", "achievements"), ("btn_main_settings", "settings"),
                 ("btn_main_tv", "tv"), ("btn_main_custom", "wardrobe")):
    _, _, ow, oh = OBJECTS[obj]
    plain("Room_Assets/Room_Main_Btns/%s.png" % pic, ow, oh)
for pic, obj in (("Room_Achievements_glow", "achievements"), ("Room_Setting_glow", "settings"),
                 ("Room_Games_glow", "tv"), ("Room_Customization_glow", "wardrobe"),
                 ("Room_Leaderboard_glow", "leaderboard")):
    add("Room_Assets/Object_Glow/%s.png" % pic, W, H, glow(obj))
