"""A right answer: a door lock's cheerful two-note chime (E6 then A6) with a little sparkle."""
import synth


def chime(freq, n):
    body = synth.tone(freq, n, ((1, 1.0), (2, 0.35), (3, 0.12), (4.2, 0.06)))
    return synth.mul(body, synth.envelope(n, 0.002, 0.22, release=0.08))


def render(progress):
    n = synth.samples(0.75)
    first = chime(synth.midi_hz(synth.note_number("E6")), n)
    second_n = synth.samples(0.62)
    second = chime(synth.midi_hz(synth.note_number("A6")), second_n)
    sparkle = synth.tone(synth.midi_hz(synth.note_number("E7")), second_n, ((1, 0.3), (1.5, 0.12)))
    sparkle = synth.mul(sparkle, synth.envelope(second_n, 0.01, 0.12, release=0.05))
    out = [0.55 * x for x in first]
    start = n - second_n
    for i in range(second_n):
        out[start + i] += 0.7 * second[i] + 0.25 * sparkle[i]
    return synth.Clip([synth.fade_ends(out)])
