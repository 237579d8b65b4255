#include "render/OpaqueInterior.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace render {

std::optional<glm::mat4> OpaqueInterior(const DrawRecord& record, const glm::mat4& viewProjection,
                                        glm::vec2 pixels) {
  const glm::vec2 size(record.params.x, record.params.y);
  const float radius = record.params.z;
  const float soft = record.params.w;
  if (record.material != Material::Sprite || record.sprite != SpriteKind::RoundedRect ||
      record.fillShape != FillShape::Whole || record.color.a < 1.0f || size.x <= 0.0f ||
      size.y <= 0.0f || radius < 0.0f || soft < 0.0f) {
    return std::nullopt;
  }
  glm::mat4 clip = viewProjection * record.model;
  // Flat on the picture: no perspective, nothing sheared.
  if (clip[0].w != 0.0f || clip[1].w != 0.0f || clip[3].w != 1.0f) return std::nullopt;
  const glm::vec2 across = glm::vec2(clip[0]) * pixels * 0.5f;
  const glm::vec2 upward = glm::vec2(clip[1]) * pixels * 0.5f;
  const float acrossPixels = glm::length(across);
  const float upwardPixels = glm::length(upward);
  if (!(acrossPixels > 0.0f && upwardPixels > 0.0f) ||
      std::abs(glm::dot(across, upward)) > 1e-4f * acrossPixels * upwardPixels) {
    return std::nullopt;
  }
  // A pixel's step moves the shape's distance by at most this much, so its
  // smoothing reaches half of twice that inside the edge.
  const float perPixel = std::max(size.x / acrossPixels, size.y / upwardPixels);
  const glm::vec2 inner = size - 2.0f * (radius + soft + 2.0f * perPixel);
  if (inner.x <= 0.0f || inner.y <= 0.0f) return std::nullopt;
  clip = glm::scale(clip, glm::vec3(inner / size, 1.0f));
  for (int column = 0; column < 4; ++column) clip[column].z = -clip[column].w;
  return clip;
}

}  // namespace render
