/*
 * Keeps scenery levels in PlayerPrefs under a key made of kind and world, and passes upgrades and
 * refreshes on to the parts. Upgrading and celebrating are separate steps: UpgradeItems lets parts
 * fill the shared list of kinds, and UpgradeItemsParticle later plays their effects and empties
 * it. Parts reach back through Current, so a manager must be registered before they are used.
 */
#include "city/VenueUpLvManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "city/VenueUpLvItems.h"
#include "core/SaveRepair.h"
#include "core/StoreKeys.h"
#include "core/StoredValues.h"
#include "platform/ClassWide.h"
#include "platform/device/Log.h"
#include "platform/store/PlayerPrefs.h"

namespace {
platform::ClassWide<platform::Ref<VenueUpLvManager>> instances;
platform::ClassWide<std::vector<venueType>> currentUpgradeTypeList;
}  // namespace

VenueUpLvManager* VenueUpLvManager::Instances() {
  return instances->get();
}

VenueUpLvManager& VenueUpLvManager::Current() {
  VenueUpLvManager* manager = Instances();
  // A logic_error is not an out_of_range, so the catch in RefreshUpgrades does not swallow it.
  if (!manager) throw std::logic_error("No VenueUpLvManager holds the venue levels");
  return *manager;
}

std::vector<venueType>& VenueUpLvManager::CurrentUpgradeTypeList() {
  return *currentUpgradeTypeList;
}

void VenueUpLvManager::Awake() {
  *instances = platform::Ref<VenueUpLvManager>(this);
}

void VenueUpLvManager::OnEnable() {
  // At creation this follows Awake, so it also covers the first showing.
  *instances = platform::Ref<VenueUpLvManager>(this);
  // Must follow the registration above, because the parts ask Current for their level.
  RefreshUpgrades();
}

int VenueUpLvManager::HighestLevel(venueType kind) const {
  std::size_t looks = 0;
  for (const auto& part : venueUpLvItems) {
    // Parts of one kind may differ: with 3 and 5 looks the answer is 5, so the shorter part can
    // lack a look for a valid level.
    if (part && part->venueType == kind) looks = std::max(looks, part->UpgradeItems.size());
  }
  return static_cast<int>(looks);
}

int VenueUpLvManager::GetCurrentItemsLv(venueType kind) const {
  const std::string& key = StoreKeys::VenueLevelKey(kind, scenesType);
  // A kind with nothing stored starts at level 1; the highest look count is handed over as the
  // limit for the repair.
  return SaveRepair::Level(key, StoredValues::Int(key, 1), HighestLevel(kind));
}

void VenueUpLvManager::SetCurrentItemsLv(venueType kind) {
  platform::PlayerPrefs::SetInt(StoreKeys::VenueLevelKey(kind, scenesType),
                                GetCurrentItemsLv(kind) + 1);
}

void VenueUpLvManager::RefreshUpgrades() {
  // A part without a look for the stored level fails alone; this also runs
  // while objects are being built, where a failure must not escape.
  for (const auto& part : venueUpLvItems) {
    if (!part) continue;
    try {
      part->RefreshUpgrades();
    } catch (const std::out_of_range& e) {
      platform::Log::Error(e.what());
    }
  }
}

void VenueUpLvManager::UpgradeItems(venueType _venueType) {
  for (const auto& part : venueUpLvItems) {
    if (part && part->venueType == _venueType) part->Upgrades();
  }
}

void VenueUpLvManager::UpgradeItemsParticle() {
  for (const venueType kind : CurrentUpgradeTypeList()) {
    for (const auto& part : venueUpLvItems) {
      if (part && part->venueType == kind) part->UpgradesParticle();
    }
  }
  // Cleared only after playing, so the next call plays just the kinds upgraded since.
  CurrentUpgradeTypeList().clear();
}
