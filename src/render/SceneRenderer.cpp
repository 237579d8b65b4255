#include "render/SceneRenderer.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/Scene.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiHitTest.h"
#include "render/AdOverlay.h"
#include "render/DrawContext.h"
#include "render/Projection.h"

namespace render {

namespace {

// The object's placement in its parent, as Transform composes it.
glm::mat4 LocalMatrix(const platform::Transform& place) {
  return glm::translate(glm::mat4(1.0f), place.localPosition) *
         glm::mat4_cast(place.localRotation) * glm::scale(glm::mat4(1.0f), place.localScale);
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer& renderer, SDL_Surface* softwareTarget,
                             std::filesystem::path fontFile)
    : painter_(renderer, softwareTarget), texts_(renderer, std::move(fontFile)) {}

void SceneRenderer::Draw(const platform::Scene& scene) {
  painter_.BeginFrame();
  painter_.Clear(kBackground);
  world_.clear();
  for (const auto& object : scene.objects()) {
    if (!object->parent()) CollectWorld(*object, glm::mat4(1.0f));
  }
  for (const platform::Camera* camera : scene.FindObjectsOfType<platform::Camera>()) {
    DrawWorld(*camera);
  }
  for (const platform::Canvas* canvas : platform::CanvasesInDrawOrder(scene)) DrawCanvas(*canvas);
  DrawAdOverlay(painter_, texts_);
  painter_.Flush();
  texts_.EndFrame();
}

void SceneRenderer::CollectWorld(const platform::GameObject& object,
                                 const glm::mat4& parentToWorld) {
  // A canvas draws its own elements, over the world.
  if (!object.activeInHierarchy() || object.destroying() ||
      object.GetComponent<platform::Canvas>()) {
    return;
  }
  const glm::mat4 toWorld = parentToWorld * LocalMatrix(object.transform());
  parts_.clear();
  CollectParts(object, false, parts_);
  for (const Part& part : parts_) {
    world_.push_back({part, SortOrderOf(part), object.serial(), toWorld, 0.0f});
  }
  for (const platform::GameObject* child : object.children()) CollectWorld(*child, toWorld);
}

void SceneRenderer::DrawWorld(const platform::Camera& camera) {
  const Projection projection(&camera);
  for (Item& item : world_) item.depth = projection.Depth(glm::vec3(item.toWorld[3]));
  std::ranges::sort(world_, [](const Item& a, const Item& b) {
    if (a.sortOrder != b.sortOrder) return a.sortOrder < b.sortOrder;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.serial < b.serial;
  });
  const DrawContext context{painter_, texts_, projection};
  for (const Item& item : world_) DrawPart(item.part, item.toWorld, context);
}

void SceneRenderer::DrawCanvas(const platform::Canvas& canvas) {
  const Projection projection(platform::ViewOf(canvas));
  const DrawContext context{painter_, texts_, projection};
  for (const platform::GameObject* element : platform::ElementsInDrawOrder(canvas)) {
    parts_.clear();
    CollectParts(*element, true, parts_);
    if (parts_.empty()) continue;
    const glm::mat4 toWorld = element->transform().localToWorldMatrix();
    for (const Part& part : parts_) DrawPart(part, toWorld, context);
  }
}

}  // namespace render
