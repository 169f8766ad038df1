"""The alien swings and misses: the bat's whoosh through the air, then the ball's smack in
the catcher's glove behind him."""
import synth


def render(progress):
    n = synth.samples(0.6)
    sw_n = synth.samples(0.32)
    # The whoosh: noise whose brightness rises and falls with the swing.
    noise = synth.Noise(81).block(sw_n)
    low = synth.one_pole_lowpass(noise, 700.0)
    high = synth.one_pole_lowpass(noise, 3200.0)
    sweep = []
    for i in range(sw_n):
        t = i / sw_n
        m = 4 * t * (1 - t)
        sweep.append((1 - m) * low[i] + m * high[i])
    sweep = synth.mul(synth.highpass(sweep, 250.0), synth.envelope(sw_n, 0.12, 0.0, release=0.15, sustain=1.0))
    pop_n = synth.samples(0.18)
    pop = synth.glide(240.0, 120.0, 0.05, pop_n, ((1, 1.0), (2, 0.25)))
    pop = synth.mul(pop, synth.envelope(pop_n, 0.001, 0.03))
    slap = synth.one_pole_lowpass(synth.highpass(synth.Noise(82).block(pop_n), 800.0), 4000.0)
    slap = synth.mul(slap, synth.envelope(pop_n, 0.001, 0.01))
    out = [0.0] * n
    for i in range(sw_n):
        out[i] += 0.9 * sweep[i]
    start = n - pop_n - synth.samples(0.04)
    for i in range(pop_n):
        out[start + i] += 0.8 * pop[i] + 0.6 * slap[i]
    return synth.Clip([synth.fade_ends(out, fade_in=0.004, fade_out=0.03)])
