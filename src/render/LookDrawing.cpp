/*
 * Paints a look as flat shapes in window coordinates, with no depth of its own. DrawLook first
 * drops what is out of view, then projects the shape and hands it to the painter, and last puts
 * the text over it. Boxes are lit per face by a fixed light; the other shapes take the look's
 * colour as it is.
 */
#include "render/LookDrawing.h"

#include <algorithm>
#include <array>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

#include "platform/fx/Look.h"
#include "platform/scene/Transform.h"
#include "render/TextDrawing.h"

namespace render {

namespace {

using platform::Color;

// Towards the light: above, a little to the right and in front.
const glm::vec3 kLight = glm::normalize(glm::vec3(0.35f, 1.0f, -0.55f));
// The share of light a face gets even when turned away, so brightness runs from 0.55 to 1.
constexpr float kAmbient = 0.55f;
constexpr float kPictureEdge = 0.6f;

struct Face {
  glm::vec3 normal;
  std::array<int, 4> corners;  // round the face, indices into the box's corners by bits x, y, z
};

// Corner numbers carry one bit per axis, set for the positive side: 3 is +x, +y, -z. Each face
// lists its corners in order round the edge, so the first and third are opposite and their mean is
// the middle DrawBox tests.
constexpr std::array<Face, 6> kFaces{{
    {{0, 0, -1}, {0, 1, 3, 2}},
    {{0, 0, 1}, {5, 4, 6, 7}},
    {{-1, 0, 0}, {4, 0, 2, 6}},
    {{1, 0, 0}, {1, 5, 7, 3}},
    {{0, 1, 0}, {2, 3, 7, 6}},
    {{0, -1, 0}, {4, 5, 1, 0}},
}};

Color Shaded(const Color& color, const glm::vec3& normal) {
  // The top of an upright box has a dot product of about 0.84 and gets 0.55 + 0.45 * 0.84, about
  // 0.93. The max keeps faces turned away at the ambient level instead of darker.
  const float light = kAmbient + (1.0f - kAmbient) * std::max(glm::dot(normal, kLight), 0.0f);
  return {glm::vec3(color) * light, color.a};
}

Color TextColorOn(const Color& background) {
  // Green at 0.587 is bright enough for black text, red at 0.299 gets white.
  const float luminance = 0.299f * background.r + 0.587f * background.g + 0.114f * background.b;
  return luminance > 0.55f ? platform::colors::black : platform::colors::white;
}

glm::vec3 Corner(const glm::mat4& toWorld, const glm::vec3& half, int bits) {
  const glm::vec3 sign((bits & 1) ? 1.0f : -1.0f, (bits & 2) ? 1.0f : -1.0f,
                       (bits & 4) ? 1.0f : -1.0f);
  return glm::vec3(toWorld * glm::vec4(half * sign, 1.0f));
}

void DrawBox(const platform::Look& look, const glm::mat4& toWorld, const DrawContext& context) {
  const glm::vec3 half = look.size * 0.5f;
  std::array<glm::vec3, 8> corners;
  for (int bits = 0; bits < 8; ++bits) corners[bits] = Corner(toWorld, half, bits);
  // The axes carry the scale along, so a mirrored box's normals still point out.
  const glm::mat3 axes(toWorld);
  for (const Face& face : kFaces) {
    const glm::vec3 normal = glm::normalize(axes * face.normal);
    const std::array<glm::vec3, 4> quad{corners[face.corners[0]], corners[face.corners[1]],
                                        corners[face.corners[2]], corners[face.corners[3]]};
    const glm::vec3 middle = (quad[0] + quad[2]) * 0.5f;
    // The faces of a box that face the viewer never overlap each other, so they need no sorting.
    if (!context.projection.Faces(middle, normal)) continue;
    context.painter.Polygon(context.projection.Polygon(quad), Shaded(look.color, normal));
  }
}

std::vector<WindowPoint> FlatRectangle(const platform::Look& look, const glm::mat4& toWorld,
                                       const DrawContext& context) {
  const glm::vec3 half(look.size.x * 0.5f, look.size.y * 0.5f, 0.0f);
  // The order 0, 1, 3, 2 goes round the rectangle; counting straight up would cross its sides.
  const std::array<glm::vec3, 4> quad{Corner(toWorld, half, 0), Corner(toWorld, half, 1),
                                      Corner(toWorld, half, 3), Corner(toWorld, half, 2)};
  return context.projection.Polygon(quad);
}

// The lengths of the matrix's axis columns, so a mirroring scale of -2 counts as 2.
glm::vec3 ScaleOf(const glm::mat4& toWorld) {
  return {glm::length(glm::vec3(toWorld[0])), glm::length(glm::vec3(toWorld[1])),
          glm::length(glm::vec3(toWorld[2]))};
}

}  // namespace

void DrawLook(const platform::Look& look, const glm::mat4& toWorld, const DrawContext& context) {
  const glm::vec3 center(toWorld[3]);
  const glm::vec3 scaled = look.size * ScaleOf(toWorld);
  // Half the scaled diagonal reaches every corner from the centre, however the look is turned. The
  // text is skipped along with the shape.
  if (OutOfView(center, glm::length(scaled) * 0.5f, context)) return;
  switch (look.shape) {
    case platform::LookShape::Box:
      DrawBox(look, toWorld, context);
      break;
    case platform::LookShape::Sphere:
      if (const auto point = context.projection.ToWindow(center)) {
        // An unevenly scaled sphere is still a round disc, as wide as its longest axis.
        const float radius = std::max({scaled.x, scaled.y, scaled.z}) * 0.5f;
        context.painter.Disc(*point, context.projection.PixelsAt(center, radius), look.color);
      }
      break;
    case platform::LookShape::Quad:
      context.painter.Polygon(FlatRectangle(look, toWorld, context), look.color);
      break;
    case platform::LookShape::Picture: {
      const std::vector<WindowPoint> corners = FlatRectangle(look, toWorld, context);
      context.painter.Polygon(corners, look.color);
      const Color edge{glm::vec3(look.color) * kPictureEdge, look.color.a};
      context.painter.Outline(corners, 2.0f, edge);
      break;
    }
  }
  if (look.text.empty()) return;
  if (const auto point = context.projection.ToWindow(center)) {
    // Half the look's height on screen: one 60 pixels high asks for text of 30.
    const float pixels = context.projection.PixelsAt(center, scaled.y) * 0.5f;
    DrawTextCentered(context, look.text, pixels, *point, TextColorOn(look.color));
  }
}

}  // namespace render
