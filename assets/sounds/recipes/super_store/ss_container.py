"""New goods in the display containers: a quick rising "whoop" with a bell on arrival."""
import synth


def render(progress):
    n = synth.samples(0.45)
    whoop = synth.glide(330.0, 990.0, 0.22, n, ((1, 1.0), (2, 0.25), (3, 0.1)))
    whoop = synth.mul(whoop, synth.envelope(n, 0.01, 0.12))
    bell_n = synth.samples(0.3)
    bell = synth.tone(synth.midi_hz(synth.note_number("G6")), bell_n, ((1, 1.0), (2.76, 0.3), (5.4, 0.1)))
    bell = synth.mul(bell, synth.envelope(bell_n, 0.002, 0.09))
    out = [0.55 * x for x in whoop]
    start = n - bell_n
    for i in range(bell_n):
        out[start + i] += 0.45 * bell[i]
    return synth.Clip([synth.fade_ends(out)])
