#pragma once

#include "city/CityOrnaments.h"
#include "platform/Event.h"
#include "platform/scene/Behaviour.h"

namespace content {

// Beside the world's one decoration set, which would otherwise start its bus
// income schedules only once, when it is created, each with the interval of
// the bus level then: here the schedules start anew whenever the bus level
// changes or a kind reaches level 2, so that they always pay the current bus
// row at its interval, the same after a restart as in one long session. The
// set pays only while its world is shown, into that world's balance (a
// schedule runs on while its object is inactive, and the balance is the
// shown world's).
class DecorationIncome : public platform::Behaviour {
 public:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void OnLevelUp(Ornamental kind);
  void RestartSchedules();

  platform::Ref<CityOrnaments> set_;
  platform::Ref<CityOrnamentsManager> manager_;
  platform::Event<Ornamental>::Token levelUps_ = 0;
  // The set starts its schedules in its own Start; until then there is
  // nothing to restart.
  bool started_ = false;
};

}  // namespace content
