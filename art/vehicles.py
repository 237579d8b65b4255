"""Three cars (a hatchback, a saloon, a van) and a city bus, facing +x,
origin DROP above the middle of the ground under them. Bodies are white where the
world's paint tints them; glass, tyres, lights and trim keep their colours.
Clip "roll" turns every wheel once round."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import kit  # noqa: E402

PAINT = (1.0, 1.0, 1.0)
GLASS = (0.22, 0.3, 0.4)
TYRE = (0.1, 0.1, 0.1)
HUB = (0.75, 0.75, 0.78)
LAMP = (1.0, 0.95, 0.7)
TAIL = (0.8, 0.1, 0.1)
TRIM = (0.25, 0.25, 0.28)
FRAMES = 30  # 1 s
DROP = 0.4  # the wheels' bottoms below the origin


def wheel_shape(radius, width):
    s = kit.Shape()
    s.frustum((0, 0, -width / 2), radius, radius, width, TYRE, segments=10, axis="z",
              cap_color=TYRE)
    s.frustum((0, 0, -width / 2 - 0.01), radius * 0.55, radius * 0.55, width + 0.02, HUB,
              segments=6, axis="z")
    return s


def add_wheels(root, xs, radius, half_width, width):
    first = None
    for i, x in enumerate(xs):
        for side, z in (("L", -half_width), ("R", half_width)):
            w = kit.node("Wheel%d%s" % (i, side), None if first else wheel_shape(radius, width),
                         at=(x, radius - DROP, z), parent=root, like=first)
            first = first or w
            kit.key_turns(w, "z", [(k * FRAMES / 4, -90 * k) for k in range(5)])


def car(name, length, height, cabin, cabin_x, cabin_len, width=0.9):
    kit.clear()
    s = kit.Shape()
    floor = 0.18 - DROP
    s.box((0, floor + height / 2, 0), (length, height, width), PAINT)
    s.box((cabin_x, floor + height + cabin / 2, 0), (cabin_len, cabin, width * 0.86), GLASS)
    s.box((cabin_x, floor + height + cabin + 0.03, 0), (cabin_len * 0.92, 0.06, width * 0.88), PAINT)
    for z in (-width * 0.3, width * 0.3):
        s.box((length / 2 + 0.01, floor + height * 0.65, z), (0.03, 0.09, 0.16), LAMP)
        s.box((-length / 2 - 0.01, floor + height * 0.65, z), (0.03, 0.09, 0.16), TAIL)
    s.box((0, floor + 0.05, 0), (length + 0.04, 0.08, width + 0.02), TRIM)  # bumpers and sills
    root = kit.node(name, s)
    add_wheels(root, (length * 0.32, -length * 0.32), 0.2, width / 2, 0.16)
    kit.export(os.path.join(kit.out_dir(), name + ".glb"), clip="roll", last_frame=FRAMES)


def bus():
    kit.clear()
    length, width, height, floor = 4.6, 1.5, 1.55, 0.3 - DROP
    s = kit.Shape()
    s.box((0, floor + height / 2, 0), (length, height, width), PAINT)
    s.box((-0.15, floor + height * 0.66, 0), (length - 0.9, height * 0.36, width + 0.02), GLASS)
    s.box((length / 2 + 0.01, floor + height * 0.6, 0), (0.03, height * 0.55, width * 0.9), GLASS)
    s.box((length / 2 + 0.02, floor + height - 0.13, 0), (0.03, 0.16, width * 0.7), (0.1, 0.1, 0.1))
    s.box((length / 2 + 0.035, floor + height - 0.13, 0), (0.01, 0.08, width * 0.5), (1.0, 0.6, 0.1))
    s.box((length / 2 - 0.7, floor + height * 0.42, width / 2 + 0.01), (0.6, height * 0.8, 0.02), GLASS)
    s.box((length / 2 - 0.7, floor + height * 0.42, -width / 2 - 0.01), (0.6, height * 0.8, 0.02), GLASS)
    s.box((0, floor + height + 0.05, 0), (length - 0.3, 0.1, width - 0.3), TRIM)
    for z in (-width * 0.35, width * 0.35):
        s.box((length / 2 + 0.01, floor + 0.25, z), (0.03, 0.12, 0.2), LAMP)
        s.box((-length / 2 - 0.01, floor + 0.25, z), (0.03, 0.12, 0.2), TAIL)
    s.box((0, floor + 0.06, 0), (length + 0.04, 0.12, width + 0.02), TRIM)
    root = kit.node("Bus", s)
    add_wheels(root, (length * 0.3, -length * 0.3), 0.3, width / 2, 0.22)
    kit.export(os.path.join(kit.out_dir(), "bus.glb"), clip="roll", last_frame=FRAMES)


car("hatchback", 1.5, 0.36, 0.36, -0.2, 0.85)
car("saloon", 1.65, 0.34, 0.32, -0.05, 0.85)
car("van", 1.7, 0.62, 0.28, 0.45, 0.55, width=0.95)
bus()
