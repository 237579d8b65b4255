"""The game's effects as notes, each on its own General MIDI instrument so that
they tell apart at once; all in C, retuned to each world's key as they play."""

from score import Part, line, note

PICKUP_NOTE = note("C6")  # the pickup is rendered on this note and retuned to the scale


def pickup():
    glock = Part(program=9, volume=110, reverb=25)
    glock.add(0, 0.18, PICKUP_NOTE, 96)
    return [glock], 0.45


def coins_arrive():
    box = Part(program=10, volume=110, reverb=25)
    notes, _ = line("G5:.12 C6:.12 E6:.12 G6:.4")
    for at, beats, pitch in notes:
        box.add(at, beats, pitch, 92)
    return [box], 0.5


def purchase():
    vibes = Part(program=11, volume=105, reverb=30)
    marimba = Part(program=12, volume=100, reverb=20)
    for i, name in enumerate(["C5", "E5", "G5", "C6"]):
        vibes.add(i * 0.06, 0.5, note(name), 90)
    marimba.add(0, 0.3, note("C6"), 100)
    marimba.add(0.24, 0.4, note("G6"), 100)
    return [vibes, marimba], 0.7


def purchase_refused():
    tuba = Part(program=58, volume=105, reverb=15)
    tuba.add(0, 0.16, note("E3"), 95)
    tuba.add(0.22, 0.22, note("D#3"), 90)
    return [tuba], 0.5


def level_up():
    brass = Part(program=61, volume=105, reverb=40)
    timpani = Part(program=47, volume=100, reverb=35)
    for at, beats, name in [(0, 0.14, "G4"), (0.16, 0.14, "C5"), (0.32, 0.14, "E5")]:
        brass.add(at, beats, note(name), 96)
    for name in ["C5", "E5", "G5", "C6"]:
        brass.add(0.5, 0.7, note(name), 104)
    timpani.add(0.5, 0.5, note("C3"), 110)
    return [brass, timpani], 1.3


def reward():
    harp = Part(program=46, volume=110, reverb=40)
    glock = Part(program=9, volume=96, reverb=40)
    run = ["C5", "D5", "E5", "G5", "A5", "C6", "D6", "E6", "G6", "A6", "C7"]
    for i, name in enumerate(run):
        harp.add(i * 0.045, 0.6, note(name), 80 + i * 2)
    for name in ["C6", "E6", "G6"]:
        glock.add(0.55, 0.5, note(name), 88)
    return [harp, glock], 1.3


def flying_bonus():
    ocarina = Part(program=79, volume=105, reverb=45)
    run = ["G5", "A5", "C6", "D6", "E6", "G6", "E6", "D6", "C6", "A5"]
    for i, name in enumerate(run):
        ocarina.add(i * 0.085, 0.11, note(name), 84)
    return [ocarina], 1.2


def tap():
    block = Part(program=115, volume=100, reverb=10)
    block.add(0, 0.05, note("E5"), 80)
    return [block], 0.12


def popup_open():
    celesta = Part(program=8, volume=105, reverb=30)
    celesta.add(0, 0.1, note("G5"), 84)
    celesta.add(0.07, 0.22, note("C6"), 90)
    return [celesta], 0.4


# Each effect's bank name, its recipe and whether it is pitched (retuned with
# the world's key) or not.
EFFECTS = {
    "Pickup": (pickup, True),
    "CoinsArrive": (coins_arrive, True),
    "Purchase": (purchase, True),
    "PurchaseRefused": (purchase_refused, False),
    "LevelUpClaim": (level_up, True),
    "RewardPaid": (reward, True),
    "FlyingBonus": (flying_bonus, True),
    "Tap": (tap, False),
    "PopupOpen": (popup_open, True),
}
