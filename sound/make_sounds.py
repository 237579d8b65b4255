"""Renders every piece and effect into data/sounds/ and writes the sound bank,
data/sounds/bank.json: the files, their lengths, loops, gains and the mix's
times, which the game (and the browser build) read."""

import json
import os
import sys

import numpy as np

import effects
import music
from score import OUT, RATE, encode, limit, loudness, normalise, note, render, trim, wrap_loop
from music import arrange

MUSIC_LUFS = -17.0  # each piece on its own; the effects bring a mid-game minute to about -16
MUSIC_PEAK_DB = -8.0  # the music's peaks, leaving the effects room over it
EFFECT_PEAK_MOST = 0.28  # an effect's peak as played, of full scale (-11 dBFS)
MUSIC_QUALITY = 0  # Vorbis quality: about 64 kb/s for stereo music
EFFECT_QUALITY = 3
MIN_LOOP_SECONDS = 90.0
MAX_EFFECT_SECONDS = 1.45

# How loud each effect sits against the music (dB), measured as a dense train
# of it: pickups 6 dB under, the big moments level with it (the music ducks).
EFFECT_LEVELS = {
    "Pickup": -6.0, "Tap": -9.0, "PopupOpen": -6.0, "CoinsArrive": -5.0, "Purchase": -4.0,
    "PurchaseRefused": -4.0, "FlyingBonus": -5.0, "LevelUpClaim": -1.0, "RewardPaid": -1.0,
}

# The music's key, by world: the pickups' pentatonic scale, and the shift in
# semitones that puts effects written in C into it.
SCALES = {"major": [0, 2, 4, 7, 9, 12, 14, 16], "minor": [0, 3, 5, 7, 10, 12, 15, 17]}
WORLD_KEYS = {"World_1": ("F5", "major", 5), "World_2": ("G5", "major", -5),
              "World_3": ("D5", "major", 2), "World_4": ("A5", "minor", 0)}

MIX = {
    "crossfadeSeconds": 3.0,  # a world's music into the next
    "popupGain": 0.5,  # the music under an open popup (-6 dB)
    "duckGain": 0.3,  # the music under a level-up or a reward (-10.5 dB)
    "duckAttackSeconds": 0.05,
    "duckReleaseSeconds": 0.8,
    "pickupMinGapSeconds": 0.25,  # at most four pickups a second; the rest merge
    "mergedGainStep": 0.1,  # a pickup louder by this for each merged into it,
    "mergedGainMost": 1.4,  # up to this
    "panWidth": 0.6,  # an effect at the screen's edge, this far to its side
}


def music_piece(world, piece):
    parts, beats = arrange(piece)
    loop_frames = int(round(beats * 60.0 / piece["bpm"] * RATE))
    seconds = loop_frames / RATE
    if seconds < MIN_LOOP_SECONDS:
        sys.exit(f"{world}: {seconds:.1f} s before it repeats, under {MIN_LOOP_SECONDS} s")
    samples = render(parts, piece["bpm"], beats, tail_seconds=4.0)
    samples = wrap_loop_checked(samples, loop_frames)
    # Limiting and loudness meet after a few rounds.
    for _ in range(3):
        samples = limit(normalise(samples, MUSIC_LUFS), MUSIC_PEAK_DB)
    name = "music_" + world.lower()
    frames = encode(samples, name, MUSIC_QUALITY)
    root, mode, transpose = WORLD_KEYS[world]
    base = note(root)
    return {"file": name + ".ogg", "channels": 2, "frames": frames,
            "seconds": round(frames / RATE, 4), "loopStart": 0.0, "loopEnd": round(frames / RATE, 4), "gain": 1.0,
            "pickupNotes": [base + i for i in SCALES[mode]], "transpose": transpose}


def wrap_loop_checked(samples, loop_frames):
    body = wrap_loop(samples, loop_frames)
    # Seamless: the sample before the loop point runs into the first.
    jump = np.abs(body[-1] - body[0]).max()
    if jump > 0.05:
        sys.exit(f"a loop's seam jumps by {jump:.3f}")
    return body


def retuned(clip, ratio):
    """The clip played `ratio` times faster, as the game's pitch does."""
    at = np.arange(0, len(clip) - 1, ratio)
    return np.interp(at, np.arange(len(clip)), clip)


def effect_train(clip, notes, base):
    """A dense run of the effect (every 0.33 s, pickups on their scale) to
    measure how loud it sits."""
    out = np.zeros(int(12 * RATE))
    gap = int(RATE / 3)
    for i, start in enumerate(range(0, len(out) - len(clip) * 2, gap)):
        shot = retuned(clip, 2 ** ((notes[i % len(notes)] - base) / 12.0)) if notes else clip
        n = min(len(shot), len(out) - start)
        out[start:start + n] += shot[:n]
    return np.stack([out, out], axis=1)


def effect(name, recipe, pitched, music_lufs):
    parts, seconds = recipe()
    samples = render(parts, 60, seconds, tail_seconds=0.6)
    mono = trim(samples.mean(axis=1, keepdims=True), floor_db=-50.0)
    cut = int(min(seconds * 1.3, MAX_EFFECT_SECONDS) * RATE)
    if len(mono) > cut:
        mono = trim(mono[:cut], floor_db=-50.0, fade_out=0.08)
    mono = mono / np.abs(mono).max() * 10 ** (-3 / 20.0)  # peak at -3 dBFS
    file = "fx_" + name.lower()
    frames = encode(mono, file, EFFECT_QUALITY)
    notes = [effects.PICKUP_NOTE + i for i in SCALES["major"]] if name == "Pickup" else None
    train, _ = loudness(effect_train(mono[:, 0], notes, effects.PICKUP_NOTE))
    peak = np.abs(mono).max()
    gain = min(EFFECT_PEAK_MOST / peak, 10 ** ((music_lufs + EFFECT_LEVELS[name] - train) / 20.0))
    return {"file": file + ".ogg", "channels": 1, "frames": frames,
            "seconds": round(frames / RATE, 4), "gain": round(gain, 4), "pitched": pitched}


def main():
    bank = {"folder": "Sounds", "rate": RATE, "mix": MIX,
            "pickupNote": effects.PICKUP_NOTE, "music": {}, "effects": {}}
    for world, piece in music.PIECES.items():
        bank["music"][world] = music_piece(world, piece)
        print(f"{world}: {bank['music'][world]['seconds']:.1f} s", flush=True)
    for name, (recipe, pitched) in effects.EFFECTS.items():
        bank["effects"][name] = effect(name, recipe, pitched, MUSIC_LUFS)
        print(f"{name}: {bank['effects'][name]}", flush=True)
    with open(os.path.join(OUT, "bank.json"), "w") as f:
        json.dump(bank, f, indent=1)
        f.write("\n")
    total = sum(os.path.getsize(os.path.join(OUT, n)) for n in os.listdir(OUT))
    print(f"data/sounds: {total / 1e6:.2f} MB")


if __name__ == "__main__":
    main()
