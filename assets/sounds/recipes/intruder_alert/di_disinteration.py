"""An alien is blasted: a soft pop, a fizzing burst of noise and a little upward sparkle, so
it sounds like a win rather than a bang (0.75 s, the blast's length)."""
import synth


def render(progress):
    n = synth.samples(0.75)
    noise = synth.Noise(77).block(n)
    fizz = synth.highpass(synth.one_pole_lowpass(noise, 5200.0), 600.0)
    fizz = synth.mul(fizz, synth.envelope(n, 0.01, 0.22, release=0.08))
    pop = synth.glide(320.0, 90.0, 0.12, n, ((1, 1.0), (2, 0.3)))
    pop = synth.mul(pop, synth.envelope(n, 0.01, 0.07, release=0.02))
    up = synth.glide(880.0, 1760.0, 0.4, n, ((1, 0.4), (2, 0.12)))
    up = synth.mul(up, synth.envelope(n, 0.08, 0.2, release=0.08))
    return synth.Clip([synth.fade_ends([0.45 * a + 0.6 * b + 0.3 * c for a, b, c in zip(fizz, pop, up)], fade_in=0.012, fade_out=0.03)])
