"""The hint hand: a white-gloved hand pointing down with its index finger,
its fingertip at the origin and the hand rising up and to the right of it,
a dark cuff at the wrist. Seen flat by the interface's camera (from -z)."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import kit  # noqa: E402

GLOVE = (0.98, 0.98, 0.96)
SHADE = (0.78, 0.78, 0.8)
CUFF = (0.2, 0.35, 0.75)

kit.clear()
s = kit.Shape()
s.box((0.0, 0.28, 0), (0.16, 0.56, 0.16), GLOVE)               # index finger, pointing down
s.ball((0.0, 0.02, 0), 0.08, GLOVE, rings=3, segments=8)        # its rounded tip
s.box((0.2, 0.72, 0), (0.56, 0.44, 0.26), GLOVE)                # palm and back of the hand
for k in range(3):                                              # the other fingers, curled
    s.box((0.2 + 0.14 * k, 0.46, -0.02), (0.13, 0.16, 0.22), SHADE)
s.box((-0.12, 0.72, -0.02), (0.14, 0.3, 0.16), SHADE)          # thumb along the side
s.box((0.26, 1.04, 0), (0.62, 0.2, 0.3), CUFF)                 # cuff
kit.node("Hand", s)
kit.export(os.path.join(kit.out_dir(), "hand.glb"))
