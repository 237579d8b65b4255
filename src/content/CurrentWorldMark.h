#pragma once

#include "core/SharedTypes.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"

namespace content {

// On a world's button in the worlds popup: shows `mark` ("you are here")
// while that world is the one being played.
class CurrentWorldMark : public platform::Behaviour {
 public:
  WorldId world = WorldId::None;
  platform::Ref<platform::GameObject> mark;

  void OnEnable() override { Refresh(); }
  void Update() override { Refresh(); }

 private:
  void Refresh();
};

}  // namespace content
