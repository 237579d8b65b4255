#!/usr/bin/python3
"""Plays a mid-game minute on SDL's disk audio driver and measures what a
player hears: integrated loudness and true peak (ffmpeg's ebur128 filter),
stereo width (the side signal against the mid, by ffmpeg's astats) and the
first and last milliseconds for a pop. Exits 1 when a figure is outside its
target.

    scripts/sound-report.py build/default/app/citysweep [--keep DIR]
"""

import argparse
import array
import os
import re
import subprocess
import sys
import tempfile

RATE = 44100
NOW = "2026-06-01 10:00:00"
# Twenty minutes of greedy play from a fresh save: mid-game.
WARM_UP_SECONDS = 1200
MINUTE_SECONDS = 60
MINUTE_NOW = "2026-06-01 10:20:05"  # back five seconds after the warm-up closed

TARGETS = {
    "integrated": (-18.0, -14.0),  # LUFS, about -16
    "true_peak": (None, -1.0),  # dBFS
    "side_to_mid": (-24.0, -3.0),  # dB: some width, still centred
    "edge_level": (None, 0.1),  # of full scale, in the first and last 1 ms of sound: no pop
}


def run(command, env=None):
    return subprocess.run(command, check=True, capture_output=True, text=True, env=env)


def ffmpeg_raw(raw, filters):
    return run(["ffmpeg", "-nostats", "-hide_banner", "-f", "s16le", "-ar", str(RATE), "-ac", "2",
                "-i", raw, "-af", filters, "-f", "null", "-"]).stderr


def loudness(raw):
    text = ffmpeg_raw(raw, "ebur128=peak=true")
    summary = text[text.rindex("Summary:"):]
    integrated = float(re.search(r"I:\s+(-?[\d.]+) LUFS", summary).group(1))
    peak = float(re.search(r"Peak:\s+(-?[\d.]+|-inf) dBFS", summary).group(1))
    spread = float(re.search(r"LRA:\s+(-?[\d.]+) LU", summary).group(1))
    return integrated, peak, spread


def side_to_mid(raw):
    text = ffmpeg_raw(raw, "pan=stereo|c0=0.5*c0+0.5*c1|c1=0.5*c0-0.5*c1,astats")
    levels = [float(v) if v != "-inf" else float("-inf")
              for v in re.findall(r"RMS level dB: (-?[\d.]+|-inf)", text)]
    mid, side = levels[0], levels[1]  # channel 1, channel 2 (the overall figure follows)
    return side - mid


def edge_level(raw):
    """The loudest sample in the first and in the last 1 ms of sound, of full
    scale: a sound that starts or stops at once is loud right at its edge."""
    samples = array.array("h")
    with open(raw, "rb") as f:
        samples.frombytes(f.read())
    loud = [i for i in range(0, len(samples), 2) if max(abs(samples[i]), abs(samples[i + 1])) > 16]
    if not loud:
        return 1.0
    edge = int(0.001 * RATE) * 2
    first, last = loud[0], loud[-1]
    around = list(samples[first:first + edge]) + list(samples[max(last - edge, 0):last + 2])
    return max(abs(s) for s in around) / 32768.0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("citysweep")
    parser.add_argument("--keep", help="folder to keep the save and the recorded minute in")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as tmp:
        folder = args.keep or tmp
        os.makedirs(folder, exist_ok=True)
        save = os.path.join(folder, "midgame.db")
        raw = os.path.join(folder, "minute.raw")
        for stale in (save, raw):
            if os.path.exists(stale):
                os.remove(stale)
        # No videos: a rewarded video silences the game while it plays.
        base = [args.citysweep, "sim", "--policy", "greedy", "--videos", "none", "--save", save,
                "--quiet", "--log", "none"]
        run(base + ["--seconds", str(WARM_UP_SECONDS), "--now", NOW])
        env = dict(os.environ, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=raw)
        run(base + ["--seconds", str(MINUTE_SECONDS), "--sound", "--now", MINUTE_NOW], env=env)
        if os.path.getsize(raw) < RATE * 4 * MINUTE_SECONDS // 2:
            sys.exit(f"sound-report: the disk driver wrote only {os.path.getsize(raw)} bytes")
        integrated, peak, spread = loudness(raw)
        figures = {"integrated": integrated, "true_peak": peak, "side_to_mid": side_to_mid(raw),
                   "edge_level": edge_level(raw)}
    units = {"integrated": "LUFS", "true_peak": "dBFS", "side_to_mid": "dB", "edge_level": "FS"}
    failed = 0
    for name, value in figures.items():
        low, high = TARGETS[name]
        ok = (low is None or value >= low) and (high is None or value <= high)
        failed += not ok
        bounds = f"{'' if low is None else low} .. {'' if high is None else high}"
        print(f"{'ok  ' if ok else 'FAIL'} {name:12} {value:8.2f} {units[name]:5} (target {bounds})")
    print(f"     {'range':12} {spread:8.2f} LU    (loudness range, for information)")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
