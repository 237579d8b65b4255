#include "ui/MoveUI.h"

#include <optional>

#include <glm/geometric.hpp>

#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Camera.h"
#include "platform/ui/ScreenPoints.h"
#include "platform/ui/TextMesh.h"

namespace {

constexpr float kFadeSeconds = 5.0f;
constexpr glm::vec3 kLandedScale{0.4f};

// The end point, or, for a popup in the world flying to an element of a
// screen canvas (whose world units are pixels), the point at the popup's
// depth that shows where the element is on the screen.
glm::vec3 FlightEnd(const platform::Transform& popup, const platform::Transform& end) {
  const std::optional<glm::vec3> onScreen = platform::ScreenPointOf(end.gameObject());
  if (!onScreen || platform::ScreenPointOf(popup.gameObject())) return end.position();
  const glm::vec3 start = popup.position();
  const platform::Camera* view = platform::CameraSeeing(popup.gameObject().scene(), start);
  if (!view) return end.position();
  const platform::Transform& eye = view->transform();
  const float depth = glm::dot(start - eye.position(), eye.forward());
  return view->ScreenToWorldPoint({onScreen->x, onScreen->y, depth});
}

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
    // The tween ends with the label it belongs to, so it never reads a freed one.
    platform::TextMesh* shown = label.get();
    fadeTween_ = tweens
                     .Fade(
                         *shown, [shown] { return shown->color; },
                         [shown](platform::Color c) { shown->color = c; }, 0.0f, kFadeSeconds)
                     .SetDelay(DeltayPlay);
  }
  tweener = tweens.Move(transform(), FlightEnd(transform(), endPos), Speed)
                .SetDelay(DeltayPlay)
                .OnComplete([this] { Land(); });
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
