"""A fish option tapped (or the time meter running out): a wet little bubble "bloop"."""
import synth


def render(progress):
    n = synth.samples(0.16)
    bloop = synth.glide(300.0, 900.0, 0.09, n, ((1, 1.0), (2, 0.15)))
    bloop = synth.mul(bloop, synth.envelope(n, 0.003, 0.05, release=0.03))
    return synth.Clip([synth.fade_ends(synth.scale(bloop, 0.8))])
