"""A row that stays in the wall: a dull brick "clunk" and a puff of dust, two falling soft
tones, friendly rather than harsh."""
import synth


def render(progress):
    n = synth.samples(0.55)
    clunk = synth.glide(240.0, 150.0, 0.1, n, ((1, 1.0), (3, 0.2)))
    clunk = synth.one_pole_lowpass(synth.mul(clunk, synth.envelope(n, 0.002, 0.09)), 1500.0)
    dust = synth.one_pole_lowpass(synth.Noise(53).block(n), 900.0)
    dust = synth.mul(dust, synth.envelope(n, 0.01, 0.15))
    sigh = synth.glide(330.0, 220.0, 0.3, n, ((1, 1.0), (2, 0.2)))
    sigh = synth.mul(sigh, synth.envelope(n, 0.06, 0.2, release=0.05))
    out = [0.8 * c + 0.5 * d + 0.3 * s for c, d, s in zip(clunk, dust, sigh)]
    return synth.Clip([synth.fade_ends(out, fade_out=0.03)])
