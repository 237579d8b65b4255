/*
 * Compares the player level with the level its world needs, on each update, and sets the lock
 * overlay and button to match.
 */
#include "ui/ChangeScenariosItem.h"

#include <optional>
#include <string>

#include "core/PlayerProgress.h"
#include "platform/ui/Button.h"
#include "tables/GameLimits.h"

void ChangeScenariosItem::Update() {
  RefreshUIState();
}

void ChangeScenariosItem::RefreshUIState() {
  const std::optional<int> needed = GameLimits::WorldUnlockLevel(static_cast<int>(scenesType));
  // Without an unlock level for this world, the overlay and button stay as they are.
  if (!needed) return;
  const bool unlocked = PlayerProgress::Instance().PlayerLevel() >= *needed;
  if (!unlocked && LockTextLv) LockTextLv->text = "Lv." + std::to_string(*needed);
  for (const auto& lock : LockObj) {
    if (lock) lock->SetActive(!unlocked);
  }
  if (auto* button = gameObject().GetComponent<platform::Button>()) button->interactable = unlocked;
}
