"""The sweeping machine the crew drives at high tool levels: a compact road
sweeper in hi-vis orange facing +x, its driver in the glazed cab at the
front, the hopper behind, a beacon on the roof and two round brushes under
the front corners. Its clip "sweep" turns the brushes once round and raises
dust at them. Origin on the ground under its middle; about 2 units tall."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import kit  # noqa: E402

ORANGE = (1.0, 0.45, 0.05)
BAND = (0.95, 0.95, 0.3)
WHITE = (1.0, 1.0, 1.0)
GLASS = (0.35, 0.5, 0.62)
TYRE = (0.1, 0.1, 0.1)
HUB = (0.7, 0.7, 0.72)
DARK = (0.2, 0.2, 0.22)
SKIN = (0.93, 0.72, 0.55)
CAP = (1.0, 0.8, 0.1)
BEACON = (1.0, 0.6, 0.0)
BRISTLE = (0.85, 0.68, 0.3)
FRAMES = 24  # 0.8 s, as the sweeper's sweep

kit.clear()
s = kit.Shape()
s.box((0.0, 0.55, 0), (2.6, 0.5, 1.3), ORANGE)                      # chassis
s.box((0.0, 0.62, 0), (2.62, 0.1, 1.32), BAND)                      # reflective band round it
s.box((-0.55, 1.25, 0), (1.4, 0.9, 1.2), ORANGE)                    # hopper
s.box((-0.55, 1.25, 0), (1.42, 0.08, 1.22), BAND)
s.box((0.75, 1.3, 0), (0.95, 1.0, 1.2), GLASS)                      # glazed cab
s.box((0.75, 1.84, 0), (1.05, 0.1, 1.3), ORANGE, top=WHITE)         # its roof
for x in (0.3, 1.2):                                                # the cab's pillars
    for z in (-0.58, 0.58):
        s.box((x, 1.3, z), (0.08, 1.0, 0.08), ORANGE)
s.ball((0.7, 1.35, 0), 0.17, SKIN, rings=4, segments=8)             # the driver
s.frustum((0.7, 1.44, 0), 0.18, 0.16, 0.09, CAP, segments=8)
s.box((0.7, 1.05, 0), (0.35, 0.4, 0.45), ORANGE)
s.frustum((0.75, 1.89, 0), 0.1, 0.08, 0.16, BEACON, segments=8)    # beacon
for x in (-0.8, 0.8):                                               # wheels
    for z in (-0.62, 0.62):
        s.frustum((x, 0.3, z - 0.1), 0.3, 0.3, 0.2, TYRE, segments=10, axis="z")
        s.frustum((x, 0.3, z - 0.11 if z < 0 else z + 0.09), 0.16, 0.16, 0.02, HUB, segments=6,
                  axis="z")
for z in (-0.45, 0.45):                                             # the brushes' arms
    s.box((1.4, 0.3, z), (0.35, 0.08, 0.08), DARK)
root = kit.node("Machine", s)

# A round brush under each front corner, spokes showing it turn.
brush = kit.Shape()
brush.frustum((0, 0, 0), 0.38, 0.34, 0.1, BRISTLE, segments=12)
brush.box((0, 0.11, 0), (0.68, 0.03, 0.07), DARK)
brush.box((0, 0.11, 0), (0.07, 0.03, 0.68), DARK)
left = kit.node("BrushL", brush, at=(1.55, 0.02, -0.6), parent=root)
right = kit.node("BrushR", None, at=(1.55, 0.02, 0.6), parent=root, like=left)

dust = kit.Shape()
for x, y, z, r in ((0, 0.1, 0, 0.18), (0.15, 0.2, 0.3, 0.13), (0.1, 0.15, -0.3, 0.14),
                   (0.3, 0.08, 0.05, 0.11)):
    dust.ball((x, y, z), r, (0.85, 0.8, 0.7), rings=3, segments=6)
puff = kit.node("Dust", dust, at=(1.9, 0.0, 0), parent=root)

kit.key_turns(left, "y", [(k * FRAMES / 4, 90 * k) for k in range(5)])
kit.key_turns(right, "y", [(k * FRAMES / 4, -90 * k) for k in range(5)])
kit.key_scales(puff, [(0, (0.5, 0.5, 0.5)), (FRAMES // 2, (1.1, 1.1, 1.1)), (FRAMES, (0.5, 0.5, 0.5))])
kit.export(os.path.join(kit.out_dir(), "machine.glb"), clip="sweep", last_frame=FRAMES)
