"""Profile screens: panels, titles, buttons and the name box.

Sizes: profile panel 800 × 420 (centred, spans x 112..912, y 90..510 so slots 1..8, the
title at (281, 443), close (830, 430) and create (830, 366) sit inside); small panel
660 × 460 (x 182..842, y 70..530, design y up; the inside of its frame runs y 98..506, so
the highest button, No of the delete question at (693, 471) reaching y 494, and the
sign-in screen's lowest caption at y 126 stay inside the frame); titles 330 × 60 (profile
title 300 × 60, as it also stands at x 281); Yes/No/Back/OK 120 × 46 (stacked 50–64 apart
at x 693); Load/Delete 140 × 56; profile slot 146 × 44 (slots are 150 apart); the rating
prompt's buttons are the same bar 250 × 44, stacked three at scale 1.3, 63 and 66 apart, so
at 57 tall they keep a gap and at 325 wide hold "Remind Me Later" at 35 points clear of the
sparkle; close 56 × 56; create 64 × 64; boy/girl cards 140 × 180; name box 300 × 54 with its
caption 170 × 34 above it; the text field's nine-slice ground 64 × 38; messages 520 × 150.
"""
from .. import emoji as E
from .. import style as S
from ..catalog import add
from .common import button_pair, title_pic, message_pic

A = "B-C_Login Art/"


def big_panel(c):
    # no sparkles: titles and buttons take the corners where they would land
    S.panel(c, rim=S.VIOLET, stars=False)


def small_panel(c):
    S.panel(c, rim=S.VIOLET, stars=False)


def user_holder(c):
    S.plain_bar(c, S.shade(S.SKY, 0.85), r=22)
    S.sparkle(c, 16, 14, 6)


def cross(pressed):
    def draw(c):
        def glyph(cx, cy, r):
            d = r * 0.42
            for col, wd in ((S.INK, r * 0.45), ("white", r * 0.24)):
                c.add('<path d="M %.1f %.1f L %.1f %.1f M %.1f %.1f L %.1f %.1f" stroke="%s" stroke-width="%.1f" '
                      'stroke-linecap="round"/>' % (cx - d, cy - d, cx + d, cy + d, cx + d, cy - d, cx - d, cy + d, col, wd))
        S.round_button(c, S.RED, pressed, glyph)
    return draw


def create(pressed):
    def draw(c):
        def glyph(cx, cy, r):
            d = r * 0.3
            for col, wd in ((S.INK, r * 0.3), ("white", r * 0.16)):
                c.add('<path d="M %.1f %.1f V %.1f M %.1f %.1f H %.1f" stroke="%s" stroke-width="%.1f" stroke-linecap="round"/>'
                      % (cx, cy - r * 0.62, cy - r * 0.62 + 2 * d, cx - d, cy - r * 0.62 + d, cx + d, col, wd))
            S.text(c, cx, cy + r * 0.3, "New", r * 0.62, fill=S.WHITE, stroke=S.INK, stroke_w=4)
        S.round_button(c, S.GREEN, pressed, glyph)
    return draw


def character_card(kind):
    def draw(c):
        from .character import head_art, HEAD_CENTRE
        colour = S.SKY if kind == "boy" else S.PINK
        c.add('<rect x="3" y="3" width="%d" height="%d" rx="24" fill="%s" stroke="%s" stroke-width="4"/>' % (
            c.w - 6, c.h - 6, c.linear([(0, S.shade(colour, 1.45)), (1, colour)]), S.INK))
        # the head is centred in a rounded window, so ears, bunches and antenna stay on the card
        window = c.clip('<rect x="12" y="12" width="%d" height="108" rx="16"/>' % (c.w - 24))
        c.add('<g clip-path="%s">' % window)
        S.space_sky(c, 7 if kind == "boy" else 8, 12, 12, c.w - 24, 108, top="#5b4fc4", bottom="#8f82ee",
                    stars=25, nebula=False)
        (hx, hy), s = HEAD_CENTRE[kind], 0.6
        c.add('<g transform="translate(%.1f %.1f) scale(%.2f)">' % (c.w / 2 - hx * s, 74 - hy * s, s))
        head_art(c, kind, 0)
        c.add("</g></g>")
        c.add('<rect x="12" y="12" width="%d" height="108" rx="16" fill="none" stroke="%s" stroke-width="3"/>' % (c.w - 24, S.INK))
        c.add('<rect x="14" y="128" width="%d" height="40" rx="20" fill="white" stroke="%s" stroke-width="3"/>' % (c.w - 28, S.INK))
        S.text(c, c.w / 2, 148, "Boy" if kind == "boy" else "Girl", 28, fill=colour, stroke=S.INK, stroke_w=5)
    return draw


def input_box(c):
    c.add('<rect x="2" y="2" width="%d" height="%d" rx="16" fill="%s" stroke="%s" stroke-width="4"/>' % (
        c.w - 4, c.h - 4, S.shade(S.VIOLET, 1.55), S.INK))
    c.add('<rect x="10" y="8" width="%d" height="%d" rx="10" fill="white" stroke="%s" stroke-width="2"/>' % (
        c.w - 20, c.h - 16, S.shade(S.VIOLET, 1.2)))


def edit_ground(c):
    # the field lies inside the name box's own white well: no second frame, only a faint edge
    c.add('<rect x="1" y="1" width="%d" height="%d" rx="8" fill="white" stroke="%s" stroke-width="1.5"/>' % (
        c.w - 2, c.h - 2, S.WHITE))


add("Room_Assets/Popup_base1.png", 800, 420, big_panel)
add(A + "Login_base2.png", 660, 460, small_panel)
# on the profile screen this title stands at x 281, its left end just inside the panel's frame,
# so its words keep 22 px clear at each side
title_pic(A + "Login_choose_profile.png", 300, 60, "Choose your profile", pad=22)
title_pic(A + "Login_enterusername.png", 330, 60, "Type your name")
title_pic(A + "Login_deleteprofile.png", 330, 60, "Delete profile?")
title_pic(A + "Login_logout.png", 330, 60, "Log out?")
title_pic(A + "Login_quit.png", 330, 60, "Leave the game?")
title_pic(A + "Login_choose_Friend.png", 330, 60, "Pick your hero")
message_pic(A + "Login_deleteprofile_matter.png", 520, 150,
            "This profile and all its medals\nwill be gone for good.\nAre you sure?", 28, icon="wastebasket")
message_pic(A + "Login_quitmatter.png", 520, 150,
            "Are you sure you want to go?\nYour medals are saved\nfor next time.", 28, icon="waving-hand")
button_pair(A + "Login_back_button_IDLE.png", A + "Login_back_button_ACTIVE.png", 120, 46, "Back", S.SKY)
button_pair(A + "logins_ok_normal.png", A + "logins_ok_over.png", 120, 46, "OK", S.GREEN)
button_pair(A + "Login_yes.png", A + "Login_yes_onstate.png", 120, 46, "Yes", S.GREEN)
button_pair(A + "Login_nobtn_.png", A + "Login_no_onstate.png", 120, 46, "No", S.RED)
button_pair(A + "Login_load.png", A + "Login_load_select.png", 140, 56, "Load", S.GREEN, icon="rocket")
button_pair(A + "Login_delete.png", A + "Login_delete_select.png", 140, 56, "Delete", S.RED, icon="wastebasket")
add(A + "Login_cross button_IDLE.png", 56, 56, cross(False))
add(A + "Login_cross button_onstate.png", 56, 56, cross(True))
add(A + "Login_create.png", 64, 64, create(False))
add(A + "Login_create_onstate.png", 64, 64, create(True))
add(A + "Login_user_holder.png", 146, 44, user_holder)
add(A + "Login_rate_holder.png", 250, 44, user_holder)
add(A + "Login_boy.png", 140, 180, character_card("boy"))
add(A + "Login_girl.png", 140, 180, character_card("girl"))
add(A + "Reg_InputBox.png", 300, 54, input_box)
add(A + "edit_box_bg3.png", 64, 38, edit_ground)
