#include "ui/CoinsText.h"

#include <glm/geometric.hpp>

#include "core/CoinsController.h"
#include "core/StoreKeys.h"
#include "platform/device/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace {
// A pulse that ends farther than this from the resting scale shrinks back.
constexpr float kRestTolerance = 0.025f;
constexpr float kShrinkBackSeconds = 0.25f;
}  // namespace

void CoinsText::Awake() {
  text = gameObject().GetComponent<platform::Text>();
  if (!text) {
    platform::Log::Error("Object " + gameObject().name() + " has no Text component!");
    gameObject().scene().Destroy(*this);
    return;
  }
  defaultScale = text->transform().localScale;
  world_ = StoreKeys::CurrentWorld();
  SetText(CoinsController::Instance().Coins());
}

// Every activation subscribes once more; only destruction unsubscribes.
void CoinsText::OnEnable() {
  if (!text) return;
  const platform::Ref<CoinsText> self(this);
  subscriptions_.push_back(
      CoinsController::Instance().CoinsCounterChangeEvent().Add([self](float count) {
        if (self) self->Refresh(count);
      }));
}

void CoinsText::OnDestroy() {
  auto& changes = CoinsController::Instance().CoinsCounterChangeEvent();
  for (const auto token : subscriptions_) changes.Remove(token);
  subscriptions_.clear();
}

void CoinsText::SetText(float count) {
  currentValue = count;
  text->text = CoinsController::GetCoinUnitNumber(count);
}

void CoinsText::Refresh(float count) {
  // Counting from one world's balance to another's would read as coins won
  // or lost.
  const std::string& world = StoreKeys::CurrentWorld();
  const bool otherWorld = world != world_;
  if (otherWorld) world_ = world;
  if (otherWorld || !isActiveAndEnabled()) {
    // Tweens run on while the label is hidden; a count left running would
    // end on an old balance.
    countTween.Kill();
    SetText(count);
    return;
  }
  // Every read of the balance announces it, several times a frame; only a
  // new value restarts the count and the pulse.
  const float shownOrComing = countTween.IsActive() ? countTarget_ : currentValue;
  if (count == shownOrComing) return;
  countTween.Kill();
  countTarget_ = count;
  countTween = gameObject()
                   .scene()
                   .system<platform::Tweens>()
                   .To<float>(
                       *this, [this] { return currentValue; }, [this](float v) { SetText(v); },
                       count, valueAnimDuration)
                   .OnComplete([this] { countTween = {}; });
  ScaleAnim(defaultScale * scaleFactor, 0.0f, valueAnimDuration);
}

void CoinsText::ScaleAnim(glm::vec3 toScale, float animDelay, float duration) {
  if (!scaleAnim) return;
  platform::Transform& label = text->transform();
  if (scaleTween.IsPlaying()) label.localScale = defaultScale;
  scaleTween.Kill();
  // Owned by this behaviour, so that the pulse ends with it.
  scaleTween = gameObject()
                   .scene()
                   .system<platform::Tweens>()
                   .To<glm::vec3>(
                       *this, [&label] { return label.localScale; },
                       [&label](glm::vec3 s) { label.localScale = s; }, toScale, duration)
                   .SetDelay(animDelay)
                   .OnComplete([this] {
                     platform::Transform& label = text->transform();
                     if (glm::distance(label.localScale, defaultScale) > kRestTolerance) {
                       ScaleAnim(defaultScale, 0.0f, kShrinkBackSeconds);
                     } else {
                       scaleTween = {};
                       label.localScale = defaultScale;
                     }
                   });
}
