"""A wrong answer: the shopkeeper's grumpy "uh-uh", two low wobbling tones going down."""
import synth


def grumble(freq, n):
    body = synth.tone(freq, n, ((1, 1.0), (2, 0.4), (3, 0.2), (4, 0.08)), vibrato=(9.0, 0.6))
    body = synth.one_pole_lowpass(body, 1500.0)
    return synth.mul(body, synth.envelope(n, 0.01, 0.0, release=0.06, sustain=1.0))


def render(progress):
    a_n = synth.samples(0.18)
    b_n = synth.samples(0.34)
    gap = synth.samples(0.05)
    out = [0.0] * (a_n + gap + b_n)
    for i, x in enumerate(grumble(233.0, a_n)):
        out[i] += 0.8 * x
    for i, x in enumerate(grumble(175.0, b_n)):
        out[a_n + gap + i] += 0.8 * x
    return synth.Clip([synth.fade_ends(out, fade_out=0.02)])
