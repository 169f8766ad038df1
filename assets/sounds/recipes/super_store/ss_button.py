"""A key of the shop's number pad (and the pause button): a soft plastic "tock" with a
little bright beep on top, like a cash register's key."""
import synth


def render(progress):
    n = synth.samples(0.11)
    beep = synth.tone(1568.0, n, ((1, 0.6), (2, 0.15)))
    beep = synth.mul(beep, synth.envelope(n, 0.002, 0.03))
    tock = synth.glide(700.0, 380.0, 0.025, n, ((1, 1.0), (2.7, 0.2)))
    tock = synth.mul(tock, synth.envelope(n, 0.001, 0.015))
    mix = [0.7 * t + 0.45 * b for t, b in zip(tock, beep)]
    lead_in = [0.0] * synth.samples(0.008)
    return synth.Clip([lead_in + synth.fade_ends(mix, fade_in=0.004)])
