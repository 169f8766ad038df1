"""The three start-up pictures, each full screen 1024 × 600."""
from .. import emoji as E
from .. import style as S
from ..catalog import add

W, H = 1024, 600


def studio(c):
    S.space_sky(c, 21, stars=220)
    S.planet(c, 860, 470, 150, S.VIOLET, ring=False, seed=2)
    S.planet(c, 140, 120, 46, S.ORANGE, ring=True, seed=3)
    # the rocket climbs in from the lower left, its exhaust a trail of puffs from its nozzle
    _exhaust(c, (172, 344), (90, 420), (34, 590))
    c.add(E.place("rocket", 215, 300, 130))
    S.title(c, 600, 290, "Fennora", 150, max_w=560)
    S.text(c, 600, 390, "presents", 40, fill=S.WHITE, stroke=S.INK, stroke_w=6)


def _exhaust(c, start, bend, end, puffs=13):
    """Smoke puffs along a quadratic curve, small and hot at the nozzle, big and faint behind."""
    (x0, y0), (x1, y1), (x2, y2) = start, bend, end
    glow = c.blur(6)
    c.add('<path d="M %d %d Q %d %d %d %d" stroke="%s" stroke-width="22" fill="none" stroke-linecap="round" '
          'opacity="0.45" filter="%s"/>' % (x0, y0, x1, y1, x2, y2, S.ORANGE, glow))
    for i in reversed(range(puffs)):
        t = i / (puffs - 1)
        x = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * x1 + t ** 2 * x2
        y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * y1 + t ** 2 * y2
        r = 8 + 24 * t
        colour = S.YELLOW if t < 0.25 else (S.CREAM if t < 0.6 else S.LAVENDER)
        c.add('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" stroke="%s" stroke-width="3" opacity="%.2f"/>' % (
            x, y, r, colour, S.INK, 1.0 - 0.55 * t))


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
            ("people-hugging", "Grown-ups: ask your child about the games!")]
    for i, (icon, words) in enumerate(tips):
        ty = 235 + i * 70
        ic = icon if E.exists(icon) else "star"
        c.add(E.place(ic, 230, ty, 52))
        S.text(c, 270, ty, words, 30, fill=S.INK, stroke=None, anchor="start", max_w=560)


add("VorlaSplash.png", W, H, studio)
add("MathSplash.png", W, H, game_title)
add("VorlaWarn.png", W, H, warning)
