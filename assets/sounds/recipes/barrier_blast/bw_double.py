"""A right bomb row: two bursts one after the other, the second bigger and lower, as the
bomb takes the row below with it; a rumble ties them together."""
import synth


def burst(n, seed, f0, f1):
    boom = synth.glide(f0, f1, 0.22, n, ((1, 1.0), (1.5, 0.25), (2, 0.2)))
    boom = synth.mul(boom, synth.envelope(n, 0.002, 0.15))
    sparks = synth.mul(synth.highpass(synth.Noise(seed).block(n), 2200.0), synth.envelope(n, 0.001, 0.06))
    return [0.85 * b + 0.3 * s for b, s in zip(boom, sparks)]


def render(progress):
    n1 = synth.samples(0.45)
    n2 = synth.samples(0.75)
    gap = synth.samples(0.16)
    total = gap + n2
    out = [0.0] * total
    for i, x in enumerate(burst(n1, 43, 170.0, 70.0)):
        out[i] += 0.7 * x
    for i, x in enumerate(burst(n2, 47, 130.0, 45.0)):
        out[gap + i] += x
    rumble = synth.one_pole_lowpass(synth.Noise(59).block(total), 300.0)
    rumble = synth.mul(rumble, synth.envelope(total, 0.05, 0.3))
    out = [o + 0.6 * r for o, r in zip(out, rumble)]
    return synth.Clip([synth.fade_ends(out, fade_out=0.04)])
