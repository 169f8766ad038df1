"""Dashboard sign-in, password, registration and their notices.

Sizes: registration panel 880 × 560 (centred); message box 460 × 140 (dark, so the game's
white message reads on it); field captions 170 × 36 (they stand left of the 300 × 54 box;
user name and password, which also stand above it, as wide as their words); titles 330 × 60; Sign in / Save 120 × 46; New account 130 × 50 at (617, 160)
with a tighter corner so its words can be larger, right of the "New here?" caption 100 × 36
at (498, 144): the caption ends at x 548, 4 points before the button begins; Skip 140 × 50;
the registration-success picture 1024 × 600 with room on the right for the game's text.
"""
from .. import emoji as E
from .. import style as S
from ..catalog import add
from .common import button_pair, title_pic, caption_pic, message_pic

A = "B-C_Login Art/"


def error_box(c):
    c.add('<rect x="3" y="3" width="454" height="134" rx="26" fill="%s" stroke="%s" stroke-width="5"/>' % (S.NAVY, S.YELLOW))
    c.add('<rect x="12" y="12" width="436" height="116" rx="20" fill="none" stroke="%s" stroke-width="2" opacity="0.6"/>' % S.SKY)
    c.add(E.place("bell", 34, 30, 30))


def congratulations(c):
    S.space_sky(c, 91, stars=200)
    S.planet(c, 150, 470, 110, S.TEAL, ring=True, seed=4)
    c.add(E.place("party-popper", 150, 200, 150))
    c.add(E.place("star-struck", 300, 330, 90))
    c.add('<rect x="440" y="100" width="560" height="460" rx="30" fill="white" opacity="0.9" stroke="%s" stroke-width="4"/>' % S.INK)
    S.title(c, 512, 48, "Congratulations!", 64, max_w=700)
    # the game writes the user name from x 514 on, so the greeting ends just before it
    S.text(c, 507, 150, "Hi", 28, fill=S.VIOLET, stroke=None, anchor="end")


def newuser(c):
    S.text(c, c.w - 4, c.h / 2, "New here?", 26, fill=S.YELLOW, anchor="end", max_w=c.w - 8)


add(A + "Reg_Bg.png", 880, 560, lambda c: S.panel(c, rim=S.TEAL))
add(A + "Reg_Error_Popup.png", 460, 140, error_box)
for name, words in (("UserName", "User name"), ("Password", "Password"), ("FirstName", "First name"),
                    ("LastName", "Last name"), ("Re-Type", "Type it again"), ("Grade", "Grade"),
                    ("SchoolMailId", "School e-mail"), ("ParentMailId", "Parent e-mail")):
    # user name and password also stand above their box, flush left, so their pictures are
    # only as wide as their words: flush right beside a box and flush left above it alike
    w = 170 if name not in ("UserName", "Password") else int(S.text_width(words, 24) + 16)
    caption_pic(A + "Reg_%s.png" % name, w, 36, words, colour=S.YELLOW, anchor="end")
title_pic(A + "Reg_Register.png", 330, 60, "Make an account")
title_pic(A + "Reg_editinfo.png", 330, 60, "Edit your info")
title_pic(A + "Loging_existingusers.png", 330, 60, "Sign in")
title_pic(A + "Login_passwordenter.png", 330, 60, "Type your password")
title_pic(A + "newpassword.png", 330, 60, "New password")
message_pic(A + "newpasswordmatter.png", 520, 150, "We have mailed you\na new password.\nCheck your e-mail!", 28, icon="envelope")
add(A + "Register_newuser.png", 100, 36, newuser)
button_pair(A + "Reg_save.png", A + "Reg_save_onstate.png", 120, 46, "Save", S.GREEN)
button_pair(A + "Login_Btn_Off.png", A + "Login_Btn_On.png", 120, 46, "Sign in", S.GREEN)
for path, down in ((A + "Reg_createaccount_button_off.png", False), (A + "Reg_createaccount_button_on.png", True)):
    add(path, 130, 50, lambda c, down=down: S.button(c, "New account", S.VIOLET, pressed=down, radius=18))
# the load screen's third button in dashboard mode, under Load and Delete at (512, 200)
button_pair(A + "Login_edit.png", A + "Login_edit_select.png", 140, 56, "Edit", S.ORANGE, icon="pencil")
button_pair(A + "btn_skip_up.png", A + "btn_skip_dwn.png", 140, 50, "Skip", S.ORANGE)
add(A + "Congratulations_1024x768.png", 1024, 600, congratulations)
