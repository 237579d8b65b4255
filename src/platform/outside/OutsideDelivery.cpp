/*
 * Moves the outside services on for the active scene only, ads first and Java messages second.
 */
#include "platform/outside/OutsideDelivery.h"

#include "platform/outside/AdMediation.h"
#include "platform/outside/AndroidJava.h"
#include "platform/scene/Scene.h"

namespace platform {

void OutsideDelivery::Run(float dt) {
  if (Scene::Active() != &scene_) return;
  AdMediation::Current().RunFrame(dt);
  AndroidJava::Current().DeliverMessages(scene_);
}

}  // namespace platform
