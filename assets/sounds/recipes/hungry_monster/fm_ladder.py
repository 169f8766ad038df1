"""A new question: the rescue ladder drops one rung with a wooden clack-clack."""
import synth


def clack(freq, n, seed):
    body = synth.tone(freq, n, ((1, 1.0), (2.7, 0.4), (5.1, 0.15)))
    body = synth.mul(body, synth.envelope(n, 0.001, 0.025))
    tick = synth.highpass(synth.Noise(seed).block(n), 2000.0)
    tick = synth.mul(tick, synth.envelope(n, 0.001, 0.006))
    return [0.7 * b + 0.4 * t for b, t in zip(body, tick)]


def render(progress):
    step = synth.samples(0.12)
    out = [0.0] * (step * 2 + synth.samples(0.15))
    for k, (f, seed) in enumerate(((620.0, 31), (520.0, 32))):
        for i, x in enumerate(clack(f, synth.samples(0.15), seed)):
            out[k * step + i] += x
    return synth.Clip([synth.fade_ends(out)])
