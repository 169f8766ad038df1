"""The ray gun fires: a bright "pew" falling 1800 -> 420 Hz with a ringing shimmer, as long
as the beam's flight (0.5 s)."""
import synth


def render(progress):
    n = synth.samples(0.5)
    zap = synth.glide(1800.0, 420.0, 0.32, n, ((1, 1.0), (2, 0.25), (3, 0.1)))
    zap = synth.mul(zap, synth.envelope(n, 0.003, 0.16, release=0.05))
    ring = synth.tone(2637.0, n, ((1, 0.25),), vibrato=(18.0, 0.4))
    ring = synth.mul(ring, synth.envelope(n, 0.01, 0.08, release=0.05))
    return synth.Clip([synth.fade_ends([0.7 * a + 0.3 * b for a, b in zip(zap, ring)])])
