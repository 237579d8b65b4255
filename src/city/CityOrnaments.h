#pragma once

#include <cstdint>
#include <vector>

#include "city/CityOrnamentsManager.h"
#include "city/OrnamentsType.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"

// A decoration set in the city: shows the decorations of a kind once it has
// reached level 2, pays the bus income on a fixed schedule, and flashes its
// lamp standards when the shop closes after a purchase.
class CityOrnaments : public platform::Behaviour {
 public:
  std::vector<platform::Ref<platform::GameObject>> LampStandards;  // each with CityOrnamentsIncome
  std::vector<OrnamentsType> OrnamentsList;

  void OrnamentsDetection();
  void CheckOrnaments(Ornamental ornamental);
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

  platform::Ref<CityOrnamentsManager> subscribedTo_;
  platform::Event<Ornamental>::Token lvUpToken_ = 0;
  // Advanced at every switch-off: flash subscriptions made before it go quiet.
  std::uint64_t subscription_ = 0;
};
