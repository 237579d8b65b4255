/*
 * Switches one scenery part between its looks according to a level that the current
 * VenueUpLvManager stores. Upgrades raises that level, swaps the look and notes the kind in a
 * shared list, from which the manager later plays the effects. RefreshUpgrades rebuilds the
 * display from the stored level alone.
 */
#include "city/VenueUpLvItems.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "city/VenueUpLvManager.h"

platform::GameObject* VenueUpLvItems::Look(int level) const {
  if (level < 1 || static_cast<std::size_t>(level) > UpgradeItems.size()) {
    throw std::out_of_range("VenueUpLvItems on " + gameObject().name() + " has " +
                            std::to_string(UpgradeItems.size()) + " looks, none for level " +
                            std::to_string(level));
  }
  return UpgradeItems[static_cast<std::size_t>(level - 1)].get();
}

void VenueUpLvItems::Upgrades() {
  VenueUpLvManager& manager = VenueUpLvManager::Current();
  const int level = manager.GetCurrentItemsLv(venueType);
  if (level == static_cast<int>(UpgradeItems.size())) return;
  manager.SetCurrentItemsLv(venueType);
  // Uses the level read before storing: from level 2 it shows entry 2 and hides entry 1.
  if (platform::GameObject* next = Look(level + 1)) next->SetActive(true);
  if (platform::GameObject* previous = Look(level)) previous->SetActive(false);
  std::vector<::venueType>& upgraded = VenueUpLvManager::CurrentUpgradeTypeList();
  if (std::find(upgraded.begin(), upgraded.end(), venueType) == upgraded.end()) {
    upgraded.push_back(venueType);
  }
}

void VenueUpLvItems::UpgradesParticle() {
  if (UpgradeParticle) UpgradeParticle->Play();
}

void VenueUpLvItems::RefreshUpgrades() {
  // Hides everything first; if Look then throws for the level, no look remains visible.
  for (const auto& look : UpgradeItems) {
    if (look) look->SetActive(false);
  }
  const int level = VenueUpLvManager::Current().GetCurrentItemsLv(venueType);
  if (platform::GameObject* current = Look(level)) current->SetActive(true);
}
