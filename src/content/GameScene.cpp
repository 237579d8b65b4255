#include "content/GameScene.h"

#include "content/GarbageContent.h"
#include "content/SceneKit.h"
#include "content/VisualEffectsContent.h"
#include "content/WorldContent.h"
#include "content/WorldLooks.h"
#include "core/CountdownTimeController.h"
#include "core/StoreKeys.h"
#include "hub/Controller.h"
#include "platform/device/Log.h"
#include "platform/scene/Scene.h"
#include "platform/store/PlayerPrefs.h"
#include "services/ScenesController.h"

namespace content {

namespace {

// The stored world's root is shown, the others wait inactive, until the
// interface's world switching takes over the choice. A stored name that is no
// world is replaced by the world shown.
void BuildWorlds(platform::Scene& scene) {
  // At the top of the scene: world positions are worked out through every
  // parent, and the city asks for many each frame.
  platform::GameObject& worlds = scene.CreateObject("Worlds");
  WorldId shown = ScenesController::StoredWorld();
  if (shown == WorldId::None) {
    // Stored as well, so that the per-world keys are the shown world's.
    platform::Log::Error("Worlds: the store names \"" + StoreKeys::CurrentWorld() + "\" under \"" +
                         StoreKeys::WorldId + "\", which is none of World_1 to World_4; " +
                         StoreKeys::DefaultWorld + " is shown and stored instead");
    shown = WorldId::World_1;
    platform::PlayerPrefs::SetString(StoreKeys::WorldId, WorldIdName(shown));
  }
  auto& switcher = worlds.AddComponent<ScenesController>();
  for (const WorldLook& look : WorldLooks()) {
    switcher.Scenes.emplace_back(BuildWorld(worlds, look, look.world == shown));
  }
}

}  // namespace

platform::GameObject& BuildGameScene(platform::Scene& scene) {
  // Everything wakes when the construction closes, in the order it was made;
  // the root's Controller is added last so that the objects start-up relies
  // on have registered themselves before it runs.
  platform::Scene::Construction building(scene);
  platform::GameObject& root = scene.CreateObject("Controller");
  RegisterFloatingNumber();
  // The one double-income countdown of the scene; the interface gives it its
  // panel and offers.
  Child(root, "Countdown").AddComponent<CountdownTimeController>();
  BuildWorlds(scene);
  BuildVisualEffects(root);
  root.AddComponent<Controller>();
  return root;
}

}  // namespace content
