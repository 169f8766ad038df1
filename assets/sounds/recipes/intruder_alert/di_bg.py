"""The music of Dazodiva Ruror, aliens over the city at night: a brisk, playful D-minor
march with a bouncing bass, 128 beats a minute, 16 bars = 30.0 s. The last bar's A7 leads
back into the first bar's Dm."""
from music import Song

MELODY = """
D5:.5 F5:.5 A5:1 G5:.5 F5:.5 E5:1   | F5:.5 E5:.5 D5:.5 C5:.5 D5:2     | Bb4:.5 D5:.5 F5:1 E5:.5 D5:.5 C5:1 | A4:1 C#5:1 E5:1 r:1 |
D5:.5 F5:.5 A5:1 D6:1 C6:.5 A5:.5  | Bb5:1 A5:.5 G5:.5 F5:1 D5:1      | G5:.5 F5:.5 E5:.5 D5:.5 C#5:1 E5:1 | D5:2 r:1 A4:1 |
F5:1 A5:.5 F5:.5 C6:1 A5:1         | G5:.5 A5:.5 Bb5:.5 A5:.5 G5:1 E5:1 | F5:.5 G5:.5 A5:.5 F5:.5 D5:1 F5:1 | E5:1.5 F5:.5 G5:1 r:1 |
Bb5:1 A5:.5 G5:.5 F5:1 D5:1        | A5:1 G5:.5 F5:.5 E5:1 C5:1       | D5:.5 E5:.5 F5:.5 G5:.5 A5:.5 Bb5:.5 A5:.5 G5:.5 | E5:1 C#5:.5 E5:.5 A4:1 r:1
"""

CHORDS = "Dm | Dm | Bb | A | Dm | Gm | Gm A | Dm | F | C | Dm | C | Gm | F | Bb A | A7"

VERSE = {"k": "x...x...x...x...", "s": "....x.......x...", "h": "x.x.x.x.x.x.x.x."}
CHORUS = {"k": "x...x...x...x.x.", "s": "....x.......x...", "h": "xxx.xxx.xxx.xxx.",
          "t": "..x...x...x...x."}
FILL = {"k": "x...x...x.......", "s": "....x.......xxxx", "h": "x.x.x.x.x.x.x.x."}

SONG = Song(
    bpm=128,
    melody=MELODY,
    chords=CHORDS,
    drums=[VERSE] * 7 + [FILL] + [CHORUS] * 7 + [FILL],
    sparkle="- - x - - - x - x - x - x x x x",
    mix={"lead": 0.3, "bell": 0.12, "echo": 0.3},
)


def render(progress):
    return SONG.render(progress)
