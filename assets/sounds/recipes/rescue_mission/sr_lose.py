"""The alien ship lands first: three slow falling notes (G4, E4, C4) and a soft low hum,
gentle so a child tries again."""
import synth


def note(name, n):
    f = synth.midi_hz(synth.note_number(name))
    body = synth.tone(f, n, ((1, 1.0), (2, 0.25), (3, 0.08)))
    return synth.one_pole_lowpass(synth.mul(body, synth.envelope(n, 0.02, 0.25, release=0.08)), 1500.0)


def render(progress):
    step = synth.samples(0.28)
    last = synth.samples(0.7)
    out = [0.0] * (2 * step + last)
    for k, name in enumerate(("G4", "E4", "C4")):
        m = last if k == 2 else step + synth.samples(0.05)
        for i, x in enumerate(note(name, m)):
            if k * step + i < len(out):
                out[k * step + i] += 0.55 * x
    hum = synth.mul(synth.tone(65.4, len(out), ((1, 1.0), (2, 0.3))), synth.envelope(len(out), 0.2, 0.6, release=0.2))
    out = [o + 0.2 * h for o, h in zip(out, hum)]
    lead_in = [0.0] * synth.samples(0.008)
    return synth.Clip([lead_in + synth.fade_ends(out, fade_out=0.08)])
