"""The hint hand: a white cartoon glove pointing down with its index finger,
its fingertip at the origin and the hand rising up and to the right of it,
a blue cuff at the wrist, all of it ringed by a dark outline so that it
reads on any ground. Seen flat by the interface's camera (from -z)."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import kit  # noqa: E402

GLOVE = (0.99, 0.99, 0.97)
CREASE = (0.86, 0.86, 0.88)
CUFF = (0.2, 0.4, 0.85)
INK = (0.08, 0.08, 0.12)
OUTLINE = 0.035  # how far the outline shows round each part
BEHIND = 0.12    # how far behind the parts it lies


def part(s, kind, color, *args, **kw):
    """A part and its outline: the same shape a little larger, dark, behind."""
    at = args[0]
    back = (at[0], at[1], at[2] + BEHIND)
    if kind == "ball":
        r = args[1]
        s.ball(back, r + OUTLINE, INK, rings=5, segments=10, squash=kw.get("squash", (1, 1, 1)))
        s.ball(at, r, color, rings=5, segments=10, squash=kw.get("squash", (1, 1, 1)))
    else:
        r0, r1, h = args[1:4]
        lifted = (back[0], back[1] - OUTLINE, back[2])
        s.frustum(lifted, r0 + OUTLINE, r1 + OUTLINE, h + 2 * OUTLINE, INK, segments=12)
        s.frustum(at, r0, r1, h, color, segments=12)


kit.clear()
s = kit.Shape()
part(s, "ball", GLOVE, (0.0, 0.07, 0), 0.085)                        # the fingertip
part(s, "tube", GLOVE, (0.0, 0.07, 0), 0.085, 0.095, 0.45)           # the index finger
part(s, "ball", GLOVE, (0.2, 0.7, 0), 0.3, squash=(1.0, 0.8, 0.6))    # palm and back of the hand
for k in range(3):                                                    # the other fingers, curled
    part(s, "ball", CREASE if k % 2 else GLOVE, (0.17 + 0.13 * k, 0.47, -0.1), 0.085,
         squash=(0.85, 1.0, 0.8))
part(s, "ball", GLOVE, (-0.1, 0.7, -0.05), 0.08, squash=(0.9, 1.9, 0.8))  # thumb along the side
part(s, "tube", CUFF, (0.28, 0.92, 0), 0.25, 0.27, 0.2)               # the cuff
kit.node("Hand", s)
kit.export(os.path.join(kit.out_dir(), "hand.glb"))
