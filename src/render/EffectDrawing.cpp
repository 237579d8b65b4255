#include "render/EffectDrawing.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "platform/fx/LineRenderer.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/scene/Transform.h"

namespace render {

namespace {

// Below this radius a square shows as much as a disc and costs less.
constexpr float kSmallestDisc = 2.0f;
// Pixels a line's drawn step covers at least.
constexpr float kShortestStep = 4.0f;

// Whether the ball round the points lies wholly off the screen: a long line
// another camera looks away from costs one test, not thousands of points.
bool OutOfView(const std::vector<glm::vec3>& points, float width, const DrawContext& context) {
  glm::vec3 low = points.front();
  glm::vec3 high = points.front();
  for (const glm::vec3& point : points) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return OutOfView((low + high) * 0.5f, glm::distance(low, high) * 0.5f + width, context);
}

}  // namespace

void DrawParticles(const platform::ParticleEffect& effect, const glm::mat4& toWorld,
                   const DrawContext& context) {
  const bool local = effect.simulationSpace == platform::SimulationSpace::Local;
  const float scale = local ? glm::length(glm::vec3(toWorld[1])) : 1.0f;
  for (const platform::Particle& particle : effect.particles()) {
    if (particle.remainingLifetime <= 0.0f) continue;
    const glm::vec3 world =
        local ? glm::vec3(toWorld * glm::vec4(particle.position, 1.0f)) : particle.position;
    const auto point = context.projection.ToWindow(world);
    if (!point) continue;
    const float radius = context.projection.PixelsAt(world, particle.size * scale * 0.5f);
    if (radius < kSmallestDisc) {
      const float side = std::max(radius * 2.0f, 1.0f);
      context.painter.Rectangle({point->x - side * 0.5f, point->y - side * 0.5f, side, side},
                                particle.color);
    } else {
      context.painter.Disc(*point, radius, particle.color);
    }
  }
}

void DrawLine(const platform::LineRenderer& line, const DrawContext& context) {
  const std::vector<glm::vec3>& points = line.positions;
  if (points.size() < 2) return;
  const Projection& view = context.projection;
  if (OutOfView(points, line.width, context)) return;
  const std::size_t segments = line.loop ? points.size() : points.size() - 1;
  // The last point drawn to and the line's width there, while the line runs on unbroken.
  std::optional<std::pair<WindowPoint, float>> reached;
  std::optional<WindowPoint> start = view.ToWindow(points[0]);
  for (std::size_t i = 0; i < segments; ++i) {
    glm::vec3 from = points[i];
    glm::vec3 to = points[(i + 1) % points.size()];
    std::optional<WindowPoint> a = start;
    std::optional<WindowPoint> b = view.ToWindow(to);
    start = b;
    bool cut = false;
    if (!a || !b) {
      // Part of the segment is out of view: draw what is left of it.
      if (!view.Clip(from, to)) {
        reached.reset();
        continue;
      }
      a = view.ToWindow(from);
      cut = !b;
      b = view.ToWindow(to);
      if (!a || !b) {
        reached.reset();
        continue;
      }
    }
    if (!reached || from != points[i]) {
      reached.emplace(*a, std::max(view.PixelsAt(from, line.width), 1.0f));
    }
    // A densely sampled line (a spline's thousands of points) is drawn in
    // steps of a few pixels, which look the same and cost far less.
    if (!cut && i + 1 < segments && glm::distance(reached->first, *b) < kShortestStep) continue;
    const float width = std::max(view.PixelsAt(to, line.width), 1.0f);
    context.painter.Band(reached->first, *b, reached->second, width, line.color);
    context.painter.Disc(*b, width * 0.5f, line.color);
    reached.emplace(*b, width);
    if (cut) reached.reset();
  }
}

}  // namespace render
