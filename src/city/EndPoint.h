#pragma once

#include <string>

#include "platform/scene/Behaviour.h"
#include "services/ScenesManager.h"

// The end of the convoy's route: every car that reaches it pays a bonus.
class EndPoint : public platform::Behaviour {
 public:
  // Shows a rising coin text at one of the world's anchors; the hub installs
  // it when it starts, and until then no text is shown.
  using CoinsUpShow = void (*)(const std::string& coinsUpcount, const CoinAnchors& coinAnchors);
  static CoinsUpShow& ShowCoinsUp();

  void OnCollisionEnter(const platform::Collision& collision) override;
};
