/*
 * Start turns Type into an axis and Update rotates by axis times speed: y at speed 5 gives (0, 5,
 * 0), and None stays still.
 */
#include "effects/Rotation.h"

#include "platform/scene/Transform.h"

void Rotation::Start() {
  switch (Type) {
    case RotationType::None:
      pos = {0.0f, 0.0f, 0.0f};
      break;
    case RotationType::x:
      pos = {1.0f, 0.0f, 0.0f};
      break;
    case RotationType::y:
      pos = {0.0f, 1.0f, 0.0f};
      break;
    case RotationType::z:
      pos = {0.0f, 0.0f, 1.0f};
      break;
  }
}

void Rotation::Update() {
  transform().Rotate(pos * speed);
}
