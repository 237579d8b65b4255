#pragma once

#include <utility>

#include "content/WorldLooks.h"
#include "platform/scene/Behaviour.h"

namespace content {

// On the root of a world that is not shown at start: builds the world's
// content when the world is first shown (Awake runs at the first
// activation), so a world nobody visits costs nothing.
class DeferredWorld : public platform::Behaviour {
 public:
  explicit DeferredWorld(WorldLook look) : look_(std::move(look)) {}

  void Awake() override;

 private:
  WorldLook look_;
};

}  // namespace content
