"""A wrong answer: a soft "blub-blub" of the gas rising, two low wobbling tones falling."""
import synth


def blub(f0, f1, n):
    body = synth.glide(f0, f1, n / synth.RATE, n, ((1, 1.0), (2, 0.25), (3, 0.1)))
    body = synth.one_pole_lowpass(body, 1500.0)
    return synth.mul(body, synth.envelope(n, 0.006, 0.0, release=0.06, sustain=1.0))


def render(progress):
    a_n = synth.samples(0.18)
    b_n = synth.samples(0.32)
    gap = synth.samples(0.05)
    first = blub(260.0, 200.0, a_n)
    second = blub(190.0, 120.0, b_n)
    out = [0.0] * (a_n + gap + b_n)
    for i, x in enumerate(first):
        out[i] += 0.9 * x
    for i, x in enumerate(second):
        out[a_n + gap + i] += 0.9 * x
    return synth.Clip([synth.fade_ends(out, fade_out=0.02)])
