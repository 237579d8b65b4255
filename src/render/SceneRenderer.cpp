/*
 * Makes a frame in two stages: Prepare refills list_ and batches_, then Draw hands both to the
 * device with the atlas.
 */
#include "render/SceneRenderer.h"

namespace render {

namespace {

ModelLibrary LoadModels(const std::filesystem::path& folder) {
  ModelLibrary models;
  models.Load(folder, platform::ModelNeeds::All());
  return models;
}

}  // namespace

// The device is given models_, so models_ must stay declared before device_: members are built in
// the class's order.
SceneRenderer::SceneRenderer(std::filesystem::path fontFile,
                             const std::filesystem::path& modelFolder)
    : atlas_(std::move(fontFile)), models_(LoadModels(modelFolder)), device_(models_) {}

void SceneRenderer::Prepare(const platform::Scene& scene, glm::ivec2 size,
                            const TapMarkers* marks) {
  gatherer_.Gather(scene, glm::vec2(size), list_);
  // The gathered list ends with the screen's own view, the ad overlay's.
  if (marks && !list_.views.empty()) {
    marks->AddTo(list_, static_cast<std::uint16_t>(list_.views.size() - 1), glm::vec2(size));
  }
  // Tap marks are already in the list, so they are sorted too. Batching comes last because it
  // depends on the final record order.
  SortRecords(list_.records);
  GroupGlyphs(list_);
  BatchRecords(list_.records, batches_);
}

void SceneRenderer::Draw(const platform::Scene& scene, GlSurface& surface,
                         const TapMarkers* marks) {
  const glm::ivec2 size = surface.size();
  Prepare(scene, size, marks);
  // Bytes become shares of 1, so 140 gives about 0.55.
  const glm::vec4 background =
      glm::vec4(kBackground.r, kBackground.g, kBackground.b, kBackground.a) / 255.0f;
  device_.Draw(list_, batches_, atlas_, size, surface.framebuffer(), background);
}

}  // namespace render
