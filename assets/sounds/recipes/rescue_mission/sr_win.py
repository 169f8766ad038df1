"""The rescue ship reaches the last checkpoint first: a bright fanfare C5-E5-G5-C6 held on
the top note, with a shimmer."""
import synth


def note(name, n, level=1.0):
    f = synth.midi_hz(synth.note_number(name))
    body = synth.tone(f, n, ((1, 1.0), (2, 0.4), (3, 0.15), (4, 0.06)), vibrato=(5.5, 0.25))
    return [level * x for x in synth.mul(body, synth.envelope(n, 0.005, 0.2, release=0.08))]


def render(progress):
    step = synth.samples(0.13)
    last = synth.samples(0.9)
    out = [0.0] * (3 * step + last)
    for k, name in enumerate(("C5", "E5", "G5")):
        for i, x in enumerate(note(name, step + synth.samples(0.06), 0.5)):
            if k * step + i < len(out):
                out[k * step + i] += x
    top = note("C6", last, 0.6)
    shimmer = synth.mul(synth.tone(synth.midi_hz(synth.note_number("G7")), last, ((1, 0.2), (1.5, 0.08))),
                        synth.envelope(last, 0.05, 0.3, release=0.1))
    for i in range(last):
        out[3 * step + i] += top[i] + 0.3 * shimmer[i]
    lead_in = [0.0] * synth.samples(0.008)
    return synth.Clip([lead_in + synth.fade_ends(out, fade_out=0.08)])
