"""The menu music: a bright C-major tune in two eight-bar halves, 120 beats a minute,
16 bars = 32 s. The last bar's G7 leads back into the first bar's C."""
from music import Song

MELODY = """
E5:1 E5:.5 G5:.5 C6:1 G5:1   | D5:1 G5:.5 F5:.5 D5:1 B4:1     | C5:1 E5:.5 A5:.5 A5:1 G5:.5 E5:.5 | F5:1.5 E5:.5 D5:1 C5:1 |
E5:1 E5:.5 G5:.5 C6:1 D6:.5 E6:.5 | D6:1 B5:.5 G5:.5 D5:1 G5:1 | A5:.5 G5:.5 F5:.5 A5:.5 G5:.5 F5:.5 E5:.5 D5:.5 | C5:2 r:1 G4:1 |
A5:1 A5:.5 G5:.5 F5:1 C5:1   | G5:1 G5:.5 F5:.5 E5:1 C5:1     | D5:.5 E5:.5 F5:.5 G5:.5 B5:1 G5:1 | C6:1.5 G5:.5 E5:1 r:1 |
A5:1 C6:.5 B5:.5 A5:1 E5:1   | F5:1 A5:.5 G5:.5 F5:1 C5:1     | D5:.5 F5:.5 A5:.5 F5:.5 G5:.5 B5:.5 D6:.5 B5:.5 | G5:1 F5:.5 E5:.5 D5:1 B4:.5 D5:.5
"""

CHORDS = "C | G | Am | F | C | G | F G | C | F | C | G | C | Am | F | Dm G | G7"

VERSE = {"k": "x.......x.......", "s": "....x.......x...", "h": "x.x.x.x.x.x.x.x."}
CHORUS = {"k": "x.......x.x.....", "s": "....x.......x...", "h": "x.x.x.x.x.x.x.x.",
          "t": "..x...x...x...x."}
FILL = {"k": "x.......x.......", "s": "....x.......x.xx", "h": "x.x.x.x.x.x.x.x."}

SONG = Song(
    bpm=120,
    melody=MELODY,
    chords=CHORDS,
    drums=[VERSE] * 7 + [FILL] + [CHORUS] * 7 + [FILL],
    sparkle="- - - - - - - - x x x x x x x x",
)


def render(progress):
    return SONG.render(progress)
