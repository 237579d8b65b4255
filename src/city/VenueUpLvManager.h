#pragma once

#include <vector>

#include "core/SharedTypes.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"

class VenueUpLvItems;

// One per world root: the stored level of each upgradeable scenery kind in
// its world, and its upgradeable parts. The one created or activated last is
// `Instances`.
class VenueUpLvManager : public platform::Behaviour {
 public:
  static VenueUpLvManager* Instances();
  // `Instances`, which the city cannot do without.
  static VenueUpLvManager& Current();
  // Kinds upgraded since their effects were last played, each once, in order.
  static std::vector<venueType>& CurrentUpgradeTypeList();

  WorldId scenesType = WorldId::None;
  std::vector<platform::Ref<VenueUpLvItems>> venueUpLvItems;

  // The stored level of the kind in this manager's world.
  int GetCurrentItemsLv(venueType kind) const;
  // Stores the kind's level one higher.
  void SetCurrentItemsLv(venueType kind);
  void RefreshUpgrades();
  void UpgradeItems(venueType _venueType);
  void UpgradeItemsParticle();

  void Awake() override;
  void OnEnable() override;

 private:
  // The most looks a part of the kind has; 0 when no part has the kind.
  int HighestLevel(venueType kind) const;
};
