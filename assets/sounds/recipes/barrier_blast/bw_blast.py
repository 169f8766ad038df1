"""A right pair: the row bursts into pieces, a soft low thump under a bright crackle and a
happy rising "whee"."""
import synth


def blast(n, seed, low=1.0):
    thump = synth.glide(160.0 * low, 55.0 * low, 0.18, n, ((1, 1.0), (2, 0.3)))
    thump = synth.mul(thump, synth.envelope(n, 0.002, 0.12))
    crackle = synth.highpass(synth.Noise(seed).block(n), 1800.0)
    crackle = synth.mul(crackle, synth.envelope(n, 0.002, 0.08))
    return [0.8 * t + 0.35 * c for t, c in zip(thump, crackle)]


def render(progress):
    n = synth.samples(0.6)
    out = blast(n, 41)
    whee = synth.glide(700.0, 1400.0, 0.25, n, ((1, 1.0), (2, 0.25)))
    whee = synth.mul(whee, synth.envelope(n, 0.03, 0.18, release=0.05))
    out = [o + 0.25 * w for o, w in zip(out, whee)]
    # A few milliseconds of silence first: the encoder smears a start this sharp a little
    # ahead of itself, and the file must still begin silent.
    lead_in = [0.0] * synth.samples(0.008)
    return synth.Clip([lead_in + synth.fade_ends(out, fade_in=0.004, fade_out=0.03)])
