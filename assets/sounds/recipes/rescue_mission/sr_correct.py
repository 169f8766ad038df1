"""A right answer: the ship's thrusters whoosh on under a two-note chime (G5, D6)."""
import synth


def note(name, n):
    f = synth.midi_hz(synth.note_number(name))
    body = synth.tone(f, n, ((1, 1.0), (2, 0.35), (3, 0.1)))
    return synth.mul(body, synth.envelope(n, 0.004, 0.15, release=0.05))


def render(progress):
    n = synth.samples(0.8)
    whoosh = synth.one_pole_lowpass(synth.Noise(71).block(n), 1200.0)
    whoosh = synth.mul(whoosh, synth.envelope(n, 0.12, 0.3, release=0.1))
    out = [0.4 * w for w in whoosh]
    step = synth.samples(0.12)
    for k, name in enumerate(("G5", "D6")):
        m = n - k * step
        for i, x in enumerate(note(name, m)):
            out[k * step + i] += 0.5 * x
    lead_in = [0.0] * synth.samples(0.008)
    return synth.Clip([lead_in + synth.fade_ends(out, fade_in=0.004, fade_out=0.05)])
