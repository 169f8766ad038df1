"""The game backdrops that the game menu, result and report screens draw (games 1, 2, 3, 4 and
5 draw their own in-game backgrounds, in galaxy_ball.py, hungry_monster.py, intruder_alert.py,
barrier_blast.py and breakout_wreck.py).

Sizes: landscape games 1024 × 600; the portrait games (3, 4 and 8) 600 × 1024.
"""
from .. import emoji as E
from .. import style as S
from ..catalog import add


def space_shop(c):
    S.space_sky(c, 106, stars=160)
    S.planet(c, 860, 120, 90, "#e6c27a", ring=True, seed=6)
    c.add('<rect x="100" y="180" width="824" height="330" rx="30" fill="%s" stroke="%s" stroke-width="6"/>' % (S.CREAM, S.INK))
    c.add('<path d="M 80 180 Q 512 80 944 180 Z" fill="%s" stroke="%s" stroke-width="5"/>' % (S.RED, S.INK))
    for k in range(8):
        c.add('<path d="M %d 180 L %d 220 L %d 180" fill="%s" stroke="%s" stroke-width="3"/>' % (
            100 + k * 103, 151 + k * 103, 203 + k * 103, "white" if k % 2 else S.RED, S.INK))
    S.text(c, 512, 150, "Earth Shop", 44, fill=S.YELLOW, stroke=S.INK, stroke_w=6)
    c.add('<rect x="140" y="380" width="744" height="28" rx="8" fill="#c98a4b" stroke="%s" stroke-width="4"/>' % S.INK)
    for i, ic in enumerate(("red-apple", "cookie", "hamburger", "cheese-wedge", "banana", "teapot")):
        if E.exists(ic):
            c.add(E.place(ic, 200 + i * 125, 340, 66))
    c.add('<rect y="510" width="1024" height="90" fill="#9aa0b3"/>')
    c.add(E.place("coin", 900, 555, 50))


def atmosphere(c):
    c.add('<rect width="1024" height="600" fill="%s"/>' % c.linear([(0, "#1b2a6b"), (0.6, "#3cc3f5"), (1, "#bfefff")]))
    S.space_sky(c, 107, 0, 0, 1024, 220, top="#1b2a6b", bottom="#1b2a6b", stars=80, nebula=False)
    c.add('<path d="M 0 520 Q 256 470 512 520 T 1024 520 V 600 H 0 Z" fill="%s" stroke="%s" stroke-width="4"/>' % (S.GREEN, S.INK))
    for x, y in ((200, 330), (520, 280), (820, 360)):
        c.add(E.place("fog", x, y, 110, opacity=0.8))
    c.add(E.place("robot", 120, 470, 70))
    c.add(E.place("wastebasket", 920, 480, 60))


def asteroids(c):
    S.space_sky(c, 108, stars=300)
    S.planet(c, 470, 170, 90, S.PINK, seed=8)
    S.planet(c, 120, 900, 60, S.SKY, seed=9)
    for x, y, s in ((120, 380, 70), (420, 520, 90), (260, 690, 60), (500, 820, 70), (80, 580, 40)):
        c.add(E.place("rock", x, y, s))
    c.add(E.place("rocket", 300, 960, 80, rotate=-45))
    c.add(E.place("comet", 480, 400, 60))


add("SpaceShop/SpaceShop_BgBack1024x600.png", 1024, 600, space_shop)
add("GarbageMenace/GB_BG.png", 1024, 600, atmosphere)
add("SR_Graphics/SR_Images/SR_bgEmpty.png", 600, 1024, asteroids)
