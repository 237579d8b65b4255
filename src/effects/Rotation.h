#pragma once

#include <glm/vec3.hpp>

#include "platform/scene/Behaviour.h"

enum class RotationType { None = 0, x = 1, y = 2, z = 3 };

// Spins its object about one of its own axes by a fixed angle every frame.
class Rotation : public platform::Behaviour {
 public:
  RotationType Type = RotationType::None;
  float speed = 5;      // degrees per frame
  glm::vec3 pos{0.0f};  // spin axis, set at start

  void Start() override;
  void Update() override;
};
