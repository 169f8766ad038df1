"""Small additive synthesiser: every sound of the game is built from these voices.

Everything is plain Python floats in -1..1 at RATE samples a second. Noise comes from a
seeded generator of our own, so a render gives the same samples on every machine.
"""
import math
import operator

RATE = 44100
TWO_PI = 2.0 * math.pi


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note_number(name):
    """'C4' -> 60, 'F#5' -> 78, 'Bb3' -> 58."""
    pc = _NAMES[name[0].upper()]
    rest = name[1:]
    while rest and rest[0] in "#b":
        pc += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + pc


class Noise:
    """Linear congruential generator (the 48-bit one), white noise in -1..1."""

    def __init__(self, seed):
        self.state = (seed << 16 | 0x330E) & 0xFFFFFFFFFFFF

    def next(self):
        self.state = (self.state * 0x5DEECE66D + 0xB) & 0xFFFFFFFFFFFF
        return (self.state >> 17) / float(1 << 30) - 1.0

    def block(self, n):
        return [self.next() for _ in range(n)]


def samples(seconds):
    return max(1, int(round(seconds * RATE)))


def envelope(n, attack, decay_tau, release=0.0, sustain=0.0, hold=None):
    """Attack ramp, exponential fall towards `sustain`, and a release ramp to silence.

    `hold` is how long the note is held before its release starts (default: until the
    release must begin to end at n). The ramps are raised-cosine so that no sound of ours
    starts or stops with a step.
    """
    a = max(1, samples(attack))
    r = samples(release) if release > 0 else 0
    held = n - r if hold is None else min(n, samples(hold))
    k = math.exp(-1.0 / (decay_tau * RATE)) if decay_tau > 0 else 1.0
    out = [0.0] * n
    level = 1.0
    for i in range(n):
        if i < a:
            g = 0.5 - 0.5 * math.cos(math.pi * i / a)
        else:
            g = sustain + (1.0 - sustain) * level
            level *= k
        if r and i >= held:
            t = (i - held) / r
            g *= 0.5 + 0.5 * math.cos(math.pi * min(1.0, t))
        out[i] = g
    return out


def tone(freq, n, partials=((1, 1.0),), vibrato=(0.0, 0.0), phase=0.0):
    """Sum of harmonics of `freq`; vibrato is (rate Hz, depth in semitones)."""
    out = [0.0] * n
    vr, vd = vibrato
    for mult, amp in partials:
        f = freq * mult
        if f >= RATE * 0.45:
            continue
        if vd == 0.0:
            w = TWO_PI * f / RATE
            for i in range(n):
                out[i] += amp * math.sin(w * i + phase)
        else:
            ph = phase
            for i in range(n):
                out[i] += amp * math.sin(ph)
                ph += TWO_PI * f * 2.0 ** (vd * math.sin(TWO_PI * vr * i / RATE) / 12.0) / RATE
    return out


def glide(f0, f1, glide_time, n, partials=((1, 1.0),)):
    """Tone whose pitch moves exponentially from f0 to f1, then holds f1."""
    g = max(1, samples(glide_time))
    out = [0.0] * n
    ph = 0.0
    for i in range(n):
        f = f0 * (f1 / f0) ** min(1.0, i / g)
        s = 0.0
        for mult, amp in partials:
            s += amp * math.sin(ph * mult)
        out[i] = s
        ph += TWO_PI * f / RATE
    return out


def mul(a, b):
    return list(map(operator.mul, a, b))


def scale(a, g):
    return [x * g for x in a]


def one_pole_lowpass(a, cutoff):
    k = 1.0 - math.exp(-TWO_PI * cutoff / RATE)
    y = 0.0
    out = [0.0] * len(a)
    for i, x in enumerate(a):
        y += k * (x - y)
        out[i] = y
    return out


def highpass(a, cutoff):
    lp = one_pole_lowpass(a, cutoff)
    return list(map(operator.sub, a, lp))


class LoopBus:
    """A mono track of exactly n samples that wraps around: whatever rings past the end
    sounds again at the start, so the finished loop has no seam."""

    def __init__(self, n):
        self.n = n
        self.data = [0.0] * n

    def add(self, start, sound, gain=1.0):
        n = self.n
        start %= n
        pos = 0
        while pos < len(sound):
            take = min(len(sound) - pos, n - start)
            seg = sound[pos:pos + take]
            if gain != 1.0:
                seg = [x * gain for x in seg]
            self.data[start:start + take] = list(map(operator.add, self.data[start:start + take], seg))
            pos += take
            start = 0

    def echo(self, delay, feedback, mix):
        """Feedback echo applied around the loop; two turns let the tail settle."""
        n = self.n
        d = samples(delay)
        wet = [0.0] * n
        src = self.data
        for _ in range(2):
            for i in range(n):
                wet[i] = src[i - d] * mix + wet[i - d] * feedback
        return wet


class Clip:
    """Finished audio: one list of samples per channel."""

    def __init__(self, channels):
        self.channels = channels

    @property
    def frames(self):
        return len(self.channels[0])

    @property
    def seconds(self):
        return self.frames / RATE

    def normalise(self, peak=0.89):
        top = max(max(abs(x) for x in ch) for ch in self.channels)
        if top > 0:
            g = peak / top
            self.channels = [[x * g for x in ch] for ch in self.channels]
        return self

    def pcm16(self):
        """Interleaved little-endian 16-bit frames."""
        import array
        import sys

        chans = self.channels
        out = array.array("h", bytes(2 * len(chans) * self.frames))
        c = len(chans)
        for ci, ch in enumerate(chans):
            out[ci::c] = array.array("h", (max(-32767, min(32767, int(round(x * 32767.0)))) for x in ch))
        if sys.byteorder != "little":
            out.byteswap()
        return out.tobytes()


def fade_ends(a, fade_in=0.002, fade_out=0.01):
    """Effects start and end at silence so they never click."""
    n = len(a)
    fi = min(n, samples(fade_in))
    fo = min(n, samples(fade_out))
    out = list(a)
    for i in range(fi):
        out[i] *= 0.5 - 0.5 * math.cos(math.pi * i / fi)
    for i in range(fo):
        out[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / fo)
    return out
