/*
 * Draws an interface image by projecting its rectangle through its object's placement and painting
 * it in one colour. DrawImage settles the colour first, then takes one of two paths: a partial
 * radial fill becomes a fan of triangles round the centre, anything else a single polygon of the
 * part ShownPart leaves. An image without a RectTransform or with nothing filled draws nothing.
 */
#include "render/ImageDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace render {

namespace {

using platform::Rect;

constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;

// The point where a ray from the centre, `angle` clockwise from straight up,
// leaves the rectangle.
glm::vec2 EdgePoint(const Rect& rect, float angle) {
  // The ray meets the side or the top at half the size divided by that component's magnitude, and
  // the nearer hit is the edge. A ray parallel to an edge gets a huge distance, so the other one
  // wins.
  const glm::vec2 direction(std::sin(angle), std::cos(angle));
  const glm::vec2 half = rect.size * 0.5f;
  const float toSide = direction.x != 0.0f ? half.x / std::abs(direction.x) : 1e30f;
  const float toTop = direction.y != 0.0f ? half.y / std::abs(direction.y) : 1e30f;
  return rect.center() + direction * std::min(toSide, toTop);
}

// The shown part of a radially filled rectangle, as a fan round its centre:
// the edge points from straight up clockwise to the fill's angle, with every
// corner on the way so the fan's edges follow the rectangle's.
std::vector<glm::vec2> RadialFan(const Rect& rect, float fill) {
  const float end = fill * kTurn;
  // Measured clockwise from straight up, hence x before y. For a 4 by 2 rectangle it is about 63
  // degrees and the other corners are at 117, 243 and 297. A quarter fill ends at 90, so the fan
  // is top middle, first corner, right middle: two triangles.
  const float corner = std::atan2(rect.size.x, rect.size.y);  // up-right corner's angle
  std::vector<glm::vec2> fan{EdgePoint(rect, 0.0f)};
  for (const float at : {corner, kTurn * 0.5f - corner, kTurn * 0.5f + corner, kTurn - corner}) {
    if (at < end) fan.push_back(EdgePoint(rect, at));
  }
  fan.push_back(EdgePoint(rect, end));
  return fan;
}

// A radial image gets here only when full, so it rightly keeps its whole rectangle.
Rect ShownPart(const Rect& rect, platform::FillMethod method, float fill) {
  Rect shown = rect;
  if (method == platform::FillMethod::Horizontal) shown.size.x *= fill;
  if (method == platform::FillMethod::Vertical) shown.size.y *= fill;
  return shown;
}

}  // namespace

platform::Color Greyed(const platform::Color& color) {
  // The weights add up to 1, so white stays white, while pure red becomes a grey of 0.299.
  const float brightness = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
  return {brightness, brightness, brightness, color.a};
}

void DrawImage(const platform::Image& image, const glm::mat4& placement,
               const DrawContext& context) {
  const platform::GameObject& object = image.gameObject();
  const auto* element = object.GetComponent<platform::RectTransform>();
  const float fill = image.fillAmount();
  if (!element || fill <= 0.0f) return;
  platform::Color color = image.color;
  if (const auto* button = object.GetComponent<platform::Button>()) color *= button->shownColor();
  // Greying comes after the button's tint, so the tint changes the brightness but leaves no hue.
  if (!image.material.empty()) color = Greyed(color);

  const auto toWorld = [&placement](glm::vec2 local) {
    return glm::vec3(placement * glm::vec4(local, 0.0f, 1.0f));
  };
  const Rect rect = element->rect();
  if (image.fillMethod == platform::FillMethod::Radial360 && fill < 1.0f) {
    const std::vector<glm::vec2> fan = RadialFan(rect, fill);
    const auto center = context.projection.ToWindow(toWorld(rect.center()));
    // Every triangle shares the centre, so without it there is nothing to draw; a missing edge
    // point costs only the triangles that use it.
    if (!center) return;
    for (std::size_t i = 0; i + 1 < fan.size(); ++i) {
      const auto a = context.projection.ToWindow(toWorld(fan[i]));
      const auto b = context.projection.ToWindow(toWorld(fan[i + 1]));
      if (a && b) context.painter.Triangle(*center, *a, *b, color);
    }
    return;
  }
  const Rect shown = ShownPart(rect, image.fillMethod, fill);
  const std::array<glm::vec3, 4> corners{
      toWorld(shown.min()), toWorld({shown.max().x, shown.min().y}), toWorld(shown.max()),
      toWorld({shown.min().x, shown.max().y})};
  context.painter.Polygon(context.projection.Polygon(corners), color);
}

}  // namespace render
