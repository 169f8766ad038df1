"""A right fish: the monster, full and happy, goes home; a bright marimba run up C-E-G-C."""
import synth


def note(freq, n):
    body = synth.tone(freq, n, ((1, 1.0), (4, 0.25), (10, 0.05)))
    return synth.mul(body, synth.envelope(n, 0.002, 0.14, release=0.05))


def render(progress):
    step = synth.samples(0.09)
    n = synth.samples(0.4)
    out = [0.0] * (step * 3 + n)
    for k, name in enumerate(("C6", "E6", "G6", "C7")):
        for i, x in enumerate(note(synth.midi_hz(synth.note_number(name)), n)):
            out[k * step + i] += (0.5 if k < 3 else 0.7) * x
    return synth.Clip([synth.fade_ends(out)])
