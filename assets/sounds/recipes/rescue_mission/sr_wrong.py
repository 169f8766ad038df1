"""A wrong answer: the engine sputters, a soft falling "wah-wah" with a cough of smoke,
friendly rather than harsh."""
import synth


def render(progress):
    n = synth.samples(0.7)
    out = [0.0] * n
    half = synth.samples(0.3)
    for k, (f0, f1) in enumerate(((392.0, 330.0), (330.0, 247.0))):
        m = half + synth.samples(0.1)
        wah = synth.glide(f0, f1, 0.25, m, ((1, 1.0), (2, 0.3), (3, 0.12)))
        wah = synth.one_pole_lowpass(synth.mul(wah, synth.envelope(m, 0.02, 0.2, release=0.05)), 1800.0)
        for i, x in enumerate(wah):
            if k * half + i < n:
                out[k * half + i] += 0.55 * x
    cough = synth.one_pole_lowpass(synth.Noise(79).block(n), 700.0)
    cough = synth.mul(cough, synth.envelope(n, 0.01, 0.08))
    out = [o + 0.4 * c for o, c in zip(out, cough)]
    lead_in = [0.0] * synth.samples(0.008)
    return synth.Clip([lead_in + synth.fade_ends(out, fade_in=0.004, fade_out=0.05)])
