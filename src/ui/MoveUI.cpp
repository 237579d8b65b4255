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
// How far the flight bows out sideways, as a share of its length.
constexpr float kArcBow = 0.25f;

// The point a share `t` along a flight from `start` to `end` that bows out
// sideways (along x, away from the end) in a curve through both: always
// nearer the end than the start is.
glm::vec3 ArcPoint(const glm::vec3& start, const glm::vec3& end, float t) {
  const glm::vec3 along = end - start;
  const float length = glm::length(along);
  if (length <= 0.0f) return end;
  const glm::vec3 forward = along / length;
  glm::vec3 side = glm::vec3(start.x <= end.x ? -1.0f : 1.0f, 0.0f, 0.0f);
  side -= glm::dot(side, forward) * forward;
  if (glm::length(side) < 1e-3f) return glm::mix(start, end, t);
  const glm::vec3 bend = (start + end) * 0.5f + glm::normalize(side) * (kArcBow * length);
  const float u = 1.0f - t;
  return u * u * start + 2.0f * u * t * bend + t * t * end;
}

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
                       float delayPlay) {
  tweener.Kill();
  scaleTween_.Kill();
  fadeTween_.Kill();
  EndPosition = endPos.gameObject();
  Speed = speed;
  DelayPlay = delayPlay;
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
                     .SetDelay(DelayPlay);
  }
  // Along an arc from where the popup stands when the flight starts.
  flightEnd_ = FlightEnd(transform(), endPos);
  tweener =
      tweens
          .To<float>(
              *this,
              [this] {
                flightStart_ = transform().position();
                return 0.0f;
              },
              [this](float t) { transform().setPosition(ArcPoint(flightStart_, flightEnd_, t)); },
              1.0f, Speed)
          .SetDelay(DelayPlay)
          .OnComplete([this] { Land(); });
  scaleTween_ = tweens.Scale(transform(), kLandedScale, Speed).SetDelay(DelayPlay);
}

// The move ends first; the unfinished fade ends with the object.
void MoveUI::Land() {
  scaleTween_.Kill();
  for (const auto& call : OnComplete) {
    if (call) call();
  }
  gameObject().scene().Destroy(gameObject());
}
