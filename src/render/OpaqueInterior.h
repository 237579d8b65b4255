#pragma once

#include <optional>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "render/DrawList.h"

namespace render {

// Where a flat view's rounded rectangle surely shows at full opacity (solid
// colour, whole fill, inset past its corners, its soft edge and two pixels
// of its smoothing): the unit square's placement in clip space, on the
// nearest depth. None for any other record, or when nothing is left inside.
// `pixels`: the size of the picture the clip space spans.
std::optional<glm::mat4> OpaqueInterior(const DrawRecord& record, const glm::mat4& viewProjection,
                                        glm::vec2 pixels);

}  // namespace render
