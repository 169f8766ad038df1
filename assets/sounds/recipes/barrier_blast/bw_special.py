"""A row with a bomb or a clock comes down: a quick rising three-note fanfare (C6, E6, G6)
with a shimmer, so the child looks up."""
import synth


def note(name, n):
    f = synth.midi_hz(synth.note_number(name))
    body = synth.tone(f, n, ((1, 1.0), (2, 0.4), (3, 0.15), (4, 0.08)), vibrato=(6.0, 0.2))
    return synth.mul(body, synth.envelope(n, 0.004, 0.12, release=0.05))


def render(progress):
    step = synth.samples(0.09)
    last = synth.samples(0.42)
    out = [0.0] * (2 * step + last)
    for k, name in enumerate(("C6", "E6")):
        for i, x in enumerate(note(name, step + synth.samples(0.05))):
            if k * step + i < len(out):
                out[k * step + i] += 0.5 * x
    top = note("G6", last)
    shimmer = synth.mul(synth.tone(synth.midi_hz(synth.note_number("G7")), last, ((1, 0.25), (1.5, 0.1))),
                        synth.envelope(last, 0.02, 0.15, release=0.05))
    for i in range(last):
        out[2 * step + i] += 0.6 * top[i] + 0.3 * shimmer[i]
    return synth.Clip([synth.fade_ends(out)])
