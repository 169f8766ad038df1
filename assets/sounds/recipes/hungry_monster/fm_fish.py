"""The boy throws the fish: an airy whoosh that rises and falls with the arc."""
import math

import synth
from synth import RATE


def render(progress):
    n = synth.samples(0.6)
    noise = synth.Noise(77).block(n)
    out, low = [0.0] * n, 0.0
    for i, x in enumerate(noise):
        # A lowpass whose corner sweeps up and back down: the swish of the throw.
        cutoff = 500.0 + 2500.0 * math.sin(math.pi * i / n)
        a = 1.0 - math.exp(-2 * math.pi * cutoff / RATE)
        low += a * (x - low)
        out[i] = low
    out = synth.mul(out, synth.envelope(n, 0.12, 0.0, release=0.3, sustain=1.0))
    return synth.Clip([synth.fade_ends(synth.scale(out, 1.6))])
