/*
 * Polls a level each frame and, when it rises, shows the notice and counts down until it is hidden
 * again.
 */
#include "content/UnlockNotice.h"

#include "platform/time/Time.h"

namespace content {

void UnlockNotice::OnEnable() {
  if (level) watch_.Reset(level());
  if (notice) notice->SetActive(false);
  left_ = 0.0f;
}

void UnlockNotice::Update() {
  if (!level || !notice) return;
  const int now = level();
  if (watch_.Rose(now)) {
    if (text && words) text->text = words(now);
    notice->SetActive(true);
    // Another rise during the countdown restarts it in full.
    left_ = seconds;
  }
  if (left_ <= 0.0f) return;
  left_ -= platform::Time::deltaTime();
  if (left_ <= 0.0f) notice->SetActive(false);
}

}  // namespace content
