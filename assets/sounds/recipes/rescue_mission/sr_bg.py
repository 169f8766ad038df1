"""The music of Zurira Zurazad, a race across the stars: a driving, hopeful E-minor chase,
128 beats a minute, 16 bars = 30.0 s. The last bar's B7 leads back into the first bar's Em."""
from music import Song

MELODY = """
E5:.5 G5:.5 B5:1 A5:.5 G5:.5 F#5:1 | G5:.5 F#5:.5 E5:.5 D5:.5 E5:2    | C5:.5 E5:.5 G5:1 F#5:.5 E5:.5 D5:1 | B4:1 D#5:1 F#5:1 r:1 |
E5:.5 G5:.5 B5:1 E6:1 D6:.5 B5:.5  | C6:1 B5:.5 A5:.5 G5:1 E5:1       | A5:.5 G5:.5 F#5:.5 E5:.5 D#5:1 F#5:1 | E5:2 r:1 B4:1 |
G5:1 B5:.5 G5:.5 D6:1 B5:1         | A5:.5 B5:.5 C6:.5 B5:.5 A5:1 F#5:1 | G5:.5 A5:.5 B5:.5 G5:.5 E5:1 G5:1 | F#5:1.5 G5:.5 A5:1 r:1 |
C6:1 B5:.5 A5:.5 G5:1 E5:1         | B5:1 A5:.5 G5:.5 F#5:1 D5:1      | E5:.5 F#5:.5 G5:.5 A5:.5 B5:.5 C6:.5 B5:.5 A5:.5 | F#5:1 D#5:.5 F#5:.5 B4:1 r:1
"""

CHORDS = "Em | Em | C | B | Em | Am | Am B | Em | G | D | Em | D | Am | G | C B | B7"

VERSE = {"k": "x.....x.x.......", "s": "....x.......x...", "h": "x.x.x.x.x.x.x.x."}
CHORUS = {"k": "x...x...x...x.x.", "s": "....x.......x...", "h": "xxxxxxxxxxxxxxxx",
          "t": "..x...x...x...x."}
FILL = {"k": "x...x...x.......", "s": "....x.....x.xxxx", "h": "x.x.x.x.x.x.x.x."}

SONG = Song(
    bpm=128,
    melody=MELODY,
    chords=CHORDS,
    drums=[VERSE] * 7 + [FILL] + [CHORUS] * 7 + [FILL],
    sparkle="- x - x - - x - x - x - x x x x",
    mix={"lead": 0.3, "bell": 0.14, "echo": 0.35},
)


def render(progress):
    return SONG.render(progress)
