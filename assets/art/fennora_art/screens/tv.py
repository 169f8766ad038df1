"""The TV: game selection, tutorial list, group icons, medals, locks and game titles.

Sizes: TV screens 1024 × 600 (the picture's screen spans x 150..874, y 90..490 from the top);
title bar, game bars and tutorial bars 680 × 74 (a tutorial bar shows a play button at its
left end, clear of the centred title) (stacked one height apart below the title
bar at y 460, so the bars stand at 386, 312, 238); group titles 420 × 56; medal socket and
medals 60 × 60 (at x 553 of a bar); lock 44 × 52 (at x 627 of a bar, x 190 of the post-test
button); Back / Tutorials 200 × 56 and Post-test 224 × 56 (222 apart at y 163; the
post-test's words keep left of its lock, which stands at x 168..212 while it is locked); big Back
260 × 60; group icons 150 × 150 (179 apart at y 340, the first at x 222.5, so it stays inside the
TV's screen, which starts at x 146); group Back 200 × 56;
game titles 440 × 120 (shown at 0.45 on a bar, full size over the game menu).
"""
from .. import emoji as E
from .. import style as S
from ..catalog import add
from .common import button_pair, title_pic
from . import room

T = "Room_Assets/Tv_Assets/"
GAMES = {
    1: ("Vivadi Roze", "baseball", S.SKY),
    2: ("Zereze Darivur", "alien-monster", S.GREEN),
    3: ("Dazodiva Ruror", "flying-saucer", S.VIOLET),
    4: ("Zidevar Uvuva", "brick", S.ORANGE),
    5: ("Ririzuro Zozaz", "door", S.TEAL),
    6: ("Zozav Ezozi", "shopping-cart", S.YELLOW),
    7: ("Doded Eroza", "robot", S.PINK),
    8: ("Zurira Zurazad", "rocket", S.RED),
}
GROUPS = {1: ("Addition", "+", S.GREEN, "tv_addition_icon"), 2: ("Subtraction", "−", S.SKY, "tv_minus_icon"),
          3: ("Multiplication", "×", S.ORANGE, "tv_multiplication_icon"), 4: ("Division", "÷", S.PINK, "tv_divide_icon")}


def tv_screen(kind):
    def draw(c):
        f = c.blur(5)
        c.add('<g filter="%s">' % f)
        room.shell(c, "boy" if kind == "boy" else "girl")
        c.add("</g>")
        frame = S.SKY if kind == "boy" else S.PINK
        c.add('<rect x="110" y="40" width="804" height="500" rx="44" fill="%s" stroke="%s" stroke-width="6"/>' % (
            c.linear([(0, S.shade(frame, 1.2)), (1, S.shade(frame, 0.7))]), S.INK))
        clip = c.clip('<rect x="146" y="76" width="732" height="428" rx="26"/>')
        c.add('<g clip-path="%s">' % clip)
        S.space_sky(c, 41 if kind == "boy" else 42, 146, 76, 732, 428, stars=110)
        S.planet(c, 830, 470, 90, S.VIOLET, seed=3)
        S.planet(c, 190, 110, 40, S.ORANGE, ring=True, seed=4)
        c.add("</g>")
        c.add('<rect x="146" y="76" width="732" height="428" rx="26" fill="none" stroke="%s" stroke-width="5"/>' % S.INK)
        c.add('<rect x="420" y="540" width="184" height="40" rx="10" fill="%s" stroke="%s" stroke-width="5"/>' % (S.shade(frame, 0.6), S.INK))
        for k, col in enumerate((S.GREEN, S.YELLOW, S.RED)):
            c.add('<circle cx="%d" cy="522" r="7" fill="%s" stroke="%s" stroke-width="2"/>' % (800 + k * 24, col, S.INK))
        S.text(c, 230, 522, "Fennora TV", 22, fill=S.WHITE, stroke=S.INK, stroke_w=4)
    return draw


def bar(colour, pressed=False):
    return lambda c: S.plain_bar(c, colour, pressed=pressed, r=30)


def tutorial_bar(c):
    S.plain_bar(c, S.TEAL, r=30)
    # A play button at the left end tells a child the bar starts a video.
    c.add(E.place("play-button", 46, 37, 46))


def game_bar(pressed):
    def draw(c):
        S.plain_bar(c, S.shade(S.VIOLET, 1.15) if not pressed else S.VIOLET, pressed=pressed, r=30)
        c.add('<rect x="500" y="8" width="170" height="58" rx="24" fill="white" opacity="0.22"/>')
        if pressed:
            c.add('<rect x="3" y="3" width="674" height="68" rx="28" fill="none" stroke="%s" stroke-width="4"/>' % S.YELLOW)
    return draw


def medal(grade):
    def draw(c):
        col = {1: S.BRONZE, 2: S.SILVER, 3: S.GOLD}[grade]
        c.add('<path d="M 18 2 L 30 24 L 42 2 Z" fill="%s" stroke="%s" stroke-width="2.5"/>' % (S.RED, S.INK))
        c.add('<path d="M 26 2 L 30 12 L 34 2 Z" fill="white"/>')
        fill = c.radial([(0, S.shade(col, 1.5), 1), (0.7, col, 1), (1, S.shade(col, 0.7), 1)], cx=0.35, cy=0.3)
        c.add('<circle cx="30" cy="36" r="21" fill="%s" stroke="%s" stroke-width="3"/>' % (fill, S.INK))
        c.add('<polygon points="%s" fill="%s" stroke="%s" stroke-width="1.5"/>' % (
            S.star_shape(30, 37, 12, 5.5), S.shade(col, 1.3), S.shade(col, 0.6)))
    return draw


def socket(c):
    c.add('<circle cx="30" cy="32" r="24" fill="white" opacity="0.35" stroke="%s" stroke-width="3" stroke-dasharray="5 4"/>' % S.INK)
    c.add('<polygon points="%s" fill="%s" opacity="0.8"/>' % (S.star_shape(30, 33, 15, 7), S.GREY))


def lock(c):
    c.add(E.place("locked", 22, 27, 46))


def posttest(pressed):
    def draw(c):
        S.button(c, "", S.YELLOW, pressed=pressed, icon=None)
        push = 5 if pressed else 0
        S.text(c, 88, 24 + push, "Post-test", 26, fill=S.WHITE, max_w=140)
    return draw


def group_icon(g):
    name, sym, col, _ = GROUPS[g]

    def draw(c):
        k = c.w / 160.0
        c.add('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="%s" stroke="%s" stroke-width="5"/>' % (
            6 * k, 6 * k, 148 * k, 148 * k, 36 * k, c.linear([(0, S.shade(col, 1.4)), (1, col)]), S.INK))
        S.text(c, 80 * k, 66 * k, sym, 96 * k, fill=S.WHITE, stroke=S.INK, stroke_w=8)
        S.text(c, 80 * k, 132 * k, name, 22, fill=S.INK, stroke="white", stroke_w=5, max_w=136 * k)
    return draw


def game_title(gid):
    name, icon, col = GAMES[gid]

    def draw(c):
        c.add(E.place(icon, 56, 60, 92))
        S.title(c, 262, 60, name, 60, max_w=340, max_h=100, colours=(S.shade(col, 1.2), S.shade(col, 0.8)), glow=False)
    return draw


add("Room_Assets/Bgs/tv_lcd_tv_male_v2.png", 1024, 600, tv_screen("boy"))
add("Room_Assets/Bgs/tv_lcd_tv_female_v2.png", 1024, 600, tv_screen("girl"))
add(T + "New/TitleLine.png", 680, 74, bar(S.ORANGE))
add(T + "New/DisplayLine.png", 680, 74, game_bar(False))
add(T + "New/DisplayLine_Rollover.png", 680, 74, game_bar(True))
add(T + "New/TuitTextBGs.png", 680, 74, tutorial_bar)
for g, (name, _, _, icon) in GROUPS.items():
    title_pic(T + "New/Title_Grp_%d.png" % g, 420, 56, name + " Games", colours=(S.WHITE, S.YELLOW))
    add(T + icon + ".png", 150, 150, group_icon(g))
for grade in (1, 2, 3):
    add(T + "tv_medal_%d.png" % grade, 60, 60, medal(grade))
add(T + "tv_offstatestar.png", 60, 60, socket)
add(T + "New/icon_lock.png", 44, 52, lock)
button_pair(T + "New/btn_back_up.png", T + "New/btn_back_dwn.png", 200, 56, "Back", S.SKY)
button_pair(T + "New/btn_tutorials_up.png", T + "New/btn_tutorials_dwn.png", 200, 56, "Tutorials", S.VIOLET,
            icon="clapper-board")
add(T + "New/btn_postTest_up.png", 224, 56, posttest(False))
add(T + "New/btn_postTest_dwn.png", 224, 56, posttest(True))
button_pair(T + "New/btn_BigBack_up.png", T + "New/btn_BigBack_down.png", 260, 60, "Back", S.SKY)
add(T + "tv_ButtonState1.png", 200, 56, lambda c: S.plain_bar(c, S.SKY))
add(T + "tv_ButtonState2.png", 200, 56, lambda c: S.plain_bar(c, S.SKY, pressed=True))
for gid in GAMES:
    add("GameTitles/Title_Game_%d.png" % gid, 440, 120, game_title(gid))
