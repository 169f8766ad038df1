"""The game backdrops that the game menu, result and report screens draw (games 1 to 7 draw
their own in-game backgrounds, in galaxy_ball.py, hungry_monster.py, intruder_alert.py,
barrier_blast.py, breakout_wreck.py, super_store.py and toxic_fumes.py).

Sizes: landscape games 1024 × 600; the portrait games (3, 4 and 8) 600 × 1024.
"""
from .. import emoji as E
from .. import style as S
from ..catalog import add


def asteroids(c):
    S.space_sky(c, 108, stars=300)
    S.planet(c, 470, 170, 90, S.PINK, seed=8)
    S.planet(c, 120, 900, 60, S.SKY, seed=9)
    for x, y, s in ((120, 380, 70), (420, 520, 90), (260, 690, 60), (500, 820, 70), (80, 580, 40)):
        c.add(E.place("rock", x, y, s))
    c.add(E.place("rocket", 300, 960, 80, rotate=-45))
    c.add(E.place("comet", 480, 400, 60))


add("SR_Graphics/SR_Images/SR_bgEmpty.png", 600, 1024, asteroids)
