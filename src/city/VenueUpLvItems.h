#pragma once

#include <vector>

#include "core/SharedTypes.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

// An upgradeable part of the scenery: one look per level, entry L − 1 for
// level L, of which the one of its kind's current level is shown.
class VenueUpLvItems : public platform::Component {
 public:
  ::venueType venueType = ::venueType::none;
  platform::Ref<platform::ParticleEffect> UpgradeParticle;  // may be unset
  std::vector<platform::Ref<platform::GameObject>> UpgradeItems;

  // One level up for the kind, unless this part shows its last look.
  void Upgrades();
  void UpgradesParticle();
  // Shows the look of the kind's current level only.
  void RefreshUpgrades();

 private:
  platform::GameObject* Look(int level) const;
};
