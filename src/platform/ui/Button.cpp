/*
 * Turns pointer presses into clicks and fades the button's tint. PressDown starts the hold time,
 * Update lengthens it, and PressUp decides from it whether to Click. Update also moves the shown
 * tint towards targetColor().
 */
#include "platform/ui/Button.h"

#include <algorithm>

#include <glm/common.hpp>

#include "platform/CallGuard.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace platform {

void Button::Click() {
  if (!interactable || !isActiveAndEnabled()) return;
  RunGuarded([this] { return "Click of " + gameObject().name(); }, [this] { onClick.Invoke(); });
}

void Button::PressDown() {
  pointerDown = true;
  heldFor_ = 0.0f;
}

void Button::PressUp(bool over) {
  // Read before pointerDown is cleared, since longPressed() is false once the pointer is up.
  const bool tap = over && !longPressed();
  pointerDown = false;
  if (tap) Click();
}

bool Button::longPressed() const {
  return pointerDown && longPressSeconds > 0.0f && heldFor_ >= longPressSeconds;
}

Color Button::targetColor() const {
  // Disabled wins over pressed, and pressed over highlighted.
  const Color& tint = !interactable ? colors.disabledColor
                      : pointerDown ? colors.pressedColor
                      : pointerOver ? colors.highlightedColor
                                    : colors.normalColor;
  return glm::clamp(tint * colors.colorMultiplier, 0.0f, 1.0f);
}

void Button::OnEnable() {
  // A button that appears shows its state's tint at once.
  shown_ = fadeFrom_ = fadeTo_ = targetColor();
  fadeElapsed_ = colors.fadeDuration;
}

void Button::Update() {
  if (pointerDown) heldFor_ += Time::deltaTime();
  const Color target = targetColor();
  if (target != fadeTo_) {
    // Starts from the tint on show, so a change in mid-fade does not jump.
    fadeFrom_ = shown_;
    fadeTo_ = target;
    fadeElapsed_ = 0.0f;
  }
  fadeElapsed_ += Time::deltaTime();
  // A zero duration goes straight to the target.
  const float progress =
      colors.fadeDuration > 0.0f ? std::min(fadeElapsed_ / colors.fadeDuration, 1.0f) : 1.0f;
  shown_ = glm::mix(fadeFrom_, fadeTo_, progress);
}

}  // namespace platform
