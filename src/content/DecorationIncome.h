#pragma once

#include "city/CityOrnaments.h"
#include "platform/Event.h"
#include "platform/scene/Behaviour.h"

namespace content {

// Beside the world's one decoration set, which would otherwise start its bus
// income schedules only once, when it is created: a kind that reaches level 2
// in a purchase starts its schedule at once, and the set pays only while its
// world is shown, into that world's balance (a schedule runs on while its
// object is inactive, and the balance is the shown world's).
class DecorationIncome : public platform::Behaviour {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnLevelUp(Ornamental kind);

  platform::Ref<CityOrnaments> set_;
  platform::Ref<CityOrnamentsManager> manager_;
  platform::Event<Ornamental>::Token levelUps_ = 0;
  bool wasHidden_ = false;  // switched off since its schedules last started
};

}  // namespace content
