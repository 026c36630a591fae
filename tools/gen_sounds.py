#!/usr/bin/env python3
"""Synthesises the game's sound clips into assets/sounds/ (16-bit mono WAV, 22050 Hz).

Everything is made from sine waves and seeded noise, so running this again gives the same bytes:
    tools/gen_sounds.py [output folder]      (default: assets/sounds next to this script's parent)
    tools/gen_sounds.py --check [folder]     exit 1 when a clip in the folder differs from what
                                             this script makes (the tests run it)

Clips: engine_loop, skid_loop, police_siren and thruster_loop loop seamlessly (the engine is pitched by the car's revs at run
time), crash, glass_break, ui_click and reward_fanfare are one-shots, music_menu is the playlist's menu entry
and music_city_1/2 rotate in the city. The city's ambience: harbour_waves loops under the port, and
ship_horn, gull_cry and distant_horn are the one-shots its random source plays now and then.
"""
import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 22050
TAU = 2.0 * math.pi


def encode(samples, peak=0.8):
    """Normalises to `peak` of full scale: 16-bit little-endian frames."""
    top = max(1e-9, max(abs(s) for s in samples))
    scale = peak * 32767.0 / top
    return b"".join(struct.pack("<h", max(-32768, min(32767, round(s * scale)))) for s in samples)


def write(path, frames):
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def matches(path, frames):
    try:
        with wave.open(str(path), "rb") as w:
            return (w.getnchannels(), w.getsampwidth(), w.getframerate()) == (1, 2, RATE) and \
                w.readframes(w.getnframes()) == frames
    except (OSError, EOFError, wave.Error):
        return False


def loop_crossfade(samples, seconds):
    """Makes the end flow into the start: the last `seconds` fade into the first ones, then are cut."""
    n = int(seconds * RATE)
    body, tail = samples[:-n], samples[-n:]
    for i in range(n):
        t = i / n
        body[i] = body[i] * t + tail[i] * (1.0 - t)
    return body


def one_pole_lowpass(samples, cutoff):
    a = math.exp(-TAU * cutoff / RATE)
    out, y = [], 0.0
    for s in samples:
        y = (1.0 - a) * s + a * y
        out.append(y)
    return out


def engine_loop():
    # One second holding whole cycles of every partial, so the loop point is seamless. 50 Hz is the
    # idle firing rhythm; the car's pitch raises it with the revs.
    rng = random.Random(11)
    n = RATE
    out = []
    for i in range(n):
        t = i / RATE
        firing = 0.6 + 0.4 * math.sin(TAU * 25 * t) ** 2
        tone = (math.sin(TAU * 50 * t) + 0.6 * math.sin(TAU * 100 * t + 0.3) + 0.35 * math.sin(TAU * 150 * t + 1.1)
                + 0.2 * math.sin(TAU * 200 * t + 2.0) + 0.1 * math.sin(TAU * 300 * t))
        out.append(tone * firing + 0.08 * (rng.random() * 2.0 - 1.0))
    # Filter two laps and keep the second, so the filter has settled as it would mid-loop.
    return one_pole_lowpass(out + out, 2500.0)[n:]


def skid_loop():
    rng = random.Random(23)
    n = int(1.6 * RATE)
    noise = [rng.random() * 2.0 - 1.0 for _ in range(n)]
    # Tyre squeal: a resonance near 900 Hz wobbling a little, over filtered hiss.
    out, y1, y2 = [], 0.0, 0.0
    for i, x in enumerate(noise):
        f = 900.0 + 60.0 * math.sin(TAU * 3.0 * i / RATE)
        r = 0.995
        c = 2.0 * r * math.cos(TAU * f / RATE)
        y = x + c * y1 - r * r * y2
        y2, y1 = y1, y
        out.append(0.02 * y + 0.3 * x)
    return loop_crossfade(one_pole_lowpass(out, 4000.0), 0.1)


def crash():
    rng = random.Random(37)
    n = int(1.2 * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        thump = math.sin(TAU * (70.0 - 30.0 * t) * t) * math.exp(-t * 6.0)
        noise = (rng.random() * 2.0 - 1.0) * math.exp(-t * 4.0)
        metal = sum(a * math.sin(TAU * f * t) * math.exp(-t * d)
                    for f, a, d in ((523.0, 0.3, 5.0), (1187.0, 0.2, 7.0), (2011.0, 0.15, 9.0), (3320.0, 0.1, 12.0)))
        glass = (rng.random() * 2.0 - 1.0) * 0.3 * math.exp(-max(0.0, t - 0.08) * 10.0) if t > 0.08 else 0.0
        out.append(1.2 * thump + 0.8 * noise + metal + glass)
    return out


def glass_break():
    # A window giving way: a sharp crack, then a shower of bright tinkles that thins out.
    rng = random.Random(53)
    n = int(0.9 * RATE)
    out = [0.0] * n
    for i in range(int(0.03 * RATE)):
        t = i / RATE
        out[i] += (rng.random() * 2.0 - 1.0) * math.exp(-t * 120.0) * 1.5
    for _ in range(60):
        start = int(rng.random() ** 1.8 * 0.75 * RATE)
        f = 2500.0 + rng.random() * 4500.0
        a = 0.25 + 0.5 * rng.random()
        for k in range(min(int(0.08 * RATE), n - start)):
            t = k / RATE
            out[start + k] += a * math.sin(TAU * f * t) * math.exp(-t * 60.0)
    return out


def ui_click():
    rng = random.Random(41)
    n = int(0.06 * RATE)
    return [(math.sin(TAU * 1800.0 * i / RATE) + 0.2 * (rng.random() * 2.0 - 1.0)) * math.exp(-i / RATE * 90.0)
            for i in range(n)]


def reward_fanfare():
    # A rising major arpeggio with a bright top note: the celebration panels' intro.
    out = []
    for k, semis in enumerate((3, 7, 10, 15)):
        length = 0.12 if k < 3 else 0.45
        f = 440.0 * 2.0 ** (semis / 12.0)
        for i in range(int(length * RATE)):
            t = i / RATE
            env = min(1.0, t * 200.0) * math.exp(-t * (9.0 if k < 3 else 4.0))
            out.append(env * (math.sin(TAU * f * t) + 0.3 * math.sin(TAU * 2.0 * f * t)))
    return out


def note(semitones_from_a4):
    return 440.0 * 2.0 ** (semitones_from_a4 / 12.0)


def music(seed, root, progression, bpm, arpeggio, seconds=16.0):
    """Pad chords, a bass on each beat, an optional arpeggio and soft hats, over a fixed progression.
    `root` is in semitones from A4; each chord is semitones from the root of its bar pair."""
    rng = random.Random(seed)
    n = int(seconds * RATE)
    beat = 60.0 / bpm
    chord_len = 8 * beat  # two bars of four beats
    out = [0.0] * n
    for i in range(n):
        t = i / RATE
        chord = progression[int(t / chord_len) % len(progression)]
        tc = t % chord_len
        # Pad: the chord's three notes an octave down, slow swell in each chord.
        swell = min(1.0, tc / 0.8) * min(1.0, (chord_len - tc) / 0.3)
        pad = sum(math.sin(TAU * note(root + chord[0] + step - 12) * t) for step in (0, chord[1], 7)) * 0.18 * swell
        # Bass: the chord's root two octaves down, plucked on every beat.
        tb = t % beat
        f_bass = note(root + chord[0] - 24)
        bass = (2.0 / math.pi) * math.asin(math.sin(TAU * f_bass * t)) * math.exp(-tb * 4.0) * 0.5
        lead = 0.0
        if arpeggio:
            step_len = beat / 2.0
            k = int(t / step_len) % 4
            ta = t % step_len
            f_arp = note(root + chord[0] + (0, chord[1], 7, 12)[k])
            lead = (math.sin(TAU * f_arp * t) + 0.3 * math.sin(TAU * 2 * f_arp * t)) * math.exp(-ta * 6.0) * 0.22
        hat = 0.0
        th = (t + beat / 2.0) % beat
        if th < 0.03:
            hat = (rng.random() * 2.0 - 1.0) * (1.0 - th / 0.03) * 0.12
        out[i] = pad + bass + lead + hat
    # Short fades so the end of the clip meets the start of the next without a click.
    fade = int(0.05 * RATE)
    for i in range(fade):
        out[i] *= i / fade
        out[n - 1 - i] *= i / fade
    return out


def police_siren():
    # Two seconds of a wailing siren: the pitch sweeps 650 -> 1350 Hz and back once, loop-ready (the
    # phase is integrated, and the sweep ends where it started).
    n = 2 * RATE
    out, phase = [], 0.0
    for i in range(n):
        t = i / n
        f = 1000.0 - 350.0 * math.cos(TAU * t)
        phase += TAU * f / RATE
        out.append(math.sin(phase) + 0.3 * math.sin(2.0 * phase) + 0.12 * math.sin(3.0 * phase))
    # Close the loop on a whole cycle, so the seam does not click.
    return loop_crossfade(out, 0.02)


def thruster_loop():
    # A jet's hum: low band-limited noise over a soft 80 Hz tone, one second, looping.
    rng = random.Random(17)
    n = RATE
    noise = one_pole_lowpass([rng.random() * 2.0 - 1.0 for _ in range(n + RATE // 10)], 900.0)
    out = [0.7 * noise[i] + 0.3 * math.sin(TAU * 80 * i / RATE) for i in range(n + RATE // 10)]
    return loop_crossfade(out, 0.1)


def harbour_waves():
    # Surf: low-passed noise swelling twice over four seconds, looping.
    rng = random.Random(29)
    n = 4 * RATE
    extra = RATE // 5
    noise = one_pole_lowpass([rng.random() * 2.0 - 1.0 for _ in range(n + extra)], 500.0)
    out = [noise[i] * (0.35 + 0.65 * math.sin(math.pi * 2.0 * i / n) ** 2) for i in range(n + extra)]
    return loop_crossfade(out, 0.2)


def ship_horn():
    # A ship's horn: two seconds of a deep 110 Hz tone with its harmonics, soft attack and release.
    n = 2 * RATE
    out = []
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / 0.15) * min(1.0, (n - i) / (0.4 * RATE))
        out.append(env * (math.sin(TAU * 110 * t) + 0.5 * math.sin(TAU * 220 * t) + 0.25 * math.sin(TAU * 330 * t)))
    return out


def gull_cry():
    # A gull: three short cries falling from 2200 to 1400 Hz.
    out = []
    for _ in range(3):
        n = int(0.22 * RATE)
        phase = 0.0
        for i in range(n):
            t = i / n
            phase += TAU * (2200.0 - 800.0 * t) / RATE
            out.append(math.sin(math.pi * t) * (math.sin(phase) + 0.2 * math.sin(2.0 * phase)))
        out.extend([0.0] * int(0.08 * RATE))
    return out


def distant_horn():
    # A car's horn far off: a dull two-tone chord, low-passed, 0.6 s.
    n = int(0.6 * RATE)
    raw = []
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / 0.02) * min(1.0, (n - i) / (0.05 * RATE))
        raw.append(env * (math.sin(TAU * 415 * t) + math.sin(TAU * 523 * t)))
    return one_pole_lowpass(raw, 1200.0)


def main():
    args = sys.argv[1:]
    check = bool(args) and args[0] == "--check"
    if check:
        args = args[1:]
    target = Path(args[0]) if args else Path(__file__).resolve().parent.parent / "assets" / "sounds"
    if not check:
        target.mkdir(parents=True, exist_ok=True)
    major, minor = 4, 3  # third of the chord
    clips = {
        "engine_loop": engine_loop(),
        "skid_loop": skid_loop(),
        "crash": crash(),
        "ui_click": ui_click(),
        "glass_break": glass_break(),
        "reward_fanfare": reward_fanfare(),
        "police_siren": police_siren(),
        "thruster_loop": thruster_loop(),
        "harbour_waves": harbour_waves(),
        "ship_horn": ship_horn(),
        "gull_cry": gull_cry(),
        "distant_horn": distant_horn(),
        # C major, I vi IV V, calm.
        "music_menu": music(101, 3, [(0, major), (9, minor), (5, major), (7, major)], 96, False),
        # A minor, i VI III VII, driving.
        "music_city_1": music(202, 0, [(0, minor), (8, major), (3, major), (10, major)], 128, True),
        # D minor, i iv VII III.
        "music_city_2": music(303, 5, [(0, minor), (5, minor), (10, major), (3, major)], 120, True),
    }
    stale = []
    for name, samples in clips.items():
        frames = encode(samples)
        if check:
            if not matches(target / f"{name}.wav", frames):
                stale.append(name)
            continue
        write(target / f"{name}.wav", frames)
        print(f"{name}.wav  {len(samples) / RATE:.2f} s")
    if stale:
        print("out of date (run tools/gen_sounds.py): " + ", ".join(stale))
        sys.exit(1)


if __name__ == "__main__":
    main()
