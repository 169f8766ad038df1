"""A wrong answer: the ship's soft buzzer, two falling square-ish tones with a rattle,
friendly rather than harsh."""
import synth


def buzz(freq, n):
    # Odd harmonics make it square-like; a lowpass keeps it round for young ears.
    body = synth.tone(freq, n, ((1, 1.0), (3, 0.3), (5, 0.15), (7, 0.07)), vibrato=(22.0, 0.25))
    body = synth.one_pole_lowpass(body, 1800.0)
    return synth.mul(body, synth.envelope(n, 0.005, 0.0, release=0.06, sustain=1.0))


def render(progress):
    a_n = synth.samples(0.2)
    b_n = synth.samples(0.36)
    gap = synth.samples(0.04)
    first = buzz(196.0, a_n)
    second = buzz(147.0, b_n)
    out = [0.0] * (a_n + gap + b_n)
    for i, x in enumerate(first):
        out[i] += x
    for i, x in enumerate(second):
        out[a_n + gap + i] += x
    return synth.Clip([synth.fade_ends(out, fade_out=0.02)])
