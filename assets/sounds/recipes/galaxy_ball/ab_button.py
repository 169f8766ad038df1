"""The pause button of Vivadi Roze: a leather "pop", like a ball landing in a glove, small."""
import synth


def render(progress):
    n = synth.samples(0.12)
    thump = synth.glide(300.0, 150.0, 0.04, n, ((1, 1.0), (2, 0.3)))
    thump = synth.mul(thump, synth.envelope(n, 0.001, 0.025))
    slap = synth.one_pole_lowpass(synth.highpass(synth.Noise(71).block(n), 900.0), 5000.0)
    slap = synth.mul(slap, synth.envelope(n, 0.001, 0.008))
    mix = [0.8 * t + 0.7 * s for t, s in zip(thump, slap)]
    lead_in = [0.0] * synth.samples(0.008)
    return synth.Clip([lead_in + synth.fade_ends(mix, fade_in=0.004)])
