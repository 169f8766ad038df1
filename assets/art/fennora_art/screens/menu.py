"""Game menu and pause overlay pieces.

Sizes: story panel 540 × 860 (portrait-shaped: the landscape menu turns it by −90°, so it
is drawn symmetric and unlettered); popup panel 460 × 460 (square, so the rule line sits
100 below its top whichever side length the screen measures); rule lines 760 × 10
(landscape story) and 400 × 10; small button 180 × 56 and big button 280 × 64, unlettered
(the game writes PLAY / EXIT / RESUME on them); page arrows 50 × 50; dim 1024 × 600.
"""
from .. import style as S
from ..catalog import add
from .common import button_pair

M = "Menu/"


def story_panel(c):
    S.panel(c, rim=S.VIOLET, stars=False)


def popup_panel(c):
    S.panel(c, rim=S.VIOLET)


def rule(c):
    c.add('<rect x="0" y="1" width="%d" height="8" rx="4" fill="%s"/>' % (c.w, S.INK))
    c.add('<rect x="4" y="3" width="%d" height="4" rx="2" fill="%s"/>' % (c.w - 8, c.linear(
        [(0, S.SKY), (0.5, S.YELLOW), (1, S.PINK)], x2=1, y2=0)))


def arrow(direction):
    def draw(c):
        def glyph(cx, cy, r):
            d = r * 0.42 * (1 if direction == "right" else -1)
            c.add('<path d="M %.1f %.1f L %.1f %.1f L %.1f %.1f Z" fill="white" stroke="%s" stroke-width="3" '
                  'stroke-linejoin="round"/>' % (cx - d * 0.7, cy - abs(d), cx + d, cy, cx - d * 0.7, cy + abs(d), S.INK))
        S.round_button(c, S.ORANGE, False, glyph)
    return draw


add(M + "menu_story_base.png", 540, 860, story_panel)
add(M + "menu_vertical_base.png", 460, 460, popup_panel)
add(M + "menu_Landscape_line.png", 760, 10, rule)
add(M + "menu_Potrait_line.png", 400, 10, rule)
add(M + "menu_smallbutton_offstate.png", 180, 56, lambda c: S.button(c, "", S.YELLOW))
add(M + "menu_smallbutton_onstate.png", 180, 56, lambda c: S.button(c, "", S.YELLOW, pressed=True))
add(M + "menu_bigbutton_offstate.png", 280, 64, lambda c: S.button(c, "", S.YELLOW))
add(M + "menu_bigbutton_onstate.png", 280, 64, lambda c: S.button(c, "", S.YELLOW, pressed=True))
add(M + "menu_left_arrow.png", 50, 50, arrow("left"))
add(M + "menu_right_arrow.png", 50, 50, arrow("right"))
add(M + "pauseBlackBG.png", 1024, 600, lambda c: c.add('<rect width="1024" height="600" fill="black"/>'))

