#pragma once

#include <glm/mat4x4.hpp>

#include "render/DrawContext.h"

namespace platform {
class LineRenderer;
class ParticleEffect;
}  // namespace platform

namespace render {

// Every live particle as a dot of its own colour and size.
// `toWorld` is the effect's object's placement.
void DrawParticles(const platform::ParticleEffect& effect, const glm::mat4& toWorld,
                   const DrawContext& context);

// The line through its world positions, its width in world units, with
// round joints; the parts behind the camera are cut away.
void DrawLine(const platform::LineRenderer& line, const DrawContext& context);

}  // namespace render
