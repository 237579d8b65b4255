"""Each world's sight in the park's corner: a brick clock tower with a clock
on every side in the town, a stepped pyramid in the desert, a snowman with
its hat, scarf and carrot in the snow, and a spire ringed with neon at night.
Origin on the ground under the middle; 5 to 7 units tall."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import kit  # noqa: E402

OUT = kit.out_dir()
DARK = (0.12, 0.12, 0.14)


def clocktower():
    brick, stone, slate, face = (0.7, 0.36, 0.26), (0.85, 0.82, 0.76), (0.3, 0.33, 0.4), (0.97, 0.96, 0.9)
    kit.clear()
    s = kit.Shape()
    s.box((0, 0.25, 0), (2.0, 0.5, 2.0), stone)                        # plinth
    s.box((0, 2.5, 0), (1.6, 4.0, 1.6), brick)                         # shaft
    for y in (1.6, 3.2):
        s.box((0, y, 0), (1.66, 0.12, 1.66), stone)                    # bands
    s.box((0, 4.9, 0), (1.8, 0.8, 1.8), stone)                         # the clock stage
    for axis, sign in (("x", 1), ("x", -1), ("z", 1), ("z", -1)):
        def on(along, up, across=0.0):
            """A point `along` out from the middle on this side, `across` it."""
            return (along * sign, up, across) if axis == "x" else (across, up, along * sign)
        start = on(0.96 if sign < 0 else 0.9, 4.9)
        s.frustum(start, 0.33, 0.33, 0.06, face, segments=12, axis=axis)  # a clock face
        # Its hands at a quarter past twelve, standing just out of the face.
        minute = (0.04, 0.04, 0.26) if axis == "x" else (0.26, 0.04, 0.04)
        s.box(on(0.98, 5.0), (0.04, 0.22, 0.04), DARK)
        s.box(on(0.98, 4.9, 0.12), minute, DARK)
    s.frustum((0, 5.3, 0), 1.35, 0.0, 1.8, slate, segments=4, phase=0.785)  # the roof
    s.frustum((0, 7.1, 0), 0.04, 0.04, 0.5, DARK, segments=4)              # finial
    s.box((0, 0.95, -0.81), (0.7, 1.0, 0.04), (0.35, 0.22, 0.14))           # door
    kit.node("Landmark", s)
    kit.export(os.path.join(OUT, "town_landmark.glb"))


def pyramid():
    sand, shade, dark = (0.93, 0.8, 0.55), (0.8, 0.66, 0.42), (0.25, 0.18, 0.12)
    kit.clear()
    s = kit.Shape()
    for k in range(5):                                                  # stepped courses
        w = 5.0 - 0.95 * k
        s.box((0, 0.4 + 0.8 * k, 0), (w, 0.8, w), sand if k % 2 == 0 else shade)
    s.frustum((0, 4.0, 0), 0.6, 0.0, 0.7, (0.95, 0.8, 0.3), segments=4, phase=0.785)  # gilded cap
    s.box((0, 0.55, -2.51), (0.8, 1.1, 0.04), dark)                     # its entrance
    kit.node("Landmark", s)
    kit.export(os.path.join(OUT, "desert_landmark.glb"))


def snowman():
    snow, coal, carrot, scarf, wood = (0.96, 0.97, 1.0), DARK, (1.0, 0.5, 0.1), (0.8, 0.12, 0.15), (0.4, 0.26, 0.15)
    kit.clear()
    s = kit.Shape()
    s.ball((0, 0.9, 0), 0.9, snow, rings=6, segments=12)
    s.ball((0, 2.3, 0), 0.65, snow, rings=6, segments=12)
    s.ball((0, 3.3, 0), 0.45, snow, rings=6, segments=12)
    for y in (2.1, 2.4, 2.7):                                           # coal buttons
        s.ball((0, y, -0.62 + (y - 2.4) ** 2), 0.07, coal, rings=3, segments=6)
    for x in (-0.15, 0.15):                                             # eyes
        s.ball((x, 3.42, -0.4), 0.05, coal, rings=3, segments=6)
    s.frustum((0, 3.3, -0.42), 0.08, 0.0, 0.4, carrot, segments=6, axis="z", phase=0.0)
    s.frustum((0, 2.8, 0), 0.5, 0.48, 0.2, scarf, segments=12)          # scarf, its end hanging
    s.box((0.3, 2.55, -0.4), (0.16, 0.45, 0.06), scarf)
    s.frustum((0, 3.66, 0), 0.5, 0.5, 0.06, coal, segments=12)          # hat's brim
    s.frustum((0, 3.72, 0), 0.3, 0.3, 0.5, coal, segments=12)
    s.beam((0.55, 2.4, 0), (1.3, 2.9, 0), 0.07, wood)                  # stick arms
    s.beam((-0.55, 2.4, 0), (-1.25, 2.75, 0), 0.07, wood)
    kit.node("Landmark", s)
    kit.export(os.path.join(OUT, "snow_landmark.glb"))


def spire():
    tower, pink, cyan, glow = (0.2, 0.18, 0.3), (1.0, 0.3, 0.85), (0.3, 0.95, 1.0), (1.0, 0.55, 0.95)
    kit.clear()
    s = kit.Shape()
    s.frustum((0, 0, 0), 1.0, 0.9, 0.5, tower, segments=8)              # base
    s.frustum((0, 0.5, 0), 0.45, 0.25, 5.5, tower, segments=8)          # the spire
    for k, y in enumerate((1.5, 2.8, 4.0, 5.0)):                        # neon rings
        r = 0.45 - 0.2 * (y - 0.5) / 5.5
        s.frustum((0, y, 0), r + 0.08, r + 0.08, 0.12, pink if k % 2 == 0 else cyan, segments=8)
    s.ball((0, 6.3, 0), 0.6, glow, rings=5, segments=10)                # the glowing orb
    kit.node("Landmark", s)
    kit.export(os.path.join(OUT, "neon_landmark.glb"))


clocktower()
pyramid()
snowman()
spire()
