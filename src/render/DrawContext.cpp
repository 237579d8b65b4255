/*
 * Compares the square round a ball's projection with the output's edges; a ball that only touches
 * an edge still counts as in view.
 */
#include "render/DrawContext.h"

namespace render {

bool OutOfView(const glm::vec3& center, float radius, const DrawContext& context) {
  const auto point = context.projection.ToWindow(center);
  if (!point) return false;
  const float reach = context.projection.PixelsAt(center, radius);
  const glm::vec2 screen = context.painter.outputSize();
  return point->x + reach < 0.0f || point->y + reach < 0.0f || point->x - reach > screen.x ||
         point->y - reach > screen.y;
}

}  // namespace render
