/*
 * Builds the records for flat squares: each function takes its own copy of the base record, sets
 * the material, mesh, kind and colour, and stretches a unit square through the model matrix.
 * Centred text goes through AddCentered, which asks for a layout at a rendered size, finds its top
 * left corner and passes it to AddTextBlock for one record per glyph. The two public versions
 * differ only in whether the layout is made afresh or comes from the cache.
 */
#include "render/SpriteRecords.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace render {

namespace {
// Texts smaller than this cannot be read, so they are left out.
constexpr float kSmallestPixels = 3.0f;
}  // namespace

glm::mat4 Placement(const glm::vec3& center, const glm::vec3& across, const glm::vec3& upward) {
  const glm::vec3 normal = glm::cross(across, upward);
  // Sides that are parallel or of zero length have no normal; z then stands in, since dividing by
  // zero would put NaN into the matrix.
  const float length = glm::length(normal);
  return glm::mat4(glm::vec4(across, 0.0f), glm::vec4(upward, 0.0f),
                   glm::vec4(length > 0.0f ? normal / length : glm::vec3(0, 0, 1), 0.0f),
                   glm::vec4(center, 1.0f));
}

DrawRecord RoundedRect(DrawRecord base, const glm::mat4& toWorld, glm::vec2 center, glm::vec2 size,
                       float radius, const platform::Color& color) {
  // Scaling is applied to the square first and the move after it, so `center` is in toWorld's
  // units and not multiplied by `size`.
  base.model = glm::scale(glm::translate(toWorld, glm::vec3(center, 0.0f)), glm::vec3(size, 1.0f));
  base.material = Material::Sprite;
  base.mesh = MeshShape::Quad;
  base.sprite = SpriteKind::RoundedRect;
  // The size is repeated here because the shader needs it to keep corners round on a stretched
  // square. The last number is the soft edge, and 0 means none.
  base.params = glm::vec4(size, radius, 0.0f);
  base.color = color;
  return base;
}

DrawRecord Disc(DrawRecord base, const glm::vec3& center, float diameter, const glm::vec3& right,
                const glm::vec3& up, const platform::Color& color) {
  base.model = Placement(center, right * diameter, up * diameter);
  base.material = Material::Sprite;
  base.mesh = MeshShape::Quad;
  base.sprite = SpriteKind::Disc;
  base.color = color;
  return base;
}

void AddTextBlock(DrawList& list, DrawRecord base, const TextBlock& block, const glm::vec3& topLeft,
                  const glm::vec3& right, const glm::vec3& down, const platform::Color& color) {
  base.material = Material::Sprite;
  base.mesh = MeshShape::Quad;
  base.sprite = SpriteKind::Glyph;
  base.color = color;
  for (const PlacedGlyph& glyph : block.glyphs) {
    // Layout positions count downwards from the block's top left. A glyph at (10, 4) of size (8,
    // 12) has its middle at (14, 10).
    const glm::vec2 middle = glyph.min + glyph.size * 0.5f;
    // Placement wants the side that points up, so `down` is negated; otherwise the glyph would
    // stand on its head.
    base.model = Placement(topLeft + right * middle.x + down * middle.y, right * glyph.size.x,
                           -down * glyph.size.y);
    base.params = glm::vec4(glyph.texels);
    list.Add(base);
  }
}

namespace {

// `layOut` gives the text's block at a rendered size.
template <class LayOutAt>
void AddCentered(DrawList& list, DrawRecord base, std::string_view text, float pixels,
                 const glm::vec3& center, const glm::vec3& right, const glm::vec3& up,
                 const platform::Color& color, bool snap, LayOutAt layOut) {
  if (pixels < kSmallestPixels || text.empty()) return;
  // The reference is read until the glyphs are added, so whatever `layOut` returns must live that
  // long.
  const TextBlock& block = layOut(GlyphAtlas::RenderedSize(static_cast<int>(std::lround(pixels))));
  // Uses the block's own size, so the text stays centred even when the rendered size differs from
  // `pixels`. With y upwards, a block of 100 by 20 centred on (200, 300) starts at (150, 310).
  glm::vec3 topLeft = center - right * (block.size.x * 0.5f) + up * (block.size.y * 0.5f);
  // Whole pixels keep the glyphs sharp.
  if (snap) topLeft = glm::round(topLeft);
  AddTextBlock(list, base, block, topLeft, right, -up, color);
}

}  // namespace

void AddCenteredText(DrawList& list, GlyphAtlas& atlas, DrawRecord base, std::string_view text,
                     float pixels, const glm::vec3& center, const glm::vec3& right,
                     const glm::vec3& up, const platform::Color& color, bool snap) {
  // Kept outside the lambda because the lambda returns a reference to it, which AddCentered still
  // reads after the call.
  TextBlock block;
  AddCentered(list, base, text, pixels, center, right, up, color, snap,
              [&](int size) -> const TextBlock& {
                block = LayOutText(atlas, text, size);
                return block;
              });
}

void AddCenteredText(DrawList& list, TextLayoutCache& cache, PartOwner owner, DrawRecord base,
                     std::string_view text, float pixels, const glm::vec3& center,
                     const glm::vec3& right, const glm::vec3& up, const platform::Color& color,
                     bool snap) {
  AddCentered(list, base, text, pixels, center, right, up, color, snap,
              [&](int size) -> const TextBlock& {
                // AddCentered makes no other cache call before it has finished with this layout.
                return cache.Get(owner, text, TextRules{.pixelSize = size});
              });
}

}  // namespace render
