"""The button sound: a short round 'pop' that rises in pitch, with a soft wooden tick."""
import synth


def render(progress):
    n = synth.samples(0.16)
    pop = synth.glide(330.0, 990.0, 0.035, n, ((1, 1.0), (2, 0.22)))
    pop = synth.mul(pop, synth.envelope(n, 0.003, 0.04, release=0.03))
    tick = synth.tone(2200.0, n, ((1, 0.25), (1.5, 0.08)))
    tick = synth.mul(tick, synth.envelope(n, 0.001, 0.006))
    return synth.Clip([synth.fade_ends([p + t for p, t in zip(pop, tick)])])
