"""The music of Doded Eroza, cleaning a junk planet's air: a busy, cheerful F-major tune
with a bouncy bass, 128 beats a minute, 16 bars = 30.0 s. The last bar's C7 leads back
into the first bar's F."""
from music import Song

MELODY = """
F5:.5 A5:.5 C6:1 A5:.5 F5:.5 G5:1 | A5:.5 G5:.5 F5:.5 E5:.5 D5:1 C5:1 | D5:.5 F5:.5 A5:1 G5:.5 F5:.5 E5:1 | F5:1.5 G5:.5 A5:1 r:1 |
F5:.5 A5:.5 C6:1 D6:.5 C6:.5 A5:1 | Bb5:.5 A5:.5 G5:.5 F5:.5 G5:1 E5:1 | F5:.5 E5:.5 D5:.5 E5:.5 F5:.5 G5:.5 A5:.5 Bb5:.5 | C6:2 r:1 C5:1 |
D5:1 F5:.5 A5:.5 D6:1 A5:1     | Bb5:1 A5:.5 G5:.5 F5:1 D5:1    | C5:.5 E5:.5 G5:.5 C6:.5 Bb5:1 G5:1 | A5:1.5 G5:.5 F5:1 r:1 |
D5:.5 E5:.5 F5:.5 A5:.5 D6:1 C6:1 | Bb5:.5 A5:.5 G5:.5 Bb5:.5 A5:1 F5:1 | G5:.5 A5:.5 Bb5:.5 G5:.5 E5:.5 F5:.5 G5:.5 E5:.5 | C5:1 E5:.5 G5:.5 Bb5:1 r:1
"""

CHORDS = "F | C | Dm | F | F | Bb C | Bb C | C | Dm | Bb | C | F | Dm | Bb | Gm C | C7"

VERSE = {"k": "x...x...x...x...", "s": "....x.......x...", "h": "x.x.x.x.x.x.x.x."}
CHORUS = {"k": "x...x...x...x.x.", "s": "....x.......x...", "h": "xxxxxxxxxxxxxxxx",
          "t": "..x...x...x...x."}
FILL = {"k": "x...x...x...x...", "s": "....x.......x.xx", "h": "x.x.x.x.x.x.x.x."}

SONG = Song(
    bpm=128,
    melody=MELODY,
    chords=CHORDS,
    drums=[VERSE] * 7 + [FILL] + [CHORUS] * 7 + [FILL],
    sparkle="- x - x - x - x x x x x x x x x",
    mix={"lead": 0.3, "bell": 0.12, "echo": 0.3},
)


def render(progress):
    return SONG.render(progress)
