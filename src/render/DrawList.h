#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace render {

// Window pixels: x to the right and y down from the top-left corner.
using WindowPoint = glm::vec2;

// The shapes the renderer keeps one mesh of each. A new shape is a new
// name here and its vertices in MeshShapes.cpp. The meshes of models
// (ModelLibrary) are numbered on from Count.
enum class MeshShape : std::uint16_t {
  Box,       // the unit cube round the origin
  Sphere,    // the ball of diameter 1 round the origin
  Quad,      // the unit square round the origin in the x-y plane, facing -z
  Cylinder,  // diameter 1 and height 1 round the origin, along y
  Cone,      // a cylinder's base narrowing to a point at its top
  Count,
};

// The mesh a model's `index`th mesh is drawn with.
constexpr MeshShape ModelMesh(std::size_t index) {
  return static_cast<MeshShape>(static_cast<std::size_t>(MeshShape::Count) + index);
}
// What a batch of models' meshes draws: all of them at once, their vertices
// placed and tinted on the CPU into one stream. Models are many small
// meshes of a few copies each, which would otherwise take a call apiece.
inline constexpr MeshShape kModelMeshes = static_cast<MeshShape>(0xFFFF);
constexpr MeshShape BatchMeshOf(MeshShape mesh) {
  return mesh >= ModelMesh(0) ? kModelMeshes : mesh;
}

// How a record's pixels are worked out.
enum class Material : std::uint8_t {
  Lit,     // a mesh shaded by the sun and the sky, casting and taking shadows
  Sprite,  // a flat square (see SpriteKind) with anti-aliased edges, unlit
};

// What a Sprite record shows on its unit square (x and y from -0.5 to 0.5).
enum class SpriteKind : std::uint8_t {
  RoundedRect,  // params: width, height, corner radius, soft edge (0: crisp) in the same units;
                // fill below
  Disc,         // the circle touching the square's edges
  Band,         // a line's piece: params.x its length over its width
  Glyph,        // params: the glyph's rectangle in the atlas, in texels
};

// In the order they draw.
enum class Pass : std::uint8_t {
  Opaque,      // a camera's solid meshes, front to back, after its shadow map
  SeeThrough,  // a camera's particles, lines, texts and see-through meshes, back to front
  OverWorld,   // a camera's texts that nothing in its world hides, back to front
  Interface,   // the canvases' elements in canvas order
  Overlay,     // the ad overlay over everything
};

// How a view's picture of the world is made: through a camera (with depth
// and a shadow map), or flat in drawing order (a canvas, the ad overlay).
struct View {
  glm::mat4 viewProjection{1.0f};
  glm::vec3 eye{0.0f};  // the camera's position, or its forward axis reversed when orthographic
  glm::vec3 forward{0.0f, 0.0f, 1.0f};
  bool world = false;  // clears the depth and has a shadow map
};

// Which part of an image a fill shows, for the sprite's shader.
enum class FillShape : std::uint8_t { Whole, Horizontal, Vertical, Radial };

// One thing to draw: plain numbers, no GL, so a frame can be checked without a context.
struct DrawRecord {
  glm::mat4 model{1.0f};  // the mesh's unit space into the view's world
  glm::vec4 color{1.0f};  // straight from the scene (sRGB, alpha not premultiplied)
  glm::vec4 params{0.0f};
  float fill = 1.0f;           // how much of a RoundedRect shows (FillShape)
  float depth = 0.0f;          // distance in front of the view's camera
  std::uint32_t sequence = 0;  // the order it was gathered in
  std::int32_t sortOrder = 0;
  std::uint16_t view = 0;
  MeshShape mesh = MeshShape::Quad;
  Material material = Material::Lit;
  SpriteKind sprite = SpriteKind::RoundedRect;
  FillShape fillShape = FillShape::Whole;
  Pass pass = Pass::Opaque;
  // A solid mesh that the shadow map holds; the largest ones (the ground)
  // only take shadows, which keeps the map small and sharp.
  bool castsShadow = false;
};

// The sky behind the first camera's world, from the horizon up (colours in
// sRGB), and the haze that fades the solids into the horizon's colour
// between two distances in front of a camera (no haze unless end > start).
struct SkyShade {
  glm::vec4 top{0.0f};
  glm::vec4 horizon{0.0f};
  float fogStart = 0.0f;
  float fogEnd = 0.0f;
  glm::vec4 light{1.0f};  // what the sun and sky light the world's solids with, in sRGB
};

// A point light in the cameras' world (colour in sRGB, times its intensity).
struct LightRecord {
  glm::vec3 position{0.0f};
  float range = 0.0f;
  glm::vec3 color{0.0f};
};

// A frame's views and everything drawn in them.
struct DrawList {
  std::vector<View> views;
  std::vector<DrawRecord> records;
  std::optional<SkyShade> sky;      // none: a flat background
  std::vector<LightRecord> lights;  // at most kMaxLights

  static constexpr std::size_t kMaxLights = 8;

  void Clear() {
    views.clear();
    records.clear();
    sky.reset();
    lights.clear();
  }
  DrawRecord& Add(DrawRecord record) {
    record.sequence = static_cast<std::uint32_t>(records.size());
    return records.emplace_back(record);
  }
};

}  // namespace render
