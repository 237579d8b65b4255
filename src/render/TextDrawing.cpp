/*
 * Draws texts as textured rectangles in the window. Each path turns a size in world units or
 * pixels into a pixel height, asks `context.texts` for a rendering at that height, and has
 * `context.painter` put it at a whole-pixel corner. A 3-D text ends in DrawTextCentered, while an
 * interface label does its own placing because it wraps and aligns inside a rectangle. The
 * colour's alpha goes to the painter separately from the rendering.
 */
#include "render/TextDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"

namespace render {

namespace {

// Texts smaller than this cannot be read, so they are left out.
constexpr float kSmallestPixels = 3.0f;

// Anchors are taken as numbered row by row, three to a row: value 5 is column 2 of row 1.
int Column(platform::TextAnchor anchor) {
  return static_cast<int>(anchor) % 3;
}
int Row(platform::TextAnchor anchor) {
  return static_cast<int>(anchor) / 3;
}

TextAlign AlignOf(platform::TextAnchor anchor) {
  switch (Column(anchor)) {
    case 0:
      return TextAlign::Left;
    case 1:
      return TextAlign::Center;
    default:
      return TextAlign::Right;
  }
}

// The fraction of the free room left of (or above) the text.
float Placement(int index) {
  // Indexes 0, 1 and 2 give 0, 0.5 and 1: none, half or all of the free room comes before the
  // text.
  return static_cast<float>(index) * 0.5f;
}

}  // namespace

void DrawTextCentered(const DrawContext& context, const std::string& text, float pixels,
                      WindowPoint center, const platform::Color& color) {
  // Tested before asking the cache, which raises small sizes to its own minimum: a distant text
  // would otherwise stay at that size instead of disappearing.
  if (pixels < kSmallestPixels) return;
  const TextImage* image =
      context.texts.Get(text, ToSdl(color), static_cast<int>(std::lround(pixels)));
  if (!image) return;
  // Whole pixels keep the glyphs sharp.
  const SDL_FRect area{std::round(center.x - image->width * 0.5f),
                       std::round(center.y - image->height * 0.5f),
                       static_cast<float>(image->width), static_cast<float>(image->height)};
  context.painter.Texture(*image->texture, area, color.a);
}

void DrawTextMesh(const platform::TextMesh& label, const glm::mat4& placement,
                  const DrawContext& context) {
  const glm::vec3 center(placement[3]);
  const auto point = context.projection.ToWindow(center);
  if (!point) return;
  // The length of the matrix's y column is the object's vertical scale, so a size of 2 under a
  // scale of 3 measures 6 world units.
  const float pixels =
      context.projection.PixelsAt(center, label.size * glm::length(glm::vec3(placement[1])));
  DrawTextCentered(context, label.text, pixels, *point, label.color);
}

void DrawLabel(const platform::Text& label, const glm::mat4& placement,
               const DrawContext& context) {
  const auto* element = label.gameObject().GetComponent<platform::RectTransform>();
  if (!element || label.text.empty()) return;
  const platform::Rect rect = element->rect();
  const std::array<glm::vec3, 4> local{
      glm::vec3(rect.min(), 0.0f), glm::vec3(rect.max().x, rect.min().y, 0.0f),
      glm::vec3(rect.max(), 0.0f), glm::vec3(rect.min().x, rect.max().y, 0.0f)};
  // Starts inside out, so the first corner sets both ends.
  WindowPoint lo(1e30f);
  WindowPoint hi(-1e30f);
  for (const glm::vec3& corner : local) {
    const auto point = context.projection.ToWindow(glm::vec3(placement * glm::vec4(corner, 1.0f)));
    // One corner without a window point drops the whole label, as the bounds would be incomplete.
    if (!point) return;
    lo = glm::min(lo, *point);
    hi = glm::max(hi, *point);
  }
  const float pixels = context.projection.PixelsAt(
      glm::vec3(placement[3]),
      static_cast<float>(label.fontSize) * glm::length(glm::vec3(placement[1])));
  if (pixels < kSmallestPixels) return;
  const WindowPoint room = hi - lo;
  // The room is kept to at least one pixel because a wrap width of 0 would turn wrapping off.
  const TextImage* image = context.texts.Get(
      label.text, ToSdl(label.color), static_cast<int>(std::lround(pixels)),
      static_cast<int>(std::lround(std::max(room.x, 1.0f))), AlignOf(label.alignment));
  if (!image) return;
  const WindowPoint size(static_cast<float>(image->width), static_cast<float>(image->height));
  // With 200 pixels of room and a text 80 wide, the middle column starts it 60 pixels in. A text
  // larger than its room gives a negative share, so a centred one sticks out equally on both
  // sides.
  const WindowPoint corner =
      glm::round(lo + (room - size) * WindowPoint(Placement(Column(label.alignment)),
                                                  Placement(Row(label.alignment))));
  context.painter.Texture(*image->texture, {corner.x, corner.y, size.x, size.y}, label.color.a);
}

}  // namespace render
