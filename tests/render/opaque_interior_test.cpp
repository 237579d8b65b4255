/*
 * Checks the rectangle that OpaqueInterior finds inside a sprite, the part where nothing behind
 * can show. The first test maps that rectangle's corners from clip space back into the shape and
 * measures how deep they lie, then checks that little more than the necessary margin was given up.
 * The second changes one property at a time and expects no rectangle at all. Both build their
 * records with Panel, whose params carry the size, corner radius and soft edge that Distance reads
 * again.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "render/OpaqueInterior.h"

namespace {

using render::DrawRecord;
using render::FillShape;
using render::Material;
using render::OpaqueInterior;
using render::SpriteKind;

constexpr glm::vec2 kPixels{400.0f, 600.0f};
// Window pixels, y down, into clip space, as a canvas sees them.
const glm::mat4 kCanvas = glm::ortho(0.0f, kPixels.x, kPixels.y, 0.0f, -1.0f, 1.0f);

// A rounded rectangle of `size` pixels at `center`, turned by `turn` radians.
DrawRecord Panel(glm::vec2 center, glm::vec2 size, float radius, float soft, float turn = 0.0f) {
  DrawRecord r;
  r.material = Material::Sprite;
  r.sprite = SpriteKind::RoundedRect;
  // Applied from the right: the unit square is scaled, then turned, then moved. Scaling after the
  // turn would skew a panel whose sides differ.
  r.model = glm::scale(glm::rotate(glm::translate(glm::mat4(1.0f), glm::vec3(center, 0.0f)), turn,
                                   glm::vec3(0, 0, 1)),
                       glm::vec3(size, 1.0f));
  r.params = glm::vec4(size, radius, soft);
  r.color = glm::vec4(0.2f, 0.3f, 0.4f, 1.0f);
  return r;
}

// The rounded rectangle's distance (negative inside) at a point of its unit square.
float Distance(const DrawRecord& r, glm::vec2 local) {
  // For a 120 x 80 panel with square corners, the centre gives q = (-60, -40) and so -40, the
  // distance to the nearest side; the middle of the right side gives q = (0, -40) and so 0.
  const glm::vec2 size(r.params.x, r.params.y);
  const glm::vec2 q = glm::abs(local * size) - (size * 0.5f - r.params.z);
  return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - r.params.z;
}

TEST(OpaqueInterior, LiesWhereTheShapeShowsWholeOnTheNearestDepth) {
  struct Case {
    std::string name;
    DrawRecord record;
    float pixel;  // the shape's units a pixel spans
  };
  const std::vector<Case> cases = {
      {"crisp square corners", Panel({200, 300}, {120, 80}, 0, 0), 1.0f},
      {"rounded", Panel({100, 50}, {200, 90}, 24, 0), 1.0f},
      {"soft shadow", Panel({210, 310}, {150, 150}, 12, 9), 1.0f},
      {"turned a quarter", Panel({200, 300}, {60, 180}, 8, 2, 1.5707964f), 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto clip = OpaqueInterior(c.record, kCanvas, kPixels);
    ASSERT_TRUE(clip.has_value());
    // Leads from clip space back to the panel's unit square. The corners go through it with z 0,
    // the panel's own depth on this canvas, instead of the near depth they were given.
    const glm::mat4 toLocal = glm::inverse(kCanvas * c.record.model);
    for (const glm::vec2 corner : {glm::vec2(-0.5f, -0.5f), glm::vec2(0.5f, -0.5f),
                                   glm::vec2(-0.5f, 0.5f), glm::vec2(0.5f, 0.5f)}) {
      const glm::vec4 at = *clip * glm::vec4(corner, 0.0f, 1.0f);
      EXPECT_FLOAT_EQ(at.z / at.w, -1.0f);
      const glm::vec2 local(toLocal * glm::vec4(at.x, at.y, 0.0f, 1.0f));
      // Past the soft edge, and deeper than a pixel's smoothing reaches.
      EXPECT_LE(Distance(c.record, local), -(c.record.params.w + c.pixel));
    }
    // Most of a large shape is left inside.
    const glm::vec4 a = *clip * glm::vec4(-0.5f, -0.5f, 0.0f, 1.0f);
    const glm::vec4 b = *clip * glm::vec4(0.5f, 0.5f, 0.0f, 1.0f);
    // Clip space is 2 wide across the screen, hence the half: a span of 0.5 on 400 pixels is 100
    // pixels.
    const glm::vec2 spanPixels = glm::abs(glm::vec2(b - a)) * kPixels * 0.5f;
    const glm::vec2 size(c.record.params.x, c.record.params.y);
    // Lost on each side: the corner radius, the soft edge and 2 pixels of margin. The soft shadow
    // loses 12 + 9 + 2 = 23, so 104 of its 150 pixels remain.
    const float inset = c.record.params.z + c.record.params.w + 2.0f;
    const bool turned = c.name == "turned a quarter";
    // After a quarter turn the panel's height lies across the screen: 60 x 180 with an inset of 12
    // leaves 156 x 36.
    const glm::vec2 expected = turned ? glm::vec2(size.y, size.x) : size;
    EXPECT_NEAR(spanPixels.x, expected.x - 2.0f * inset, 0.01f);
    EXPECT_NEAR(spanPixels.y, expected.y - 2.0f * inset, 0.01f);
  }
}

TEST(OpaqueInterior, NoneWhereWhatIsBehindCanShowThrough) {
  struct Case {
    std::string name;
    DrawRecord record;
  };
  std::vector<Case> cases;
  DrawRecord r = Panel({200, 300}, {120, 80}, 6, 0);
  r.color.a = 0.99f;
  cases.push_back({"see-through colour", r});
  r = Panel({200, 300}, {120, 80}, 6, 0);
  // Even a complete fill of 1 gives no interior; having a fill shape is enough to rule it out.
  r.fillShape = FillShape::Horizontal;
  r.fill = 1.0f;
  cases.push_back({"a fill", r});
  r = Panel({200, 300}, {120, 80}, 6, 0);
  r.sprite = SpriteKind::Glyph;
  cases.push_back({"a glyph", r});
  r = Panel({200, 300}, {120, 80}, 6, 0);
  r.sprite = SpriteKind::Disc;
  cases.push_back({"a disc", r});
  r = Panel({200, 300}, {120, 80}, 6, 0);
  r.material = Material::Lit;
  cases.push_back({"a lit mesh", r});
  // Radius 10, edge 4 and margin 2 take 16 pixels from each side, 32 in all, more than the 30
  // there are.
  cases.push_back({"all corners and edge", Panel({200, 300}, {30, 30}, 10, 4)});
  r = Panel({200, 300}, {120, 80}, 6, 0);
  // Leans the y axis towards x, so the panel's sides no longer meet at right angles.
  r.model[1] += r.model[0] * 0.5f;
  cases.push_back({"sheared", r});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(OpaqueInterior(c.record, kCanvas, kPixels).has_value());
  }
  SCOPED_TRACE("through a perspective camera");
  const glm::mat4 perspective = glm::perspective(1.0f, kPixels.x / kPixels.y, 0.1f, 100.0f) *
                                glm::translate(glm::mat4(1.0f), glm::vec3(0, 0, -5));
  DrawRecord far = Panel({0, 0}, {1, 1}, 0, 0);
  // Makes the panel 100 units wide for the inset, though its model is a unit square. It is opaque,
  // square-cornered and large enough, which leaves the perspective as the reason for the refusal.
  far.params = glm::vec4(100, 100, 0, 0);
  EXPECT_FALSE(OpaqueInterior(far, perspective, kPixels).has_value());
}

}  // namespace
