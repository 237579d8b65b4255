#pragma once

#include <string>

#include <glm/mat4x4.hpp>

#include "platform/scene/Color.h"
#include "render/DrawContext.h"

namespace platform {
class Text;
class TextMesh;
}  // namespace platform

namespace render {

// `toWorld` below is the object's placement.

// One line of text centred on a window point, `pixels` high.
void DrawTextCentered(const DrawContext& context, const std::string& text, float pixels,
                      WindowPoint center, const platform::Color& color);

// A 3-D text, centred on its object and facing the viewer.
void DrawTextMesh(const platform::TextMesh& label, const glm::mat4& toWorld,
                  const DrawContext& context);

// An interface label in its element's rectangle (which it needs), wrapped at
// the rectangle's width and placed by its alignment.
void DrawLabel(const platform::Text& label, const glm::mat4& toWorld, const DrawContext& context);

}  // namespace render
