#include "content/UnlockNotice.h"

#include "platform/time/Time.h"
#include "services/ScenesController.h"

namespace content {

void UnlockNotice::OnEnable() {
  world_ = ScenesController::StoredWorld();
  if (level) seen_ = level();
  if (notice) notice->SetActive(false);
  left_ = 0.0f;
}

void UnlockNotice::Update() {
  if (!level || !notice) return;
  const int now = level();
  const WorldId world = ScenesController::StoredWorld();
  // A level up in the same world is a purchase; a new world brings its own levels.
  if (world == world_ && now > seen_) {
    if (text && words) text->text = words(now);
    notice->SetActive(true);
    left_ = seconds;
  }
  seen_ = now;
  world_ = world;
  if (left_ <= 0.0f) return;
  left_ -= platform::Time::deltaTime();
  if (left_ <= 0.0f) notice->SetActive(false);
}

}  // namespace content
