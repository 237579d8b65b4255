/*
 * Computes each position from the remembered start, so the steps do not add up to a drift.
 */
#include "effects/Floating.h"

#include <cmath>

#include "platform/scene/Transform.h"

void Floating::Start() {
  oldPos = transform().position();
}

void Floating::Update() {
  radian += perRadian;
  transform().setPosition(oldPos + glm::vec3(0.0f, std::cos(radian) * radius, 0.0f));
}
