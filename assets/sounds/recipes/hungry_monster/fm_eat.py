"""The monster catches the fish and eats it: a gulp and three happy "nom"s."""
import synth


def nom(freq, n):
    body = synth.glide(freq * 0.8, freq, 0.04, n, ((1, 1.0), (2, 0.5), (3, 0.2)))
    body = synth.one_pole_lowpass(body, 900.0)
    return synth.mul(body, synth.envelope(n, 0.01, 0.07, release=0.03))


def render(progress):
    total = synth.samples(1.6)
    out = [0.0] * total
    gulp_n = synth.samples(0.22)
    gulp = synth.glide(420.0, 140.0, 0.18, gulp_n, ((1, 1.0), (2, 0.2)))
    gulp = synth.mul(gulp, synth.envelope(gulp_n, 0.005, 0.08))
    start = synth.samples(1.0)  # the fish lands about a second after the throw
    for i, x in enumerate(gulp):
        out[start - synth.samples(0.3) + i] += 0.7 * x
    for k, f in enumerate((220.0, 247.0, 262.0)):
        n = synth.samples(0.16)
        at = start + k * synth.samples(0.18)
        for i, x in enumerate(nom(f, n)):
            if at + i < total:
                out[at + i] += 0.8 * x
    return synth.Clip([synth.fade_ends(out, fade_out=0.03)])
