"""The pause button of Zurira Zurazad: a short bright "blip" of a console key, rising."""
import synth


def render(progress):
    n = synth.samples(0.1)
    blip = synth.glide(880.0, 1320.0, 0.04, n, ((1, 1.0), (2, 0.25)))
    blip = synth.mul(blip, synth.envelope(n, 0.001, 0.03))
    lead_in = [0.0] * synth.samples(0.008)
    return synth.Clip([lead_in + synth.fade_ends([0.8 * b for b in blip], fade_in=0.003)])
