"""Leaderboard, achievements and the report card.

Sizes: leaderboard 1024 × 600 (board x 110..910, rows from y 425 down by 38, headers above
the rank, name and score columns);
tabs 170 × 50 (10 apart from x 230 at y 548) and the chosen-tab marker 170 × 66;
achievement rooms 1024 × 600 (icon window x 225..795, y 215..480; the "6oct" picture is the
same room with that window cut out, laid over the sliding icons); icons 110 × 110 (they are
placed 105 apart); info bar 680 × 100 at (512, 122).
Report card (portrait 600 × 1024): card with summary captions on the line y 780, left of the counts, column headers
at y 745 and row stripes every 26 from y 710; title 300 × 70; Play again 130 × 40, so it clears the close button 50 above it.
"""
from .. import emoji as E
from .. import style as S
from ..catalog import add
from .common import button_pair, title_pic
from .tv import GAMES

AA = "Room_Assets/Achievements_Assets/"
ICONS = AA + "AchivementIcons/"


def leaderboard(c):
    S.space_sky(c, 71, stars=160)
    S.planet(c, 960, 560, 90, S.TEAL, seed=7)
    S.panel(c, 100, 86, 824, 470, rim=S.VIOLET)
    # Headers stand over their columns: ranks are centred at 180, names and scores start
    # at the left edges of their boxes (320 and 770).
    for x, words, anchor in ((180, "Rank", "middle"), (320, "Name", "start"), (770, "Score", "start")):
        S.text(c, x, 132, words, 28, fill=S.ORANGE, stroke=S.INK, stroke_w=4, anchor=anchor)
    c.add('<rect x="140" y="150" width="744" height="4" rx="2" fill="%s" opacity="0.6"/>' % S.VIOLET)
    for i in range(10):
        if i % 2 == 0:
            c.add('<rect x="140" y="%d" width="744" height="38" rx="12" fill="%s" opacity="0.12"/>' % (600 - 425 - 19 + 38 * i, S.VIOLET))
    c.add(E.place("trophy", 70, 300, 70))


def tab(on):
    def draw(c):
        if on:
            c.add('<rect x="2" y="2" width="166" height="62" rx="22" fill="%s" stroke="%s" stroke-width="4"/>' % (
                c.linear([(0, S.shade(S.YELLOW, 1.4)), (1, S.YELLOW)]), S.INK))
            S.sparkle(c, 150, 14, 8)
        else:
            S.plain_bar(c, S.VIOLET, r=22)
    return draw


WINDOW = (225, 600 - 480, 570, 265)


def achievement_room(kind, cut):
    def draw(c):
        accent = S.SKY if kind == "boy" else S.PINK
        hole = None
        if cut:
            x, y, w, h = WINDOW
            hole = c.mask('<rect width="1024" height="600" fill="white"/>'
                          '<rect x="%d" y="%d" width="%d" height="%d" rx="24" fill="black"/>' % (x, y, w, h))
            c.add('<g mask="%s">' % hole)
        S.space_sky(c, 81 if kind == "boy" else 82, stars=170)
        S.planet(c, 930, 120, 60, S.ORANGE, ring=True, seed=8)
        S.planet(c, 80, 520, 70, accent, seed=9)
        x, y, w, h = WINDOW
        c.add('<rect x="%d" y="%d" width="%d" height="%d" rx="40" fill="%s" stroke="%s" stroke-width="5"/>' % (
            x - 40, y - 40, w + 80, h + 80, c.linear([(0, S.shade(accent, 1.2)), (1, S.shade(accent, 0.75))]), S.INK))
        c.add('<rect x="%d" y="%d" width="%d" height="%d" rx="24" fill="%s" stroke="%s" stroke-width="4"/>' % (
            x, y, w, h, S.shade(S.VIOLET, 1.75), S.INK))
        for sy in (y + h / 2 - 2,):
            c.add('<rect x="%d" y="%d" width="%d" height="4" rx="2" fill="%s" opacity="0.4"/>' % (x + 20, sy, w - 40, S.VIOLET))
        if cut:
            c.add("</g>")
            c.add('<rect x="%d" y="%d" width="%d" height="%d" rx="24" fill="none" stroke="%s" stroke-width="4"/>' % (x, y, w, h, S.INK))
        S.title(c, 560, 52, "Achievements", 56, max_w=520)
        c.add(E.place("trophy", 880, 250, 90))
        c.add(E.place("glowing-star", 120, 250, 70))
    return draw


def badge(colour, icon, ring=S.GOLD, inactive=False):
    def draw(c):
        fill = c.radial([(0, S.shade(colour, 1.5), 1), (0.75, colour, 1), (1, S.shade(colour, 0.7), 1)], cx=0.4, cy=0.35)
        # The screen places icons 105 apart: a rim of radius 49 leaves a gap between neighbours.
        c.add('<polygon points="%s" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (
            S.star_shape(55, 56, 49, 42, points=12), ring, S.INK))
        c.add('<circle cx="55" cy="56" r="36" fill="%s" stroke="%s" stroke-width="3"/>' % (fill, S.INK))
        if inactive:
            S.text(c, 55, 58, "?", 52, fill=S.WHITE, stroke=S.INK, stroke_w=6)
        else:
            c.add(E.place(icon, 55, 56, 52))
            S.sparkle(c, 88, 20, 9)
    return draw


def performance_bg(c):
    c.add('<rect x="20" y="10" width="560" height="1004" rx="36" fill="%s" stroke="%s" stroke-width="5" opacity="0.97"/>' % (
        c.linear([(0, S.CREAM), (1, S.shade(S.VIOLET, 1.8))]), S.INK))
    c.add('<rect x="34" y="24" width="532" height="976" rx="26" fill="none" stroke="%s" stroke-width="3" '
          'stroke-dasharray="12 8" opacity="0.5"/>' % S.VIOLET)
    # Each count's caption stands on its line, just left of where the count begins (x 253,
    # 373 and 490); above them is the play-again button's place.
    for x, words, colour in ((247, "Questions", S.VIOLET), (367, "Right", S.shade(S.GREEN, 0.7)),
                             (484, "Wrong", S.RED)):
        S.text(c, x, 244, words, 20, fill=colour, stroke=None, anchor="end")
    c.add('<rect x="40" y="262" width="520" height="34" rx="12" fill="%s"/>' % S.VIOLET)
    for x, words in ((115, "No."), (220, "Question"), (340, "Answer"), (470, "You said")):
        S.text(c, x, 279, words, 19, fill=S.WHITE, stroke=None)
    for i in range(28):
        y = 1024 - (710 - 26 * i) - 13
        if y > 1000:
            break
        if i % 2 == 0:
            c.add('<rect x="40" y="%d" width="520" height="26" rx="8" fill="%s" opacity="0.12"/>' % (y, S.VIOLET))


def _register():
    add("Room_Assets/Leaderboard_wireframe_02.png", 1024, 600, leaderboard)
    add("Room_Assets/leaderboard_btn_off.png", 170, 50, tab(False))
    add("Room_Assets/leaderboard_btn_on.png", 170, 66, tab(True))
    for kind, stem in (("boy", "boy"), ("girl", "grl")):
        add("Room_Assets/Bgs/achive_01_%s_6octwithbox.png" % stem, 1024, 600, achievement_room(kind, False))
        add("Room_Assets/Bgs/achive_01_%s_6oct.png" % stem, 1024, 600, achievement_room(kind, True))
    add(ICONS + "Navigator.png", 110, 110, badge(S.SKY, "compass"))
    add(ICONS + "Pretest.png", 110, 110, badge(S.GREEN, "clipboard"))
    add(ICONS + "Fever.png", 110, 110, badge(S.RED, "fire"))
    add(ICONS + "Posttest.png", 110, 110, badge(S.VIOLET, "graduation-cap"))
    for gid, (_, icon, col) in GAMES.items():
        add(ICONS + "Icon_Gold_%d.png" % gid, 110, 110, badge(S.GOLD, icon, ring=S.ORANGE))
        add(ICONS + "Icon_Flawless_%d.png" % gid, 110, 110, badge(col, icon, ring=S.shade(S.SKY, 1.4)))
    add(AA + "achive_medal_inactive.png", 110, 110, badge(S.GREY, None, ring="#8d8fa8", inactive=True))
    add(AA + "achive_bar.png", 680, 100, lambda c: (
        c.add('<rect x="3" y="3" width="674" height="94" rx="30" fill="%s" stroke="%s" stroke-width="4"/>' % (S.CREAM, S.INK)),
        c.add('<rect x="12" y="12" width="656" height="76" rx="22" fill="none" stroke="%s" stroke-width="3" opacity="0.6"/>' % S.YELLOW)))
    add("PerformanceAssets/performance_Portrat_BG.png", 600, 1024, performance_bg)
    title_pic("PerformanceAssets/performance_Title.png", 300, 70, "Report Card")
    button_pair("PerformanceAssets/performance_PlayAgain_IDLE.png", "PerformanceAssets/performance_PlayAgain_OVER.png",
                130, 40, "Play again", S.GREEN)


_register()
