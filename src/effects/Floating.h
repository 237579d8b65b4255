#pragma once

#include <glm/vec3.hpp>

#include "platform/scene/Behaviour.h"

// Bobs its object up and down about where it started, one step per frame.
class Floating : public platform::Behaviour {
 public:
  float perRadian = 0.03f;  // phase step per frame
  float radius = 0.2f;
  float radian = 0;
  glm::vec3 oldPos{0.0f};  // rest position, world space

  void Start() override;
  void Update() override;
};
