#include "content/LevelUpCelebration.h"

#include <string>

#include "content/SceneKit.h"
#include "core/PlayerProgress.h"
#include "platform/fx/Look.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace content {

namespace {

// Canvas units: a coin across, the width the coins start over, and the
// height above the screen's middle where their rows start.
constexpr float kCoinSize = 72.0f;
constexpr float kSpread = 860.0f;
constexpr float kLowestStart = 120.0f;
constexpr float kRowStep = 70.0f;
constexpr int kRows = 4;
constexpr float kAppearSeconds = 0.15f;
constexpr float kFlightSeconds = 0.55f;
constexpr float kStagger = (LevelUpCelebration::kSeconds - kAppearSeconds - kFlightSeconds) /
                           static_cast<float>(LevelUpCelebration::kCoins - 1);
constexpr float kPopHeight = 0.6f;
constexpr float kPopSeconds = 0.4f;

}  // namespace

void LevelUpCelebration::OnEnable() {
  watch_.Reset(PlayerProgress::Instance().PlayerLevel());
}

void LevelUpCelebration::Update() {
  if (!watch_.Rose(PlayerProgress::Instance().PlayerLevel())) return;
  Shower();
  Pop();
}

void LevelUpCelebration::Shower() {
  if (!shower || !counter) return;
  platform::Scene& scene = gameObject().scene();
  auto& tweens = scene.system<platform::Tweens>();
  for (int i = 0; i < kCoins; ++i) {
    // Left to right across the screen, rows mixed so that neighbours differ in height.
    const float x = (static_cast<float>(i) / static_cast<float>(kCoins - 1) - 0.5f) * kSpread;
    const float y = kLowestStart + kRowStep * static_cast<float>((i * 3) % kRows);
    platform::GameObject& coin = Child(*shower, "ShowerCoin", {x, y, 0.0f});
    AddLook(coin, platform::LookShape::Sphere, glm::vec3(kCoinSize), kCoinGold);
    coin.transform().localScale = glm::vec3(0.0f);
    const float start = kStagger * static_cast<float>(i);
    tweens.Scale(coin.transform(), glm::vec3(1.0f), kAppearSeconds).SetDelay(start);
    const glm::vec3 end(glm::vec2(counter->transform().position()), coin.transform().position().z);
    tweens.Move(coin.transform(), end, kFlightSeconds)
        .SetDelay(start + kAppearSeconds)
        .SetEase(platform::Ease::InQuad)
        .OnComplete([&scene, done = platform::Ref<platform::GameObject>(coin)] {
          if (done) scene.Destroy(*done);
        });
  }
}

void LevelUpCelebration::Pop() {
  if (!number) return;
  pop_.Kill();
  // Up and back in one tween, so a level-up during a pop starts it afresh
  // and nothing but this tween ever scales the number.
  pop_ = gameObject().scene().system<platform::Tweens>().To<float>(
      *number, [] { return 0.0f; },
      [target = number](float t) {
        if (target)
          target->transform().localScale = glm::vec3(1.0f + kPopHeight * 4.0f * t * (1.0f - t));
      },
      1.0f, kPopSeconds);
}

}  // namespace content
