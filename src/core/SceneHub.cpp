/*
 * Finds and remembers the scene's hub, and forwards logging, instantiation, destruction and
 * template loading to the engine, using the scene that holds the hub's own object.
 */
#include "core/SceneHub.h"

#include <memory>

#include "core/RememberedInScene.h"
#include "platform/ClassWide.h"
#include "platform/device/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"

namespace {
platform::ClassWide<platform::Ref<SceneHub>> instances;
}

SceneHub* SceneHub::Instances() {
  return RememberedInScene(*instances);
}

void SceneHub::Log(const std::string& info) const {
  if (!IsOpenTestLog) return;
  platform::Log::Info("<color=#FFFF00>[QUILLMAR][LevelAchievementController][Log line:999] " +
                      info + "</color>");
}

platform::GameObject& SceneHub::OnInstantiateCall(const platform::Template& obj) {
  return gameObject().scene().Instantiate(obj);
}

void SceneHub::OnDestroyCall(platform::GameObject& obj) {
  gameObject().scene().Destroy(obj);
}

platform::Template SceneHub::OnResourcesCall(const std::string& path) {
  // The cast turns both a null result and an asset of another type into null, so either one ends
  // as an empty template.
  const auto asset =
      std::dynamic_pointer_cast<platform::TemplateAsset>(platform::Resources::Load(path));
  return asset ? asset->recipe() : platform::Template{};
}
