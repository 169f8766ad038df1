"""A special alien comes, with a health box or a time bomb: a quick rising three-note call
(A5, C#6, E6) with a bell on top (0.6 s)."""
import synth


def note(name, n):
    body = synth.tone(synth.midi_hz(synth.note_number(name)), n, ((1, 1.0), (2, 0.3), (4, 0.08)))
    return synth.mul(body, synth.envelope(n, 0.003, 0.12, release=0.04))


def render(progress):
    step = synth.samples(0.12)
    n = synth.samples(0.6)
    out = [0.0] * n
    for k, name in enumerate(("A5", "C#6", "E6")):
        tail = n - k * step
        sound = note(name, tail)
        for i in range(tail):
            out[k * step + i] += 0.45 * sound[i]
    return synth.Clip([synth.fade_ends(out, fade_out=0.03)])
