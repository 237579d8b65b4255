#pragma once

#include <glm/mat4x4.hpp>

#include "render/DrawContext.h"

namespace platform {
class Look;
}

namespace render {

// A look as its shape: a box with its visible faces shaded by a light from
// above, a disc for a sphere, a flat rectangle, a picture as its tinted
// rectangle with a darker edge (the window has no picture files); any text
// of the look centred on it.
// `toWorld` is the look's object's placement.
void DrawLook(const platform::Look& look, const glm::mat4& toWorld, const DrawContext& context);

}  // namespace render
