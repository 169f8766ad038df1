"""The ball thrown: the pitcher's short cartoon "hup!", a voice-like tone that jumps up and
falls, with a breath of air, then the whoosh of the ball leaving his hand."""
import synth


def render(progress):
    n = synth.samples(0.42)
    voice_n = synth.samples(0.2)
    # A buzzy voice: many harmonics, a formant-ish lowpass, a quick rise and fall in pitch.
    voice = synth.glide(190.0, 150.0, 0.18, voice_n, ((1, 1.0), (2, 0.7), (3, 0.5), (4, 0.35), (5, 0.2), (6, 0.12)))
    voice = synth.one_pole_lowpass(voice, 1400.0)
    voice = synth.mul(voice, synth.envelope(voice_n, 0.012, 0.0, release=0.07, sustain=1.0))
    breath = synth.one_pole_lowpass(synth.highpass(synth.Noise(72).block(voice_n), 700.0), 3000.0)
    breath = synth.mul(breath, synth.envelope(voice_n, 0.01, 0.06))
    whoosh_n = n - synth.samples(0.12)
    whoosh = synth.one_pole_lowpass(synth.highpass(synth.Noise(73).block(whoosh_n), 1500.0), 4500.0)
    whoosh = synth.mul(whoosh, synth.envelope(whoosh_n, 0.08, 0.0, release=0.2, sustain=1.0))
    out = [0.0] * n
    for i in range(voice_n):
        out[i] += 0.9 * voice[i] + 0.25 * breath[i]
    start = n - whoosh_n
    for i in range(whoosh_n):
        out[start + i] += 0.35 * whoosh[i]
    return synth.Clip([synth.fade_ends(out, fade_in=0.004, fade_out=0.03)])
