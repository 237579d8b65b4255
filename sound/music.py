"""The four worlds' music: each its own key, tempo and band, four sections
that run into one another and back to the start, well over 90 s before it
repeats."""

from score import (CRASH, HAT, KICK, OPEN_HAT, RIM, SHAKER, SNARE, TAMBOURINE, Part, chord,
                   note)

# General MIDI programmes of the bands.
PIANO, EPIANO, CLAVI, VIBES, MARIMBA, ORGAN, NYLON, JAZZ_GUITAR = 0, 4, 7, 11, 12, 16, 24, 26
BASS, FINGER_BASS, FRETLESS, PIZZ, SLOW_STRINGS = 32, 33, 35, 45, 49
BRASS, SAX, CLARINET, FLUTE, PAN_FLUTE, WARM_PAD, KALIMBA = 61, 65, 71, 73, 75, 89, 108


def drum_bar(part, start, pattern, velocity=70):
    """One bar of drums on sixteenths: {key: 'x..x....'}; 'X' accents."""
    for key, hits in pattern.items():
        for i, hit in enumerate(hits):
            if hit in "xX":
                part.add(start + i / 4.0, 0.2, key, velocity + (20 if hit == "X" else 0))


def bass_bar(part, start, tones, rhythm, octave_shift=0, velocity=90):
    """Bass on the chord: rhythm is [(beat, beats, 'R'|'5'|'8'|'3')]."""
    root = tones[0] - 12 + octave_shift
    third = tones[1] - 12 + octave_shift if len(tones) > 1 else root + 4
    steps = {"R": root, "5": root + 7, "8": root + 12, "3": third, "b7": root + 10}
    for beat, beats, step in rhythm:
        part.add(start + beat, beats, steps[step], velocity)


def pad_bar(part, start, tones, beats=4.0, velocity=60):
    for t in tones[1:] if len(tones) > 3 else tones:
        part.add(start, beats * 0.98, t + 12, velocity)


def arp_bar(part, start, tones, order, step=0.5, octave=24, velocity=64):
    """Chord tones broken in eighths, by index into the chord (wrapping up octaves)."""
    for i, idx in enumerate(order):
        t = tones[idx % len(tones)] + 12 * (idx // len(tones)) + octave
        part.add(start + i * step, step * 1.6, t, velocity - (8 if i % 2 else 0))


def comp_bar(part, start, tones, hits, octave=12, velocity=62):
    """Chords struck on the given beats, each for `beats`."""
    for beat, beats in hits:
        for t in tones[:4]:
            part.add(start + beat, beats, t + octave, velocity)


def arrange(piece):
    """The parts of a piece: its sections, bar after bar, with the band each names."""
    parts = {name: Part(**spec) for name, spec in piece["band"].items()}
    beat = 0.0
    for section in piece["sections"]:
        start = beat
        for bar, name in enumerate(section["chords"]):
            tones = chord(name, piece.get("octave", 3))
            for player in section["play"]:
                player(parts, beat, tones, bar)
            beat += 4.0
        for part_name, text, velocity in section.get("tunes", []):
            if parts[part_name].play(text, start, velocity) > beat:
                raise ValueError(f"a {part_name} tune runs past its section at beat {start}")
    return list(parts.values()), beat


# --- World 1: a sunny morning street. F major, 84 BPM; piano, nylon guitar,
# flute, strings, a light kit. ---------------------------------------------

def w1_groove(p, b, t, bar):
    bass_bar(p["bass"], b, t, [(0, 1.4, "R"), (1.5, 0.5, "5"), (2, 1.4, "8"), (3.5, 0.5, "5")])
    drum_bar(p["drums"], b, {KICK: "x.......x.x.....", RIM: "....x.......x...",
                             HAT: "x.x.x.x.x.x.x.xx"}, 55)


def w1_soft(p, b, t, bar):
    pad_bar(p["strings"], b, t, velocity=48)
    arp_bar(p["guitar"], b, t, [0, 1, 2, 3, 4, 3, 2, 1], octave=12, velocity=58)
    bass_bar(p["bass"], b, t, [(0, 3.8, "R")], velocity=75)


def w1_piano(p, b, t, bar):
    comp_bar(p["piano"], b, t, [(0, 1.4), (1.5, 0.9), (2.5, 1.4)], octave=12, velocity=56)


def w1_lift(p, b, t, bar):
    pad_bar(p["strings"], b, t, velocity=58)
    arp_bar(p["guitar"], b, t, [0, 2, 4, 2, 1, 3, 2, 4], octave=12, velocity=60)
    drum_bar(p["drums"], b, {SHAKER: "x.xxx.xxx.xxx.xx"}, 45)
    if bar == 0:
        p["drums"].add(b, 1, CRASH, 60)


WORLD1 = {
    "bpm": 84, "key": "F",
    "band": {
        "piano": dict(program=PIANO, volume=88, pan=50, reverb=45),
        "guitar": dict(program=NYLON, volume=92, pan=88, reverb=40),
        "flute": dict(program=FLUTE, volume=96, pan=70, reverb=60),
        "strings": dict(program=SLOW_STRINGS, volume=72, pan=40, reverb=70, chorus=30),
        "bass": dict(program=FINGER_BASS, volume=100, pan=64, reverb=10),
        "drums": dict(program=0, volume=80, pan=64, reverb=30, drums=True),
    },
    "sections": [
        {"chords": ["F", "C/E", "Dm7", "Bb", "F", "C/E", "Gm7", "C7"],
         "play": [w1_soft, w1_piano],
         "tunes": [("flute", "A5:1.5 G5:.5 F5:1 C5:1 D5:1.5 E5:.5 F5:2 "
                             "G5:1.5 F5:.5 E5:1 D5:1 C5:4 "
                             "A5:1.5 Bb5:.5 C6:1 A5:1 G5:1.5 F5:.5 D5:2 "
                             "E5:1 F5:1 G5:1 A5:1 G5:4", 84)]},
        {"chords": ["Bb", "C", "Am7", "Dm7", "Gm7", "C", "F", "F"],
         "play": [w1_groove, w1_piano],
         "tunes": [("piano", "r:.5 D6:.5 F6:.5 A6:.5 G6:1 F6:1 r:.5 C6:.5 E6:.5 G6:.5 F6:1 E6:1 "
                             "r:.5 C6:.5 E6:.5 A6:.5 G6:1.5 E6:.5 D6:2 F6:1 E6:1 "
                             "D6:1 Bb5:1 C6:1 D6:1 E6:1 G6:1 F6:1.5 C6:.5 A5:2 r:2 "
                             "F5:1 A5:1 C6:1 F6:1", 74)]},
        {"chords": ["Dm", "Bb", "F", "C", "Dm", "Bb", "Gm7", "C7"],
         "play": [w1_lift, w1_groove],
         "tunes": [("flute", "D6:2 C6:1 A5:1 Bb5:2 A5:1 F5:1 A5:2 G5:1 F5:1 G5:3 r:1 "
                             "D6:1.5 E6:.5 F6:1 D6:1 Bb5:2 C6:1 D6:1 C6:2 Bb5:1 G5:1 "
                             "E5:1 G5:1 Bb5:1 C6:1", 90)]},
        {"chords": ["F", "Am7", "Bb", "C", "Dm7", "Bb", "Gm7", "C7", "F", "C/E"],
         "play": [w1_lift, w1_piano, w1_groove],
         "tunes": [("flute", "C6:1.5 A5:.5 F5:1 C5:1 D5:1.5 E5:.5 F5:2 "
                             "G5:1.5 F5:.5 E5:1 D5:1 C5:2 E5:2 "
                             "F5:1.5 G5:.5 A5:1 F5:1 D5:1.5 E5:.5 F5:2 "
                             "G5:1 A5:1 Bb5:1 G5:1 F5:4 r:4 r:4", 82)]},
    ],
}

# --- World 2: a park by the river. G major, 80 BPM; marimba, vibraphone,
# pizzicato strings, clarinet, upright bass, brushes. ------------------------

def w2_walk(p, b, t, bar):
    bass_bar(p["bass"], b, t, [(0, 0.9, "R"), (1, 0.9, "3"), (2, 0.9, "5"), (3, 0.9, "8")],
             velocity=84)
    drum_bar(p["drums"], b, {KICK: "x.........x.....", RIM: "....x.......x..x",
                             SHAKER: "x.xxx.xxx.xxx.xx"}, 48)


def w2_marimba(p, b, t, bar):
    arp_bar(p["marimba"], b, t, [0, 2, 1, 2, 3, 2, 1, 2], octave=12, velocity=66)


def w2_pizz(p, b, t, bar):
    comp_bar(p["pizz"], b, t, [(0.5, 0.4), (1.5, 0.4), (2.5, 0.4), (3.5, 0.4)], octave=12,
             velocity=60)


def w2_float(p, b, t, bar):
    pad_bar(p["vibes"], b, t, beats=2.0, velocity=50)
    pad_bar(p["vibes"], b + 2, t, beats=2.0, velocity=44)
    bass_bar(p["bass"], b, t, [(0, 2.9, "R"), (3, 0.9, "5")], velocity=70)


WORLD2 = {
    "bpm": 80, "key": "G",
    "band": {
        "marimba": dict(program=MARIMBA, volume=96, pan=40, reverb=40),
        "vibes": dict(program=VIBES, volume=84, pan=92, reverb=60),
        "pizz": dict(program=PIZZ, volume=82, pan=96, reverb=45),
        "clarinet": dict(program=CLARINET, volume=96, pan=58, reverb=55),
        "bass": dict(program=BASS, volume=104, pan=64, reverb=15),
        "drums": dict(program=40, volume=72, pan=64, reverb=35, drums=True),
    },
    "sections": [
        {"chords": ["G", "Em7", "Cmaj7", "D", "G", "Em7", "Am7", "D7"],
         "play": [w2_walk, w2_marimba],
         "tunes": [("clarinet", "D5:1 G5:1 B5:1.5 A5:.5 G5:1 E5:1 D5:2 "
                                "E5:1 G5:1 A5:1 B5:1 A5:4 "
                                "D5:1 G5:1 B5:1.5 C6:.5 D6:1 B5:1 G5:2 "
                                "A5:1 B5:1 A5:1 F#5:1 G5:4", 80)]},
        {"chords": ["Cmaj7", "Bm7", "Am7", "G", "Cmaj7", "Bm7", "Am7", "D"],
         "play": [w2_float, w2_pizz],
         "tunes": [("vibes", "E6:2 D6:1 B5:1 D6:2 B5:1 A5:1 C6:2 B5:1 G5:1 A5:4 "
                             "E6:2 F#6:1 G6:1 F#6:2 D6:1 B5:1 C6:1 B5:1 A5:1 G5:1 A5:4", 72)]},
        {"chords": ["Em", "C", "G", "D", "Em", "C", "Am7", "D7"],
         "play": [w2_walk, w2_pizz, w2_marimba],
         "tunes": [("clarinet", "B5:1.5 A5:.5 G5:1 E5:1 G5:2 E5:1 D5:1 "
                                "D5:1 E5:1 G5:1 B5:1 A5:3 r:1 "
                                "B5:1 C6:1 D6:1.5 B5:.5 G5:2 E5:2 "
                                "E5:1 G5:1 A5:1 C6:1 B5:1 A5:1 F#5:2", 86)]},
        {"chords": ["G", "Em7", "Cmaj7", "D", "G", "Em7", "Am7", "D7", "G", "G"],
         "play": [w2_float, w2_marimba],
         "tunes": [("clarinet", "D5:1 G5:1 B5:1.5 A5:.5 G5:1 E5:1 D5:2 "
                                "E5:1 G5:1 A5:1 B5:1 A5:4 "
                                "D5:1 G5:1 B5:1.5 C6:.5 D6:1 B5:1 G5:2 "
                                "A5:1 B5:1 A5:1 F#5:1 G5:4 r:4 r:4", 76)]},
    ],
}

# --- World 3: the busy harbour. D major, 92 BPM; clavinet, electric
# guitar, brass, alto sax, electric bass, a funk kit. ------------------------

def w3_funk(p, b, t, bar):
    bass_bar(p["bass"], b, t, [(0, 0.4, "R"), (0.75, 0.25, "R"), (1.5, 0.4, "8"),
                               (2, 0.4, "5"), (2.75, 0.25, "b7"), (3, 0.9, "8")], velocity=92)
    drum_bar(p["drums"], b, {KICK: "x..x......x..x..", SNARE: "....x.......x...",
                             HAT: "xxxxxxxxxxxxxxxx", OPEN_HAT: "..............x."}, 58)


def w3_clav(p, b, t, bar):
    comp_bar(p["clav"], b, t, [(0.5, 0.2), (1.25, 0.2), (2.5, 0.2), (3.25, 0.2), (3.75, 0.2)],
             octave=12, velocity=64)


def w3_stabs(p, b, t, bar):
    comp_bar(p["brass"], b, t, [(0, 0.4), (1.5, 0.6)] if bar % 2 == 0 else [(3, 0.8)],
             octave=12, velocity=70)


def w3_break(p, b, t, bar):
    pad_bar(p["organ"], b, t, velocity=52)
    arp_bar(p["guitar"], b, t, [0, 1, 2, 1, 3, 1, 2, 1], octave=12, velocity=58)
    drum_bar(p["drums"], b, {KICK: "x.......x.......", RIM: "....x.......x...",
                             TAMBOURINE: "..x...x...x...x."}, 50)
    bass_bar(p["bass"], b, t, [(0, 1.8, "R"), (2, 1.8, "5")], velocity=80)


WORLD3 = {
    "bpm": 92, "key": "D",
    "band": {
        "clav": dict(program=CLAVI, volume=78, pan=36, reverb=20),
        "guitar": dict(program=JAZZ_GUITAR, volume=84, pan=94, reverb=35),
        "brass": dict(program=BRASS, volume=78, pan=82, reverb=45),
        "organ": dict(program=ORGAN, volume=70, pan=50, reverb=50),
        "sax": dict(program=SAX, volume=92, pan=60, reverb=50),
        "bass": dict(program=FINGER_BASS, volume=104, pan=64, reverb=5),
        "drums": dict(program=0, volume=84, pan=64, reverb=25, drums=True),
    },
    "sections": [
        {"chords": ["D7", "G7", "D7", "A7", "D7", "G7", "Bm7", "A7"],
         "play": [w3_funk, w3_clav],
         "tunes": [("sax", "r:1 A4:.5 D5:.5 F#5:1 E5:.5 D5:.5 B4:2 r:1 A4:1 "
                           "r:1 D5:.5 E5:.5 F#5:1 A5:1 F#5:2 E5:2 "
                           "r:1 A4:.5 D5:.5 F#5:1 E5:.5 D5:.5 B4:2 r:1 A4:1 "
                           "B4:1 D5:1 E5:1 F#5:1 E5:2 D5:2", 84)]},
        {"chords": ["Gmaj7", "F#m7", "Em7", "A7", "Gmaj7", "F#m7", "Em7", "A7"],
         "play": [w3_funk, w3_stabs],
         "tunes": [("guitar", "B5:1 A5:1 F#5:1 E5:1 D5:2 B4:2 A5:1 F#5:1 E5:1 D5:1 "
                              "C#5:2 E5:2 B5:1 A5:1 F#5:1 A5:1 D6:2 B5:2 "
                              "A5:1 B5:1 A5:1 F#5:1 E5:4", 80)]},
        {"chords": ["Bm7", "Gmaj7", "D", "A", "Bm7", "Gmaj7", "Em7", "A7"],
         "play": [w3_break],
         "tunes": [("sax", "F#5:2 E5:1 D5:1 B4:2 A4:2 D5:1 E5:1 F#5:1 A5:1 B5:3 r:1 "
                           "A5:2 F#5:1 E5:1 D5:2 B4:2 E5:1 F#5:1 E5:1 D5:1 C#5:2 E5:2", 80)]},
        {"chords": ["D7", "G7", "D7", "A7", "D7", "G7", "Bm7", "A7", "D7", "A7", "D7", "A7"],
         "play": [w3_funk, w3_clav, w3_stabs],
         "tunes": [("sax", "r:1 A4:.5 D5:.5 F#5:1 E5:.5 D5:.5 B4:2 r:1 A4:1 "
                           "r:1 D5:.5 E5:.5 F#5:1 A5:1 F#5:2 E5:2 "
                           "r:1 A5:.5 B5:.5 D6:1 B5:.5 A5:.5 F#5:2 r:1 E5:1 "
                           "F#5:1 A5:1 E5:1 F#5:1 D5:4", 86)]},
    ],
}

# --- World 4: the city at night. A minor, 76 BPM; electric piano, warm pad,
# fretless bass, pan flute, kalimba, brushes. --------------------------------

def w4_night(p, b, t, bar):
    pad_bar(p["pad"], b, t, velocity=56)
    bass_bar(p["bass"], b, t, [(0, 2.4, "R"), (2.5, 1.4, "5")], velocity=82)


def w4_keys(p, b, t, bar):
    comp_bar(p["keys"], b, t, [(0, 1.9), (2.5, 1.4)], octave=12, velocity=54)


def w4_beat(p, b, t, bar):
    drum_bar(p["drums"], b, {KICK: "x.....x...x.....", RIM: "....x.......x...",
                             HAT: "x.x.x.x.x.x.x.x."}, 46)


def w4_stars(p, b, t, bar):
    arp_bar(p["kalimba"], b, t, [0, 2, 4, 1, 3, 5, 2, 4], octave=24, velocity=58)


WORLD4 = {
    "bpm": 76, "key": "A",
    "band": {
        "keys": dict(program=EPIANO, volume=92, pan=44, reverb=55, chorus=40),
        "pad": dict(program=WARM_PAD, volume=70, pan=84, reverb=70),
        "kalimba": dict(program=KALIMBA, volume=80, pan=96, reverb=65),
        "flute": dict(program=PAN_FLUTE, volume=94, pan=60, reverb=70),
        "bass": dict(program=FRETLESS, volume=100, pan=64, reverb=15),
        "drums": dict(program=0, volume=76, pan=64, reverb=40, drums=True),
    },
    "sections": [
        {"chords": ["Am7", "Fmaj7", "C", "G", "Am7", "Fmaj7", "Dm7", "Em7"],
         "play": [w4_night, w4_keys],
         "tunes": [("flute", "E5:2 C5:1 D5:1 E5:2 G5:2 A5:1.5 G5:.5 E5:1 D5:1 D5:4 "
                             "E5:2 C5:1 D5:1 E5:2 A5:2 G5:1.5 E5:.5 D5:1 C5:1 B4:4", 80)]},
        {"chords": ["Dm7", "Am7", "Fmaj7", "E7", "Dm7", "Am7", "Fmaj7", "E7"],
         "play": [w4_night, w4_keys, w4_beat],
         "tunes": [("keys", "r:2 A5:1 C6:1 D6:2 C6:1 A5:1 C6:2 A5:1 G5:1 G#5:4 "
                            "r:2 A5:1 C6:1 E6:2 D6:1 C6:1 D6:2 C6:1 B5:1 B5:4", 64)]},
        {"chords": ["Fmaj7", "G", "Em7", "Am7", "Fmaj7", "G", "Esus", "E7"],
         "play": [w4_night, w4_stars, w4_beat],
         "tunes": [("flute", "A5:3 G5:1 E5:2 D5:2 G5:3 E5:1 D5:2 C5:2 "
                             "E5:2 G5:2 B5:2 G5:2 A5:4 G#5:4", 84)]},
        {"chords": ["Am7", "Fmaj7", "C", "G", "Am7", "Fmaj7", "Dm7", "Em7", "Am7", "Am7"],
         "play": [w4_night, w4_keys, w4_stars],
         "tunes": [("flute", "E5:2 C5:1 D5:1 E5:2 G5:2 A5:1.5 G5:.5 E5:1 D5:1 D5:4 "
                             "E5:2 C5:1 D5:1 E5:2 A5:2 G5:1.5 E5:.5 D5:1 B4:1 A4:4 r:4 r:4",
                    78)]},
    ],
}

PIECES = {"World_1": WORLD1, "World_2": WORLD2, "World_3": WORLD3, "World_4": WORLD4}

# The key each piece is in: the pickups' scale starts on it.
KEYS = {world: note(piece["key"] + "5") for world, piece in PIECES.items()}
