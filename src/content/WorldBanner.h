#pragma once

#include "core/SharedTypes.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace content {

// On the interface: when the player switches to another world, `banner`
// pops up with the world's name for a moment instead of a bare cut. The
// world the game starts in gets none.
class WorldBanner : public platform::Behaviour {
 public:
  platform::Ref<platform::GameObject> banner;
  platform::Ref<platform::Text> name;
  float seconds = 1.8f;

  void Start() override;
  void Update() override;

 private:
  WorldId shown_ = WorldId::None;
  float left_ = 0.0f;
};

}  // namespace content
