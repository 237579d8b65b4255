/*
 * Shows one world at a time and keeps its name in the store. ChangeScenarios works in a fixed
 * order: roots off, matching root on, name stored, then main panel and countdown refreshed, so
 * that those two run with the new world's name in place.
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

SecenesType ScenesController::StoredWorld() {
  const std::string& stored = StoreKeys::CurrentWorld();
  for (const SecenesType world :
       {SecenesType::World_1, SecenesType::World_2, SecenesType::World_3, SecenesType::World_4}) {
    if (stored == SecenesTypeName(world)) return world;
  }
  return SecenesType::None;
}

void ScenesController::Awake() {
  *instance = platform::Ref<ScenesController>(this);
}

void ScenesController::ChangeScenarios(SecenesType secenesType) {
  // The root already shown goes off too, so choosing the current world again activates it anew.
  for (const auto& root : Scenes) {
    if (root) root->SetActive(false);
  }
  // What wakes up under the new root still reads the previous world's keys.
  for (const auto& root : Scenes) {
    if (!root) continue;
    const auto* manager = root->GetComponent<ScenesManager>();
    // Without a matching manager each root stays inactive, yet the name is still stored.
    if (manager && manager->secenesType == secenesType) root->SetActive(true);
  }
  platform::PlayerPrefs::SetString(StoreKeys::SecenesType, SecenesTypeName(secenesType));
  if (MainPanelView* panel = MainPanelView::Instance()) panel->InitMainPanel();
  if (CountdownTimeController* countdown = CountdownTimeController::Instances()) {
    countdown->DetectionTimer();
  }
}
