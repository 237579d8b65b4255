#pragma once

#include <glm/mat4x4.hpp>

#include "render/DrawContext.h"

namespace platform {
class Image;
}

namespace render {

// An interface image as its element's rectangle (which it needs) in its
// colour, the part its fill amount shows. A button on the same object
// multiplies its shown tint in; any material other than the image's own
// draws it grey, as the game's greyed-out looks are.
// `toWorld` is the image's object's placement.
void DrawImage(const platform::Image& image, const glm::mat4& toWorld, const DrawContext& context);

// The colour drawn for a grey material: the colour's brightness in every channel.
platform::Color Greyed(const platform::Color& color);

}  // namespace render
