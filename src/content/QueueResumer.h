#pragma once

#include "platform/scene/Behaviour.h"

namespace content {

// On the queue's end. Every pedestrian who arrives there halts the whole
// queue (PlayerManager::PlayerTweenPlay); this sets it walking again after
// the manager's short random wait (PlayerTweenPause), so the queue keeps
// moving and every arrival can add a car to the convoy. Without it the queue
// would stand still after its first arrival.
class QueueResumer : public platform::Behaviour {
 public:
  void OnTriggerEnter(platform::Collider& other) override;
};

}  // namespace content
