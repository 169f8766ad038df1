"""A robot tapped or the clear key: a short bright "bip" of a little robot, a square-ish
blip gliding up with a soft tick."""
import synth


def render(progress):
    n = synth.samples(0.11)
    blip = synth.glide(880.0, 1320.0, 0.05, n, ((1, 1.0), (3, 0.25), (5, 0.08)))
    blip = synth.mul(blip, synth.envelope(n, 0.003, 0.05, release=0.02))
    tick = synth.highpass(synth.Noise(71).block(n), 3000.0)
    tick = synth.mul(tick, synth.envelope(n, 0.001, 0.004))
    mix = [0.6 * b + 0.25 * t for b, t in zip(blip, tick)]
    lead_in = [0.0] * synth.samples(0.008)
    return synth.Clip([lead_in + synth.fade_ends(mix, fade_in=0.004)])
