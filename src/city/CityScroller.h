#pragma once

#include <glm/vec3.hpp>

#include "platform/scene/Behaviour.h"

enum class ScrollAxis { None = 0, x = 1, y = 2, z = 3 };

// Drifts its object along one of its own axes by the city's scroll distance
// every frame: the speed level's city speed, the boost addend and the
// streetlamp bonus. A distance per frame, so it follows the frame rate.
class CityScroller : public platform::Behaviour {
 public:
  ScrollAxis Type = ScrollAxis::None;
  bool switchTag = false;  // drift on or off
  glm::vec3 pos{0.0f};     // unit direction, set at start

  void Start() override;
  void Update() override;
};
