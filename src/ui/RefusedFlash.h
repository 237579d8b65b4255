#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Color.h"

// A refused purchase's answer on the price that was not covered: the price's
// text turns red for a moment and its object shakes when it has a Shake.
class RefusedFlash : public platform::Behaviour {
 public:
  static constexpr float kSeconds = 0.6f;
  platform::Color color{0.9f, 0.15f, 0.15f, 1.0f};

  void Flash();
  bool flashing() const { return left_ > 0.0f; }

  void Update() override;

 private:
  float left_ = 0.0f;
  platform::Color before_;
};
