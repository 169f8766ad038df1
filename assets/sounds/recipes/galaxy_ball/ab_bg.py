"""The music of Vivadi Roze, a ball game on an alien planet: a bouncy G-major stadium tune,
126 beats a minute, 16 bars = 30.5 s. The last bar's D7 leads back into the first bar's G."""
from music import Song

MELODY = """
G4:1 B4:.5 D5:.5 G5:1 D5:1     | E5:1 C5:.5 E5:.5 G5:1 E5:1     | D5:.5 E5:.5 D5:.5 B4:.5 A4:1 D5:1 | G4:1.5 A4:.5 B4:1 r:1 |
G4:1 B4:.5 D5:.5 G5:1 A5:.5 B5:.5 | C6:1 B5:.5 A5:.5 G5:1 E5:1 | F#5:.5 G5:.5 A5:.5 F#5:.5 D5:1 E5:.5 F#5:.5 | G5:2 r:1 D5:1 |
E5:1 G5:.5 F#5:.5 E5:1 B4:1    | D5:1 F#5:.5 E5:.5 D5:1 A4:1    | C5:.5 D5:.5 E5:.5 G5:.5 C6:1 B5:1 | A5:1.5 G5:.5 F#5:1 r:1 |
G5:1 B5:.5 A5:.5 G5:1 D5:1     | E5:1 G5:.5 F#5:.5 E5:1 C5:1    | B4:.5 C5:.5 D5:.5 E5:.5 F#5:.5 G5:.5 A5:.5 F#5:.5 | G5:1 D5:.5 B4:.5 G4:1 D5:1
"""

CHORDS = "G | C | D | G | G | C | D | G | Em | D | C | D | G | C | D7 | G D7"

VERSE = {"k": "x.......x.......", "s": "....x.......x...", "h": "x.x.x.x.x.x.x.x."}
CHORUS = {"k": "x.....x.x.......", "s": "....x.......x...", "h": "xxx.xxx.xxx.xxx.",
          "t": "..x...x...x...x."}
FILL = {"k": "x.......x.......", "s": "....x.......xxxx", "h": "x.x.x.x.x.x.x.x."}

SONG = Song(
    bpm=126,
    melody=MELODY,
    chords=CHORDS,
    drums=[VERSE] * 7 + [FILL] + [CHORUS] * 7 + [FILL],
    sparkle="- - - - - - - - x x x x x x x x",
    mix={"lead": 0.32, "bell": 0.12, "echo": 0.28},
)


def render(progress):
    return SONG.render(progress)
