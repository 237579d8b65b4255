"""The buildings along the far side of the street, three kinds in each world:
a shop (a shop front with its window, awning and sign board), a block of
flats and a taller building; and the kiosk the queue of walkers goes into. Each world has its own walls, roofs and signs:
brick and plaster in the town, flat-roofed adobe in the desert, timber
chalets under snow, dark towers with neon signs. Origin on the ground at the
middle of the front, which faces the street (-z); 6 deep, the kiosk 3. The windows and
signs are single faces on the front, which is all the camera sees of them.
Colours are the models' own: the scene tints them white or a little darker."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import kit  # noqa: E402

DEPTH = 6.0
FLOOR = 2.0
OUT = 0.04  # how far a window or sign stands out of its wall
DOOR = (0.3, 0.2, 0.15)
FRAME = (0.92, 0.92, 0.9)
INK = (0.1, 0.1, 0.12)

WORLDS = {
    "town": dict(walls=[(0.78, 0.42, 0.3), (0.93, 0.86, 0.7), (0.62, 0.66, 0.72)],
                 roof=(0.35, 0.22, 0.2), glass=(0.55, 0.72, 0.88), style="flat",
                 awning=[(0.85, 0.15, 0.15), (0.97, 0.97, 0.95)],
                 signs=[((0.12, 0.3, 0.65), (0.98, 0.9, 0.3)), ((0.1, 0.5, 0.3), FRAME),
                        ((0.75, 0.1, 0.15), FRAME)]),
    "desert": dict(walls=[(0.93, 0.76, 0.52), (0.85, 0.6, 0.42), (0.96, 0.88, 0.72)],
                   roof=(0.7, 0.52, 0.36), glass=(0.3, 0.42, 0.5), style="parapet",
                   awning=[(0.1, 0.55, 0.55), (0.96, 0.9, 0.75)],
                   signs=[((0.1, 0.45, 0.5), (0.98, 0.9, 0.7)), ((0.75, 0.3, 0.1), FRAME),
                          ((0.25, 0.45, 0.2), (0.98, 0.9, 0.7))]),
    "snow": dict(walls=[(0.55, 0.3, 0.22), (0.72, 0.5, 0.32), (0.45, 0.28, 0.3)],
                 roof=(0.96, 0.97, 1.0), glass=(1.0, 0.82, 0.45), style="pitched",
                 awning=[(0.2, 0.35, 0.6), (0.9, 0.92, 0.95)],
                 signs=[((0.15, 0.3, 0.55), FRAME), ((0.65, 0.12, 0.15), (0.98, 0.9, 0.5)),
                        ((0.2, 0.42, 0.32), FRAME)]),
    "neon": dict(walls=[(0.2, 0.18, 0.3), (0.28, 0.2, 0.35), (0.16, 0.2, 0.28)],
                 roof=(0.12, 0.1, 0.18), glass=(0.45, 0.85, 1.0), style="flat",
                 awning=[(1.0, 0.2, 0.7), (0.2, 0.1, 0.3)],
                 signs=[((0.1, 0.05, 0.15), (1.0, 0.25, 0.75)), ((0.1, 0.05, 0.15), (0.3, 0.95, 1.0)),
                        ((0.1, 0.05, 0.15), (1.0, 0.85, 0.2))]),
}


def front(s, x, y, w, h, color, z=0.0):
    """A rectangle on the front, standing `OUT` (plus z) out of the wall."""
    z0 = -OUT - z
    s.face([(x - w / 2, y, z0), (x + w / 2, y, z0), (x + w / 2, y + h, z0), (x - w / 2, y + h, z0)],
           color, (x, y + h / 2, 1.0))


def body(s, width, height, wall, roof, style, depth=DEPTH):
    s.box((0, height / 2, depth / 2), (width, height, depth), wall, top=roof)
    s.box((0, 0.15, depth / 2 - 0.03), (width + 0.06, 0.3, depth + 0.06), kit_shade(wall, 0.7))
    if style == "parapet":
        s.box((0, height + 0.25, 0.15), (width, 0.5, 0.3), wall)              # wall round the roof
        s.box((-width / 2 + 0.15, height + 0.25, depth / 2), (0.3, 0.5, depth), wall)
        s.box((width / 2 - 0.15, height + 0.25, depth / 2), (0.3, 0.5, depth), wall)
        s.frustum((width / 4, height, depth * 0.6), 0.5, 0.5, 0.9, (0.6, 0.62, 0.65))  # water tank
    elif style == "pitched":
        # A ridge along the street, the roof overhanging the walls; snow on it.
        r = height + 1.6
        lo, hi = -0.5, depth + 0.5
        hw = width / 2 + 0.3
        inside = (0, height, depth / 2)
        s.face([(-hw, height, lo), (hw, height, lo), (hw, r, depth / 2), (-hw, r, depth / 2)], roof, inside)
        s.face([(-hw, height, hi), (-hw, r, depth / 2), (hw, r, depth / 2), (hw, height, hi)], roof, inside)
        s.face([(-width / 2, height, 0), (-width / 2, r - 0.1, depth / 2), (-width / 2, height, depth)], wall,
               inside)
        s.face([(width / 2, height, 0), (width / 2, height, depth), (width / 2, r - 0.1, depth / 2)], wall,
               inside)
        s.box((width / 4, r, depth / 2 + 0.6), (0.5, 1.0, 0.5), (0.4, 0.25, 0.2), top=roof)  # chimney
    else:
        s.box((0, height + 0.1, depth / 2), (width + 0.2, 0.2, depth + 0.2), kit_shade(wall, 0.75),
              top=roof)                                                        # cornice and roof


def kit_shade(color, factor):
    return tuple(min(1.0, c * factor) for c in color)


def windows(s, width, floors, first, glass, lit_every=0):
    count = max(2, int(width / 2.4))
    step = width / count
    for floor in range(first, floors):
        y = floor * FLOOR + 0.55
        for k in range(count):
            x = -width / 2 + step * (k + 0.5)
            front(s, x, y - 0.08, 1.15, 1.15, FRAME)
            lit = lit_every and (k + floor) % lit_every == 0
            front(s, x, y, 0.95, 1.0, kit_shade(glass, 1.25) if lit else glass, z=0.01)
            s.box((x, y - 0.1, -0.1), (1.25, 0.1, 0.2), FRAME)                 # sill


def sign(s, x, y, w, colors, letters, h=0.8):
    """A sign board with a row of blocky letters, as a passer-by reads a
    shop's name at a glance without making it out."""
    board, ink = colors
    s.box((x, y + h / 2, -0.08), (w, h, 0.16), board)
    left = x - w / 2 + 0.35
    room = w - 0.7
    widths = [0.3 + 0.12 * ((k * 7) % 3) for k in range(letters)]
    gap = (room - sum(widths)) / max(1, letters - 1)
    for k, lw in enumerate(widths):
        front(s, left + lw / 2, y + h / 4, lw, h / 2 if k % 4 else h * 0.6, ink, z=0.17)
        left += lw + gap


def awning(s, x, y, w, stripes, colors):
    step = w / stripes
    for k in range(stripes):
        x0 = x - w / 2 + step * k
        under = (x0 + step / 2, y - 0.15, -0.05)  # between the awning and the wall
        s.face([(x0, y, -1.2), (x0 + step, y, -1.2), (x0 + step, y + 0.7, -0.05), (x0, y + 0.7, -0.05)],
               colors[k % 2], under)
        s.face([(x0, y - 0.3, -1.2), (x0 + step, y - 0.3, -1.2), (x0 + step, y, -1.2), (x0, y, -1.2)],
               colors[k % 2], under)


def door(s, x, w=1.1):
    front(s, x, 0.3, w + 0.2, 2.0, FRAME)
    front(s, x, 0.3, w, 1.9, DOOR, z=0.01)


def shop(w, name):
    width, floors = 10.0, 3
    kit.clear()
    s = kit.Shape()
    body(s, width, floors * FLOOR, w["walls"][0], w["roof"], w["style"])
    front(s, -1.0, 0.4, 6.0, 1.5, FRAME)                                      # the shop window
    front(s, -1.0, 0.5, 5.8, 1.3, w["glass"], z=0.01)
    door(s, 3.2)
    awning(s, -1.0, 1.95, 6.4, 8, w["awning"])
    sign(s, 0.0, 2.75, 8.0, w["signs"][0], 7)
    windows(s, width, floors, 2, w["glass"], lit_every=4)
    kit.node("Building", s)
    kit.export(os.path.join(OUT_DIR, name + ".glb"))


def flats(w, name):
    width, floors = 12.0, 3
    kit.clear()
    s = kit.Shape()
    body(s, width, floors * FLOOR, w["walls"][1], w["roof"], w["style"])
    door(s, 0.0, 1.3)
    s.box((0.0, 2.35, -0.5), (2.2, 0.12, 1.0), kit_shade(w["walls"][1], 0.6))  # canopy over it
    windows(s, width, floors, 1, w["glass"], lit_every=3)
    for x in (-4.0, 4.0):                                                      # ground-floor windows
        front(s, x, 0.3, 2.4, 1.3, FRAME)
        front(s, x, 0.4, 2.2, 1.1, w["glass"], z=0.01)
    sign(s, -4.0, 1.72, 2.6, w["signs"][1], 3, h=0.6)                          # a corner shop's
    kit.node("Building", s)
    kit.export(os.path.join(OUT_DIR, name + ".glb"))


def tall(w, name):
    width, floors = 9.0, 5
    kit.clear()
    s = kit.Shape()
    body(s, width, floors * FLOOR, w["walls"][2], w["roof"], w["style"])
    front(s, 0.0, 0.3, 4.0, 1.9, FRAME)                                       # a glass entrance
    front(s, 0.0, 0.3, 3.8, 1.8, w["glass"], z=0.01)
    windows(s, width, floors, 2, w["glass"], lit_every=2)
    sign(s, 0.0, 2.6, 6.0, w["signs"][2], 5)
    # A sign standing out sideways at the corner, seen from along the street.
    board, ink = w["signs"][2]
    s.box((width / 2 - 0.4, 5.5, -0.6), (0.15, 3.0, 1.0), board)
    s.box((width / 2 - 0.4, 5.5, -0.6), (0.17, 2.6, 0.6), ink)
    kit.node("Building", s)
    kit.export(os.path.join(OUT_DIR, name + ".glb"))


def kiosk(w, name):
    width, height, depth = 5.0, 3.0, 3.0
    kit.clear()
    s = kit.Shape()
    body(s, width, height, w["walls"][1], w["roof"], w["style"], depth)
    door(s, 0.0, 1.0)
    for x in (-1.7, 1.7):                                                      # its counters' windows
        front(s, x, 0.7, 1.2, 1.2, FRAME)
        front(s, x, 0.8, 1.0, 1.0, w["glass"], z=0.01)
    awning(s, 0.0, 2.05, 5.2, 6, w["awning"])
    sign(s, 0.0, 2.85, 4.2, w["signs"][0], 4, h=0.6)                          # over its roof's edge
    kit.node("Building", s)
    kit.export(os.path.join(OUT_DIR, name + ".glb"))


OUT_DIR = kit.out_dir()
for world, palette in WORLDS.items():
    shop(palette, world + "_shop")
    flats(palette, world + "_flats")
    tall(palette, world + "_tall")
    kiosk(palette, world + "_kiosk")
