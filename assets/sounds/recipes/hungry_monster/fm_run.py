"""The monster runs: a quick pitter-patter of soft, squishy feet."""
import synth


def render(progress):
    step = synth.samples(0.11)
    n = synth.samples(0.09)
    out = [0.0] * (step * 8 + n)
    for k in range(8):
        f = 150.0 if k % 2 == 0 else 190.0
        foot = synth.glide(f * 1.6, f, 0.03, n, ((1, 1.0), (2, 0.3)))
        foot = synth.mul(foot, synth.envelope(n, 0.002, 0.025))
        pat = synth.one_pole_lowpass(synth.Noise(60 + k).block(n), 1200.0)
        pat = synth.mul(pat, synth.envelope(n, 0.001, 0.01))
        for i in range(n):
            out[k * step + i] += 0.7 * foot[i] + 0.5 * pat[i]
    # A few milliseconds of silence first: the encoder smears a thump this sharp a little
    # ahead of itself, and the file must still begin silent.
    lead_in = [0.0] * synth.samples(0.008)
    return synth.Clip([lead_in + synth.fade_ends(out, fade_in=0.004, fade_out=0.03)])
