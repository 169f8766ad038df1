"""A tap on a brick and the pause button of Zidevar Uvuva: a short hollow clay "tok",
a knock that rises a little, with a bright tick on top."""
import synth


def render(progress):
    n = synth.samples(0.11)
    knock = synth.glide(520.0, 700.0, 0.03, n, ((1, 1.0), (2.1, 0.3), (3.3, 0.1)))
    knock = synth.mul(knock, synth.envelope(n, 0.001, 0.03))
    tick = synth.tone(2600.0, n, ((1, 0.5), (1.5, 0.2)))
    tick = synth.mul(tick, synth.envelope(n, 0.001, 0.005))
    mix = [0.8 * k + 0.35 * t for k, t in zip(knock, tick)]
    lead_in = [0.0] * synth.samples(0.008)
    return synth.Clip([lead_in + synth.fade_ends(mix, fade_in=0.003)])
