"""The sweeper: a worker in hi-vis orange overalls with reflective bands and
a cap, pushing a wide broom ahead (towards +x). Its clip "sweep" pushes the
broom out and draws it back while the body leans into each push.
Origin at the feet; about 1.8 units tall."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import kit  # noqa: E402

ORANGE = (1.0, 0.42, 0.05)
BAND = (0.95, 0.95, 0.3)
SKIN = (0.93, 0.72, 0.55)
NAVY = (0.12, 0.14, 0.22)
BOOT = (0.15, 0.1, 0.08)
CAP = (1.0, 0.8, 0.1)
WOOD = (0.6, 0.4, 0.2)
BRISTLE = (0.85, 0.68, 0.3)
HEAD = (0.3, 0.2, 0.12)

kit.clear()
legs = kit.Shape()
for z in (-0.13, 0.13):
    legs.box((0, 0.4, z), (0.22, 0.8, 0.2), ORANGE)
    legs.box((0, 0.3, z), (0.23, 0.07, 0.21), BAND)           # reflective band round the shin
    legs.box((0.04, 0.05, z), (0.32, 0.1, 0.22), BOOT)
root = kit.node("Sweeper", legs)

body = kit.Shape()
body.box((0, 0.3, 0), (0.4, 0.6, 0.5), ORANGE)                # torso, from the hips up
body.box((0, 0.2, 0), (0.41, 0.07, 0.51), BAND)               # two reflective bands
body.box((0, 0.38, 0), (0.41, 0.07, 0.51), BAND)
body.box((0, 0.68, 0), (0.14, 0.1, 0.14), SKIN)               # neck
body.ball((0.02, 0.86, 0), 0.17, SKIN, rings=4, segments=8)   # head
body.frustum((0.0, 0.93, 0), 0.19, 0.17, 0.1, CAP, segments=8)  # cap
body.box((0.16, 0.95, 0), (0.18, 0.03, 0.28), CAP)            # its peak, forwards
torso = kit.node("Body", body, at=(0, 0.8, 0), parent=root)

# The arms and broom turn together about the shoulders: both hands on the
# handle, which runs down and forwards to the broom's head on the ground.
arms = kit.Shape()
hands = (0.42, -0.32)
for z in (-0.27, 0.27):
    arms.beam((0.0, 0.0, z), (hands[0] - 0.04, hands[1], z * 0.35), 0.13, ORANGE)
    arms.box((hands[0], hands[1], z * 0.3), (0.11, 0.11, 0.11), SKIN)
arms.beam((hands[0] - 0.25, hands[1] + 0.3, 0), (1.0, -1.15, 0), 0.06, WOOD)
broom = kit.node("Broom", arms, at=(0, 0.55, 0), parent=torso)
head = kit.Shape()
# A stiff yard broom: a dark block with a fan of straw bristles spreading
# down to the road, wider along the push than across it, so that the camera
# sees a broom's head from the side instead of a post standing in the road.
head.box((0, 0.02, 0), (0.34, 0.08, 0.22), HEAD)
head.frustum((0, -0.13, 0), 0.26, 0.16, 0.13, BRISTLE, segments=4, phase=0.785)
brush = kit.node("BroomHead", head, at=(1.02, -1.2, 0), parent=broom)

# Dust kicked up where the broom's head lands at the end of each push.
dust = kit.Shape()
for x, y, z, r in ((0, 0.1, 0, 0.16), (0.15, 0.18, 0.25, 0.12), (0.1, 0.14, -0.3, 0.13),
                   (0.25, 0.08, 0.05, 0.1)):
    dust.ball((x, y, z), r, (0.85, 0.8, 0.7), rings=3, segments=6)
puff = kit.node("Dust", dust, at=(1.25, 0.0, 0), parent=root)

frames = 24  # 0.8 s at 30 frames a second
kit.key_scales(puff, [(0, (0.2, 0.2, 0.2)), (frames // 2, (0.3, 0.3, 0.3)),
                      (frames * 2 // 3, (1.1, 1.1, 1.1)), (frames, (0.2, 0.2, 0.2))])
kit.key_turns(broom, "z", [(0, 12), (frames // 2, -14), (frames, 12)])
kit.key_turns(torso, "z", [(0, -6), (frames // 2, 4), (frames, -6)])
kit.key_turns(brush, "z", [(0, -12), (frames // 2, 14), (frames, -12)])
kit.export(os.path.join(kit.out_dir(), "sweeper.glb"), clip="sweep", last_frame=frames)
