"""The test screen: option bars, their selection mark, the question card and the buttons.

Sizes: option bars 440 × 60 (stacked 60 apart from y 400; the option text starts at x 330,
so the bar keeps its tick circle at the right end clear of it); question card 660 × 72
(behind the question at the top of the TV screen, y 430..502, just clear of the first bar);
Start / OK 200 × 56, Prev / Next / Review / Submit 180 × 56.
"""
from .. import style as S
from ..catalog import add
from .common import button_pair

P = "Room_Assets/Pretest/"


def option_bar(pressed):
    def draw(c):
        S.plain_bar(c, S.shade(S.SKY, 1.5) if not pressed else S.SKY, pressed=pressed, r=26)
        c.add('<circle cx="%d" cy="30" r="15" fill="white" stroke="%s" stroke-width="3"/>' % (c.w - 30, S.INK))
    return draw


def option_mark(c):
    c.add('<rect x="2" y="2" width="%d" height="56" rx="26" fill="none" stroke="%s" stroke-width="5"/>' % (c.w - 4, S.GREEN))
    c.add('<circle cx="%d" cy="30" r="15" fill="%s" stroke="%s" stroke-width="3"/>' % (c.w - 30, S.GREEN, S.INK))
    c.add('<path d="M %d 30 l 6 7 l 11 -14" fill="none" stroke="white" stroke-width="5" stroke-linecap="round" '
          'stroke-linejoin="round"/>' % (c.w - 39))


def question_card(c):
    c.add('<rect x="4" y="4" width="%d" height="%d" rx="22" fill="%s" stroke="%s" stroke-width="4"/>' % (
        c.w - 8, c.h - 8, S.CREAM, S.INK))
    c.add('<rect x="14" y="10" width="%d" height="10" rx="5" fill="white" opacity="0.8"/>' % (c.w - 28))


add(P + "QuestionButton_Normal.png", 440, 60, option_bar(False))
add(P + "QuestionButton_Rollover.png", 440, 60, option_bar(True))
add(P + "QuestionButton_Selected.png", 440, 60, option_mark)
add(P + "QuestionCard.png", 660, 72, question_card)
button_pair(P + "btn_Start_normal.png", P + "btn_Start_selected.png", 200, 56, "Start!", S.GREEN, icon="rocket")
button_pair(P + "btn_ok_up.png", P + "btn_ok_down.png", 200, 56, "OK", S.GREEN)
button_pair(P + "btn_Prev_normal.png", P + "btn_Prev_selected.png", 180, 56, "Back", S.SKY)
button_pair(P + "btn_Next_normal.png", P + "btn_Next_selected.png", 180, 56, "Next", S.GREEN)
button_pair(P + "btn_Rev_normal.png", P + "btn_Rev_selected.png", 180, 56, "Review", S.VIOLET)
button_pair(P + "btn_Sub_normal.png", P + "btn_Sub_selected.png", 180, 56, "Submit", S.ORANGE)
