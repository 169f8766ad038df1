"""The three start-up pictures, each full screen 1024 × 600."""
from .. import emoji as E
from .. import style as S
from ..catalog import add

W, H = 1024, 600


def studio(c):
    S.space_sky(c, 21, stars=220)
    S.planet(c, 860, 470, 150, S.VIOLET, ring=False, seed=2)
    S.planet(c, 140, 120, 46, S.ORANGE, ring=True, seed=3)
    c.add(E.place("rocket", 300, 330, 130, rotate=0))
    c.add('<path d="M 200 430 Q 160 500 90 520" stroke="%s" stroke-width="10" fill="none" stroke-linecap="round" opacity="0.6"/>' % S.YELLOW)
    S.title(c, 600, 290, "Fennora", 150, max_w=560)
    S.text(c, 600, 390, "presents", 40, fill=S.WHITE, stroke=S.INK, stroke_w=6)


def game_title(c):
    S.space_sky(c, 22, top="#2a1e74", bottom="#4b2aa8", stars=200)
    S.planet(c, 150, 470, 120, S.TEAL, ring=True, seed=5)
    S.planet(c, 900, 130, 70, S.PINK, seed=6)
    c.add(E.place("alien", 880, 470, 110, rotate=-8))
    c.add(E.place("rocket", 170, 150, 100, rotate=30))
    c.add(E.place("flying-saucer", 760, 300, 80, rotate=-10))
    S.title(c, 512, 200, "Decimal Space\nAdventure", 92, max_w=700, max_h=230)
    for i, num in enumerate(("0.5", "1.25", "3.7", "0.08")):
        x = 330 + i * 120
        c.add('<circle cx="%d" cy="400" r="46" fill="%s" stroke="%s" stroke-width="4"/>' % (
            x, (S.YELLOW, S.SKY, S.GREEN, S.ORANGE)[i], S.INK))
        S.text(c, x, 400, num, 34, fill=S.WHITE, max_w=80)
    S.text(c, 512, 510, "Add, subtract, multiply and divide among the stars!", 30, fill=S.WHITE, max_w=800)


def warning(c):
    S.space_sky(c, 23, stars=160)
    x, y, w, h = S.panel(c, 132, 70, 760, 470, rim=S.ORANGE, inner=S.CREAM)
    S.title(c, 512, 150, "Before you blast off!", 58, max_w=600)
    tips = [("alarm-clock", "Take a little break every 30 minutes."),
            ("light-bulb", "Play in a bright room."),
            ("person-gesturing-ok", "Sit back from the screen."),
            ("family", "Grown-ups: ask your child about the games!")]
    for i, (icon, words) in enumerate(tips):
        ty = 235 + i * 70
        ic = icon if E.exists(icon) else "star"
        c.add(E.place(ic, 230, ty, 52))
        S.text(c, 270, ty, words, 30, fill=S.INK, stroke=None, anchor="start", max_w=560)


add("VorlaSplash.png", W, H, studio)
add("MathSplash.png", W, H, game_title)
add("VorlaWarn.png", W, H, warning)
