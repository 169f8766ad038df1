"""The hand scanner wakes up: a soft hum that sweeps up and down as the glow line does,
with a bright shimmer on top, about as long as a hold that confirms (1.27 s)."""
import math

import synth
from synth import RATE


def render(progress):
    n = synth.samples(1.3)
    out = [0.0] * n
    ph = 0.0
    ph2 = 0.0
    for i in range(n):
        t = i / RATE
        # The glow line sweeps with sin(0.1 × frames): one swing every 63 frames (1.05 s).
        sweep = math.sin(2 * math.pi * t / 1.05)
        f = 520.0 * 2.0 ** (0.45 * sweep)
        ph += 2 * math.pi * f / RATE
        ph2 += 2 * math.pi * f * 3.01 / RATE
        hum = math.sin(ph) + 0.35 * math.sin(2 * ph) + 0.12 * math.sin(ph2)
        # A gentle throb of the scanner's power, 14 times a second.
        throb = 0.75 + 0.25 * math.sin(2 * math.pi * 14 * t)
        out[i] = hum * throb
    env = synth.envelope(n, 0.04, 0.0, release=0.25, sustain=1.0)
    shimmer = synth.tone(2093.0, n, ((1, 0.2), (1.5, 0.1)), vibrato=(9.0, 0.3))
    shimmer = synth.mul(shimmer, synth.envelope(n, 0.15, 0.5, release=0.2, sustain=0.3))
    mix = [0.55 * h * e + 0.35 * s for h, e, s in zip(out, env, shimmer)]
    return synth.Clip([synth.fade_ends(mix, fade_out=0.03)])
