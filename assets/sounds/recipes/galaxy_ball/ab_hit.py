"""The alien hits the ball: the crack of the bat (a sharp woody knock with ringing wood
partials) and the ball whistling away high into the sky."""
import synth


def render(progress):
    n = synth.samples(0.9)
    crack_n = synth.samples(0.25)
    knock = synth.tone(820.0, crack_n, ((1, 1.0), (2.37, 0.55), (3.9, 0.3), (5.4, 0.15)))
    knock = synth.mul(knock, synth.envelope(crack_n, 0.0008, 0.035))
    snap = synth.highpass(synth.Noise(91).block(crack_n), 1800.0)
    snap = synth.mul(snap, synth.envelope(crack_n, 0.0008, 0.006))
    whistle_n = n - synth.samples(0.1)
    whistle = synth.glide(900.0, 1900.0, 0.55, whistle_n, ((1, 1.0), (2, 0.08)))
    whistle = synth.mul(whistle, synth.envelope(whistle_n, 0.05, 0.0, release=0.35, sustain=1.0))
    out = [0.0] * n
    for i in range(crack_n):
        out[i] += 0.8 * knock[i] + 0.7 * snap[i]
    start = n - whistle_n
    for i in range(whistle_n):
        out[start + i] += 0.16 * whistle[i]
    lead_in = [0.0] * synth.samples(0.008)
    return synth.Clip([lead_in + synth.fade_ends(out, fade_in=0.002, fade_out=0.05)])
