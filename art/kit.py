"""Shared pieces of the model scripts: low-poly solids with a flat colour per
face, grouped into named nodes, keyframed, and exported as glTF binary.

Every script takes game coordinates: x along the street, y up, z across it
towards the viewer. Blender's z-up axes and the exporter's y-up conversion
are handled here, so a node placed at (x, y, z) lands there in the game.
"""
import math
import sys

import bpy

FPS = 30


def out_dir():
    """The folder after `--` on Blender's command line."""
    args = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    if not args:
        raise SystemExit("usage: blender -b -P art/<model>.py -- <output folder>")
    return args[0]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def to_blender(p):
    x, y, z = p
    return (x, -z, y)


def clear():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    bpy.context.scene.render.fps = FPS


class Shape:
    """Triangles and quads in game coordinates, each face with its colour."""

    def __init__(self):
        self.verts = []
        self.faces = []
        self.colors = []

    def face(self, points, color, inside=None):
        """A face; wound to face away from `inside` (a point within the solid
        it bounds) when given, so that the renderer can skip faces turned
        away from the camera."""
        if inside is not None:
            n = [0.0, 0.0, 0.0]  # Newell's normal of the polygon
            for k, a in enumerate(points):
                b = points[(k + 1) % len(points)]
                n[0] += (a[1] - b[1]) * (a[2] + b[2])
                n[1] += (a[2] - b[2]) * (a[0] + b[0])
                n[2] += (a[0] - b[0]) * (a[1] + b[1])
            mid = [sum(p[i] for p in points) / len(points) for i in range(3)]
            if sum(n[i] * (mid[i] - inside[i]) for i in range(3)) < 0:
                points = list(reversed(points))
        first = len(self.verts)
        self.verts.extend(points)
        self.faces.append(list(range(first, first + len(points))))
        self.colors.append(color)

    def box(self, center, size, color, top=None, bottom=None):
        """An axis-aligned box; `top`, `bottom` colour those faces if given."""
        cx, cy, cz = center
        hx, hy, hz = size[0] / 2, size[1] / 2, size[2] / 2
        c = [(cx + sx * hx, cy + sy * hy, cz + sz * hz)
             for sx in (-1, 1) for sy in (-1, 1) for sz in (-1, 1)]
        # corner index: sx*4 + sy*2 + sz with 0 for -1 and 1 for +1
        def q(a, b, d, e, col):
            self.face([c[a], c[b], c[d], c[e]], col, center)
        q(0, 1, 3, 2, color)                  # -x
        q(4, 6, 7, 5, color)                  # +x
        q(0, 4, 5, 1, bottom or color)        # -y
        q(2, 3, 7, 6, top or color)           # +y
        q(0, 2, 6, 4, color)                  # -z
        q(1, 5, 7, 3, color)                  # +z

    def beam(self, start, end, thickness, color):
        """A square bar from `start` to `end` (a broom's handle, an arm)."""
        d = [e - s for s, e in zip(start, end)]
        length = math.sqrt(sum(c * c for c in d))
        d = [c / length for c in d]
        helper = (0, 0, 1) if abs(d[2]) < 0.9 else (1, 0, 0)
        u = cross(d, helper)
        u = [c / math.sqrt(sum(k * k for k in u)) for c in u]
        v = cross(d, u)
        h = thickness / 2
        def corner(at, su, sv):
            return tuple(at[i] + h * (su * u[i] + sv * v[i]) for i in range(3))
        ring = ((-1, -1), (1, -1), (1, 1), (-1, 1))
        lo = [corner(start, *s) for s in ring]
        hi = [corner(end, *s) for s in ring]
        middle = [(s + e) / 2 for s, e in zip(start, end)]
        for k in range(4):
            n = (k + 1) % 4
            self.face([lo[k], lo[n], hi[n], hi[k]], color, middle)
        self.face(list(reversed(lo)), color, middle)
        self.face(hi, color, middle)

    def ring_points(self, center, radius, segments, axis, phase=0.0):
        cx, cy, cz = center
        pts = []
        for k in range(segments):
            a = phase + 2 * math.pi * k / segments
            u, v = math.cos(a) * radius, math.sin(a) * radius
            if axis == "y":
                pts.append((cx + u, cy, cz + v))
            elif axis == "x":
                pts.append((cx, cy + u, cz + v))
            else:
                pts.append((cx + u, cy + v, cz))
        return pts

    def frustum(self, bottom_center, r_bottom, r_top, height, color, segments=8,
                axis="y", cap_color=None, phase=0.0):
        """A cylinder or cone (r_top 0) along `axis`, capped at both ends."""
        bx, by, bz = bottom_center
        top_center = {"y": (bx, by + height, bz), "x": (bx + height, by, bz),
                      "z": (bx, by, bz + height)}[axis]
        lo = self.ring_points(bottom_center, r_bottom, segments, axis, phase)
        hi = self.ring_points(top_center, max(r_top, 1e-4), segments, axis, phase)
        middle = [(b + t) / 2 for b, t in zip(bottom_center, top_center)]
        for k in range(segments):
            n = (k + 1) % segments
            self.face([lo[k], hi[k], hi[n], lo[n]], color, middle)
        self.face(list(reversed(lo)), cap_color or color, middle)
        if r_top > 0:
            self.face(hi, cap_color or color, middle)

    def ball(self, center, radius, color, rings=4, segments=8, squash=(1, 1, 1)):
        cx, cy, cz = center
        def p(i, k):
            polar = math.pi * i / rings
            a = 2 * math.pi * k / segments
            return (cx + radius * squash[0] * math.sin(polar) * math.cos(a),
                    cy + radius * squash[1] * math.cos(polar),
                    cz + radius * squash[2] * math.sin(polar) * math.sin(a))
        for i in range(rings):
            for k in range(segments):
                a, b = p(i, k), p(i, k + 1)
                c, d = p(i + 1, k + 1), p(i + 1, k)
                if i == 0:
                    self.face([a, d, c], color, center)
                elif i == rings - 1:
                    self.face([a, d, b], color, center)
                else:
                    self.face([a, d, c, b], color, center)


def node(name, shape=None, at=(0, 0, 0), parent=None, smooth=False, like=None):
    """An object named `name` at `at` (in its parent's space) showing `shape`,
    or the very mesh of the node `like` (one mesh drawn many times)."""
    obj_data = like.data if like is not None else None
    if shape is not None:
        mesh = bpy.data.meshes.new(name)
        mesh.from_pydata([to_blender(v) for v in shape.verts], [], shape.faces)
        mesh.update()
        layer = mesh.vertex_colors.new(name="Col")
        for poly, color in zip(mesh.polygons, shape.colors):
            poly.use_smooth = smooth
            for li in poly.loop_indices:
                layer.data[li].color = (*color, 1.0)
        obj_data = mesh
    obj = bpy.data.objects.new(name, obj_data)
    bpy.context.scene.collection.objects.link(obj)
    obj.location = to_blender(at)
    obj.rotation_mode = "QUATERNION"
    if parent is not None:
        obj.parent = parent
    return obj


def turn(axis, degrees):
    """A quaternion (w, x, y, z) in Blender's axes for a turn about a game axis."""
    from mathutils import Quaternion, Vector
    game = {"x": (1, 0, 0), "y": (0, 1, 0), "z": (0, 0, 1)}[axis]
    return Quaternion(Vector(to_blender(game)), math.radians(degrees))


def key_turns(obj, axis, frames_degrees):
    """Rotation keys: (frame, degrees about the game axis) pairs."""
    for frame, degrees in frames_degrees:
        obj.rotation_quaternion = turn(axis, degrees)
        obj.keyframe_insert("rotation_quaternion", frame=frame)
    linear(obj)


def key_moves(obj, frames_points):
    for frame, point in frames_points:
        obj.location = to_blender(point)
        obj.keyframe_insert("location", frame=frame)
    linear(obj)


def key_scales(obj, frames_scales):
    for frame, s in frames_scales:
        obj.scale = (s[0], s[2], s[1])
        obj.keyframe_insert("scale", frame=frame)
    linear(obj)


def linear(obj):
    for curve in obj.animation_data.action.fcurves:
        for point in curve.keyframe_points:
            point.interpolation = "LINEAR"


def export(path, clip=None, last_frame=None):
    """Writes the scene to `path` (.glb); its keyframes make one clip `clip`."""
    scene = bpy.context.scene
    if last_frame is not None:
        scene.frame_start = 0
        scene.frame_end = last_frame
    bpy.ops.export_scene.gltf(
        filepath=path,
        export_format="GLB",
        export_colors=True,
        export_materials="NONE",
        export_normals=True,
        export_texcoords=False,
        export_yup=True,
        export_animations=clip is not None,
        export_force_sampling=False,
        export_nla_strips=False,
        export_nla_strips_merged_animation_name=clip or "Animation",
        export_frame_range=True,
    )
