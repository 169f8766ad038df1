"""The music of Zidevar Uvuva, bricks tumbling onto a wall under the stars: a bouncy
building-site tune, written in F and played a tone higher in G, 126 beats a minute, 16 bars
= 30.5 s. The last bar's dominant seventh leads back into the first bar's tonic."""
from music import Song

MELODY = """
F4:1 A4:.5 C5:.5 F5:1 C5:1     | D5:1 C5:.5 A4:.5 G4:1 A4:1     | Bb4:.5 C5:.5 D5:.5 C5:.5 A4:1 F4:1 | G4:1.5 A4:.5 C5:1 r:1 |
F4:1 A4:.5 C5:.5 F5:1 G5:.5 A5:.5 | G5:1 E5:.5 C5:.5 D5:1 E5:1 | F5:.5 E5:.5 D5:.5 C5:.5 Bb4:.5 A4:.5 G4:.5 A4:.5 | F4:2 r:1 C5:1 |
Bb4:1 D5:.5 F5:.5 Bb5:1 F5:1   | A4:1 C5:.5 F5:.5 A5:1 F5:1     | G4:.5 Bb4:.5 D5:.5 G5:.5 F5:1 D5:1 | C5:1.5 D5:.5 E5:1 r:1 |
Bb4:1 D5:.5 F5:.5 Bb5:1 A5:1   | A5:1 G5:.5 F5:.5 E5:1 C5:1     | D5:.5 E5:.5 F5:.5 G5:.5 A5:.5 G5:.5 E5:.5 C5:.5 | F5:1 C5:.5 A4:.5 C5:1 r:1
"""

CHORDS = "F | Dm | Bb | C | F | C | Bb C | F | Bb | F | Gm | C | Bb | F | Gm C | C7"

VERSE = {"k": "x.....x...x.....", "s": "....x.......x...", "h": "x.x.x.x.x.x.x.x."}
CHORUS = {"k": "x...x...x...x...", "s": "....x.......x..x", "h": "xxx.xxx.xxx.xxx.",
          "t": "..x...x...x...x."}
FILL = {"k": "x.....x...x.....", "s": "....x...x.x.xxxx", "h": "x.x.x.x.x.x.x.x."}

SONG = Song(
    bpm=126,
    transpose=2,
    melody=MELODY,
    chords=CHORDS,
    drums=[VERSE] * 7 + [FILL] + [CHORUS] * 7 + [FILL],
    sparkle="- - - - - - - - x - x - x - x x",
    mix={"lead": 0.3, "bell": 0.1, "echo": 0.3},
)


def render(progress):
    return SONG.render(progress)
