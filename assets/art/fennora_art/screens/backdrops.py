"""The game backdrops that the game menu, result and report screens draw (games 1 to 6 draw
their own in-game backgrounds, in galaxy_ball.py, hungry_monster.py, intruder_alert.py,
barrier_blast.py, breakout_wreck.py and super_store.py).

Sizes: landscape games 1024 × 600; the portrait games (3, 4 and 8) 600 × 1024.
"""
from .. import emoji as E
from .. import style as S
from ..catalog import add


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


add("GarbageMenace/GB_BG.png", 1024, 600, atmosphere)
add("SR_Graphics/SR_Images/SR_bgEmpty.png", 600, 1024, asteroids)
