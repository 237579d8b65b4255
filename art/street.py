"""Street furniture: a streetlamp with its head on top of an arm over the
road, a bus stop with its shelter, bench and round sign, a park fountain
whose jet rises and falls symmetrically (clip "spray"), a round tree, a
pine and a bench. White parts take the world's tint."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import kit  # noqa: E402

WHITE = (1.0, 1.0, 1.0)
METAL = (0.35, 0.36, 0.4)
DARK = (0.15, 0.15, 0.17)
LENS = (1.0, 0.95, 0.7)
GLASS = (0.7, 0.85, 0.95)
SIGN = (0.1, 0.55, 0.25)
BUS_SIGN = (0.95, 0.95, 0.95)
STONE = (0.8, 0.78, 0.74)
WATER = (0.35, 0.6, 0.9)
SPRAY = (0.8, 0.92, 1.0)
WOOD = (0.6, 0.4, 0.22)
out = kit.out_dir()


def streetlamp():
    # Origin at the middle of its 2.4 high pole; the head at (0, 1.3, -0.3).
    kit.clear()
    s = kit.Shape()
    s.frustum((0, -1.2, 0), 0.14, 0.14, 0.15, DARK, segments=8)      # foot
    s.frustum((0, -1.05, 0), 0.07, 0.05, 2.3, WHITE, segments=8)     # pole, tinted
    s.box((0, 1.37, -0.15), (0.06, 0.06, 0.36), WHITE)               # arm over the road
    s.box((0, 1.38, -0.3), (0.34, 0.1, 0.64), DARK)                  # the head's hood
    s.frustum((0, 1.43, -0.3), 0.12, 0.0, 0.1, DARK, segments=6)     # its cap
    kit.node("Streetlamp", s)
    kit.export(os.path.join(out, "streetlamp.glb"))


def busstop():
    # Origin 1.1 above the ground, as the stop stands; the road at -z.
    kit.clear()
    s = kit.Shape()
    h = 2.2
    g = -1.1
    s.box((0, g + h + 0.05, 0), (2.3, 0.1, 1.1), WHITE)              # roof
    s.box((0, g + h - 0.05, 0), (2.2, 0.1, 1.0), METAL)
    s.box((0, g + 1.2, 0.45), (2.1, 1.8, 0.04), GLASS)               # back pane
    s.box((-1.05, g + 1.2, 0.05), (0.04, 1.8, 0.8), GLASS)           # side pane
    for x in (-1.08, 1.08):
        for z in (-0.45, 0.45):
            s.box((x, g + h / 2, z), (0.08, h, 0.08), METAL)           # posts
    s.box((0, g + 0.48, 0.22), (1.6, 0.08, 0.4), WOOD)               # bench
    for x in (-0.7, 0.7):
        s.box((x, g + 0.24, 0.22), (0.08, 0.48, 0.35), METAL)
    s.box((1.45, g + 1.3, -0.4), (0.07, 2.6, 0.07), METAL)           # sign pole
    s.frustum((1.45, g + 2.35, -0.44), 0.32, 0.32, 0.05, SIGN, segments=12, axis="z")
    s.frustum((1.45, g + 2.35, -0.46), 0.2, 0.2, 0.02, BUS_SIGN, segments=12, axis="z")
    s.box((1.45, g + 1.7, -0.45), (0.4, 0.4, 0.03), BUS_SIGN)         # timetable
    kit.node("BusStop", s)
    kit.export(os.path.join(out, "busstop.glb"))


def fountain():
    # Origin on the ground at the basin's middle.
    kit.clear()
    s = kit.Shape()
    s.frustum((0, 0, 0), 1.3, 1.3, 0.5, STONE, segments=16)          # basin
    s.frustum((0, 0.5, 0), 1.35, 1.35, 0.08, STONE, segments=16)     # rim
    s.frustum((0, 0.4, 0), 1.15, 1.15, 0.12, WATER, segments=16)     # water
    s.frustum((0, 0.5, 0), 0.5, 0.35, 0.3, STONE, segments=12)       # upper bowl's foot
    s.frustum((0, 0.8, 0), 0.15, 0.15, 0.5, STONE, segments=8)       # stem
    s.frustum((0, 1.25, 0), 0.3, 0.6, 0.15, STONE, segments=12)      # upper bowl
    base = kit.node("Fountain", s)
    jet = kit.Shape()
    jet.frustum((0, 0, 0), 0.08, 0.05, 1.1, SPRAY, segments=8)       # the rising jet
    jet.ball((0, 1.1, 0), 0.14, SPRAY, rings=3, segments=8)
    # Water falling evenly all round it: an open bell, the same from every side.
    jet.frustum((0, 0.2, 0), 0.95, 0.12, 0.85, SPRAY, segments=16, cap_color=WATER)
    spray = kit.node("Jet", jet, at=(0, 1.35, 0), parent=base)
    kit.key_scales(spray, [(0, (1, 0.85, 1)), (15, (1.1, 1.1, 1.1)), (30, (1, 0.85, 1))])
    kit.export(os.path.join(out, "fountain.glb"), clip="spray", last_frame=30)


def tree():
    # Crowns round their middle, for the world's foliage to tint; the trunk
    # below is the scene's own.
    kit.clear()
    s = kit.Shape()
    s.ball((0, 0.1, 0), 0.95, WHITE, rings=4, segments=8)
    s.ball((0.55, -0.25, 0.25), 0.6, (0.9, 0.9, 0.9), rings=3, segments=7)
    s.ball((-0.5, -0.15, -0.3), 0.6, (0.9, 0.9, 0.9), rings=3, segments=7)
    kit.node("Tree", s)
    kit.export(os.path.join(out, "tree.glb"))


def pine():
    kit.clear()
    s = kit.Shape()
    for k, (y, r) in enumerate(((-1.3, 1.0), (-0.55, 0.8), (0.15, 0.55))):
        s.frustum((0, y, 0), r, 0.0, 1.2, WHITE, segments=9, phase=0.3 * k)
    kit.node("Pine", s)
    kit.export(os.path.join(out, "pine.glb"))


def bench():
    kit.clear()
    s = kit.Shape()
    for z in (-0.15, 0.0, 0.15):
        s.box((0, 0.45, z), (1.8, 0.06, 0.12), WOOD)                 # seat slats
    for y in (0.72, 0.9):
        s.box((0, y, -0.24), (1.8, 0.12, 0.05), WOOD)                # back slats
    for x in (-0.75, 0.75):
        s.box((x, 0.22, 0), (0.07, 0.45, 0.45), DARK)                # iron ends
        s.box((x, 0.65, -0.26), (0.07, 0.5, 0.05), DARK)
        s.box((x, 0.6, 0.05), (0.07, 0.05, 0.4), DARK)               # arm rests
    kit.node("Bench", s)
    kit.export(os.path.join(out, "bench.glb"))


streetlamp()
busstop()
fountain()
tree()
pine()
bench()
