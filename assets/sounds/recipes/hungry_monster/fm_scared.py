"""The monster wakes with a start: a cartoon "huh?!", a springy boing rising with a wobble."""
import synth


def render(progress):
    n = synth.samples(0.55)
    boing = synth.glide(180.0, 560.0, 0.3, n, ((1, 1.0), (2, 0.35), (3, 0.12)))
    wobble = synth.tone(7.0, n)
    boing = [b * (0.8 + 0.2 * w) for b, w in zip(boing, wobble)]
    boing = synth.mul(boing, synth.envelope(n, 0.01, 0.0, release=0.2, sustain=1.0))
    return synth.Clip([synth.fade_ends(synth.scale(synth.one_pole_lowpass(boing, 2600.0), 0.8))])
