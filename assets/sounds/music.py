"""Looping tunes: a melody over chords with a bass line and light drums.

A tune is written as text (see recipes/menu_bg.py) and rendered into buses that wrap
around, so the loop is exactly `bars` bars long and continues sample for sample from its
last sample into its first.
"""
import synth
from synth import RATE, LoopBus, Clip

QUALITIES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
             "maj7": (0, 4, 7, 11), "sus4": (0, 5, 7), "sus2": (0, 2, 7)}


def parse_chord(name):
    root = name[0]
    rest = name[1:]
    if rest[:1] in ("#", "b"):
        root += rest[0]
        rest = rest[1:]
    return synth.note_number(root + "3") % 12, QUALITIES[rest]


def parse_bars(text, what):
    """'E5:1 G5:.5 | r:2 C5:2' -> list of bars, each a list of (note or None, beats)."""
    bars = []
    for chunk in text.split("|"):
        items = chunk.split()
        if not items:
            continue
        bar = []
        for item in items:
            name, beats = item.split(":")
            bar.append((None if name == "r" else synth.note_number(name), float(beats)))
        bars.append(bar)
    for i, bar in enumerate(bars):
        total = sum(b for _, b in bar)
        if abs(total - 4.0) > 1e-9:
            raise ValueError(f"{what}: bar {i + 1} holds {total} beats, not 4")
    return bars


def parse_chords(text):
    """'C | G | F G' -> per bar a list of chords sharing the bar equally."""
    return [[parse_chord(c) for c in chunk.split()] for chunk in text.split("|") if chunk.split()]


# --- instruments: each returns mono samples of one note --------------------------------

def lead(note, beats, spb):
    """Soft ocarina-like voice with a mallet tick on top, for the tune."""
    f = synth.midi_hz(note)
    held = beats * spb
    n = int(held + synth.samples(0.25))
    body = synth.tone(f, n, ((1, 1.0), (2, 0.18), (3, 0.12), (5, 0.03)), vibrato=(5.5, 0.12))
    env = synth.envelope(n, 0.012, 0.35, release=0.2, sustain=0.55, hold=held / RATE)
    mallet = synth.tone(f * 2, n, ((1, 0.35), (2.76, 0.1)))
    menv = synth.envelope(n, 0.002, 0.05)
    return [b * e + m * me for b, e, m, me in zip(body, env, mallet, menv)]


def marimba(note, beats, spb):
    """Short wooden pluck for the chords."""
    f = synth.midi_hz(note)
    n = synth.samples(0.45)
    body = synth.tone(f, n, ((1, 1.0), (4, 0.25), (10, 0.04)))
    return synth.mul(body, synth.envelope(n, 0.003, 0.14, release=0.05))


def bell(note, beats, spb):
    """Glockenspiel sparkle for the arpeggios."""
    f = synth.midi_hz(note)
    n = synth.samples(0.6)
    body = synth.tone(f, n, ((1, 1.0), (2.76, 0.3), (5.4, 0.12)))
    return synth.mul(body, synth.envelope(n, 0.002, 0.22, release=0.05))


def bass(note, beats, spb):
    f = synth.midi_hz(note)
    held = beats * spb * 0.9
    n = int(held + synth.samples(0.08))
    body = synth.tone(f, n, ((1, 1.0), (2, 0.45), (3, 0.15)))
    return synth.mul(body, synth.envelope(n, 0.006, 0.5, release=0.07, sustain=0.4, hold=held / RATE))


def kick(seed):
    n = synth.samples(0.28)
    body = synth.glide(150.0, 48.0, 0.09, n)
    return synth.mul(body, synth.envelope(n, 0.002, 0.09, release=0.03))


def snare(seed):
    n = synth.samples(0.2)
    noise = synth.highpass(synth.Noise(seed).block(n), 900.0)
    body = synth.tone(190.0, n, ((1, 0.6), (1.5, 0.25)))
    env = synth.envelope(n, 0.0015, 0.055, release=0.03)
    return [(0.7 * a + b) * e for a, b, e in zip(noise, body, env)]


def hat(seed):
    n = synth.samples(0.06)
    noise = synth.highpass(synth.Noise(seed).block(n), 6000.0)
    return synth.mul(noise, synth.envelope(n, 0.001, 0.014, release=0.01))


def shaker(seed):
    n = synth.samples(0.09)
    noise = synth.highpass(synth.Noise(seed).block(n), 4000.0)
    return synth.mul(noise, synth.envelope(n, 0.02, 0.03, release=0.02))


DRUMS = {"k": (kick, 0.9), "s": (snare, 0.45), "h": (hat, 0.22), "t": (shaker, 0.16)}


class Song:
    """A loop of whole bars of 4/4.

    melody: bars of 'NOTE:beats' items; chords: one group per bar; drums: per bar (cycling)
    a dict of 16-step strings, 'x' marking a hit; sparkle: bars (cycling, '-' for none)
    in which a bell arpeggio of the chord plays in eighths.
    """

    def __init__(self, bpm, melody, chords, drums, sparkle="-", comp=(0, 1, 1.5, 2.5, 3),
                 bass_steps=((0, 0, 1.5), (1.5, 0, 0.5), (2, 7, 1), (3, 12, 1)),
                 transpose=0, mix=None):
        self.bpm = bpm
        self.melody = parse_bars(melody, "melody")
        self.chords = parse_chords(chords)
        if len(self.chords) != len(self.melody):
            raise ValueError("melody and chords differ in length")
        self.drums = drums
        self.sparkle = sparkle.split()
        self.comp = comp
        self.bass_steps = bass_steps
        self.transpose = transpose
        self.mix = {"lead": 0.34, "comp": 0.2, "bass": 0.26, "drums": 0.5, "bell": 0.09,
                    "echo": 0.28}
        if mix:
            self.mix.update(mix)

    @property
    def bars(self):
        return len(self.melody)

    def render(self, progress=lambda text: None):
        spb = RATE * 60.0 / self.bpm
        total = int(round(self.bars * 4 * spb))
        at = lambda bar, beat: int(round((bar * 4 + beat) * spb))
        cache = {}

        def note(instr, pitch, beats):
            key = (instr.__name__, pitch, beats)
            if key not in cache:
                cache[key] = instr(pitch, beats, spb)
            return cache[key]

        tr = self.transpose
        buses = {name: LoopBus(total) for name in ("lead", "comp", "bass", "drums_l", "drums_r", "bell")}

        progress("melody")
        for b, bar in enumerate(self.melody):
            beat = 0.0
            for pitch, beats in bar:
                if pitch is not None:
                    buses["lead"].add(at(b, beat), note(lead, pitch + tr, beats))
                beat += beats

        progress("chords and bass")
        for b, group in enumerate(self.chords):
            share = 4.0 / len(group)
            for ci, (root, quality) in enumerate(group):
                start = ci * share
                voicing = sorted(55 + (root + iv - 55) % 12 for iv in quality)
                for step in self.comp:
                    if start <= step < start + share:
                        for i, p in enumerate(voicing):
                            buses["comp"].add(at(b, step) + i * 40, note(marimba, p + tr, 0.5), 0.8)
                low = 40 + (root - 40) % 12
                for step, interval, beats in self.bass_steps:
                    if len(group) > 1:
                        step, beats = start + step * share / 4.0, beats * share / 4.0
                    if start <= step < start + share:
                        buses["bass"].add(at(b, step), note(bass, low + interval + tr, beats))
                if self.sparkle[b % len(self.sparkle)] != "-":
                    tones = [72 + (root + iv - 72) % 12 for iv in quality]
                    tones = sorted(tones) + [sorted(tones)[0] + 12]
                    steps = int(share * 2)
                    for k in range(steps):
                        p = tones[k % len(tones)] if k % 4 != 3 else tones[(k + 1) % len(tones)]
                        buses["bell"].add(at(b, start + k * 0.5), note(bell, p + tr, 0.5))

        progress("drums")
        hits = {}
        seed = 1
        for b in range(self.bars):
            pattern = self.drums[b % len(self.drums)]
            for voice, steps in pattern.items():
                instr, gain = DRUMS[voice]
                for s, c in enumerate(steps):
                    if c not in "xX":
                        continue
                    # A few takes of each drum so repeated hits are not identical copies.
                    key = (voice, seed % 4)
                    if key not in hits:
                        hits[key] = instr(1000 * (1 + "ksht".index(voice)) + seed % 4)
                    seed += 1
                    accent = 1.0 if c == "X" or s % 4 == 0 else 0.75
                    pan = {"h": (0.6, 1.0), "t": (1.0, 0.6)}.get(voice, (1.0, 1.0))
                    buses["drums_l"].add(at(b, s / 4.0), hits[key], gain * accent * pan[0])
                    buses["drums_r"].add(at(b, s / 4.0), hits[key], gain * accent * pan[1])

        progress("echo and mix")
        m = self.mix
        echo = buses["lead"].echo(0.75 * 60.0 / self.bpm, 0.3, 1.0)
        lead_d, comp_d, bass_d = buses["lead"].data, buses["comp"].data, buses["bass"].data
        bell_d, dl, dr = buses["bell"].data, buses["drums_l"].data, buses["drums_r"].data
        left = [0.0] * total
        right = [0.0] * total
        ml, mc, mb, md, mbell, me = m["lead"], m["comp"], m["bass"], m["drums"], m["bell"], m["echo"]
        for i in range(total):
            centre = ml * lead_d[i] + mb * bass_d[i]
            left[i] = centre + mc * 0.8 * comp_d[i] + mbell * 1.0 * bell_d[i] + md * dl[i] + me * ml * 0.4 * echo[i]
            right[i] = centre + mc * 1.0 * comp_d[i] + mbell * 0.7 * bell_d[i] + md * dr[i] + me * ml * 1.0 * echo[i]
        return Clip([left, right])
