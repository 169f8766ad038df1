"""The music of Ririzuro Zozaz, locked in a wrecked ship: a curious A-minor tune, a little
mysterious and still bouncy, 112 beats a minute, 16 bars = 34.3 s. The last bar's E7
leads back into the first bar's Am."""
from music import Song

MELODY = """
A4:1 C5:.5 E5:.5 A5:1 E5:1     | G5:1 E5:.5 D5:.5 C5:1 D5:1     | E5:.5 F5:.5 E5:.5 D5:.5 C5:1 A4:1 | B4:1.5 C5:.5 D5:1 E5:1 |
A4:1 C5:.5 E5:.5 A5:1 B5:.5 C6:.5 | B5:1 G5:.5 E5:.5 D5:1 G5:1 | F5:.5 E5:.5 D5:.5 F5:.5 E5:.5 D5:.5 C5:.5 B4:.5 | A4:2 r:1 E5:1 |
F5:1 A5:.5 G5:.5 F5:1 C5:1     | G5:1 B5:.5 A5:.5 G5:1 D5:1     | E5:.5 G5:.5 C6:.5 G5:.5 E5:1 C5:1 | D5:1.5 E5:.5 F5:1 r:1 |
D5:1 F5:.5 A5:.5 D6:1 A5:1     | C6:1 B5:.5 A5:.5 G5:1 E5:1     | F5:.5 E5:.5 D5:.5 C5:.5 B4:.5 C5:.5 D5:.5 B4:.5 | E5:1 G#5:.5 B5:.5 E5:1 r:1
"""

CHORDS = "Am | G | F | E | Am | G | Dm G | Am | F | G | C | Dm | Dm | Am | F G | E7"

VERSE = {"k": "x.....x...x.....", "s": "....x.......x...", "h": "x.xxx.x.x.xxx.x."}
CHORUS = {"k": "x.....x...x.x...", "s": "....x.......x...", "h": "x.x.x.x.x.x.x.x.",
          "t": "..x...x...x...x."}
FILL = {"k": "x.....x...x.....", "s": "....x.......xxxx", "h": "x.x.x.x.x.x.x.x."}

SONG = Song(
    bpm=112,
    melody=MELODY,
    chords=CHORDS,
    drums=[VERSE] * 7 + [FILL] + [CHORUS] * 7 + [FILL],
    sparkle="x - x - x - x - x x x x x x x x",
    mix={"lead": 0.3, "bell": 0.12, "echo": 0.34},
)


def render(progress):
    return SONG.render(progress)
