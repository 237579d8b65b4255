#include "ui/MoveUI.h"

#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/TextMesh.h"

namespace {
constexpr float kFadeSeconds = 5.0f;
constexpr glm::vec3 kLandedScale{0.4f};
}  // namespace

void MoveUI::StartAnim(const std::string& coinsUpCount, platform::Transform& endPos, float speed,
                       float deltayPlay) {
  tweener.Kill();
  scaleTween_.Kill();
  fadeTween_.Kill();
  EndPosition = endPos.gameObject();
  Speed = speed;
  DeltayPlay = deltayPlay;
  platform::Ref<platform::TextMesh> label =
      gameObject().GetComponentInChildren<platform::TextMesh>(true);
  if (label) label->text = coinsUpCount;

  auto& tweens = gameObject().scene().system<platform::Tweens>();
  if (label) {
    fadeTween_ = tweens
                     .Fade(
                         *label, [label] { return label->color; },
                         [label](platform::Color c) { label->color = c; }, 0.0f, kFadeSeconds)
                     .SetDelay(DeltayPlay);
  }
  tweener =
      tweens.Move(transform(), endPos.position(), Speed).SetDelay(DeltayPlay).OnComplete([this] {
        Land();
      });
  scaleTween_ = tweens.Scale(transform(), kLandedScale, Speed).SetDelay(DeltayPlay);
}

// The move ends first; the unfinished fade ends with the object.
void MoveUI::Land() {
  scaleTween_.Kill();
  for (const auto& call : OnComplete) {
    if (call) call();
  }
  gameObject().scene().Destroy(gameObject());
}
