#pragma once

#include <filesystem>
#include <vector>

#include <glm/vec2.hpp>

#include "render/DrawBatches.h"
#include "render/DrawList.h"
#include "render/FrameGather.h"
#include "render/GlDevice.h"
#include "render/GlSurface.h"
#include "render/GlyphAtlas.h"
#include "render/ModelLibrary.h"
#include "render/Rgba8.h"
#include "render/TapMarkers.h"

namespace platform {
class Scene;
}

namespace render {

// Draws a scene into a surface, reading the scene and changing nothing in
// it: gathered into plain records (FrameGatherer), sorted and batched
// (DrawBatches), drawn by the GL device. Made and used with the surface's
// context current.
class SceneRenderer {
 public:
  // What shows where nothing is drawn.
  static constexpr Rgba8 kBackground{140, 190, 230, 255};

  // Reads the models the scene content declared (platform::ModelNeeds) from
  // `modelFolder`. Throws naming the font file when it cannot be opened, or
  // the model file that is missing or damaged.
  explicit SceneRenderer(std::filesystem::path fontFile = DefaultFontFile(),
                         const std::filesystem::path& modelFolder = ModelFolder());

  // `marks`: a replay's tap markers, drawn over everything.
  void Draw(const platform::Scene& scene, GlSurface& surface, const TapMarkers* marks = nullptr);
  // The part of Draw that needs no GL: the frame's records, sorted and batched.
  void Prepare(const platform::Scene& scene, glm::ivec2 size, const TapMarkers* marks = nullptr);

  // The last frame's sorted records, its batches and the draw calls they took.
  const DrawList& frame() const { return list_; }
  const std::vector<Batch>& batches() const { return batches_; }
  int drawCalls() const { return device_.drawCalls(); }

 private:
  GlyphAtlas atlas_;
  ModelLibrary models_;
  FrameGatherer gatherer_{atlas_, &models_};
  DrawList list_;
  std::vector<Batch> batches_;
  GlDevice device_;
};

}  // namespace render
