"""A right boost answer: a rising rocket roar that zooms up an octave, with a sparkling
three-note run on top (E6, G#6, B6)."""
import synth


def render(progress):
    n = synth.samples(1.0)
    roar = synth.highpass(synth.Noise(73).block(n), 400.0)
    roar = synth.one_pole_lowpass(roar, 3000.0)
    roar = synth.mul(roar, synth.envelope(n, 0.05, 0.45, release=0.2))
    zoom = synth.glide(220.0, 880.0, 0.6, n, ((1, 1.0), (2, 0.3), (3, 0.1)))
    zoom = synth.mul(zoom, synth.envelope(n, 0.02, 0.4, release=0.2))
    out = [0.45 * r + 0.35 * z for r, z in zip(roar, zoom)]
    step = synth.samples(0.1)
    for k, name in enumerate(("E6", "G#6", "B6")):
        m = synth.samples(0.3)
        f = synth.midi_hz(synth.note_number(name))
        t = synth.mul(synth.tone(f, m, ((1, 1.0), (2, 0.3))), synth.envelope(m, 0.003, 0.1, release=0.05))
        for i, x in enumerate(t):
            out[synth.samples(0.25) + k * step + i] += 0.35 * x
    lead_in = [0.0] * synth.samples(0.008)
    return synth.Clip([lead_in + synth.fade_ends(out, fade_in=0.004, fade_out=0.06)])
