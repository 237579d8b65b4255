#pragma once

#include <cstdint>
#include <vector>

#include "city/CitysOrnamentlsManager.h"
#include "city/OrnamentsType.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"

// A decoration set in the city: shows the decorations of a kind once it has
// reached level 2, pays the bus income on a fixed schedule, and flashes its
// lamp standards when the shop closes after a purchase.
class CitysOrnaments : public platform::Behaviour {
 public:
  std::vector<platform::Ref<platform::GameObject>> Lampstandard;  // each with CitysOrnamentsIncome
  std::vector<OrnamentsType> OrnamentsList;

  void OrnamentsDetection();
  void CheckedsOrnaments(Ornamental ornamental);
  void LvUpOrnamentsType(Ornamental ornamental);
  void PlayParticleEventType();
  void PlayParticleSystem();
  void PlayIncomeTextSystem();

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void ShowKind(Ornamental ornamental);

  platform::Ref<CitysOrnamentlsManager> subscribedTo_;
  platform::Event<Ornamental>::Token lvUpToken_ = 0;
  // Advanced at every switch-off: flash subscriptions made before it go quiet.
  std::uint64_t subscription_ = 0;
};
