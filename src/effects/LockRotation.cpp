/*
 * Zeroes the local z angle each frame and writes x and y back as read.
 */
#include "effects/LockRotation.h"

#include "platform/scene/Transform.h"

void LockRotation::Update() {
  const glm::vec3 euler = transform().localEulerAngles();
  transform().setLocalEulerAngles({euler.x, euler.y, 0.0f});
}
