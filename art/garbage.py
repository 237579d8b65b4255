"""Garbage: a knotted bag, a bottle with a neck, a can, a box, paper and a
peel. Each sits in the unit box round its origin, resting on its bottom
(y = -0.5), so a kind's size stretches it; mostly white, so the kind's
colour tints it, with darker details that stay."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import kit  # noqa: E402

WHITE = (1.0, 1.0, 1.0)
LIGHT = (0.85, 0.85, 0.85)
DARK = (0.35, 0.35, 0.35)
LABEL = (0.95, 0.95, 0.7)


def bag(s):
    s.ball((0, -0.12, 0), 0.4, WHITE, rings=5, segments=10, squash=(1.0, 0.95, 1.0))
    s.frustum((0, 0.22, 0), 0.14, 0.06, 0.12, LIGHT, segments=6)   # gathered neck
    s.ball((0, 0.38, 0), 0.09, LIGHT, rings=3, segments=6)          # the knot
    s.box((0.09, 0.44, 0), (0.16, 0.05, 0.06), LIGHT)               # its ears
    s.box((-0.09, 0.44, 0), (0.16, 0.05, 0.06), LIGHT)


def bottle(s):
    s.frustum((0, -0.5, 0), 0.45, 0.45, 0.55, WHITE, segments=10)
    s.frustum((0, 0.05, 0), 0.45, 0.17, 0.18, WHITE, segments=10)   # shoulder
    s.frustum((0, 0.23, 0), 0.17, 0.17, 0.2, WHITE, segments=8)     # neck
    s.frustum((0, 0.43, 0), 0.2, 0.2, 0.07, DARK, segments=8)       # cap
    s.frustum((0, -0.3, 0), 0.47, 0.47, 0.22, LABEL, segments=10)   # label


def can(s):
    s.frustum((0, -0.5, 0), 0.46, 0.46, 0.9, WHITE, segments=12)
    s.frustum((0, 0.4, 0), 0.46, 0.38, 0.08, LIGHT, segments=12, cap_color=LIGHT)
    s.frustum((0, -0.15, 0), 0.47, 0.47, 0.25, DARK, segments=12)   # a printed band
    s.box((0.12, 0.49, 0), (0.22, 0.03, 0.12), DARK)                # ring pull


def box(s):
    s.box((0, -0.05, 0), (1.0, 0.9, 1.0), WHITE)
    s.box((0, 0.41, 0), (0.2, 0.02, 1.02), LABEL)                   # tape over the top
    s.box((-0.25, 0.45, 0.3), (0.5, 0.04, 0.4), LIGHT)              # a flap standing open
    s.box((0.3, 0.0, 0.505), (0.25, 0.25, 0.01), DARK)              # a printed arrow


def paper(s):
    # Crumpled and flattened sheets: low slabs at angles, a fold up.
    s.box((0, -0.4, 0), (0.9, 0.2, 0.8), WHITE)
    s.box((0.15, -0.2, -0.1), (0.5, 0.2, 0.45), LIGHT)
    fold = [(-0.45, -0.3, 0.4), (0.0, -0.3, 0.4), (-0.2, 0.1, 0.2)]
    s.face(fold, LIGHT)                                             # seen from either side
    s.face(list(reversed(fold)), LIGHT)
    for k in range(3):
        s.box((-0.1 + 0.2 * k, -0.29, 0.1), (0.08, 0.01, 0.5), DARK)  # print lines


def peel(s):
    # Four strips falling from a stem, on the ground.
    s.ball((0, -0.3, 0), 0.2, WHITE, rings=3, segments=8, squash=(1, 0.8, 1))
    for dx, dz in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        s.box((dx * 0.3, -0.45, dz * 0.3), (0.45 if dx else 0.22, 0.1, 0.45 if dz else 0.22), WHITE)
        s.box((dx * 0.5, -0.47, dz * 0.5), (0.12, 0.06, 0.12), DARK)  # brown tips
    s.frustum((0, -0.15, 0), 0.06, 0.05, 0.2, DARK, segments=6)     # stem


out = kit.out_dir()
for name, build in (("bag", bag), ("bottle", bottle), ("can", can), ("box", box),
                    ("paper", paper), ("peel", peel)):
    kit.clear()
    shape = kit.Shape()
    build(shape)
    kit.node(name.capitalize(), shape)
    kit.export(os.path.join(out, name + ".glb"))
