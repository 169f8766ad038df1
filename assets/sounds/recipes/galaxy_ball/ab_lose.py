"""The round lost after twenty pitches: a friendly "wah-wah-wah-waah" of a muted trombone,
four falling notes (D4 C#4 C4, then B3 held and wobbling)."""
import synth


def horn(freq, n, wobble=0.0):
    body = synth.tone(freq, n, ((1, 1.0), (2, 0.6), (3, 0.35), (4, 0.2), (5, 0.1)), vibrato=(6.0, wobble))
    body = synth.one_pole_lowpass(body, 1200.0)
    return synth.mul(body, synth.envelope(n, 0.03, 0.0, release=0.08, sustain=1.0))


def render(progress):
    short = synth.samples(0.3)
    long_n = synth.samples(0.85)
    notes = [("D4", short, 0.0), ("C#4", short, 0.0), ("C4", short, 0.0), ("B3", long_n, 0.35)]
    n = sum(k for _, k, _ in notes)
    out = [0.0] * n
    at = 0
    for name, k, wobble in notes:
        tone = horn(synth.midi_hz(synth.note_number(name)), k, wobble)
        for i, x in enumerate(tone):
            out[at + i] += x
        at += k
    return synth.Clip([synth.fade_ends(out, fade_out=0.06)])
