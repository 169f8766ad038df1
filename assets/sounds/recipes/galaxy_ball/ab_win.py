"""The round won: a stadium organ's rising fanfare (G4 C5 E5 G5, then a held C-major chord
with a sparkle on top)."""
import synth


def organ(freq, n):
    body = synth.tone(freq, n, ((1, 1.0), (2, 0.5), (3, 0.3), (4, 0.2), (6, 0.1)), vibrato=(5.5, 0.08))
    return synth.mul(body, synth.envelope(n, 0.01, 0.0, release=0.06, sustain=1.0))


def render(progress):
    step = synth.samples(0.16)
    held = synth.samples(0.9)
    notes = ["G4", "C5", "E5", "G5"]
    n = step * len(notes) + held
    out = [0.0] * n
    for k, name in enumerate(notes):
        tone = organ(synth.midi_hz(synth.note_number(name)), step)
        for i, x in enumerate(tone):
            out[k * step + i] += 0.5 * x
    chord_env = synth.envelope(held, 0.01, 0.5, release=0.25, sustain=0.5)
    for name in ("C5", "E5", "G5", "C6"):
        tone = synth.mul(organ(synth.midi_hz(synth.note_number(name)), held), chord_env)
        for i, x in enumerate(tone):
            out[step * len(notes) + i] += 0.22 * x
    sparkle = synth.tone(synth.midi_hz(synth.note_number("G7")), held, ((1, 0.3), (1.5, 0.1)))
    sparkle = synth.mul(sparkle, synth.envelope(held, 0.01, 0.15))
    for i, x in enumerate(sparkle):
        out[step * len(notes) + i] += 0.2 * x
    return synth.Clip([synth.fade_ends(out, fade_out=0.05)])
