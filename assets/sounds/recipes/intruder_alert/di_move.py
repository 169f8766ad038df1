"""The mothership glides in: a rising engine whoosh with a warm hum under it (1.2 s)."""
import math

import synth
from synth import RATE


def render(progress):
    n = synth.samples(1.2)
    noise = synth.Noise(31).block(n)
    air = synth.one_pole_lowpass(noise, 1400.0)
    out = [0.0] * n
    ph = 0.0
    for i in range(n):
        t = i / RATE
        f = 110.0 * 2.0 ** (1.2 * t / 1.2)
        ph += 2 * math.pi * f / RATE
        out[i] = 0.5 * (math.sin(ph) + 0.3 * math.sin(2 * ph)) + 0.6 * air[i] * (0.3 + 0.7 * t / 1.2)
    env = synth.envelope(n, 0.25, 0.0, release=0.35, sustain=1.0)
    return synth.Clip([synth.fade_ends(synth.mul(out, env), fade_out=0.05)])
