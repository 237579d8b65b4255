/*
 * Keeps the active world root and the stored world name in step. ChangeScenarios switches the
 * roots, stores the name, then refreshes the main panel and the countdown, so those two run with
 * the new name already stored. StoredWorld turns that name back into an id.
 */
#include "services/ScenesController.h"

#include "core/CountdownTimeController.h"
#include "core/MainPanelView.h"
#include "core/StoreKeys.h"
#include "platform/ClassWide.h"
#include "platform/store/PlayerPrefs.h"
#include "services/ScenesManager.h"

namespace {
platform::ClassWide<platform::Ref<ScenesController>> instance;
}

ScenesController* ScenesController::Instance() {
  return instance->get();
}

WorldId ScenesController::StoredWorld() {
  const std::string& stored = StoreKeys::CurrentWorld();
  for (const WorldId world :
       {WorldId::World_1, WorldId::World_2, WorldId::World_3, WorldId::World_4}) {
    if (stored == WorldIdName(world)) return world;
  }
  return WorldId::None;
}

void ScenesController::Awake() {
  *instance = platform::Ref<ScenesController>(this);
}

void ScenesController::ChangeScenarios(WorldId worldId) {
  // All roots go off before one comes on, so two worlds are not active together.
  for (const auto& root : Scenes) {
    if (root) root->SetActive(false);
  }
  // What wakes up under the new root still reads the previous world's keys.
  for (const auto& root : Scenes) {
    if (!root) continue;
    const auto* manager = root->GetComponent<ScenesManager>();
    if (manager && manager->worldId == worldId) root->SetActive(true);
  }
  platform::PlayerPrefs::SetString(StoreKeys::WorldId, WorldIdName(worldId));
  // Either controller may be absent, in which case its refresh is skipped.
  if (MainPanelView* panel = MainPanelView::Instance()) panel->InitMainPanel();
  if (CountdownTimeController* countdown = CountdownTimeController::Instances()) {
    countdown->DetectionTimer();
  }
}
