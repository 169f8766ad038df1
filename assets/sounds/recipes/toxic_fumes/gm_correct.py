"""A right answer: a fresh-air "ding-ding!" rising a fifth (G5 then D6) with a sparkle."""
import synth


def chime(freq, n):
    body = synth.tone(freq, n, ((1, 1.0), (2, 0.35), (3, 0.1), (4.1, 0.05)))
    return synth.mul(body, synth.envelope(n, 0.002, 0.2, release=0.08))


def render(progress):
    n = synth.samples(0.7)
    first = chime(synth.midi_hz(synth.note_number("G5")), n)
    second_n = synth.samples(0.56)
    second = chime(synth.midi_hz(synth.note_number("D6")), second_n)
    sparkle = synth.tone(synth.midi_hz(synth.note_number("D7")), second_n, ((1, 0.3), (1.5, 0.1)))
    sparkle = synth.mul(sparkle, synth.envelope(second_n, 0.01, 0.1, release=0.05))
    out = [0.5 * x for x in first]
    start = n - second_n
    for i in range(second_n):
        out[start + i] += 0.7 * second[i] + 0.22 * sparkle[i]
    return synth.Clip([synth.fade_ends(out)])
