/*
 * Compares the current level with the one its world needs on every frame, and lets lock objects,
 * level label and button follow that single result, so no level change has to be announced to it.
 */
#include "ui/ChangsScenariosItem.h"

#include <optional>
#include <string>

#include "core/MainPanelController.h"
#include "platform/ui/Button.h"

namespace {

// The player level a world needs; none for a value that is no world.
std::optional<int> UnlockLevel(SecenesType world) {
  switch (world) {
    case SecenesType::World_1:
      return 1;
    case SecenesType::World_2:
      return 15;
    case SecenesType::World_3:
      return 25;
    case SecenesType::World_4:
      return 35;
    case SecenesType::None:
      break;
  }
  return std::nullopt;
}

}  // namespace

void ChangsScenariosItem::Update() {
  RefreshUIState();
}

void ChangsScenariosItem::RefreshUIState() {
  const std::optional<int> needed = UnlockLevel(scenesType);
  // An entry set to None keeps the look it already has, since there is no level to compare with.
  if (!needed) return;
  const bool unlocked = MainPanelController::Instance().m_iCurrentLevelUp() >= *needed;
  if (!unlocked && LockTextLv) LockTextLv->text = "Lv." + std::to_string(*needed);
  for (const auto& lock : LockObj) {
    if (lock) lock->SetActive(!unlocked);
  }
  if (auto* button = gameObject().GetComponent<platform::Button>()) button->interactable = unlocked;
}
