"""Scores as code: notes to MIDI (mido), MIDI to sound (FluidSynth with a
General MIDI soundfont), sound to Ogg Vorbis (oggenc).

A piece is a list of parts, each on its own MIDI channel with a General MIDI
programme, level, pan and reverb send, holding notes placed in beats.
"""

import os
import re
import subprocess
import tempfile
import wave
import zlib

import mido
import numpy as np

RATE = 44100
SOUNDFONT = os.environ.get("SOUNDFONT", "/usr/share/sounds/sf2/FluidR3_GM.sf2")
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "data", "sounds")
TICKS = 480
DRUMS = 9  # General MIDI's percussion channel

NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
QUALITIES = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11), "sus": (0, 5, 7), "add9": (0, 4, 7, 14), "m9": (0, 3, 7, 10, 14),
}
# General MIDI percussion keys.
KICK, RIM, SNARE, CLAP, HAT, OPEN_HAT, RIDE, SHAKER, TAMBOURINE, CRASH = (
    36, 37, 38, 39, 42, 46, 51, 70, 54, 49)


def note(name):
    """'C4' is 60, 'F#5' 78, 'Bb3' 58."""
    m = re.fullmatch(r"([A-G])([#b]?)(-?\d)", name)
    if not m:
        raise ValueError(f"not a note: {name!r}")
    shift = {"#": 1, "b": -1, "": 0}[m.group(2)]
    return 12 * (int(m.group(3)) + 1) + NAMES[m.group(1)] + shift


def chord(name, octave=3):
    """The notes of 'Dm7' or 'Bb' with the root in `octave`; 'C/E' puts E under it."""
    body, _, bass = name.partition("/")
    m = re.fullmatch(r"([A-G][#b]?)(.*)", body)
    if not m or m.group(2) not in QUALITIES:
        raise ValueError(f"not a chord: {name!r}")
    root = note(m.group(1) + str(octave))
    tones = [root + i for i in QUALITIES[m.group(2)]]
    if bass:
        low = note(bass + str(octave))
        tones = [low - 12 if low > root else low] + tones
    return tones


def line(text, start=0.0):
    """'E5:1 G5:.5 r:.5 C6:2' as (beat, beats, note) from `start`; 'r' rests,
    'E5+G5:1' sounds two notes together."""
    notes, at = [], start
    for token in text.split():
        pitch, _, beats = token.partition(":")
        beats = float(beats or 1)
        if pitch != "r":
            for p in pitch.split("+"):
                notes.append((at, beats, note(p)))
        at += beats
    return notes, at


class Part:
    def __init__(self, program, volume=100, pan=64, reverb=40, chorus=0, drums=False):
        self.program, self.volume, self.pan = program, volume, pan
        self.reverb, self.chorus, self.drums = reverb, chorus, drums
        self.notes = []  # (beat, beats, note, velocity)
        self.bends = []  # (beat, value)

    def add(self, beat, beats, pitch, velocity=80):
        self.notes.append((beat, beats, pitch, velocity))

    def play(self, text, start, velocity=80, legato=0.95):
        notes, end = line(text, start)
        for at, beats, pitch in notes:
            self.add(at, beats * legato, pitch, velocity)
        return end


def write_midi(parts, bpm, beats, path):
    """The parts as a MIDI file lasting `beats` (the tail after them is silence)."""
    song = mido.MidiFile(ticks_per_beat=TICKS)
    tempo = mido.MidiTrack()
    tempo.append(mido.MetaMessage("set_tempo", tempo=mido.bpm2tempo(bpm)))
    song.tracks.append(tempo)
    channels = iter(c for c in range(16) if c != DRUMS)
    for part in parts:
        ch = DRUMS if part.drums else next(channels)
        events = [(0, 0, mido.Message("program_change", channel=ch, program=part.program))]
        for control, value in ((7, part.volume), (10, part.pan), (91, part.reverb),
                               (93, part.chorus)):
            events.append((0, 0, mido.Message("control_change", channel=ch, control=control,
                                              value=value)))
        for beat, length, pitch, velocity in part.notes:
            on, off = round(beat * TICKS), round((beat + length) * TICKS)
            events.append((on, 2, mido.Message("note_on", channel=ch, note=pitch,
                                               velocity=velocity)))
            events.append((max(off, on + 1), 1, mido.Message("note_off", channel=ch,
                                                             note=pitch)))
        for beat, value in part.bends:
            events.append((round(beat * TICKS), 1, mido.Message("pitchwheel", channel=ch,
                                                                pitch=value)))
        track = mido.MidiTrack()
        now = 0
        for tick, _, message in sorted(events, key=lambda e: (e[0], e[1])):
            track.append(message.copy(time=tick - now))
            now = tick
        track.append(mido.MetaMessage("end_of_track", time=max(0, round(beats * TICKS) - now)))
        song.tracks.append(track)
    song.save(path)


def render(parts, bpm, beats, tail_seconds):
    """The parts rendered: stereo float samples, `beats` long plus the tail."""
    with tempfile.TemporaryDirectory() as tmp:
        mid, wav = os.path.join(tmp, "piece.mid"), os.path.join(tmp, "piece.wav")
        # A silent part that outlasts the tail keeps the synthesiser running
        # until the last reverb has died away.
        tail_beats = tail_seconds * bpm / 60.0
        write_midi(parts, bpm, beats + tail_beats, mid)
        subprocess.run(["fluidsynth", "-ni", "-q", "-g", "0.6", "-r", str(RATE), "-F", wav,
                        SOUNDFONT, mid], check=True, stdout=subprocess.DEVNULL)
        with wave.open(wav) as w:
            frames = w.readframes(w.getnframes())
            channels = w.getnchannels()
    samples = np.frombuffer(frames, dtype="<i2").astype(np.float64) / 32768.0
    samples = samples.reshape(-1, channels)
    want = int(round((beats + tail_beats) * 60.0 / bpm * RATE))
    if len(samples) < want:
        samples = np.vstack([samples, np.zeros((want - len(samples), channels))])
    return samples[:want]


def wrap_loop(samples, loop_frames):
    """What sounds past the loop's end is laid over its start, so that the
    loop runs on without a seam."""
    body = samples[:loop_frames].copy()
    tail = samples[loop_frames:]
    while len(tail):
        n = min(len(tail), loop_frames)
        body[:n] += tail[:n]
        tail = tail[n:]
    return body


def trim(samples, floor_db=-60.0, fade_out=0.02):
    """Silence cut from the end, and short fades so that it starts and stops clean."""
    level = np.abs(samples).max(axis=1)
    loud = np.nonzero(level > 10 ** (floor_db / 20.0))[0]
    end = (loud[-1] + 1) if len(loud) else 1
    out = samples[:end].copy()
    fade_in = min(len(out), int(0.002 * RATE))
    out[:fade_in] *= np.linspace(0.0, 1.0, fade_in)[:, None]
    n = min(len(out), int(fade_out * RATE))
    out[len(out) - n:] *= np.linspace(1.0, 0.0, n)[:, None]
    return out


def loudness(samples):
    """Integrated loudness (LUFS) and true peak (dBFS), by ffmpeg's ebur128 filter."""
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "m.wav")
        save_wav(samples, path)
        result = subprocess.run(
            ["ffmpeg", "-nostats", "-hide_banner", "-i", path, "-af",
             "ebur128=peak=true", "-f", "null", "-"],
            check=True, capture_output=True, text=True).stderr
    integrated = float(re.findall(r"I:\s+(-?[\d.]+|-inf) LUFS", result)[-1])
    peak = float(re.findall(r"Peak:\s+(-?[\d.]+|-inf) dBFS", result)[-1])
    return integrated, peak


def save_wav(samples, path):
    pcm = np.clip(np.round(samples * 32767.0), -32767, 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(samples.shape[1])
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())


def encode(samples, name, quality):
    """`name`.ogg under data/sounds; its length in frames."""
    os.makedirs(OUT, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, name + ".wav")
        save_wav(samples, wav)
        # A serial of its own name, so that a render of the same notes is the same file.
        serial = zlib.crc32(name.encode()) & 0x7FFFFFFF
        subprocess.run(["oggenc", "-Q", "-q", str(quality), "--serial", str(serial), "-o",
                        os.path.join(OUT, name + ".ogg"), wav], check=True)
    return len(samples)


def limit(samples, ceiling_db, block_seconds=0.005, release_seconds=0.15):
    """Peaks held under `ceiling_db` by a gain that falls ahead of each loud
    block and recovers over `release_seconds`, so that the music leaves the
    effects room over it without clipping."""
    ceiling = 10 ** (ceiling_db / 20.0)
    block = max(1, int(block_seconds * RATE))
    blocks = -(-len(samples) // block)
    padded = np.zeros((blocks * block, samples.shape[1]))
    padded[:len(samples)] = samples
    peaks = np.abs(padded).reshape(blocks, block, -1).max(axis=(1, 2))
    want = np.minimum(1.0, ceiling / np.maximum(peaks, 1e-9))
    # Each block also takes its neighbours' gain: the fall is done before a peak arrives.
    want = np.minimum(want, np.minimum(np.roll(want, 1), np.roll(want, -1)))
    recover = np.exp(-block_seconds / release_seconds)
    gain = np.empty(blocks)
    level = 1.0
    for i, w in enumerate(want):
        level = w if w < level else w + (level - w) * recover
        gain[i] = level
    centres = (np.arange(blocks) + 0.5) * block
    per_sample = np.interp(np.arange(len(samples)), centres, gain)
    return samples * per_sample[:, None]


def normalise(samples, lufs):
    """Scaled to an integrated loudness of `lufs`."""
    measured, _ = loudness(samples)
    return samples * 10 ** ((lufs - measured) / 20.0)
