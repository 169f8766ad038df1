"""A right answer: the till rings, "ka-ching", a bright arpeggio (C6 E6 G6 C7) over coins."""
import synth


def render(progress):
    step = synth.samples(0.08)
    note_n = synth.samples(0.45)
    notes = ("C6", "E6", "G6", "C7")
    n = step * (len(notes) - 1) + note_n
    out = [0.0] * n
    for k, name in enumerate(notes):
        f = synth.midi_hz(synth.note_number(name))
        body = synth.tone(f, note_n, ((1, 1.0), (2, 0.3), (3.01, 0.12)))
        body = synth.mul(body, synth.envelope(note_n, 0.002, 0.14))
        for i, x in enumerate(body):
            out[k * step + i] += 0.32 * x
    jingle = synth.highpass(synth.Noise(66).block(n), 5000.0)
    jingle = synth.mul(jingle, synth.envelope(n, 0.003, 0.09))
    out = [o + 0.18 * j for o, j in zip(out, jingle)]
    # A little silence first: the encoder smears the bright start ahead of itself.
    lead_in = [0.0] * synth.samples(0.008)
    return synth.Clip([lead_in + synth.fade_ends(out, fade_in=0.005, fade_out=0.03)])
