#pragma once

#include "core/SharedTypes.h"
#include "platform/Event.h"
#include "platform/scene/Behaviour.h"

// One per world root: the stored decoration levels of its world (1 to 5 by
// the shop; no cap here) and the events the decoration sets listen to. The
// one created or activated last is `Instances`.
class CityOrnamentsManager : public platform::Behaviour {
 public:
  static CityOrnamentsManager* Instances();
  // `Instances`, which the city cannot do without.
  static CityOrnamentsManager& Current();

  // Raised with the kind after its level rose.
  platform::Event<Ornamental> OrnamentalLvUpEvent;
  // Collects the sets to flash when the shop closes; whoever raises it
  // empties it by assigning a fresh event (the sets never remove from it).
  platform::Event<> OrnamentalPlayParticleEvent;

  WorldId scenesType = WorldId::None;

  // The stored level of the kind in this manager's world.
  int GetCurrentItemsLv(Ornamental kind) const;
  void OrnamentalLvUp(Ornamental kind);

  void Awake() override;
  void OnEnable() override;
};
