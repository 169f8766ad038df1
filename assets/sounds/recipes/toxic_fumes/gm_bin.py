"""The floating bin caught: a magic "whoosh and sparkle", a quick rising sweep into a bright
three-note arpeggio (C6 E6 G6)."""
import synth


def bell(freq, n):
    body = synth.tone(freq, n, ((1, 1.0), (2.0, 0.3), (3.0, 0.12)))
    return synth.mul(body, synth.envelope(n, 0.002, 0.16, release=0.06))


def render(progress):
    total = synth.samples(0.8)
    out = [0.0] * total
    sweep_n = synth.samples(0.22)
    sweep = synth.glide(300.0, 1500.0, 0.2, sweep_n, ((1, 0.6), (2, 0.2)))
    sweep = synth.mul(sweep, synth.envelope(sweep_n, 0.02, 0.1, release=0.05))
    for i, x in enumerate(sweep):
        out[i] += 0.4 * x
    for k, note in enumerate(("C6", "E6", "G6")):
        n = synth.samples(0.45)
        start = synth.samples(0.18 + 0.09 * k)
        b = bell(synth.midi_hz(synth.note_number(note)), n)
        for i, x in enumerate(b):
            if start + i < total:
                out[start + i] += 0.45 * x
    return synth.Clip([synth.fade_ends(out)])
