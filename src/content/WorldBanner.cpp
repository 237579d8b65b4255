/*
 * Watches the stored world frame by frame; a change shows the banner for `seconds`, scaled up at
 * first and down at the end, then hides it.
 */
#include "content/WorldBanner.h"

#include <algorithm>
#include <string>

#include <glm/vec3.hpp>

#include "platform/time/Time.h"
#include "services/ScenesController.h"

namespace content {

namespace {
// Seconds the banner takes to grow in and to shrink away.
constexpr float kPopSeconds = 0.2f;
}  // namespace

void WorldBanner::Start() {
  // Noted before the first Update, which then finds no change to announce.
  shown_ = ScenesController::StoredWorld();
  if (banner) banner->SetActive(false);
}

void WorldBanner::Update() {
  if (!banner) return;
  const WorldId world = ScenesController::StoredWorld();
  if (world != shown_) {
    shown_ = world;
    left_ = seconds;
    if (name) name->text = "World " + std::to_string(static_cast<int>(world));
    banner->SetActive(true);
  }
  if (left_ <= 0.0f) return;
  left_ -= platform::Time::deltaTime();
  if (left_ <= 0.0f) {
    banner->SetActive(false);
    return;
  }
  const float shown = seconds - left_;
  // With `seconds` at 1.8, 0.1 s in gives 0.5; from 0.2 s it stays 1 until 0.2 s remain.
  const float grow = std::min({shown / kPopSeconds, left_ / kPopSeconds, 1.0f});
  banner->transform().localScale = glm::vec3(grow, grow, 1.0f);
}

}  // namespace content
