"""The mothership hovers: a soft, low wobbling hum, once every swing of its bobbing (0.9 s)."""
import math

import synth
from synth import RATE


def render(progress):
    n = synth.samples(0.9)
    out = [0.0] * n
    ph = 0.0
    for i in range(n):
        t = i / RATE
        f = 150.0 + 12.0 * math.sin(2 * math.pi * 3.0 * t)
        ph += 2 * math.pi * f / RATE
        out[i] = math.sin(ph) + 0.25 * math.sin(3 * ph)
    env = synth.envelope(n, 0.15, 0.0, release=0.4, sustain=1.0)
    return synth.Clip([synth.fade_ends(synth.scale(synth.mul(out, env), 0.5), fade_out=0.05)])
