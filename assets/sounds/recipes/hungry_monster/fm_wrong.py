"""A wrong fish: a goofy, friendly "wah-wah" sliding down, like a toy trombone."""
import synth


def wah(f0, f1, n):
    body = synth.glide(f0, f1, 0.25, n, ((1, 1.0), (2, 0.5), (3, 0.3), (4, 0.12)))
    body = synth.one_pole_lowpass(body, 1400.0)
    return synth.mul(body, synth.envelope(n, 0.02, 0.0, release=0.08, sustain=1.0))


def render(progress):
    a_n = synth.samples(0.25)
    b_n = synth.samples(0.4)
    out = [0.0] * (a_n + b_n)
    for i, x in enumerate(wah(330.0, 311.0, a_n)):
        out[i] += 0.6 * x
    for i, x in enumerate(wah(294.0, 233.0, b_n)):
        out[a_n + i] += 0.6 * x
    return synth.Clip([synth.fade_ends(out, fade_out=0.03)])
