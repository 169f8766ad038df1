"""The sleeping monster's snore, once a sleep cycle (1.28 s): a soft rumbling breath in and a
whistling sigh out, more funny than loud."""
import math

import synth
from synth import RATE


def render(progress):
    inhale_n = synth.samples(0.55)
    exhale_n = synth.samples(0.55)
    noise = synth.Noise(202).block(inhale_n)
    # A low rumble: noise chopped at 38 Hz, kept round by a lowpass.
    rumble = [x * (0.6 + 0.4 * math.sin(2 * math.pi * 38 * i / RATE)) for i, x in enumerate(noise)]
    rumble = synth.one_pole_lowpass(synth.one_pole_lowpass(rumble, 420.0), 420.0)
    hum = synth.tone(82.0, inhale_n, ((1, 0.5), (2, 0.25), (3, 0.1)))
    inhale = [0.9 * r + 0.5 * h for r, h in zip(rumble, hum)]
    inhale = synth.mul(inhale, synth.envelope(inhale_n, 0.18, 0.0, release=0.15, sustain=1.0))
    whistle = synth.glide(1300.0, 700.0, 0.5, exhale_n, ((1, 0.5), (2, 0.08)))
    breath = synth.highpass(synth.Noise(203).block(exhale_n), 900.0)
    exhale = [0.25 * w + 0.2 * b for w, b in zip(whistle, breath)]
    exhale = synth.mul(exhale, synth.envelope(exhale_n, 0.05, 0.0, release=0.3, sustain=1.0))
    return synth.Clip([synth.fade_ends(inhale + exhale, fade_in=0.01, fade_out=0.03)])
