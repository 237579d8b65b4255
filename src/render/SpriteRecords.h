#pragma once

#include <string_view>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/Color.h"
#include "render/DrawList.h"
#include "render/GlyphAtlas.h"
#include "render/TextLayout.h"
#include "render/TextLayoutCache.h"

namespace render {

// Flat pieces the world, the canvases and the ad overlay share. `base`
// carries the view, pass, sort order and depth; the rest is filled in here.

// A square's placement with its middle at `center` and its sides along `across` and `upward`
// (each as long as that side).
glm::mat4 Placement(const glm::vec3& center, const glm::vec3& across, const glm::vec3& upward);

// A rectangle of `size` units in `toWorld`'s space round its `center`, its
// corners rounded by `radius` units.
DrawRecord RoundedRect(DrawRecord base, const glm::mat4& toWorld, glm::vec2 center, glm::vec2 size,
                       float radius, const platform::Color& color);

// A disc of `diameter` facing the viewer along `right` and `up`.
DrawRecord Disc(DrawRecord base, const glm::vec3& center, float diameter, const glm::vec3& right,
                const glm::vec3& up, const platform::Color& color);

// The glyphs of a laid-out text, its top-left corner at `topLeft`, one pixel
// of it `right` across and `down` downwards.
void AddTextBlock(DrawList& list, DrawRecord base, const TextBlock& block, const glm::vec3& topLeft,
                  const glm::vec3& right, const glm::vec3& down, const platform::Color& color);

// One line of text `pixels` high centred on `center`, along `right` and `up`
// (one pixel long each); nothing when too small to read. `snap` puts the
// glyphs on whole pixels (`right` and `up` then are the screen's).
void AddCenteredText(DrawList& list, GlyphAtlas& atlas, DrawRecord base, std::string_view text,
                     float pixels, const glm::vec3& center, const glm::vec3& right,
                     const glm::vec3& up, const platform::Color& color, bool snap);
// The same, its layout kept in `cache` for `owner`.
void AddCenteredText(DrawList& list, TextLayoutCache& cache, PartOwner owner, DrawRecord base,
                     std::string_view text, float pixels, const glm::vec3& center,
                     const glm::vec3& right, const glm::vec3& up, const platform::Color& color,
                     bool snap);

}  // namespace render
