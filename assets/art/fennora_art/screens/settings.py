"""Settings corner, volume panel and the scrolling credits.

Sizes: settings rooms 1024 × 600 with the sound panel painted at (627, 457), 225 × 120, and the
credits book at (770, 280), 180 × 60 turned 12° (where the hot spots are); hot-spot picture
300 × 300 (the screen scales it); volume panel 760 × 380; its title 220 × 60; captions
150 × 44 and 170 × 44; slider track 250 × 22 (knobs travel x 480..697); knob 44 × 44;
OK 100 × 56; Back 110 × 60 (top-left corner at (65.5, 560)).
Credits: frame 1024 × 600 whose window is x 282..742, y 50..395 (design); the text 440 × 1800
(starts with its bottom at −1414, so its top shows at once); masks 1024 × 600.
"""
from .. import emoji as E
from .. import style as S
from ..catalog import add
from .common import button_pair, title_pic, caption_pic
from . import room

ST = "Room_Assets/Settings_Assets/"
WIN = (282, 600 - 395, 460, 345)  # svg x, y, w, h of the credits window


def settings_room(kind):
    def draw(c):
        room.shell(c, kind, seed=5)
        # sound panel on the wall
        cx, cy, w, h = 627, 600 - 457, 225, 120
        c.add('<rect x="%.1f" y="%.1f" width="%d" height="%d" rx="22" fill="%s" stroke="%s" stroke-width="4"/>' % (
            cx - w / 2, cy - h / 2, w, h, "#e4e8f5", S.INK))
        c.add(E.place("speaker-high-volume", cx - 70, cy + 2, 64))
        for k, (col, pos) in enumerate(((S.GREEN, 0.7), (S.PINK, 0.4))):
            y = cy - 20 + k * 38
            c.add('<rect x="%.1f" y="%.1f" width="110" height="10" rx="5" fill="%s"/>' % (cx - 30, y, S.NAVY))
            c.add('<circle cx="%.1f" cy="%.1f" r="10" fill="%s" stroke="%s" stroke-width="3"/>' % (cx - 30 + 110 * pos, y + 5, col, S.INK))
        S.text(c, cx + 26, cy + 46, "Sound", 20, fill=S.VIOLET, stroke=None)
        # desk with the credits book
        c.add('<rect x="600" y="345" width="330" height="22" rx="10" fill="#c98a4b" stroke="%s" stroke-width="4"/>' % S.INK)
        c.add('<rect x="620" y="365" width="20" height="110" fill="#a86f3a" stroke="%s" stroke-width="3"/>' % S.INK)
        c.add('<rect x="890" y="365" width="20" height="110" fill="#a86f3a" stroke="%s" stroke-width="3"/>' % S.INK)
        bx, by = 770, 600 - 280
        c.add('<g transform="rotate(-12 %d %d)">' % (bx, by))
        c.add('<rect x="%d" y="%d" width="180" height="60" rx="10" fill="%s" stroke="%s" stroke-width="4"/>' % (
            bx - 90, by - 30, S.ORANGE, S.INK))
        c.add('<rect x="%d" y="%d" width="14" height="60" fill="%s"/>' % (bx - 90, by - 30, S.shade(S.ORANGE, 0.7)))
        S.text(c, bx + 8, by, "Credits", 30, fill=S.WHITE, stroke=S.INK, stroke_w=5)
        c.add("</g>")
        c.add(E.place("gear", 480, 470, 70))
        S.title(c, 300, 50, "Settings", 52, max_w=300)
    return draw


def credits_frame(c):
    x, y, w, h = WIN
    c.add('<rect x="%d" y="%d" width="%d" height="%d" rx="30" fill="%s" stroke="%s" stroke-width="5"/>' % (
        x - 30, y - 30, w + 60, h + 60, S.VIOLET, S.INK))
    c.add('<rect x="%d" y="%d" width="%d" height="%d" rx="16" fill="%s"/>' % (
        x, y, w, h, c.linear([(0, S.NAVY), (1, S.SPACE)])))
    S.space_sky(c, 61, x, y, w, h, stars=60, nebula=False)


def credits_mask(kind):
    def draw(c):
        x, y, w, h = WIN
        hole = c.mask('<rect width="1024" height="600" fill="white"/>'
                      '<rect x="%d" y="%d" width="%d" height="%d" rx="16" fill="black"/>' % (x, y, w, h))
        c.add('<g mask="%s">' % hole)
        settings_room(kind)(c)
        c.add('<rect x="%d" y="%d" width="%d" height="%d" rx="30" fill="%s" stroke="%s" stroke-width="5"/>' % (
            x - 30, y - 30, w + 60, h + 60, S.VIOLET, S.INK))
        c.add("</g>")
        c.add('<rect x="%d" y="%d" width="%d" height="%d" rx="16" fill="none" stroke="%s" stroke-width="5"/>' % (
            x, y, w, h, S.INK))
        c.add('<rect x="%d" y="%d" width="260" height="54" rx="27" fill="%s" stroke="%s" stroke-width="4"/>' % (
            512 - 130, y - 58, S.CREAM, S.INK))
        S.title(c, 512, y - 31, "Credits", 40, max_w=230, glow=False)
    return draw


CREDITS = [
    ("h", "Fennora"),
    ("p", "A space adventure with decimal numbers."),
    ("p", "Made by the Fennora team."),
    ("gap", ""),
    ("h", "Program"),
    ("p", "Fennora game and runtime: our own C++ code on SDL2, SQLite, libcurl and tinyxml2."),
    ("gap", ""),
    ("h", "Art"),
    ("p", "Pictures: our own SVG drawings, made by the Fennora art stage and drawn with librsvg."),
    ("p", "Emoji shapes: Fluent Emoji Flat by Microsoft Corporation, MIT licence."),
    ("gap", ""),
    ("h", "Fonts"),
    ("p", "Liberation Sans: SIL Open Font License 1.1."),
    ("p", "Comic Neue: SIL Open Font License 1.1."),
    ("p", "DSEG14: SIL Open Font License 1.1."),
    ("gap", ""),
    ("h", "Sounds and music"),
    ("p", "Made by our own sound generator."),
    ("gap", ""),
    ("h", "Licences"),
    ("p", "The licence texts are in the licences folder that comes with the game."),
    ("gap", ""),
    ("h", "Thank you for playing!"),
    ("p", "Keep exploring the stars and the numbers."),
]


def credits_text(c):
    y = 40
    c.add(E.place("rocket", c.w / 2, y + 20, 70))
    y += 90
    for kind, words in CREDITS:
        if kind == "gap":
            y += 34
            continue
        if kind == "h":
            S.title(c, c.w / 2, y, words, 40, max_w=c.w - 40, glow=False)
            y += 56
        else:
            body = S.wrap(words, 26, c.w - 40)
            n = len(body.split("\n"))
            S.text(c, c.w / 2, y + (n - 1) * 15, body, 26, fill=S.WHITE, stroke=S.INK, stroke_w=3, line_gap=1.15)
            y += n * 30 + 10
    c.add(E.place("ringed-planet", c.w / 2, min(y + 60, c.h - 60), 80))


add("Room_Assets/Bgs/settings_bg_male.png", 1024, 600, settings_room("boy"))
add("Room_Assets/Bgs/settings_bg_female.png", 1024, 600, settings_room("girl"))
add(ST + "settings_btn.png", 300, 300, lambda c: c.add('<rect width="300" height="300" rx="30" fill="white" opacity="0.3"/>'))
add(ST + "settings_base1.png", 760, 380, lambda c: S.panel(c, rim=S.TEAL))
title_pic(ST + "settings_audio.png", 220, 60, "Sound")
caption_pic(ST + "settings_music_text.png", 150, 44, "Music", colour=S.YELLOW)
caption_pic(ST + "settings_sfx_text.png", 170, 44, "Effects", colour=S.YELLOW)
add(ST + "settings_black_strip.png", 250, 22, lambda c: (
    c.add('<rect x="1" y="1" width="248" height="20" rx="10" fill="%s" stroke="%s" stroke-width="2"/>' % (S.NAVY, S.INK)),
    c.add('<rect x="8" y="8" width="234" height="6" rx="3" fill="%s"/>' % c.linear([(0, S.GREEN), (1, S.YELLOW)], x2=1, y2=0))))
add(ST + "settings_audionob.png", 44, 44, lambda c: S.round_button(c, S.ORANGE, False, lambda cx, cy, r: None))
button_pair(ST + "settings_ok_normal.png", ST + "settings_ok_onstate.png", 100, 56, "OK", S.GREEN)
button_pair("Room_Assets/Achievements_Assets/achive_btn_back.png", "Room_Assets/Achievements_Assets/achive_btn_back_over.png",
            110, 60, "Back", S.SKY)
add("Room_Assets/credits_bg.png", 1024, 600, credits_frame)
add("Room_Assets/credits_Text.png", 440, 1800, credits_text)
add("Room_Assets/credits_mask.png", 1024, 600, credits_mask("boy"))
add("Room_Assets/credits_mask_Girl.png", 1024, 600, credits_mask("girl"))
