#include "render/SceneRenderer.h"

namespace render {

SceneRenderer::SceneRenderer(std::filesystem::path fontFile) : atlas_(std::move(fontFile)) {}

void SceneRenderer::Prepare(const platform::Scene& scene, glm::ivec2 size) {
  gatherer_.Gather(scene, glm::vec2(size), list_);
  SortRecords(list_.records);
  batches_ = BatchRecords(list_.records);
}

void SceneRenderer::Draw(const platform::Scene& scene, GlSurface& surface) {
  const glm::ivec2 size = surface.size();
  Prepare(scene, size);
  const glm::vec4 background =
      glm::vec4(kBackground.r, kBackground.g, kBackground.b, kBackground.a) / 255.0f;
  device_.Draw(list_, batches_, atlas_, size, surface.framebuffer(), background);
}

}  // namespace render
