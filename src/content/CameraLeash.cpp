/*
 * Keeps a dragged camera within bounds and returns it to its starting place when left alone. Awake
 * stores that place, Update gates the drag component according to where a press began, and
 * LateUpdate corrects the position the drag produced. The idle timer carries over between frames
 * and restarts while anything is held.
 */
#include "content/CameraLeash.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/device/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/ui/UiHitTest.h"

namespace content {

namespace {

using platform::Input;
using platform::TouchPhase;

bool OnInterface(const platform::Scene& scene, glm::vec2 point) {
  return platform::ElementAt(scene, point) != nullptr;
}

bool PressedOnInterface(const platform::Scene& scene) {
  if (Input::GetMouseButtonDown(0) && OnInterface(scene, Input::mousePosition())) return true;
  return std::ranges::any_of(Input::touches(), [&scene](const platform::Touch& touch) {
    return touch.phase == TouchPhase::Began && OnInterface(scene, touch.position);
  });
}

bool AnythingHeld() {
  return Input::GetMouseButton(0) ||
         std::ranges::any_of(Input::touches(), [](const platform::Touch& touch) {
           return touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
         });
}

}  // namespace

void CameraLeash::Awake() {
  drag_ = gameObject().GetComponent<CameraController>();
  home_ = {transform().position().x, transform().position().z};
}

void CameraLeash::Update() {
  if (!drag_) return;
  if (PressedOnInterface(gameObject().scene())) {
    drag_->setEnabled(false);
  } else if (!drag_->enabled() && !AnythingHeld()) {
    // Waits for every pointer to lift, so a press that slides off a button still drags nothing.
    drag_->setEnabled(true);
  }
}

void CameraLeash::LateUpdate() {
  platform::Transform& camera = transform();
  glm::vec3 at = camera.position();
  at.x = std::clamp(at.x, lowest.x, highest.x);
  // The bounds are ground pairs, so their y limits the camera's z; neither lowest component may
  // exceed its highest.
  at.z = std::clamp(at.z, lowest.y, highest.y);
  EaseHome(at);
  camera.setPosition(at);
  // Dragging back moves the camera at once, with nothing built up beyond.
  if (drag_) {
    drag_->current_rotation_H = at.x;
    drag_->current_rotation_V = at.z;
  }
}

void CameraLeash::EaseHome(glm::vec3& at) {
  if (AnythingHeld()) {
    untouched_ = 0.0f;
    return;
  }
  untouched_ += platform::Time::deltaTime();
  if (untouched_ < returnAfterSeconds) return;
  // The share of the distance kept this frame: with 0.35 s easing, a 0.035 s frame keeps about
  // 0.905. Shares multiply across frames, so the pace doesn't depend on frame rate.
  const float kept = std::exp(-platform::Time::deltaTime() / returnSeconds);
  glm::vec2 ground = home_ + (glm::vec2(at.x, at.z) - home_) * kept;
  // Close enough to be still: no endless creep in the last hundredth.
  if (glm::distance(ground, home_) < 0.01f) ground = home_;
  at.x = ground.x;
  at.z = ground.y;
}

}  // namespace content
