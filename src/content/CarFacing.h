#pragma once

#include "platform/scene/Behaviour.h"

namespace content {

// One for the world's cars, whose route moves them without turning them:
// turns each car's looks (its "Shell") and its two tail flames so that the
// front faces the way its lane goes, −x on the near lane, +x on the far one.
// The car and its collider stay unturned. One behaviour for all of them, not
// one a car, keeps the frame's hook calls few.
class CarFacing : public platform::Behaviour {
 public:
  float laneMiddleZ = 0.0f;  // between the two lanes, in the cars' parent's space

  void LateUpdate() override;
};

}  // namespace content
