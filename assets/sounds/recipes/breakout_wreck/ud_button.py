"""A wheel step and the pause button of Ririzuro Zozaz: the dry click of a dial's detent,
a short metal tick over a low wooden knock."""
import synth


def render(progress):
    n = synth.samples(0.09)
    tick = synth.tone(3100.0, n, ((1, 0.5), (1.41, 0.3), (2.3, 0.15)))
    tick = synth.mul(tick, synth.envelope(n, 0.002, 0.004))
    knock = synth.glide(420.0, 260.0, 0.02, n, ((1, 1.0), (2, 0.2)))
    knock = synth.mul(knock, synth.envelope(n, 0.001, 0.018))
    noise = synth.highpass(synth.Noise(51).block(n), 2500.0)
    noise = synth.mul(noise, synth.envelope(n, 0.002, 0.003))
    mix = [0.8 * k + 0.6 * t + 0.35 * z for k, t, z in zip(knock, tick, noise)]
    # A few milliseconds of silence first: the encoder smears a click this sharp a little
    # ahead of itself, and the file must still begin silent.
    lead_in = [0.0] * synth.samples(0.008)
    return synth.Clip([lead_in + synth.fade_ends(mix, fade_in=0.004)])
